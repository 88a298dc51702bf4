/*
 * Shows a title on two caption lines and a message in a frame, placed by fixed geometry instead of
 * layouts. The first atribuirMensagem loads the form through carregar, which uses the sheet number
 * and title stored until then; resizeEvent refits the widths whenever the window changes size.
 * JanelaFichaMensagemQt forwards calls to the form while it still exists.
 */
#include "sheets/identification/ui/frmFichaMensagem.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QResizeEvent>

#include "core/teclado/ui/FiltroTeclasQt.h"
#include "model/estrutura/S_Ficha.h"
#include "servicos/F_Servicos.h"
#include "shell/ui/Qt.h"

namespace zezav {

namespace {

// The form is laid out in twips: 15 twips a pixel on the screen.
constexpr int px(int twips) { return twips / 15; }

}  // namespace

// Integer division drops fractions of a pixel: px(10155) is 677, and px(200) is 13.
frmFichaMensagem::frmFichaMensagem(QWidget* pai) : FormularioFichaQt(QStringLiteral("frmFichaMensagem"), pai) {
    resize(px(10155), px(7875));
    lblCaption0 = rotulo(QString(), this, true);
    lblCaption0->setObjectName(QStringLiteral("lblCaption0"));
    lblCaption0->setFont(fonte(9.75, true));
    lblCaption0->setGeometry(px(90), 0, px(10290), px(240));
    lblCaption1 = rotulo(QString(), this, true);
    lblCaption1->setObjectName(QStringLiteral("lblCaption1"));
    lblCaption1->setFont(fonte(9.75, true));
    lblCaption1->setGeometry(px(1080), px(225), px(8835), px(240));
    PicMensagem = new QFrame(this);
    PicMensagem->setObjectName(QStringLiteral("PicMensagem"));
    PicMensagem->setGeometry(0, px(525), px(10190), px(6930));
    FraMensagem = new QGroupBox(PicMensagem);
    FraMensagem->setObjectName(QStringLiteral("FraMensagem"));
    FraMensagem->setGeometry(px(135), px(200), px(9855), px(780));
    lblMensagem = new QLabel(QStringLiteral("Mensagem (espaço para 2 linhas)"), FraMensagem);
    lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    lblMensagem->setTextFormat(Qt::PlainText);
    lblMensagem->setWordWrap(true);
    lblMensagem->setFont(fonte(9, false));
    pintarTexto(lblMensagem);
    lblMensagem->setGeometry(px(135), px(195), px(9615), px(525));
}

// Runs once. A sheet number or title set afterwards is only stored; atribuirTitulo(titulo) redraws
// the captions, but the help context stays as first loaded.
void frmFichaMensagem::carregar() {
    if (mCarregado) return;
    mCarregado = true;
    atribuirTitulo();
    AtribuirHelpContext(F_Servicos().Ficha()->obterHelpContextIDPorFicha(mNumeroFicha));
}

void frmFichaMensagem::atribuirTitulo() {
    // The namespace must be written out, because the member functions of the same name hide the
    // free function. The length of the sheet number is passed along: 2 for "03".
    zezav::atribuirTitulo(mTitulo, lblCaption0, lblCaption1, static_cast<int>(mNumeroFicha.size()));
    setWindowTitle(legendaJanela(mTitulo));
}

void frmFichaMensagem::atribuirTitulo(const std::string& titulo) {
    mTitulo = titulo;
    atribuirTitulo();
}

void frmFichaMensagem::atribuirMensagem(const std::string& mensagem) {
    carregar();
    lblMensagem->setText(qt(mensagem));
}

void frmFichaMensagem::resizeEvent(QResizeEvent* evento) {
    FormularioFichaQt::resizeEvent(evento);
    // The grey body and the message frame follow the window's width.
    const int largura = evento->size().width();
    // The lower limits keep sizes usable in a small window: the body is at least 80 pixels high
    // and the frame and captions 200 wide.
    PicMensagem->setGeometry(0, px(525), largura, std::max(evento->size().height() - px(525), px(1200)));
    FraMensagem->setFixedWidth(std::max(largura - 2 * px(135), px(3000)));
    // Depends on the frame's new width, so it must follow the line above. A window 677 wide gives
    // a frame of 659 and a message label of 641.
    lblMensagem->setFixedWidth(FraMensagem->width() - 2 * px(135));
    lblCaption0->setFixedWidth(std::max(largura - px(90), px(3000)));
    lblCaption1->setFixedWidth(std::max(largura - lblCaption1->x(), px(3000)));
}

void JanelaFichaMensagemQt::NumeroFicha(const std::string& numero) {
    if (mFormulario) mFormulario->NumeroFicha(numero);
}
void JanelaFichaMensagemQt::Titulo(const std::string& titulo) {
    if (mFormulario) mFormulario->Titulo(titulo);
}
void JanelaFichaMensagemQt::atribuirMensagem(const std::string& mensagem) {
    if (mFormulario) mFormulario->atribuirMensagem(mensagem);
}
void JanelaFichaMensagemQt::exibir() {
    if (mFormulario) mFormulario->exibir();
}
// Can be called repeatedly: the pointer is cleared, so the destructor's own call does nothing
// after an explicit one, and later calls to this object are ignored.
void JanelaFichaMensagemQt::descarregar() {
    if (mFormulario) mFormulario->descarregar();
    mFormulario = nullptr;
}

}  // namespace zezav
