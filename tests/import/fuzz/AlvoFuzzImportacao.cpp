// Fuzzing target of the import: any bytes as an import file go through the structure check,
// record by record through the check of their sheet, and straight through the import driver,
// whatever the structure check found. Nothing may crash and no exception may escape; the
// structure check writes nothing, and a file that passes it must name a stored statement of
// digits, capitals and hyphens only; the driver writes one temporary file in the folder of
// stored statements when it succeeds and nothing when it fails, and the target puts that file in
// place as the import command does, so the folder only ever holds stored-statement names.
//
// libFuzzer calls LLVMFuzzerTestOneInput directly (clang, -fsanitize=fuzzer) on a copy of the
// build's program folder in a temporary folder; the test suite calls it with a seeded mutator,
// a bounded number of times, on its own temporary program folder.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <regex>
#include <string>

#include <filesystem>
#include <random>

#include "core/ICaixaMensagem.h"
#include "core/Programa.h"
#include "core/S_Mensagem.h"
#include "import/ArquivoImportacao.h"
#include "import/LigacaoImportacao.h"
#include "import/ChecagensFichaLinha.h"
#include "import/ChecagensListaCredito.h"
#include "import/LeiturasImportacao.h"
#include "import/P_DemonstrativoImportacao.h"
#include "servicos/F_Servicos.h"
#include "statement/Demonstrativo.h"
#include "statement/LayoutRegistro.h"
#include "statement/LayoutsDemonstrativo.h"
#include "statement/P_Demonstrativo.h"

namespace {

using namespace zezav;

const P_DemonstrativoImportacao& importacao() {
    static const std::unique_ptr<P_DemonstrativoImportacao> p = [] {
        auto r = std::make_unique<P_DemonstrativoImportacao>();
        r->ServicoMensagem(std::make_shared<S_Mensagem>());
        return r;
    }();
    return *p;
}

// A box that gives up a failed file step (Cancel) and takes the default button otherwise, so a
// write that fails never loops.
class CaixaDesiste : public ICaixaMensagem {
public:
    int exibir(const std::string&, int estilo, const std::string&) override {
        return (estilo & 0x0F) == Botao::cREPETIR_CANCELAR ? Botao::cCANCELAR : CaixaMensagemRoteiro::respostaPadrao(estilo);
    }
};

// The import persistence over the registry's services, made by LLVMFuzzerInitialize.
std::shared_ptr<P_DemonstrativoImportacao>& driver() {
    static std::shared_ptr<P_DemonstrativoImportacao> p;
    return p;
}

bool nomeGeradoValido(const std::string& nome) {
    static const std::regex forma("[0-9A-Z-]+\\.DEM");
    return std::regex_match(nome, forma);
}

// The statement values phase II would take from the key record.
ValoresDemonstrativo valoresDoR01(std::string_view r01) {
    RegistroLido r(layoutRegistro(FamiliaRegistro::DadosIniciais), r01);
    ValoresDemonstrativo d;
    for (auto [campo, destino] : {std::pair{"CNPJ", &d.CNPJ}, {"MesAno", &d.MesAno}, {"PeriodoFinal", &d.PeriodoFinal},
                                  {"RegimeApuracao", &d.RegimeApuracao},
                                  {"RegimeApuracaoCreditosImportacao", &d.RegimeApuracaoCreditosImportacao},
                                  {"AdicaoContribuicaoDiferida", &d.AdicaoContribuicaoDiferida},
                                  {"DiferimentoContribuicao", &d.DiferimentoContribuicao},
                                  {"CreditosTransferidosSucedidas", &d.CreditosTransferidosSucedidas},
                                  {"ContribuicoesCreditosDifSucedidas", &d.ContribuicoesCreditosDifSucedidas},
                                  {"DescontoCreditosTransferidosSucedidas", &d.DescontoCreditosTransferidosSucedidas}})
        *destino = r.texto(campo);
    d.QualificacaoPJ = r.inteiro("QualificacaoPJ").value_or(r.texto("QualificacaoPJ"));
    d.TipoEntidade = r.inteiro("TipoEntidade").value_or(r.texto("TipoEntidade"));
    return d;
}

}  // namespace

// Inputs that passed the structure check so far (the suite makes sure its mutants reach the
// generated name).
long gArquivosAprovadosFuzzImportacao = 0;
// Inputs the driver imported and put in place so far.
long gArquivosImportadosFuzzImportacao = 0;
// Whether the inputs go through the driver too (the suite runs its many quick mutants without it).
bool gDriverFuzzImportacao = true;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace zezav;
    namespace fs = std::filesystem;
#ifdef ZEZAV_PROGRAMA
    // Run alone (no program folder with tables set): a copy of the build's program folder, so the
    // statements the driver stores stay out of the build.
    if (!fs::is_regular_file(Programa::caminhoTabela("Perfis.xml"))) {
        const fs::path copia = fs::temp_directory_path() / ("zezav-fuzz-" + std::to_string(std::random_device{}()));
        fs::create_directories(copia / std::string(Programa::cPASTA_DEMONSTRATIVOS));
        const fs::path origem = ZEZAV_PROGRAMA;
        fs::copy(origem / std::string(Programa::cPASTA_TABELAS), copia / std::string(Programa::cPASTA_TABELAS),
                 fs::copy_options::recursive);
        fs::copy_file(origem / std::string(Programa::cARQUIVO_INI), copia / std::string(Programa::cARQUIVO_INI));
        Programa::pasta(copia);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Programa::pasta(), ec);
        });
    }
#endif
    registrarCamadaImportacao();
    F_Servicos servicos;
    servicos.inicializarServicos();
    servicos.Mensagem()->CaixaMensagem(std::make_shared<CaixaDesiste>());
    driver() = importacaoDemonstrativo(servicos);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    using namespace zezav;
    std::string texto(reinterpret_cast<const char*>(dados), tamanho);
    const ArquivoImportacao arquivo(std::move(texto));
    const P_DemonstrativoImportacao& p = importacao();
    E_ListaPendenciasImportacao lista;
    std::string nome;
    // The extension switches the delivery-file rules on or off.
    const bool passou = p.validarImportacaoFaseI(arquivo, tamanho % 2 ? "fuzz.dec" : "fuzz.imp", lista, nome);
    if (passou) ++gArquivosAprovadosFuzzImportacao;
    if (passou && !nomeGeradoValido(nome)) std::abort();
    if (passou != (lista.QuantidadePendencias() == 0)) std::abort();

    // Phase II reads the same records: each through its sheet's check.
    const ValoresDemonstrativo d = valoresDoR01(arquivo.Registro(2));
    const std::string versao(campoRegistro(arquivo.Registro(1), 36, 3));
    std::string v08A, v08B;
    for (int n = 2; n <= arquivo.Quantidade(); ++n) {
        const std::string_view registro = arquivo.Registro(n);
        const std::string tipo(registro.substr(0, 4));
        std::string ficha = tipo.size() > 1 ? tipo.substr(1) : std::string();
        while (!ficha.empty() && ficha.back() == ' ') ficha.pop_back();
        E_ListaPendenciasImportacao itens;
        if (fichaLinhaImportacao(ficha))
            p.validarImportacaoFichaLinha(ficha, registro, d, n, tipo, itens, versao, &v08A, &v08B);
        else if (fichaCreditoImportacao(ficha))
            p.validarImportacaoFichaCredito(ficha, registro, d, n, tipo, itens);
    }

    // The driver on the same records, whatever the structure check found.
    if (!gDriverFuzzImportacao) return 0;
    if (!driver()) std::abort();
    E_ListaPendenciasImportacao itensDriver;
    std::unique_ptr<Demonstrativo> importado;
    std::string temporario;
    const bool importou = driver()->importarDemonstrativo(arquivo, itensDriver, importado, temporario);
    if (!importou) {
        if (importado || !temporario.empty()) std::abort();
        return 0;
    }
    if (!importado || temporario.empty()) std::abort();
    const std::filesystem::path pasta = P_Demonstrativo::pastaDemonstrativosArmazenados();
    const std::filesystem::path destino = importado->nomeArquivo();
    if (std::filesystem::path(temporario).parent_path() != pasta.parent_path() ||
        destino.parent_path() != pasta.parent_path() || !nomeGeradoValido(destino.filename().string()))
        std::abort();
    if (!P_DemonstrativoImportacao::instalarDemonstrativoImportado(temporario, destino.string())) std::abort();
    ++gArquivosImportadosFuzzImportacao;
    return 0;
}
