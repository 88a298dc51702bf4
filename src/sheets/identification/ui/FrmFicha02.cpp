/*
 * Builds the form of sheet "02" and moves its values between the controls and the controller. The
 * constructor creates the controls and registers a commit for each value that can be edited, so a
 * value is written when its field is left, or at once when a legal nature is picked in the tree.
 * The reference data (state lists, street types, legal-nature tree) is loaded once, by the first
 * call to set the title or load the content, so the period has to be assigned before either. The
 * legal nature passes through mNatureza, which judges a code against the statement's month and
 * supplies the description, the message and the value to restore. Reads and writes of the code
 * field, the description label and the tree meet in that object and in mNos, the node table behind
 * the tree.
 */
#include "sheets/identification/ui/FrmFicha02.h"

#include <algorithm>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/ICaixaMensagem.h"
#include "core/S_Form.h"
#include "core/S_Mensagem.h"
#include "core/Texto.h"
#include "core/ui/CampoMascara.h"
#include "reference/S_CNPJ.h"
#include "reference/S_TipoLogradouro.h"
#include "reference/S_UF.h"
#include "servicos/F_Servicos.h"
#include "sheets/identification/I_FichaDadosCadastrais.h"
#include "sheets/identification/ui/ComponentesFichaQt.h"
#include "shell/ui/Qt.h"

namespace zezav {

namespace {

// The key filter shared by the lists and the masked fields; the plain text fields take theirs from
// the camposTextoFicha02() table.
constexpr int cTEXTO = S_Form::cTIPO_CAMPO_TEXTO();

// Reads a year and month as one number, "202305" giving 202305. An empty, non-numeric or
// out-of-range text makes std::stol throw and yields 0, so a period that was never assigned does
// not stop the load.
long paraAnoMes(const std::string& texto) {
    try {
        return std::stol(texto);
    } catch (const std::exception&) {
        return 0;
    }
}

// A caption over its field.
QWidget* par(QLabel* rotulo, QWidget* campo, QWidget* pai) {
    // Adding the caption and the field to this layout makes w their parent, whatever parent they
    // were created with. Coordinates inside the form therefore have to be mapped, as
    // exibirArvoreNaturezaJuridica does.
    auto* w = new QWidget(pai);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(1);
    v->addWidget(rotulo);
    v->addWidget(campo);
    return w;
}

}  // namespace

FrmFicha02::FrmFicha02(I_FichaDadosCadastrais& controlador, QWidget* pai)
    : FormularioFichaQt(QStringLiteral("FrmFicha02"), pai), mControlador(controlador) {
    QWidget* corpo = criarCorpo(false);
    // The cast relies on criarCorpo installing a QVBoxLayout on the body; another kind of layout
    // there would make it invalid.
    auto* vertical = static_cast<QVBoxLayout*>(corpo->layout());
    vertical->setSpacing(6);

    // The title; the recovery button goes under it once the fields are made (below).
    lblCaption = criarTitulo(corpo);
    vertical->addWidget(lblCaption);

    // Makes a text field from its entry in camposTextoFicha02(), which gives the limit, key
    // filter, property and leaving rule. The name passed must be in that table. The field is also
    // stored in mCampos, where CarregaConteudo and the tab order look it up.
    auto texto = [&](std::string_view controle, QWidget* pai) {
        const CampoTextoFicha* d = zezav::campoTexto(camposTextoFicha02(), controle);
        QLineEdit* c = campoTexto(qt(d->controle), d->limite, d->filtro, pai);
        mCampos[std::string(d->controle)] = c;
        // No check is registered, only a commit. c and d are captured by value because the commit
        // runs long after the constructor's locals are gone; d points into the field table, so
        // that table must outlive the form.
        registrarSaida(c, nullptr, [this, c, d] {
            protegido(std::string(d->controle) + "_LostFocus",
                      [&] { mControlador.valor(d->propriedade, textoConfirmado(c, d->saida)); });
        });
        return c;
    };
    auto rotuloDe = [&](std::string_view controle, QWidget* pai, bool negrito = false) {
        return rotulo(qt(zezav::campoTexto(camposTextoFicha02(), controle)->rotulo), pai, negrito);
    };
    auto lista = [&](const QString& nome, QWidget* pai) {
        auto* c = new QComboBox(pai);
        c->setObjectName(nome);
        filtrarTeclas(c, cTEXTO);
        return c;
    };
    auto mascara = [&](const QString& nome, std::string_view m, QWidget* pai) {
        auto* c = new CampoMascara(m, pai);
        c->setObjectName(nome);
        filtrarTeclas(c, cTEXTO);
        return c;
    };

    // Name.
    auto* txtNome = texto("txtNome", corpo);
    vertical->addWidget(par(rotuloDe("txtNome", corpo, true), txtNome, corpo));

    // Legal nature: the tree's button, the code and its description.
    auto* natureza = new QWidget(corpo);
    auto* linhaNatureza = new QHBoxLayout(natureza);
    linhaNatureza->setContentsMargins(0, 0, 0, 0);
    cmdNaturezaJuridica = new QPushButton(QStringLiteral("..."), natureza);
    cmdNaturezaJuridica->setObjectName(QStringLiteral("cmdNaturezaJuridica"));
    cmdNaturezaJuridica->setToolTip(QStringLiteral("Seleção de Natureza Jurídica"));
    cmdNaturezaJuridica->setFixedWidth(26);
    tdbmNaturezaJuridica = mascara(QStringLiteral("tdbmNaturezaJuridica"), cMASCARA_NATUREZA, natureza);
    tdbmNaturezaJuridica->setFixedWidth(56);
    lblNaturezaJuridica = rotulo(QString(), natureza);
    lblNaturezaJuridica->setObjectName(QStringLiteral("lblNaturezaJuridica"));
    lblNaturezaJuridica->setFrameShape(QFrame::Panel);
    lblNaturezaJuridica->setFrameShadow(QFrame::Sunken);
    lblNaturezaJuridica->setWordWrap(true);
    // The description starts empty; the minimum height keeps its sunken box as tall as the code
    // field beside it.
    lblNaturezaJuridica->setMinimumHeight(tdbmNaturezaJuridica->sizeHint().height());
    linhaNatureza->addWidget(cmdNaturezaJuridica);
    linhaNatureza->addWidget(tdbmNaturezaJuridica);
    linhaNatureza->addWidget(lblNaturezaJuridica, 1);
    auto* rotuloNatureza = rotulo(QStringLiteral("Código da Natureza Jurídica"), corpo, true);
    vertical->addWidget(par(rotuloNatureza, natureza, corpo));

    // The address frame.
    fraEndereco = new QGroupBox(QStringLiteral("Endereço"), corpo);
    fraEndereco->setObjectName(QStringLiteral("fraEndereco"));
    fraEndereco->setFont(fonte(8.25, true));
    pintarTexto(fraEndereco);
    auto* endereco = new QVBoxLayout(fraEndereco);
    // Adds one row to the address frame from pairs of widget and stretch factor: 0 keeps a widget
    // at its own width, 1 lets it take the spare width.
    auto linha = [&](std::initializer_list<std::pair<QWidget*, int>> pares) {
        auto* h = new QHBoxLayout;
        for (auto [w, esticar] : pares) h->addWidget(w, esticar);
        // A row made only of fixed widgets gets a trailing stretch, which keeps them together at
        // the left. The number, complement and district row has factors 0, 1, 1 and needs none;
        // the telephone and fax row has four zeros and gets one.
        if (std::all_of(pares.begin(), pares.end(), [](const auto& p) { return p.second == 0; })) h->addStretch(1);
        endereco->addLayout(h);
    };
    cboTipoLogradouro = lista(QStringLiteral("cboTipoLogradouro"), fraEndereco);
    cboTipoLogradouro->setMinimumWidth(180);
    linha({{par(rotulo(QStringLiteral("Tipo de Logradouro"), fraEndereco), cboTipoLogradouro, fraEndereco), 0}});
    linha({{par(rotuloDe("txtLogradouro", fraEndereco), texto("txtLogradouro", fraEndereco), fraEndereco), 1}});
    auto* txtNumero = texto("txtNumero", fraEndereco);
    txtNumero->setFixedWidth(70);
    linha({{par(rotuloDe("txtNumero", fraEndereco), txtNumero, fraEndereco), 0},
           {par(rotuloDe("txtComplemento", fraEndereco), texto("txtComplemento", fraEndereco), fraEndereco), 1},
           {par(rotuloDe("txtBairro", fraEndereco), texto("txtBairro", fraEndereco), fraEndereco), 1}});
    cboUF = lista(QStringLiteral("cboUF"), fraEndereco);
    cboUF->setFixedWidth(60);
    TDBMCEP = mascara(QStringLiteral("TDBMCEP"), cMASCARA_CEP, fraEndereco);
    TDBMCEP->legenda(QStringLiteral("CEP"));
    TDBMCEP->setFixedWidth(120);
    // The postal code carries its legend itself, so it gets an empty caption above it, which keeps
    // it level with the captioned fields of the row.
    linha({{par(rotuloDe("txtMunicipio", fraEndereco), texto("txtMunicipio", fraEndereco), fraEndereco), 1},
           {par(rotulo(QStringLiteral("UF"), fraEndereco), cboUF, fraEndereco), 0},
           {par(rotulo(QString(), fraEndereco), TDBMCEP, fraEndereco), 0}});
    // A captioned text field of fixed width, for the short numbers of the address frame.
    auto curto = [&](std::string_view controle, int largura) {
        QLineEdit* c = texto(controle, fraEndereco);
        c->setFixedWidth(largura);
        return par(rotuloDe(controle, fraEndereco), c, fraEndereco);
    };
    cboUFCxPostal = lista(QStringLiteral("cboUFCxPostal"), fraEndereco);
    cboUFCxPostal->setFixedWidth(60);
    TDBMCEPCxPostal = mascara(QStringLiteral("TDBMCEPCxPostal"), cMASCARA_CEP, fraEndereco);
    TDBMCEPCxPostal->legenda(QStringLiteral("CEP"));
    TDBMCEPCxPostal->setFixedWidth(120);
    linha({{curto("txtDDDTel", 46), 0}, {curto("txtTelefone", 80), 0}, {curto("txtDDDFax", 46), 0}, {curto("txtFax", 80), 0}});
    linha({{curto("txtCxPostal", 70), 0},
           {par(rotulo(QStringLiteral("UF"), fraEndereco), cboUFCxPostal, fraEndereco), 0},
           {par(rotulo(QString(), fraEndereco), TDBMCEPCxPostal, fraEndereco), 0}});
    linha({{par(rotuloDe("txtEmail", fraEndereco), texto("txtEmail", fraEndereco), fraEndereco), 1}});
    vertical->addWidget(fraEndereco);
    // Takes the spare height at the bottom, so the fields stay together at the top of a tall
    // window.
    vertical->addStretch(1);
    corpo->setMaximumWidth(760);

    // The tree drops down under the code field, over the address frame.
    trvNaturezaJuridica = new QTreeWidget(corpo);
    // The tree is a child of the body but is in no layout: it floats over the other controls, and
    // exibirArvoreNaturezaJuridica gives it its geometry each time it is shown.
    trvNaturezaJuridica->setObjectName(QStringLiteral("trvNaturezaJuridica"));
    trvNaturezaJuridica->setHeaderHidden(true);
    trvNaturezaJuridica->setColumnCount(1);
    trvNaturezaJuridica->hide();
    // Lets eventFilter see the tree's loss of focus and its keys, which is how the drop-down
    // closes without a choice.
    trvNaturezaJuridica->installEventFilter(this);

    // The recovery button is made last so that it is the last stop of the tab order (the form's
    // first field, which takes the focus when the sheet opens, is the name).
    cmdRecupera = new QPushButton(QStringLiteral("&Recuperar Dados Cadastrais/Produtos Cadastrados"), corpo);
    cmdRecupera->setObjectName(QStringLiteral("cmdRecupera"));
    cmdRecupera->setFont(fonte(8.25, true));
    // Position 1 is directly under the title, which is item 0, although the button is created
    // after everything else.
    vertical->insertWidget(1, cmdRecupera, 0, Qt::AlignRight);

    // Tab order: name, the tree's button, the tree, the code, the address in reading order,
    // the recovery button last.
    QWidget* ordem[] = {txtNome,
                        cmdNaturezaJuridica,
                        trvNaturezaJuridica,
                        tdbmNaturezaJuridica,
                        cboTipoLogradouro,
                        mCampos["txtLogradouro"],
                        txtNumero,
                        mCampos["txtComplemento"],
                        mCampos["txtBairro"],
                        mCampos["txtMunicipio"],
                        cboUF,
                        TDBMCEP,
                        mCampos["txtDDDTel"],
                        mCampos["txtTelefone"],
                        mCampos["txtDDDFax"],
                        mCampos["txtFax"],
                        mCampos["txtCxPostal"],
                        cboUFCxPostal,
                        TDBMCEPCxPostal,
                        mCampos["txtEmail"],
                        cmdRecupera};
    // Chains each control to the one before it, so the loop starts at 1: 21 controls make 20
    // links. A control added to the form needs its place in ordem as well.
    for (std::size_t i = 1; i < std::size(ordem); ++i) setTabOrder(ordem[i - 1], ordem[i]);

    // The legal nature.
    connect(tdbmNaturezaJuridica, &CampoMascara::valorEditado, this,
            [this] { protegido("tdbmNaturezaJuridica_Change", [&] { localizarNaturezaJuridica(); }); });
    // The only field of this form with a check. The commit checks again, silently, so it is also
    // sound when the first check was skipped.
    registrarSaida(
        tdbmNaturezaJuridica, [this](bool mostrar) { return validarNaturezaJuridica(mostrar); },
        [this] { protegido("tdbmNaturezaJuridica_LostFocus", [&] { confirmarNaturezaJuridica(); }); });
    connect(cmdNaturezaJuridica, &QPushButton::clicked, this,
            [this] { protegido("cmdNaturezaJuridica_Click", [&] { botaoNaturezaJuridica(); }); });
    // A single click writes the nature but leaves the tree open, so the user can go on comparing
    // descriptions.
    connect(trvNaturezaJuridica, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* no) {
        protegido("trvNaturezaJuridica_NodeClick", [&] { escolherNaturezaJuridica(no); });
    });
    // The first click of the double click has already chosen the nature through itemClicked; this
    // only closes the tree. On a group it stays open, since a double click there expands or
    // collapses the branch.
    connect(trvNaturezaJuridica, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* no) {
        const NoNaturezaJuridica* d = dadosNo(no);
        if (d && !d->grupo) ocultarArvoreNaturezaJuridica();
    });

    // The lists and postal codes.
    // A list without a selection holds a stored value it lacks (after an import, a recovery or
    // a table change) and the user chose nothing: passing through it keeps the stored value.
    registrarSaida(cboTipoLogradouro, nullptr, [this] {
        protegido("cboTipoLogradouro_LostFocus", [&] {
            if (cboTipoLogradouro->currentIndex() < 0) return;
            mControlador.TipoLogradouro(tipoLogradouroAoSair(utf8(cboTipoLogradouro->currentText())));
        });
    });
    registrarSaida(cboUF, nullptr, [this] {
        if (cboUF->currentIndex() >= 0) mControlador.UF(utf8(cboUF->currentText()));
    });
    registrarSaida(cboUFCxPostal, nullptr, [this] {
        if (cboUFCxPostal->currentIndex() >= 0) mControlador.UFCaixaPostal(utf8(cboUFCxPostal->currentText()));
    });
    // The postal codes have no check either: the mask limits what can be typed, and textoAoSair
    // prepares the text that is written.
    registrarSaida(TDBMCEP, nullptr, [this] { mControlador.CEP(textoAoSair(SaidaCampo::SemBrancos, TDBMCEP->valor())); });
    registrarSaida(TDBMCEPCxPostal, nullptr, [this] {
        mControlador.CEPCaixaPostal(textoAoSair(SaidaCampo::SemBrancos, TDBMCEPCxPostal->valor()));
    });

    // The recovery button checks no field: the command closes this form once its handler returns.
    semValidacao(cmdRecupera);
    connect(cmdRecupera, &QPushButton::clicked, this,
            [this] { protegido("cmdRecupera_Click", [&] { mControlador.recuperarDados(); }); });
}

FrmFicha02::~FrmFicha02() = default;

// mCampos compares with std::less<>, so the search takes the string_view directly and builds no
// temporary string.
QLineEdit* FrmFicha02::campo(std::string_view controle) const {
    auto it = mCampos.find(controle);
    return it == mCampos.end() ? nullptr : it->second;
}

QTreeWidgetItem* FrmFicha02::noArvore(std::string_view chave) const {
    auto it = mItens.find(chave);
    return it == mItens.end() ? nullptr : it->second;
}

// Replaces the object that judges the legal nature, so anything the previous one had kept is
// dropped. The content should be loaded afterwards, which feeds the field's code to the new
// object.
void FrmFicha02::AtribuirAnoMesApuracao(const std::string& anoMes) {
    mAnoMesApuracao = anoMes;
    auto cnpj = F_Servicos().CNPJ();
    // The lookup holds its own copy of cnpj because mNatureza calls it long after this method has
    // returned.
    mNatureza = std::make_unique<CampoNaturezaJuridica>(
        [cnpj](std::string_view codigo) { return cnpj->obtemNaturezaJuridicaPorCodigo(codigo); }, paraAnoMes(anoMes));
}

// Runs its body once per form. The tree is built from the initial and final months held at that
// moment; assigning other months later does not rebuild it.
void FrmFicha02::carregar() {
    if (mCarregado) return;
    // This flag belongs to this class and is separate from the private member of the same name in
    // FormularioFichaQt.
    mCarregado = true;
    // Without a statement month the final month of the period is used, so mNatureza exists from
    // here on.
    if (!mNatureza) AtribuirAnoMesApuracao(mAnoMesFinal);
    CarregaListaUF(cboUF);
    CarregaListaUF(cboUFCxPostal);
    carregarArvoreNaturezaJuridica();
    carregaListaTipoLogradouro();
}

// The items follow the order of listaUF, which CarregaConteudo relies on when it turns a state
// into a position.
void FrmFicha02::CarregaListaUF(QComboBox* lista) {
    lista->clear();
    for (const auto& uf : listaUF(*F_Servicos().UF())) lista->addItem(qt(uf));
}

// Fills the list and mNomesTipoLogradouro in step, so position i of one is position i of the
// other; indiceTipoLogradouro searches the names and its result selects the item.
void FrmFicha02::carregaListaTipoLogradouro() {
    cboTipoLogradouro->clear();
    mNomesTipoLogradouro.clear();
    auto tipos = F_Servicos().TipoLogradouro()->obterTodosTipoLogradouro();
    // The collection counts from 1 while the list counts from 0, so Item(1) becomes position 0. A
    // null collection leaves the list empty.
    for (int i = 1; tipos && i <= tipos->Count(); ++i) {
        const auto& t = tipos->Item(i);
        cboTipoLogradouro->addItem(qt(t->Nome()), t->codigo());
        mNomesTipoLogradouro.push_back(t->Nome());
    }
    // Qt selects the first item added to an empty combo box. Clearing that keeps a street type
    // nobody chose from being written when the field is left.
    cboTipoLogradouro->setCurrentIndex(-1);
}

void FrmFicha02::carregarArvoreNaturezaJuridica() {
    // Clearing the widget deletes its items, so the pointers in mItens must be dropped with them.
    trvNaturezaJuridica->clear();
    mItens.clear();
    mNos = montarArvoreNaturezaJuridica(
        F_Servicos().CNPJ()->obterNaturezaJuridicaPorPeriodo(paraAnoMes(mAnoMesInicial), paraAnoMes(mAnoMesFinal)));
    // Each parent must come before its children in mNos, because a child looks up its parent's
    // item in mItens; at() throws when it is not there yet.
    for (std::size_t i = 0; i < mNos.size(); ++i) {
        const NoNaturezaJuridica& n = mNos[i];
        QTreeWidgetItem* item = nullptr;
        if (n.pai.empty()) {
            item = new QTreeWidgetItem(trvNaturezaJuridica);
        } else {
            item = new QTreeWidgetItem(mItens.at(n.pai));
        }
        item->setText(0, qt(n.texto));
        // The item keeps its position in mNos, not a pointer. mNos must not be reordered or
        // shortened while the tree shows it.
        item->setData(0, Qt::UserRole, static_cast<qulonglong>(i));
        mItens[n.chave] = item;
    }
}

// The way back from a tree item to its node. The pointer returned refers into mNos and is valid
// until the tree is loaded again; a null item or a position outside the table gives nullptr.
const NoNaturezaJuridica* FrmFicha02::dadosNo(QTreeWidgetItem* no) const {
    if (!no) return nullptr;
    const auto i = static_cast<std::size_t>(no->data(0, Qt::UserRole).toULongLong());
    return i < mNos.size() ? &mNos[i] : nullptr;
}

// Also triggers the load, so the title and the content may be assigned in either order.
void FrmFicha02::atribuirTitulo(const std::string& titulo) {
    carregar();
    mostrarTitulo(lblCaption, titulo);
}

// Copies the controller's values into the controls. The lists have to be filled first, since their
// values are selected by position.
void FrmFicha02::CarregaConteudo() {
    carregar();
    mCampos.at("txtNome")->setText(qt(mControlador.NomeEmpresarial()));
    tdbmNaturezaJuridica->valor(mControlador.NaturezaJuridica());
    // Refreshes the description explicitly, so that it matches the loaded code whether or not
    // setting the value counts as an edit.
    localizarNaturezaJuridica();
    mCampos.at("txtLogradouro")->setText(qt(mControlador.Logradouro()));
    // A stored street type the list lacks leaves the list without a selection; nothing is written.
    cboTipoLogradouro->setCurrentIndex(indiceTipoLogradouro(mNomesTipoLogradouro, mControlador.TipoLogradouro()));
    mCampos.at("txtNumero")->setText(qt(mControlador.Numero()));
    mCampos.at("txtComplemento")->setText(qt(mControlador.Complemento()));
    mCampos.at("txtBairro")->setText(qt(mControlador.Bairro()));
    mCampos.at("txtMunicipio")->setText(qt(mControlador.Municipio()));
    // The same source and order as the items of both state lists, so the positions found here fit
    // them.
    const std::vector<std::string> ufs = listaUF(*F_Servicos().UF());
    cboUF->setCurrentIndex(indiceUF(ufs, mControlador.UF()));
    TDBMCEP->valor(mControlador.CEP());
    mCampos.at("txtDDDTel")->setText(qt(mControlador.DDDTelefone()));
    mCampos.at("txtTelefone")->setText(qt(mControlador.Telefone()));
    mCampos.at("txtDDDFax")->setText(qt(mControlador.DDDFax()));
    mCampos.at("txtFax")->setText(qt(mControlador.Fax()));
    mCampos.at("txtCxPostal")->setText(qt(mControlador.CaixaPostal()));
    cboUFCxPostal->setCurrentIndex(indiceUF(ufs, mControlador.UFCaixaPostal()));
    TDBMCEPCxPostal->valor(mControlador.CEPCaixaPostal());
    mCampos.at("txtEmail")->setText(qt(mControlador.CorreioEletronico()));
}


// Passes the current code to mNatureza and changes only the parts of the label it reports as
// changed; otherwise the legend or tooltip stays as it was. Before a month is known it does
// nothing.
void FrmFicha02::localizarNaturezaJuridica() {
    if (!mNatureza) return;
    const auto d = mNatureza->alterar(tdbmNaturezaJuridica->valor());
    if (d.alteraLegenda) lblNaturezaJuridica->setText(qt(d.legenda));
    if (d.alteraDica) lblNaturezaJuridica->setToolTip(qt(d.dica));
}

// Returns true when the code may stay, including when there is no mNatureza to judge it. On a
// refusal the field goes back to the value mNatureza supplies.
bool FrmFicha02::validarNaturezaJuridica(bool mostrar) {
    if (!mNatureza) return true;
    const auto v = mNatureza->validar(tdbmNaturezaJuridica->valor());
    if (v.aceito) return true;
    restaurarValor(tdbmNaturezaJuridica, v.restaurado);
    // The description is brought in line with the restored code before the message opens, so the
    // form behind the message box is already consistent.
    localizarNaturezaJuridica();
    if (mostrar) F_Servicos().Mensagem()->exibeMensagemErro(v.mensagem, Botao::cCRITICO);
    return false;
}

void FrmFicha02::confirmarNaturezaJuridica() {
    // The result is not needed: after a refusal the field already holds the restored value, and
    // the next line reads the field again. A refused code is therefore never the one written.
    validarNaturezaJuridica(false);
    mControlador.NaturezaJuridica(S_Form::retiraEspacosEmBranco(tdbmNaturezaJuridica->valor()));
}

void FrmFicha02::exibirArvoreNaturezaJuridica() {
    // Under the code field, as wide as the code and its description.
    QWidget* corpo = trvNaturezaJuridica->parentWidget();
    // Both corners are mapped to the body because the code and its description sit in nested
    // containers, while the tree is placed directly in the body.
    const QPoint inicio = tdbmNaturezaJuridica->mapTo(corpo, QPoint(0, tdbmNaturezaJuridica->height()));
    const QPoint fim = lblNaturezaJuridica->mapTo(corpo, QPoint(lblNaturezaJuridica->width(), 0));
    // The tree spans from the code's left edge to the description's right edge, but at least 300
    // pixels: edges at 30 and 700 give 670, edges at 30 and 250 give 300. The height constant is
    // an integer division, 1900 / 15 = 126.
    trvNaturezaJuridica->setGeometry(inicio.x(), inicio.y(), std::max(fim.x() - inicio.x(), 300), cALTURA_ARVORE);
    trvNaturezaJuridica->show();
    // The tree shares its parent with the address frame and would otherwise depend on the stacking
    // order to be visible over it.
    trvNaturezaJuridica->raise();
    // The tree closes when it loses the focus, so it must have it first; its Escape and Enter keys
    // depend on this too.
    trvNaturezaJuridica->setFocus(Qt::OtherFocusReason);
}

void FrmFicha02::ocultarArvoreNaturezaJuridica() { trvNaturezaJuridica->hide(); }

void FrmFicha02::recolherArvoreNaturezaJuridica() { trvNaturezaJuridica->collapseAll(); }

void FrmFicha02::botaoNaturezaJuridica() {
    exibirArvoreNaturezaJuridica();
    QTreeWidgetItem* selecionado = trvNaturezaJuridica->currentItem();
    // The decision uses the current node, if there is one, and the code in the field. Reusing the
    // selected node takes the same path as a click on it, with the same check of the month.
    switch (acaoBotaoNatureza(dadosNo(selecionado), tdbmNaturezaJuridica->valor())) {
        case AcaoBotaoNatureza::Nada: break;
        case AcaoBotaoNatureza::RecolherArvore:
            recolherArvoreNaturezaJuridica();
            // Moves the current node to the first top-level one. This does not emit itemClicked,
            // so no value is written.
            if (trvNaturezaJuridica->topLevelItemCount() > 0)
                trvNaturezaJuridica->setCurrentItem(trvNaturezaJuridica->topLevelItem(0));
            break;
        case AcaoBotaoNatureza::UsarSelecionado: escolherNaturezaJuridica(selecionado); break;
    }
}

void FrmFicha02::escolherNaturezaJuridica(QTreeWidgetItem* no) {
    const NoNaturezaJuridica* d = dadosNo(no);
    // Groups only organise the tree and carry no code to write; without mNatureza the month cannot
    // be checked.
    if (!d || d->grupo || !mNatureza) return;
    const std::string codigo = codigoDoNo(*d);
    auto natureza = F_Servicos().CNPJ()->obtemNaturezaJuridicaPorCodigo(codigo);
    // An empty text means the nature is accepted. A code the service does not find gets the
    // nonexistent-nature message instead of a check of its month.
    const std::string recusa =
        natureza ? mNatureza->recusaNoMes(*natureza) : std::string(cMSG_NATUREZA_INEXISTENTE);
    if (!recusa.empty()) {
        F_Servicos().Mensagem()->exibeMensagemErro(recusa, Botao::cCRITICO);
        return;
    }
    tdbmNaturezaJuridica->valor(codigo);
    localizarNaturezaJuridica();
    // Written at once: the focus is in the tree, so the code field is not being left and its
    // commit would not run for this choice.
    mControlador.NaturezaJuridica(S_Form::retiraEspacosEmBranco(tdbmNaturezaJuridica->valor()));
}

// Handles the drop-down's closing. Events of other objects, and those of the tree not consumed
// here, go on to the base class, which has its own filter for clicks after a refused field.
bool FrmFicha02::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == trvNaturezaJuridica) {
        // Hides the tree but does not consume the event, so the widget still completes its own
        // focus handling.
        if (evento->type() == QEvent::FocusOut) {
            ocultarArvoreNaturezaJuridica();
        } else if (evento->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(evento);
            if (k->key() == Qt::Key_Escape) {
                ocultarArvoreNaturezaJuridica();
                // Consumed, so Escape closes only the tree and goes no further.
                return true;
            }
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                const NoNaturezaJuridica* d = dadosNo(trvNaturezaJuridica->currentItem());
                // Enter closes the tree on a nature or when no node is current, and leaves it open
                // on a group. The key is consumed in both cases, so the tree does not act on it as
                // well.
                if (!d || !d->grupo) ocultarArvoreNaturezaJuridica();
                return true;
            }
        }
    }
    return FormularioFichaQt::eventFilter(objeto, evento);
}

}  // namespace zezav
