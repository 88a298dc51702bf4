#pragma once
// The application object: the program's identity, build and paths, the open statement, the
// command context, the sheet dispatcher, the start-up and stop, and the one place every command
// reaches the statement services.
//
// There is one VUZ while the program runs (VUZ::Atual()). It owns the menu object, the help
// service, the folder bar and the controller of the active sheet; it holds the open statement;
// it reaches the main window only through IJanelaPrincipal and the platform only through
// PlataformaVUZ, so tests build it over fakes without a desktop.
//
// How a command gets the open statement: VUZ::Atual()->DemonstrativoAberto() (nothing when
// none). While a command that saved the context runs, the statement it closed is named by
// DemonstrativoAbertoNoContexto().

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/Colecao.h"
#include "core/Depuracao.h"
#include "model/estrutura/ResultadoVerificacao.h"
#include "shell/Ambiente.h"
#include "shell/Dialogos.h"
#include "shell/IControladorFicha.h"
#include "shell/IJanelaPrincipal.h"
#include "shell/MenuOpcoes.h"
#include "shell/TreeView.h"

namespace zezav {

class ArquivoImportacao;
class Demonstrativo;
class E_ListaPendencias;
class E_ListaPendenciasImportacao;
class E_Parametros;
class IJanelaProgresso;
class V_DemonstrativoChave;
class S_Ajuda;
class S_Arquivo;
class S_BancoDeDados;
class S_CNPJ;
class S_Demonstrativo;
class S_Drive;
class S_Mensagem;
class S_Zivuda;
class ICaixaMensagem;
class V_DemonstrativoLista;

// What the application object needs of the platform. Every member may be left empty: the step
// that uses it is then skipped (tests leave out what they do not look at).
struct PlataformaVUZ {
    // Regional settings and fonts for the environment test.
    std::shared_ptr<IAmbiente> ambiente;
    // True when another instance of this program already runs (and this one now holds the
    // program's lock otherwise).
    std::function<bool()> outraInstancia;
    // Opens an address with the user's default handler.
    std::function<void(const std::string&)> abrirEndereco;
    // Shows the opening screen modally with the table date (the screen shows its year).
    std::function<void(const std::string&)> exibirAbertura;
    // Starts the news-feed check without waiting for it.
    std::function<void()> iniciarVerificacaoRSS;
    // Makes the shell's small dialogs.
    std::shared_ptr<IFabricaDialogos> dialogos;
    // The message box of fixed texts (second instance, questions of the window); the message
    // service's box when empty.
    std::shared_ptr<ICaixaMensagem> caixa;
    // Today's date; the clock's when empty.
    std::function<std::chrono::year_month_day()> hoje;
};

class VUZ {
public:
    explicit VUZ(PlataformaVUZ plataforma = {});
    ~VUZ();
    VUZ(const VUZ&) = delete;
    VUZ& operator=(const VUZ&) = delete;

    // The application object of the running program, or nullptr.
    static VUZ* Atual();
    // The help of the running application object; nothing when none runs.
    static S_Ajuda* AjudaAtual();

    // ================================================================ start-up and stop
    // Settles the build from the compiled-in build type (development version), the identity
    // texts, the table paths, the web address and the table date; the start routine's steps 4
    // to 8.
    void configurar();
    // The interactive start: a second instance ends here (false, after its message); then the
    // program folder becomes the current folder, the opening screen, the services, the daily
    // feed step, the environment test (false after its message), the preloads, the caption and
    // the window shown. True when the program goes on into the event loop.
    bool Iniciar(IJanelaPrincipal& pMDI);
    // True when another instance of the program runs (after its message).
    bool emExecucao();
    // The orderly way out: saves and closes any statement held, unloads the main window.
    // The start routine releases the services once the event loop has ended.
    void Sair();
    // True once Sair has run: nothing may reach the main window any more.
    bool encerrando() const { return mEncerrando; }
    // Asked before the main window closes: true when no record is being edited, or when the
    // user, told that the record being included or altered would be lost ("001480"), agrees to
    // discard it.
    bool podeEncerrar();
    // The daily feed step for today's date: when ULTIMAVERIFICACAO differs, starts the check
    // and writes today's date at once, whatever the check's outcome.
    void verificacaoDiaria();
    // The width of the sheet tree's pane in pixels, kept in the program's INI (key
    // LARGURAARVORE) across restarts. The reader gives the width stored, at least the minimum;
    // the starting width when none is stored or the text is no whole number (read without the
    // INI message: the key is written only once the user has widened the pane). The writer
    // writes only a width that differs from the one the reader gives.
    static constexpr int cLARGURA_ARVORE_INICIAL = 300, cLARGURA_ARVORE_MINIMA = 160;
    int larguraArvore() const;
    void larguraArvore(int largura);

    // ================================================================ identity, build, paths
    const std::string& getNome() const { return mNome; }
    void setNome(std::string v) { mNome = std::move(v); }
    const std::string& getVersao() const { return mVersao; }
    void setVersao(std::string v) { mVersao = std::move(v); }
    const std::string& getSigla() const { return mSigla; }
    void setSigla(std::string v) { mSigla = std::move(v); }
    const std::string& getNomeExtenso() const { return mNomeExtenso; }
    void setNomeExtenso(std::string v) { mNomeExtenso = std::move(v); }
    const std::string& getSiglaNomeArquivo() const { return mSiglaNomeArquivo; }
    void setSiglaNomeArquivo(std::string v) { mSiglaNomeArquivo = std::move(v); }
    const std::string& dataVersao() const { return mDataVersao; }
    void dataVersao(std::string v) { mDataVersao = std::move(v); }
    const std::string& tipoCompilacao() const { return mTipoCompilacao; }
    void tipoCompilacao(std::string v) { mTipoCompilacao = std::move(v); }
    const std::string& VersaoDesenvolvimento() const { return mVersaoDesenvolvimento; }
    void VersaoDesenvolvimento(std::string v) { mVersaoDesenvolvimento = std::move(v); }
    const std::string& URLSiteZOV() const { return mURLSiteZOV; }
    void URLSiteZOV(std::string v) { mURLSiteZOV = std::move(v); }
    // The caption of the main window: the name, and outside the delivered build its version,
    // build type and table date.
    std::string titulo() const;

    // The program folder.
    std::string getPath() const;
    // <program>/Demonstrativos/ (not created here).
    std::string getPathDemonstrativosArmazenados() const;
    // <program>/Demonstrativos Gravados/, made when missing at every call.
    std::string getPathDemonstrativosGravadosEntregaZOV() const;
    // The help file: <program>/<name>.
    void setAjuda(const std::string& nome);
    const std::string& getAjuda() const { return mAjudaArquivo; }
    // The path of a reference table by its property name ("XMLPerfis"); empty for another name.
    std::string caminhoXML(std::string_view propriedade) const;
    // INI DATAVERSAO / DESCRICAOVERSAO, read at every call (with the INI message when missing).
    std::string getDataVersao() const;
    std::string getDescricaoVersao() const;
    // The storage service with its two file paths; it keeps no credentials.
    void setBD(const std::string& caminhoMDB, const std::string& caminhoMDW);
    const std::shared_ptr<S_BancoDeDados>& getBD() const { return mBD; }
    static constexpr int getPeriodoAno() { return 1; }

    // ================================================================ shared objects
    MenuOpcoes& Menu() { return mMenu; }
    S_Ajuda& Ajuda() { return *mAjuda; }
    TreeView& Arvore() { return mArvore; }
    // The main window handed to Iniciar, or nullptr.
    IJanelaPrincipal* getMDI() const { return mMDI; }
    // Sets the main window without the start (tests).
    void MDI(IJanelaPrincipal* janela) { mMDI = janela; }
    IFabricaDialogos* Dialogos() const { return mPlataforma.dialogos.get(); }
    const std::shared_ptr<S_Zivuda>& Zivuda() const { return mZivuda; }
    const PlataformaVUZ& Plataforma() const { return mPlataforma; }
    // The start of the feed check, set once the window that runs it can be made.
    void definirVerificacaoRSS(std::function<void()> iniciar) { mPlataforma.iniciarVerificacaoRSS = std::move(iniciar); }

    // ================================================================ environment and files
    // The start-up test of the program folder, the regional settings and the fonts: true when
    // every test passes, false after the message of the first that fails.
    bool verificarConfiguracaoAmbiente();
    // The start-up test of the eighteen tables.
    bool validaMetaDados();
    // The two tests of a table-update file (versao: its development version).
    bool validaXMLUnico(const std::string& caminho, std::string& versao);
    bool validaConteudoXMLUnico(const std::string& caminho);
    // Opens an address with the user's default handler; nothing is checked or reported.
    void acessarURL(const std::string& endereco);

    // ================================================================ open statement, context
    Demonstrativo* DemonstrativoAberto() const { return mDemonstrativoAberto.get(); }
    // Shows a statement: status panels, folder bar and tree; its first sheet opens. Takes it.
    void abrirDemonstrativo(std::unique_ptr<Demonstrativo> objDemonstrativo);
    // Saves and closes the open statement and clears the window; nothing when none is open.
    // False when the statement could not be saved: it then stays open and shown (the user was
    // told why), so nothing typed is lost.
    bool fecharDemonstrativo();
    void SalvaContexto();
    void RestauraContexto();
    void descartaContexto();
    const std::string& DemonstrativoAbertoNoContexto() const { return mDemonstrativoAbertoNoContexto; }
    std::int16_t numPastaNoContexto() const { return mNumPastaNoContexto; }
    std::int16_t numFichaNoContexto() const { return mNumFichaNoContexto; }
    // A statement counts as open exactly while one of its sheets is active.
    bool existeDemonstrativoAberto() const { return existeFichaAberta(); }
    bool existeFichaAberta() const { return mTipoFichaAtiva != 0; }
    // The company name panel follows the open statement's name.
    void atualizaDadosDemonstrativo();
    // Commits the field being edited in the active sheet and saves the open statement; false
    // (nothing saved, the user told) when the field could not be committed.
    bool saiDoCampoDoForm();
    // True while saiDoCampoDoForm runs.
    static bool saindoDoCampo();

    // ================================================================ sheet dispatcher
    // Closes the active sheet and opens the sheet of the number in its controller; a number of
    // no row, or a controller that cannot open, leaves no sheet active.
    void abrirFicha(const std::string& strNumFicha);
    // Commits and saves (when the sheet's row says so), then closes and releases the controller.
    void fecharFichaAtiva();
    std::string NumeroFichaAtiva() const;
    std::uint8_t tipoFichaAtiva() const { return mTipoFichaAtiva; }
    IControladorFicha* ControladorAtivo() const { return mControlador.get(); }
    // A record of the active sheet is being included or altered (true), or no more (false).
    // Meanwhile every way out of the sheet is locked: the menus and the sheet tree.
    void registroEmEdicao(bool emEdicao);
    bool registroEmEdicao() const { return mRegistroEmEdicao; }

    // ================================================================ statement facade
    // Each passes the request on to the statement service (or the file service) unchanged and
    // gives its answer back; the service shows its own messages.
    std::unique_ptr<Demonstrativo> criarDemonstrativo(const V_DemonstrativoChave& dadosDemonstrativo);
    // True when a valid stored statement exists for the key; strNomeArquivo gets its path.
    bool existeDemonstrativo(const V_DemonstrativoChave& objDemonstrativo);
    bool existeDemonstrativo(const V_DemonstrativoChave& objDemonstrativo, std::string& strNomeArquivo);
    bool existeAlgumDemonstrativoArmazenado();
    // True when a statement is held and its stored file is there.
    bool arquivoDoAbertoExiste() const;
    void excluirDemonstrativo(const std::string& NomeChave);
    bool gravarDemonstrativo(const std::string& ArquivoOrigem, const std::string& ArquivoDestino, IJanelaProgresso& pEscala,
                             const Colecao<std::shared_ptr<E_Parametros>>& colParametros);
    // The open statement's verification; Falhou when none is open.
    ResultadoVerificacao verificarPendencias(IJanelaProgresso& Progresso,
                                             std::shared_ptr<E_ListaPendencias>& objListaPendencias);
    bool validarImportacao(const std::string& arquivo, E_ListaPendenciasImportacao& pendencias,
                           std::string& nomeArquivoCriado);
    // The import hands back the statement and the temporary stored file it wrote, which the
    // import command puts in place.
    bool importarDemonstrativo(const std::string& NomeArquivoOrigem, E_ListaPendenciasImportacao& objListaPendencias,
                               std::unique_ptr<Demonstrativo>& objDemonstrativo, std::string& arquivoTemporario);
    // The same two phases on an import file read once by the command.
    bool validarImportacao(const ArquivoImportacao& arquivo, const std::string& nomeArquivo,
                           E_ListaPendenciasImportacao& pendencias, std::string& nomeArquivoCriado);
    bool importarDemonstrativo(const ArquivoImportacao& arquivo, E_ListaPendenciasImportacao& objListaPendencias,
                               std::unique_ptr<Demonstrativo>& objDemonstrativo, std::string& arquivoTemporario);
    // Backup, restore and registration-data recovery of one listed statement.
    bool gravarCopiaSegurancaDemonstrativo(const V_DemonstrativoLista& linha, const std::string& destino,
                                           bool& cancelar);
    bool restaurarCopiaSegurancaDemonstrativo(const V_DemonstrativoLista& linha, bool& cancelar);
    bool recuperarDadosCadastrais(const V_DemonstrativoLista& linha, const std::string& destino);
    bool atualizarTabelasBase(const std::string& pathXMLUnico);
    bool atualizarAjuda(const std::string& caminhoAjuda, const std::string& nomeAjuda);
    bool verificarAjuda();
    void fecharAjuda();

    // The message box for fixed texts.
    std::shared_ptr<ICaixaMensagem> caixa() const;
    // Shows a fixed text (no message code) in that box under the main window's caption (the
    // program's name without a window); the answer, or the style's default without a box.
    int exibirTexto(const std::string& texto, int estilo);

private:
    void exibirDadosDemonstrativo();
    void limparDadosDemonstrativo();
    std::shared_ptr<S_Arquivo> arquivo() const;
    std::shared_ptr<S_Demonstrativo> servicoDemonstrativo() const;
    std::shared_ptr<S_Mensagem> mensagem() const;

    Rastro mRastro{"VUZ"};
    PlataformaVUZ mPlataforma;
    std::shared_ptr<S_BancoDeDados> mBD;
    IJanelaPrincipal* mMDI = nullptr;
    MenuOpcoes mMenu{*this};
    std::unique_ptr<Demonstrativo> mDemonstrativoAberto;
    std::map<std::string, std::string, std::less<>> mCaminhosXML;
    std::unique_ptr<S_Ajuda> mAjuda;
    TreeView mArvore{*this};

    std::shared_ptr<S_Mensagem> mServicoMensagem;
    std::shared_ptr<S_Drive> mServicoDrive;
    std::shared_ptr<S_Arquivo> mServicoArquivo;
    std::shared_ptr<S_Zivuda> mZivuda;
    std::shared_ptr<S_CNPJ> mServicoCNPJ;
    std::shared_ptr<S_Demonstrativo> mServicoDemonstrativo;

    std::string mDemonstrativoAbertoNoContexto;
    std::int16_t mNumPastaNoContexto = 0;
    std::int16_t mNumFichaNoContexto = 0;

    std::string mNome, mVersao, mSigla, mNomeExtenso, mSiglaNomeArquivo;
    std::string mDataVersao, mTipoCompilacao, mVersaoDesenvolvimento;
    std::string mURLSiteZOV;
    std::string mAjudaArquivo;

    std::unique_ptr<IControladorFicha> mControlador;
    std::uint8_t mTipoFichaAtiva = 0;
    bool mEncerrando = false;
    bool mRegistroEmEdicao = false;
};

}  // namespace zezav
