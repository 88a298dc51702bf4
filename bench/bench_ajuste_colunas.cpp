// What the grids' column fit costs. On sheet "13A" of the largest statement the shipped tables
// allow, its form on screen (offscreen) with 998 credits listed, each step as the user makes it,
// with the fit ("ComAjuste") and with the same form's fit taken away ("SemAjuste"): a Down key in
// the list (the form follows the row: two syncs of its fields, buttons and grid), a changed
// credit (its amount, the list loaded again), a credit added and the 999-row list loaded again,
// and a step of the window's width. Then a list filled row by row up to 250, 500 and 999 rows,
// with and without the fit: each added row measures that row alone, so the fill grows linearly
// (the complexity reported is the fit's estimate over the three sizes).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QTableView>

#include <memory>
#include <string>

#include "comum/AplicacaoQt.h"
#include "comum/DemonstrativoGrande.h"
#include "comum/MaiorDemonstrativo.h"
#include "comum/ProgramaTemporario.h"
#include "core/ICaixaMensagem.h"
#include "core/S_Mensagem.h"
#include "core/ui/AjusteColunasGrade.h"
#include "model/motor/E_FichaCredito.h"
#include "reference/S_Credito.h"
#include "servicos/F_Servicos.h"
#include "sheets/credits/ControladorLista.h"
#include "sheets/credits/FormulariosCredito.h"
#include "sheets/credits/ui/FormulariosCreditoQt.h"
#include "sheets/credits/ui/FrmListaQt.h"
#include "shell/VUZ.h"
#include "statement/P_Demonstrativo.h"
#include "statement/S_Demonstrativo.h"

using namespace zezav;

namespace {

QApplication& aplicacao() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return teste::aplicacaoQt("bench_ajuste_colunas");
}

struct Programa {
    teste::ProgramaTemporario programa{teste::ProgramaTemporario::Conteudo::ProgramaConstruido};
    F_Servicos servicos;
    std::unique_ptr<VUZ> vuz;
    Programa() {
        aplicacao();
        servicos.inicializarServicos();
        servicos.Mensagem()->CaixaMensagem(std::make_shared<CaixaMensagemRoteiro>());
        vuz = std::make_unique<VUZ>();
    }
};

Programa& programa() {
    static Programa p;
    return p;
}

// Sheet 13A open in its form over a statement of its own with 998 credits.
struct Ficha {
    std::unique_ptr<Demonstrativo> demonstrativo;
    std::unique_ptr<ControladorLista> controlador;
    FrmLista* formulario = nullptr;

    explicit Ficha(bool comAjuste) {
        Programa& p = programa();
        demonstrativo = p.servicos.Demonstrativo()->criar(teste::chaveDoMaiorDemonstrativo(p.servicos.PerDemonstrativo()->fabricaDemonstrativo()));
        teste::encherCreditos(conteudo(), "13A", 998);
        controlador = std::make_unique<ControladorLista>(*p.vuz, *linhaControladorLista(12), [] {
            return std::make_unique<FormularioListaQt>(new FrmLista(layoutCincoColunas(), [](IControladorLista& c) {
                return std::make_unique<QuadroCreditosMes>(c, *F_Servicos().Credito());
            }));
        });
        controlador->Trava([](bool) {});
        controlador->Demonstrativo(demonstrativo.get());
        controlador->NumeroFicha("13A");
        if (!controlador->Abrir()) return;
        formulario = dynamic_cast<FormularioListaQt&>(*controlador->formulario()).formulario();
        formulario->resize(976, 822);
        if (!comAjuste) {
            AjusteColunasGrade* ajuste = nullptr;
            for (QObject* o : formulario->grade()->children())
                if (auto* a = dynamic_cast<AjusteColunasGrade*>(o)) ajuste = a;
            delete ajuste;
        }
        formulario->grade()->setFocus();
        QApplication::processEvents();
    }
    E_FichaCredito& conteudo() { return dynamic_cast<E_FichaCredito&>(*demonstrativo->ConteudoFicha("13A")); }
};

Ficha& ficha(bool comAjuste) {
    static Ficha com(true), sem(false);
    return comAjuste ? com : sem;
}

void tecla(QWidget* w, int k) {
    QKeyEvent aperto(QEvent::KeyPress, k, Qt::NoModifier), soltura(QEvent::KeyRelease, k, Qt::NoModifier);
    QApplication::sendEvent(w, &aperto);
    QApplication::sendEvent(w, &soltura);
    QApplication::processEvents();
}

void setaParaBaixo(benchmark::State& state, bool comAjuste) {
    Ficha& f = ficha(comAjuste);
    if (!f.formulario) return state.SkipWithError("ficha não abriu");
    int i = 0;
    for (auto _ : state) {
        // Down along the list and back up, so that every press moves the row.
        tecla(f.formulario->grade(), (i++ / 20) % 2 ? Qt::Key_Up : Qt::Key_Down);
    }
    state.counters["linhas"] = f.formulario->grade()->model()->rowCount();
}
BENCHMARK_CAPTURE(setaParaBaixo, ComAjuste, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(setaParaBaixo, SemAjuste, false)->Unit(benchmark::kMillisecond);

void celulaMudada(benchmark::State& state, bool comAjuste) {
    Ficha& f = ficha(comAjuste);
    if (!f.formulario) return state.SkipWithError("ficha não abriu");
    int i = 0;
    for (auto _ : state) {
        f.conteudo().CreditosSelecionados()->Item(500)->CreditoDescontado((++i % 2) ? "1234,56" : "65,43");
        f.formulario->CarregaConteudo();
        QApplication::processEvents();
    }
}
BENCHMARK_CAPTURE(celulaMudada, ComAjuste, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(celulaMudada, SemAjuste, false)->Unit(benchmark::kMillisecond);

void linhaIncluida(benchmark::State& state, bool comAjuste) {
    Ficha& f = ficha(comAjuste);
    if (!f.formulario) return state.SkipWithError("ficha não abriu");
    for (auto _ : state) {
        // A credit of a period the list holds none of, tested and listed as the form's OK does.
        auto c = std::make_shared<E_Credito>();
        c->Ficha("13A");
        c->Ordem("0");
        c->CodTipoCredito("3");
        c->Ano("2005");
        c->Mes("03");
        c->CreditoDescontado("1,00");
        int p = 0;
        bool aceito = true;
        f.conteudo().TestarCredito(c, p, aceito);
        f.formulario->CarregaConteudo();
        QApplication::processEvents();
        state.PauseTiming();
        // Taken or refused for an amount, the record is listed until removed.
        const bool entrou = f.formulario->grade()->model()->rowCount() == 999;
        f.conteudo().RemoverCredito("13A", "0", false);
        f.formulario->CarregaConteudo();
        QApplication::processEvents();
        state.ResumeTiming();
        if (!entrou) {
            state.SkipWithError("o crédito não entrou");
            break;
        }
    }
}
BENCHMARK_CAPTURE(linhaIncluida, ComAjuste, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(linhaIncluida, SemAjuste, false)->Unit(benchmark::kMillisecond);

void passoLargura(benchmark::State& state, bool comAjuste) {
    Ficha& f = ficha(comAjuste);
    if (!f.formulario) return state.SkipWithError("ficha não abriu");
    int i = 0;
    for (auto _ : state) {
        f.formulario->resize(900 + 8 * (i++ % 10), 822);
        QApplication::processEvents();
    }
}
BENCHMARK_CAPTURE(passoLargura, ComAjuste, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(passoLargura, SemAjuste, false)->Unit(benchmark::kMillisecond);

// A list of the sheet's five columns filled one row at a time on screen.
void preenchimento(benchmark::State& state, bool comAjuste) {
    aplicacao();
    const int linhas = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        QStandardItemModel modelo(0, 5);
        modelo.setHorizontalHeaderLabels({QStringLiteral("Ordem"), QStringLiteral("Origem do Crédito"), QStringLiteral("Tipo de Crédito"),
                                          QStringLiteral("Período de Apuração do Crédito (Ano/Mês)"),
                                          QStringLiteral("Crédito Descontado no Mês")});
        QTableView grade;
        grade.setModel(&modelo);
        grade.resize(960, 500);
        if (comAjuste) new AjusteColunasGrade(&grade);
        grade.show();
        QApplication::processEvents();
        state.ResumeTiming();
        for (int r = 0; r < linhas; ++r) {
            modelo.appendRow({new QStandardItem(QString::number(r + 1)), new QStandardItem(QStringLiteral("Aquisição no Mercado Interno")),
                              new QStandardItem(r % 3 ? QStringLiteral("Vinculado à Receita Tributada no Mercado Interno")
                                                      : QStringLiteral("Vinculado à Receita de Exportação")),
                              new QStandardItem(QStringLiteral("%1/Junho").arg(1990 + r / 96)),
                              new QStandardItem(QStringLiteral("%1,00").arg(r * 7))});
        }
        QApplication::processEvents();
    }
    state.SetComplexityN(linhas);
}
BENCHMARK_CAPTURE(preenchimento, ComAjuste, true)->Arg(250)->Arg(500)->Arg(999)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK_CAPTURE(preenchimento, SemAjuste, false)->Arg(250)->Arg(500)->Arg(999)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
