/*
 * Carries out the commands that verify the open statement, transmit delivery files and print their
 * receipts, and registers these and the two write commands with the action factory. Transmit and
 * print hand themselves to the drive dialog as its action, and executaOperacao then runs while
 * that dialog is still shown. There the drive decides the path: the program's drive leads through
 * exibirGravados to a list served by an IOperacaoGravados object, another drive to a single file
 * handled directly. Hence mDialogoDrive is set just before exibirModal and cleared after it, and
 * the operation object stays on the stack while its list is shown.
 */
#include "delivery/AcoesEntrega.h"

#include <filesystem>
#include <optional>

#include "core/ErroArquivo.h"
#include "core/ICaixaMensagem.h"
#include "core/IJanelaProgresso.h"
#include "core/S_Drive.h"
#include "core/S_Mensagem.h"
#include "core/S_Zivuda.h"
#include "delivery/GravacaoEntrega.h"
#include "delivery/ImpressaoEntrega.h"
#include "delivery/LigacaoEntrega.h"
#include "delivery/P_DemonstrativoEntrega.h"
#include "delivery/RelacaoPendencias.h"
#include "model/estrutura/E_ListaPendencias.h"
#include "reference/S_CNPJ.h"
#include "servicos/F_Servicos.h"
#include "shell/F_Acao.h"
#include "shell/MenuOpcoes.h"
#include "shell/VUZ.h"
#include "statement/S_Demonstrativo.h"
#include "statement/S_FormLista.h"

namespace zezav {

namespace fs = std::filesystem;

namespace {

constexpr std::int16_t cAJUDA_TRANSMITIR = 19;
constexpr std::int16_t cAJUDA_IMPRIMIR_RECIBO = 23;
// Position of the periodicity in a delivery file's name (1-based): "1" monthly, "2" semiannual.
constexpr std::size_t cPOSICAO_PERIODICIDADE = 24;

// Falls back to a message service of its own when the services supply none, so callers need no
// null check.
S_Mensagem& mensagens() {
    static S_Mensagem propria;
    auto m = F_Servicos().Mensagem();
    return m ? *m : propria;
}

// A box with a fixed text; without a title, the main window's caption.
int caixaTexto(const std::string& texto, int estilo, std::string titulo = {}) {
    VUZ* v = VUZ::Atual();
    std::shared_ptr<ICaixaMensagem> caixa = v ? v->caixa() : mensagens().CaixaMensagem();
    // With no box to show, the style's default answer is returned as if the user had chosen it, so
    // a question such as the certificate one still gets a result.
    if (!caixa) return CaixaMensagemRoteiro::respostaPadrao(estilo);
    // The main window's caption wins over the program's title; without a current VUZ an untitled
    // box stays untitled.
    if (titulo.empty() && v) titulo = v->getMDI() ? v->getMDI()->titulo() : v->titulo();
    return caixa->exibir(texto, estilo, titulo);
}

// The periodicity character of a delivery file's name ("" when the name is shorter).
char periodicidadeDoNome(const std::string& caminho) {
    const std::string nome = fs::path(caminho).filename().string();
    // A 24-character name gives nome[23], its last character; a 23-character one gives '\0', which
    // matches neither periodicity in the callers.
    return nome.size() >= cPOSICAO_PERIODICIDADE ? nome[cPOSICAO_PERIODICIDADE - 1] : '\0';
}

// The comparison is of exact text, so the drive must arrive spelled just as the drive service
// spells it.
bool driveDoPrograma(const std::string& drive) { return drive == F_Servicos().Drive()->cDriveAplicacao(); }

// The delivery files of the delivery folder; nothing when the folder could not be read (the user
// has been told), which is not the same as an empty folder.
std::shared_ptr<ColecaoDemonstrativosLista> gravadosParaEntrega(VUZ& vuz) {
    return F_Servicos().Demonstrativo()->obtemVisaoListaDemonstrativos(
        S_Demonstrativo::cTipoListaDemonstrativoGravadoEntregaZOV, vuz.getPathDemonstrativosGravadosEntregaZOV(), false, "");
}

// Shows the delivery files of the list for the operation; False, after "005120", when there is
// none (and without a word when the folder could not be read: that was told already).
bool exibirGravados(const std::shared_ptr<ColecaoDemonstrativosLista>& lista, IFabricaDialogosEntrega* fabrica,
                    const IDialogoSelecionarGravados::Configuracao& configuracao, IOperacaoGravados& operacao) {
    if (!lista || lista->Count() == 0) {
        if (lista) mensagens().exibeMensagemErro("005120", Botao::cINFORMACAO);
        return false;
    }
    // The dialog gets the list and the operation by reference, and both belong to the caller, so
    // exibir must be done with them when it returns. Without a maker or a dialog nothing is shown,
    // yet the answer is still True.
    if (auto dialogo = fabrica ? fabrica->criarSelecionarGravados() : nullptr) dialogo->exibir(configuracao, *lista, operacao);
    return true;
}

// The receipt printing of the rows chosen in the delivery-file list.
class ImpressaoRecibosGravados final : public IOperacaoGravados {
public:
    bool impressaoRecibo() const override { return true; }
    void executaOperacao(const Colecao<std::string>& caminhos, IFormGravados&) override {
        if (caminhos.Count() > 0) impressaoEntrega()->imprimirRecibos(caminhos);
    }
};

// Runs one step of the transmission; a run-time failure shows its message with Retry and
// Cancel: Retry runs the step again, Cancel answers False.
template <class F>
bool passo(F&& corpo) {
    // Each round starts with a fresh code and description, so a retry that fails differently does
    // not carry the earlier text. The body may run several times and must therefore start its work
    // over each time.
    for (;;) {
        std::string codigo;
        std::optional<std::string> descricao;
        try {
            corpo();
            return true;
        } catch (const fs::filesystem_error& e) {
            // filesystem_error derives from std::exception, so this handler has to stand first;
            // below the general one it would never be reached and the error would lose its
            // specific message code.
            depurar(rotuloErro("A_TransmitirDemonstrativo - executaOperacao - ERRO:", e.code().value(), e.what(), "zezav"));
            codigo = S_Mensagem::obtemCodigoErroPorNumeroErroVB(numeroErroArquivo(e.code()));
        } catch (const std::exception& e) {
            depurar(rotuloErro("A_TransmitirDemonstrativo - executaOperacao - ERRO:", 5, e.what(), "zezav"));
            codigo = "998010";
            descricao = e.what();
        }
        // Any answer other than Retry counts as Cancel, including one that comes from closing the
        // box.
        if (mensagens().exibeMensagemErro(codigo, Botao::cREPETIR_CANCELAR | Botao::cPERGUNTA, {}, descricao) !=
            Botao::cREPETIR)
            return false;
    }
}

}  // namespace

std::vector<std::string> IFabricaDialogosEntrega::unidades() { return F_Servicos().Drive()->IncluirDrives(); }

// ==================================================================== code 5

A_VerificarPendDemonst::A_VerificarPendDemonst(VUZ& vuz, std::shared_ptr<IFabricaDialogosEntrega> fabrica)
    : AcaoBase("A_VerificarPendDemonst", false, false), mVUZ(vuz), mFabrica(std::move(fabrica)) {}

// The verification itself runs inside exibir, through the callback that captures this, so the
// action must outlive that call. Without a window nothing is verified.
void A_VerificarPendDemonst::executa() {
    protegido("A_VerificarPendDemonst - executa", [&] {
        auto janela = mFabrica ? mFabrica->criarVerificandoPendencias() : nullptr;
        if (!janela) return;
        janela->exibir([this](IJanelaProgresso& j) { executaOperacao(j); });
    });
}

void A_VerificarPendDemonst::executaOperacao(IJanelaProgresso& janela) {
    protegido("A_VerificarPendDemonst - executaOperacao", [&] {
        // A list left from an earlier run must not be taken for the result of this one if the
        // verification fails before filling it.
        mLista.reset();
        janela.progresso(0, 100);
        ResultadoVerificacao r = ResultadoVerificacao::Falhou;
        try {
            r = mVUZ.verificarPendencias(janela, mLista);
        } catch (...) {
            // The progress window is closed before the exception travels on to the surrounding
            // protegido; otherwise it would still be open while the failure is handled.
            janela.fechar();
            throw;
        }
        // Closed before the result is shown, so that the message or the pending-item window does
        // not appear while the progress window is still up.
        janela.fechar();
        switch (r) {
            case ResultadoVerificacao::SemPendencias:
                mensagens().exibeMensagemErro("005030", Botao::cINFORMACAO);
                break;
            case ResultadoVerificacao::ComPendencias:
                // The window needs both the list and the open statement it describes; if either is
                // lacking, or there is no maker, nothing opens.
                if (mLista && mVUZ.DemonstrativoAberto() && mFabrica)
                    if (auto lista = mFabrica->criarRelacaoPendencias()) lista->exibir(*mVUZ.DemonstrativoAberto(), mLista);
                break;
            case ResultadoVerificacao::Falhou:
                // Receives a bare pointer to whatever the run collected, possibly null, which is
                // why mLista is released only after the switch.
                avisarVerificacaoInterrompida(mensagens(), mLista.get());
                break;
        }
    });
    // Stands after the guarded block so that the early exits and failures handled there also leave
    // no list behind.
    mLista.reset();
}

// ==================================================================== delivery-file list

void ordenarListaGravados(MatrizLista& matriz, bool impressaoRecibo) {
    using L = S_FormLista;
    // The flag beside each column is true for ascending, and a column counts only between rows
    // equal in all those before it. For receipt printing !impressaoRecibo is false, so
    // "Transmitido" sorts descending and "Sim" comes before an empty cell.
    matriz.ordenar({{L::cColTransmitido, !impressaoRecibo},
                    {L::cColNomeEmpresarial, true},
                    {L::cColPeriodicidade, true},
                    {L::cColMesAno, false},
                    {L::cColTipo, false},
                    {L::cColCNPJ, true}});
}

Colecao<std::string> caminhosSelecionados(const MatrizLista& matriz, const std::vector<int>& selecionadas) {
    Colecao<std::string> r;
    const auto linhas = S_FormLista::armazenaDemonstrativosSelecionadosSelecaoMultipla(matriz, selecionadas);
    // Colecao counts from 1: three chosen rows are items 1, 2 and 3.
    for (int i = 1; i <= linhas.Count(); ++i) r.Add(linhas.Item(i)->NomeArquivoArmazenamento());
    return r;
}

// ==================================================================== transmission of the list

A_TransVariosDemonst::A_TransVariosDemonst() : AcaoBase("A_TransVariosDemonst", false, false) {}

// The buttons stay disabled for the whole run, so that no second run can be started from the list
// meanwhile. The returns below leave only the lambda, and so the last line enables the buttons
// again after an early stop too.
void A_TransVariosDemonst::executaOperacao(const Colecao<std::string>& caminhos, IFormGravados& form) {
    form.habilitarBotoes(false);
    protegido("A_TransVariosDemonst - executaOperacao", [&] {
        F_Servicos servicos;
        auto entrega = entregaDemonstrativo(servicos);
        auto zivuda = servicos.Zivuda();
        // Checked once before the loop: if either service is lacking, no file is sent at all.
        if (!entrega || !zivuda) {
            mensagens().exibeMensagemErro(std::string(cMSG_OPERACAO_INDISPONIVEL), Botao::cINFORMACAO);
            return;
        }
        bool avisoSemestral = false;
        for (int i = 1; i <= caminhos.Count(); ++i) {
            const std::string& caminho = caminhos.Item(i);
            std::string versao, cnpj, nome;
            // Validation also fills in the CNPJ and name used for the transmission below; the
            // strings are declared inside the loop so that nothing carries over from the previous
            // file.
            if (!entrega->ValidaDemonstrativoGravadoZOV(caminho, versao, cnpj, nome)) {
                caixaTexto("O arquivo de demonstrativo selecionado não é válido.", Botao::cINFORMACAO,
                           A_TransmitirDemonstrativo::cTITULO);
                // Files already sent stay sent and marked. With three paths and the second
                // invalid, the first has gone out and the third is not even validated.
                form.ocultar();
                return;
            }
            const bool certificado = form.certificado();
            // For files of periodicity 1, 2 and 2 the notice appears once, before the second file.
            // The flag is local, so another "&Ok" shows the notice again.
            if (periodicidadeDoNome(caminho) == '2' && !avisoSemestral) {
                mensagens().exibeMensagemErro("005144", Botao::cINFORMACAO);
                avisoSemestral = true;
            }
            // The row of the file sent is marked, whatever the order the rows were selected in.
            if (zivuda->Transmitir(form.janela(), caminho, certificado ? 1 : 0, S_CNPJ::formataCNPJ(cnpj) + nome))
                form.marcarTransmitido(caminho);
        }
    });
    form.habilitarBotoes(true);
}

// ==================================================================== code 10

A_TransmitirDemonstrativo::A_TransmitirDemonstrativo(VUZ& vuz, std::shared_ptr<IFabricaDialogosEntrega> fabrica)
    : AcaoBase("A_TransmitirDemonstrativo", true, true), mVUZ(vuz), mFabrica(std::move(fabrica)) {}

void A_TransmitirDemonstrativo::executa() {
    protegido("A_TransmitirDemonstrativo - executa", [&] {
        const fs::path pasta = S_Zivuda::pastaConfiguracao();
        std::error_code ec;
        // The folder and the INI name are joined as plain text, so the separator must already be
        // in one of them. The overload with ec answers false on an error instead of throwing, and
        // an unreadable folder is thus treated as not installed.
        if (pasta.empty() || !fs::is_regular_file(pasta.string() + std::string(S_Zivuda::cArquivoINI), ec)) {
            F_Servicos().Zivuda()->exibirNaoInstalado();
            return;
        }
        auto dialogo = mVUZ.Dialogos() ? mVUZ.Dialogos()->criarSelecionarDrive() : nullptr;
        if (!dialogo) return;
        dialogo->atribuirTitulo(cTITULO);
        dialogo->AtribuirHelpContext(cAJUDA_TRANSMITIR);
        dialogo->Acao(this);
        // The dialog is owned by this lambda; the bare pointer lets executaOperacao reach it and
        // is valid only while the dialog exists.
        mDialogoDrive = dialogo.get();
        dialogo->exibirModal();
        mDialogoDrive = nullptr;
    });
    // Repeated outside the guarded block for the case where exibirModal is left by an exception
    // and the reset inside is skipped.
    mDialogoDrive = nullptr;
}

int A_TransmitirDemonstrativo::contarArquivosDaUnidade(const std::string& drive, std::string& nome) {
    int n = 0;
    // An unreadable drive makes the iterator throw; the caller runs this within passo, which turns
    // that into the Retry and Cancel question. The count is local, so a retry starts from zero.
    for (const auto& e : fs::directory_iterator(drive)) {
        const std::string nomeEntrada = e.path().filename().string();
        // Folders, hidden files and anything that is not a plain file do not count.
        if (nomeEntrada.empty() || nomeEntrada.front() == '.' || !e.is_regular_file()) continue;
        ++n;
        // With several files this is whichever came last in an unspecified directory order, so the
        // name is meaningful only when the count is 1. With no file, nome keeps the value it came
        // with.
        nome = nomeEntrada;
    }
    return n;
}

void A_TransmitirDemonstrativo::executaOperacao(const std::string& drive) {
    protegido("A_TransmitirDemonstrativo - executaOperacao", [&] { operacao(drive); });
}

void A_TransmitirDemonstrativo::operacao(const std::string& drive) {
    IDialogoSelecionarDrive* dialogoDrive = mDialogoDrive;
    auto habilitarOk = [dialogoDrive](bool h) {
        if (dialogoDrive) dialogoDrive->habilitarOk(h);
    };
    // Cancel at a failed step ends the command: the drive dialog closes.
    auto encerrar = [dialogoDrive] {
        if (dialogoDrive) dialogoDrive->ocultar();
    };
    // "&Ok" is disabled while the command works; each return below must then either enable it
    // again or close the drive dialog through encerrar.
    habilitarOk(false);
    F_Servicos servicos;

    if (driveDoPrograma(drive)) {
        std::shared_ptr<ColecaoDemonstrativosLista> lista;
        // Only reading the folder can be retried here. Cancel closes the drive dialog, whereas a
        // null list without an exception goes on to exibirGravados, which answers False.
        if (!passo([&] { lista = gravadosParaEntrega(mVUZ); })) return encerrar();
        A_TransVariosDemonst varios;
        if (!exibirGravados(lista, mFabrica.get(),
                            {"Transmitir via internet - Demonstrativos gravados para entrega à ZIZ",
                             "Selecionar, na lista abaixo, um demonstrativo para transmissão.", true},
                            varios)) {
            // No list was shown, so the drive dialog stays usable and the user can pick another
            // drive.
            habilitarOk(true);
            return;
        }
        return encerrar();
    }

    int quantidade = 0;
    std::string nome;
    if (!passo([&] { quantidade = contarArquivosDaUnidade(drive, nome); })) return encerrar();
    // No file and two files are refused alike: the one to send must be unambiguous.
    if (quantidade != 1) {
        caixaTexto("A unidade selecionada somente deverá conter o arquivo do demonstrativo a ser transmitido.",
                   Botao::cINFORMACAO);
        habilitarOk(true);
        return;
    }
    const std::string caminho = servicos.Drive()->concatenaCaminhoComArquivo(drive, nome);
    auto entrega = entregaDemonstrativo(servicos);
    std::string versao, cnpj, empresa;
    // A missing delivery service ends in the same message as an invalid file, since neither can be
    // validated.
    if (!entrega || !entrega->ValidaDemonstrativoGravadoZOV(caminho, versao, cnpj, empresa)) {
        caixaTexto("A unidade selecionada não contém um arquivo de demonstrativo válido.", Botao::cINFORMACAO);
        habilitarOk(true);
        return;
    }
    std::int16_t certificado = 0;
    // Periodicity 1 is sent with a certificate without asking, periodicity 2 as the user answers,
    // and anything else, including a name too short to tell, with 0. The notice for periodicity 2
    // follows whatever the answer was.
    switch (periodicidadeDoNome(caminho)) {
        case '1':
            certificado = 1;
            break;
        case '2':
            certificado = caixaTexto("Deseja transmitir o demonstrativo com Certificação Digital?",
                                     Botao::cSIM_NAO | Botao::cPERGUNTA) == Botao::cSIM
                              ? 1
                              : 0;
            mensagens().exibeMensagemErro("005144", Botao::cINFORMACAO);
            break;
        default:
            break;
    }
    // Without a drive dialog the window handle passed is 0.
    servicos.Zivuda()->Transmitir(dialogoDrive ? dialogoDrive->janela() : 0, caminho, certificado,
                                  S_CNPJ::formataCNPJ(cnpj) + empresa);
    habilitarOk(true);
}

// ==================================================================== code -9

A_SelecionarReciboParaImpressao::A_SelecionarReciboParaImpressao(VUZ& vuz, std::shared_ptr<IFabricaDialogosEntrega> fabrica)
    : AcaoBase("A_SelecionarReciboParaImpressao", true, true), mVUZ(vuz), mFabrica(std::move(fabrica)) {}

// Unlike the transmission command, this one does not look for the transmission program's INI
// before opening the drive dialog.
void A_SelecionarReciboParaImpressao::executa() {
    protegido("A_SelecionarReciboParaImpressao - executa", [&] {
        auto dialogo = mVUZ.Dialogos() ? mVUZ.Dialogos()->criarSelecionarDrive() : nullptr;
        if (!dialogo) return;
        dialogo->atribuirTitulo("Imprimir Recibo");
        dialogo->AtribuirHelpContext(cAJUDA_IMPRIMIR_RECIBO);
        dialogo->Acao(this);
        mDialogoDrive = dialogo.get();
        dialogo->exibirModal();
        mDialogoDrive = nullptr;
    });
    mDialogoDrive = nullptr;
}

void A_SelecionarReciboParaImpressao::executaOperacao(const std::string& drive) {
    protegido("A_SelecionarReciboParaImpressao - executaOperacao", [&] {
        if (driveDoPrograma(drive)) {
            ImpressaoRecibosGravados impressao;
            // The drive dialog closes only after a list was offered; with an empty or unreadable
            // folder it stays open for another choice.
            if (exibirGravados(gravadosParaEntrega(mVUZ), mFabrica.get(),
                               {"Imprimir Recibo - Demonstrativos Gravados para Entrega à ZIZ",
                                "Selecionar, na lista abaixo, os demonstrativos cujos recibos serão impressos.", false},
                               impressao) &&
                mDialogoDrive)
                mDialogoDrive->ocultar();
            return;
        }
        // Another drive: the delivery file in its root (the search shows its own messages).
        const std::string caminho = F_Servicos().Demonstrativo()->ObterArquivoReciboDisquete(drive);
        if (caminho.empty()) return;
        // The single file is wrapped in a collection so that it takes the same printing route as
        // rows chosen in the list.
        Colecao<std::string> arquivos;
        arquivos.Add(caminho);
        impressaoEntrega()->imprimirRecibos(arquivos);
    });
}

// ==================================================================== registration

void registrarAcoesEntrega(std::shared_ptr<IFabricaDialogosEntrega> fabrica) {
    using M = MenuOpcoes;
    // Each registered function holds its own share of the maker, which therefore lives as long as
    // the registrations, and a new action is built at each call.
    F_Acao::registrar(M::cVERIFICAR_PENDENCIAS_DEMONSTRATIVO, [fabrica](VUZ& v) -> std::unique_ptr<IAcao> {
        return std::make_unique<A_VerificarPendDemonst>(v, fabrica);
    });
    F_Acao::registrar(M::cGRAVAR_DEMONSTRATIVO_PARA_ENTREGA, [fabrica](VUZ& v) -> std::unique_ptr<IAcao> {
        return std::make_unique<A_GravarDemonstrativoEntregaZOV>(v, fabrica);
    });
    // Built before the open statement is closed: it keeps the statement's row.
    F_Acao::registrar(M::cGRAVAR_DEMONSTRATIVO_CORRENTE, [fabrica](VUZ& v) -> std::unique_ptr<IAcao> {
        auto a = std::make_unique<A_GravarDemonstrativoCorrente>(v, fabrica);
        a->AtribuirDemonstrativo(
            S_FormLista::armazenaDemonstrativoCorrente(v.DemonstrativoAberto(), v.getVersao(), v.VersaoDesenvolvimento()));
        return a;
    });
    F_Acao::registrar(M::cTRANSMITIR_DEMONSTRATIVO, [fabrica](VUZ& v) -> std::unique_ptr<IAcao> {
        return std::make_unique<A_TransmitirDemonstrativo>(v, fabrica);
    });
    F_Acao::registrar(M::cIMPRIMIR_RECIBO, [fabrica](VUZ& v) -> std::unique_ptr<IAcao> {
        return std::make_unique<A_SelecionarReciboParaImpressao>(v, fabrica);
    });
}

}  // namespace zezav
