// A save killed at any moment leaves the stored file whole: the old statement or the new one,
// and the loader takes it back with every value.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <random>
#include <thread>

#include "comum/DemonstrativoGrande.h"
#include "core/GravacaoAtomica.h"
#include "core/Texto.h"
#include "statement/AmbienteDemonstrativo.h"

namespace zezav::teste {
namespace {

using GravacaoInterrompida = AmbienteDemonstrativo;

TEST_F(GravacaoInterrompida, ProcessoMortoDuranteAGravacaoDeixaOArquivoAntigoOuONovo) {
    auto d = servico->criar(chaveSemestral());
    ASSERT_TRUE(d);
    preencher(*d, *servicos.Produto(), *servicos.Credito(), *servicos.Receita());
    auto* marca = dynamic_cast<E_FichaGenericoColunas*>(d->ConteudoFicha("06A"));
    ASSERT_NE(marca, nullptr);
    const std::string nome = d->nomeArquivo();

    // The two versions the saves alternate between, told apart by one cell.
    auto versao = [&](int v) {
        bool ok = true;
        marca->Carregando(true);
        marca->Valores(1, 1, 1, v == 0 ? "1111,11" : "2222,22", ok);
        marca->Carregando(false);
    };
    std::string texto[2];
    std::vector<std::string> retratos[2];
    for (int v = 0; v < 2; ++v) {
        versao(v);
        texto[v] = paraWindows1252(*persistencia->gerarTextoArquivo(*d, "DEM"));
        retratos[v] = retrato(*d);
    }
    ASSERT_NE(texto[0], texto[1]);

    // How long one save takes here, to spread the kills over it.
    versao(0);
    const auto inicio = std::chrono::steady_clock::now();
    ASSERT_TRUE(d->salvar());
    const auto duracao = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - inicio);
    long janela = std::max<long>(200, static_cast<long>(duracao.count()) * 3 / 2);

    // The temporaries of the program's naming in the folder of stored statements.
    const std::filesystem::path pasta = std::filesystem::path(nome).parent_path();
    auto temporarios = [&] {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(pasta))
            n += !alvoDoTemporario(e.path().filename().string(), true).empty();
        return n;
    };

    std::mt19937 sorteio(20090630);
    int noDisco = 0, novos = 0, antigos = 0, deixados = 0;
    bool carregadas[2] = {false, false};
    for (int i = 0; i < 30; ++i) {
        const int alvo = 1 - noDisco;
        versao(alvo);
        int canal[2];
        ASSERT_EQ(pipe(canal), 0);
        const pid_t filho = fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            close(canal[0]);
            const char pronto = 'x';
            if (write(canal[1], &pronto, 1) != 1) _exit(2);
            d->salvar();
            _exit(0);
        }
        close(canal[1]);
        char lido = 0;
        ASSERT_EQ(read(canal[0], &lido, 1), 1);
        close(canal[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<long>(0, janela)(sorteio)));
        kill(filho, SIGKILL);
        int estado = 0;
        waitpid(filho, &estado, 0);

        // A kill between the temporary's creation and its rename leaves it behind; each save
        // first clears those of the saves killed before it, so they never pile up.
        const int restos = temporarios();
        ASSERT_LE(restos, 1) << "tentativa " << i;
        deixados += restos;

        const std::string agora = lerBytes(nome);
        ASSERT_TRUE(agora == texto[0] || agora == texto[1]) << "tentativa " << i << ": arquivo com " << agora.size() << " bytes";
        const int achado = agora == texto[alvo] ? alvo : noDisco;
        (achado == alvo ? novos : antigos)++;
        // Keep the kills spread over the save however busy the machine is.
        janela = achado == alvo ? std::max<long>(200, janela * 9 / 10) : janela * 3 / 2;
        noDisco = achado;
        // The bytes are those of one whole version; the loader takes each version back whole
        // (checked the first time each one is met: the same bytes load the same way).
        if (!carregadas[noDisco]) {
            auto carregado = servico->obtemDemonstrativo(nome);
            ASSERT_TRUE(carregado) << "tentativa " << i;
            ASSERT_EQ(primeiraDiferenca(retrato(*carregado), retratos[noDisco]), "") << "tentativa " << i;
            carregadas[noDisco] = true;
        }
    }
    // A version no kill left on disk is saved whole once, and loads whole too.
    for (int v = 0; v < 2; ++v) {
        if (carregadas[v]) continue;
        versao(v);
        ASSERT_TRUE(d->salvar());
        ASSERT_EQ(lerBytes(nome), texto[v]);
        auto carregado = servico->obtemDemonstrativo(nome);
        ASSERT_TRUE(carregado);
        EXPECT_EQ(primeiraDiferenca(retrato(*carregado), retratos[v]), "");
    }
    EXPECT_TRUE(mensagens().empty());
    // The stray temporary files of killed saves are no stored statements.
    EXPECT_EQ(servico->obtemVisaoListaDemonstrativos(S_Demonstrativo::cTipoListaDemonstrativoArmazenado, "", false, "")->Count(), 1);
    // A whole save leaves the folder with the stored file alone.
    ASSERT_TRUE(d->salvar());
    EXPECT_EQ(temporarios(), 0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta), std::filesystem::directory_iterator()), 1);
    std::cout << "gravações interrompidas: " << antigos << " deixaram o arquivo anterior, " << novos << " o novo; "
              << deixados << " vezes ficou um temporário, removido pela gravação seguinte\n";
}

}  // namespace
}  // namespace zezav::teste
