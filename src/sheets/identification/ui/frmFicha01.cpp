/*
 * Builds a window of read-only lines, a check box with a receipt number and three exclusive
 * options, and keeps them in step with the controller mControlador. The constructor creates and
 * connects the controls; CarregaConteudo has montarExibicaoFicha01 decide texts and visibility
 * from the controller's values and applies the result. User clicks go to retificador and
 * clicarOpcao, which write to the controller. The receipt number is checked and stored on leaving
 * its field, with mRecibo holding the last accepted value to fall back on.
 */
#include "sheets/identification/ui/frmFicha01.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/ui/BotoesMarcacao.h"
#include "core/ICaixaMensagem.h"
#include "core/S_Form.h"
#include "core/S_Mensagem.h"
#include "core/ui/CampoMascara.h"
#include "servicos/F_Servicos.h"
#include "sheets/identification/I_FichaDadosIniciais.h"
#include "sheets/identification/ui/ComponentesFichaQt.h"
#include "shell/VUZ.h"
#include "shell/ui/Qt.h"
#include "statement/S_Demonstrativo.h"

namespace zezav {

namespace {

using D = S_Demonstrativo;

// The read-only lines in rows: a left and a right line, or one line across.
struct LinhaGrade {
    std::string_view esquerda;
    // Empty when the left line spans both columns.
    std::string_view direita;
};
// The order here is the order of the rows on screen. The names are also the keys of mLinhas, by
// which CarregaConteudo finds the label for each text, so a renamed entry would stay blank.
constexpr LinhaGrade cGRADE[] = {
    {"lblCNPJ", "lblPeriodicidade"},
    {"lblPeriodo", "lblMesAno"},
    {"lblSituacaoEspecial", "lblDataEventoSituacaoEspecial"},
    {"lblQualificacaoPJ", ""},
    {"lblTipoEntidade", ""},
    {"lblInclusaoSimples", "lblDtInclusao"},
    {"lblDesenquadramento", "lblDtDesenquadramento"},
    {"lblRegimeApuracaoPisCofins", ""},
    {"lblRegimeApuracaoCreditosImportacao", ""},
    {"lblAliquotasDiferenciadas", ""},
    {"lblAliquotasDiferenciadasSubstituto", ""},
    {"lblAliquotasPorUnidadeProduto", ""},
    {"lblAliquotasPorUnidadeProdutoSubstituto", ""},
    {"lblAdicaoCreditosDiferidosMesesAnt", ""},
    {"lblDiferimentoOuCreditoMes", ""},
    {"lblCreditosTransferidosMes", ""},
    {"lblContribuicoesCreditosDifSucedidas", ""},
    {"lblDescontoCreditosSucedidas", ""},
};

// Position i in this array becomes button id i + 1 and object name "optMetodDetCred" followed by i
// + 1.
const char* const cOPCOES[] = {"Vinculados à Receita Auferida Exclusivamente no Mercado Interno",
                               "Com base na Proporção dos Custos Diretamente Apropriados",
                               "Com base na Proporção da Receita Bruta Auferida"};

}  // namespace

frmFicha01::frmFicha01(I_FichaDadosIniciais& controlador, QWidget* pai)
    : FormularioFichaQt(QStringLiteral("frmFicha01"), pai), mControlador(controlador) {
    QWidget* corpo = criarCorpo(false);
    auto* vertical = static_cast<QVBoxLayout*>(corpo->layout());

    // The title, with the statement type at its right, over the read-only lines.
    auto* topo = new QHBoxLayout;
    lblCaption = criarTitulo(corpo);
    topo->addWidget(lblCaption, 1, Qt::AlignTop);
    vertical->addLayout(topo);

    auto* linhas = new QFrame(corpo);
    linhas->setObjectName(QStringLiteral("fraDados"));
    linhas->setFrameShape(QFrame::Box);
    auto* grade = new QGridLayout(linhas);
    grade->setHorizontalSpacing(12);
    grade->setVerticalSpacing(5);
    // Creates an empty label and files it in mLinhas; its text and visibility come later, from
    // CarregaConteudo.
    auto criarLinha = [&](std::string_view nome) {
        QLabel* l = rotulo(QString(), linhas, true);
        l->setObjectName(qt(nome));
        l->setWordWrap(true);
        // A hidden line leaves its place empty.
        QSizePolicy p = l->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        l->setSizePolicy(p);
        mLinhas[std::string(nome)] = l;
        return l;
    };
    int linha = 0;
    for (const auto& g : cGRADE) {
        // For example, "lblCNPJ" and "lblPeriodicidade" take columns 0 and 1 of row 0, while
        // "lblQualificacaoPJ", with no right line, spans both columns of row 3.
        if (g.direita.empty()) {
            grade->addWidget(criarLinha(g.esquerda), linha, 0, 1, 2);
        } else {
            grade->addWidget(criarLinha(g.esquerda), linha, 0);
            grade->addWidget(criarLinha(g.direita), linha, 1);
        }
        ++linha;
    }
    grade->setColumnStretch(0, 1);
    grade->setColumnStretch(1, 1);

    // The statement type, with the receipt frame under the box.
    auto* tipo = new QWidget(corpo);
    auto* tipoLayout = new QVBoxLayout(tipo);
    tipoLayout->setContentsMargins(0, 0, 0, 0);
    tipoLayout->setSpacing(2);
    chkIn_Retificador = new CaixaMarcacao(QStringLiteral("Demonstrativo Retificador"), tipo);
    chkIn_Retificador->setObjectName(QStringLiteral("chkIn_Retificador"));
    chkIn_Retificador->setFont(fonte(8.25, true));
    pintarTexto(chkIn_Retificador);
    tipoLayout->addWidget(chkIn_Retificador);
    fraRetificador = new QGroupBox(tipo);
    fraRetificador->setObjectName(QStringLiteral("fraRetificador"));
    auto* recibo = new QVBoxLayout(fraRetificador);
    recibo->setContentsMargins(8, 4, 8, 6);
    lblNumeroRecibo = rotulo(QStringLiteral("Número do Recibo"), fraRetificador);
    lblNumeroRecibo->setObjectName(QStringLiteral("lblNumeroRecibo"));
    TDBMNumeroRecibo = new CampoMascara(cMASCARA_RECIBO, fraRetificador);
    TDBMNumeroRecibo->setObjectName(QStringLiteral("TDBMNumeroRecibo"));
    TDBMNumeroRecibo->setFixedWidth(125);
    recibo->addWidget(lblNumeroRecibo);
    recibo->addWidget(TDBMNumeroRecibo);
    fraRetificador->hide();
    // The hidden receipt frame keeps its space, so the lines below do not jump when the box is
    // marked or cleared.
    QSizePolicy p = fraRetificador->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    fraRetificador->setSizePolicy(p);
    tipoLayout->addWidget(fraRetificador);
    topo->addWidget(tipo, 0, Qt::AlignRight | Qt::AlignTop);
    vertical->addWidget(linhas);

    // The method of determining credits.
    FraMetodoDeterminacaoCreditos = new QGroupBox(QStringLiteral("Método de Determinação dos Créditos"), corpo);
    FraMetodoDeterminacaoCreditos->setObjectName(QStringLiteral("FraMetodoDeterminacaoCreditos"));
    QFont titulo(qt(cFONTE_MS_SANS_SERIF));
    titulo.setPointSizeF(8.25);
    titulo.setBold(true);
    FraMetodoDeterminacaoCreditos->setFont(titulo);
    pintarTexto(FraMetodoDeterminacaoCreditos);
    auto* metodo = new QGridLayout(FraMetodoDeterminacaoCreditos);
    mGrupoMetodo = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        auto* o = new BotaoOpcao(QString::fromUtf8(cOPCOES[i]), FraMetodoDeterminacaoCreditos);
        o->setObjectName(QStringLiteral("optMetodDetCred%1").arg(i + 1));
        o->setFont(fonte(8.25, i == 0));
        pintarTexto(o);
        // Ids run from 1 to 3, because clicarOpcao receives the id as the option number and
        // CarregaConteudo subtracts 1 from the stored number to get the array index.
        mGrupoMetodo->addButton(o, i + 1);
        optMetodDetCred[static_cast<std::size_t>(i)] = o;
        filtrarTeclas(o, S_Form::cTIPO_CAMPO_TEXTO());
        // A radio button can become checked merely by receiving the focus. When desfazerAoFocar,
        // given the leaving flag and the stored method, says so, all three marks are removed
        // again; the controller is not written.
        aoFocar(o, [this] {
            if (OpcoesMetodo::desfazerAoFocar(VUZ::saindoDoCampo(), mControlador.MetodoDeterminacaoCreditos()))
                limparOpcoes();
        });
    }
    lblIncidenciaNaoCumulativa = rotulo(qt(cINCIDENCIA_TOTAL), FraMetodoDeterminacaoCreditos, true);
    lblIncidenciaNaoCumulativa->setObjectName(QStringLiteral("lblIncidenciaNaoCumulativa"));
    lblIncidenciaNaoCumulativa->setWordWrap(true);
    // The first option and the label below it span both columns. The other two start in column 1,
    // indented by the 24 pixels of column 0, so they read as choices under that label.
    metodo->addWidget(optMetodDetCred[0], 0, 0, 1, 2);
    metodo->addWidget(lblIncidenciaNaoCumulativa, 1, 0, 1, 2);
    metodo->addWidget(optMetodDetCred[1], 2, 1);
    metodo->addWidget(optMetodDetCred[2], 3, 1);
    metodo->setColumnMinimumWidth(0, 24);
    metodo->setColumnStretch(1, 1);
    vertical->addWidget(FraMetodoDeterminacaoCreditos);

    FraMsgMetodoDeterminacaoCreditos = new QFrame(corpo);
    FraMsgMetodoDeterminacaoCreditos->setObjectName(QStringLiteral("FraMsgMetodoDeterminacaoCreditos"));
    FraMsgMetodoDeterminacaoCreditos->setFrameShape(QFrame::Box);
    auto* aviso = new QVBoxLayout(FraMsgMetodoDeterminacaoCreditos);
    lblMensagem = rotulo(
        QStringLiteral("Atenção: O método de determinação dos créditos eleito pela pessoa jurídica deverá ser aplicado "
                       "consistentemente em todos os meses do ano-calendário e, igualmente, na apuração do crédito "
                       "relativo ao PIS/Pasep e à Cofins."),
        FraMsgMetodoDeterminacaoCreditos);
    lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    lblMensagem->setWordWrap(true);
    aviso->addWidget(lblMensagem);
    vertical->addWidget(FraMsgMetodoDeterminacaoCreditos);
    vertical->addStretch(1);
    corpo->setMaximumWidth(720);

    setTabOrder(chkIn_Retificador, TDBMNumeroRecibo);
    setTabOrder(TDBMNumeroRecibo, optMetodDetCred[0]);
    setTabOrder(optMetodDetCred[0], optMetodDetCred[1]);
    setTabOrder(optMetodDetCred[1], optMetodDetCred[2]);

    filtrarTeclas(chkIn_Retificador, S_Form::cTIPO_CAMPO_TEXTO());
    // clicked comes from the user's action and not from setChecked, so CarregaConteudo can set the
    // box without starting this handler and calls retificador itself where needed.
    connect(chkIn_Retificador, &QCheckBox::clicked, this,
            [this](bool marcado) { protegido("frmFicha01 - chkIn_Retificador_Click", [&] { retificador(marcado); }); });
    // idClicked is likewise not sent by setChecked, so neither loading nor limparOpcoes writes a
    // method to the controller.
    connect(mGrupoMetodo, &QButtonGroup::idClicked, this,
            [this](int n) { protegido("frmFicha01 - optMetodDetCred_Click", [&] { clicarOpcao(n); }); });

    filtrarTeclas(TDBMNumeroRecibo, S_Form::cTIPO_CAMPO_NUMERO());
    // The value found on entering the field becomes the one to return to if the new entry is
    // refused.
    connect(TDBMNumeroRecibo, &CampoMascara::focoRecebido, this,
            [this] { mRecibo.ultimoAceito(TDBMNumeroRecibo->valor()); });
    registrarSaida(
        TDBMNumeroRecibo, [this](bool mostrar) { return validarNumeroRecibo(mostrar); },
        [this] { protegido("frmFicha01 - TDBMNumeroRecibo_LostFocus", [&] { confirmarNumeroRecibo(); }); });
}

// Returns nullptr for an unknown name, which lets CarregaConteudo skip a line that has no label
// here.
QLabel* frmFicha01::linha(std::string_view controle) const {
    auto it = mLinhas.find(controle);
    return it == mLinhas.end() ? nullptr : it->second;
}

void frmFicha01::atribuirTitulo(const std::string& titulo) {
    mostrarTitulo(lblCaption, titulo);
}

void frmFicha01::CarregaConteudo() {
    auto servicos = F_Servicos();
    // The display is computed completely before any control changes. The controller is queried by
    // name through the lambda, so the rules need no knowledge of this window.
    const ExibicaoFicha01 e = montarExibicaoFicha01(
        [this](std::string_view nome) { return mControlador.valor(nome); }, *servicos.CNPJ(), *servicos.Calendario());
    for (const auto& l : e.linhas) {
        if (QLabel* rotulo = linha(l.controle)) {
            rotulo->setText(qt(l.texto));
            rotulo->setVisible(l.visivel);
        }
    }
    if (e.retificador) {
        // Marking the box runs its handler, which passes the stored type back unchanged.
        chkIn_Retificador->setChecked(true);
        // setChecked sends no clicked signal, so the handler is called directly to show the frame.
        // It also empties the receipt field, which is why the stored number is put in afterwards;
        // e.recibo was read before and is not affected.
        retificador(true);
        mRecibo.ultimoAceito(e.recibo);
        TDBMNumeroRecibo->valor(e.recibo);
    } else {
        chkIn_Retificador->setChecked(false);
        mRecibo.ultimoAceito("");
    }
    // Clears marks left from an earlier load first, so a statement without a stored method shows
    // no option marked.
    limparOpcoes();
    FraMetodoDeterminacaoCreditos->setVisible(e.metodoVisivel);
    FraMsgMetodoDeterminacaoCreditos->setVisible(e.metodoVisivel);
    // With the method hidden the options stay cleared, and the rest of the loading concerns only
    // them.
    if (!e.metodoVisivel) return;
    // The stored number counts from 1 and 0 means none: a value of 2 marks optMetodDetCred[1].
    if (e.metodoSelecionado > 0) optMetodDetCred[static_cast<std::size_t>(e.metodoSelecionado - 1)]->setChecked(true);
    optMetodDetCred[0]->setVisible(e.opcao1Visivel);
    lblIncidenciaNaoCumulativa->setText(qt(e.incidencia));
}

// Marking empties only the field on screen; the controller's receipt number changes when the field
// is left. Clearing erases the number in the controller at once.
void frmFicha01::retificador(bool marcado) {
    if (marcado) {
        mControlador.Tipo(std::string(D::cDemonstrativoRetificador));
        fraRetificador->show();
        TDBMNumeroRecibo->valor("");
    } else {
        mControlador.Tipo(std::string(D::cDemonstrativoOriginal));
        fraRetificador->hide();
        mControlador.NumeroReciboRetificador("");
    }
}

// A refused number is replaced by the last accepted one before the message appears, so the field
// never keeps the refused entry, whether or not mostrar is set.
bool frmFicha01::validarNumeroRecibo(bool mostrar) {
    if (mRecibo.validar(TDBMNumeroRecibo->valor())) return true;
    restaurarValor(TDBMNumeroRecibo, mRecibo.ultimoAceito());
    if (mostrar) F_Servicos().Mensagem()->exibeMensagemErro("010020", Botao::cCRITICO);
    return false;
}

void frmFicha01::confirmarNumeroRecibo() {
    // Checks again without a message, so that a refused entry is replaced by the last accepted
    // number before the field is read for storing.
    validarNumeroRecibo(false);
    mControlador.NumeroReciboRetificador(CampoRecibo::valorArmazenado(TDBMNumeroRecibo->valor()));
}

// clique turns the option number and the leaving flag into the value to store; an empty result
// means the click is ignored and the stored method stays.
void frmFicha01::clicarOpcao(int n) {
    const std::string valor = OpcoesMetodo::clique(n, VUZ::saindoDoCampo());
    if (!valor.empty()) mControlador.MetodoDeterminacaoCreditos(valor);
}

// An exclusive group does not let its checked button be unchecked, so exclusivity is lifted while
// the marks are removed and then restored. Without the last step several options could be marked
// together.
void frmFicha01::limparOpcoes() {
    mGrupoMetodo->setExclusive(false);
    for (auto* o : optMetodDetCred) o->setChecked(false);
    mGrupoMetodo->setExclusive(true);
}

}  // namespace zezav
