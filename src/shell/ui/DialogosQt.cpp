/*
 * Builds two About boxes and a drive chooser in plain widgets, without form files. Each
 * constructor lays out its controls and connects their signals; the texts, addresses and help
 * topic arrive afterwards through the interface methods, before or between modal showings. For
 * that reason the link and help handlers look up the dialog's members when they are used, not when
 * they are connected. The About boxes share helpers for their left column, link and Ok button,
 * while the drive chooser leaves its choice to a selection object.
 */
#include "shell/ui/DialogosQt.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Programa.h"
#include "core/S_Ajuda.h"
#include "core/S_Drive.h"
#include "core/ui/VisualizadorAjudaQt.h"
#include "servicos/F_Servicos.h"
#include "shell/Ambiente.h"
#include "shell/VUZ.h"
#include "shell/ui/Qt.h"

namespace zezav {

namespace {

// Runs in the constructors, before the dialog is shown: setWindowFlags replaces the whole set of
// flags and hides a window that is already visible. CustomizeWindowHint turns off the default
// title bar hints, so only those named here remain.
void fixarDialogo(QDialog* d) {
    // Fixed border, no system menu, minimise or maximise button; centred over its owner.
    d->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    d->setModal(true);
}

QFont arial(double pontos, bool negrito = false) {
    QFont f(qt(cFONTE_ARIAL));
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

// The picture at the left of both About boxes: the program's mark, drawn here.
QLabel* figura(QWidget* pai) {
    QPixmap p(64, 64);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(QColor(0x1F, 0x5F, 0x3F));
    g.setPen(Qt::NoPen);
    g.drawRoundedRect(2, 2, 60, 60, 8, 8);
    g.setBrush(QColor(0xF2, 0xC2, 0x00));
    g.drawEllipse(QPoint(32, 32), 18, 18);
    // Three strokes in the background's green, each starting where the last one ended, draw a Z
    // over the yellow circle. The circle reaches from 14 to 50 on both axes, so the strokes,
    // between 22 and 42 across and 24 and 40 down, stay inside it.
    g.setPen(QPen(QColor(0x1F, 0x5F, 0x3F), 4));
    g.drawLine(22, 24, 42, 24);
    g.drawLine(42, 24, 22, 40);
    g.drawLine(22, 40, 42, 40);
    // The painter must let go of the pixmap before the label takes its copy; painting still active
    // on it would get in the way of the copy.
    g.end();
    auto* l = new QLabel(pai);
    l->setObjectName(QStringLiteral("picFlags"));
    l->setPixmap(p);
    l->setAlignment(Qt::AlignTop);
    return l;
}

// The label takes a function that returns the address, not the address itself, because it is made
// before the dialog receives one. The function runs at each click, so the address opened is the
// one set last. The function refers to the dialog, which owns the label and so outlives it.
QLabel* rotuloLink(QWidget* pai, std::function<const std::string&()> endereco) {
    auto* l = new QLabel(pai);
    l->setObjectName(QStringLiteral("lblURL"));
    l->setTextFormat(Qt::RichText);
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    l->setCursor(Qt::PointingHandCursor);
    // The link's own target, passed as the argument, is a mere placeholder and is ignored. Without
    // a current application object the click does nothing.
    QObject::connect(l, &QLabel::linkActivated, l, [endereco](const QString&) {
        if (VUZ* v = VUZ::Atual()) v->acessarURL(endereco());
    });
    return l;
}

// Escaping keeps an ampersand or angle bracket in the address as visible text; unescaped, the rich
// text label would read it as markup. Only the shown text passes through here, and the address to
// open stays as it was given.
QString textoLink(const std::string& endereco) {
    return QStringLiteral("<a href=\"#\" style=\"color:#0000FF; font-weight:bold; text-decoration:underline\">%1</a>")
        .arg(qt(endereco).toHtmlEscaped());
}

QFrame* linhaGravada(QWidget* pai) {
    auto* f = new QFrame(pai);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

// The left column both About boxes share: the program's heading and its picture. Returns the
// layout of the whole box, whose right column the caller fills.
QHBoxLayout* montarSobre(QDialog* d) {
    // Constructed with the dialog as parent, this becomes the dialog's own layout. The caller adds
    // its right column to it and must not install another.
    auto* geral = new QHBoxLayout(d);
    auto* esquerda = new QVBoxLayout;
    auto* titulo = new QLabel(QStringLiteral("ZEZAV 1.0"), d);
    titulo->setObjectName(QStringLiteral("lbltr1999"));
    titulo->setFont(arial(18, true));
    auto* nome = new QLabel(qt(Programa::cNOME_EXTENSO), d);
    nome->setObjectName(QStringLiteral("lblItr"));
    nome->setFont(arial(10, true));
    esquerda->addWidget(titulo);
    esquerda->addWidget(nome);
    esquerda->addWidget(figura(d));
    // The stretch takes the spare height, so the heading and picture stay at the top when the
    // right column is taller.
    esquerda->addStretch();
    geral->addLayout(esquerda);
    d->setMinimumWidth(520);
    return geral;
}

// The Ok button at the bottom right of an About box's right column; it closes the box.
QPushButton* botaoOk(QDialog* d, QVBoxLayout* direita) {
    auto* ok = new QPushButton(QStringLiteral("&Ok"), d);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setDefault(true);
    // Accepting ends the exec() that exibirModal is waiting in.
    QObject::connect(ok, &QPushButton::clicked, d, &QDialog::accept);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ok);
    direita->addLayout(botoes);
    return ok;
}

}  // namespace

// ==================================================================== FrmVUZSobre

FrmVUZSobre::FrmVUZSobre(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("FrmVUZSobre"));
    fixarDialogo(this);
    QHBoxLayout* geral = montarSobre(this);

    auto* quadro = new QFrame(this);
    quadro->setFrameShape(QFrame::Box);
    auto* textos = new QVBoxLayout(quadro);
    // Each call appends to the frame's layout, so the order of the calls is the order on screen.
    // The label is returned for the two whose text changes later.
    auto rotulo = [&](const QString& t, const QString& nome, bool negrito = false) {
        auto* l = new QLabel(t, quadro);
        l->setObjectName(nome);
        l->setFont(arial(9, negrito));
        l->setWordWrap(true);
        textos->addWidget(l);
        return l;
    };
    rotulo(QStringLiteral("MINISTÉRIO DA TESMORA"), QStringLiteral("lblFrame6"), true);
    rotulo(QStringLiteral("SECRETARIA DA ZEVALIA DO BRASIL"), QStringLiteral("lblFrame5"), true);
    textos->addWidget(linhaGravada(quadro));
    rotulo(QStringLiteral("Programa para preenchimento do Demonstrativo Zezav."), QStringLiteral("lblFrame4"));
    rotulo(QStringLiteral("Desenvolvido pela equipe de sistemas da Secretaria da Zevalia do Brasil."),
           QStringLiteral("lblFrame3"));
    textos->addWidget(linhaGravada(quadro));
    // The notice is kept without its year, so that each new version date rebuilds the label from
    // it instead of adding a second year to the text.
    mDireitos = QStringLiteral("Direitos reservados à Secretaria da Zevalia do Brasil, ");
    lblDireitos = rotulo(mDireitos, QStringLiteral("lblDireitos"));
    lblURL = rotuloLink(quadro, [this]() -> const std::string& { return mURL; });
    textos->addWidget(lblURL);
    lblDataVersaoDesenvolvimento = rotulo(QString(), QStringLiteral("lblDataVersaoDesenvolvimento"));
    auto* direita = new QVBoxLayout;
    direita->addWidget(quadro);
    cmdOk = botaoOk(this, direita);
    // The stretch factor of 1 gives extra width to the right column; the left one was added with
    // 0.
    geral->addLayout(direita, 1);
}

void FrmVUZSobre::preencheSiglaVUZ(const std::string& nome) { setWindowTitle(qt(nome)); }

// The year is taken from the last four characters, so the date must end with it: "15/03/2024"
// gives "2024". A text shorter than four characters is used whole, which also keeps substr within
// range when it is empty. The full date appears only for a build type other than production; for
// production the label is cleared, even if an earlier call had filled it.
void FrmVUZSobre::preencheDataVersao(const std::string& dataVersao, const std::string& tipoCompilacao) {
    const std::string ano = dataVersao.size() >= 4 ? dataVersao.substr(dataVersao.size() - 4) : dataVersao;
    lblDireitos->setText(mDireitos + qt(ano));
    lblDataVersaoDesenvolvimento->setText(tipoCompilacao != Programa::cVERSAO_PRODUCAO ? qt(dataVersao) : QString());
}

// The stored address and the label's text change together, so what the user reads is what a click
// opens.
void FrmVUZSobre::URL(const std::string& endereco) {
    mURL = endereco;
    lblURL->setText(textoLink(endereco));
}

// ==================================================================== FrmVQRTAB

FrmVQRTAB::FrmVQRTAB(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("FrmVQRTAB"));
    fixarDialogo(this);
    setWindowTitle(QStringLiteral("Sobre as Tabelas Base"));
    QHBoxLayout* geral = montarSobre(this);
    auto* direita = new QVBoxLayout;
    auto* tab = new QLabel(QStringLiteral("Tabelas Base do Sistema"), this);
    tab->setObjectName(QStringLiteral("lblTab"));
    tab->setFont(arial(18, true));
    direita->addWidget(tab);
    lblVersao = new QLabel(QStringLiteral("Data da Versão das Tabelas: "), this);
    lblVersao->setObjectName(QStringLiteral("lblVersao"));
    lblVersao->setFont(arial(9, true));
    direita->addWidget(lblVersao);
    lblDescricao = new QLabel(this);
    lblDescricao->setObjectName(QStringLiteral("lblDescricao"));
    lblDescricao->setWordWrap(true);
    lblDescricao->setFont(arial(9));
    direita->addWidget(lblDescricao);
    auto* outras = new QLabel(QStringLiteral("Para outras versões acesse:"), this);
    outras->setObjectName(QStringLiteral("Label2"));
    direita->addWidget(outras);
    // As in the other About box, the address is read from mURL at the click, since URL() is called
    // only after construction.
    lblURL = rotuloLink(this, [this]() -> const std::string& { return mURL; });
    direita->addWidget(lblURL);
    direita->addStretch();
    cmdOk = botaoOk(this, direita);
    geral->addLayout(direita, 1);
}

// Writes the caption again with the date, so a second call replaces the first date.
void FrmVQRTAB::preencheDataVersao(const std::string& data) {
    lblVersao->setText(QStringLiteral("Data da Versão das Tabelas: ") + qt(data));
}

void FrmVQRTAB::preencheDescricaoVersao(const std::string& descricao) {
    lblDescricao->setText(qt(descricao));
}

void FrmVQRTAB::URL(const std::string& endereco) {
    mURL = endereco;
    lblURL->setText(textoLink(endereco));
}

// ==================================================================== FrmSelecionarDrive

FrmSelecionarDrive::FrmSelecionarDrive(std::vector<std::string> drives, S_Ajuda* ajuda, QWidget* pai)
    : QDialog(pai), mAjuda(ajuda) {
    setObjectName(QStringLiteral("FrmSelecionarDrive"));
    fixarDialogo(this);
    auto* geral = new QVBoxLayout(this);
    auto* texto = new QLabel(QStringLiteral("Selecionar a unidade que contém o demonstrativo gravado para entrega à ZIZ."), this);
    texto->setObjectName(QStringLiteral("lblTexto"));
    texto->setWordWrap(true);
    geral->addWidget(texto);
    auto* quadro = new QGroupBox(QStringLiteral(" Unidade "), this);
    auto* q = new QVBoxLayout(quadro);
    cboUnidade = new QComboBox(quadro);
    cboUnidade->setObjectName(QStringLiteral("cboUnidade"));
    cboUnidade->setEditable(false);
    q->addWidget(cboUnidade);
    geral->addWidget(quadro);
    auto* botoes = new QHBoxLayout;
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
    cmdAjuda = new QPushButton(QStringLiteral("&Ajuda"), this);
    cmdAjuda->setObjectName(QStringLiteral("cmdAjuda"));
    botoes->addStretch();
    botoes->addWidget(cmdOk);
    botoes->addWidget(CmdCancelar);
    botoes->addWidget(cmdAjuda);
    geral->addLayout(botoes);
    setMinimumWidth(420);

    // The list is moved into the selection object here, so the box below is filled from
    // mSelecao.drives() and not from the parameter, which no longer holds it.
    mSelecao.carregar(std::move(drives));
    for (const auto& d : mSelecao.drives()) cboUnidade->addItem(qt(d));
    // Connected after the box is filled: Qt selects the first item added to an empty box and
    // signals it, and that signal is not passed on to the selection. Items were added in the order
    // of drives(), so the index sent is a position in that list.
    connect(cboUnidade, &QComboBox::currentIndexChanged, this, [this](int i) { mSelecao.selecionar(i); });
    // Ok hands the drive to the owning command; the dialog stays until the command moves on.
    connect(cmdOk, &QPushButton::clicked, this, [this] { mSelecao.ok(); });
    // Cancel closes the dialog without telling the selection object anything.
    connect(CmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // The topic is read at the click, so one assigned after construction counts. Without a help
    // service the button does nothing.
    connect(cmdAjuda, &QPushButton::clicked, this, [this] {
        if (mAjuda) mAjuda->Abrir(0, static_cast<std::int16_t>(mContexto));
    });
    // F1 anywhere in the dialog opens the topic its command gave it.
    if (mAjuda) instalarTeclaAjuda(this, mAjuda, [this] { return mContexto; });
}

void FrmSelecionarDrive::atribuirTitulo(const std::string& titulo) { setWindowTitle(qt(titulo)); }

void FrmSelecionarDrive::habilitarOk(bool habilitado) {
    cmdOk->setEnabled(habilitado);
    // Ok stays the button Enter presses whenever it can be pressed.
    if (habilitado) cmdOk->setDefault(true);
}

// ==================================================================== maker

std::unique_ptr<IDialogoSobre> FabricaDialogosQt::criarSobre() { return std::make_unique<FrmVUZSobre>(mDono); }

// The owner is held by a QPointer, which turns null when the window is destroyed; a dialog made
// after that simply has no parent.
std::unique_ptr<IDialogoSobreTabelas> FabricaDialogosQt::criarSobreTabelas() {
    return std::make_unique<FrmVQRTAB>(mDono);
}

// The drive service is asked for its list each time a dialog is made, and that dialog keeps the
// list it got until it is destroyed.
std::unique_ptr<IDialogoSelecionarDrive> FabricaDialogosQt::criarSelecionarDrive() {
    return std::make_unique<FrmSelecionarDrive>(F_Servicos().Drive()->IncluirDrives(), mAjuda, mDono);
}

}  // namespace zezav
