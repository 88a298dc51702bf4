// Pending-item records of a verification: counts and numbering, the type read from the message,
// a code missing from the message table, and the parameter flags by month position.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Mensagem.h"
#include "model/estrutura/E_ListaPendencias.h"
#include "model/estrutura/Ficha.h"
#include "model/estrutura/Pasta.h"

using namespace zezav;

namespace {

std::shared_ptr<E_Pendencia> pendencia(int tipoMensagem) {
    auto m = std::make_shared<Mensagem>();
    m->codigo("160010");
    m->Tipo(static_cast<std::int16_t>(tipoMensagem));
    auto p = std::make_shared<E_Pendencia>();
    p->Mensagem(m);
    return p;
}

TEST(E_Pendencia, TypeFollowsTheMessageType) {
    struct Caso {
        int tipo;
        const char* esperado;
    } casos[] = {{2, "ERRO"}, {3, "ERRO"}, {4, "AVISO"}, {5, "AVISO"}, {0, ""}, {1, ""}, {6, ""}};
    for (const auto& c : casos) EXPECT_EQ(pendencia(c.tipo)->Tipo(), c.esperado) << c.tipo;
}

TEST(E_ListaPendencias, CountsAndNumbersInInsertionOrder) {
    E_ListaPendencias lista;
    EXPECT_EQ(lista.Parametros().Count(), 0);  // nothing before the period is set
    EXPECT_EQ(lista.QuantidadePendencias(), 0);
    lista.assinalarParametro(1, 10);           // no month yet: nothing happens
    lista.inserir(pendencia(2));
    lista.inserir(pendencia(5));
    lista.inserir(pendencia(1));
    ASSERT_EQ(lista.Pendencias().Count(), 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(lista.Pendencias().Item(i)->Numero(), i);
    EXPECT_EQ(lista.QuantidadeErros(), 1);
    EXPECT_EQ(lista.QuantidadeAvisos(), 1);
    EXPECT_EQ(lista.QuantidadePendencias(), 2);
}

TEST(E_ListaPendencias, ItemOfAMissingMessageCodeStaysAndCountsAsAnError) {
    E_ListaPendencias lista;
    lista.inserir(pendencia(4));
    auto semMensagem = std::make_shared<E_Pendencia>();  // the table had no row for its code
    EXPECT_NO_THROW(lista.inserir(semMensagem));
    lista.inserir(nullptr);  // nothing to insert: ignored
    ASSERT_EQ(lista.Pendencias().Count(), 2);
    EXPECT_EQ(semMensagem->Numero(), 2);
    EXPECT_EQ(semMensagem->Tipo(), "ERRO");
    EXPECT_EQ(lista.QuantidadeErros(), 1);
    EXPECT_EQ(lista.QuantidadeAvisos(), 1);

    auto substituta = E_Pendencia::mensagemNaoEncontrada("999123");
    EXPECT_EQ(substituta->codigo(), "999123");
    EXPECT_EQ(substituta->Tipo(), 2);
    EXPECT_EQ(substituta->Descricao(), "ERRO: Mensagem não encontrada");
}

TEST(E_ListaPendencias, MonthlyStatementHasOneMonthOfFlags) {
    E_ListaPendencias lista;
    lista.atribuirMesInicialEFinal("3", "3");
    ASSERT_EQ(lista.Parametros().Count(), 1);
    auto marco = lista.Parametros().Item("M3");
    ASSERT_TRUE(marco);
    EXPECT_EQ(marco->Mes(), "03");
    EXPECT_EQ(marco->ListaParametros(), std::string(180, '0'));
    lista.assinalarParametro(1, 10);
    EXPECT_EQ(marco->ListaParametros(), std::string(9, '0') + "1" + std::string(170, '0'));
}

TEST(E_ListaPendencias, FlagsOfASecondHalfYearGoByMonthPosition) {
    E_ListaPendencias lista;
    lista.atribuirMesInicialEFinal("07", "12");
    ASSERT_EQ(lista.Parametros().Count(), 6);
    EXPECT_EQ(lista.Parametros().RegistroChaves(), "|M7||M8||M9||M10||M11||M12|");
    EXPECT_EQ(lista.Parametros().Item("M7")->Mes(), "07");
    EXPECT_EQ(lista.Parametros().Item("M12")->Mes(), "12");
    EXPECT_EQ(lista.Parametros().Item("M1"), nullptr);

    lista.assinalarParametro(1, 1);    // position 1 is July, not January
    lista.assinalarParametro(6, 180);  // December, last flag
    lista.assinalarParametro(7, 5);    // no seventh month: nothing
    lista.assinalarParametro(0, 5);
    lista.assinalarParametro(2, 181);  // no flag 181 nor 0
    lista.assinalarParametro(2, 0);
    lista.assinalarParametro(2, -1);
    EXPECT_EQ(lista.Parametros().Item("M7")->ListaParametros(), "1" + std::string(179, '0'));
    EXPECT_EQ(lista.Parametros().Item("M12")->ListaParametros(), std::string(179, '0') + "1");
    for (const char* mes : {"M8", "M9", "M10", "M11"})
        EXPECT_EQ(lista.Parametros().Item(mes)->ListaParametros(), std::string(180, '0')) << mes;
}

TEST(E_ListaPendencias, PeriodBoundsThatAreNoPeriod) {
    E_ListaPendencias lista;
    lista.atribuirMesInicialEFinal("12", "7");
    EXPECT_EQ(lista.Parametros().Count(), 0);
    EXPECT_THROW(lista.atribuirMesInicialEFinal("julho", "12"), std::invalid_argument);
}

TEST(E_Pendencia, FolderOfTheItemsSheet) {
    E_Pendencia p;
    EXPECT_EQ(p.Pasta(), nullptr);  // no sheet, no folder
    Ficha f;
    f.Pasta("COFINS");
    p.Ficha(&f);
    ASSERT_TRUE(p.Pasta());
    EXPECT_EQ(p.Pasta()->ID(), 3);
    Ficha outra;
    outra.Pasta("OUTRA");
    p.Ficha(&outra);
    EXPECT_EQ(p.Pasta(), nullptr);  // a folder name of no folder
    p.Ficha(nullptr);
    EXPECT_EQ(p.Ficha(), nullptr);
}

// The list outlives the statement that was verified: the item reads its sheet's number, folder
// and titles as they were when it was made, after the sheet is gone.
TEST(E_Pendencia, SheetReadAfterTheSheetIsGone) {
    E_Pendencia p;
    {
        auto f = std::make_unique<Ficha>();
        f->Numero("13A");
        f->Pasta("PIS/PASEP");
        f->Tela("Ficha 13A\r\nCréditos");
        f->Impressora("Ficha 13A - Créditos##Não Cumulativo");
        p.Ficha(f.get());
        f->Numero("mudou");  // later changes of the sheet are not the item's
    }
    ASSERT_TRUE(p.Ficha());
    EXPECT_EQ(p.Ficha()->Numero(), "13A");
    EXPECT_EQ(p.Ficha()->Pasta(), "PIS/PASEP");
    EXPECT_EQ(p.Ficha()->Tela(), "Ficha 13A\r\nCréditos");
    EXPECT_EQ(p.Ficha()->Impressora(), "Ficha 13A - Créditos##Não Cumulativo");
    ASSERT_TRUE(p.Pasta());
    EXPECT_EQ(p.Pasta()->ID(), 2);
}

TEST(E_Pendencia, ParameterMarksOfTheMessageShowAsEllipsis) {
    struct Caso {
        const char* tabela;
        const char* esperado;
    } casos[] = {
        {"Valor #1 maior que #2.", "Valor … maior que …."},
        {"#3 e #4", "… e …"},
        {"Sem marcas.", "Sem marcas."},
        {"Linha##1 seguinte", "Linha##1 seguinte"},      // a line break, then text
        {"Abaixo:###1", "Abaixo:##…"},                   // a line break, then a mark
        {"#5, #0, # e #", "#5, #0, # e #"},              // no parameter of a pending item
        {"", ""},
    };
    for (const auto& c : casos) {
        auto p = pendencia(2);
        auto m = std::make_shared<Mensagem>(*p->Mensagem());
        m->Descricao(c.tabela);
        p->Mensagem(m);
        EXPECT_EQ(p->DescricaoMensagem(), c.esperado) << c.tabela;
    }
    EXPECT_EQ(E_Pendencia().DescricaoMensagem(), "");  // no message record
}

}  // namespace
