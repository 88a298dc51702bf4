#include "printing/ui/FrmImprimindo.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <string>

namespace zezav {

namespace {
QString qt(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
}  // namespace

const char* FrmImprimindo::nome(ModoJanelaImpressao modo) {
    return modo == ModoJanelaImpressao::Imprimindo ? "FrmImprimindo" : "FrmReciboImprimindo";
}

FrmImprimindo::FrmImprimindo(ModoJanelaImpressao modo, QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), mModo(modo) {
    depurar(std::string("     >>>>> ") + nome(modo) + " LOAD");
    setObjectName(QString::fromLatin1(nome(modo)));
    setModal(true);
    setWindowTitle(QStringLiteral("Impressão"));
    setFixedSize(250, 124);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(paleta);
    setFont(QFont(QStringLiteral("Arial"), 8));

    Label1 = new QLabel(QStringLiteral("Imprimindo..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont fonteRotulo(QStringLiteral("Arial"), 10);
    fonteRotulo.setBold(true);
    Label1->setFont(fonteRotulo);
    QPalette azul = Label1->palette();
    azul.setColor(QPalette::WindowText, QColor(0, 0, 0xC0));
    Label1->setPalette(azul);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(0, 20, width(), 24);

    CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
    QFont fonteBotao(QStringLiteral("Arial"), 9);
    fonteBotao.setBold(true);
    CmdCancelar->setFont(fonteBotao);
    CmdCancelar->setGeometry((width() - 90) / 2, 70, 90, 37);
    CmdCancelar->setDefault(true);
    CmdCancelar->setAutoDefault(true);
    connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });

    // Centred on the screen.
    if (QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

FrmImprimindo::~FrmImprimindo() { depurar(std::string("     <<<<< ") + nome(mModo) + " UNLOAD"); }

void FrmImprimindo::Caption(std::string_view titulo) { setWindowTitle(qt(titulo)); }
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
