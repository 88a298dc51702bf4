/*
 * Reports a failed opening to the trace, to a box in one build type and then to the user, while a
 * failed save goes straight to the user's message.
 */
#include "sheets/products/AberturaFichaProdutos.h"

#include "core/Depuracao.h"
#include "core/ICaixaMensagem.h"
#include "core/Programa.h"
#include "core/S_Mensagem.h"
#include "servicos/F_Servicos.h"
#include "sheets/identification/ControladorIdentificacao.h"
#include "shell/VUZ.h"

namespace zezav {

void relatarFalhaAbertura(VUZ& vuz, std::string_view rotulo, const std::string& numeroFicha,
                          const std::exception& erro) {
    // The label needs its trailing blank because the number follows directly: "Abrir - Ficha
    // Seleção Produtos " and "04A" give "Abrir - Ficha Seleção Produtos 04A - ERRO:".
    const std::string texto = std::string(rotulo) + numeroFicha + " - ERRO:";
    depurar(rotuloErro(texto, 5, erro.what(), "zezav"));
    if (vuz.tipoCompilacao() == Programa::cVERSAO_REQUISITOS_VANTOR)
        if (auto caixa = vuz.caixa()) caixa->exibir(texto + "5 - " + erro.what(), Botao::cOK_APENAS, vuz.getSigla());
    protegido(texto, [&] {
        F_Servicos().Mensagem()->exibeMensagemErro(std::string(cMSG_FICHA_NAO_ABERTA), Botao::cEXCLAMACAO, {},
                                                   numeroFicha);
    });
}

void relatarFalhaGravacao(const std::string& numeroFicha) {
    protegido("Ficha " + numeroFicha + " - salvar", [&] {
        F_Servicos().Mensagem()->exibeMensagemErro("998023", Botao::cCRITICO, {}, numeroFicha);
    });
}

}  // namespace zezav
