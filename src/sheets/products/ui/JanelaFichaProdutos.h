#pragma once
// How the product sheet forms stand in the main window: a maximised sheet window without close
// or minimise buttons (a window of its own when the program has none, as in some tests), closed
// only by the sheet's controller, and deleted at once when it is: the form's grids answer through
// logic objects that the controller drops right after.

#include <QFont>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>
#include <string_view>

class QLabel;
class QMdiSubWindow;

namespace zezav {

class JanelaFichaProdutos {
public:
    // Shows the form; F1 opens the help at the context contexto() gives.
    void exibir(QWidget* formulario, std::function<int()> contexto);
    // Closes and deletes the window and the form.
    void descarregar(QWidget* formulario);
    bool descarregando() const { return mDescarregando; }

private:
    QPointer<QMdiSubWindow> mJanela;
    bool mDescarregando = false;
};

// The look the product forms share: grey background, Arial 8.25; headings in navy, bold (the
// program's metric-compatible fonts, shell/Ambiente.h).
void aparenciaFichaProdutos(QWidget* formulario);
QFont fonteFicha(std::string_view familia, double pontos, bool negrito);
QLabel* rotuloCabecalho(const QString& texto, QWidget* pai);
// The window's caption: the title with its line breaks as " - ".
QString legendaFicha(const std::string& titulo);

}  // namespace zezav
