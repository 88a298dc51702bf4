#pragma once
// What the controllers of the identification sheets ("01", "02", "03") share: the sheet found in
// the statement's profile, the content's properties read and written by name (a write only when
// the text differs from the stored one), the form held through IFormularioIdentificacao, and an
// Abrir that either opens the form whole or leaves nothing open.
//
// The controllers have no Qt: the desktop layer gives each one the maker of its form when it
// registers the controller with the sheet dispatcher (ui/FichasIdentificacaoQt), and the tests
// give a recording form.
//
// Closing follows the dispatcher: when the sheet is left it commits the field being edited
// (confirmarEdicao, the form's own commit), saves the statement (salvar) and only then calls
// fechar, which unloads the form.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/Depuracao.h"
#include "model/estrutura/CampoFicha.h"
#include "shell/IControladorFicha.h"

namespace zezav {

class Ficha;
class VUZ;

// The form of an identification sheet as its controller drives it. Abrir calls the members in
// the order of its sheet; the form reads and writes every value through its controller.
class IFormularioIdentificacao {
public:
    virtual ~IFormularioIdentificacao() = default;
    // The statement's period ("AAAAMM") and month of assessment, before the form loads: the
    // registration-data form lists the legal natures of the period and accepts only those valid
    // in the month. The other forms ignore them.
    virtual void AtribuirAnoMesInicial(const std::string& anoMes) {}
    virtual void AtribuirAnoMesFinal(const std::string& anoMes) {}
    virtual void AtribuirAnoMesApuracao(const std::string& anoMes) {}
    // The sheet's screen title (line breaks as CR LF).
    virtual void atribuirTitulo(const std::string& titulo) = 0;
    virtual void AtribuirHelpContext(int contexto) = 0;
    // Shows the form as a sheet window of the main window.
    virtual void exibir() = 0;
    // Fills every control from the controller's gets.
    virtual void CarregaConteudo() = 0;
    // Commits the field being edited: its check (with its message) and its write. False when
    // the check refused the value (the last accepted value was put back and written).
    virtual bool confirmarEdicao() = 0;
    // Unloads the form; nothing is committed any more.
    virtual void descarregar() = 0;
};

template <class Conteudo>
class ControladorIdentificacao : public ControladorFichaBase {
public:
    using Controlador = ControladorIdentificacao<Conteudo>;
    using CriadorFormulario = std::function<std::unique_ptr<IFormularioIdentificacao>()>;

    ~ControladorIdentificacao() override;

    // The form's commit of the field being edited; True without a form.
    bool confirmarEdicao() override;
    // Unloads the form and drops it. Never throws.
    void fechar() override;

    // The sheet found by Abrir (nullptr before).
    zezav::Ficha* Ficha() const { return mFicha; }
    // The sheet's content; throws ErroFichaIdentificacao when the sheet was not found.
    Conteudo& conteudo() const;
    // The content's property of that name.
    const std::string& valor(std::string_view nome) const;
    // Writes the text into the content's property of that name only when it differs from the
    // stored text (exact, case-sensitive). False only when the content refused the text (a
    // character the stored file cannot hold, or more than the field's width): the stored text
    // is then kept.
    bool valor(std::string_view nome, std::string texto);
    // The form held between Abrir and fechar (nullptr otherwise).
    IFormularioIdentificacao* formulario() const { return mFormulario.get(); }
    VUZ& vuz() const { return mVUZ; }

protected:
    ControladorIdentificacao(VUZ& vuz, CriadorFormulario criador, std::string_view nomeClasse,
                             std::string_view rotuloErroAbrir);
    // Runs Abrir's steps: finds the sheet, makes the form, then passos with it. On any failure
    // the form is unloaded, the failure traced (and boxed in the requirements build), the user
    // told (cMSG_FICHA_NAO_ABERTA), and the answer is False, so the sheet does not become active.
    bool abrirFormulario(const std::function<void(IFormularioIdentificacao&)>& passos);
    // The help context of the sheet number.
    int contextoAjuda() const;
    // Called after a property was written (the registration sheet refreshes the name panel).
    virtual void gravado(std::string_view nome) {}

private:
    const typename Conteudo::Campo& campo(std::string_view nome) const;

    Rastro mRastro;
    std::string mNomeClasse;
    VUZ& mVUZ;
    CriadorFormulario mCriador;
    std::string mRotuloErroAbrir;
    zezav::Ficha* mFicha = nullptr;
    std::unique_ptr<IFormularioIdentificacao> mFormulario;
};

// A property asked of a controller whose sheet or content is not there.
class ErroFichaIdentificacao : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace zezav

// A get and a write-if-different let of the controller over the content's property of the same
// name (inside a controller class).
#define ZEZAV_PROPRIEDADE_CONTROLADOR(nome, largura)                 \
    const std::string& nome() const { return valor(#nome); }          \
    bool nome(std::string texto) { return valor(#nome, std::move(texto)); }

// A get alone.
#define ZEZAV_LEITURA_CONTROLADOR(nome, largura) \
    const std::string& nome() const { return valor(#nome); }
