#pragma once
// The whole program below the shell for the import tests: a copy of the build's program folder,
// the registry with the delivery and import layers wired, a scripted message box, and the steps
// of a round trip (a statement saved, written for delivery, imported and put in place).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "comum/ChavesDemonstrativo.h"
#include "comum/JanelaProgressoRoteiro.h"
#include "comum/ProgramaTemporario.h"
#include "core/ICaixaMensagem.h"
#include "core/S_Mensagem.h"
#include "delivery/FixturaEntrega.h"
#include "delivery/LigacaoEntrega.h"
#include "delivery/P_DemonstrativoEntrega.h"
#include "import/ArquivoImportacao.h"
#include "import/E_ListaPendenciasImportacao.h"
#include "import/LigacaoImportacao.h"
#include "import/P_DemonstrativoImportacao.h"
#include "servicos/F_Servicos.h"
#include "statement/Demonstrativo.h"
#include "statement/P_Demonstrativo.h"
#include "statement/S_Demonstrativo.h"

namespace zezav::teste {

// An item as (code, record, type, field order) for comparisons.
struct ItemImportacao {
    std::string codigo;
    int registro = 0;
    std::string tipo, ordem;
    bool operator==(const ItemImportacao&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const ItemImportacao& i) {
    return o << i.codigo << " " << i.registro << " '" << i.tipo << "' '" << i.ordem << "'";
}
inline std::vector<ItemImportacao> itensImportacao(const E_ListaPendenciasImportacao& lista) {
    std::vector<ItemImportacao> r;
    for (const auto& e : lista.Pendencias()) {
        const auto& p = *e.valor;
        r.push_back({p.Mensagem() ? p.Mensagem()->codigo() : std::string(), p.Registro(), p.TipoRegistro(), p.OrdemCampo()});
    }
    return r;
}

// Names of every file below a folder.
inline std::set<std::string> arquivosAbaixo(const std::filesystem::path& pasta) {
    std::set<std::string> r;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(pasta, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) break;
        r.insert(std::filesystem::relative(it->path(), pasta).string() + "|" +
                 (it->is_regular_file() ? lerBytes(it->path()) : std::string()));
    }
    return r;
}

class AmbienteImportacao : public testing::Test {
protected:
    void SetUp() override {
        registrarCamadaEntrega();
        registrarCamadaImportacao();
        servicos.inicializarServicos();
        servicos.Mensagem()->CaixaMensagem(caixa);
        servico = servicos.Demonstrativo();
        persistencia = servicos.PerDemonstrativo();
        entrega = entregaDemonstrativo(servicos);
        importacao = importacaoDemonstrativo(servicos);
        ASSERT_TRUE(entrega);
        ASSERT_TRUE(importacao);
    }
    void TearDown() override { servicos.finalizarServicos(); }

    std::string pastaArmazenados() const { return P_Demonstrativo::pastaDemonstrativosArmazenados(); }

    // The delivery file of a saved statement, written under its own name in its own folder, as
    // the write command does: its bytes ("" when the writer refused). The file is removed again.
    std::string gravarEntrega(const Demonstrativo& d) {
        const std::string nome = persistencia->definirNomeArquivo(d.CNPJ(), d.Periodicidade(), d.MesAno(), d.Tipo(),
                                                                  d.SituacaoEspecial(), "DEC");
        const std::string pasta = programa.caminho("Demonstrativos Gravados/" + nome.substr(0, nome.size() - 4));
        std::filesystem::create_directories(pasta);
        const std::string destino = pasta + "/" + nome;
        JanelaProgressoRoteiro progresso;
        const int meses = d.Meses() ? d.Meses()->Count() : 1;
        if (!entrega->gerarArquivoEntregaZOV(d.nomeArquivo(), destino, progresso, parametros(meses))) return {};
        const std::string bytes = lerBytes(destino);
        std::filesystem::remove_all(pasta);
        return bytes;
    }

    // Imports a file's bytes (written to a file outside the statements folder) and, on success,
    // puts the stored statement in place as the import command does.
    struct Resultado {
        bool ok = false;
        std::unique_ptr<Demonstrativo> demonstrativo;
        std::string temporario;
        std::vector<ItemImportacao> itens;
    };
    Resultado importar(const std::string& bytes, bool instalar = true) {
        const std::string origem = programa.caminho("importar.dec");
        gravarBytes(origem, bytes);
        Resultado r;
        E_ListaPendenciasImportacao lista;
        ArquivoImportacao arquivo;
        arquivo.ler(origem);
        // As the import command: the structure check first, on the same records.
        std::string nomeGerado;
        if (!importacao->validarImportacaoFaseI(arquivo, origem, lista, nomeGerado)) {
            r.itens = itensImportacao(lista);
            return r;
        }
        r.ok = importacao->importarDemonstrativo(arquivo, lista, r.demonstrativo, r.temporario);
        if (r.ok) {
            EXPECT_EQ(std::filesystem::path(r.demonstrativo->nomeArquivo()).filename().string(), nomeGerado);
        }
        r.itens = itensImportacao(lista);
        std::filesystem::remove(origem);
        if (r.ok && instalar) {
            EXPECT_TRUE(P_DemonstrativoImportacao::instalarDemonstrativoImportado(r.temporario, r.demonstrativo->nomeArquivo()));
        }
        return r;
    }

    ProgramaTemporario programa{ProgramaTemporario::Conteudo::ProgramaConstruido};
    std::shared_ptr<CaixaMensagemRoteiro> caixa = std::make_shared<CaixaMensagemRoteiro>();
    F_Servicos servicos;
    std::shared_ptr<S_Demonstrativo> servico;
    std::shared_ptr<P_Demonstrativo> persistencia;
    std::shared_ptr<P_DemonstrativoEntrega> entrega;
    std::shared_ptr<P_DemonstrativoImportacao> importacao;
};

}  // namespace zezav::teste
