/*
 * Builds a data-entry window with two frames and ties its inputs to the controller mControlador.
 * The constructor makes the controls through small lambdas, files the text fields in mCampos by
 * control name and the CPF fields in tdbmCPF, then connects them; CarregaConteudo copies the
 * controller's values into them. Data goes back when a field is left, or at once for the state
 * list. The CPF fields pass through alterarCPF on an edit, validarCPF for acceptance and
 * confirmarCPF for storing; the first two share the state in mCPF.
 */
#include "sheets/identification/ui/FrmFicha03.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/ICaixaMensagem.h"
#include "core/S_Form.h"
#include "core/S_Mensagem.h"
#include "core/ui/CampoMascara.h"
#include "reference/S_UF.h"
#include "servicos/F_Servicos.h"
#include "sheets/identification/I_FichaDadosRepresResp.h"
#include "sheets/identification/ui/ComponentesFichaQt.h"
#include "shell/ui/Qt.h"

namespace zezav {

// The controller is kept by reference and must outlive the window, because the handlers connected
// here call it long after construction.
FrmFicha03::FrmFicha03(I_FichaDadosRepresResp& controlador, QWidget* pai)
    : FormularioFichaQt(QStringLiteral("FrmFicha03"), pai), mControlador(controlador) {
    QWidget* corpo = criarCorpo(false);
    auto* vertical = static_cast<QVBoxLayout*>(corpo->layout());
    vertical->setSpacing(8);

    lblCaption = criarTitulo(corpo);
    vertical->addWidget(lblCaption);

    auto quadro = [&](const QString& nome, const QString& titulo) {
        auto* q = new QGroupBox(titulo, corpo);
        q->setObjectName(nome);
        q->setFont(fonte(8.25, true));
        pintarTexto(q);
        // The layout installs itself on the frame; linha fetches it again with q->layout() and
        // casts it, so a frame without it would give linha a null pointer.
        new QVBoxLayout(q);
        vertical->addWidget(q);
        return q;
    };
    fraRepresentante = quadro(QStringLiteral("fraRepresentante"), QStringLiteral("Dados do Representante da Pessoa Jurídica"));
    fraResponsavel = quadro(QStringLiteral("fraResponsavel"), QStringLiteral("Dados do Responsável pelo Preenchimento"));
    vertical->addStretch(1);
    corpo->setMaximumWidth(760);

    // A caption over its control.
    auto par = [&](const QString& legenda, QWidget* controle, QWidget* pai) {
        auto* w = new QWidget(pai);
        auto* v = new QVBoxLayout(w);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(1);
        v->addWidget(rotulo(legenda, w));
        // Adding the control to the layout reparents it from the group box to w, so caption and
        // control move and are destroyed together.
        v->addWidget(controle);
        return w;
    };
    // Creates a text field from its entry in the table camposTextoFicha03(), which supplies limit,
    // filter, caption and the property to write. A width of 0 leaves the field free to stretch, as
    // for "txtNomePJ"; "txtDDDTelPJ" is fixed at 46 pixels.
    auto texto = [&](std::string_view controle, QGroupBox* q, int largura = 0) {
        const CampoTextoFicha* d = zezav::campoTexto(camposTextoFicha03(), controle);
        QLineEdit* c = campoTexto(qt(d->controle), d->limite, d->filtro, q);
        c->setFont(fonte(8.25, false));
        if (largura) c->setFixedWidth(largura);
        mCampos[std::string(d->controle)] = c;
        // Text fields register no check (nullptr), only the write on leaving. The handler keeps
        // the pointer d, so the table entry must stay alive as long as the window.
        registrarSaida(c, nullptr, [this, c, d] {
            protegido(std::string(d->controle) + "_LostFocus",
                      [&] { mControlador.valor(d->propriedade, textoConfirmado(c, d->saida)); });
        });
        return par(qt(d->rotulo), c, q);
    };
    // With esticar the controls share the whole row; without it a trailing stretch takes the spare
    // width and keeps the fixed-width controls at the left.
    auto linha = [&](QGroupBox* q, std::initializer_list<QWidget*> controles, bool esticar) {
        auto* h = new QHBoxLayout;
        for (QWidget* w : controles) h->addWidget(w, esticar ? 1 : 0);
        if (!esticar) h->addStretch(1);
        static_cast<QVBoxLayout*>(q->layout())->addLayout(h);
    };
    // Creates a CPF field and wires it. The same elemento indexes tdbmCPF and is passed to mCPF
    // and the three handlers, so it must be 0 or 1.
    auto cpf = [&](int elemento, QGroupBox* q) {
        auto* c = new CampoMascara(cMASCARA_CPF, q);
        c->setObjectName(QStringLiteral("tdbmCPF%1").arg(elemento));
        c->setFont(fonte(8.25, false));
        c->legenda(QStringLiteral("CPF"));
        c->setFixedWidth(150);
        filtrarTeclas(c, S_Form::cTIPO_CAMPO_NUMERO());
        tdbmCPF[static_cast<std::size_t>(elemento)] = c;
        // mCPF is told the value the field holds on gaining focus, before the user edits it.
        connect(c, &CampoMascara::focoRecebido, this, [this, elemento, c] { mCPF.receberFoco(elemento, c->valor()); });
        connect(c, &CampoMascara::valorEditado, this,
                [this, elemento] { protegido("tdbmCPF_Change", [&] { alterarCPF(elemento); }); });
        registrarSaida(
            c, [this, elemento](bool mostrar) { return validarCPF(elemento, mostrar); },
            [this, elemento] { protegido("tdbmCPF_LostFocus", [&] { confirmarCPF(elemento); }); });
        linha(q, {c}, false);
    };

    linha(fraRepresentante, {texto("txtNomePJ", fraRepresentante)}, true);
    cpf(0, fraRepresentante);
    linha(fraRepresentante,
          {texto("txtDDDTelPJ", fraRepresentante, 46), texto("txtTelefonePJ", fraRepresentante, 80),
           texto("txtRamalPJ", fraRepresentante, 60), texto("txtDDDFaxPJ", fraRepresentante, 46),
           texto("txtFaxPJ", fraRepresentante, 80)},
          false);
    linha(fraRepresentante, {texto("txtEmailPJ", fraRepresentante)}, true);

    linha(fraResponsavel, {texto("txtNomeResp", fraResponsavel)}, true);
    cpf(1, fraResponsavel);
    cboUFResp = new QComboBox(fraResponsavel);
    cboUFResp->setObjectName(QStringLiteral("cboUFResp"));
    cboUFResp->setFont(fonte(8.25, false));
    cboUFResp->setFixedWidth(60);
    filtrarTeclas(cboUFResp, S_Form::cTIPO_CAMPO_TEXTO());
    linha(fraResponsavel, {texto("txtCRCResp", fraResponsavel, 130), par(QStringLiteral("UF"), cboUFResp, fraResponsavel)},
          false);
    linha(fraResponsavel,
          {texto("txtDDDResp", fraResponsavel, 46), texto("txtTelefoneResp", fraResponsavel, 80),
           texto("txtRamalResp", fraResponsavel, 60), texto("txtDDDFaxResp", fraResponsavel, 46),
           texto("txtFaxResp", fraResponsavel, 80)},
          false);
    linha(fraResponsavel, {texto("txtEmailResp", fraResponsavel)}, true);

    // All controls must exist by now: operator[] on mCampos would insert a null pointer for a name
    // not yet created. The order follows the screen, with the CPF fields and the state list
    // between the text fields.
    QWidget* ordem[] = {mCampos["txtNomePJ"],   tdbmCPF[0],         mCampos["txtDDDTelPJ"],  mCampos["txtTelefonePJ"],
                        mCampos["txtRamalPJ"],  mCampos["txtDDDFaxPJ"], mCampos["txtFaxPJ"], mCampos["txtEmailPJ"],
                        mCampos["txtNomeResp"], tdbmCPF[1],         mCampos["txtCRCResp"],   cboUFResp,
                        mCampos["txtDDDResp"],  mCampos["txtTelefoneResp"], mCampos["txtRamalResp"],
                        mCampos["txtDDDFaxResp"], mCampos["txtFaxResp"], mCampos["txtEmailResp"]};
    // Links neighbours pairwise: 18 controls give 17 calls, from i = 1 to 17.
    for (std::size_t i = 1; i < std::size(ordem); ++i) setTabOrder(ordem[i - 1], ordem[i]);

    // The form's load.
    CarregaListaUF(cboUFResp);
    // The state is written when chosen, by the user or by the filling (unchanged, nothing then).
    connect(cboUFResp, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Index -1 means that no state is selected, so nothing is written for it.
        if (i >= 0) protegido("cboUFResp_Click", [&] { mControlador.UFCRCResponsavel(utf8(cboUFResp->currentText())); });
    });
}

// The map's transparent comparator (std::less<>) lets find take the string_view without building a
// std::string.
QLineEdit* FrmFicha03::campo(std::string_view controle) const {
    auto it = mCampos.find(controle);
    return it == mCampos.end() ? nullptr : it->second;
}

void FrmFicha03::CarregaListaUF(QComboBox* lista) {
    // Clearing and filling a combo box changes its current index. The blocker keeps handlers
    // already connected to the list from taking that for a choice of state.
    const QSignalBlocker bloqueio(lista);
    lista->clear();
    for (const auto& uf : listaUF(*F_Servicos().UF())) lista->addItem(qt(uf));
    // Qt selects the first item added to an empty combo box; this returns the list to no
    // selection.
    lista->setCurrentIndex(-1);
}

void FrmFicha03::atribuirTitulo(const std::string& titulo) {
    mostrarTitulo(lblCaption, titulo);
}

void FrmFicha03::CarregaConteudo() {
    // at() throws on an unknown name, where operator[] would add a null entry. Setting the text
    // does not write back, since these fields write only on being left.
    mCampos.at("txtNomePJ")->setText(qt(mControlador.NomeRepresentante()));
    // Stored CPFs are shown as they are: the verification reports one that fails the check.
    tdbmCPF[0]->valor(mControlador.CPFRepresentante());
    mCampos.at("txtDDDTelPJ")->setText(qt(mControlador.DDDTelefoneRepresentante()));
    mCampos.at("txtTelefonePJ")->setText(qt(mControlador.TelefoneRepresentante()));
    mCampos.at("txtRamalPJ")->setText(qt(mControlador.RamalRepresentante()));
    mCampos.at("txtDDDFaxPJ")->setText(qt(mControlador.DDDFaxRepresentante()));
    mCampos.at("txtFaxPJ")->setText(qt(mControlador.FaxRepresentante()));
    mCampos.at("txtEmailPJ")->setText(qt(mControlador.CorrreioEletronicoRepresentante()));
    mCampos.at("txtNomeResp")->setText(qt(mControlador.NomeResponsavel()));
    tdbmCPF[1]->valor(mControlador.CPFResponsavel());
    mCampos.at("txtCRCResp")->setText(qt(mControlador.CRCResponsavel()));
    // The index is computed on the same listaUF result that filled the combo box, so positions
    // match only while CarregaListaUF adds the items in that order and nothing else.
    cboUFResp->setCurrentIndex(indiceUF(listaUF(*F_Servicos().UF()), mControlador.UFCRCResponsavel()));
    mCampos.at("txtDDDResp")->setText(qt(mControlador.DDDTelefoneResponsavel()));
    mCampos.at("txtTelefoneResp")->setText(qt(mControlador.TelefoneResponsavel()));
    mCampos.at("txtRamalResp")->setText(qt(mControlador.RamalResponsavel()));
    mCampos.at("txtDDDFaxResp")->setText(qt(mControlador.DDDFaxResponsavel()));
    mCampos.at("txtFaxResp")->setText(qt(mControlador.FaxResponsavel()));
    mCampos.at("txtEmailResp")->setText(qt(mControlador.CorrreioEletronicoResponsavel()));
}

// Only the invalid-CPF code gets the critical style; other codes are shown as information.
void FrmFicha03::mensagem(const std::string& codigo) {
    const int estilo = codigo == cMSG_CPF_INVALIDO ? Botao::cCRITICO : Botao::cINFORMACAO;
    F_Servicos().Mensagem()->exibeMensagemErro(codigo, estilo);
}

// Runs on every edit of a CPF field. A refused value is reported, replaced by the one mCPF
// returns, and the focus goes back to the field so the user can go on there.
void FrmFicha03::alterarCPF(int elemento) {
    CampoMascara* c = tdbmCPF[static_cast<std::size_t>(elemento)];
    const CamposCPF::Resultado r = mCPF.alterar(elemento, c->valor());
    if (r.aceito) return;
    mensagem(r.mensagem);
    restaurarValor(c, r.restaurado);
    c->setFocus(Qt::OtherFocusReason);
}

// Refusal and message are independent: a refused value is restored even when mostrar is false, and
// an accepted value can still bring a message. The representative's CPF is passed for both
// elements, read from the controller and not from the field.
bool FrmFicha03::validarCPF(int elemento, bool mostrar) {
    CampoMascara* c = tdbmCPF[static_cast<std::size_t>(elemento)];
    const CamposCPF::Resultado r = mCPF.validar(elemento, c->valor(), mControlador.CPFRepresentante());
    if (!r.aceito) restaurarValor(c, r.restaurado);
    if (mostrar && !r.mensagem.empty()) mensagem(r.mensagem);
    return r.aceito;
}

// Stores the form given by valorArmazenado, not the field's raw value. Element 0 goes to the
// representative; any other index goes to the person responsible.
void FrmFicha03::confirmarCPF(int elemento) {
    const std::string valor = CamposCPF::valorArmazenado(tdbmCPF[static_cast<std::size_t>(elemento)]->valor());
    if (elemento == 0)
        mControlador.CPFRepresentante(valor);
    else
        mControlador.CPFResponsavel(valor);
}


}  // namespace zezav
