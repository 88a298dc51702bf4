/*
 * Holds the state of the running program and ties its services, main window, open statement and
 * active sheet together. configurar sets the identity that Iniciar needs for its checks and the
 * title; Iniciar then takes the services, checks the environment and shows the window, and Sair
 * undoes this. A statement given to abrirDemonstrativo is owned here and shown through the folder
 * tree, which calls back into abrirFicha to make one sheet controller active. Closing runs the
 * other way: save, close the sheet, close the statement, release it. The controller holds a plain
 * pointer to the statement, so it has to go first.
 */
#include "shell/VUZ.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "core/ICaixaMensagem.h"
#include "core/Programa.h"
#include "core/S_Ajuda.h"
#include "core/S_Arquivo.h"
#include "core/S_BancoDeDados.h"
#include "core/S_Depuracao.h"
#include "core/S_Mensagem.h"
#include "core/S_Zivuda.h"
#include "core/TabelasReferencia.h"
#include "core/Texto.h"
#include "core/VerificacaoTabelas.h"
#include "model/estrutura/Perfil.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Calendario.h"
#include "servicos/F_Servicos.h"
#include "shell/F_ControladorFicha.h"
#include "statement/Demonstrativo.h"
#include "statement/P_Demonstrativo.h"
#include "statement/S_Demonstrativo.h"

namespace zezav {

namespace fs = std::filesystem;

namespace {

// A static inside a function is created at its first use, so the pointer can be read at any
// moment, also before a VUZ exists, when it is null.
VUZ*& atual() {
    static VUZ* v = nullptr;
    return v;
}

// True only while saiDoCampoDoForm commits the field being edited; code reached from that commit
// can ask for it through saindoDoCampo.
bool& saindo() {
    static bool s = false;
    return s;
}

// The eighteen table properties and their files.
constexpr std::pair<std::string_view, std::string_view> cTABELAS[] = {
    {"XMLPerfis", "Perfis.xml"},
    {"XMLPerfisFichas", "PerfisFichas.xml"},
    {"XMLFichas", "Fichas.xml"},
    {"XMLLinhas", "Linhas.xml"},
    {"XMLMensagens", "mensagens.xml"},
    {"XMLAtividadesEconomicas", "AtividadesEconomicas.xml"},
    {"XMLNaturezasJuridicas", "NaturezasJuridicas.xml"},
    {"XMLProdutosADContribuinte", "ProdutosADContribuinte.xml"},
    {"XMLProdutosADSubstituto", "ProdutosADSubstituto.xml"},
    {"XMLProdutosAUContribuinte", "ProdutosAUContribuinte.xml"},
    {"XMLProdutosAUSubstituto", "ProdutosAUSubstituto.xml"},
    {"XMLTipoContribuinte", "TipoContribuinte.xml"},
    {"XMLTipoEntidade", "TipoEntidade.xml"},
    {"XMLTipoLogradouro", "TipoLogradouro.xml"},
    {"XMLTipoCredito", "TipoCredito.xml"},
    {"XMLOrigemCredito", "OrigemCredito.xml"},
    {"XMLRegimeIncidencia", "RegimeIncidencia.xml"},
    {"XMLReceita", "CodigoReceita.xml"},
};

// The authority's public web site, opened by the About boxes and the web-site command.
constexpr std::string_view cURL_SITE = "https://www.zevalia.example/zezav";

// Day and month are padded to two digits and the year to four, so day 5 of month 3 starts with
// 05/03. verificacaoDiaria compares this text with the stored one, so a change of format would
// make the check run again.
std::string dataDDMMAAAA(const std::chrono::year_month_day& d) {
    char t[32];
    std::snprintf(t, sizeof t, "%02u/%02u/%04d", static_cast<unsigned>(d.day()), static_cast<unsigned>(d.month()),
                  static_cast<int>(d.year()));
    return t;
}

// Today's date on the machine's clock and time zone.
std::chrono::year_month_day dataLocalDeHoje() {
    const std::time_t agora = std::time(nullptr);
    std::tm local{};
    localtime_r(&agora, &local);
    // std::tm counts years from 1900 and months from 0, while chrono wants the real year and
    // months from 1: tm_year 100 and tm_mon 0 give January 2000.
    return std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                       std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                       std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

// With no debug service current the text is dropped, so callers need no test of their own.
void registrarLog(std::string_view texto) {
    if (auto* d = S_Depuracao::Atual()) d->Log(texto);
}

}  // namespace

VUZ::VUZ(PlataformaVUZ plataforma)
    : mPlataforma(std::move(plataforma)), mAjuda(std::make_unique<S_Ajuda>()) {
    // The file service is taken now: the table date is read before the services are set up.
    mServicoArquivo = F_Servicos().Arquivo();
    // The last VUZ constructed becomes the current one; an earlier one is no longer reachable
    // through Atual().
    atual() = this;
}

// The controller is released before the statement it points to. Nothing is saved here: saving
// belongs to Sair, which has to run earlier. The current pointer is cleared only if it is still
// this object, so a newer VUZ stays registered.
VUZ::~VUZ() {
    mControlador.reset();
    mTipoFichaAtiva = 0;
    mDemonstrativoAberto.reset();
    if (atual() == this) atual() = nullptr;
}

VUZ* VUZ::Atual() { return atual(); }

S_Ajuda* VUZ::AjudaAtual() {
    VUZ* v = atual();
    return v ? &v->Ajuda() : nullptr;
}

// ==================================================================== identity, build, paths

void VUZ::configurar() {
    mDataVersao = getDataVersao();
    mTipoCompilacao.clear();
    mVersaoDesenvolvimento.clear();
    // Finds the row of the build type in use and copies its development version. Without a
    // matching row both texts stay empty, as cleared above.
    for (const auto& t : Programa::cTIPOS_COMPILACAO) {
        if (t.tipo == Programa::tipoCompilacao()) {
            mTipoCompilacao = std::string(t.tipo);
            mVersaoDesenvolvimento = std::string(t.versaoDesenvolvimento);
            break;
        }
    }
    setNome(std::string(Programa::cNOME));
    setVersao(std::string(Programa::cVERSAO_PROGRAMA));
    setSigla(std::string(Programa::cSIGLA));
    setNomeExtenso(std::string(Programa::cNOME_EXTENSO));
    setSiglaNomeArquivo(std::string(Programa::cSIGLA_NOME_ARQUIVO));
    // The help file is named after the short file name, so this must follow setSiglaNomeArquivo.
    // setAjuda also hands the full path to the table context.
    setAjuda(mSiglaNomeArquivo + ".chm");
    mCaminhosXML.clear();
    for (const auto& [propriedade, arquivo] : cTABELAS)
        mCaminhosXML[std::string(propriedade)] = Programa::caminhoTabela(arquivo).string();
    URLSiteZOV(std::string(cURL_SITE));

    // The table checks read the same identity and build.
    ContextoTabelas& c = contextoTabelas();
    c.siglaNomeArquivo = mSiglaNomeArquivo;
    c.sigla = mSigla;
    c.nome = mNome;
    c.dataVersao = mDataVersao;
    c.tipoCompilacao = mTipoCompilacao;
    c.versaoDesenvolvimento = mVersaoDesenvolvimento;
}

std::string VUZ::titulo() const {
    std::string t = mNome;
    // A production build shows the bare name; other builds add the development version, the build
    // type and the table date, so the title must be set again whenever that date changes.
    if (mTipoCompilacao != Programa::cVERSAO_PRODUCAO)
        t += " - Versão: " + mVersaoDesenvolvimento + " - " + mTipoCompilacao + " - " + mDataVersao;
    return t;
}

std::string VUZ::getPath() const { return Programa::pasta().string(); }

// The result ends in a slash, unlike that of getPath, so a file name can be appended directly.
std::string VUZ::getPathDemonstrativosArmazenados() const {
    return (Programa::pasta() / std::string(Programa::cPASTA_DEMONSTRATIVOS)).string() + "/";
}

std::string VUZ::getPathDemonstrativosGravadosEntregaZOV() const {
    const fs::path p = Programa::pasta() / std::string(Programa::cPASTA_DEMONSTRATIVOS_GRAVADOS);
    std::error_code ec;
    // The test does not throw: an error while looking counts as a missing folder. The creation
    // makes just the last level, so the program folder itself must exist.
    if (!fs::is_directory(p, ec)) fs::create_directory(p);  // a failure reaches the caller
    return p.string() + "/";
}

void VUZ::setAjuda(const std::string& nome) {
    mAjudaArquivo = (Programa::pasta() / nome).string();
    contextoTabelas().arquivoAjuda = mAjudaArquivo;
}

// An unknown property gives an empty path instead of an error. The map is filled by configurar, so
// before that every property is unknown.
std::string VUZ::caminhoXML(std::string_view propriedade) const {
    auto it = mCaminhosXML.find(propriedade);
    return it == mCaminhosXML.end() ? std::string() : it->second;
}

std::string VUZ::getDataVersao() const { return arquivo()->LerINI(std::string(Programa::cSECAO_INI), "DATAVERSAO"); }

std::string VUZ::getDescricaoVersao() const {
    return arquivo()->LerINI(std::string(Programa::cSECAO_INI), "DESCRICAOVERSAO");
}

// Until this has run mBD is null, and Iniciar then skips the connection and the version check, as
// Sair skips the disconnection. The two paths are only written to the log.
void VUZ::setBD(const std::string& caminhoMDB, const std::string& caminhoMDW) {
    // The storage service works over plain files: the two paths are the whole of its set-up,
    // and no user name or password is made for it.
    mBD = F_Servicos().BancoDeDados();
    depurar("VUZ - setBD - " + caminhoMDB + " - " + caminhoMDW);
}

// The service held by this object comes first; the registry is asked only while the field is still
// empty. The accessors for the statement and message services work alike and so can be used before
// Iniciar has filled their fields.
std::shared_ptr<S_Arquivo> VUZ::arquivo() const { return mServicoArquivo ? mServicoArquivo : F_Servicos().Arquivo(); }

std::shared_ptr<S_Demonstrativo> VUZ::servicoDemonstrativo() const {
    return mServicoDemonstrativo ? mServicoDemonstrativo : F_Servicos().Demonstrativo();
}

std::shared_ptr<S_Mensagem> VUZ::mensagem() const { return mServicoMensagem ? mServicoMensagem : F_Servicos().Mensagem(); }

// A message box supplied by the platform wins over that of the message service. The result may be
// null when neither exists, so callers test it before use.
std::shared_ptr<ICaixaMensagem> VUZ::caixa() const {
    if (mPlataforma.caixa) return mPlataforma.caixa;
    auto m = mensagem();
    return m ? m->CaixaMensagem() : nullptr;
}

// The window's title is asked for only while the window is there and the program is not ending;
// otherwise the program name serves. Without a message box the default answer for the style is
// returned, so callers get a reply in either case.
int VUZ::exibirTexto(const std::string& texto, int estilo) {
    const std::string titulo = mMDI && !mEncerrando ? mMDI->titulo() : mNome;
    auto c = caixa();
    return c ? c->exibir(texto, estilo, titulo) : CaixaMensagemRoteiro::respostaPadrao(estilo);
}

// ==================================================================== start-up and stop

bool VUZ::emExecucao() {
    // A platform without this hook counts as having no other instance, and the start goes on.
    if (!mPlataforma.outraInstancia || !mPlataforma.outraInstancia()) return false;
    if (auto c = caixa()) c->exibir("Já existe uma seção aberta para o aplicativo. ", Botao::cCRITICO, mNome + " - " + mNomeExtenso);
    return true;
}

// Runs the start-up checks in a fixed order and stops at the first that fails. Each way out has to
// switch the hourglass off again, and false tells the caller that the window was not shown.
bool VUZ::Iniciar(IJanelaPrincipal& pMDI) {
    pMDI.ampulheta(true);
    if (emExecucao()) {
        pMDI.ampulheta(false);
        return false;
    }
    // The program folder becomes the current folder.
    std::error_code ec;
    // The error code is not examined: a folder that cannot be entered does not stop the start.
    fs::current_path(Programa::pasta(), ec);
    if (mPlataforma.exibirAbertura) mPlataforma.exibirAbertura(mDataVersao);

    F_Servicos registro;
    mServicoMensagem = registro.Mensagem();
    mServicoDrive = registro.Drive();
    mZivuda = registro.Zivuda();
    mServicoCNPJ = registro.CNPJ();
    mServicoDemonstrativo = registro.Demonstrativo();
    mServicoArquivo = registro.Arquivo();
    // The list of a company root's statements leaves out the one a running command closed.
    if (auto p = registro.PerDemonstrativo())
        p->DemonstrativoAbertoNoContexto([] {
            // Looks the object up at each call instead of capturing this, so a call made after
            // this VUZ is gone gets an empty name and not a dangling pointer.
            VUZ* v = VUZ::Atual();
            return v ? v->DemonstrativoAbertoNoContexto() : std::string();
        });

    verificacaoDiaria();
    if (!verificarConfiguracaoAmbiente()) {
        pMDI.ampulheta(false);
        return false;
    }
    mTipoFichaAtiva = 0;
    mDemonstrativoAbertoNoContexto.clear();
    // Connecting comes before validaVersaoMDB further down. With no storage service set both steps
    // are passed over.
    if (mBD && !mBD->conecta()) {
        pMDI.ampulheta(false);
        return false;
    }
    // Loaded now, so the first registration form opens at once; the service keeps them.
    mServicoCNPJ->obterTodasAtividadesEconomicas();
    mServicoCNPJ->obterTodasNaturezasJuridicas();
    if (mBD && !mBD->validaVersaoMDB("Inicio", mVersaoDesenvolvimento, mTipoCompilacao)) {
        pMDI.ampulheta(false);
        return false;
    }

    // The window is taken only after every check has passed, and before the title and menu are
    // set, so a start refused above does not leave this pointer to it behind.
    mMDI = &pMDI;
    pMDI.titulo(titulo());
    mMenu.habilita();
    pMDI.exibir();
    pMDI.ampulheta(false);
    return true;
}

void VUZ::verificacaoDiaria() {
    // The platform can supply the day; without that hook the machine's local date is used.
    const auto hoje = mPlataforma.hoje ? mPlataforma.hoje() : dataLocalDeHoje();
    const std::string texto = dataDDMMAAAA(hoje);
    auto a = arquivo();
    const std::string secao(Programa::cSECAO_INI);
    // The same day already on record means the check was started today, so nothing is started or
    // written.
    if (a->LerINI(secao, "ULTIMAVERIFICACAO") == texto) return;
    if (mPlataforma.iniciarVerificacaoRSS) mPlataforma.iniciarVerificacaoRSS();
    // Written as soon as the check has started: a check that fails is not repeated today.
    a->GravarINI(secao, "ULTIMAVERIFICACAO", texto, "");
}

int VUZ::larguraArvore() const {
    const std::string lido =
        S_Arquivo::lerChaveINI(Programa::caminhoIni().string(), std::string(Programa::cSECAO_INI), "LARGURAARVORE");
    const std::optional<int> largura = inteiroDoTexto(aparar(lido));
    // A missing or non-numeric entry gives the initial width, while a number below the minimum is
    // raised to it. A stored 0 therefore gives the minimum, not the initial width.
    return largura ? std::max(*largura, cLARGURA_ARVORE_MINIMA) : cLARGURA_ARVORE_INICIAL;
}

void VUZ::larguraArvore(int largura) {
    largura = std::max(largura, cLARGURA_ARVORE_MINIMA);
    // Compares with the width as read, which already has the default and the minimum applied:
    // setting the initial width while the INI file has no entry writes nothing.
    if (largura != larguraArvore())
        arquivo()->GravarINI(std::string(Programa::cSECAO_INI), "LARGURAARVORE", std::to_string(largura), "");
}

// A second call returns at once. The statement is closed while mEncerrando is still false, so
// fecharDemonstrativo clears the panels and the tree as usual and reports a failed save.
void VUZ::Sair() {
    if (mEncerrando) return;
    // Any statement held is saved, also when none of its sheets is active. The way out was
    // decided before (podeEncerrar): the statement is closed even when the save failed (the
    // user was told).
    if (mDemonstrativoAberto && !fecharDemonstrativo()) {
        fecharFichaAtiva();
        mDemonstrativoAberto->liberar();
        mDemonstrativoAberto.reset();
    }
    if (mBD) mBD->desconecta();
    // Set before the window unloads, so a Sair called meanwhile returns at once, podeEncerrar
    // raises no question, and the title and panels are no longer touched.
    mEncerrando = true;
    if (mMDI) mMDI->descarregar();
}

// ==================================================================== environment and files

bool VUZ::verificarConfiguracaoAmbiente() {
    // Shows the message for the code and yields false, so each check below can report and leave in
    // one statement.
    auto falha = [&](const char* codigo, int estilo, const Substituto& p1 = {}) {
        mensagem()->exibeMensagemErro(codigo, estilo, mNome, p1);
        return false;
    };
    const fs::path pasta = Programa::pasta();
    // The program must lie in a folder of its own: an empty path or the root of a drive is
    // refused.
    if (pasta.empty() || pasta == pasta.root_path() || !pasta.has_relative_path())
        return falha("998002", Botao::cCRITICO, pasta.string());
    const IAmbiente* ambiente = mPlataforma.ambiente.get();
    // Without an environment to ask, the regional and font checks are passed over and the start
    // goes on.
    if (!ambiente) return true;
    // Read as the 145-character buffer of the regional settings: the value, its end mark, blanks.
    auto buffer = [&](const char* chave) {
        std::string b = ambiente->lerIntl(chave);
        b.push_back('\0');
        // Filling up to a fixed length keeps the reads at positions 0 to 9 below in range, even
        // for an empty value; substr would throw if it started past the end. A longer value is not
        // cut.
        if (b.size() < 145) b.resize(145, ' ');
        return b;
    };
    auto maiusculas = [](std::string t) {
        for (auto& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return t;
    };
    const std::string data = buffer("sShortDate");
    // For dd/MM/yyyy the pairs at positions 6 and 8 are both yy and agree. For dd/MM/yy the second
    // pair is the end mark and a blank, so a two-digit year is refused.
    if (maiusculas(data.substr(0, 2)) != "DD" || maiusculas(data.substr(3, 2)) != "MM" || data[2] != '/' ||
        data.substr(6, 2) != data.substr(8, 2))
        return falha("998004", Botao::cINFORMACAO);
    if (buffer("iDate")[0] != '1') return falha("998004", Botao::cINFORMACAO);
    // Numbers must be written like 1.234,56: a point between thousands and a comma before the
    // decimals.
    if (buffer("sThousand")[0] != '.') return falha("998003", Botao::cINFORMACAO);
    if (buffer("sDecimal")[0] != ',') return falha("998003", Botao::cINFORMACAO);
    bool arial = false, sansSerif = false;
    // Names are compared exactly, and both fonts must be found. The flags are kept apart so that
    // each missing font gets its own message.
    for (const auto& f : ambiente->fontes()) {
        arial = arial || f == cFONTE_ARIAL;
        sansSerif = sansSerif || f == cFONTE_MS_SANS_SERIF;
    }
    if (!arial) return falha("998005", Botao::cINFORMACAO);
    if (!sansSerif) return falha("998006", Botao::cINFORMACAO);
    return true;
}

bool VUZ::validaMetaDados() { return verificarTabelasNaPartida(); }

bool VUZ::validaXMLUnico(const std::string& caminho, std::string& versao) {
    return arquivo()->validaXMLUnico(caminho, versao);
}

bool VUZ::validaConteudoXMLUnico(const std::string& caminho) { return arquivo()->validaConteudoXMLUnico(caminho); }

// Without a platform hook the request is silently ignored.
void VUZ::acessarURL(const std::string& endereco) {
    if (mPlataforma.abrirEndereco) mPlataforma.abrirEndereco(endereco);
}

bool VUZ::atualizarTabelasBase(const std::string& pathXMLUnico) {
    const bool ok = arquivo()->atualizarTabelasBase(pathXMLUnico);
    if (ok) {
        // The table context carries the date after an update; it is copied back because titulo()
        // builds its text from mDataVersao. A failed update leaves both the date and the title
        // alone.
        mDataVersao = contextoTabelas().dataVersao;
        if (mMDI && !mEncerrando) mMDI->titulo(titulo());
    }
    return ok;
}

bool VUZ::atualizarAjuda(const std::string& caminhoAjuda, const std::string& nomeAjuda) {
    return arquivo()->atualizarAjuda(caminhoAjuda, nomeAjuda);
}

bool VUZ::verificarAjuda() { return arquivo()->verificaAjuda(); }

void VUZ::fecharAjuda() { arquivo()->fecharAjuda(); }

// ==================================================================== open statement, context

void VUZ::exibirDadosDemonstrativo() {
    Demonstrativo* d = mDemonstrativoAberto.get();
    if (!mMDI || !d) return;
    // A panel whose text cannot be read shows nothing; the statement opens all the same.
    mMDI->exibirPainel(Painel::CNPJ, protegido("mdiVUZ - exibirDadosDemonstrativo", std::string(),
                                              [&] { return S_CNPJ::formataCNPJ(d->CNPJ()); }));
    mMDI->exibirPainel(Painel::MesAno, protegido("mdiVUZ - exibirDadosDemonstrativo", std::string(), [&] {
                           return F_Servicos().Calendario()->formataMesAno(
                               d->MesAno(), std::stoi(std::string(S_Calendario::cFORMATO_SiglaMes_AAAA)));
                       }));
    atualizaDadosDemonstrativo();
}

// Kept apart from the other two panels, so the company name can be shown again by itself after it
// was edited.
void VUZ::atualizaDadosDemonstrativo() {
    if (!mMDI || !mDemonstrativoAberto) return;
    mMDI->exibirPainel(Painel::NomeEmpresa, protegido("mdiVUZ - atualizaDadosDemonstrativo", std::string(),
                                                      [&] { return mDemonstrativoAberto->NomeEmpresarial(); }));
}

void VUZ::limparDadosDemonstrativo() {
    if (!mMDI) return;
    for (auto p : {Painel::CNPJ, Painel::MesAno, Painel::NomeEmpresa}) mMDI->ocultarPainel(p);
}

// Takes ownership. If the statement already held cannot be closed, it stays open and the new one
// is destroyed on return; the caller gets no result and has to look at which statement is open.
void VUZ::abrirDemonstrativo(std::unique_ptr<Demonstrativo> objDemonstrativo) {
    if (!objDemonstrativo) return;
    // A statement still held is saved and closed first, never dropped unsaved.
    if (mDemonstrativoAberto && !fecharDemonstrativo()) return;
    registrarLog("*** Abrir Demonstrativo: ***");
    registrarLog("Arquivo: " + objDemonstrativo->nomeArquivo());
    // The statement must be in place before the tree opens, because mArvore.Abrir reads its
    // profile and opens the first sheet through abrirFicha. Without a window it is merely held.
    mDemonstrativoAberto = std::move(objDemonstrativo);
    if (!mMDI || mEncerrando) return;
    exibirDadosDemonstrativo();
    mArvore.Abrir(*mMDI);
}

// True means that no statement is held afterwards, which includes having had none at the start. On
// false the statement is still open and the caller must not go on to replace it.
bool VUZ::fecharDemonstrativo() {
    if (!mDemonstrativoAberto) return true;
    // A statement that cannot be saved stays open, so nothing typed is lost (the user was told
    // why); only the program's end closes it regardless.
    if (!mDemonstrativoAberto->salvar() && !mEncerrando) return false;
    if (mMDI && !mEncerrando) {
        limparDadosDemonstrativo();
        // The tree closes the active sheet itself and then empties the pane. Without a usable
        // window the sheet is closed directly in the other branch.
        mArvore.fechar(*mMDI);
    } else {
        fecharFichaAtiva();
    }
    if (!mDemonstrativoAberto->fechar() && !mEncerrando) {
        // The pane was already emptied, so it is built again for the statement that stays open.
        // The tree then stands on the first sheet of folder 1, not on the earlier selection.
        if (mMDI) {
            exibirDadosDemonstrativo();
            mArvore.Abrir(*mMDI);
        }
        return false;
    }
    registrarLog("");
    registrarLog("*** Fechar Demonstrativo ***");
    mDemonstrativoAberto.reset();
    return true;
}

void VUZ::SalvaContexto() {
    if (!mDemonstrativoAberto) return;
    // File name, folder and sheet are read before closing: closing resets the tree's selection to
    // 0 and releases the statement.
    const std::string arquivo = mDemonstrativoAberto->nomeArquivo();
    const auto pasta = static_cast<std::int16_t>(mArvore.PastaSelecionada());
    const auto ficha = static_cast<std::int16_t>(mArvore.FichaSelecionada());
    // The context is held only for a statement really closed: one that stays open (it could
    // not be saved) must not be replaced by its older stored file afterwards.
    if (!fecharDemonstrativo()) return;
    mDemonstrativoAbertoNoContexto = arquivo;
    mNumPastaNoContexto = pasta;
    mNumFichaNoContexto = ficha;
}

void VUZ::RestauraContexto() {
    if (mDemonstrativoAbertoNoContexto.empty()) return;
    std::error_code ec;
    // A file that is gone, or a statement that does not load, leaves the context held; it is
    // dropped only after the statement was passed on for opening.
    if (!fs::is_regular_file(mDemonstrativoAbertoNoContexto, ec)) return;
    auto d = servicoDemonstrativo()->obtemDemonstrativo(mDemonstrativoAbertoNoContexto);
    if (!d) return;
    const int pasta = mNumPastaNoContexto, ficha = mNumFichaNoContexto;
    abrirDemonstrativo(std::move(d));
    if (mMDI && !mEncerrando) {
        // Opening has already shown sheet 1 of folder 1, and choosing a folder shows its first
        // sheet, so the sheet must come last. For folder 2, sheet 3 the steps are 1/1, 2/1 and
        // 2/3.
        mArvore.selecionaPasta(*mMDI, pasta);
        mArvore.selecionaFicha(*mMDI, ficha);
    }
    descartaContexto();
}

// The empty file name is what marks that no context is held; the two positions are reset along
// with it.
void VUZ::descartaContexto() {
    mDemonstrativoAbertoNoContexto.clear();
    mNumPastaNoContexto = 0;
    mNumFichaNoContexto = 0;
}

bool VUZ::saindoDoCampo() { return saindo(); }

// Commits the field being edited and then saves the open statement. Without an active sheet there
// is nothing to commit and that part counts as done; an exception is logged, shown and turned into
// false.
bool VUZ::saiDoCampoDoForm() {
    saindo() = true;
    bool ok = true;
    try {
        // The form's own commit: no keystrokes are sent anywhere.
        if (mControlador) ok = mControlador->confirmarEdicao();
    } catch (const std::exception& e) {
        depurar(rotuloErro("mdiVUZ - saiDoCampoDoForm", 5, e.what(), "zezav"));
        mensagem()->exibeMensagemErro("998011", Botao::cEXCLAMACAO);
        ok = false;
    }
    // A refused commit skips the save. The returned value speaks of the commit alone, not of
    // whether this save worked.
    if (ok && mDemonstrativoAberto) mDemonstrativoAberto->salvar();
    saindo() = false;
    return ok;
}

// ==================================================================== sheet dispatcher

void VUZ::abrirFicha(const std::string& strNumFicha) {
    try {
        // The former sheet is closed before the new number is looked up, so an unknown number ends
        // with no active sheet.
        if (existeFichaAberta()) fecharFichaAtiva();
        const LinhaControladorFicha* linha = F_ControladorFicha::linhaPorNumero(strNumFicha);
        if (!linha || !mDemonstrativoAberto) return;
        auto controlador = F_ControladorFicha::Construir(linha->tipo, *this);
        if (!controlador) return;
        // Statement and number must be set before Abrir, which needs both to find the sheet in the
        // profile.
        controlador->Demonstrativo(mDemonstrativoAberto.get());
        controlador->NumeroFicha(strNumFicha);
        // A sheet whose form could not open does not become active.
        if (!controlador->Abrir()) {
            controlador->fechar();
            return;
        }
        // Until here the controller is local: an exception or an early return destroys it and
        // leaves no half-opened sheet active.
        mControlador = std::move(controlador);
        mTipoFichaAtiva = linha->tipo;
    } catch (const std::exception& e) {
        const std::string texto = "VUZ - AbrirFicha - " + std::to_string(mTipoFichaAtiva);
        depurar(rotuloErro(texto, 5, e.what(), "zezav"));
        // The message box appears in this one build type; in the others the failure goes to the
        // log alone.
        if (mTipoCompilacao == Programa::cVERSAO_REQUISITOS_VANTOR)
            if (auto c = caixa()) c->exibir(texto, Botao::cOK_APENAS, "zezav");
    }
}

void VUZ::fecharFichaAtiva() {
    // Closing always releases the controller and its form, whatever fails on the way.
    auto controlador = std::move(mControlador);
    const std::uint8_t tipo = mTipoFichaAtiva;
    // The active sheet is cleared before any closing step, so code called back from those steps
    // finds none and cannot close it twice. The local copy of the type still serves the lookup and
    // the log.
    mTipoFichaAtiva = 0;
    if (controlador) {
        try {
            const LinhaControladorFicha* linha = F_ControladorFicha::linhaPorTipo(tipo);
            // The sheet's row in the dispatcher table decides whether closing saves; a controller
            // without a statement has nothing to save.
            if (linha && linha->salvaAoFechar && controlador->Demonstrativo()) {
                // The field being edited goes in before the statement is saved.
                controlador->confirmarEdicao();
                controlador->salvar();
            }
        } catch (const std::exception& e) {
            depurar(rotuloErro("VUZ - FecharFichaAtiva - " + std::to_string(tipo), 5, e.what(), "zezav"));
        }
        // A separate try block, so the form is closed even when committing or saving threw.
        try {
            controlador->fechar();
        } catch (const std::exception& e) {
            depurar(rotuloErro("VUZ - FecharFichaAtiva - " + std::to_string(tipo), 5, e.what(), "zezav"));
        }
    }
    registrarLog("    ==> Ficha Ativa Fechada.\r\n");
}

// While a record is being edited, the menu and the tree are blocked so that no command changes the
// sheet underneath it. podeEncerrar reads the same flag.
void VUZ::registroEmEdicao(bool emEdicao) {
    mRegistroEmEdicao = emEdicao;
    if (emEdicao) {
        mMenu.desabilita();
        if (mMDI) mArvore.desabilita(*mMDI);
    } else {
        mMenu.habilita();
        if (mMDI) mArvore.habilita(*mMDI);
    }
}

// Asks only while a record is being edited and the end has not begun. Just cSIM lets the program
// end; other answers keep it running. It must be called before Sair, which does not ask.
bool VUZ::podeEncerrar() {
    if (mEncerrando || !mRegistroEmEdicao) return true;
    return mensagem()->exibeMensagemErro("001480", Botao::cSIM_NAO | Botao::cPERGUNTA | Botao::cPADRAO_2, {},
                                         NumeroFichaAtiva()) == Botao::cSIM;
}

// Empty when no sheet is active, which podeEncerrar passes on to its message as it stands.
std::string VUZ::NumeroFichaAtiva() const {
    if (mTipoFichaAtiva == 0 || !mControlador) return {};
    return mControlador->NumeroFicha();
}

// ==================================================================== statement facade

std::unique_ptr<Demonstrativo> VUZ::criarDemonstrativo(const V_DemonstrativoChave& dadosDemonstrativo) {
    // This and the calls that follow hand their arguments to the statement service and return its
    // answer; the rules of each operation live there.
    return servicoDemonstrativo()->criar(dadosDemonstrativo);
}

// For callers that need only the answer; the file name found is thrown away.
bool VUZ::existeDemonstrativo(const V_DemonstrativoChave& objDemonstrativo) {
    std::string nome;
    return existeDemonstrativo(objDemonstrativo, nome);
}

bool VUZ::existeDemonstrativo(const V_DemonstrativoChave& objDemonstrativo, std::string& strNomeArquivo) {
    return servicoDemonstrativo()->demonstrativoArmazenado(objDemonstrativo, strNomeArquivo);
}

bool VUZ::gravarDemonstrativo(const std::string& ArquivoOrigem, const std::string& ArquivoDestino,
                              IJanelaProgresso& pEscala, const Colecao<std::shared_ptr<E_Parametros>>& colParametros) {
    return servicoDemonstrativo()->gravarArquivoEntregaZOV(ArquivoOrigem, ArquivoDestino, pEscala, colParametros);
}

ResultadoVerificacao VUZ::verificarPendencias(IJanelaProgresso& Progresso,
                                              std::shared_ptr<E_ListaPendencias>& objListaPendencias) {
    // Always the open statement; with none open there is nothing to verify.
    if (!mDemonstrativoAberto) return ResultadoVerificacao::Falhou;
    // The service gets the statement by reference and ownership stays here.
    return servicoDemonstrativo()->verificarPendencias(*mDemonstrativoAberto, Progresso, objListaPendencias);
}

bool VUZ::validarImportacao(const std::string& arquivo, E_ListaPendenciasImportacao& pendencias,
                            std::string& nomeArquivoCriado) {
    return servicoDemonstrativo()->validarImportacao(arquivo, pendencias, nomeArquivoCriado);
}

bool VUZ::importarDemonstrativo(const std::string& NomeArquivoOrigem, E_ListaPendenciasImportacao& objListaPendencias,
                                std::unique_ptr<Demonstrativo>& objDemonstrativo, std::string& arquivoTemporario) {
    return servicoDemonstrativo()->importarDemonstrativo(NomeArquivoOrigem, objListaPendencias, objDemonstrativo,
                                                         arquivoTemporario);
}

bool VUZ::validarImportacao(const ArquivoImportacao& arquivo, const std::string& nomeArquivo,
                            E_ListaPendenciasImportacao& pendencias, std::string& nomeArquivoCriado) {
    return servicoDemonstrativo()->validarImportacao(arquivo, nomeArquivo, pendencias, nomeArquivoCriado);
}

bool VUZ::importarDemonstrativo(const ArquivoImportacao& arquivo, E_ListaPendenciasImportacao& objListaPendencias,
                                std::unique_ptr<Demonstrativo>& objDemonstrativo, std::string& arquivoTemporario) {
    return servicoDemonstrativo()->importarDemonstrativo(arquivo, objListaPendencias, objDemonstrativo,
                                                         arquivoTemporario);
}

bool VUZ::gravarCopiaSegurancaDemonstrativo(const V_DemonstrativoLista& linha, const std::string& destino,
                                            bool& cancelar) {
    // The caller's cancel flag is passed by reference, so the service works on the caller's own
    // variable.
    return servicoDemonstrativo()->gravarCopiaSeguranca(linha, destino, cancelar);
}

bool VUZ::restaurarCopiaSegurancaDemonstrativo(const V_DemonstrativoLista& linha, bool& cancelar) {
    return servicoDemonstrativo()->restaurarCopiaSeguranca(linha, cancelar);
}

bool VUZ::recuperarDadosCadastrais(const V_DemonstrativoLista& linha, const std::string& destino) {
    return servicoDemonstrativo()->recuperarDadosCadastrais(linha, destino);
}

bool VUZ::existeAlgumDemonstrativoArmazenado() { return servicoDemonstrativo()->existeAlgumDemonstrativoArmazenado(); }

bool VUZ::arquivoDoAbertoExiste() const {
    std::error_code ec;
    // False without an open statement, and an error while looking counts as no file. A statement
    // can thus be open while its file is missing from the disk.
    return mDemonstrativoAberto && fs::is_regular_file(mDemonstrativoAberto->nomeArquivo(), ec);
}

void VUZ::excluirDemonstrativo(const std::string& NomeChave) { servicoDemonstrativo()->excluirDemonstrativo(NomeChave); }

// ==================================================================== bare sheet window

void ControladorFichaBase::salvar() {
    // The outcome of the save is not passed on, so a caller that must know has to save through the
    // statement itself.
    if (mDemonstrativo) mDemonstrativo->salvar();
}

// Needs the statement, the main window and a profile that contains the sheet number. When one is
// missing it returns false, and abrirFicha then calls fechar and leaves no sheet active.
bool ControladorFichaVazia::Abrir() {
    IJanelaPrincipal* janela = mVUZ.getMDI();
    if (!mDemonstrativo || !janela || !mDemonstrativo->Perfil()) return false;
    const Ficha* ficha = mDemonstrativo->Perfil()->ObterFichaPorNumero(mNumeroFicha);
    if (!ficha) return false;
    mJanela = janela->abrirJanelaFilha(ficha->Tela());
    return true;
}

// A handle of 0 means that no window is open, so this can follow a failed Abrir or be called
// twice. The handle is cleared even when the main window is gone.
void ControladorFichaVazia::fechar() {
    IJanelaPrincipal* janela = mVUZ.getMDI();
    if (janela && mJanela) janela->fecharJanelaFilha(mJanela);
    mJanela = 0;
}

}  // namespace zezav
