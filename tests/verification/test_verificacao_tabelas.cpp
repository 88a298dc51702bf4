// The verification's tables against the shipped tables: every code the checks can record is in
// the message table as an error or a warning; every sheet of the catalogue has its row in the
// dispatch table; no two rules set one flag, and none sets a reserved one; and every carried
// value of every profile brings no more decimals than its line keeps, so a line the engine
// filled always equals the value it carries.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "DemonstrativoPerfil.h"
#include "core/F_Mensagem.h"
#include "core/Programa.h"
#include "core/TabelaXml.h"
#include "model/motor/EnderecoCelula.h"
#include "model/PerfisDistribuidos.h"
#include "verification/DespachoVerificacao.h"
#include "model/estrutura/E_FichaIdentificacao.h"
#include "verification/ErroVerificacao.h"
#include "verification/VerificacaoCadastro.h"
#include "verification/VerificacaoCreditos.h"
#include "verification/VerificacaoProdutos.h"
#include "verification/VerificacaoLinhas.h"

// Expected items name only the fields they need; the rest stay empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace zezav {
namespace {

using Tabelas = teste::ComProgramaDistribuido;

// Every code a check can record, with the rule that names it.
std::map<std::string, std::string> codigosDasRegras() {
    std::map<std::string, std::string> codigos{{std::string(cMSG_VERIFICACAO_INTERROMPIDA), "driver"}};
    for (const auto* familia : familiasVerificacaoLinhas())
        for (const auto& regra : familia->regras)
            for (const auto& [codigo, ficha] :
                 {std::pair{regra.pis, familia->fichaPis}, std::pair{regra.cofins, familia->fichaCofins}})
                if (!codigo.ausente()) codigos[std::string(codigo.codigo)] = std::string(ficha) + ": " + std::string(regra.sentido);
    for (const auto& r : regrasDadosIniciais()) codigos[std::string(r.codigo)] = "01";
    for (const auto& r : regrasDadosCadastrais()) codigos[std::string(r.codigo)] = "02";
    for (const auto& r : regrasPessoa())
        for (auto c : {r.codigo, r.codigo2})
            if (!c.empty()) codigos[std::string(c)] = "03";
    for (const auto& f : familiasCadastroProdutos())
        for (auto c : {f.vazio, f.regimeNaoCumulativo, f.imuneOuCumulativo, f.validade})
            if (!c.empty()) codigos[std::string(c)] = std::string(f.ficha);
    for (const auto& f : familiasCalculoProdutos())
        for (const auto& c : {f.ambosZero, f.valorZero, f.baseZero, f.baseAcimaValor, f.valorTransportado,
                              f.baseTransportada, f.aliquota})
            if (!c.ausente()) codigos[std::string(c.codigo)] = std::string(f.ficha);
    auto dosGemeos = [&](const ParCodigos& par, const std::string& regra) {
        for (auto c : {par.pis, par.cofins}) codigos[std::string(c)] = regra;
    };
    for (Gemeo g : {Gemeo::Pis, Gemeo::Cofins}) {
        const GemeoCreditos& t = gemeoCreditos(g);
        for (auto c : {t.adicionadosVazia, t.diferidosVazia, t.diferidoAnterior, t.diferidoMes, t.sucedidasVazia,
                       t.sucedidasOpcaoNao, t.sucedidasSaldoDifere, t.sucedidasSemSaldo, t.saldosVazia,
                       t.saldosDifere, t.saldosAte3112Indevidos, t.saldosDiferidosVazia})
            codigos[std::string(c)] = "list sheets";
    }
    for (const auto& r : regrasDiferidos()) dosGemeos(r.codigo, "12: type " + std::string(r.tipo));
    for (const auto& r : regrasCreditosMes()) dosGemeos(r.codigo, "13A: type " + std::string(r.tipo));
    for (const auto& r : regrasBlocosControle()) dosGemeos(r.codigo, std::string(r.sentido));
    for (const auto& r : regrasLinhasControle()) dosGemeos(r.codigo, "14: line " + std::to_string(r.linha));
    for (const auto* c : {&saldosControle().outrosPeriodosDifere, &saldosControle().periodoDifere,
                          &saldosControle().periodoSemSaldo})
        dosGemeos(*c, "14: transferred balances");
    for (const auto* f : {&verificacaoResumoCumulativo(), &verificacaoResumoNaoCumulativo()})
        for (const auto& r : f->regras) dosGemeos(r.codigo, std::string(r.sentido));
    for (const auto& r : regrasRetido()) codigos[std::string(r.codigo)] = "30";
    return codigos;
}

// Every flag a rule can set, with the rules that set it.
std::multimap<int, std::string> parametrosDasRegras() {
    std::multimap<int, std::string> flags;
    for (const auto* familia : familiasVerificacaoLinhas())
        for (const auto& regra : familia->regras)
            for (const auto& [codigo, ficha] :
                 {std::pair{regra.pis, familia->fichaPis}, std::pair{regra.cofins, familia->fichaCofins}}) {
                if (codigo.ausente() || !codigo.parametro) continue;
                std::set<int> daRegra;
                for (int linha : regra.linhas.empty() ? std::vector<int>{1} : regra.linhas)
                    daRegra.insert(codigo.parametroDaLinha(linha));
                for (int f : daRegra) flags.emplace(f, std::string(ficha) + ": " + std::string(regra.sentido));
            }
    for (const auto& f : familiasCalculoProdutos())
        for (const auto& c : {f.ambosZero, f.valorZero, f.baseZero, f.baseAcimaValor, f.valorTransportado,
                              f.baseTransportada, f.aliquota})
            if (c.parametro) flags.emplace(c.parametro, std::string(f.ficha) + ": " + std::string(c.codigo));
    return flags;
}

TEST_F(Tabelas, TodoCodigoDasRegrasEErroOuAviso) {
    auto tabela = F_Mensagem::construirDeTexto(lerTextoTabela(Programa::caminhoTabela("mensagens.xml").string()));
    ASSERT_TRUE(tabela);
    const auto codigos = codigosDasRegras();
    EXPECT_GT(codigos.size(), 200u);
    for (const auto& [codigo, regra] : codigos) {
        auto m = tabela->Item("M" + codigo);
        ASSERT_TRUE(m) << "código sem linha em mensagens.xml: " << codigo << " (" << regra << ")";
        EXPECT_GE(m->Tipo(), 2) << codigo;
        EXPECT_LE(m->Tipo(), 5) << codigo;
        EXPECT_FALSE(m->Descricao().empty()) << codigo;
    }
}

// The codes of the rules that set a flag, and of every comparison with a carried value: a line
// the user may type over, typed over on purpose. The flags travel in the delivery file, which
// a statement with errors never reaches, so these findings must be warnings.
std::map<std::string, std::string> codigosDeAchadosDeliberados() {
    std::map<std::string, std::string> codigos;
    for (const auto* familia : familiasVerificacaoLinhas())
        for (const auto& regra : familia->regras)
            for (const auto& [codigo, ficha] :
                 {std::pair{regra.pis, familia->fichaPis}, std::pair{regra.cofins, familia->fichaCofins}})
                if (!codigo.ausente() && (codigo.parametro || regra.teste == TesteLinha::Transportado))
                    codigos[std::string(codigo.codigo)] = std::string(ficha) + ": " + std::string(regra.sentido);
    for (const auto& f : familiasCalculoProdutos())
        for (const auto& [c, transportado] : {std::pair{f.ambosZero, false}, {f.valorZero, false}, {f.baseZero, false},
                                              {f.baseAcimaValor, false}, {f.valorTransportado, true},
                                              {f.baseTransportada, true}, {f.aliquota, false}})
            if (!c.ausente() && (c.parametro || transportado)) codigos[std::string(c.codigo)] = std::string(f.ficha);
    return codigos;
}

TEST_F(Tabelas, AchadoComParametroOuTransporteEAviso) {
    auto tabela = F_Mensagem::construirDeTexto(lerTextoTabela(Programa::caminhoTabela("mensagens.xml").string()));
    ASSERT_TRUE(tabela);
    const auto deliberados = codigosDeAchadosDeliberados();
    EXPECT_TRUE(deliberados.count("000015"));
    EXPECT_TRUE(deliberados.count("190050"));  // carried, without flag
    EXPECT_EQ(deliberados.size(), 55u);
    for (const auto& [codigo, regra] : deliberados) {
        auto m = tabela->Item("M" + codigo);
        ASSERT_TRUE(m) << codigo;
        EXPECT_TRUE(m->Tipo() == 4 || m->Tipo() == 5) << codigo << " (" << regra << ") deve ser aviso";
    }
    // Amounts no one can mean stay errors: a negative balance, a base above its revenue or
    // value, a base without sales, credits used beyond those available, an excluded product.
    for (const char* codigo : {"060020", "061020", "070065", "081030", "090020", "090040", "140010", "040060"}) {
        auto m = tabela->Item("M" + std::string(codigo));
        ASSERT_TRUE(m) << codigo;
        EXPECT_TRUE(m->Tipo() == 2 || m->Tipo() == 3) << codigo << " deve ser erro";
    }
}

TEST_F(Tabelas, NenhumParametroEmDuasRegrasNemReservado) {
    const auto flags = parametrosDasRegras();
    EXPECT_FALSE(flags.empty());
    for (auto it = flags.begin(); it != flags.end(); ++it) {
        EXPECT_GE(it->first, 1);
        EXPECT_LE(it->first, 166) << it->second;
        EXPECT_EQ(flags.count(it->first), 1u) << "parâmetro " << it->first << " em mais de uma regra: " << it->second;
    }
}

TEST_F(Tabelas, TodaFichaDoCatalogoTemSuaLinhaNoDespacho) {
    DocumentoTabela doc;
    ASSERT_TRUE(doc.carregar(lerTextoTabela(Programa::caminhoTabela("Fichas.xml").string())));
    std::set<std::string> catalogo;
    for (const auto& linha : doc.linhas()) catalogo.insert(linha.atributo("Numero"));
    std::set<std::string> despachadas;
    for (const DespachoFicha& d : tabelaDespacho()) {
        EXPECT_TRUE(despachadas.insert(std::string(d.ficha)).second) << "ficha repetida no despacho: " << d.ficha;
        EXPECT_TRUE(catalogo.count(std::string(d.ficha))) << "ficha fora do catálogo: " << d.ficha;
        // Every sheet has its checker but the balance sheets at 31 December.
        const bool semVerificador = d.ficha == "27B" || d.ficha == "29B";
        EXPECT_EQ(d.rotina.empty(), semVerificador) << d.ficha;
        EXPECT_EQ(d.verificar == nullptr, semVerificador) << d.ficha;
    }
    EXPECT_EQ(despachadas, catalogo);
    EXPECT_EQ(despachoDaFicha("27C"), nullptr);
    EXPECT_EQ(despachoDaFicha("06a"), nullptr);
}

// Decimals a carried value's origin can bring: the most of its cell operands, each by its
// column's kind; nothing when the origin computes (a product, a quotient, a literal).
std::optional<int> casasDaOrigem(const std::string& origem, const std::string& fichaPropria, int coluna) {
    int casas = 0;
    for (const std::string& token : dividirFormula(origem)) {
        if (token == "+" || token == "-") continue;
        auto ref = lerOperando(token);
        if (!ref) return std::nullopt;
        E_FichaGenericoColunas tipo;
        tipo.NumeroFicha(ref->propria() ? fichaPropria : ref->ficha);
        casas = std::max(casas, casasDecimais(tipo.tipoValorColuna(ref->coluna ? ref->coluna : coluna)));
    }
    return casas;
}

TEST_F(Tabelas, ValorTransportadoNuncaTemMaisCasasQueSuaLinha) {
    std::vector<teste::PerfilOferecido> perfis;
    ASSERT_TRUE(teste::lerPerfisOferecidos(perfis));
    auto servicoFicha = std::make_shared<S_Ficha>();
    int transportes = 0;
    for (const auto& oferecido : perfis) {
        teste::DemonstrativoPerfil demo(oferecido.chave, oferecido.aspecto, {1});
        for (const auto& entrada : demo.perfil().Fichas()) {
            const Ficha& ficha = *entrada.valor;
            // Product sheets: their rows as the product content gives them rules.
            E_FichaGenericoColunas interno;
            const E_FichaGenericoColunas* loja = dynamic_cast<const E_FichaGenericoColunas*>(ficha.conteudo());
            if (!loja) {
                static const std::set<std::string> calculoProduto{"09A", "09B", "10A", "10B", "19A", "19B", "20A", "20B"};
                if (!calculoProduto.count(ficha.Numero())) continue;
                interno.NumeroFicha(ficha.Numero());
                interno.Colunas(4);
                interno.Linhas(2);
                interno.Meses(1);
                interno.definirTiposDasLinhas({1, 2}, "000",
                                              servicoFicha->regraAspectoLinha(ficha.Numero(), oferecido.aspecto, 2));
                loja = &interno;
            }
            for (int c = 1; c <= loja->Colunas(); ++c)
                for (const auto& op : const_cast<E_FichaGenericoColunas*>(loja)->obterCalculosTransportes(1, c)) {
                    auto t = std::dynamic_pointer_cast<E_Transporte>(op.valor);
                    if (!t) continue;
                    ++transportes;
                    const auto casas = casasDaOrigem(t->LinhaOrigem(), ficha.Numero(), c);
                    const std::string onde = "perfil " + oferecido.numero + ": F" + ficha.Numero() + "/L" +
                                             std::to_string(t->LinhaDestino()) + "/C" + std::to_string(c) + " <- " +
                                             t->LinhaOrigem();
                    ASSERT_TRUE(casas) << onde << ": a origem calcula";
                    EXPECT_LE(*casas, casasDecimais(loja->tipoValorColuna(c))) << onde;
                }
        }
    }
    EXPECT_GT(transportes, 100);
}

}  // namespace
}  // namespace zezav
