#include "printing/ui/FrmImprimindo.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <qdrawutil.h>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <string>

#include "core/teclado/ui/FocoBotao.h"
#include "core/teclado/ui/GuardaPerguntaQt.h"

namespace zezav {

namespace {
QString qt(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
}  // namespace

const char* FrmImprimindo::nome(ModoJanelaImpressao modo) {
    return modo == ModoJanelaImpressao::Imprimindo ? "FrmImprimindo" : "FrmReciboImprimindo";
}

FrmImprimindo::FrmImprimindo(ModoJanelaImpressao modo, QWidget* pai)
    // No frame of the window manager: it would add a control menu and minimise, maximise and
    // close buttons, which this window does not have. The window draws its own caption.
    : QDialog(pai, Qt::Dialog | Qt::FramelessWindowHint), mModo(modo) {
    depurar(std::string("     >>>>> ") + nome(modo) + " LOAD");
    setObjectName(QString::fromLatin1(nome(modo)));
    setModal(true);
    setFixedSize(250, 144);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(paleta);
    setFont(QFont(QStringLiteral("Arial"), 8));

    LabelTitulo = new QLabel(this);
    LabelTitulo->setObjectName(QStringLiteral("LabelTitulo"));
    QFont fonteTitulo(QStringLiteral("Arial"), 8);
    fonteTitulo.setBold(true);
    LabelTitulo->setFont(fonteTitulo);
    LabelTitulo->setAutoFillBackground(true);
    QPalette titulo = LabelTitulo->palette();
    titulo.setColor(QPalette::Window, QColor(0, 0, 0x80));
    titulo.setColor(QPalette::WindowText, Qt::white);
    LabelTitulo->setPalette(titulo);
    LabelTitulo->setIndent(4);
    LabelTitulo->setGeometry(3, 3, width() - 6, 18);
    setWindowTitle(QStringLiteral("Impressão"));
    LabelTitulo->setText(windowTitle());

    Label1 = new QLabel(QStringLiteral("Imprimindo..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont fonteRotulo(QStringLiteral("Arial"), 10);
    fonteRotulo.setBold(true);
    Label1->setFont(fonteRotulo);
    QPalette azul = Label1->palette();
    azul.setColor(QPalette::WindowText, QColor(0, 0, 0xC0));
    Label1->setPalette(azul);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(0, 40, width(), 24);

    CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
    QFont fonteBotao(QStringLiteral("Arial"), 9);
    fonteBotao.setBold(true);
    CmdCancelar->setFont(fonteBotao);
    CmdCancelar->setGeometry((width() - 90) / 2, 90, 90, 37);
    CmdCancelar->setDefault(true);
    CmdCancelar->setAutoDefault(true);
    connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
    // Cancelar, the default button, would stop the printing on any Enter, Space or Esc: the window
    // is guarded so that a key typed for what comes next (the second Enter of the one that started
    // the printing) or a click meant for the window below stops nothing.
    marcarGuardada(this);

    // Centred on the screen.
    if (QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

FrmImprimindo::~FrmImprimindo() { depurar(std::string("     <<<<< ") + nome(mModo) + " UNLOAD"); }

void FrmImprimindo::Caption(std::string_view titulo) {
    setWindowTitle(qt(titulo));
    LabelTitulo->setText(windowTitle());
}

void FrmImprimindo::paintEvent(QPaintEvent* evento) {
    QDialog::paintEvent(evento);
    // The raised border of a window without the window manager's frame.
    QPainter pintor(this);
    qDrawWinPanel(&pintor, rect(), palette());
}

void FrmImprimindo::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    focarBotao(*CmdCancelar);
}

void FrmImprimindo::mensagem(std::string_view texto) { Label1->setText(qt(texto)); }

void FrmImprimindo::exibir(std::function<void()> passo, std::function<void()> aoCancelar) {
    mPasso = std::move(passo);
    mAoCancelar = std::move(aoCancelar);
    mConcluido = false;
    // The step starts once the window has painted.
    QTimer::singleShot(200, this, [this] { TmrImpressao_Timer(); });
    exec();
}

void FrmImprimindo::TmrImpressao_Timer() {
    try {
        if (mPasso) mPasso();
    } catch (const std::exception& e) {
        depurar(rotuloErro(std::string(nome(mModo)) + " - TmrImpressao_Timer - ERRO:", 5, e.what(), "zezav"));
    }
    mConcluido = true;
    accept();
}

void FrmImprimindo::processarEventos() { QCoreApplication::processEvents(); }

void FrmImprimindo::CmdCancelar_Click() {
    mCancelado = true;
    try {
        if (mAoCancelar) mAoCancelar();
    } catch (...) {
    }
}

void FrmImprimindo::reject() {
    if (!mConcluido) CmdCancelar_Click();
}

void FrmImprimindo::closeEvent(QCloseEvent* evento) {
    if (mConcluido)
        QDialog::closeEvent(evento);
    else
        evento->ignore();
}

}  // namespace zezav
