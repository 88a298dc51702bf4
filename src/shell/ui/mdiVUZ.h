#pragma once
// The main window: menus, toolbar (with the print button's menu), the three status panels, the
// left pane with the folder buttons and the sheet tree, and the area of the sheet windows.
//
// A thin QMainWindow: its menus, toolbar and button entries come from the command table
// (comandosJanela()), each handler is one call into MenuOpcoes, S_Ajuda or the folder bar, and
// every rule lives in the application object (VUZ), which reaches this window only through
// IJanelaPrincipal.
//
// What a sheet form uses of it:
//   mdiVUZ::atual()->adicionarFicha(formulario)   shows the form as a maximised sheet window;
//   mdiVUZ::atual()->desabilitaTreeView()         locks the left pane while a list record is
//   VUZ::Atual()->Menu().desabilita()             edited, and the menu headings and toolbar;
//   ... habilitaTreeView() / Menu().habilita()    unlock both when the record's fields close;
//   VUZ::Atual()->Menu().solicita(codigo)         runs a command from one of its buttons.

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <map>

#include "shell/IJanelaPrincipal.h"

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QSplitter;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class QAction;

namespace zezav {

class TecladoJanela;
class VUZ;

class mdiVUZ : public QMainWindow, public IJanelaPrincipal {
    Q_OBJECT
public:
    explicit mdiVUZ(VUZ& vuz, QWidget* pai = nullptr);
    ~mdiVUZ() override;

    // The main window of the running program, or nullptr.
    static mdiVUZ* atual();

    // The whole left pane enabled or disabled (a form editing a list record locks it).
    void habilitaTreeView();
    void desabilitaTreeView();
    // Shows a sheet form as a maximised child window; the window closes when the form does.
    QMdiSubWindow* adicionarFicha(QWidget* formulario);
    QMdiArea* areaFichas() const { return mArea; }
    // The menu item (or heading) of an action code, or nullptr.
    QAction* getMenu(std::int16_t codigo) const;
    // The toolbar button of an index (separators included), or nullptr.
    QAction* botao(int indice) const;
    // The folder button i (1 to 4) and the sheet tree, for the layout and the tests.
    QPushButton* botaoPastaWidget(int indice) const { return mBotoesPasta.at(static_cast<std::size_t>(indice - 1)); }
    QTreeWidget* arvore() const { return mArvore; }
    QWidget* painelEsquerdo() const { return mPainel; }
    // The splitter between the left pane and the sheets' area.
    QSplitter* divisor() const { return mDivisor; }
    QLabel* rotuloPainel(Painel painel) const;

    // ---------------------------------------------------------------- IJanelaPrincipal
    void titulo(const std::string& texto) override;
    std::string titulo() const override;
    void habilitarMenu(std::int16_t codigo, bool habilitado) override;
    bool menuHabilitado(std::int16_t codigo) const override;
    int quantidadeBotoes() const override { return static_cast<int>(mBotoes.size()); }
    void habilitarBotao(int indice, bool habilitado) override;
    bool botaoHabilitado(int indice) const override;
    void exibirPainel(Painel painel, const std::string& texto) override;
    void ocultarPainel(Painel painel) override;
    void painelEsquerdoVisivel(bool visivel) override;
    bool painelEsquerdoVisivel() const override;
    void painelEsquerdoHabilitado(bool habilitado) override;
    bool painelEsquerdoHabilitado() const override;
    int alturaPainelEsquerdo() const override;
    int alturaJanela() const override;
    void botaoPasta(int indice, const std::string& titulo, bool visivel) override;
    int alturaBotaoPasta(int indice) const override;
    void aplicarLayout(const LayoutPainel& layout) override;
    void limparArvore() override;
    void adicionarNo(const std::string& chave, const std::string& texto, const std::string& tag) override;
    int quantidadeNos() const override;
    std::string chaveNo(int posicao) const override;
    std::string tagNo(int posicao) const override;
    void selecionarNo(int posicao) override;
    bool focarJanelaFilhaAtiva() override;
    int abrirJanelaFilha(const std::string& titulo) override;
    void fecharJanelaFilha(int id) override;
    void ampulheta(bool ligada) override;
    void enfileirar(std::function<void()> trabalho) override;
    void exibir() override;
    void descarregar() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void montarComandos();
    void montarPainelEsquerdo();

    VUZ& mVUZ;
    QMdiArea* mArea = nullptr;
    QToolBar* mBarra = nullptr;
    QSplitter* mDivisor = nullptr;
    QWidget* mPainel = nullptr;
    int mLarguraPainel = 0;  // the pane's width while it is hidden
    bool mLarguraLida = false;  // the settings' width taken (at the pane's first showing)
    QTreeWidget* mArvore = nullptr;
    // F6 between the sheet and the tree, the sheet's mnemonics before the menu bar's.
    TecladoJanela* mTeclado = nullptr;
    std::array<QPushButton*, 4> mBotoesPasta{};
    std::map<std::int16_t, QAction*> mMenus;
    std::map<int, QAction*> mBotoes;
    std::map<Painel, QLabel*> mRotulos;
    std::map<Painel, QAction*> mPaineis;
    std::map<int, QPointer<QMdiSubWindow>> mJanelasFilhas;
    int mProximaJanela = 1;
    int mAmpulhetas = 0;
    bool mDescarregando = false;
    bool mEmFechamento = false;
};

}  // namespace zezav
