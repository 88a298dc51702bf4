// The identification forms in the running program (offscreen): each sheet opens from a built
// statement through the dispatcher, fields are typed and left, refusals keep the focus, values
// reach the content only when changed and the stored file when the sheet closes, the recovery
// button runs its command after its handler, and an image of every form is saved.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>
#include <functional>
#include <string>

#include "comum/DialogosQt.h"
#include "core/ui/CampoMascara.h"
#include "model/estrutura/E_FichaIdentificacao.h"
#include "sheets/identification/RecuperacaoRoteiro.h"
#include "shell/Demonstrativos.h"
#include "shell/TesteShell.h"
#include "shell/ui/Inicio.h"
#include "shell/ui/mdiVUZ.h"
#include "sheets/identification/FichaMensagem.h"
#include "sheets/identification/ui/FichasIdentificacaoQt.h"
#include "sheets/identification/ui/FrmFicha02.h"
#include "sheets/identification/ui/FrmFicha03.h"
#include "sheets/identification/ui/frmFicha01.h"
#include "sheets/identification/ui/frmFichaMensagem.h"
#include "statement/S_Demonstrativo.h"

namespace fs = std::filesystem;
using namespace zezav;
using namespace zezav::teste;

namespace {

// The help viewer of the running program.
std::shared_ptr<VisualizadorAjudaRoteiro>& ajuda() {
    static std::shared_ptr<VisualizadorAjudaRoteiro> a;
    return a;
}

const fs::path cCAPTURAS = fs::path(ZEZAV_PROGRAMA).parent_path() / "capturas";

void capturar(QWidget& w, const std::string& nome) {
    // The layouts settle first.
    QApplication::processEvents();
    fs::create_directories(cCAPTURAS);
    EXPECT_TRUE(w.grab().save(QString::fromStdString((cCAPTURAS / (nome + ".png")).string())));
    verificarNadaCortado(w, nome);
}

// Runs the program with the identification sheets registered and the test's body on the shown
// main window; returns what the message box showed.
void executar(const std::function<void(mdiVUZ&, CaixaMensagemRoteiro&)>& corpo) {
    registrarFichasIdentificacao();
    ProgramaTemporario programa{ProgramaTemporario::Conteudo::ProgramaConstruido};
    auto caixa = std::make_shared<CaixaMensagemRoteiro>();
    OpcoesInicio o;
    o.pastaPrograma = programa.pasta();
    o.caixaMensagem = caixa;
    ajuda() = std::make_shared<VisualizadorAjudaRoteiro>();
    o.visualizadorAjuda = ajuda();
    o.ambiente = std::make_shared<AmbienteRoteiro>();
    o.abrirEndereco = [](const std::string&) {};
    bool executou = false;
    o.aoExibirJanela = [&](QMainWindow& janela) {
        auto& mdi = static_cast<mdiVUZ&>(janela);
        mdi.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&mdi));
        VUZ::Atual()->abrirDemonstrativo(novoDemonstrativo());
        corpo(mdi, *caixa);
        executou = true;
        if (mdi.isVisible()) mdi.close();
    };
    int argc = 1;
    char nome[] = "zezav";
    char* argv[] = {nome, nullptr};
    EXPECT_EQ(executarPrograma(argc, argv, o), 0);
    EXPECT_TRUE(executou);
}

// The form of the active sheet window.
template <class F>
F* formulario(mdiVUZ& j) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QMdiSubWindow* s = j.areaFichas()->activeSubWindow();
    return s ? qobject_cast<F*>(s->widget()) : nullptr;
}

template <class C>
C& conteudo(const char* numero) {
    return dynamic_cast<C&>(*VUZ::Atual()->DemonstrativoAberto()->ConteudoFicha(numero));
}

// The sheet's content in the stored file.
template <class C>
std::string armazenado(const char* numero, const std::string& (C::*ler)() const) {
    auto d = F_Servicos().Demonstrativo()->obtemDemonstrativo(VUZ::Atual()->DemonstrativoAberto()->nomeArquivo());
    return d ? (dynamic_cast<C&>(*d->ConteudoFicha(numero)).*ler)() : "(sem arquivo)";
}

void digitar(QWidget* campo, const QString& texto) {
    campo->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(campo, texto);
}

std::string ultimaMensagem(const CaixaMensagemRoteiro& caixa) {
    return caixa.exibidas.empty() ? std::string() : caixa.exibidas.back().texto;
}

TEST(FichasIdentificacaoUi, Ficha01RetificadorReciboEMetodo) {
    executar([](mdiVUZ& j, CaixaMensagemRoteiro& caixa) {
        VUZ& vuz = *VUZ::Atual();
        auto* f = formulario<frmFicha01>(j);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->linha("lblCNPJ")->text(), QStringLiteral("CNPJ:  11.222.333/0001-81"));
        EXPECT_FALSE(f->linha("lblTipoEntidade")->isVisible());
        EXPECT_FALSE(f->chkIn_Retificador->isChecked());
        EXPECT_FALSE(f->fraRetificador->isVisible());
        EXPECT_TRUE(f->FraMetodoDeterminacaoCreditos->isVisible());
        EXPECT_FALSE(f->optMetodDetCred[0]->isVisible());  // regime "2"
        EXPECT_EQ(f->HelpContext(), 101);

        QTest::mouseClick(f->chkIn_Retificador, Qt::LeftButton);
        EXPECT_EQ(vuz.DemonstrativoAberto()->Tipo(), "1");
        ASSERT_TRUE(f->fraRetificador->isVisible());
        // Eleven digits: refused on leaving, the field empty again and still focused.
        digitar(f->TDBMNumeroRecibo, QStringLiteral("12345678901"));
        QTest::keyClick(f->TDBMNumeroRecibo, Qt::Key_Tab);
        EXPECT_NE(ultimaMensagem(caixa).find("Número do recibo inválido"), std::string::npos);
        EXPECT_EQ(caixa.exibidas.back().estilo, Botao::cCRITICO);
        EXPECT_EQ(QApplication::focusWidget(), f->TDBMNumeroRecibo);
        EXPECT_EQ(f->TDBMNumeroRecibo->valor(), "");
        // Twelve right digits: the first ten stored.
        const std::string recibo = S_Demonstrativo::CalculaDVRecibo("2009123456");
        QTest::keyClicks(f->TDBMNumeroRecibo, QString::fromStdString(recibo));
        const auto mensagens = caixa.exibidas.size();
        QTest::keyClick(f->TDBMNumeroRecibo, Qt::Key_Tab);
        EXPECT_EQ(caixa.exibidas.size(), mensagens);
        EXPECT_EQ(conteudo<E_FichaDadosIniciais>("01").NumeroReciboRetificador(), "2009123456");
        QTest::mouseClick(f->optMetodDetCred[2], Qt::LeftButton);
        EXPECT_EQ(conteudo<E_FichaDadosIniciais>("01").MetodoDeterminacaoCreditos(), "3");
        capturar(*f, "frmFicha01");

        // Reopened: the same values, the check digits recomputed.
        vuz.abrirFicha("02");
        vuz.abrirFicha("01");
        f = formulario<frmFicha01>(j);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->chkIn_Retificador->isChecked());
        EXPECT_EQ(f->TDBMNumeroRecibo->valor(), recibo);
        EXPECT_TRUE(f->optMetodDetCred[2]->isChecked());
        EXPECT_EQ(armazenado<E_FichaDadosIniciais>("01", &E_FichaDadosIniciais::NumeroReciboRetificador), "2009123456");

        // Cleared box: an original statement without receipt number.
        QTest::mouseClick(f->chkIn_Retificador, Qt::LeftButton);
        EXPECT_EQ(vuz.DemonstrativoAberto()->Tipo(), "0");
        EXPECT_EQ(conteudo<E_FichaDadosIniciais>("01").NumeroReciboRetificador(), "");
        EXPECT_FALSE(f->fraRetificador->isVisible());
    });
}

TEST(FichasIdentificacaoUi, Ficha02NomeNaturezaArvoreERecuperacao) {
    int recuperacoes = 0;
    const auto acao = registrarRecuperacao(recuperacoes, true);
    executar([&](mdiVUZ& j, CaixaMensagemRoteiro& caixa) {
        VUZ& vuz = *VUZ::Atual();
        // Chosen in the sheet tree, as the user does, so the recovery reopens it there.
        for (int p = 1; p <= j.quantidadeNos(); ++p)
            if (j.tagNo(p) == "02") vuz.Arvore().tvFichas_NodeClick(j, p);
        auto* f = formulario<FrmFicha02>(j);
        ASSERT_NE(f, nullptr);
        auto& c = conteudo<E_FichaDadosCadastrais>("02");
        // Filling writes nothing: the empty street type stays empty.
        EXPECT_EQ(c.TipoLogradouro(), "");
        EXPECT_EQ(f->cboTipoLogradouro->currentIndex(), -1);
        EXPECT_EQ(f->cboUF->count(), 28);

        // The name, trimmed, and the status panel with it.
        digitar(f->campo("txtNome"), QStringLiteral("  Comercio Exemplo Ltda "));
        QTest::keyClick(f->campo("txtNome"), Qt::Key_Return);
        EXPECT_EQ(c.NomeEmpresarial(), "Comercio Exemplo Ltda");
        EXPECT_EQ(f->campo("txtNome")->text(), QStringLiteral("Comercio Exemplo Ltda"));
        EXPECT_EQ(j.rotuloPainel(Painel::NomeEmpresa)->text(), QStringLiteral("Comercio Exemplo Ltda"));

        // Three digits: "020050", the code field empty again and focused.
        digitar(f->tdbmNaturezaJuridica, QStringLiteral("206"));
        QTest::keyClick(f->tdbmNaturezaJuridica, Qt::Key_Tab);
        EXPECT_NE(ultimaMensagem(caixa).find("Natureza jurídica inválida"), std::string::npos);
        EXPECT_EQ(QApplication::focusWidget(), f->tdbmNaturezaJuridica);
        EXPECT_EQ(f->tdbmNaturezaJuridica->valor(), "");
        // A code of the table, described as it is typed.
        QTest::keyClicks(f->tdbmNaturezaJuridica, QStringLiteral("2062"));
        EXPECT_FALSE(f->lblNaturezaJuridica->text().isEmpty());
        EXPECT_EQ(f->lblNaturezaJuridica->toolTip(), f->lblNaturezaJuridica->text());
        QTest::keyClick(f->tdbmNaturezaJuridica, Qt::Key_Tab);
        EXPECT_EQ(c.NaturezaJuridica(), "2062");
        // A code valid only from 2012 is refused in a 2009 statement, the last code restored.
        f->tdbmNaturezaJuridica->setFocus();
        f->tdbmNaturezaJuridica->selectAll();
        QTest::keyClicks(f->tdbmNaturezaJuridica, QStringLiteral("2305"));
        QTest::keyClick(f->tdbmNaturezaJuridica, Qt::Key_Tab);
        EXPECT_NE(ultimaMensagem(caixa).find("ainda não era válida"), std::string::npos);
        EXPECT_EQ(f->tdbmNaturezaJuridica->valor(), "2062");
        EXPECT_EQ(c.NaturezaJuridica(), "2062");

        // The tree: shown by "...", a click on a nature writes its code and keeps it open.
        QTest::mouseClick(f->cmdNaturezaJuridica, Qt::LeftButton);
        ASSERT_TRUE(f->trvNaturezaJuridica->isVisible());
        EXPECT_EQ(f->trvNaturezaJuridica->height(), FrmFicha02::cALTURA_ARVORE);
        EXPECT_EQ(f->noArvore("NJIT2305"), nullptr);
        QTreeWidgetItem* item = f->noArvore("NJIT2135");
        ASSERT_NE(item, nullptr);
        f->trvNaturezaJuridica->expandItem(item->parent());
        f->trvNaturezaJuridica->scrollToItem(item);
        QTest::mouseClick(f->trvNaturezaJuridica->viewport(), Qt::LeftButton, Qt::NoModifier,
                          f->trvNaturezaJuridica->visualItemRect(item).center());
        EXPECT_EQ(c.NaturezaJuridica(), "2135");
        EXPECT_EQ(f->tdbmNaturezaJuridica->valor(), "2135");
        EXPECT_TRUE(f->trvNaturezaJuridica->isVisible());
        capturar(*f, "FrmFicha02");
        QTest::keyClick(f->trvNaturezaJuridica, Qt::Key_Escape);
        EXPECT_FALSE(f->trvNaturezaJuridica->isVisible());

        // Street type and state lists, written on leaving.
        f->cboTipoLogradouro->setFocus();
        f->cboTipoLogradouro->setCurrentIndex(f->cboTipoLogradouro->findText(QStringLiteral("Área")));
        QTest::keyClick(f->cboTipoLogradouro, Qt::Key_Return);
        EXPECT_EQ(c.TipoLogradouro(), "AREA");
        EXPECT_EQ(QApplication::focusWidget(), f->campo("txtLogradouro"));
        // Number fields take digits only.
        digitar(f->campo("txtDDDTel"), QStringLiteral("6a1-"));
        EXPECT_EQ(f->campo("txtDDDTel")->text(), QStringLiteral("61"));

        // Three digits, then the recovery button: no message; the last code is written, and the
        // command runs once the click has been handled, reopening the statement at this sheet.
        const auto mensagens = caixa.exibidas.size();
        f->tdbmNaturezaJuridica->setFocus();
        f->tdbmNaturezaJuridica->selectAll();
        QTest::keyClicks(f->tdbmNaturezaJuridica, QStringLiteral("999"));
        QTest::mouseClick(f->cmdRecupera, Qt::LeftButton);
        EXPECT_EQ(caixa.exibidas.size(), mensagens);
        EXPECT_EQ(c.NaturezaJuridica(), "2135");
        EXPECT_EQ(recuperacoes, 0);
        QTRY_COMPARE(recuperacoes, 1);
        EXPECT_EQ(vuz.tipoFichaAtiva(), 2);
        EXPECT_EQ(armazenado<E_FichaDadosCadastrais>("02", &E_FichaDadosCadastrais::NaturezaJuridica), "2135");
        EXPECT_EQ(armazenado<E_FichaDadosCadastrais>("02", &E_FichaDadosCadastrais::DDDTelefone), "61");
    });
}

// A click right of what a masked field holds puts the caret on its first empty place, so the
// digits typed there all land (past the last place they were dropped: "2062" left " - ").
// Every masked field of the three sheets, empty and half typed.
TEST(FichasIdentificacaoUi, CliqueAlemDoDigitadoEmCadaCampoComMascara) {
    executar([](mdiVUZ& j, CaixaMensagemRoteiro&) {
        VUZ& vuz = *VUZ::Atual();
        struct Caso {
            const char* ficha;
            const char* campo;
            std::string antes, digitos;
        };
        const std::string recibo = S_Demonstrativo::CalculaDVRecibo("2009123456");
        const Caso casos[] = {
            {"01", "TDBMNumeroRecibo", "", recibo},
            {"01", "TDBMNumeroRecibo", recibo.substr(0, 5), recibo.substr(5)},
            {"02", "tdbmNaturezaJuridica", "", "2062"},
            {"02", "tdbmNaturezaJuridica", "20", "62"},
            {"02", "TDBMCEP", "", "12245000"},
            {"02", "TDBMCEP", "12245", "000"},
            {"02", "TDBMCEPCxPostal", "", "70040010"},
            {"03", "tdbmCPF0", "", "11144477735"},
            {"03", "tdbmCPF1", "111444", "77735"},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.campo) + " depois de \"" + c.antes + "\"");
            if (vuz.NumeroFichaAtiva() != c.ficha) vuz.abrirFicha(c.ficha);
            auto* f = formulario<FormularioFichaQt>(j);
            ASSERT_NE(f, nullptr);
            if (auto* f01 = qobject_cast<frmFicha01*>(f); f01 && !f01->chkIn_Retificador->isChecked())
                QTest::mouseClick(f01->chkIn_Retificador, Qt::LeftButton);
            auto* campo = f->findChild<CampoMascara*>(QString::fromUtf8(c.campo));
            ASSERT_NE(campo, nullptr);
            ASSERT_TRUE(campo->isVisible() && campo->isEnabled());
            completarDepoisDoClique(campo, c.antes, c.digitos);
            if (HasFatalFailure()) return;
            QTest::keyClick(campo, Qt::Key_Tab);
            EXPECT_NE(QApplication::focusWidget(), campo);
        }
        EXPECT_EQ(conteudo<E_FichaDadosIniciais>("01").NumeroReciboRetificador(), "2009123456");
        EXPECT_EQ(conteudo<E_FichaDadosCadastrais>("02").NaturezaJuridica(), "2062");
        EXPECT_EQ(conteudo<E_FichaDadosCadastrais>("02").CEP(), "12245000");
    });
}

// Showing a sheet window may move the focus through its fields before the form holds the stored
// values (the window's activation gives the first field the focus, then the form takes it):
// leaving an empty field then must not write it over the stored value.
TEST(FichasIdentificacaoUi, FocoAntesDaCargaNaoApagaValores) {
    executar([](mdiVUZ& j, CaixaMensagemRoteiro& caixa) {
        VUZ& vuz = *VUZ::Atual();
        conteudo<E_FichaDadosCadastrais>("02").NomeEmpresarial("Comercio Exemplo Ltda");
        conteudo<E_FichaDadosRepresResp>("03").NomeRepresentante("Fulano de Tal");
        bool movido = false;
        auto ligacao = QObject::connect(j.areaFichas(), &QMdiArea::subWindowActivated, [&](QMdiSubWindow* s) {
            auto* f = s ? qobject_cast<FormularioFichaQt*>(s->widget()) : nullptr;
            if (!f) return;
            auto* primeiro = f->findChild<QLineEdit*>(QStringLiteral("txtNome"));
            if (!primeiro) primeiro = f->findChild<QLineEdit*>(QStringLiteral("txtNomePJ"));
            ASSERT_NE(primeiro, nullptr);
            primeiro->setFocus(Qt::ActiveWindowFocusReason);
            f->setFocus(Qt::OtherFocusReason);
            movido = true;
        });
        vuz.abrirFicha("02");
        vuz.abrirFicha("03");
        QObject::disconnect(ligacao);
        EXPECT_TRUE(movido);
        EXPECT_EQ(conteudo<E_FichaDadosCadastrais>("02").NomeEmpresarial(), "Comercio Exemplo Ltda");
        EXPECT_EQ(conteudo<E_FichaDadosRepresResp>("03").NomeRepresentante(), "Fulano de Tal");
        auto* f = formulario<FrmFicha03>(j);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->campo("txtNomePJ")->text(), QStringLiteral("Fulano de Tal"));
        EXPECT_TRUE(caixa.exibidas.empty());
    });
}

// A stored street type or state the lists lack (an imported or recovered statement, a changed
// table) survives the user passing through the lists and closing the sheet.
TEST(FichasIdentificacaoUi, ListaSemSelecaoNaoApagaOValorArmazenado) {
    executar([](mdiVUZ& j, CaixaMensagemRoteiro&) {
        VUZ& vuz = *VUZ::Atual();
        auto& c = conteudo<E_FichaDadosCadastrais>("02");
        c.TipoLogradouro("VIELA ANTIGA");
        c.UF("ZZ");
        vuz.abrirFicha("02");
        auto* f = formulario<FrmFicha02>(j);
        ASSERT_NE(f, nullptr);
        auto* tipo = f->findChild<QComboBox*>(QStringLiteral("cboTipoLogradouro"));
        auto* uf = f->findChild<QComboBox*>(QStringLiteral("cboUF"));
        ASSERT_TRUE(tipo && uf);
        EXPECT_EQ(tipo->currentIndex(), -1);
        EXPECT_EQ(uf->currentIndex(), -1);
        for (QComboBox* lista : {tipo, uf}) {
            lista->setFocus();
            QTest::keyClick(lista, Qt::Key_Tab);
        }
        vuz.fecharFichaAtiva();
        EXPECT_EQ(c.TipoLogradouro(), "VIELA ANTIGA");
        EXPECT_EQ(c.UF(), "ZZ");
    });
}

TEST(FichasIdentificacaoUi, Ficha03CPFsECommitAoFechar) {
    executar([](mdiVUZ& j, CaixaMensagemRoteiro& caixa) {
        VUZ& vuz = *VUZ::Atual();
        vuz.abrirFicha("03");
        auto* f = formulario<FrmFicha03>(j);
        ASSERT_NE(f, nullptr);
        auto& c = conteudo<E_FichaDadosRepresResp>("03");
        // F1 in any field opens the sheet's help.
        f->campo("txtDDDResp")->setFocus();
        QTest::keyClick(f->campo("txtDDDResp"), Qt::Key_F1);
        ASSERT_FALSE(ajuda()->aberturas.empty());
        EXPECT_EQ(ajuda()->aberturas.back().contexto, 103);

        // Enter moves on; a wrong CPF is refused at its eleventh digit.
        digitar(f->campo("txtNomePJ"), QStringLiteral("Fulano de Tal"));
        QTest::keyClick(f->campo("txtNomePJ"), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), f->tdbmCPF[0]);
        QTest::keyClicks(f->tdbmCPF[0], QStringLiteral("11144477736"));
        EXPECT_NE(ultimaMensagem(caixa).find("CPF inválido"), std::string::npos);
        EXPECT_EQ(caixa.exibidas.back().estilo, Botao::cCRITICO);
        EXPECT_EQ(f->tdbmCPF[0]->valor(), "");
        EXPECT_EQ(QApplication::focusWidget(), f->tdbmCPF[0]);
        // A right one: leaving informs that the representative's CPF changed, and writes it.
        QTest::keyClicks(f->tdbmCPF[0], QStringLiteral("11144477735"));
        QTest::keyClick(f->tdbmCPF[0], Qt::Key_Tab);
        EXPECT_NE(ultimaMensagem(caixa).find("CPF do representante"), std::string::npos);
        EXPECT_EQ(caixa.exibidas.back().estilo, Botao::cINFORMACAO);
        EXPECT_EQ(c.CPFRepresentante(), "11144477735");
        // Passing through it again unchanged tells nothing.
        const auto mensagens = caixa.exibidas.size();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), f->tdbmCPF[0]);
        QTest::keyClick(f->tdbmCPF[0], Qt::Key_Tab);
        EXPECT_EQ(caixa.exibidas.size(), mensagens);
        // Leaving with five digits is refused and keeps the focus.
        f->tdbmCPF[1]->setFocus();
        QTest::keyClicks(f->tdbmCPF[1], QStringLiteral("52998"));
        QTest::keyClick(f->tdbmCPF[1], Qt::Key_Tab);
        EXPECT_EQ(caixa.exibidas.size(), mensagens + 1);
        EXPECT_EQ(QApplication::focusWidget(), f->tdbmCPF[1]);
        EXPECT_EQ(f->tdbmCPF[1]->valor(), "");

        // The CRC's state is written when chosen.
        f->cboUFResp->setCurrentIndex(f->cboUFResp->findText(QStringLiteral("SP")));
        EXPECT_EQ(c.UFCRCResponsavel(), "SP");
        f->cboUFResp->setCurrentIndex(0);
        EXPECT_EQ(c.UFCRCResponsavel(), "");
        // The CRC keeps its blanks; a name is trimmed.
        digitar(f->campo("txtCRCResp"), QStringLiteral(" SP-123 "));
        QTest::keyClick(f->campo("txtCRCResp"), Qt::Key_Tab);
        EXPECT_EQ(c.CRCResponsavel(), " SP-123 ");
        capturar(*f, "FrmFicha03");

        // A field cleared and the field being typed when the sheet closes reach the stored file.
        f->campo("txtNomePJ")->setFocus();
        f->campo("txtNomePJ")->selectAll();
        QTest::keyClick(f->campo("txtNomePJ"), Qt::Key_Delete);
        EXPECT_EQ(f->campo("txtNomePJ")->text(), QString());
        vuz.fecharFichaAtiva();
        EXPECT_EQ(armazenado<E_FichaDadosRepresResp>("03", &E_FichaDadosRepresResp::NomeRepresentante), "");
        vuz.abrirFicha("03");
        f = formulario<FrmFicha03>(j);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->tdbmCPF[0]->valor(), "11144477735");
        digitar(f->campo("txtEmailResp"), QStringLiteral("contato@exemplo.com.br"));
        vuz.abrirFicha("01");
        EXPECT_EQ(armazenado<E_FichaDadosRepresResp>("03", &E_FichaDadosRepresResp::CorrreioEletronicoResponsavel),
                  "contato@exemplo.com.br");
    });
}

// Each sheet opens with the focus on its first field, and Enter or Tab on its last stop goes
// round to the first again: neither the scrolling frame nor the main window's controls are stops.
TEST(FichasIdentificacaoUi, FocoInicialETabulacaoDentroDaFicha) {
    executar([](mdiVUZ& j, CaixaMensagemRoteiro& caixa) {
        VUZ& vuz = *VUZ::Atual();
        struct Caso {
            const char* ficha;
            const char* primeiro;
            const char* ultimo;  // Enter (but on the button) and Tab on it
            const char* seguinte;
        };
        const Caso casos[] = {
            {"01", "chkIn_Retificador", "optMetodDetCred3", "chkIn_Retificador"},
            {"02", "txtNome", "txtEmail", "cmdRecupera"},
            {"02", "txtNome", "cmdRecupera", "txtNome"},
            {"03", "txtNomePJ", "txtEmailResp", "txtNomePJ"},
        };
        auto nomeDoFoco = [] {
            QWidget* w = QApplication::focusWidget();
            return w ? w->objectName().toStdString() : std::string("(nenhum)");
        };
        for (const auto& c : casos) {
            vuz.abrirFicha(c.ficha);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QMdiSubWindow* s = j.areaFichas()->activeSubWindow();
            ASSERT_NE(s, nullptr) << c.ficha;
            QApplication::processEvents();
            EXPECT_EQ(nomeDoFoco(), c.primeiro) << c.ficha;
            auto* ultimo = s->widget()->findChild<QWidget*>(QString::fromUtf8(c.ultimo));
            ASSERT_NE(ultimo, nullptr) << c.ultimo;
            for (auto tecla : {Qt::Key_Return, Qt::Key_Tab}) {
                if (tecla == Qt::Key_Return && qobject_cast<QPushButton*>(ultimo)) continue;
                ultimo->setFocus(Qt::TabFocusReason);
                QTest::keyClick(ultimo, tecla);
                EXPECT_EQ(nomeDoFoco(), c.seguinte) << c.ficha << " " << c.ultimo << " " << tecla;
            }
        }
        EXPECT_TRUE(caixa.exibidas.empty());
    });
}

TEST(FichasIdentificacaoUi, FichaMensagemTituloEmDuasLinhas) {
    executar([](mdiVUZ& j, CaixaMensagemRoteiro&) {
        auto janela = criarFichaMensagem();
        ASSERT_NE(janela, nullptr);
        janela->NumeroFicha("09A");
        janela->Titulo("Ficha 09A - Cálculo da Contribuição para o PIS/Pasep\r\nProdutos a Alíquotas Diferenciadas");
        janela->atribuirMensagem(textoFichaSemProduto("Ficha 04A - Cadastro de Produtos", "04A"));
        janela->exibir();
        auto* f = formulario<frmFichaMensagem>(j);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->lblCaption0->text(), QStringLiteral("Ficha 09A - Cálculo da Contribuição para o PIS/Pasep"));
        EXPECT_EQ(f->lblCaption1->text(), QStringLiteral("Produtos a Alíquotas Diferenciadas"));
        EXPECT_EQ(f->lblCaption1->x(), 1215 / 15);
        EXPECT_EQ(f->HelpContext(), 117);
        EXPECT_TRUE(f->lblMensagem->text().startsWith(QStringLiteral("Nenhum produto foi cadastrado")));
        capturar(*f, "frmFichaMensagem");
        janela.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(formulario<frmFichaMensagem>(j), nullptr);
    });
}

}  // namespace
