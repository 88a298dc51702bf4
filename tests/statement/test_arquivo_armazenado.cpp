// The stored statement file: its records, saving and loading back, and its checks.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "comum/DemonstrativoGrande.h"
#include "core/S_Arquivo.h"
#include "core/Texto.h"
#include "core/ValorVerificacao.h"
#include "model/PerfisDistribuidos.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Calendario.h"
#include "reference/S_Produto.h"
#include "statement/AmbienteDemonstrativo.h"
#include "statement/LayoutsDemonstrativo.h"

namespace zezav::teste {
namespace {

namespace fs = std::filesystem;

// The file's lines as Windows-1252 bytes: every CR LF-terminated line, then the last line.
std::vector<std::string> linhas(const std::string& bytes) {
    std::vector<std::string> r;
    std::size_t inicio = 0;
    for (auto f = bytes.find("\r\n"); f != std::string::npos; f = bytes.find("\r\n", inicio)) {
        r.push_back(bytes.substr(inicio, f - inicio));
        inicio = f + 2;
    }
    r.push_back(bytes.substr(inicio));
    return r;
}

// The text re-signed: a hand edit that keeps the check value right.
std::string reassinar(const std::string& bytes) {
    const auto fim = bytes.rfind("\r\n") + 2;
    const std::string corpo = bytes.substr(0, fim);
    return corpo + formatarValorVerificacao(crc32Bytes(corpo));
}
// The file's lines (as linhas gives them) joined again and re-signed.
std::string reassinar(const std::vector<std::string>& l) {
    std::string texto;
    for (std::size_t i = 0; i + 1 < l.size(); ++i) texto += l[i] + "\r\n";
    return reassinar(texto + l.back());
}

class ArquivoArmazenado : public AmbienteDemonstrativo {
protected:
    std::unique_ptr<Demonstrativo> criar(const V_DemonstrativoChave& chave) {
        auto d = servico->criar(chave);
        EXPECT_TRUE(d);
        return d;
    }
    Preenchimento preencherTudo(Demonstrativo& d, int creditos = 200, int retidos = 100, int produtosPorFicha = 1000) {
        return preencher(d, *servicos.Produto(), *servicos.Credito(), *servicos.Receita(), creditos, retidos,
                         produtosPorFicha);
    }
    std::string bytes(const Demonstrativo& d) { return lerBytes(d.nomeArquivo()); }
    // The stored file of a statement with a few of every kind of record, closed, and no
    // message left over.
    std::string armazenadoPreenchido() {
        auto d = criar(chaveDemonstrativo());
        if (!d) return {};
        preencherTudo(*d, 20, 10, 3);
        EXPECT_TRUE(d->salvar());
        mensagens();
        return d->nomeArquivo();
    }
};

TEST_F(ArquivoArmazenado, NovoDemonstrativoMensalCabecalhoRegistrosEValorDeVerificacao) {
    auto d = criar(chaveDemonstrativo());
    ASSERT_TRUE(d);
    const std::string b = bytes(*d);
    const auto l = linhas(b);
    ASSERT_GE(l.size(), 5u);
    const auto& ctx = contextoTabelas();
    EXPECT_EQ(l[0], "DEM" + ctx.siglaNomeArquivo + paraWindows1252(ajustarLargura(ctx.tipoCompilacao, 30)) + ctx.dataVersao +
                        ctx.versaoDesenvolvimento);
    // R01 field by field: codes and dates zero-padded, the statement type "0", no receipt.
    EXPECT_EQ(l[1], "R01 11222333000181" "1" "200906" "20090601" "20090630" "0" "00" "00000000" "0" "00000000"
                    "0000000000" "01" "00" "0" "00000000" "2" "1" "111111111" " ");
    EXPECT_EQ(l[2].size(), 670u);
    EXPECT_EQ(l[2].substr(0, 18), "R02 11222333000181");
    EXPECT_EQ(l[2].substr(172, 7), "0000000");
    EXPECT_EQ(l[2].substr(555, 115), std::string(115, ' '));
    EXPECT_EQ(l[3].size(), 631u);
    EXPECT_EQ(l[3].substr(0, 4), "R03 ");

    // One record per month and column of each line sheet, eight per column of 14 and 24; the
    // lists without records give none.
    std::map<std::string, int> porTipo;
    for (std::size_t i = 4; i + 1 < l.size(); ++i) {
        ++porTipo[l[i].substr(0, 4)];
        EXPECT_EQ(l[i].size(), 508u) << l[i].substr(0, 4);
    }
    for (const auto& e : d->Perfil()->Fichas()) {
        const std::string& n = e.valor->Numero();
        const int colunas = e.valor->conteudo()->Colunas();
        switch (familiaRegistroPorFicha(n)) {
        case FamiliaRegistro::LinhaFicha: EXPECT_EQ(porTipo[tipoRegistroFicha(n)], colunas) << n; break;
        case FamiliaRegistro::ControleCredito: EXPECT_EQ(porTipo[tipoRegistroFicha(n)], 8 * colunas) << n; break;
        case FamiliaRegistro::CadastroProduto:
        case FamiliaRegistro::CalculoProduto:
        case FamiliaRegistro::ListaCredito:
        case FamiliaRegistro::Retido: EXPECT_EQ(porTipo.count(tipoRegistroFicha(n)), 0u) << n; break;
        default: break;
        }
    }
    // The last line: ten digits, no line end, the check value of everything before it.
    ASSERT_EQ(l.back().size(), 10u);
    EXPECT_EQ(l.back(), formatarValorVerificacao(crc32Bytes(b.substr(0, b.size() - 10))));
}

TEST_F(ArquivoArmazenado, SemestralNumeraOsMesesDoCalendarioERetificadorGravaORecibo) {
    auto chave = chaveSemestral();
    chave.MesAno("200912");
    chave.PeriodoInicial("20090701");
    chave.PeriodoFinal("20091231");
    auto d = criar(chave);
    ASSERT_TRUE(d);
    std::vector<std::string> meses;
    for (const auto& l : linhas(bytes(*d)))
        if (l.substr(0, 4) == "R06A" && l.substr(6, 2) == "01") meses.push_back(l.substr(4, 2));
    EXPECT_EQ(meses, (std::vector<std::string>{"07", "08", "09", "10", "11", "12"}));
    // Six records per column of each line sheet, forty-eight per column of 14 and 24, in the
    // order month, column (and block): the months of one column run in period order.
    std::map<std::string, std::vector<std::string>> porTipo;
    for (const auto& l : linhas(bytes(*d)))
        if (l.size() == 508) porTipo[l.substr(0, 4)].push_back(l.substr(4, 6));
    for (const auto& e : d->Perfil()->Fichas()) {
        const std::string tipo = tipoRegistroFicha(e.valor->Numero());
        const int colunas = e.valor->conteudo()->Colunas();
        const auto familia = familiaRegistroPorFicha(e.valor->Numero());
        if (familia == FamiliaRegistro::LinhaFicha) {
            ASSERT_EQ(porTipo[tipo].size(), 6u * colunas) << tipo;
            // month, column
            EXPECT_EQ(porTipo[tipo].front().substr(0, 4), "0701") << tipo;
            EXPECT_EQ(porTipo[tipo].back().substr(0, 4), "12" + S_Calendario::transformarMes(colunas)) << tipo;
        } else if (familia == FamiliaRegistro::ControleCredito) {
            ASSERT_EQ(porTipo[tipo].size(), 48u * colunas) << tipo;
            // block, month, column
            EXPECT_EQ(porTipo[tipo].front(), "010701") << tipo;
            EXPECT_EQ(porTipo[tipo].back(), "0812" + S_Calendario::transformarMes(colunas)) << tipo;
        }
    }

    d->DadosIniciais()->NumeroReciboRetificador("1234567");
    ASSERT_TRUE(d->salvar());
    EXPECT_EQ(linhas(bytes(*d))[1].substr(61, 10), "0000000000");  // an original rectifies nothing
    d->Tipo("1");
    ASSERT_TRUE(d->salvar());
    EXPECT_EQ(linhas(bytes(*d))[1].substr(41, 1), "1");
    EXPECT_EQ(linhas(bytes(*d))[1].substr(61, 10), "0001234567");
}

TEST_F(ArquivoArmazenado, DemonstrativoCompletoVoltaIgualEGravaOsMesmosBytes) {
    auto d = criar(chaveSemestral());
    ASSERT_TRUE(d);
    const auto p = preencherTudo(*d);
    EXPECT_GT(p.produtos, 40);
    EXPECT_EQ(p.creditos, 200);
    EXPECT_EQ(p.retidos, 100);
    ASSERT_TRUE(d->salvar());
    const std::string primeira = bytes(*d);
    const auto antes = retrato(*d);

    auto lido = servico->obtemDemonstrativo(d->nomeArquivo());
    ASSERT_TRUE(lido) << (mensagens().empty() ? "" : mensagens().front());
    EXPECT_TRUE(mensagens().empty());
    EXPECT_EQ(primeiraDiferenca(antes, retrato(*lido)), "");
    for (const auto& e : lido->Perfil()->Fichas()) EXPECT_FALSE(e.valor->conteudo()->Carregando());

    ASSERT_TRUE(lido->salvar());
    EXPECT_EQ(bytes(*lido), primeira);
}

TEST_F(ArquivoArmazenado, TodaClassificacaoOferecidaGravaECarregaIgual) {
    std::vector<PerfilOferecido> perfis;
    ASSERT_TRUE(lerPerfisOferecidos(perfis));
    ASSERT_FALSE(perfis.empty());
    int i = 0;
    for (const auto& p : perfis) {
        auto chave = chaveDemonstrativo("11222333" + std::string(i < 10 ? "000" : "00") + std::to_string(i) + "81");
        ++i;
        chave.QualificacaoPJ(p.chave.TipoContribuinte());
        chave.TipoEntidade(p.chave.TipoEntidade());
        chave.RegimeApuracao(p.chave.Regime());
        chave.RegimeApuracaoCreditosImportacao(p.chave.RegimeApuracaoCreditosImportacao());
        chave.CreditosTransferidosSucedidas(p.transferidos);
        auto d = servico->criar(chave);
        ASSERT_TRUE(d) << "perfil " << p.numero;
        preencherTudo(*d, 30, 10, 3);
        ASSERT_TRUE(d->salvar()) << "perfil " << p.numero;
        const std::string gravado = bytes(*d);
        auto lido = servico->obtemDemonstrativo(d->nomeArquivo());
        ASSERT_TRUE(lido) << "perfil " << p.numero;
        EXPECT_EQ(primeiraDiferenca(retrato(*d), retrato(*lido)), "") << "perfil " << p.numero;
        ASSERT_TRUE(lido->salvar());
        EXPECT_EQ(bytes(*lido), gravado) << "perfil " << p.numero;
    }
    EXPECT_TRUE(mensagens().empty());
}

TEST_F(ArquivoArmazenado, QualquerByteAlteradoRenomeadoOuMovidoERecusado) {
    auto d = criar(chaveDemonstrativo());
    ASSERT_TRUE(d);
    preencherTudo(*d, 20, 10);
    ASSERT_TRUE(d->salvar());
    const std::string nome = d->nomeArquivo();
    const std::string b = bytes(*d);
    std::string versao;
    ASSERT_TRUE(persistencia->validaArquivoDemonstrativoArmazenado(nome, deWindows1252(b), versao));
    EXPECT_EQ(versao, contextoTabelas().versaoDesenvolvimento);
    // A changed byte anywhere, the check value included.
    for (std::size_t pos = 0; pos < b.size(); pos += (pos < 200 || pos + 200 > b.size()) ? 1 : 97) {
        std::string alterado = b;
        alterado[pos] = static_cast<char>(alterado[pos] == '0' ? '1' : '0');
        ASSERT_FALSE(persistencia->validaArquivoDemonstrativoArmazenado(nome, deWindows1252(alterado), versao)) << pos;
    }
    std::string alterado = b;
    alterado[b.size() / 2] ^= 0x01;
    gravarBytes(nome, alterado);
    EXPECT_EQ(servico->obtemDemonstrativo(nome), nullptr);
    EXPECT_TRUE(mensagens().empty());

    // The intact file under another statement's name, or in another folder.
    const std::string outro = pastaArmazenados() + "VERIRUZ-11222333000181-1-200907-NORMAL-2.DEM";
    gravarBytes(outro, b);
    EXPECT_EQ(servico->obtemDemonstrativo(outro), nullptr);
    const std::string movido = programa.caminho("Outra/VERIRUZ-11222333000181-1-200906-NORMAL-2.DEM");
    gravarBytes(movido, b);
    EXPECT_EQ(servico->obtemDemonstrativo(movido), nullptr);
    const std::string minusculo = pastaArmazenados() + "VERIRUZ-11222333000181-1-200906-NORMAL-2.dem";
    gravarBytes(minusculo, b);
    EXPECT_EQ(servico->obtemDemonstrativo(minusculo), nullptr);
    EXPECT_TRUE(mensagens().empty());
    // The same folder spelled another way is the same folder.
    gravarBytes(nome, b);
    const std::string outraGrafia = programa.caminho("Demonstrativos/../Demonstrativos//") + fs::path(nome).filename().string();
    EXPECT_NE(servico->obtemDemonstrativo(outraGrafia), nullptr);
}

TEST_F(ArquivoArmazenado, ArquivoAusenteOuVazio) {
    EXPECT_EQ(servico->obtemDemonstrativo(pastaArmazenados() + "VERIRUZ-11222333000181-1-200906-NORMAL-2.DEM"), nullptr);
    ASSERT_EQ(mensagens().size(), 1u);
    gravarBytes(pastaArmazenados() + "VERIRUZ-11222333000181-1-200906-NORMAL-2.DEM", "");
    EXPECT_EQ(servico->obtemDemonstrativo(pastaArmazenados() + "VERIRUZ-11222333000181-1-200906-NORMAL-2.DEM"), nullptr);
    EXPECT_TRUE(mensagens().empty());
}

TEST_F(ArquivoArmazenado, RegistroQueNaoCabeNoDemonstrativoRecusaOArquivoENomeiaORegistro) {
    auto d = criar(chaveDemonstrativo());
    ASSERT_TRUE(d);
    const std::string nome = d->nomeArquivo();
    const std::string original = bytes(*d);
    const auto l = linhas(original);
    std::size_t r06a = 0;
    for (std::size_t i = 0; i < l.size(); ++i)
        if (l[i].substr(0, 4) == "R06A") {
            r06a = i;
            break;
        }
    ASSERT_GT(r06a, 0u);
    struct Caso {
        const char* descricao;
        std::function<std::string(std::string)> alterar;  // the 06A record, changed
    };
    const std::vector<Caso> casos{
        // 06A has 33 lines: an amount in line 35 would be lost.
        {"valor na linha 35", [](std::string r) { return r.replace(8 + 14 * 34, 14, "00000000012345"); }},
        {"mês fora do período", [](std::string r) { return r.replace(4, 2, "12"); }},
        {"coluna inexistente", [](std::string r) { return r.replace(6, 2, "07"); }},
        {"valor que não é número", [](std::string r) { return r.replace(8, 14, "0000000000ABCD"); }},
        {"mês em branco", [](std::string r) { return r.replace(4, 2, "  "); }},
    };
    for (const auto& c : casos) {
        auto alterado = l;
        alterado[r06a] = c.alterar(alterado[r06a]);
        gravarBytes(nome, reassinar(alterado));
        EXPECT_EQ(servico->obtemDemonstrativo(nome), nullptr) << c.descricao;
        auto m = mensagens();
        ASSERT_EQ(m.size(), 1u) << c.descricao;
        EXPECT_NE(m[0].find("R06A"), std::string::npos) << m[0];
        EXPECT_NE(m[0].find(std::to_string(r06a + 1)), std::string::npos) << m[0];
    }
    // A short record is read as padded with blanks: its missing amounts are no numbers.
    auto curto = l;
    curto[r06a] = curto[r06a].substr(0, 100);
    gravarBytes(nome, reassinar(curto));
    EXPECT_EQ(servico->obtemDemonstrativo(nome), nullptr);
    EXPECT_EQ(mensagens().size(), 1u);
    // A line sheet the profile does not hold is left out; the rest loads.
    std::string extra = original.substr(0, original.rfind("\r\n") + 2) + "R99 0101" + std::string(500, '0') + "\r\n";
    gravarBytes(nome, reassinar(extra + "0000000000"));
    EXPECT_NE(servico->obtemDemonstrativo(nome), nullptr);
    EXPECT_TRUE(mensagens().empty());
}

TEST_F(ArquivoArmazenado, SegundoRegistroR01RecusaOArquivoAntesDeTrocarAChave) {
    auto d = criar(chaveDemonstrativo());
    ASSERT_TRUE(d);
    const std::string nome = d->nomeArquivo();
    d.reset();
    // Another company's key record added at the end, the check value computed again outside
    // the program: replayed, it would put that key under this file's name.
    auto l = linhas(lerBytes(nome));
    std::string outro = l[1];
    outro.replace(4, 14, "99888777000100");
    l.insert(l.end() - 1, outro);
    const std::string alterado = reassinar(l);
    gravarBytes(nome, alterado);

    EXPECT_EQ(servico->obtemDemonstrativo(nome), nullptr);
    EXPECT_EQ(mensagens(), std::vector<std::string>{servicos.Mensagem()->obtemTextoMensagemErro(
                               "004150", fs::path(nome).filename().string(), std::to_string(l.size() - 1), "R01",
                               "os dados iniciais já vieram no registro 2")});
    EXPECT_EQ(lerBytes(nome), alterado);
}

TEST_F(ArquivoArmazenado, LinhaQueNaoERegistroRecusaOArquivoEmVezDeLerSoOQueVemAntes) {
    const std::string nome = armazenadoPreenchido();
    ASSERT_FALSE(nome.empty());
    const std::string original = lerBytes(nome);
    const auto l = linhas(original);
    // Among the records, before the credits: replayed up to there, the statement would open
    // without them and the next save would write it so.
    std::size_t r13a = 0;
    for (std::size_t i = 0; i < l.size(); ++i)
        if (l[i].substr(0, 4) == "R13A") {
            r13a = i;
            break;
        }
    ASSERT_GT(r13a, 3u);
    struct Caso {
        std::string linha;
        std::string descricao;  // as the message names it
    };
    for (const Caso& c : std::vector<Caso>{{"", "em branco"}, {"X", "\"X\""}, {" R13A", "\" R13A\""}}) {
        auto alterado = l;
        alterado.insert(alterado.begin() + static_cast<std::ptrdiff_t>(r13a), c.linha);
        const std::string assinado = reassinar(alterado);
        gravarBytes(nome, assinado);
        EXPECT_EQ(servico->obtemDemonstrativo(nome), nullptr) << c.descricao;
        EXPECT_EQ(mensagens(), std::vector<std::string>{servicos.Mensagem()->obtemTextoMensagemErro(
                                   "004150", fs::path(nome).filename().string(), std::to_string(r13a + 1),
                                   c.descricao, "a linha não é um registro")});
        EXPECT_EQ(lerBytes(nome), assinado) << c.descricao;
    }
    // The file as the program wrote it opens and saves the same bytes.
    gravarBytes(nome, original);
    auto aberto = servico->obtemDemonstrativo(nome);
    ASSERT_TRUE(aberto);
    EXPECT_TRUE(mensagens().empty());
    ASSERT_TRUE(aberto->salvar());
    EXPECT_TRUE(lerBytes(nome) == original);
}

// A line holding more than one record (joined by a lone LF or CR, as an editor outside the
// program may leave them) or more than its layout's width is refused: read to the width, the
// rest would be gone at the next save.
TEST_F(ArquivoArmazenado, RegistrosUnidosOuAlemDoLeiauteRecusamOArquivo) {
    const std::string nome = armazenadoPreenchido();
    ASSERT_FALSE(nome.empty());
    const auto l = linhas(lerBytes(nome));
    auto familia = [](const std::string& r) { return familiaRegistroPorFicha(aparar(std::string_view(r).substr(1, 3))); };
    // The first two credits in a row, and the first line-sheet record.
    std::size_t credito = 0, linha = 0;
    for (std::size_t i = 1; i + 2 < l.size(); ++i) {
        if (!credito && familia(l[i]) == FamiliaRegistro::ListaCredito && familia(l[i + 1]) == FamiliaRegistro::ListaCredito)
            credito = i;
        if (!linha && familia(l[i]) == FamiliaRegistro::LinhaFicha) linha = i;
    }
    ASSERT_GT(credito, 0u);
    ASSERT_GT(linha, 0u);
    struct Caso {
        const char* descricao;
        std::size_t registro;  // 0-based line that is changed
        const char* juncao;    // joins it to the next line; nullptr: text added to its end
        std::string motivo;
    };
    const Caso casos[] = {
        {"dois créditos unidos por LF", credito, "\n", "o registro traz uma quebra de linha no meio"},
        {"registro de ficha de linhas unido ao seguinte por CR", linha, "\r", "o registro traz uma quebra de linha no meio"},
        {"crédito além da largura", credito, nullptr, "o registro tem 166 caracteres, mais que os 164 do seu leiaute"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        auto alterado = l;
        if (c.juncao) {
            alterado[c.registro] += c.juncao + alterado[c.registro + 1];
            alterado.erase(alterado.begin() + static_cast<std::ptrdiff_t>(c.registro + 1));
        } else {
            alterado[c.registro] += "01";
        }
        const std::string assinado = reassinar(alterado);
        gravarBytes(nome, assinado);
        EXPECT_EQ(servico->obtemDemonstrativo(nome), nullptr);
        EXPECT_EQ(mensagens(), std::vector<std::string>{servicos.Mensagem()->obtemTextoMensagemErro(
                                   "004150", fs::path(nome).filename().string(), std::to_string(c.registro + 1),
                                   std::string(aparar(std::string_view(l[c.registro]).substr(0, 4))), c.motivo)});
        EXPECT_EQ(lerBytes(nome), assinado);
    }
}

// The check value may be followed by a line end (the file's check reads it so): the records
// end before it, the statement opens whole and is saved as the program writes it.
TEST_F(ArquivoArmazenado, FimDeLinhaDepoisDoValorDeVerificacaoAbreInteiro) {
    const std::string nome = armazenadoPreenchido();
    ASSERT_FALSE(nome.empty());
    auto inteiro = servico->obtemDemonstrativo(nome);
    ASSERT_TRUE(inteiro);
    const auto esperado = retrato(*inteiro);
    inteiro.reset();
    const std::string original = lerBytes(nome);
    gravarBytes(nome, original + "\r\n");
    auto aberto = servico->obtemDemonstrativo(nome);
    ASSERT_TRUE(aberto);
    EXPECT_TRUE(mensagens().empty());
    EXPECT_EQ(primeiraDiferenca(retrato(*aberto), esperado), "");
    ASSERT_TRUE(aberto->salvar());
    EXPECT_TRUE(lerBytes(nome) == original);
}

TEST_F(ArquivoArmazenado, ValorQueNaoPodeSerGravadoRecusaAGravacaoEPreservaOArquivo) {
    auto d = criar(chaveDemonstrativo());
    ASSERT_TRUE(d);
    const std::string antes = bytes(*d);
    auto* lista = dynamic_cast<E_FichaCredito*>(d->ConteudoFicha("13A"));
    ASSERT_NE(lista, nullptr);
    auto c = std::make_shared<E_Credito>();
    c->Ficha("13A");
    c->Ano("2009");
    c->Mes("06");
    c->Ordem("1");
    c->CodTipoCredito("1");
    int posicao = 0;
    lista->InserirCredito(c, posicao);
    ASSERT_GT(posicao, 0);
    c->SaldoDisponivel("abc");  // a record holds texts unchecked
    EXPECT_FALSE(d->salvar());
    auto m = mensagens();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NE(m[0].find("SaldoDisponivel"), std::string::npos) << m[0];
    EXPECT_NE(m[0].find("13A"), std::string::npos) << m[0];
    EXPECT_EQ(bytes(*d), antes);
    // A blank amount, quantity or rate is zero, never a shifted record.
    c->SaldoDisponivel("   ");
    EXPECT_TRUE(d->salvar());
    // Closing saves, then releases the profile.
    EXPECT_TRUE(d->fechar());
    EXPECT_EQ(d->Perfil(), nullptr);
}

TEST_F(ArquivoArmazenado, ProdutoValidoDesdeMeioDoSemestreGravaOsMesesDaSuaVigencia) {
    // July to December 2008; the product is valid from October, the period's fourth month.
    auto chave = chaveSemestral();
    chave.MesAno("200812");
    chave.PeriodoInicial("20080701");
    chave.PeriodoFinal("20081231");
    auto d = criar(chave);
    ASSERT_TRUE(d);
    auto* cadastro = dynamic_cast<E_FichaSelecaoProdutos*>(d->ConteudoFicha("05A"));
    ASSERT_NE(cadastro, nullptr);
    auto produto = servicos.Produto()->obterProdutoPorCodigo(TabelaProduto::AUContribuinte, "100100501");
    ASSERT_TRUE(produto);
    const int primeiro = S_Produto::determinaMesInicialProduto(std::to_string(produto->InicioValidade()), "200807");
    ASSERT_EQ(primeiro, 4);
    ASSERT_TRUE(cadastro->InserirProduto(produto, primeiro, 6));
    auto* calculo = dynamic_cast<E_FichaGenColsProduto*>(d->ConteudoFicha("10A"));
    ASSERT_NE(calculo, nullptr);
    ASSERT_EQ(calculo->ObjetoUnicoTela().Count(), 1);
    auto& loja = *calculo->ObjetoUnicoTela().Item(1);
    // The row keeps each month where the statement has it: October is its fourth month.
    bool ok = true;
    loja.Carregando(true);
    loja.Valores(4, 1, 1, "1234,56", ok);
    loja.Valores(6, 2, 1, "7,125", ok);
    loja.Carregando(false);
    ASSERT_TRUE(d->salvar()) << ::testing::PrintToString(mensagens());

    std::vector<std::string> registros;
    for (const auto& l : linhas(bytes(*d)))
        if (l.substr(0, 4) == "R10A") registros.push_back(l);
    // October, November and December: none for the months before the product's validity,
    // none past the period.
    ASSERT_EQ(registros.size(), 3u);
    EXPECT_EQ(registros[0].substr(4, 11), "100100501" "10");
    EXPECT_EQ(registros[0].substr(15, 14), "00000000123456");
    EXPECT_EQ(registros[1].substr(13, 2), "11");
    EXPECT_EQ(registros[2].substr(13, 2), "12");
    EXPECT_EQ(registros[2].substr(43, 12), "000000007125");

    const std::string gravado = bytes(*d);
    auto lido = servico->obtemDemonstrativo(d->nomeArquivo());
    ASSERT_TRUE(lido) << ::testing::PrintToString(mensagens());
    auto* lidoCalculo = dynamic_cast<E_FichaGenColsProduto*>(lido->ConteudoFicha("10A"));
    ASSERT_NE(lidoCalculo, nullptr);
    EXPECT_EQ(lidoCalculo->ObjetoUnicoTela().Item(1)->Valores(4, 1, 1), "1234,56");
    EXPECT_EQ(lidoCalculo->ObjetoUnicoTela().Item(1)->Valores(6, 2, 1), "7,125");
    ASSERT_TRUE(lido->salvar());
    EXPECT_EQ(bytes(*lido), gravado);
}

TEST_F(ArquivoArmazenado, CadaDemonstrativoGravaNoSeuProprioArquivo) {
    // A statement is saved after another one was created, loaded or deleted since it was
    // opened: only its own file changes.
    auto a = criar(chaveDemonstrativo("11222333000181"));
    auto b = criar(chaveDemonstrativo("44555666000190"));
    ASSERT_TRUE(a && b);
    ASSERT_NE(a->nomeArquivo(), b->nomeArquivo());
    const std::string arquivoB = b->nomeArquivo();
    const std::string bytesB = bytes(*b);

    auto* f06a = dynamic_cast<E_FichaGenericoColunas*>(a->ConteudoFicha("06A"));
    ASSERT_NE(f06a, nullptr);
    bool ok = true;
    f06a->Valores(1, 1, 1, "1234,56", ok);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(a->salvar());
    EXPECT_EQ(lerBytes(arquivoB), bytesB);
    auto lidoA = servico->obtemDemonstrativo(a->nomeArquivo());
    ASSERT_TRUE(lidoA);
    EXPECT_EQ(dynamic_cast<E_FichaGenericoColunas*>(lidoA->ConteudoFicha("06A"))->Valores(1, 1, 1), "1234,56");
    EXPECT_EQ(lidoA->CNPJ(), "11222333000181");

    // B loaded last, then A changed again: still only A's file.
    auto lidoB = servico->obtemDemonstrativo(arquivoB);
    ASSERT_TRUE(lidoB);
    f06a->Valores(1, 1, 1, "99,00", ok);
    ASSERT_TRUE(a->salvar());
    EXPECT_EQ(lerBytes(arquivoB), bytesB);
    EXPECT_EQ(dynamic_cast<E_FichaGenericoColunas*>(servico->obtemDemonstrativo(a->nomeArquivo())->ConteudoFicha("06A"))
                  ->Valores(1, 1, 1),
              "99,00");

    // B deleted after it was loaded: saving A does not bring B's file back.
    ASSERT_TRUE(servico->excluirDemonstrativo(arquivoB));
    ASSERT_TRUE(a->fechar());
    EXPECT_FALSE(fs::exists(arquivoB));
    EXPECT_TRUE(servico->obtemDemonstrativo(a->nomeArquivo()));

    // A statement that names no file of its own is not written anywhere.
    auto c = persistencia->fabricaDemonstrativo().Construir(chaveDemonstrativo("77888999000106"));
    ASSERT_TRUE(c);
    mensagens();
    auto pasta = [&] {
        std::map<std::string, std::string> r;
        for (const auto& e : fs::directory_iterator(pastaArmazenados())) r[e.path().string()] = lerBytes(e.path());
        return r;
    };
    const auto antes = pasta();
    EXPECT_FALSE(c->salvar());
    EXPECT_EQ(mensagens().size(), 1u);
    EXPECT_EQ(pasta(), antes);
}

class Vigencia : public ArquivoArmazenado {
protected:
    // The shipped table with the first product's validity ended in December 2008.
    void encerrarPrimeiroProduto(const std::string& tabela) {
        std::string texto = deWindows1252(lerBytes(programa.caminhoTabela(tabela)));
        const auto p = texto.find("<FIM></FIM>");
        ASSERT_NE(p, std::string::npos);
        texto.replace(p, 11, "<FIM>12/2008</FIM>");
        programa.dispor(tabela, texto);
        servicos.Produto()->recarregarProdutos();
    }
};

TEST_F(Vigencia, ProdutoENaturezaSemVigenciaSaoAvisadosERemovidos) {
    auto d = criar(chaveDemonstrativo());
    ASSERT_TRUE(d);
    preencherTudo(*d, 0, 0);
    auto* cadastro = dynamic_cast<E_FichaSelecaoProdutos*>(d->ConteudoFicha("04A"));
    ASSERT_NE(cadastro, nullptr);
    const auto quantos = cadastro->ProdutosSelecionados().Count();
    const std::string primeiro = cadastro->ProdutosSelecionados().Item(1)->codigo();
    d->DadosCadastrais()->NaturezaJuridica("9999");  // not in the table
    ASSERT_TRUE(d->salvar());

    encerrarPrimeiroProduto("ProdutosADContribuinte.xml");
    auto lido = servico->obtemDemonstrativo(d->nomeArquivo());
    ASSERT_TRUE(lido);
    auto m = mensagens();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_NE(m[0].find("\"9999\""), std::string::npos) << m[0];
    EXPECT_NE(m[1].find(primeiro + " - "), std::string::npos) << m[1];
    EXPECT_EQ(lido->DadosCadastrais()->NaturezaJuridica(), "");
    auto* lidoCadastro = dynamic_cast<E_FichaSelecaoProdutos*>(lido->ConteudoFicha("04A"));
    EXPECT_EQ(lidoCadastro->ProdutosSelecionados().Count(), quantos - 1);
    for (auto calculo : {"09A", "19A"}) {
        auto* c = dynamic_cast<E_FichaGenColsProduto*>(lido->ConteudoFicha(calculo));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->fichaProduto(primeiro), nullptr) << calculo;
        EXPECT_EQ(c->ObjetoUnicoTela().Item(1)->Produtos()->Count(), quantos - 1) << calculo;
    }
}

}  // namespace
}  // namespace zezav::teste
