#pragma once
// The controller of the list sheets: one class for every family, set up by the family's row
// (its sheets, the dispatcher's type code, the form, the record kind, when the form learns its
// sheet number), forwarding the form's record operations to the sheet's content
// (E_FichaCredito or E_FichaRetido) and opening the form through IFormularioLista.
//
// It has no Qt: the desktop layer gives it the maker of its form when it registers the family
// with the sheet dispatcher, and the tests give a recording form. Abrir either opens the form
// whole or leaves nothing open and tells the user ("998012"). Leaving the sheet follows the
// dispatcher: it saves the statement (the family's row says so) and then calls fechar, which
// unloads the form.
//
// The rows of the eight families of the credit, retained, deferral and balance sheets are here.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Colecao.h"
#include "core/Depuracao.h"
#include "reference/Credito.h"
#include "reference/Receita.h"
#include "shell/IControladorFicha.h"

namespace zezav {

class E_FichaCredito;
class E_FichaRetido;
class Ficha;
class VUZ;

// The records of one kind of a list sheet, as a form's frame works them.
template <class R>
class IRegistrosLista {
public:
    using Lista = Colecao<std::shared_ptr<R>>;
    virtual ~IRegistrosLista() = default;
    // The sheet's live list (the content replaces the object at its first record, so a caller
    // reads it again after every insertion). Throws when the sheet keeps no such records.
    virtual std::shared_ptr<Lista> selecionados() = 0;
    // Files the record at its ordered place and writes its amounts through the sheet's checks:
    // posicao its place (0 when it was not filed), aceito whether every amount was taken. A
    // record whose amounts were refused stays filed for the caller to take out.
    virtual void testar(std::shared_ptr<R> registro, int& posicao, bool& aceito) = 0;
    // Removes the record of that sheet and order; unless alterando, its row is zeroed first
    // through the listeners. False when nothing was removed.
    virtual bool remover(const std::string& ficha, const std::string& ordem, bool alterando) = 0;
};

// What a list form's frame needs of its controller.
class IControladorLista {
public:
    virtual ~IControladorLista() = default;
    virtual zezav::Demonstrativo* DemonstrativoLista() const = 0;
    virtual const std::string& NumeroFichaLista() const = 0;
    virtual IRegistrosLista<E_Credito>& registrosCredito() = 0;
    virtual IRegistrosLista<E_Retido>& registrosRetido() = 0;
    // Locks (True) or unlocks the main window's menus, toolbar and sheet tree around an edit.
    virtual void travarJanela(bool travar) = 0;
};

// The kind of record a family's sheets keep.
enum class RegistroLista { Credito, Retido };

struct LinhaControladorLista {
    std::uint8_t tipo;
    std::string_view classe;
    std::vector<std::string_view> fichas;
    std::string_view formulario;
    std::string_view tag;
    RegistroLista registro;
    // The form learns its sheet number before it is shown (else right after).
    bool numeroAntesDeExibir;
    // The trace label of a failed opening.
    std::string_view rotuloAbrir;
};

// The families' rows: "13A"/"23A" (12), "13B"/"23B" (19), "30" (20), "11"/"21"/"27B"/"29B"
// (15), "27A"/"29A" (17), "12"/"22" (13), "26B"/"28B" (14), "26A"/"28A" (16).
const std::vector<LinhaControladorLista>& linhasControladorLista();
const LinhaControladorLista* linhaControladorLista(std::uint8_t tipo);

// The form of a list sheet as its controller drives it.
class IFormularioLista {
public:
    virtual ~IFormularioLista() = default;
    // The controller, before anything else; the form reads the sheet number from it.
    virtual void Interface(IControladorLista& controlador) = 0;
    // The sheet's screen title (line breaks as CR LF).
    virtual void atribuirTitulo(const std::string& titulo) = 0;
    virtual void AtribuirNumeroFicha(const std::string& numero) = 0;
    // Shows the form as a sheet window of the main window.
    virtual void exibir() = 0;
    // Loads the sheet's records into the grid.
    virtual void CarregarConteudo() = 0;
    // Unloads the form.
    virtual void descarregar() = 0;
};

class ControladorLista : public ControladorFichaBase, public IControladorLista {
public:
    using CriadorFormulario = std::function<std::unique_ptr<IFormularioLista>()>;

    ControladorLista(VUZ& vuz, const LinhaControladorLista& linha, CriadorFormulario criador);
    ~ControladorLista() override;

    const LinhaControladorLista& linha() const { return mLinha; }

    // ---------------------------------------------------------------- IControladorFicha
    bool Abrir() override;
    // Unloads the form and drops it. Never throws.
    void fechar() override;
    // Nothing is ever pending in a list form: a record is stored by OK.
    bool confirmarEdicao() override { return true; }

    // ---------------------------------------------------------------- the sheet and its records
    zezav::Ficha* Ficha() const { return mFicha; }
    std::shared_ptr<ColecaoCreditos> CreditosSelecionados() const;
    void InserirCredito(std::shared_ptr<E_Credito> credito, int& posicao);
    void TestarCredito(std::shared_ptr<E_Credito> credito, int& posicao, bool& resultado);
    void RemoverCredito(const std::string& ficha, const std::string& ordem, bool alterando);
    std::shared_ptr<ColecaoRetidos> RetidosSelecionados() const;
    bool InserirRetido(std::shared_ptr<E_Retido> retido, int& posicao);
    void TestarRetido(std::shared_ptr<E_Retido> retido, int& posicao, bool& resultado);
    bool RemoverRetido(const std::string& ficha, const std::string& ordem, bool alterando);

    // ---------------------------------------------------------------- IControladorLista
    zezav::Demonstrativo* DemonstrativoLista() const override { return mDemonstrativo; }
    const std::string& NumeroFichaLista() const override { return mNumeroFicha; }
    IRegistrosLista<E_Credito>& registrosCredito() override;
    IRegistrosLista<E_Retido>& registrosRetido() override;
    void travarJanela(bool travar) override;
    // How the window is locked; the application object's menus and sheet tree by default.
    void Trava(std::function<void(bool)> trava) { mTrava = std::move(trava); }

    IFormularioLista* formulario() const { return mFormulario.get(); }
    VUZ& vuz() const { return mVUZ; }

private:
    // The sheet's content; throws when the sheet is not open or keeps other records.
    E_FichaCredito& conteudoCredito() const;
    E_FichaRetido& conteudoRetido() const;
    class Creditos;
    class Retidos;

    Rastro mRastro;
    VUZ& mVUZ;
    const LinhaControladorLista& mLinha;
    CriadorFormulario mCriador;
    zezav::Ficha* mFicha = nullptr;
    std::unique_ptr<IFormularioLista> mFormulario;
    std::function<void(bool)> mTrava;
    std::unique_ptr<Creditos> mCreditos;
    std::unique_ptr<Retidos> mRetidos;
};

}  // namespace zezav
