/*
 * Shows the form for a new statement and keeps it in step with a model that holds the rules.
 * montar() builds the widgets and files them by key in mControles, and conectar() turns their
 * signals into model calls. Such a call goes through evento(), after which sincronizar() copies
 * the model's state back into the widgets. The flag mSincronizando stops the signals caused by
 * that copying from being taken for user input. The form has a compact and a full stage, chosen by
 * the model. carregar() has to create the model before the form reacts to anything, and exibir()
 * does so before entering the modal loop.
 */
#include "shell/ui/FrmDemonstrativoNovo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "core/ui/BotoesMarcacao.h"
#include "core/S_Ajuda.h"
#include "core/ui/CampoMascara.h"
#include "core/ui/VisualizadorAjudaQt.h"
#include "servicos/F_Servicos.h"
#include "shell/Ambiente.h"
#include "shell/ui/Qt.h"

namespace zezav {

namespace {

using C = ControleNovo;

// The form is laid out in twips: 15 twips a pixel on the screen.
constexpr int px(int twips) { return twips / 15; }

// These are shared by the palette set in the constructor and by the repainting done in
// sincronizar().
const QColor cAZUL_ESCURO(0, 0, 128);
const QColor cCINZA_FUNDO(192, 192, 192);
const QColor cCINZA_TEXTO(128, 128, 128);

// Client heights of the two stages (the laid-out form heights less the caption bar) and the
// top of the button bar in each.
constexpr int cALTURA_ETAPA1 = 3210 - 405, cALTURA_ETAPA2 = 8835 - 405;
// The bar is 645 twips (43 pixels) high. Its tops come to 111 and 515 pixels, so it ends at 154
// and 558, inside client heights of 187 and 562.
constexpr int cBOTOES_ETAPA1 = 1665, cBOTOES_ETAPA2 = 8835 - 1110;
constexpr int cLARGURA_FORM = 10095 - 90;
constexpr int cDESLOCAMENTO_ETAPA1 = 1200;

// A caption never cut: a box or option is at least as wide as its text needs.
void lugar(QWidget* w, int x, int y, int largura, int altura, int alturaMinima = 0) {
    // Positions and sizes come in twips, but alturaMinima is in pixels. Check boxes and options
    // may grow wider than laid out; push buttons keep their given width.
    int l = px(largura);
    if (qobject_cast<QAbstractButton*>(w) && !qobject_cast<QPushButton*>(w)) l = std::max(l, w->sizeHint().width());
    // The minimum rescues rows too low for the font: a box laid out at 195 twips would be 13
    // pixels high, and with a minimum of 18 it gets 18.
    w->setGeometry(px(x), px(y), l, std::max(px(altura), alturaMinima));
}

QFont fonte(std::string_view familia, double pontos, bool negrito) {
    QFont f(qt(familia));
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

// Both roles are set, in all colour groups, because a combo box may be drawn from either Base or
// Button depending on the style.
void pintarFundo(QWidget* w, bool branco) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, branco ? Qt::white : cCINZA_FUNDO);
    p.setColor(QPalette::Button, branco ? Qt::white : cCINZA_FUNDO);
    w->setPalette(p);
}

// The Disabled group is left alone, so a disabled label keeps the grey it takes from the dialog's
// palette.
void pintarTexto(QWidget* w, const QColor& cor) {
    QPalette p = w->palette();
    p.setColor(QPalette::Active, QPalette::WindowText, cor);
    p.setColor(QPalette::Inactive, QPalette::WindowText, cor);
    w->setPalette(p);
}

}  // namespace

// The order matters: the font and palette are set before montar(), which reads the font and
// creates children that inherit the palette, and conectar() can only run once mControles is
// filled.
FrmDemonstrativoNovo::FrmDemonstrativoNovo(S_Ajuda* ajuda, QWidget* pai) : QDialog(pai), mAjuda(ajuda) {
    setObjectName(QStringLiteral("FrmDemonstrativoNovo"));
    setWindowTitle(QStringLiteral("Novo Demonstrativo"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFont(fonte(cFONTE_MS_SANS_SERIF, 8, false));
    QPalette p = palette();
    p.setColor(QPalette::Window, cCINZA_FUNDO);
    p.setColor(QPalette::Active, QPalette::WindowText, cAZUL_ESCURO);
    p.setColor(QPalette::Inactive, QPalette::WindowText, cAZUL_ESCURO);
    // Closed controls stay legible on the grey background.
    for (auto papel : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(QPalette::Disabled, papel, cCINZA_TEXTO);
    setPalette(p);
    setAutoFillBackground(true);
    montar();
    conectar();
    if (mAjuda) instalarTeclaAjuda(this, mAjuda, [] { return ModeloNovoDemonstrativo::cAJUDA; });
}

FrmDemonstrativoNovo::~FrmDemonstrativoNovo() = default;

// Gives null for a key that has no widget. Many callers here use the result unchecked, so each key
// they name has to be registered in montar().
QWidget* FrmDemonstrativoNovo::controle(ControleNovo c) const {
    auto it = mControles.find(c);
    return it == mControles.end() ? nullptr : it->second;
}

// Creates each widget at its full-stage position, then records which ones move between stages,
// chains the tab order and leaves the window at the compact size.
void FrmDemonstrativoNovo::montar() {
    const QFont normal = font();
    const QFont negrito = fonte(cFONTE_MS_SANS_SERIF, 8, true);
    const QFont arialNegrito = fonte(cFONTE_ARIAL, 8, true);
    // Only widgets registered here are seen by conectar(), sincronizar() and controleDe().
    // Registering a key again replaces its widget.
    auto registrar = [this](C c, QWidget* w, const char* nome) {
        w->setObjectName(QString::fromLatin1(nome));
        mControles[c] = w;
        return w;
    };
    // Group boxes and frames are not registered by these helpers; the calling code registers those
    // that the model enables or disables.
    auto grupo = [&](QWidget* pai, const QString& titulo, const char* nome) {
        auto* g = new QGroupBox(titulo, pai);
        g->setObjectName(QString::fromLatin1(nome));
        g->setFont(arialNegrito);
        return g;
    };
    auto quadro = [&](QWidget* pai, const char* nome) {
        auto* f = new QFrame(pai);
        f->setObjectName(QString::fromLatin1(nome));
        f->setFrameShape(QFrame::StyledPanel);
        return f;
    };
    auto caixa = [&](QWidget* pai, C c, const char* nome, const QString& texto) {
        auto* b = new CaixaMarcacao(texto, pai);
        b->setFont(negrito);
        registrar(c, b, nome);
        return b;
    };
    auto opcao = [&](QWidget* pai, C c, const char* nome, const QString& texto) {
        auto* b = new BotaoOpcao(texto, pai);
        b->setFont(negrito);
        // The model keeps the options exclusive and may leave a group with none chosen.
        b->setAutoExclusive(false);
        registrar(c, b, nome);
        return b;
    };
    auto lista = [&](QWidget* pai, C c, const char* nome) {
        auto* l = new QComboBox(pai);
        l->setFont(normal);
        registrar(c, l, nome);
        return l;
    };
    auto rotulo = [&](QWidget* pai, C c, const char* nome, const QString& texto) {
        auto* l = new QLabel(texto, pai);
        l->setFont(normal);
        if (c != C::cmdAjuda) registrar(c, l, nome);
        // Sized to its text at once, since several callers only move the label afterwards, and one
        // label is placed from the right edge of another.
        l->adjustSize();
        return l;
    };
    auto data = [&](QWidget* pai, C c, const char* nome) {
        auto* d = new CampoData(pai);
        d->setFont(normal);
        registrar(c, d, nome);
        return d;
    };

    // Key fields.
    mFraCNPJ = grupo(this, QStringLiteral("CNPJ"), "FraCNPJ");
    lugar(mFraCNPJ, 135, 90, 1905, 675);
    auto* cnpj = new CampoCNPJ(mFraCNPJ);
    cnpj->setFont(normal);
    registrar(C::tdbmNumeroCNPJ, cnpj, "tdbmNumeroCNPJ");
    lugar(cnpj, 90, 240, 1740, 315, 21);

    mFraPeriodicidade = grupo(this, QStringLiteral("Periodicidade de Entrega"), "FraPeriodicidade");
    lugar(mFraPeriodicidade, 2785, 90, 2265, 1035);
    // Both options belong to the same group box, yet choosing one does not clear the other by
    // itself: the model does, and sincronizar() shows it.
    lugar(opcao(mFraPeriodicidade, C::optSemestral, "optSemestral", QStringLiteral("Semestral")), 240, 285, 1215, 255, 18);
    lugar(opcao(mFraPeriodicidade, C::optMensal, "optMensal", QStringLiteral("Mensal")), 240, 645, 975, 255, 18);

    mFraMesAno = grupo(this, QStringLiteral("Mês/Ano de Apuração"), "FraMesAno");
    lugar(mFraMesAno, 135, 780, 2595, 675);
    lugar(lista(mFraMesAno, C::cboMes, "cboMes"), 120, 270, 1365, 315, 22);
    lugar(lista(mFraMesAno, C::cboAnoApuracao, "cboAnoApuracao"), 1590, 270, 915, 315, 22);

    // Special situation: the box sits over its frame's caption line.
    auto* fraSituacao = grupo(this, QStringLiteral("   "), "fraSituacaoEspecial");
    registrar(C::fraSituacaoEspecial, fraSituacao, "fraSituacaoEspecial");
    lugar(fraSituacao, 5100, 90, 4905, 1035);
    auto* lblDataEvento = rotulo(fraSituacao, C::lblDataEvento, "lblEvento1", QStringLiteral("Data do Evento"));
    lblDataEvento->move(px(120), px(300));
    auto* lblEvento = rotulo(fraSituacao, C::lblEvento, "lblEvento0", QStringLiteral("Evento"));
    // Starts at 89 pixels (1335 / 15), or 10 pixels after the first label's right edge if that is
    // further, so the two texts do not run into each other.
    lblEvento->move(std::max(px(1335), lblDataEvento->geometry().right() + 10), px(300));
    lugar(data(fraSituacao, C::tdbmDataSituacaoEspecial, "tdbmDataSituacaoEspecial"), 120, 570, 1125, 315, 21);
    lugar(lista(fraSituacao, C::cboSituacaoEspecial, "cboSituacaoEspecial"), 1335, 570, 3510, 315, 22);
    // A child of the dialog and not of the frame, because disabling the frame would disable its
    // children too, and this box could then no longer be ticked. Being created after the frame, it
    // is stacked above it.
    auto* chkSituacao = caixa(this, C::chkSituacaoEspecial, "chkSituacaoEspecial", QStringLiteral("Situação Especial"));
    chkSituacao->setFont(arialNegrito);
    lugar(chkSituacao, 5250, 60, 1755, 210, 18);
    // The filled background hides the piece of the frame's line that runs behind the caption.
    chkSituacao->setAutoFillBackground(true);

    // The period, with its captions drawn inside the fields.
    auto* periodo = new QWidget(this);
    registrar(C::picPeriodo, periodo, "picPeriodo");
    lugar(periodo, 3300, 1200, 3840, 435);
    auto* inicio = data(periodo, C::tdbmPeriodoInicial, "tdbmPeriodoInicial");
    inicio->legenda(QStringLiteral("Período"));
    // Wider than laid out, so the date fits beside its caption.
    lugar(inicio, 150, 30, 1950, 315, 21);
    auto* fim = data(periodo, C::tdbmPeriodoFinal, "tdbmPeriodoFinal");
    fim->legenda(QStringLiteral("a"));
    // The period end is the dialog's own: shown, never typed.
    fim->setReadOnly(true);
    fim->setFocusPolicy(Qt::NoFocus);
    lugar(fim, 2145, 30, 1275, 315, 21);

    // Classification.
    auto* lblQualificacao = rotulo(this, C::lblQualificacaoPJ, "lblQualificacaoPJ",
                                   QStringLiteral("Qualificação da Pessoa Jurídica"));
    lblQualificacao->setFont(negrito);
    lugar(lblQualificacao, 150, 1665, 3615, 255, 16);
    auto* qualificacao = lista(this, C::cboQualificacaoPJ, "cboQualificacaoPJ");
    lugar(qualificacao, 150, 1890, 6615, 315, 22);

    auto* fraDesenquadramento = grupo(this, QStringLiteral("   "), "fraDesenquadramento");
    registrar(C::fraDesenquadramento, fraDesenquadramento, "fraDesenquadramento");
    lugar(fraDesenquadramento, 6855, 1800, 3150, 990);
    auto* lblDataDesenquadramento = rotulo(fraDesenquadramento, C::lblDataDesenquadramento, "lblDataDesenquadramento",
                                           QStringLiteral("Data do Desenquadramento"));
    lblDataDesenquadramento->move(px(525), px(315));
    lugar(data(fraDesenquadramento, C::tdbmDataDesenquadramento, "tdbmDataDesenquadramento"), 960, 585, 1125, 315, 21);
    // Also a child of the dialog, for the same reason as chkSituacaoEspecial. Its caption and
    // width are only initial values, since sincronizar() takes both from the model.
    auto* chkDesenquadramento = caixa(this, C::chkDesenquadramento, "chkDesenquadramento",
                                      QStringLiteral("Desenquadramento"));
    lugar(chkDesenquadramento, 6990, 1740, 1965, 375, 18);
    chkDesenquadramento->setAutoFillBackground(true);

    auto* lblTipo = rotulo(this, C::lblTipoEntidade, "lblTipoEntidade", QStringLiteral("Tipo de Entidade"));
    lblTipo->setFont(negrito);
    lugar(lblTipo, 150, 2250, 1560, 255, 16);
    lugar(lista(this, C::cboTipoEntidade, "cboTipoEntidade"), 150, 2490, 5535, 315, 22);

    // Its top, 2820 twips or 188 pixels, already lies below the compact height of 187, so a change
    // of stage only shows or hides it and never moves it.
    mFraSimples = quadro(this, "fraSimples");
    lugar(mFraSimples, 150, 2820, 9855, 550);
    lugar(caixa(mFraSimples, C::chkSimples, "chkSimples", QStringLiteral("Inclusão no Simples")), 240, 180, 3855, 195, 18);
    rotulo(mFraSimples, C::lblDataInclusao, "lblDataInclusao", QStringLiteral("Data da Inclusão"))->move(px(6285), px(210));
    lugar(data(mFraSimples, C::tdbmDataInclusaoSimples, "tdbmDataInclusaoSimples"), 7680, 135, 1125, 315, 21);

    // Regime, rates, credits.
    auto* fraRegime = grupo(this, QStringLiteral(" Regime de Apuração de PIS/Pasep e Cofins"), "fraRegimeApuracaoPisCofins");
    registrar(C::fraRegimeApuracaoPisCofins, fraRegime, "fraRegimeApuracaoPisCofins");
    lugar(fraRegime, 150, 3405, 9855, 975);
    lugar(opcao(fraRegime, C::optNaoCumulativo, "optNaoCumulativo", QStringLiteral("Não-Cumulativo")), 600, 300, 1695, 255, 18);
    lugar(opcao(fraRegime, C::optNaoCumulativoCumulativo, "optNaoCumulativoCumulativo",
                QStringLiteral("Não-Cumulativo e Cumulativo")),
          3240, 300, 2895, 255, 18);
    lugar(caixa(fraRegime, C::chkRegimeApuracaoCreditosImportacao, "chkRegimeApuracaoCreditosImportacao",
                QStringLiteral("Apuração de Créditos sobre Operações de Importação")),
          600, 630, 4965, 195, 18);
    lugar(opcao(fraRegime, C::optCumulativo, "optCumulativo", QStringLiteral("Cumulativo")), 7680, 420, 1335, 255, 18);
    // Separates the two non-cumulative options, which end at 6135 twips, from optCumulativo, which
    // begins at 7680.
    auto* linha = new QFrame(fraRegime);
    linha->setObjectName(QStringLiteral("Line1"));
    linha->setFrameShape(QFrame::VLine);
    linha->setGeometry(px(6735), px(300), 2, px(995 - 300));

    auto* fraAliquotas = quadro(this, "fraApuracaoPisCofins");
    registrar(C::fraApuracaoPisCofins, fraAliquotas, "fraApuracaoPisCofins");
    lugar(fraAliquotas, 150, 4380, 9855, 1455);
    rotulo(fraAliquotas, C::lblAliquotasDiferenciadas, "lblAliquotasDiferenciadas",
           QStringLiteral("Apuração de PIS/Pasep e Cofins a Alíquotas Diferenciadas na Condição de:"))
        ->move(px(240), px(150));
    rotulo(fraAliquotas, C::lblAliquotasUnidProduto, "lblAliquotasUnidProduto",
           QStringLiteral("Apuração de PIS/Pasep e Cofins a Alíquotas por Unidade de Medida de Produto na Condição de:"))
        ->move(px(240), px(780));
    lugar(caixa(fraAliquotas, C::chkAliquotasDiferenciadasContribuinte, "chkAliquotasDiferenciadasContribuinte",
                QStringLiteral("Contribuinte")),
          840, 450, 1815, 195, 18);
    lugar(caixa(fraAliquotas, C::chkAliquotasDiferenciadasSubstituto, "chkAliquotasDiferenciadasSubstituto",
                QStringLiteral("Substituto Tributário")),
          3000, 450, 2775, 255, 18);
    lugar(caixa(fraAliquotas, C::chkAliquotasUnidadeProdutoContribuinte, "chkAliquotasUnidadeProdutoContribuinte",
                QStringLiteral("Contribuinte")),
          840, 1080, 1575, 255, 18);
    lugar(caixa(fraAliquotas, C::chkAliquotasUnidadeProdutoSubstituto, "chkAliquotasUnidadeProdutoSubstituto",
                QStringLiteral("Substituto Tributário")),
          3000, 1080, 2775, 255, 18);

    auto* fraCreditos = quadro(this, "fraCreditos");
    registrar(C::fraCreditos, fraCreditos, "fraCreditos");
    lugar(fraCreditos, 150, 5850, 9855, 1785);
    // This table, nomesCreditos and topos are read with the same index, so a new row needs an
    // entry at the same place in each of them and a higher loop bound. The captions have accents
    // and are decoded as UTF-8.
    const std::pair<C, const char*> creditos[] = {
        {C::chkAdicaoContribuicaoDiferida, "Adição de Contribuição ou Crédito Diferidos em Meses Anteriores"},
        {C::chkDiferimentoContribuicao, "Diferimento de Contribuição ou Crédito no Mês"},
        {C::chkCreditosTransferidosSucedidas, "Créditos Transferidos por PJ Sucedidas no Mês"},
        {C::chkContribuicoesCreditosDifSucedidas,
         "Contribuições e Créditos Diferidos Transferidos por PJ Sucedidas no Mês"},
        {C::chkDescontoCreditosSucedidas, "Desconto no Mês de Créditos Transferidos por PJ Sucedidas"},
    };
    const char* nomesCreditos[] = {"chkAdicaoContribuicaoDiferida", "chkDiferimentoContribuicao",
                                   "chkCreditosTransferidosSucedidas", "chkContribuicoesCreditosDifSucedidas",
                                   "chkDescontoCreditosSucedidas"};
    const int topos[] = {150, 480, 780, 1110, 1440};
    // For i = 1 this places chkDiferimentoContribuicao at 480 twips, 32 pixels down inside the
    // frame.
    for (int i = 0; i < 5; ++i)
        lugar(caixa(fraCreditos, creditos[i].first, nomesCreditos[i], QString::fromUtf8(creditos[i].second)), 240,
              topos[i], 7215, 255, 18);

    // Buttons.
    mPicBotoes = new QWidget(this);
    mPicBotoes->setObjectName(QStringLiteral("PicBotoes"));
    lugar(mPicBotoes, 2820, cBOTOES_ETAPA1, 4185, 645);
    const QFont fonteBotao = fonte(cFONTE_ARIAL, 9, true);
    // The last value is the button's x inside the bar, in twips. Each button is 1365 wide and the
    // step is 1380, which leaves a gap of one pixel.
    const std::tuple<C, const char*, const char*, int> botoes[] = {
        {C::cmdOK, "cmdOK", "&OK", 0}, {C::cmdCancelar, "cmdCancelar", "&Cancelar", 1380}, {C::cmdAjuda, "cmdAjuda", "&Ajuda", 2760}};
    for (auto [c, nome, texto, x] : botoes) {
        auto* b = new QPushButton(QString::fromUtf8(texto), mPicBotoes);
        b->setFont(fonteBotao);
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then
        // press one of them. Enter in the fields is handled by eventFilter().
        b->setAutoDefault(false);
        registrar(c, b, nome);
        lugar(b, x, 0, 1365, 585);
    }

    // Each widget is stored with its present top, which is its full-stage position, so this has to
    // come after all the placing above. The children of the frames move with them and are not
    // listed.
    mGrupoMovido = {};
    for (C c : {C::lblQualificacaoPJ, C::cboQualificacaoPJ, C::lblTipoEntidade, C::cboTipoEntidade,
                C::fraDesenquadramento, C::chkDesenquadramento, C::fraRegimeApuracaoPisCofins,
                C::fraApuracaoPisCofins, C::fraCreditos})
        mGrupoMovido.emplace_back(controle(c), controle(c)->y());

    // The tab order: the CNPJ goes on to the month, the periodicity comes last.
    const C ordem[] = {C::tdbmNumeroCNPJ, C::cboMes, C::cboAnoApuracao, C::chkSituacaoEspecial,
                       C::tdbmDataSituacaoEspecial, C::cboSituacaoEspecial, C::tdbmPeriodoInicial,
                       C::cboQualificacaoPJ, C::chkDesenquadramento, C::tdbmDataDesenquadramento,
                       C::cboTipoEntidade, C::chkSimples, C::tdbmDataInclusaoSimples, C::optNaoCumulativo,
                       C::optNaoCumulativoCumulativo, C::chkRegimeApuracaoCreditosImportacao, C::optCumulativo,
                       C::chkAliquotasDiferenciadasContribuinte, C::chkAliquotasDiferenciadasSubstituto,
                       C::chkAliquotasUnidadeProdutoContribuinte, C::chkAliquotasUnidadeProdutoSubstituto,
                       C::chkAdicaoContribuicaoDiferida, C::chkDiferimentoContribuicao,
                       C::chkCreditosTransferidosSucedidas, C::chkContribuicoesCreditosDifSucedidas,
                       C::chkDescontoCreditosSucedidas, C::cmdOK, C::cmdCancelar, C::cmdAjuda, C::optSemestral,
                       C::optMensal};
    // Links each control to the one before it, which makes a single chain. focusNextChild() in
    // eventFilter() follows this chain too, so a change of order also changes where Enter leads.
    // Hidden and disabled controls are passed over.
    for (std::size_t i = 1; i < std::size(ordem); ++i) setTabOrder(controle(ordem[i - 1]), controle(ordem[i]));
    setFixedSize(px(cLARGURA_FORM), px(cALTURA_ETAPA1));
}

// The common path for user input: f changes the model, then the whole form is brought in line with
// it. Input is ignored before carregar() has created a model, and while the form itself is writing
// to the widgets.
template <class F>
void FrmDemonstrativoNovo::evento(F&& f) {
    if (mSincronizando || !mModelo) return;
    f();
    sincronizar();
}

void FrmDemonstrativoNovo::conectar() {
    // Connects by widget type. clicked and activated are used because Qt does not emit them when
    // code calls setChecked() or setCurrentIndex(), so the updates made by sincronizar() do not
    // come back as choices.
    for (auto [c, w] : mControles) {
        w->installEventFilter(this);
        if (auto* campo = qobject_cast<CampoMascara*>(w)) {
            connect(campo, &CampoMascara::valorEditado, this, [this, c = c](const QString& v) {
                evento([&] {
                    // The CNPJ is the one masked field that is not a date, so it has its own call
                    // into the model.
                    if (c == C::tdbmNumeroCNPJ)
                        mModelo->alteraCNPJ(utf8(v));
                    else
                        mModelo->alteraData(c, utf8(v));
                });
            });
            connect(campo, &CampoMascara::focoRecebido, this, [this, c = c] { evento([&] { mModelo->entraCampo(c); }); });
            // Leaving does not go straight to evento(): saiu() first checks where the focus went.
            connect(campo, &CampoMascara::focoPerdido, this, [this, c = c] { saiu(c); });
        } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
            connect(r, &QRadioButton::clicked, this, [this, c = c] { evento([&] { mModelo->escolheOpcao(c); }); });
        } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
            connect(b, &QCheckBox::clicked, this, [this, c = c](bool marcado) { evento([&] { mModelo->marca(c, marcado); }); });
        } else if (auto* l = qobject_cast<QComboBox*>(w)) {
            connect(l, &QComboBox::activated, this, [this, c = c](int i) { evento([&] { mModelo->escolheLista(c, i); }); });
        }
    }
    // The form is updated before the test, so when the model has not concluded the dialog stays
    // open and shows the state that ok() left.
    connect(static_cast<QPushButton*>(controle(C::cmdOK)), &QPushButton::clicked, this, [this] {
        evento([&] { mModelo->ok(); });
        if (mModelo && mModelo->concluido()) accept();
    });
    // reject() is virtual, so Esc takes the same path as this button and also cancels the model.
    connect(static_cast<QPushButton*>(controle(C::cmdCancelar)), &QPushButton::clicked, this, &FrmDemonstrativoNovo::reject);
    connect(static_cast<QPushButton*>(controle(C::cmdAjuda)), &QPushButton::clicked, this, [this] {
        if (mAjuda) mAjuda->Abrir(0, ModeloNovoDemonstrativo::cAJUDA);
    });
}

// Climbs from w through its parents to the nearest registered control, so an inner part of a field
// or an unregistered child of a frame still leads to a key. The key returned on failure is cmdOK,
// which is why a caller that must tell the two cases apart passes achado.
ControleNovo FrmDemonstrativoNovo::controleDe(QWidget* w, bool* achado) const {
    for (; w; w = w->parentWidget())
        for (auto [c, x] : mControles)
            if (x == w) {
                if (achado) *achado = true;
                return c;
            }
    if (achado) *achado = false;
    return C::cmdOK;
}

void FrmDemonstrativoNovo::saiu(ControleNovo campo) {
    if (mSincronizando || !mModelo) return;
    // Only a move of the focus inside the dialog leaves the field: a message box or another
    // window taking the focus does not.
    QWidget* destino = QApplication::focusWidget();
    // Nothing is reported when no widget of the program has the focus, when it is still in the
    // field, when it went outside this dialog, or when the dialog is hidden.
    if (!destino || destino == controle(campo) || !isAncestorOf(destino) || !isVisible()) return;
    // The model is told both the field being left and the control that now has the focus.
    evento([&] { mModelo->saiCampo(campo, controleDe(destino)); });
}

// Creates a fresh model for each opening, so nothing entered earlier is carried over, and fills
// the lists from it.
void FrmDemonstrativoNovo::carregar(ModeloNovoDemonstrativo::ExisteDemonstrativo existe) {
    F_Servicos s;
    mModelo = std::make_unique<ModeloNovoDemonstrativo>(s.CNPJ(), s.Calendario(), s.Meses(), s.Mensagem(), std::move(existe));
    mModelo->carregar();
    // Held while the lists are cleared and filled, so that any signal this causes is not taken as
    // input.
    mSincronizando = true;
    // cboTipoEntidade is not filled here; sincronizar() fills it when its entries differ from the
    // model's.
    for (C c : {C::cboMes, C::cboAnoApuracao, C::cboSituacaoEspecial, C::cboQualificacaoPJ}) {
        auto* l = static_cast<QComboBox*>(controle(c));
        l->clear();
        for (const auto& i : mModelo->itens(c)) l->addItem(qt(i.texto), i.codigo);
    }
    mSincronizando = false;
    // Zero stands for neither stage, so the next sincronizar() applies size, button position and
    // visibility even if the dialog was shown before.
    mEtapaMostrada = 0;
    sincronizar();
    // Comes after sincronizar(), because a disabled widget does not take the focus.
    controle(C::tdbmNumeroCNPJ)->setFocus();
}

// The model outlives the modal loop, and the result is read from it whether the dialog was
// accepted or rejected.
std::shared_ptr<V_DemonstrativoChave> FrmDemonstrativoNovo::exibir(ModeloNovoDemonstrativo::ExisteDemonstrativo existe) {
    carregar(std::move(existe));
    // Centred only after carregar() has set the size for the first stage.
    if (parentWidget()) move(parentWidget()->geometry().center() - rect().center());
    exec();
    return mModelo->obterDadosNovoDemonstrativo();
}

void FrmDemonstrativoNovo::reject() {
    // A model that has already concluded is not cancelled, so its result is kept.
    if (mModelo && !mModelo->concluido()) mModelo->cancelar();
    QDialog::reject();
}

// Installed by conectar() on each registered control, so it sees a key before the control does.
// Returning true keeps the key from the control and from the dialog.
bool FrmDemonstrativoNovo::eventFilter(QObject* objeto, QEvent* e) {
    if (e->type() != QEvent::KeyPress || !mModelo) return QDialog::eventFilter(objeto, e);
    auto* tecla = static_cast<QKeyEvent*>(e);
    bool achado = false;
    const C c = controleDe(qobject_cast<QWidget*>(objeto), &achado);
    if (!achado) return QDialog::eventFilter(objeto, e);
    if ((tecla->key() == Qt::Key_PageUp || tecla->key() == Qt::Key_PageDown) &&
        (c == C::cboQualificacaoPJ || c == C::cboTipoEntidade)) {
        // The model does the paging; the key is then swallowed so that the combo box does not also
        // move its own selection. The second argument is true for PageDown.
        evento([&] { mModelo->teclaPagina(c, tecla->key() == Qt::Key_PageDown); });
        return true;
    }
    // Enter is swallowed in a field even when the focus does not move, because the dialog would
    // otherwise handle it. On a push button it passes through to the normal handling.
    if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && !qobject_cast<QPushButton*>(objeto)) {
        // Enter moves on from the fields the dialog's rules name, and never presses a button from a
        // field.
        if (ModeloNovoDemonstrativo::enterAvanca(c)) focusNextChild();
        return true;
    }
    return QDialog::eventFilter(objeto, e);
}

// Copies in one direction, from the model to the widgets, and writes most values only where they
// differ, which avoids disturbing a field that is already right.
void FrmDemonstrativoNovo::sincronizar() {
    if (!mModelo) return;
    mSincronizando = true;
    for (auto [c, w] : mControles) {
        const EstadoControleNovo& e = mModelo->estado(c);
        // Enabling a control inside a disabled frame has no visible effect until the frame itself
        // is enabled.
        w->setEnabled(e.habilitado);
        if (auto* campo = qobject_cast<CampoMascara*>(w)) {
            // The mask goes first and the value is compared afterwards, so if a new mask alters
            // the text, the model's value is put back.
            if (campo->mascara() != e.mascara) campo->mascara(e.mascara);
            if (campo->valor() != e.valor) campo->valor(e.valor);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            // The push buttons also reach this branch; not being checkable, they are left as they
            // are.
            if (b->isCheckable() && b->isChecked() != e.marcado) b->setChecked(e.marcado);
        } else if (auto* l = qobject_cast<QComboBox*>(w)) {
            const auto& itens = mModelo->itens(c);
            // A list is rebuilt only when the number of entries or one of the texts differs: the
            // same count with a single changed text is enough.
            bool iguais = l->count() == static_cast<int>(itens.size());
            for (int i = 0; iguais && i < l->count(); ++i) iguais = l->itemText(i) == qt(itens[i].texto);
            if (!iguais) {
                l->clear();
                for (const auto& i : itens) l->addItem(qt(i.texto), i.codigo);
            }
            // Compared after the refill, because a combo box that was empty selects its first
            // entry by itself when items are added. An index of -1 leaves nothing selected.
            if (l->currentIndex() != e.escolha) l->setCurrentIndex(e.escolha);
        }
    }
    // Shown and hidden by the rules.
    for (C c : {C::picPeriodo, C::lblDataDesenquadramento, C::tdbmDataDesenquadramento, C::lblDataInclusao,
                C::tdbmDataInclusaoSimples})
        controle(c)->setVisible(mModelo->estado(c).visivel);
    // Colours of the lists, the event date and the event labels.
    for (C c : {C::cboTipoEntidade, C::cboSituacaoEspecial, C::tdbmDataSituacaoEspecial})
        pintarFundo(controle(c), mModelo->estado(c).realcado);
    for (C c : {C::lblEvento, C::lblDataEvento})
        pintarTexto(controle(c), mModelo->estado(c).realcado ? cAZUL_ESCURO : cCINZA_TEXTO);
    auto* desenquadramento = static_cast<QCheckBox*>(controle(C::chkDesenquadramento));
    desenquadramento->setText(qt(mModelo->estado(C::chkDesenquadramento).legenda));
    // Resized after the caption is set, since the size hint depends on the text. The model's width
    // is a minimum, and the height stays as it was.
    desenquadramento->resize(std::max(px(mModelo->estado(C::chkDesenquadramento).larguraTwips),
                                      desenquadramento->sizeHint().width()),
                             desenquadramento->height());

    // Done only when the stage changes, so ordinary updates neither resize nor move the window.
    if (mModelo->etapa() != mEtapaMostrada) {
        mEtapaMostrada = mModelo->etapa();
        const bool completa = mEtapaMostrada == 2;
        // Compact, the classification is moved out of sight, and hidden so that Tab does not
        // reach it.
        for (auto [w, topo] : mGrupoMovido) {
            // The stored top is the full-stage one. The highest of the group sits at 111 pixels;
            // adding 80 (1200 / 15) gives 191, just below the compact height of 187.
            w->move(w->x(), completa ? topo : topo + px(cDESLOCAMENTO_ETAPA1));
            w->setVisible(completa);
        }
        mFraSimples->setVisible(completa);
        mPicBotoes->move(mPicBotoes->x(), px(completa ? cBOTOES_ETAPA2 : cBOTOES_ETAPA1));
        // Gives 667 by 562 pixels for the full stage and 667 by 187 for the compact one.
        setFixedSize(px(cLARGURA_FORM), px(completa ? cALTURA_ETAPA2 : cALTURA_ETAPA1));
        // The taller window is centred again over its parent; rect() already has the new size
        // because setFixedSize() resizes at once.
        if (completa && parentWidget()) move(parentWidget()->geometry().center() - rect().center());
    }
    // Released before the focus is moved, so that the focus signals which follow reach the model.
    mSincronizando = false;
    // The focus moves on the next pass of the event loop, because this may be running inside a
    // focus change that would otherwise override it. The QPointer covers a control destroyed in
    // the meantime, and passing this as context drops the call if the dialog itself is gone.
    if (auto foco = mModelo->focoSolicitado()) {
        QPointer<QWidget> w = controle(*foco);
        QTimer::singleShot(0, this, [w] {
            if (w) w->setFocus(Qt::OtherFocusReason);
        });
    }
}

}  // namespace zezav
