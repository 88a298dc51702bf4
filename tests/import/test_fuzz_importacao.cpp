// The fuzzing target of the import under a seeded mutator: a bounded number of mutants of sound
// files (byte flips, insertions, deletions; lines dropped, doubled, swapped; digits to letters or
// blanks; truncation; stray CR or LF; other layout versions) through the structure check and
// straight through the driver. On every mutant nothing crashes and no exception escapes; nothing
// is written outside the folder of stored statements, and that folder holds only stored-statement
// names (the target puts each imported statement in place).
//
// With ZEZAV_CORPUS_IMPORTACAO set to a folder, the seeds are written there as the corpus of a
// long libFuzzer run.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include <regex>

#include "AmbienteImportacao.h"
#include "ArquivoImportacaoTeste.h"
#include "DemonstrativosImportacao.h"

extern "C" int LLVMFuzzerInitialize(int*, char***);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho);
extern long gArquivosAprovadosFuzzImportacao;
extern long gArquivosImportadosFuzzImportacao;
extern bool gDriverFuzzImportacao;

namespace {

using namespace zezav;
using namespace zezav::teste;
namespace fs = std::filesystem;

// The files of the structure tests, older layouts among them.
std::vector<std::string> sementesEstrutura() {
    std::vector<std::string> s;
    ArquivoImportacaoTeste base;
    s.push_back(base.texto());
    ArquivoImportacaoTeste v210;
    v210.cabecalho["Versao"] = "210";
    v210.registros[8] = ArquivoImportacaoTeste::retido("11444777000161", "5952", FamiliaRegistro::RetidoAte210);
    s.push_back(v210.texto());
    ArquivoImportacaoTeste v130 = v210;
    v130.cabecalho["Versao"] = "130";
    s.push_back(v130.texto());
    // Every family of sheet records, and a special situation.
    ArquivoImportacaoTeste cheio;
    for (auto f : {"06A", "06B", "08A", "08B", "08C", "15A", "15B", "16A", "16B", "17A", "17B", "18A", "18B", "18C", "25A", "25B"})
        cheio.registros.insert(cheio.registros.begin() + 3, ArquivoImportacaoTeste::linha(f, "01"));
    for (auto f : {"11", "12", "13B", "21", "22", "23A", "23B", "26A", "27A", "28A", "29A"})
        cheio.registros.insert(cheio.registros.begin() + 3, ArquivoImportacaoTeste::credito(f, "01", "2009", "1", "11444777000161"));
    cheio.r01["SituacaoEspecial"] = "03";
    cheio.r01["DataSituacaoEspecial"] = "20090120";
    cheio.r01["PeriodoFinal"] = "20090120";
    cheio.r01["InclusaoSimples"] = "0";
    s.push_back(cheio.texto());
    return s;
}

class Mutador {
public:
    explicit Mutador(unsigned semente) : mGerador(semente) {}

    std::string mutar(std::string t) {
        const int vezes = 1 + numero(3);
        for (int i = 0; i < vezes; ++i) mutarUmaVez(t);
        return t;
    }

private:
    int numero(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(mGerador); }
    std::size_t posicao(const std::string& t) { return t.empty() ? 0 : static_cast<std::size_t>(numero(static_cast<int>(t.size()))); }
    static std::vector<std::string> linhas(const std::string& t) {
        std::vector<std::string> r;
        std::size_t i = 0;
        for (std::size_t f; (f = t.find("\r\n", i)) != std::string::npos; i = f + 2) r.push_back(t.substr(i, f - i));
        if (i < t.size()) r.push_back(t.substr(i));
        return r;
    }
    static std::string juntar(const std::vector<std::string>& l) {
        std::string t;
        for (const auto& x : l) t += x + "\r\n";
        return t;
    }

    void mutarUmaVez(std::string& t) {
        static const char* cVersoes[] = {"100", "110", "120", "130", "200", "210", "211", "220", "230", "240", "250", "abc", "   ", "0-1"};
        switch (numero(10)) {
        case 0:
            if (!t.empty()) t[posicao(t)] = static_cast<char>(numero(256));
            break;
        case 1: t.insert(posicao(t), std::string(static_cast<std::size_t>(1 + numero(20)), static_cast<char>(numero(256)))); break;
        case 2:
            if (!t.empty()) t.erase(posicao(t), static_cast<std::size_t>(1 + numero(40)));
            break;
        case 3: {
            auto l = linhas(t);
            if (!l.empty()) l.erase(l.begin() + numero(static_cast<int>(l.size())));
            t = juntar(l);
            break;
        }
        case 4: {
            auto l = linhas(t);
            if (!l.empty()) {
                const int i = numero(static_cast<int>(l.size()));
                l.insert(l.begin() + i, l[static_cast<std::size_t>(i)]);
            }
            t = juntar(l);
            break;
        }
        case 5: {
            auto l = linhas(t);
            if (l.size() > 1) std::swap(l[static_cast<std::size_t>(numero(static_cast<int>(l.size())))],
                                        l[static_cast<std::size_t>(numero(static_cast<int>(l.size())))]);
            t = juntar(l);
            break;
        }
        case 6: {
            const std::size_t p = posicao(t);
            for (std::size_t i = p; i < std::min(t.size(), p + 1 + static_cast<std::size_t>(numero(16))); ++i)
                if (t[i] >= '0' && t[i] <= '9') t[i] = numero(2) ? ' ' : static_cast<char>('A' + numero(26));
            break;
        }
        case 7: t.resize(posicao(t)); break;
        case 8: t.insert(posicao(t), numero(2) ? "\r" : "\n"); break;
        case 9:
            if (t.size() > 39) t.replace(36, 3, cVersoes[numero(static_cast<int>(std::size(cVersoes)))]);
            break;
        }
    }

    std::mt19937 mGerador;
};

// Names, sizes and times of every file below a folder (or in it alone).
template <class Iterador = fs::recursive_directory_iterator>
std::set<std::string> retrato(const fs::path& pasta) {
    std::set<std::string> r;
    std::error_code ec;
    for (auto it = Iterador(pasta, ec); it != Iterador(); it.increment(ec)) {
        if (ec) break;
        std::error_code e2;
        const auto tamanho = it->is_regular_file(e2) ? it->file_size(e2) : 0;
        r.insert(it->path().string() + "|" + std::to_string(tamanho) + "|" +
                 std::to_string(fs::last_write_time(it->path(), e2).time_since_epoch().count()));
    }
    return r;
}

class FuzzImportacao : public AmbienteImportacao {
protected:
    // Delivery files this program writes from filled statements (the round trip's).
    std::vector<std::string> sementesIdaEVolta() {
        std::vector<std::string> r;
        const auto familias = familiasImportacao();
        for (std::size_t i : {std::size_t{0}, std::size_t{2}, std::size_t{4}}) {
            auto d = servico->criar(familias[i].chave);
            if (!d) continue;
            preencherComoUsuario(*d, *servicos.Produto(), *servicos.Credito(), *servicos.Receita());
            d->salvar();
            r.push_back(gravarEntrega(*d));
            std::filesystem::remove(d->nomeArquivo());
        }
        return r;
    }
};

// Files of every folder but that of the stored statements, and the names in it.
std::set<std::string> foraDosArmazenados(const fs::path& pasta) {
    std::set<std::string> r;
    const std::string armazenados = (pasta / std::string(Programa::cPASTA_DEMONSTRATIVOS)).string();
    for (const auto& e : retrato(pasta))
        if (e.rfind(armazenados + "/", 0) != 0 && e.rfind(armazenados + "|", 0) != 0) r.insert(e);
    return r;
}

TEST_F(FuzzImportacao, MutantesSemQuedaSemExcecaoSoArmazenados) {
    auto seeds = sementesEstrutura();
    for (auto& s : sementesIdaEVolta()) seeds.push_back(std::move(s));
    ASSERT_EQ(seeds.size(), 7u);
    LLVMFuzzerInitialize(nullptr, nullptr);
    if (const char* corpus = std::getenv("ZEZAV_CORPUS_IMPORTACAO")) {
        fs::create_directories(corpus);
        for (std::size_t i = 0; i < seeds.size(); ++i) gravarBytes(fs::path(corpus) / ("semente" + std::to_string(i)), seeds[i]);
    }
    const fs::path armazenados = pastaArmazenados();
    for (const auto& e : fs::directory_iterator(armazenados)) fs::remove_all(e.path());
    const auto antesPrograma = foraDosArmazenados(programa.pasta());
    // A write by a relative name would land in the working folder.
    const auto antesAqui = retrato<fs::directory_iterator>(fs::current_path());

    // The seeds themselves: the sound files pass and are imported.
    for (const auto& s : seeds)
        EXPECT_NO_THROW(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(s.data()), s.size()));
    const long aprovadosSementes = gArquivosAprovadosFuzzImportacao;
    const long importadosSementes = gArquivosImportadosFuzzImportacao;
    EXPECT_GE(aprovadosSementes, 6);
    EXPECT_GE(importadosSementes, 6);
    // Many quick mutants through the checks, then fewer through the driver too (each import
    // it completes is written to the disk).
    Mutador mutador(20260127);
    const int cMUTANTES_CHECAGENS = 20000, cMUTANTES_DRIVER = 400;
    for (int i = 0; i < cMUTANTES_CHECAGENS + cMUTANTES_DRIVER; ++i) {
        gDriverFuzzImportacao = i >= cMUTANTES_CHECAGENS;
        const std::string m = mutador.mutar(seeds[static_cast<std::size_t>(i) % seeds.size()]);
        ASSERT_NO_THROW(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(m.data()), m.size())) << "mutante " << i;
    }
    gDriverFuzzImportacao = true;
    // Some mutants still pass (a changed amount, a swapped pair of sheet records), and more are
    // imported, so the names and the hand-over are put to the test too.
    EXPECT_GT(gArquivosAprovadosFuzzImportacao, aprovadosSementes);
    EXPECT_GT(gArquivosImportadosFuzzImportacao, importadosSementes);
    EXPECT_EQ(foraDosArmazenados(programa.pasta()), antesPrograma);
    EXPECT_EQ(retrato<fs::directory_iterator>(fs::current_path()), antesAqui);
    static const std::regex nomeArmazenado("VERIRUZ-[0-9]{14}-[12]-[0-9]{6}-[0-9A-Z-]+\\.DEM");
    for (const auto& e : fs::recursive_directory_iterator(armazenados))
        EXPECT_TRUE(e.is_regular_file() && std::regex_match(e.path().filename().string(), nomeArmazenado)) << e.path();
}

}  // namespace
