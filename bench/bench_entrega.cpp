// The delivery file of the largest statement the shipped tables allow (semiannual, the widest
// profile, every product, 200 credits, 100 retained records): writing it (the writer checks
// its own output), validating it, checking and loading a receipt; and, for comparison, plain
// reading, writing and CRC-32 of the same bytes.
#include <benchmark/benchmark.h>

#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "comum/ChavesDemonstrativo.h"
#include "comum/DemonstrativoGrande.h"
#include "core/IJanelaProgresso.h"
#include "core/Programa.h"
#include "core/TabelaXml.h"
#include "core/TabelasReferencia.h"
#include "delivery/E_Recibo.h"
#include "delivery/FixturaEntrega.h"
#include "delivery/LigacaoEntrega.h"
#include "model/estrutura/Perfil.h"
#include "comum/MaiorDemonstrativo.h"
#include "servicos/F_Servicos.h"
#include "statement/Demonstrativo.h"
#include "statement/P_Demonstrativo.h"
#include "statement/S_Demonstrativo.h"
#include "statement/V_DemonstrativoChave.h"

namespace {

using namespace zezav;
using namespace zezav::teste;

// The program folder, the services and the stored and delivery files, made once.
struct Cenario {
    // Members are destroyed in reverse order, so the folder object, declared first, outlives the
    // services and the paths kept below.
    ProgramaTemporario programa{ProgramaTemporario::Conteudo::ProgramaConstruido};
    F_Servicos servicos;
    std::shared_ptr<P_DemonstrativoEntrega> entrega;
    std::string origem, destino, recibo;
    JanelaProgressoNula progresso;

    // Each step feeds the next: the saved statement gives origem, the delivery file is written
    // from origem, and the receipt takes its number from the delivery file. A failed step that is
    // checked throws, so no benchmark times a half-made scenario.
    Cenario() {
        registrarCamadaEntrega();
        servicos.inicializarServicos();
        servicos.Mensagem()->CaixaMensagem(std::make_shared<CaixaMensagemRoteiro>());
        entrega = entregaDemonstrativo(servicos);
        const V_DemonstrativoChave chave = chaveDoMaiorDemonstrativo(servicos.PerDemonstrativo()->fabricaDemonstrativo());
        auto d = servicos.Demonstrativo()->criar(chave);
        if (!d) throw std::runtime_error("demonstrativo não construído");
        preencher(*d, *servicos.Produto(), *servicos.Credito(), *servicos.Receita());
        if (!d->salvar()) throw std::runtime_error("demonstrativo não gravado");
        origem = d->nomeArquivo();
        const std::string nome = nomeEntrega("062009", "2");
        // The folder is named after the delivery file less its last four characters, and is
        // created before the writer gets a path inside it.
        const auto pasta = programa.pasta() / "Demonstrativos Gravados" / nome.substr(0, nome.size() - 4);
        std::filesystem::create_directories(pasta);
        destino = (pasta / nome).string();
        if (!entrega->gerarArquivoEntregaZOV(origem, destino, progresso, parametros(6)))
            throw std::runtime_error("arquivo de entrega não gravado");
        ReciboTeste r;
        // Ten bytes at zero-based offsets 101 to 110 of the file just written; substr throws if
        // the file is shorter than 101 bytes.
        r.numeroRecibo = lerBytes(destino).substr(101, 10);
        r.atraso = true;
        // The receipt sits beside the delivery file, since the receipt calls timed below are
        // handed only the delivery file's path.
        recibo = P_Demonstrativo::ConverteExtensaoArquivo(destino, "REC");
        gravarBytes(recibo, paraWindows1252(r.arquivo()));
    }
    // This body runs before any member is destroyed, so the services shut down while the folder
    // object is still alive.
    ~Cenario() { servicos.finalizarServicos(); }
};

// Built on the first call and shared; each benchmark calls it ahead of its loop, so the setup is
// not timed. If the constructor throws, the next call starts it again.
Cenario& cenario() {
    static Cenario c;
    return c;
}

void BM_GravarArquivoEntrega(benchmark::State& estado) {
    Cenario& c = cenario();
    // Made once outside the loop, so that its cost is not timed. Each pass then writes over
    // destino, the file the benchmarks below read.
    const auto parametrosSemestre = parametros(6);
    for (auto _ : estado) {
        bool ok = c.entrega->gerarArquivoEntregaZOV(c.origem, c.destino, c.progresso, parametrosSemestre);
        benchmark::DoNotOptimize(ok);
    }
    estado.counters["bytes"] = static_cast<double>(std::filesystem::file_size(c.destino));
}
BENCHMARK(BM_GravarArquivoEntrega)->Unit(benchmark::kMillisecond);

void BM_ValidarArquivoEntrega(benchmark::State& estado) {
    Cenario& c = cenario();
    for (auto _ : estado) {
        std::string versao, cnpj, nome;
        bool ok = c.entrega->ValidaDemonstrativoGravadoZOV(c.destino, versao, cnpj, nome);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_ValidarArquivoEntrega)->Unit(benchmark::kMillisecond);

void BM_VerificarECarregarRecibo(benchmark::State& estado) {
    Cenario& c = cenario();
    for (auto _ : estado) {
        bool ok = c.entrega->ValidarArquivoRecibo(c.destino);
        auto r = c.entrega->ObterReciboArmazenado(c.destino);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_VerificarECarregarRecibo)->Unit(benchmark::kMillisecond);

// Plain file calls over the delivery file's bytes: read it whole, write it to another file,
// CRC-32 of the bytes.
void BM_LerGravarCrcMesmosBytes(benchmark::State& estado) {
    Cenario& c = cenario();
    const std::string copia = c.destino + ".copia";
    for (auto _ : estado) {
        std::ifstream entrada(c.destino, std::ios::binary);
        std::ostringstream lido;
        lido << entrada.rdbuf();
        const std::string bytes = lido.str();
        // The unnamed stream is destroyed at the end of this statement, so flushing and closing
        // the copy fall inside the timing.
        std::ofstream(copia, std::ios::binary | std::ios::trunc) << bytes;
        // A fresh CRC starts from 0; zlib takes the length as uInt, so the file's size must fit
        // that type.
        uLong crc = ::crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
        benchmark::DoNotOptimize(crc);
    }
    std::remove(copia.c_str());
}
BENCHMARK(BM_LerGravarCrcMesmosBytes)->Unit(benchmark::kMillisecond);

}  // namespace
