#pragma once
// The list-sheet form frame on the desktop: one widget for every list form. It builds, from its
// logic's field definitions (QuadroLista) and a table of places, each entry field alone in a
// borderless container with its caption, the framed groups, the five buttons and the read-only
// grid (the text-array model of the sheet grids over the logic's array, with footers when the
// form has them). It decides nothing: every click, choice, typed amount or masked value and the
// leaving of a field go to the logic, and sincronizar() then shows what the logic holds (values,
// lists, which fields are usable and their colours, buttons, grid, current row, footers, the
// field that takes the focus).
//
// The sheet window, its look and F1 are the identification forms' (FormularioFichaQt).

#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sheets/credits/ControladorLista.h"
#include "sheets/credits/QuadroLista.h"
#include "sheets/identification/ui/FormularioFichaQt.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;

namespace zezav {

class CampoDecimal;
class CampoMascara;
class ModeloTextoGrade;

// Where a form places a field's container (caption above the control) and its framed groups,
// in twips from the form's top left corner.
struct LugarCampo {
    std::string_view nome;
    int esquerda, topo, largura, altura;
};
struct GrupoCampos {
    std::string_view titulo;
    int esquerda, topo, largura, altura;
};
struct LayoutLista {
    std::string_view formulario;
    std::vector<GrupoCampos> grupos;
    std::vector<LugarCampo> campos;
    // The column of Incluir, Alterar and Excluir; OK and Cancelar take Incluir's and Alterar's places.
    int esquerdaBotoes, topoBotoes;
    // Top of the grid (the grid takes the rest of the window).
    int topoGrade;
    // The title in two labels (the credit and retained forms) or in one.
    bool tituloDuasLinhas = true;
};

using CriadorQuadroLista = std::function<std::unique_ptr<QuadroLista>(IControladorLista&)>;

class FrmLista : public FormularioFichaQt {
    Q_OBJECT
public:
    FrmLista(const LayoutLista& layout, CriadorQuadroLista criador, QWidget* pai = nullptr);
    ~FrmLista() override;

    // ---------------------------------------------------------------- as the controller drives it
    // Makes the logic and, from its fields, the controls.
    void Interface(IControladorLista& controlador);
    void atribuirTitulo(const std::string& titulo) override;
    void AtribuirNumeroFicha(const std::string& numero) { mNumeroFicha = numero; }
    void CarregaConteudo() override;

    // ---------------------------------------------------------------- for the tests and the forms
    QuadroLista* logica() const { return mLogica.get(); }
    // The control of a field (QComboBox, CampoDecimal, CampoMascara), its container, the buttons.
    QWidget* controle(std::string_view nome) const;
    QFrame* recipiente(std::string_view nome) const;
    QLabel* rotuloCampo(std::string_view nome) const;
    QPushButton* botao(std::string_view nome) const;
    QTableView* grade() const { return mGrade; }
    QTableWidget* rodape() const { return mRodape; }
    // Shows the logic's state.
    void sincronizar();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montarCampos();
    void montarGrade(QWidget* corpo);
    void acionar(const std::function<void()>& acao);
    void confirmarFocado();
    void sincronizarGrade();
    void ajustarRodape();
    void aplicarFoco();

    const LayoutLista& mLayout;
    CriadorQuadroLista mCriador;
    std::unique_ptr<QuadroLista> mLogica;
    std::string mNumeroFicha;
    QWidget* mPainel = nullptr;
    QLabel* mTitulo1 = nullptr;
    QLabel* mTitulo2 = nullptr;
    struct Campo {
        QFrame* recipiente;
        QLabel* rotulo;
        QWidget* controle;
    };
    std::map<std::string, Campo, std::less<>> mCampos;
    std::map<std::string, QPushButton*, std::less<>> mBotoes;
    QTableView* mGrade = nullptr;
    ModeloTextoGrade* mModelo = nullptr;
    QTableWidget* mRodape = nullptr;
    bool mSincronizando = false;
};

// The controller's view of a desktop list form: each call goes to the form while it exists, and
// dropping this closes the form.
class FormularioListaQt : public IFormularioLista {
public:
    explicit FormularioListaQt(FrmLista* formulario) : mFormulario(formulario) {}
    ~FormularioListaQt() override { descarregar(); }
    void Interface(IControladorLista& controlador) override;
    void atribuirTitulo(const std::string& titulo) override;
    void AtribuirNumeroFicha(const std::string& numero) override;
    void exibir() override;
    void CarregarConteudo() override;
    void descarregar() override;
    FrmLista* formulario() const { return mFormulario; }

private:
    QPointer<FrmLista> mFormulario;
};

// Registers a family's controller with the sheet dispatcher, its forms laid out by `layout`
// over the logic `criador` makes.
void registrarControladorLista(std::uint8_t tipo, const LayoutLista& layout, CriadorQuadroLista criador);

}  // namespace zezav
