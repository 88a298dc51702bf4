// Start-up cost of the reference tables: verifying and parsing every shipped table as the
// start-up check does, against only reading the same bytes and taking their CRC.
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <filesystem>
#include <vector>

#include "core/TabelasReferencia.h"
#include "core/ValorVerificacao.h"
#include "core/VerificacaoTabelas.h"

namespace {

// Looks only at the folder itself, not at subfolders, and the order of the paths is whatever the
// file system gives. A missing folder makes directory_iterator throw.
std::vector<std::string> tabelasDistribuidas() {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(ZEZAV_PROGRAMA) / "TabelasBase24"))
        if (e.path().extension() == ".xml") r.push_back(e.path().string());
    return r;
}

void VerificarEAnalisarTabelas(benchmark::State& estado) {
    const auto tabelas = tabelasDistribuidas();
    std::size_t bytes = 0;
    for (auto _ : estado) {
        for (const auto& t : tabelas) {
            std::string texto = zezav::extrairTextoTabelaVerificado(t);
            pugi::xml_document doc;
            auto r = doc.load_buffer(texto.data(), texto.size(), pugi::parse_default, pugi::encoding_utf8);
            // An extracted text that is empty counts as a refusal, just like a parse error.
            // SkipWithError does not leave the loops by itself, so the remaining tables of this
            // pass are still read before the benchmark stops.
            if (texto.empty() || !r) estado.SkipWithError(("tabela recusada: " + t).c_str());
            bytes += texto.size();
            benchmark::DoNotOptimize(doc);
        }
    }
    // The counter has summed the bytes of every iteration, which is the total the library divides
    // by the elapsed time.
    estado.SetBytesProcessed(static_cast<int64_t>(bytes));
    estado.counters["tabelas"] = static_cast<double>(tabelas.size());
}
BENCHMARK(VerificarEAnalisarTabelas)->Unit(benchmark::kMillisecond);

// Walks the same list of files as the benchmark above, so the difference between the two is the
// cost of extraction and parsing.
void LerECalcularCrc(benchmark::State& estado) {
    const auto tabelas = tabelasDistribuidas();
    std::size_t bytes = 0;
    for (auto _ : estado) {
        for (const auto& t : tabelas) {
            std::string b;
            zezav::Tabelas::lerBytes(t, b);
            benchmark::DoNotOptimize(zezav::crc32Bytes(b));
            bytes += b.size();
        }
    }
    estado.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(LerECalcularCrc)->Unit(benchmark::kMillisecond);

}  // namespace
