#pragma once
// The controls of a dialog the user may make larger than its smallest size: each control
// anchored here keeps its place of the smallest size and takes a share of what the dialog gained
// since, in position and in size. Controls not anchored stay where they are.
//
// The dialog lays its controls out at its smallest size, anchors them and calls fixar(), which
// makes that size the dialog's minimum and shows a size grip in its corner.

#include <QObject>
#include <QRect>
#include <QSize>
#include <initializer_list>
#include <vector>

class QDialog;
class QWidget;

namespace zezav {

class AncorasDialogo : public QObject {
public:
    // The shares (0 to 1) of the dialog's gain in width and in height that a control takes.
    struct Parte {
        double x = 0, y = 0, largura = 0, altura = 0;
    };

    explicit AncorasDialogo(QDialog* dialogo);

    // The control follows the dialog by its shares, from its geometry at the smallest size.
    void ancorar(QWidget* controle, Parte parte);
    // The dialog's present size becomes its smallest.
    void fixar();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct Ancora {
        QWidget* controle;
        QRect base;
        Parte parte;
    };
    void aplicar();

    QDialog* mDialogo;
    QSize mMinimo;
    std::vector<Ancora> mAncoras;
};

// A dialog of a folder list over a grid, laid out at its smallest size, which becomes its
// minimum: the folder list takes the width it gains and the upper half of the height, the grid
// the width and the lower half, and the buttons (a missing one is skipped) keep to the bottom
// right corner.
void ancorarDialogoDePastas(QDialog& dialogo, QWidget* pastas, QWidget* grade, std::initializer_list<QWidget*> botoes);

}  // namespace zezav
