/*
 * Copies registration data from a selected stored statement into the one remembered as open.
 * executa loads the destination only to learn its CNPJ, then runs a modal dialog that calls back
 * executaOperacao with the selection. That method loads the destination again, compares the CNPJ
 * roots, asks for confirmation and leaves the copy to VUZ. mNovo selects the texts and decides
 * whether a successful copy closes the dialog, so it must be set before executa.
 */
#include "import/A_RecuperarDadosCadDemons.h"

#include <filesystem>

#include "core/S_Mensagem.h"
#include "reference/S_CNPJ.h"
#include "servicos/F_Servicos.h"
#include "shell/VUZ.h"
#include "statement/Demonstrativo.h"
#include "statement/S_Demonstrativo.h"

namespace zezav {

namespace fs = std::filesystem;

// Built on first use and kept for the life of the program, so the returned reference stays valid.
const std::string& A_RecuperarDadosCadDemons::textoNovo() {
    static const std::string t =
        "Esta  função  recupera  dados  cadastrais  das  fichas 02 e 03 e, havendo  apuração  de  PIS  e  Cofins  a  "
        "alíquotas  diferenciadas ou  por  unidade  de  medida  de  produto no novo demonstrativo  e  no  "
        "demonstrativo  de  origem,  recupera  produtos  cadastrados nas fichas 04 e/ou 05.";
    return t;
}

const std::string& A_RecuperarDadosCadDemons::textoAberto() {
    static const std::string t =
        "Esta  função  recupera  dados  cadastrais  das  fichas 02 e 03 e, havendo  apuração  de  PIS  e  Cofins  a  "
        "alíquotas  diferenciadas ou  por  unidade  de  medida  de  produto  neste  demonstrativo  e  no  "
        "demonstrativo  de  origem,  recupera  produtos  cadastrados nas fichas 04 e/ou 05.";
    return t;
}

A_RecuperarDadosCadDemons::A_RecuperarDadosCadDemons(VUZ& vuz, std::shared_ptr<IFabricaDialogosUtilitarios> fabrica)
    : AcaoBase("A_RecuperarDadosCadDemons", true, true), mVUZ(vuz), mFabrica(std::move(fabrica)) {
    F_Servicos servicos;
    mServicoMensagem = servicos.Mensagem();
    mServicoDemonstrativo = servicos.Demonstrativo();
}

std::unique_ptr<Demonstrativo> A_RecuperarDadosCadDemons::destino(const std::string& arquivo) {
    // A missing file has its own message from the loader; one that is there and does not load
    // (damaged, changed outside the program) is named here, since the loader says nothing.
    auto d = mServicoDemonstrativo->obtemDemonstrativo(arquivo);
    // The error_code form keeps a failed file query from throwing; such a failure counts as no
    // regular file and shows no message here.
    std::error_code ec;
    if (!d && fs::is_regular_file(arquivo, ec))
        mServicoMensagem->exibeMensagemErro(std::string(cMSG_RECUPERACAO_RECUSADA), Botao::cCRITICO, {},
                                            fs::path(arquivo).filename().string());
    return d;
}

void A_RecuperarDadosCadDemons::executa() {
    const std::string arquivo = mVUZ.DemonstrativoAbertoNoContexto();
    if (arquivo.empty()) return;
    std::string cnpj;
    {
        // Loaded in a block of its own, so the statement is released before the dialog opens and
        // only its CNPJ is kept.
        auto d = destino(arquivo);
        if (!d) return;
        cnpj = d->CNPJ();
    }
    mDialogo = mFabrica ? mFabrica->criarRecuperarDados() : nullptr;
    if (!mDialogo) return;
    mDialogo->CNPJDestino(cnpj);
    mDialogo->InicializarDiretorioOrigem(mVUZ.getPathDemonstrativosArmazenados());
    mDialogo->Acao(this);
    mDialogo->Texto(mNovo ? textoNovo() : textoAberto());
    mDialogo->exibirModal();
    mDialogo.reset();
}

bool A_RecuperarDadosCadDemons::executaOperacao(const ColecaoDemonstrativosLista& selecao) {
    const std::string arquivo = mVUZ.DemonstrativoAbertoNoContexto();
    // Positions in the selection start at 1; an empty, multiple or null selection copies nothing.
    if (arquivo.empty() || selecao.Count() != 1 || !selecao.Item(1)) return false;
    const V_DemonstrativoLista& origem = *selecao.Item(1);
    // Loaded afresh, since the stored file may have changed while the dialog was open.
    auto d = destino(arquivo);
    if (!d) return false;
    // Only the roots must agree, so another establishment of the same root is accepted as the
    // source.
    if (S_CNPJ::obterNucleoCNPJ(origem.CNPJ()) != S_CNPJ::obterNucleoCNPJ(d->CNPJ())) {
        mServicoMensagem->exibeMensagemErro("005290", Botao::cINFORMACAO);
        return false;
    }
    // The copy works on the stored file: the statement loaded for the check is let go first.
    d.reset();
    if (mServicoMensagem->exibeMensagemErro(mNovo ? "005312" : "005310", Botao::cSIM_NAO | Botao::cPERGUNTA) !=
        Botao::cSIM)
        return false;
    // origem refers into the selection, not into the statement released above, so it is still
    // valid here.
    const bool copiado = mVUZ.recuperarDadosCadastrais(origem, arquivo);
    // False also follows a successful copy into an already open statement: the result tells
    // whether the dialog should close, not whether data was copied.
    if (!copiado || !mNovo) return false;
    if (mDialogo) mDialogo->fechar();
    return true;
}

}  // namespace zezav
