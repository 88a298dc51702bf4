#include "core/S_Mensagem.h"

namespace zezav {

std::string S_Mensagem::obtemTextoMensagemErro(const std::string& CodigoErro, const Substituto&, const Substituto&,
                                               const Substituto&, const Substituto&) {
    return CodigoErro;
}

int S_Mensagem::exibeMensagemErro(const std::string& CodigoErro, int Botoes, const Substituto& Titulo,
                                  const Substituto& s1, const Substituto& s2, const Substituto& s3,
                                  const Substituto& s4) {
    std::string texto = obtemTextoMensagemErro(CodigoErro, s1, s2, s3, s4);
    std::string titulo = Titulo ? *Titulo : (mTituloPadrao ? mTituloPadrao() : std::string());
    if (!mCaixa) {
        depurar("S_Mensagem - exibeMensagemErro - sem caixa: " + CodigoErro);
        return CaixaMensagemRoteiro::respostaPadrao(Botoes);
    }
    return mCaixa->exibir(texto, Botoes, titulo);
}

}  // namespace zezav
