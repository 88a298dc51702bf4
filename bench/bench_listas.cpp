// The list-sheet frame on the largest statement the shipped tables allow, filled as the statement
// benchmarks fill it (every product, 200 credits spread over the credit sheets, 100 retained
// records): the OK cycle of a new credit on "13A" and of a new retention on "30" (entry check,
// tested storing, renumbering, grid rebuilt), the same cycle of a succeeded company's balance on
// a full "26A" (its checks compare the entry with every listed record), the deletion of a credit
// (the question answered, the record removed with its row zeroed, the grid rebuilt), and for
// scale the bare tested insertion into the sheet's content.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "comum/DemonstrativoGrande.h"
#include "comum/MaiorDemonstrativo.h"
#include "comum/ProgramaTemporario.h"
#include "core/ICaixaMensagem.h"
#include "core/S_Mensagem.h"
#include "reference/S_Credito.h"
#include "reference/S_Receita.h"
#include "reference/S_Retido.h"
#include "servicos/F_Servicos.h"
#include "sheets/credits/ControladorLista.h"
#include "sheets/credits/FormulariosCredito.h"
#include "sheets/deferral/FormulariosDiferidosSaldos.h"
#include "sheets/deferral/RegrasDiferimento.h"
#include "shell/VUZ.h"
#include "statement/P_Demonstrativo.h"
#include "statement/S_Demonstrativo.h"

using namespace zezav;

namespace {

// The controller's form: keeps the frame its maker gives.
class FormularioDeBanco : public IFormularioLista {
public:
    using Criador = std::function<std::unique_ptr<QuadroLista>(IControladorLista&)>;
    // Takes the maker by value and keeps it for later: no frame exists until Interface runs,
    // because the maker needs the controller.
    explicit FormularioDeBanco(Criador c) : mCriador(std::move(c)) {}
    void Interface(IControladorLista& c) override { quadro = mCriador(c); }
    void atribuirTitulo(const std::string&) override {}
    void AtribuirNumeroFicha(const std::string&) override {}
    void exibir() override {}
    // Dereferences the frame directly, so Interface must have run and descarregar must not have
    // run since.
    void CarregarConteudo() override { quadro->CarregarConteudo(); }
    // Destroys the frame, and with it the target of any raw pointer that abrir handed out.
    void descarregar() override { quadro.reset(); }
    std::unique_ptr<QuadroLista> quadro;

private:
    Criador mCriador;
};

// The program, services, statement and message box shared by the benchmarks here. Members are
// destroyed in reverse order of declaration, so the statement goes before the VUZ object, the
// services and the temporary program it was built on; keep that order when adding a member.
struct Caso {
    teste::ProgramaTemporario programa{teste::ProgramaTemporario::Conteudo::ProgramaConstruido};
    F_Servicos servicos;
    std::unique_ptr<VUZ> vuz;
    std::unique_ptr<Demonstrativo> demonstrativo;
    std::shared_ptr<CaixaMensagemRoteiro> caixa = std::make_shared<CaixaMensagemRoteiro>();
    // The last message shown, for a refusal's report.
    std::string ultimaMensagem() const { return caixa->exibidas.empty() ? "" : caixa->exibidas.back().texto; }

    Caso() {
        servicos.inicializarServicos();
        // The same scripted box stays in caixa, which is how ultimaMensagem can read back the text
        // of a refusal after the fact.
        servicos.Mensagem()->CaixaMensagem(caixa);
        vuz = std::make_unique<VUZ>();
        auto chave = teste::chaveDoMaiorDemonstrativo(servicos.PerDemonstrativo()->fabricaDemonstrativo());
        demonstrativo = servicos.Demonstrativo()->criar(chave);
        teste::preencher(*demonstrativo, *servicos.Produto(), *servicos.Credito(), *servicos.Receita());
    }

    // The frame of a sheet, opened by its family's controller.
    std::unique_ptr<ControladorLista> abrir(std::uint8_t tipo, const std::string& numero, QuadroLista*& quadro) {
        // The raw pointer is kept because ownership is about to move into the controller, while
        // the frame still has to be read from the form after opening.
        auto* f = new FormularioDeBanco([tipo](IControladorLista& c) -> std::unique_ptr<QuadroLista> {
            // Type 20 gets the retained-record frame and 16 the nine-column one. Any other number
            // falls through to the monthly credit frame, as 12 does for "13A", so a new sheet type
            // with another frame needs its own line here.
            if (tipo == 20) return std::make_unique<QuadroRetidos>(c, *F_Servicos().Receita(), *F_Servicos().Retido());
            if (tipo == 16) return std::make_unique<QuadroNoveColunas>(c, *F_Servicos().Credito(), *F_Servicos().CNPJ());
            return std::make_unique<QuadroCreditosMes>(c, *F_Servicos().Credito());
        });
        std::unique_ptr<IFormularioLista> dono(f);
        // The form maker moves the form out of a local variable captured by reference, so it can
        // deliver the form once, and while abrir is still running.
        auto c = std::make_unique<ControladorLista>(*vuz, *linhaControladorLista(tipo),
                                                    [&dono] { return std::move(dono); });
        c->Trava([](bool) {});
        c->Demonstrativo(demonstrativo.get());
        c->NumeroFicha(numero);
        if (!c->Abrir()) return nullptr;
        // A borrowed pointer: the frame belongs to the form, so the caller must keep the returned
        // controller alive while using it. On a failed opening the function returns null and
        // leaves quadro as the caller set it.
        quadro = f->quadro.get();
        return c;
    }
};

Caso& caso() {
    // Built on the first call and then shared by every benchmark in the process. A record one of
    // them leaves behind is therefore present for the next, which is why the timed loops take out
    // what they add.
    static Caso c;
    return c;
}

// Chooses a list item by its shown text. A text that is not in the list changes nothing and raises
// no error here, and the loop does not stop at the first match, so with repeated texts the last
// one stands.
void escolherTexto(QuadroLista& q, std::string_view nome, const std::string& texto) {
    const auto& itens = q.campo(nome).itens;
    for (std::size_t i = 0; i < itens.size(); ++i)
        if (itens[i].texto == texto) q.escolher(nome, static_cast<int>(i));
}

// A credit of a period the filled statement holds none of.
std::shared_ptr<E_Credito> creditoNovo() {
    // A new object on each call, so nothing written to one round's record carries over into the
    // next.
    auto c = std::make_shared<E_Credito>();
    c->Ficha("13A");
    c->CodTipoCredito("3");
    c->Ano("2005");
    c->Mes("03");
    c->CreditoDescontado("1,00");
    return c;
}

// The bare tested insertion. Building the record falls inside the timing; the check of the result
// and the removal do not.
void BM_TestarCreditoNu(benchmark::State& state) {
    auto& c = caso();
    auto& conteudo = dynamic_cast<E_FichaCredito&>(*c.demonstrativo->ConteudoFicha("13A"));
    for (auto _ : state) {
        auto credito = creditoNovo();
        // The removal below asks for this same order "0", so the two values must change together.
        credito->Ordem("0");
        int p = 0;
        bool aceito = true;
        conteudo.TestarCredito(credito, p, aceito);
        state.PauseTiming();
        // Both outputs count: the flag must still be true and the position must have moved from
        // its initial 0.
        if (!aceito || p == 0) state.SkipWithError("crédito recusado");
        // Taking the credit out each round keeps the sheet at the same size, so later iterations
        // do not work on a longer list than the first.
        conteudo.RemoverCredito("13A", "0", false);
        state.ResumeTiming();
    }
    // Read after the loop, when the added credit is out again, so it reports the size each
    // insertion started from.
    state.counters["creditos"] = conteudo.CreditosSelecionados()->Count();
}
BENCHMARK(BM_TestarCreditoNu)->Unit(benchmark::kMicrosecond);

// The content's own deletion of the same credit (its row zeroed through the listeners).
void BM_RemoverCreditoNu(benchmark::State& state) {
    auto& c = caso();
    auto& conteudo = dynamic_cast<E_FichaCredito&>(*c.demonstrativo->ConteudoFicha("13A"));
    for (auto _ : state) {
        state.PauseTiming();
        auto credito = creditoNovo();
        credito->Ordem("0");
        int p = 0;
        bool aceito = true;
        conteudo.TestarCredito(credito, p, aceito);
        state.ResumeTiming();
        conteudo.RemoverCredito("13A", "0", false);
    }
}
BENCHMARK(BM_RemoverCreditoNu)->Unit(benchmark::kMicrosecond);

// The counterpart of BM_TestarCreditoNu for retentions, with the record's construction likewise
// timed and its removal by order "0" left out of the timing.
void BM_TestarRetidoNu(benchmark::State& state) {
    auto& c = caso();
    auto& conteudo = dynamic_cast<E_FichaRetido&>(*c.demonstrativo->ConteudoFicha("30"));
    for (auto _ : state) {
        auto retido = std::make_shared<E_Retido>();
        retido->Ficha("30");
        retido->Ordem("0");
        retido->CNPJPagadora("33000167000101");
        retido->CodReceita("3746");
        retido->BaseCalculo("100,00");
        retido->PisPasepRetido("0,00");
        retido->CofinsRetida("3,00");
        int p = 0;
        bool aceito = true;
        conteudo.TestarRetido(retido, p, aceito);
        state.PauseTiming();
        conteudo.RemoverRetido("30", "0", false);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TestarRetidoNu)->Unit(benchmark::kMicrosecond);

// The OK cycle timed alone: the fields are filled (preencher) and the stored record taken out
// again (remover) outside the timing.
void cicloOk(benchmark::State& state, std::uint8_t tipo, const std::string& numero,
             const std::function<void(QuadroLista&)>& preencher,
             const std::function<void(const std::string& ordem)>& remover) {
    auto& c = caso();
    QuadroLista* q = nullptr;
    // Held for the whole loop because q points into a frame this controller's form owns.
    auto controlador = c.abrir(tipo, numero, q);
    if (!controlador) return state.SkipWithError("ficha não abriu");
    for (auto _ : state) {
        state.PauseTiming();
        q->incluir();
        preencher(*q);
        state.ResumeTiming();
        q->ok();
        state.PauseTiming();
        // A frame still in edition after ok means the entry was refused, and the last message
        // shown says why. The break also keeps remover from running with the order of a record
        // that was never stored.
        if (q->emEdicao()) {
            state.SkipWithError(("inclusão recusada: " + c.ultimaMensagem()).c_str());
            break;
        }
        // The order is asked of the frame after ok, since storing renumbers the records and the
        // new one's place is not known beforehand.
        remover(q->ordemAtual());
        // The removal went straight to the content, behind the frame, so the grid is reloaded
        // before the next incluir.
        q->CarregarConteudo();
        state.ResumeTiming();
    }
}

void BM_OkInclusao13A(benchmark::State& state) {
    auto& conteudo = dynamic_cast<E_FichaCredito&>(*caso().demonstrativo->ConteudoFicha("13A"));
    cicloOk(
        state, 12, "13A",
        [](QuadroLista& q) {
            // Each escolherTexto searches the list as it stands at that moment, so a choice that
            // refills a later list has to come before it. Keep the fields in this order.
            escolherTexto(q, campo::cOrigem, "Aquisição no Mercado Interno");
            escolherTexto(q, campo::cTipo, "Vinculado à Receita de Exportação");
            escolherTexto(q, campo::cAno, "2005");
            escolherTexto(q, campo::cMes, "Março");
            q.editarValor("CreditoDescontado", *Decimal::ler("1"));
        },
        [&](const std::string& ordem) { conteudo.RemoverCredito("13A", ordem, false); });
    state.counters["creditos"] = conteudo.CreditosSelecionados()->Count();
}
BENCHMARK(BM_OkInclusao13A)->Unit(benchmark::kMicrosecond);

void BM_Exclusao13A(benchmark::State& state) {
    auto& c = caso();
    QuadroLista* q = nullptr;
    auto controlador = c.abrir(12, "13A", q);
    if (!controlador) return state.SkipWithError("ficha não abriu");
    auto& conteudo = dynamic_cast<E_FichaCredito&>(*c.demonstrativo->ConteudoFicha("13A"));
    for (auto _ : state) {
        state.PauseTiming();
        int p = 0;
        bool aceito = true;
        // The credit enters through the content rather than the form, which leaves the grid out of
        // date. Hence the reload, and then the move to row p, the position the insertion reported,
        // so that excluir acts on this credit.
        conteudo.TestarCredito(creditoNovo(), p, aceito);
        q->CarregarConteudo();
        q->mudarLinha(p);
        state.ResumeTiming();
        q->excluir();
    }
    state.counters["creditos"] = conteudo.CreditosSelecionados()->Count();
}
BENCHMARK(BM_Exclusao13A)->Unit(benchmark::kMicrosecond);

// "26A" filled with the balances of as many succeeded companies as the argument says (the
// content takes them without checking their numbers), then the OK cycle of one more company.
void BM_OkInclusao26A(benchmark::State& state) {
    auto& conteudo = dynamic_cast<E_FichaCredito&>(*caso().demonstrativo->ConteudoFicha("26A"));
    const auto tipo1 = F_Servicos().Credito()->obterTipoCreditoPorCodigo("1");
    // Starts from the records already there, because they stay in the shared case: after the run
    // for 100, the run for 500 adds 400, and a repeated call with the same argument adds none. The
    // collection may not exist before the first insertion, hence the null test.
    for (int i = conteudo.CreditosSelecionados() ? conteudo.CreditosSelecionados()->Count() : 0; i < state.range(0);
         ++i) {
        auto c = std::make_shared<E_Credito>();
        c->Ficha("26A");
        // The step of 1000000 changes the digits before the last six, giving each company its own
        // number: i = 0 yields 44000000000181 and i = 1 yields 44000001000181. None equals the one
        // typed in the cycle below.
        c->CNPJSucedida(std::to_string(44000000000000LL + 1000000LL * i + 181));
        c->IDEvento("1");
        c->Evento("Incorporação");
        c->DataEvento("10022009");
        c->OrigemCredito(tipo1->Origem());
        c->CodTipoCredito("1");
        c->TipoCredito(tipo1->Descricao());
        c->Ano("2009");
        c->Mes("02");
        c->SaldoDisponivel("10,00");
        int p = 0;
        conteudo.InserirCredito(c, p);
    }
    // The inserted records carry no order of their own, so the whole collection is numbered once
    // before the frame opens on it.
    S_Credito::AtribuiOrdemCredito(*conteudo.CreditosSelecionados());
    cicloOk(
        state, 16, "26A",
        [](QuadroLista& q) {
            q.editarDigitos(campo::cCNPJ, "33000167000101");
            q.sair(campo::cCNPJ);
            escolherTexto(q, campo::cEvento, "Incorporação");
            // Day, month and year without separators: 10 February 2009, the same month as the
            // credit period chosen below and as the event date of the listed records.
            q.editarDigitos(campo::cData, "10022009");
            q.sair(campo::cData);
            escolherTexto(q, campo::cOrigem, "Aquisição no Mercado Interno");
            escolherTexto(q, campo::cTipo, "Vinculado à Receita Tributada no Mercado Interno");
            escolherTexto(q, campo::cAno, "2009");
            escolherTexto(q, campo::cMes, "Fevereiro");
            q.editarValor(cCAMPO_SALDO, *Decimal::ler("500"));
        },
        [&](const std::string& ordem) { conteudo.RemoverCredito("26A", ordem, false); });
    state.counters["creditos"] = conteudo.CreditosSelecionados()->Count();
}
// The smaller argument must come first: the balances are never removed, so after a run with 500 a
// run with 100 would still measure 500. The "creditos" counter shows the size really used.
BENCHMARK(BM_OkInclusao26A)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_OkInclusao30(benchmark::State& state) {
    auto& conteudo = dynamic_cast<E_FichaRetido&>(*caso().demonstrativo->ConteudoFicha("30"));
    cicloOk(
        state, 20, "30",
        [](QuadroLista& q) {
            q.editarDigitos(campo::cCNPJ, "33000167000101");
            q.sair(campo::cCNPJ);
            // Chosen by position, so this takes whatever revenue code the list shows first, unlike
            // the bare benchmark, which names its code.
            q.escolher(campo::cReceita, 0);
            q.editarValor("BaseCalculo", *Decimal::ler("100"));
            q.editarValor("CofinsRetida", *Decimal::ler("3"));
        },
        [&](const std::string& ordem) { conteudo.RemoverRetido("30", ordem, false); });
    state.counters["retidos"] = conteudo.RetidosSelecionados()->Count();
}
BENCHMARK(BM_OkInclusao30)->Unit(benchmark::kMicrosecond);

}  // namespace
