// The sums that the control and summary sheets carry over the credit lists agree to the cent
// whichever way the records arrive: imported from a delivery file, entered one by one as the
// list sheets enter them (a record refused is taken out again), or read back from the stored
// file either way made; and the records a total refuses are the same ones. Read back, the
// statements go on summing a record entered after the reload as the live ones do.

#include <map>

#include "AmbienteImportacao.h"
#include "ArquivoImportacaoTeste.h"
#include "DemonstrativosImportacao.h"
#include "model/motor/E_FichaCredito.h"
#include "reference/S_Credito.h"

namespace zezav::teste {
namespace {

// One credit record of a case, in file order.
struct RegistroCaso {
    std::string ficha, tipo, ano, mes, cnpj;
    std::map<std::string, std::string> valores;  // amount fields by layout name; the others zero
};

struct CasoSomas {
    const char* nome;
    std::vector<RegistroCaso> registros;
    std::vector<int> recusados;  // positions (from 0) of the records a total refuses
};

// A company in general, monthly, January 2009, both regimes, with deferrals and the credits of
// succeeded companies: every list the sums read is in the profile.
std::map<std::string, std::string> r01Caso() {
    return mais(camposR01(), {{"RegimeApuracao", "2"},
                              {"AdicaoContribuicaoDiferida", "1"},
                              {"DiferimentoContribuicao", "1"},
                              {"CreditosTransferidosSucedidas", "1"},
                              {"DescontoCreditosTransferidosSucedidas", "1"}});
}

const char* const cValoresCredito[] = {"ContribuicaoAdicionada", "ContribuicaoDiferida", "CreditoAdicionado",
                                       "CreditoApuradoMes",      "CreditoApuradoTotal",  "CreditoDescontado",
                                       "CreditoDiferidoMesesAnteriores", "CreditoDiferidoMes", "SaldoDisponivel"};

std::string valorDe(const RegistroCaso& r, const std::string& campo) {
    auto it = r.valores.find(campo);
    return it == r.valores.end() ? "0,00" : it->second;
}

// The delivery file of the case: the key, registration and representative records, the
// credits in the case's order, and the closing records.
std::string arquivoCaso(const std::vector<RegistroCaso>& registros) {
    ArquivoImportacaoTeste a;
    a.r01 = r01Caso();
    std::vector<std::string> corpo = {a.registros[0], a.registros[1]};  // R02, R03
    for (const auto& r : registros) {
        std::map<std::string, std::string> campos = {{"TipoRegistro", tipoRegistroFicha(r.ficha)},
                                                     {"Mes", r.mes},
                                                     {"Ano", r.ano},
                                                     {"Ordem", "1"},
                                                     {"CNPJSucedida", r.cnpj},
                                                     {"CodTipoCredito", r.tipo}};
        for (const char* campo : cValoresCredito) campos[campo] = valorDe(r, campo);
        corpo.push_back(montar(layoutRegistro(FamiliaRegistro::ListaCredito), campos));
    }
    // RPAR, T9 and the receipt records, as the sound file has them.
    for (std::size_t k = a.registros.size() - 6; k < a.registros.size(); ++k) corpo.push_back(a.registros[k]);
    a.registros = corpo;
    return a.texto();
}
constexpr int cPrimeiroCredito = 5;  // header, R01, R02, R03, then the credits

// The record as a list sheet receives it from its form: the type's description, origin and
// regime from the table.
std::shared_ptr<E_Credito> creditoDigitado(const RegistroCaso& r, S_Credito& tipos, int ordem) {
    auto c = std::make_shared<E_Credito>();
    c->Ficha(r.ficha);
    c->Ano(r.ano);
    c->Mes(r.mes);
    c->CNPJSucedida(r.cnpj);
    c->Ordem(std::to_string(ordem));
    c->CodTipoCredito(r.tipo);
    using Gravar = void (E_Credito::*)(std::string);
    const Gravar gravar[] = {&E_Credito::ContribuicaoAdicionada, &E_Credito::ContribuicaoDiferida,
                             &E_Credito::CreditoAdicionado,      &E_Credito::CreditoApuradoMes,
                             &E_Credito::CreditoApuradoTotal,    &E_Credito::CreditoDescontado,
                             &E_Credito::CreditoDiferidoMesesAnteriores, &E_Credito::CreditoDiferidoMes,
                             &E_Credito::SaldoDisponivel};
    for (std::size_t k = 0; k < std::size(gravar); ++k) ((*c).*gravar[k])(valorDe(r, cValoresCredito[k]));
    if (auto t = tipos.obterTipoCreditoPorCodigo(r.tipo)) {
        c->TipoCredito(t->Descricao());
        c->OrigemCredito(t->Origem());
        c->RegimeApuracao(t->RegimeApuracao());
    }
    return c;
}

// Every cell of every line sheet and every row of every credit list, keyed by sheet and cell.
std::map<std::string, std::string> retratoDemonstrativo(const Demonstrativo& d) {
    std::map<std::string, std::string> r;
    auto celulas = [&](const std::string& prefixo, const E_FichaGenericoColunas& loja) {
        for (int m = 1; m <= loja.Meses(); ++m)
            for (int c = 1; c <= loja.Colunas(); ++c)
                for (int l = 1; l <= loja.Linhas(); ++l) r[prefixo + chaveCelula(m, c, l)] = loja.Valores(m, c, l);
    };
    for (const auto& e : d.Perfil()->Fichas()) {
        IConteudoValor* conteudo = e.valor->conteudo();
        if (auto* loja = dynamic_cast<E_FichaGenericoColunas*>(conteudo)) celulas(e.valor->Numero(), *loja);
        if (auto* lista = dynamic_cast<E_FichaCredito*>(conteudo)) {
            const auto& creditos = *lista->CreditosSelecionados();
            for (int i = 1; i <= creditos.Count(); ++i) {
                const auto& c = *creditos.Item(i);
                r[e.valor->Numero() + " R" + std::to_string(i)] =
                    c.CNPJSucedida() + "|" + c.CodTipoCredito() + c.Ano() + c.Mes();
            }
            if (lista->ObjetoUnicoTela().Count() > 0) celulas(e.valor->Numero() + " ", *lista->ObjetoUnicoTela().Item(1));
        }
    }
    return r;
}

std::vector<std::string> diferencas(const std::map<std::string, std::string>& a,
                                    const std::map<std::string, std::string>& b) {
    std::vector<std::string> d;
    for (const auto& [k, v] : a) {
        auto it = b.find(k);
        if (it == b.end()) d.push_back(k + ": " + v + " / -");
        else if (it->second != v) d.push_back(k + ": " + v + " / " + it->second);
    }
    for (const auto& [k, v] : b)
        if (!a.count(k)) d.push_back(k + ": - / " + v);
    if (d.size() > 12) d.resize(12);
    return d;
}

// Records of the month and of earlier months, of several types, on the PIS/Pasep and Cofins
// lists; the sheet 13A records' credit of the month goes with their own period only.
RegistroCaso doMes(const std::string& ficha, const std::string& tipo, const std::string& mes,
                   const std::string& descontado) {
    const bool doPeriodo = mes == "01";
    std::map<std::string, std::string> v = {{"CreditoApuradoTotal", descontado}, {"CreditoDescontado", descontado}};
    if (doPeriodo) v["CreditoApuradoMes"] = descontado;
    return {ficha, tipo, doPeriodo ? "2009" : "2008", mes, "", v};
}
RegistroCaso sucedida(const std::string& ficha, const std::string& tipo, long cnpj, const std::string& descontado) {
    return {ficha, tipo, "2009", "01", cnpjValido(cnpj),
            {{"CreditoApuradoMes", descontado}, {"CreditoApuradoTotal", descontado}, {"CreditoDescontado", descontado}}};
}
RegistroCaso diferido(const std::string& tipo, const std::string& contribuicao, const std::string& credito) {
    return {"12", tipo, "2009", "01", "", {{"ContribuicaoDiferida", contribuicao}, {"CreditoDiferidoMes", credito}}};
}

// Credits discounted with nothing to discount them from leave the balance of their block on
// sheet 14 negative; below -99.999.999.999,99 the record is refused.
const std::string cSessentaBilhoes = "60000000000,00";
const std::string cCentoCinquentaBilhoes = "150000000000,00";

std::vector<CasoSomas> casos() {
    return {
        {"lista_em_ordem",
         {doMes("13A", "1", "10", "10,00"), doMes("13A", "1", "11", "20,50"), doMes("13A", "1", "01", "30,25"),
          doMes("13A", "2", "01", "1,10"), doMes("13A", "4", "01", "7,77"), doMes("23A", "1", "12", "100,00"),
          doMes("23A", "3", "01", "3,33")},
         {}},
        {"lista_fora_de_ordem",
         {doMes("13A", "4", "01", "7,77"), doMes("13A", "1", "01", "30,25"), doMes("13A", "2", "01", "1,10"),
          doMes("13A", "1", "11", "20,50"), doMes("13A", "1", "10", "10,00"), doMes("23A", "3", "01", "3,33"),
          doMes("23A", "1", "12", "100,00")},
         {}},
        {"sucedidas_e_do_mes",
         {doMes("13A", "1", "01", "5,00"), doMes("13A", "3", "01", "6,00"), sucedida("13B", "1", 44000003, "1,01"),
          sucedida("13B", "3", 44000001, "2,02"), sucedida("13B", "1", 44000002, "3,03"),
          sucedida("13B", "1", 44000004, "4,04"), doMes("23A", "1", "01", "9,00"), sucedida("23B", "1", 44000002, "8,00"),
          sucedida("23B", "2", 44000001, "0,01")},
         {}},
        {"segundo_desconto_passa_do_minimo",
         {doMes("13A", "1", "01", cSessentaBilhoes), doMes("13A", "1", "12", cSessentaBilhoes),
          doMes("13A", "1", "11", "1,00"), sucedida("13B", "1", 44000001, "2,00")},
         {1}},
        // The discounts of both lists meet on the non-cumulative summary, whose balance also
        // has a floor: the second and the fourth records pass it, whatever their type.
        {"descontos_das_duas_listas_no_resumo",
         {doMes("13A", "2", "01", cSessentaBilhoes), sucedida("13B", "2", 44000001, cSessentaBilhoes),
          sucedida("13B", "2", 44000002, "3,00"), sucedida("13B", "1", 44000003, cSessentaBilhoes)},
         {1, 3}},
        {"primeiro_da_lista_recusado",
         {sucedida("13B", "1", 44000002, cCentoCinquentaBilhoes), sucedida("13B", "1", 44000001, "1,00"),
          sucedida("13B", "2", 44000003, "2,00"), doMes("23A", "5", "01", cCentoCinquentaBilhoes),
          doMes("23A", "5", "12", "4,00")},
         {0, 3}},
        {"diferimentos_dos_dois_regimes",
         {diferido("1", "100,00", "30,00"), diferido("4", "50,00", "5,00"), diferido("9", "70,00", "0,00"),
          diferido("5", "10,00", "1,00")},
         {}},
    };
}

class SomasImportacao : public AmbienteImportacao, public testing::WithParamInterface<CasoSomas> {
protected:
    // One more credit of the month on 13A after everything else, through the list's tested
    // insertion: accepted, and summed the same by every statement.
    void acrescentar(Demonstrativo& d) {
        auto& lista = dynamic_cast<E_FichaCredito&>(*d.ConteudoFicha("13A"));
        int posicao = 0;
        bool aceito = true;
        lista.TestarCredito(creditoDigitado(doMes("13A", "8", "01", "12,34"), *servicos.Credito(), 999), posicao, aceito);
        EXPECT_TRUE(aceito);
        EXPECT_GT(posicao, 0);
        S_Credito::AtribuiOrdemCredito(*lista.CreditosSelecionados());
    }
};

TEST_P(SomasImportacao, ImportadoDigitadoERelidoIguais) {
    const CasoSomas& caso = GetParam();

    // Imported, record after record.
    auto importado = importar(arquivoCaso(caso.registros));
    ASSERT_TRUE(importado.ok) << testing::PrintToString(importado.itens);
    std::vector<int> recusadosNaImportacao;
    for (const auto& i : importado.itens) {
        const int k = i.registro - cPrimeiroCredito;
        if (k < 0) continue;  // the representative record of the sound file leaves a field out
        ASSERT_LT(k, static_cast<int>(caso.registros.size())) << i;
        ASSERT_EQ(i.codigo, "900140") << i;
        recusadosNaImportacao.push_back(k);
    }
    EXPECT_EQ(recusadosNaImportacao, caso.recusados);
    Demonstrativo& i = *importado.demonstrativo;
    const auto retratoImportado = retratoDemonstrativo(i);
    // Read back from the stored file the import made, before another import of the same key
    // takes its place.
    auto relidoImportado = servico->obtemDemonstrativo(i.nomeArquivo());
    ASSERT_TRUE(relidoImportado);
    EXPECT_EQ(diferencas(retratoImportado, retratoDemonstrativo(*relidoImportado)), std::vector<std::string>{});

    // Entered one by one into the statement the same key imports to.
    auto digitado = importar(arquivoCaso({}));
    ASSERT_TRUE(digitado.ok) << testing::PrintToString(digitado.itens);
    Demonstrativo& u = *digitado.demonstrativo;
    std::vector<int> recusadosNaDigitacao;
    for (std::size_t k = 0; k < caso.registros.size(); ++k) {
        const RegistroCaso& r = caso.registros[k];
        auto& lista = dynamic_cast<E_FichaCredito&>(*u.ConteudoFicha(r.ficha));
        auto c = creditoDigitado(r, *servicos.Credito(), static_cast<int>(k) + 1);
        int posicao = 0;
        bool aceito = true;
        lista.TestarCredito(c, posicao, aceito);
        ASSERT_GT(posicao, 0) << k;
        if (!aceito) {
            recusadosNaDigitacao.push_back(static_cast<int>(k));
            c->Ordem("provisória");
            lista.RemoverCredito(r.ficha, c->Ordem(), false);
        }
        S_Credito::AtribuiOrdemCredito(*lista.CreditosSelecionados());
    }
    EXPECT_EQ(recusadosNaDigitacao, caso.recusados);
    EXPECT_EQ(diferencas(retratoImportado, retratoDemonstrativo(u)), std::vector<std::string>{});

    // Read back from the stored file the entry made.
    ASSERT_TRUE(u.salvar());
    auto relidoDigitado = servico->obtemDemonstrativo(u.nomeArquivo());
    ASSERT_TRUE(relidoDigitado);
    EXPECT_EQ(diferencas(retratoImportado, retratoDemonstrativo(*relidoDigitado)), std::vector<std::string>{});

    // A record entered after all of it: the four statements sum it alike.
    for (Demonstrativo* d : {&i, &u, relidoImportado.get(), relidoDigitado.get()}) acrescentar(*d);
    const auto depois = retratoDemonstrativo(i);
    EXPECT_NE(depois, retratoImportado);
    for (Demonstrativo* d : {&u, relidoImportado.get(), relidoDigitado.get()})
        EXPECT_EQ(diferencas(depois, retratoDemonstrativo(*d)), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Casos, SomasImportacao, testing::ValuesIn(casos()),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace zezav::teste
