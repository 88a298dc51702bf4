#pragma once
// The product calculation window (FrmGenericoCalculoProdutoAD and ...AU): the sheet's title on
// two lines, the headings over the grid's columns (the tax name over the contribution columns),
// and the grid - the columns' VisaoGrade over the form's GradeProdutos, so keys, clicks, the
// editor and the commit cycle are the grid's. Built once the form has loaded; its first showing
// is the form's first activation.

#include <QPointer>
#include <QWidget>

#include <vector>

#include "sheets/products/FormularioCalculoProdutos.h"
#include "sheets/products/ui/JanelaFichaProdutos.h"

class QLabel;

namespace zezav {

class VisaoGrade;

class FrmGenericoCalculoProduto : public QWidget, public FormularioCalculoProdutos::IVisao {
    Q_OBJECT
public:
    // The form outlives the window (the form unloads it).
    explicit FrmGenericoCalculoProduto(FormularioCalculoProdutos& formulario, QWidget* pai = nullptr);
    // A window destroyed by the main window's own closing is no longer the form's display.
    ~FrmGenericoCalculoProduto() override;

    // FormularioCalculoProdutos::IVisao
    void exibir() override;
    void descarregar() override;
    void atualizar() override;

    FormularioCalculoProdutos& formulario() const { return mFormulario; }
    // The grid's view (nullptr before exibir).
    VisaoGrade* visao() const { return mVisao; }
    QLabel* lblCaption0 = nullptr;
    QLabel* lblCaption1 = nullptr;
    // The headings over the grid, in the order of the form's row (the tax name's among them).
    const std::vector<QLabel*>& cabecalhos() const { return mCabecalhos; }

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montar();
    void posicionarCabecalhos();

    FormularioCalculoProdutos& mFormulario;
    JanelaFichaProdutos mJanela;
    VisaoGrade* mVisao = nullptr;
    QWidget* mFaixa = nullptr;
    std::vector<QLabel*> mCabecalhos;
    bool mAtivado = false;
};

}  // namespace zezav
