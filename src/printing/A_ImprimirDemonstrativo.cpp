/*
 * Prints statements as documents through S_Impressao, in four commands built on one base. A
 * command's executa clears the cancel flag and gives the progress window a callback to Imprimir,
 * where the printing happens. Imprimir runs inside passoDeImpressao, which discards the document
 * when the step answers false or throws. The commands on the open statement ask the VUZ for it
 * again at print time, while the dialog command carries its choices from executa to Imprimir in
 * fields. The cancel flag links the parts: the sheet walk sets it on a failed sheet, so failure
 * and Cancelar leave by one path.
 */
#include "printing/A_ImprimirDemonstrativo.h"

#include <filesystem>

#include "core/ICaixaMensagem.h"
#include "core/S_Mensagem.h"
#include "core/Texto.h"
#include "model/estrutura/Ficha.h"
#include "model/estrutura/Perfil.h"
#include "model/estrutura/S_Pasta.h"
#include "printing/ComandosImpressao.h"
#include "printing/S_Impressao.h"
#include "servicos/F_Servicos.h"
#include "shell/F_Acao.h"
#include "shell/MenuOpcoes.h"
#include "shell/VUZ.h"
#include "statement/Demonstrativo.h"
#include "statement/S_Demonstrativo.h"

namespace zezav {

namespace {

namespace fs = std::filesystem;

// A chosen stored statement that does not load: it is named, and the others print.
constexpr std::string_view cMSG_DEMONSTRATIVO_NAO_IMPRESSO = "990483";

// A statement's document is named after its stored file (several: their names, in order).
std::string nomeDocumento(const std::vector<const Demonstrativo*>& demonstrativos) {
    std::string nome;
    // The separator depends on what is already in nome, so a single file gets none: "x/A.dat"
    // alone gives "A.dat", and with "y/B.dat" after it "A.dat, B.dat".
    for (const Demonstrativo* d : demonstrativos)
        nome += (nome.empty() ? "" : ", ") + fs::path(d->nomeArquivo()).filename().string();
    return nome;
}

}  // namespace

// ==================================================================== shared

A_ImpressaoDemonstrativo::A_ImpressaoDemonstrativo(std::string nome, bool contexto, VUZ& vuz)
    : AcaoBase(std::move(nome), contexto, contexto),
      mVUZ(vuz),
      mServicoImpressao(F_Servicos().Impressao()),
      mServicoMensagem(F_Servicos().Mensagem()) {}

void A_ImpressaoDemonstrativo::executaSobreOAberto(const char* rotulo) {
    zezav::protegido(rotulo, [&] {
        // With no statement open the command ends silently, before any window appears.
        if (!mVUZ.DemonstrativoAberto()) return;
        // The flag is cleared before the window opens: one left set by an earlier run would make
        // Imprimir give up at its first test.
        Cancelar(false);
        imprimirComJanela();
    });
}

void A_ImpressaoDemonstrativo::imprimirComJanela() {
    if (!mServicoImpressao) return;
    // The callback captures this, and Imprimir is virtual, so each command's own printing step
    // runs behind the same window.
    mServicoImpressao->executarComJanela(*this, ModoJanelaImpressao::Imprimindo, {}, [this] { Imprimir(); });
}

bool A_ImpressaoDemonstrativo::imprimirFichas(Demonstrativo& demonstrativo,
                                              const std::function<bool(const Ficha&)>& filtro) {
    S_Impressao& impressao = *mServicoImpressao;
    const Colecao<Ficha*>& fichas = demonstrativo.Perfil()->Fichas();
    // The collection counts from 1: three sheets are items 1, 2 and 3, and an empty profile skips
    // the loop and answers true.
    for (int i = 1; i <= fichas.Count(); ++i) {
        const Ficha& ficha = *fichas.Item(i);
        // A sheet the filter refuses is never sent to the engine and does not count as a failure.
        // A sheet that fails sets the flag, so the test below ends the walk just as a Cancelar
        // would.
        if (filtro(ficha) && !impressao.ImprimirFicha(demonstrativo, ficha.Numero())) Cancelar(true);
        // Cancelar of the window is served here, between sheets.
        impressao.processarEventos();
        if (Cancelar()) return false;
    }
    return true;
}

void A_ImpressaoDemonstrativo::imprimirAberto(const char* rotulo, const std::function<bool(const Ficha&)>& filtro) {
    // The statement is looked up here because executa passes none on. A false answer leads to
    // CancelarImpressao, also when the step stops before InicializarImpressora.
    passoDeImpressao(rotulo, [&] {
        Demonstrativo* d = mVUZ.DemonstrativoAberto();
        if (Cancelar() || !d) return false;
        mServicoImpressao->NomeDocumento(nomeDocumento({d}));
        mServicoImpressao->InicializarImpressora();
        if (!imprimirFichas(*d, filtro)) return false;
        // Reached only when the whole walk succeeded, so a document is either finished here or
        // discarded by passoDeImpressao, not both.
        mServicoImpressao->FinalizarImpressao();
        return true;
    });
}

void A_ImpressaoDemonstrativo::passoDeImpressao(const char* rotulo, const std::function<bool()>& corpo) {
    zezav::protegido(rotulo, [&] {
        if (!mServicoImpressao) return;
        S_Impressao& impressao = *mServicoImpressao;
        // CancelarImpressao is called inside the try, so a failure while discarding is reported
        // like one while printing. What the handlers themselves raise is left to the outer
        // protegido.
        try {
            // What stopped has shown its message (a Cancelar nothing): the document goes.
            if (!corpo()) impressao.CancelarImpressao();
        } catch (const ErroImpressora& e) {
            depurar(rotuloErro(std::string(rotulo) + " - ERRO:", e.numero(), e.what(), "Printer"));
            // A printer error keeps its own number for the message; other standard exceptions are
            // all reported as 1000.
            const long numero = e.numero();
            falharComandoImpressao(impressao, *mServicoMensagem, &numero);
        } catch (const std::exception& e) {
            depurar(rotuloErro(std::string(rotulo) + " - ERRO:", 1000, e.what(), "zezav"));
            const long numero = 1000;
            falharComandoImpressao(impressao, *mServicoMensagem, &numero);
        }
    });
}

// ==================================================================== code 8

A_ImprimirDemonstrativo::A_ImprimirDemonstrativo(VUZ& vuz, CriadorDialogoImprimir criarDialogo)
    : A_ImpressaoDemonstrativo("A_ImprimirDemonstrativo", true, vuz),
      mCriarDialogo(std::move(criarDialogo)),
      mServicoDemonstrativo(F_Servicos().Demonstrativo()),
      mServicoPasta(F_Servicos().Pasta()) {}

A_ImprimirDemonstrativo::~A_ImprimirDemonstrativo() = default;

std::string A_ImprimirDemonstrativo::juntarPastas(const Colecao<std::string>& pastas) {
    std::string juntas;
    // The dot after each name keeps two neighbours from forming a false match: "AB" and "CD" give
    // "AB.CD.", in which "BC" is not found.
    for (const auto& p : pastas) juntas += p.valor + ".";
    return juntas;
}

bool A_ImprimirDemonstrativo::fichaNasPastas(const Ficha& ficha, const std::string& pastasJuntas) {
    // Both sides are raised to capitals before the search. When no folders were joined the text is
    // empty, and a sheet with a named folder is refused.
    return maiusculas(pastasJuntas).find(maiusculas(ficha.Pasta())) != std::string::npos;
}

void A_ImprimirDemonstrativo::executa() {
    zezav::protegido("A_ImprimirDemonstrativo - IAcao_executa - ERRO:", [&] {
        Cancelar(false);
        // Earlier choices are dropped first, so a run that ends before the dialog is read leaves
        // nothing for Imprimir to print.
        mSelecionados.reset();
        mPastas.reset();
        if (!mCriarDialogo || !mServicoDemonstrativo) return;
        {
            // The inner block destroys the dialog before the progress window opens; the choices
            // outlive it in the shared pointers.
            auto dialogo = mCriarDialogo();
            if (!dialogo) return;
            if (mServicoPasta) dialogo->AtribuirPastas(mServicoPasta->obterTodos());
            auto lista = mServicoDemonstrativo->obtemVisaoListaDemonstrativos(
                S_Demonstrativo::cTipoListaDemonstrativoArmazenado, "", false, "");
            // A missing list is replaced by an empty one, so the dialog still opens, with no
            // statements to choose.
            dialogo->AtribuirLista(lista ? *lista : ColecaoDemonstrativosLista{});
            dialogo->exibirModal();
            mSelecionados = dialogo->ObterSelecaoDemonstrativo();
            mPastas = dialogo->ObterSelecaoPasta();
        }
        // A null selection means the dialog was not confirmed, an empty one that nothing was
        // chosen; either way no window opens.
        if (!mSelecionados || mSelecionados->Count() == 0) return;
        imprimirComJanela();
    });
}

void A_ImprimirDemonstrativo::Imprimir() {
    passoDeImpressao("A_ImprimirDemonstrativo - IAcao_Imprimir", [&] {
        if (Cancelar() || !mSelecionados) return false;
        S_Impressao& impressao = *mServicoImpressao;
        const std::string pastas = mPastas ? juntarPastas(*mPastas) : std::string();
        // Every chosen statement is loaded before the document starts.
        std::vector<std::unique_ptr<Demonstrativo>> demonstrativos;
        for (const auto& linha : *mSelecionados) {
            // A file gone since the list was read is not handed to the loader, whose own
            // "file not found" box would name no statement: the one box is the one below.
            const std::string arquivo = linha.valor->NomeArquivoArmazenamento();
            // With an error code the file test does not throw: a path that cannot be examined
            // counts as missing, and this statement alone is skipped.
            std::error_code ec;
            auto d = fs::is_regular_file(arquivo, ec) ? mServicoDemonstrativo->obtemDemonstrativo(arquivo) : nullptr;
            // A statement loaded without a profile is treated as not loaded, because
            // imprimirFichas dereferences Perfil() unchecked.
            if (d && d->Perfil()) {
                demonstrativos.push_back(std::move(d));
                continue;
            }
            mServicoMensagem->exibeMensagemErro(std::string(cMSG_DEMONSTRATIVO_NAO_IMPRESSO),
                                                Botao::cOK_APENAS | Botao::cEXCLAMACAO, {},
                                                mServicoDemonstrativo->montarDescricaoDemonstrativo(*linha.valor));
        }
        // No document has been started at this point, so the answer is true: false would make
        // passoDeImpressao cancel one.
        if (demonstrativos.empty()) return true;
        // These plain pointers stay valid because demonstrativos owns the statements until the
        // step ends. Only the loaded ones enter the document's name.
        std::vector<const Demonstrativo*> impressos;
        for (const auto& d : demonstrativos) impressos.push_back(d.get());
        impressao.NomeDocumento(nomeDocumento(impressos));
        impressao.InicializarImpressora();
        for (auto& d : demonstrativos) {
            // One stopped statement ends the whole job: the return skips the remaining ones and
            // the shared document is discarded, including sheets already sent from earlier
            // statements.
            if (!imprimirFichas(*d, [&](const Ficha& f) { return fichaNasPastas(f, pastas); })) return false;
            // Each statement's pages are numbered from 1.
            impressao.ReiniciarContadorDePagina();
        }
        impressao.FinalizarImpressao();
        return true;
    });
}

// ==================================================================== codes -12, -16, -11

A_ImprimirDemonstrativoCorrente::A_ImprimirDemonstrativoCorrente(VUZ& vuz)
    : A_ImpressaoDemonstrativo("A_ImprimirDemonstrativoCorrente", false, vuz) {}

void A_ImprimirDemonstrativoCorrente::executa() { executaSobreOAberto("A_ImprimirDemonstrativoCorrente - IAcao_executa - ERRO:"); }

void A_ImprimirDemonstrativoCorrente::Imprimir() {
    imprimirAberto("A_ImprimirDemonstrativoCorrente - IAcao_Imprimir", [](const Ficha&) { return true; });
}

A_ImprimirDemonstratCorrenteFP::A_ImprimirDemonstratCorrenteFP(VUZ& vuz)
    : A_ImpressaoDemonstrativo("A_ImprimirDemonstratCorrenteFP", false, vuz) {}

void A_ImprimirDemonstratCorrenteFP::executa() { executaSobreOAberto("A_ImprimirDemonstratCorrenteFP - IAcao_executa - ERRO:"); }

void A_ImprimirDemonstratCorrenteFP::Imprimir() {
    // A sheet without a content object counts as not filled; the null test must stay first, since
    // the second call goes through that pointer.
    imprimirAberto("A_ImprimirDemonstratCorrenteFP - IAcao_Imprimir",
                   [](const Ficha& f) { return f.conteudo() && f.conteudo()->fichaEstaPreenchida(); });
}

A_ImprimirFichaCorrenteDemons::A_ImprimirFichaCorrenteDemons(VUZ& vuz)
    : A_ImpressaoDemonstrativo("A_ImprimirFichaCorrenteDemons", false, vuz) {}

void A_ImprimirFichaCorrenteDemons::executa() { executaSobreOAberto("A_ImprimirFichaCorrenteDemons - IAcao_executa - ERRO:"); }

void A_ImprimirFichaCorrenteDemons::Imprimir() {
    passoDeImpressao("A_ImprimirFichaCorrenteDemons - IAcao_Imprimir", [&] {
        if (Cancelar()) return false;
        S_Impressao& impressao = *mServicoImpressao;
        Demonstrativo* d = mVUZ.DemonstrativoAberto();
        if (d) impressao.NomeDocumento(nomeDocumento({d}));
        impressao.InicializarImpressora();
        // A sheet that stopped has discarded the document: it is not ended.
        if (d && mVUZ.existeFichaAberta() && !impressao.ImprimirFicha(*d, mVUZ.NumeroFichaAtiva())) return false;
        // The flag may have been set while the sheet was printing; the document is then discarded
        // instead of finished.
        if (Cancelar()) return false;
        impressao.FinalizarImpressao();
        return true;
    });
}

// ==================================================================== registration

void registrarComandosImpressao(CriadorDialogoImprimir criarDialogo) {
    // This command needs a second constructor argument, so it is registered with a lambda that
    // keeps its own copy of the dialog creator. The other three are built from the VUZ alone and
    // use the template form.
    F_Acao::registrar(MenuOpcoes::cIMPRIMIR_DEMONSTRATIVO, [criarDialogo](VUZ& v) -> std::unique_ptr<IAcao> {
        return std::make_unique<A_ImprimirDemonstrativo>(v, criarDialogo);
    });
    F_Acao::registrar<A_ImprimirDemonstrativoCorrente>(MenuOpcoes::cIMPRIMIR_DEMONSTRATIVO_CORRENTE);
    F_Acao::registrar<A_ImprimirDemonstratCorrenteFP>(MenuOpcoes::cIMPRIMIR_DEMONSTRATIVO_CORRENTE_FICHAS_PREENCHIDAS);
    F_Acao::registrar<A_ImprimirFichaCorrenteDemons>(MenuOpcoes::cIMPRIMIR_FICHA_CORRENTE_DEMONSTRATIVO);
}

}  // namespace zezav
