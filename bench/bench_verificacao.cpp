// The verification over the largest statement the shipped tables allow (the statement
// benchmark's case: semiannual, the profile with the most sheets, every option on, every
// product of the tables, 200 credits, 100 retained records, every cell a distinct value). For
// scale, one pass that reads every cell of every value store once as an amount.
//
// A credit-heavy case: the checks of the list sheets and of the control sheets that sum their
// balances, over the same statement with 100 and with 200 records on every list sheet, of
// mixed types and months; the succeeded companies' credits and balances match one another
// record for record, a quarter of them in the statement's month. Linear checks take twice as
// long with twice the records.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <set>

#include "comum/DemonstrativoGrande.h"
#include "comum/MaiorDemonstrativo.h"
#include "comum/ProgramaTemporario.h"
#include "core/ICaixaMensagem.h"
#include "core/IJanelaProgresso.h"
#include "core/S_Mensagem.h"
#include "model/estrutura/E_ListaPendencias.h"
#include "reference/IRegistrosFicha.h"
#include "servicos/F_Servicos.h"
#include "statement/P_Demonstrativo.h"
#include "statement/S_Demonstrativo.h"
#include "verification/CamadaVerificacao.h"
#include "verification/ContextoVerificacao.h"
#include "verification/DespachoVerificacao.h"
#include "verification/S_Verificacao.h"

using namespace zezav;

namespace {

// The sheets whose lists hold succeeded companies' records.
const std::set<std::string> cFICHAS_SUCEDIDAS{"13B", "23B", "26A", "28A", "27A", "29A"};

// Record k of a list sheet: mixed types and months; on the succeeded companies' sheets one
// company per eight records, every fourth record in the statement's month (June 2009), the
// same records on the credit and the balance sheets.
std::shared_ptr<E_Credito> registroPesado(const std::string& ficha, int k) {
    auto c = std::make_shared<E_Credito>();
    c->Ficha(ficha);
    if (cFICHAS_SUCEDIDAS.count(ficha)) {
        c->CodTipoCredito(std::to_string(1 + k % 8));
        c->CNPJSucedida("11444777" + std::to_string(100000 + k / 8));
        c->Ano("2009");
        c->Mes(k % 4 == 0 ? "06" : S_Calendario::transformarMes(1 + k % 5));
    } else {
        c->CodTipoCredito(std::to_string(1 + k % 9));
        c->Ano(std::to_string(2008 + (k / 9 / 12) % 2));
        c->Mes(S_Calendario::transformarMes(1 + (k / 9) % 12));
    }
    c->RegimeApuracao(k % 9 == 8 ? "Cumulativo" : "Não-Cumulativo");
    const auto v = [&](int campo) { return teste::valorTeste((k % 40) * 31 + campo, TipoValor::Valor); };
    c->ContribuicaoAdicionada(v(1));
    c->CreditoAdicionado(v(3));
    c->CreditoApuradoMes(v(4));
    c->CreditoDiferidoMesesAnteriores(v(7));
    c->CreditoDiferidoMes(v(8));
    c->SaldoDisponivel(v(4));
    return c;
}

struct Caso {
    teste::ProgramaTemporario programa{teste::ProgramaTemporario::Conteudo::ProgramaConstruido};
    F_Servicos servicos;
    std::unique_ptr<Demonstrativo> demonstrativo;
    long celulas = 0;
    int pendencias = 0;

    // porLista > 0: that many records on every list sheet in place of the 200 spread over them.
    explicit Caso(int porLista = 0) {
        registrarCamadaVerificacao();
        servicos.inicializarServicos();
        servicos.Mensagem()->CaixaMensagem(std::make_shared<CaixaMensagemRoteiro>());
        const auto chave = teste::chaveDoMaiorDemonstrativo(servicos.PerDemonstrativo()->fabricaDemonstrativo());
        demonstrativo = servicos.Demonstrativo()->criar(chave);
        teste::preencher(*demonstrativo, *servicos.Produto(), *servicos.Credito(), *servicos.Receita(),
                         porLista > 0 ? 0 : 200);
        if (porLista > 0) preencherListas(porLista);
    }

    void preencherListas(int porLista) {
        for (const auto& e : demonstrativo->Perfil()->Fichas()) {
            auto* lista = dynamic_cast<E_FichaCredito*>(e.valor->conteudo());
            if (!lista) continue;
            for (int k = 0; k < porLista; ++k) {
                int posicao = 0;
                lista->InserirCredito(registroPesado(e.valor->Numero(), k), posicao);
                if (posicao < 1) throw std::logic_error("registro repetido em " + e.valor->Numero());
            }
            S_Credito::AtribuiOrdemCredito(*lista->CreditosSelecionados());
        }
    }
};

Caso& caso() {
    static Caso c;
    return c;
}

Caso& casoPesado(int porLista) {
    static std::map<int, std::unique_ptr<Caso>> casos;
    auto& c = casos[porLista];
    if (!c) c = std::make_unique<Caso>(porLista);
    return *c;
}

// Every cell of a store read as an amount.
long lerLoja(const E_FichaGenericoColunas& loja, Decimal& soma) {
    long n = 0;
    for (int m = 1; m <= loja.Meses(); ++m)
        for (int c = 1; c <= loja.Colunas(); ++c)
            for (int l = 1; l <= loja.Linhas(); ++l) {
                if (auto v = valorMoeda(loja.Valores(m, c, l))) soma += *v;
                ++n;
            }
    return n;
}

long lerTudo(Demonstrativo& d, Decimal& soma) {
    long n = 0;
    for (const auto& e : d.Perfil()->Fichas()) {
        IConteudoValor* conteudo = e.valor->conteudo();
        if (auto* loja = dynamic_cast<E_FichaGenericoColunas*>(conteudo)) n += lerLoja(*loja, soma);
        if (auto* p = dynamic_cast<E_FichaGenColsProduto*>(conteudo); p && p->ObjetoUnicoTela().Count())
            n += lerLoja(*p->ObjetoUnicoTela().Item(1), soma);
    }
    return n;
}

void BM_VerificarDemonstrativo(benchmark::State& state) {
    auto& c = caso();
    auto servico = c.servicos.Demonstrativo();
    JanelaProgressoNula janela;
    for (auto _ : state) {
        std::shared_ptr<E_ListaPendencias> lista;
        benchmark::DoNotOptimize(servico->verificarPendencias(*c.demonstrativo, janela, lista));
        c.pendencias = lista ? lista->Pendencias().Count() : -1;
    }
    state.counters["pendencias"] = c.pendencias;
    state.counters["fichas"] = c.demonstrativo->Perfil()->Fichas().Count();
}
BENCHMARK(BM_VerificarDemonstrativo)->Unit(benchmark::kMillisecond);

// One pass over every cell of every line and product value store, each read once as an amount.
void BM_LerTodasAsCelulas(benchmark::State& state) {
    auto& c = caso();
    for (auto _ : state) {
        Decimal soma;
        c.celulas = lerTudo(*c.demonstrativo, soma);
        benchmark::DoNotOptimize(soma);
    }
    state.counters["celulas"] = static_cast<double>(c.celulas);
}
BENCHMARK(BM_LerTodasAsCelulas)->Unit(benchmark::kMillisecond);

// The checks of every list sheet and of the control sheets 14 and 24, with state.range(0)
// records on every list sheet.
void BM_VerificarListas(benchmark::State& state) {
    auto& c = casoPesado(static_cast<int>(state.range(0)));
    auto servico = servicoVerificacao();
    const DadosVerificacao dados = dadosDoDemonstrativo(*c.demonstrativo);
    std::vector<std::pair<Ficha*, VerificadorFicha>> fichas;
    for (const auto& e : c.demonstrativo->Perfil()->Fichas()) {
        const auto* d = despachoDaFicha(e.valor->Numero());
        const bool lista = dynamic_cast<E_FichaCredito*>(e.valor->conteudo()) != nullptr;
        if (d && d->verificar && (lista || e.valor->Numero() == "14" || e.valor->Numero() == "24"))
            fichas.emplace_back(e.valor, d->verificar);
    }
    int itens = 0;
    for (auto _ : state) {
        E_ListaPendencias lista;
        lista.atribuirMesInicialEFinal("1", "6");
        ContextoVerificacao contexto(*servico, dados, lista);
        for (auto& [ficha, verificar] : fichas) verificar(*ficha, contexto);
        itens = lista.Pendencias().Count();
    }
    state.counters["fichas"] = static_cast<double>(fichas.size());
    state.counters["pendencias"] = itens;
}
BENCHMARK(BM_VerificarListas)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
