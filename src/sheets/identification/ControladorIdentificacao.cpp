/*
 * Opens, feeds and closes the form of one sheet, and gives named access to the sheet's content.
 * abrirFormulario finds the sheet, checks its content, makes the form and runs the derived
 * controller's steps; a standard exception at any point undoes it all and yields false. Once open,
 * the form's reads and writes go through the two valor overloads, which look the property up in
 * Conteudo::campos() and call its member functions. fechar drops the form but leaves mFicha set.
 */
#include "sheets/identification/ControladorIdentificacao.h"

#include "core/ICaixaMensagem.h"
#include "core/Programa.h"
#include "core/S_Mensagem.h"
#include "model/estrutura/E_FichaIdentificacao.h"
#include "model/estrutura/Ficha.h"
#include "model/estrutura/S_Ficha.h"
#include "servicos/F_Servicos.h"
#include "shell/VUZ.h"
#include "statement/Demonstrativo.h"

namespace zezav {

template <class Conteudo>
ControladorIdentificacao<Conteudo>::ControladorIdentificacao(VUZ& vuz, CriadorFormulario criador,
                                                             std::string_view nomeClasse,
                                                             std::string_view rotuloErroAbrir)
    : mRastro(std::string(nomeClasse)),
      mNomeClasse(nomeClasse),
      mVUZ(vuz),
      mCriador(std::move(criador)),
      mRotuloErroAbrir(rotuloErroAbrir) {}

template <class Conteudo>
ControladorIdentificacao<Conteudo>::~ControladorIdentificacao() {
    // In a destructor this runs this class's fechar, even where a derived class overrides it.
    fechar();
}

template <class Conteudo>
bool ControladorIdentificacao<Conteudo>::confirmarEdicao() {
    return !mFormulario || mFormulario->confirmarEdicao();
}

template <class Conteudo>
void ControladorIdentificacao<Conteudo>::fechar() {
    // Emptying the member first means a second fechar, even one made while the form unloads, finds
    // nothing to do. The form is destroyed when this local goes out of scope.
    auto formulario = std::move(mFormulario);
    if (formulario) protegido(mNomeClasse + " - fechar", [&] { formulario->descarregar(); });
}

template <class Conteudo>
Conteudo& ControladorIdentificacao<Conteudo>::conteudo() const {
    // A sheet whose content is of another type gives null here too, and so the same exception as
    // no sheet.
    auto* c = mFicha ? dynamic_cast<Conteudo*>(mFicha->conteudo()) : nullptr;
    if (!c) throw ErroFichaIdentificacao("a ficha " + mNumeroFicha + " não está aberta");
    return *c;
}

template <class Conteudo>
const typename Conteudo::Campo& ControladorIdentificacao<Conteudo>::campo(std::string_view nome) const {
    const auto* c = procurarCampo(Conteudo::campos(), nome);
    if (!c) throw ErroFichaIdentificacao("a ficha " + mNumeroFicha + " não tem o campo " + std::string(nome));
    return *c;
}

template <class Conteudo>
const std::string& ControladorIdentificacao<Conteudo>::valor(std::string_view nome) const {
    const auto& c = campo(nome);
    return (conteudo().*c.ler)();
}

template <class Conteudo>
bool ControladorIdentificacao<Conteudo>::valor(std::string_view nome, std::string texto) {
    const auto& c = campo(nome);
    Conteudo& alvo = conteudo();
    // Equal text counts as success but skips gravado, so leaving an unedited field triggers no
    // refresh.
    if ((alvo.*c.ler)() == texto) return true;
    if (!(alvo.*c.gravar)(std::move(texto))) return false;
    // Comes after the write, so an override already reads the new value; a refused text never gets
    // this far.
    gravado(nome);
    return true;
}

template <class Conteudo>
int ControladorIdentificacao<Conteudo>::contextoAjuda() const {
    return F_Servicos().Ficha()->obterHelpContextIDPorFicha(mNumeroFicha);
}

template <class Conteudo>
bool ControladorIdentificacao<Conteudo>::abrirFormulario(const std::function<void(IFormularioIdentificacao&)>& passos) {
    try {
        if (!mDemonstrativo || !mDemonstrativo->Perfil())
            throw ErroFichaIdentificacao("não há demonstrativo aberto");
        mFicha = mDemonstrativo->Perfil()->ObterFichaPorNumero(mNumeroFicha);
        // Called only for its exception: a missing or wrong sheet fails before any form is made.
        conteudo();
        mFormulario = mCriador ? mCriador() : nullptr;
        if (!mFormulario) throw ErroFichaIdentificacao("o formulário da ficha " + mNumeroFicha + " não está disponível");
        // mFormulario is already set here, so an exception from a step leaves a form that the
        // handler has to close.
        passos(*mFormulario);
        return true;
    } catch (const std::exception& e) {
        const std::string texto = mRotuloErroAbrir + "5 - " + e.what();
        depurar(rotuloErro(mRotuloErroAbrir, 5, e.what(), "zezav"));
        // Nothing half-filled stays open: the sheet does not become active.
        fechar();
        // fechar does not touch mFicha; clearing it makes a later conteudo() throw instead of
        // using the sheet of a failed opening.
        mFicha = nullptr;
        if (mVUZ.tipoCompilacao() == Programa::cVERSAO_REQUISITOS_VANTOR)
            if (auto caixa = mVUZ.caixa()) caixa->exibir(texto, Botao::cOK_APENAS, mVUZ.getSigla());
        protegido(mRotuloErroAbrir, [&] {
            F_Servicos().Mensagem()->exibeMensagemErro(std::string(cMSG_FICHA_NAO_ABERTA), Botao::cEXCLAMACAO, {},
                                                       mNumeroFicha);
        });
        return false;
    }
}

// The member bodies are defined in this source file, so a controller for a further content type
// needs its own line here or it will not link.
template class ControladorIdentificacao<E_FichaDadosIniciais>;
template class ControladorIdentificacao<E_FichaDadosCadastrais>;
template class ControladorIdentificacao<E_FichaDadosRepresResp>;

}  // namespace zezav
