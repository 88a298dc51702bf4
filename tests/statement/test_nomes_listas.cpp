// Names of the statement files, the name checks, and the lists of stored statements and
// backup copies.

#include <gtest/gtest.h>

#include <filesystem>

#include "comum/DemonstrativoGrande.h"
#include "core/Texto.h"
#include "core/ValorVerificacao.h"
#include "statement/AmbienteDemonstrativo.h"

namespace zezav::teste {
namespace {

namespace fs = std::filesystem;

using Nomes = AmbienteDemonstrativo;

// Checks how statement file names are built and judged, and which files on disk the lists offer.
// The name tests pass plain strings to persistencia and compare the answers. The list tests create
// statements through servico, which puts their files in the stored folder, then alter, copy or
// remove files there and ask for the lists again. A file is offered when its name, folder and
// content agree; one that fails stays on disk but out of the list. The fixture supplies the
// service, the persistence object, the program folder and the messages.
TEST_F(Nomes, ArquivoArmazenadoCopiaEntregaEPasta) {
    P_Demonstrativo& p = *persistencia;
    EXPECT_EQ(p.gerarNomeArquivoArmazenamento("11222333000181", "1", "200901", "0", "", "0", ""),
              pastaArmazenados() + "VERIRUZ-11222333000181-1-200901-NORMAL-2.DEM");
    EXPECT_EQ(p.gerarNomeArquivoArmazenamento("11222333000181", "1", "200903", "3", "20090315", "1", "20090301"),
              pastaArmazenados() + "VERIRUZ-11222333000181-1-200903-INCORPORADA-20090315-1.DEM");
    EXPECT_EQ(p.gerarNomeArquivoArmazenamento("11222333000181", "1", "200903", "7", "20090315", "1", ""), "");
    EXPECT_EQ(p.gerarNomeArquivoArmazenamento("11222333000181", "1", "200903", "X", "", "1", ""), "");
    // Parts taken from a file never lead out of the folder.
    EXPECT_EQ(p.gerarNomeArquivoArmazenamento("11222333000181", "1", "200903", "3", "/../../x", "1", ""), "");
    EXPECT_EQ(p.gerarNomeArquivoArmazenamento("11222333000181", "1", "200903", "0", "", "..", ""), "");

    EXPECT_EQ(p.definirNomeArquivo("11222333000181", "2", "200906", "0", "0", "DEC"),
              "11222333000181-VERIRUZ-2-062009-ORIGI.DEC");
    EXPECT_EQ(p.definirNomeArquivo("11222333000181", "2", "200906", "1", "5", "DBK"),
              "11222333000181-VERIRUZ-2-062009-RETIF-CISAOTOTAL.DBK");
    EXPECT_EQ(p.definirNomeArquivo("11222333000181", "2", "200906", "7", "0", "DBK"),
              "11222333000181-VERIRUZ-2-062009-7.DBK");
    EXPECT_EQ(p.definirNomeArquivoSemExtensao("11222333000181", "2", "200906", "1", "5"),
              "11222333000181-VERIRUZ-2-062009-RETIF-CISAOTOTAL");
    EXPECT_EQ(P_Demonstrativo::ConverteExtensaoArquivo("ABC.DEC", "REC"), "ABC.REC");
    EXPECT_EQ(P_Demonstrativo::ConverteExtensaoArquivo("ABC", "REC"), "ABC.REC");
    // Only the name part's extension changes, whatever dots the folder has.
    EXPECT_EQ(P_Demonstrativo::ConverteExtensaoArquivo("/opt/App.v2/Gravados/ABC.DEC", "REC"),
              "/opt/App.v2/Gravados/ABC.REC");
}

TEST_F(Nomes, SintaxeDosNomes) {
    P_Demonstrativo& p = *persistencia;
    struct Caso {
        std::string nome;
        bool valido;
    };
    // The folder in front of a name is not judged, as the second case shows, and none of these
    // files is created: the check works on the text. The extension is compared with its case, so
    // ".dem" fails.
    const std::vector<Caso> armazenados{
        {"VERIRUZ-11222333000181-1-200901-NORMAL-2.DEM", true},
        {"/algum/lugar/VERIRUZ-11222333000181-2-200906-FUSAO-20090610-1.DEM", true},
        {"VERIRUZ-11222333000181-1-200901-NORMA.DEM", false},       // 43 characters
        {"VERIRUZ-11222333000181-1-200901-NORM L-2.DEM", false},    // a blank in the situation
        {"VERIRUZ-11222333000181-1-200713-NORMAL-2.DEM", false},    // month 13
        {"VERIRUZ-11222333000181-1-200712-NORMAL-2.DEM", false},    // before 2008
        {"VERIRUZ-11222333000181-3-200901-NORMAL-2.DEM", false},
        {"VERIRUZ-11222333000181-1-200901-NORMAL-2.dem", false},
        {"XERIRUZ-11222333000181-1-200901-NORMAL-2.DEM", false},
    };
    for (const auto& c : armazenados) EXPECT_EQ(p.validaNomeArquivoArmazenado(c.nome, false), c.valido) << c.nome;

    const std::string copia = "11222333000181-VERIRUZ-2-062009-ORIGI.DBK";
    // The cut at 37 below removes exactly ".DBK"; with another length it would test a different
    // name.
    ASSERT_EQ(copia.size(), 41u);
    EXPECT_TRUE(p.validaNomeDiretorioArquivo(copia, "A", "DBK", false));
    // With "D" the name is taken without an extension; with "A" it must end in the one given.
    EXPECT_TRUE(p.validaNomeDiretorioArquivo(copia.substr(0, 37), "D", "", false));
    EXPECT_TRUE(p.validaNomeDiretorioArquivo("11222333000181-VERIRUZ-2-062009-RETIF-FUSAO.DEC", "A", "DEC", false));
    EXPECT_TRUE(p.validaNomeDiretorioArquivo("11222333000181-VERIRUZ-2-062009-RETIF-FUSAO", "D", "", false));
    // One part is wrong in each name: month 13, a year before 2008, an X where a hyphen belongs,
    // the extension in lower case, an unknown situation, and a blank before the dot.
    for (const std::string ruim : {"11222333000181-VERIRUZ-2-132009-ORIGI.DBK", "11222333000181-VERIRUZ-2-062007-ORIGI.DBK",
                                   "11222333000181-VERIRUZ-2-062009XORIGI.DBK", "11222333000181-VERIRUZ-2-062009-ORIGI.dbk",
                                   "11222333000181-VERIRUZ-2-062009-RETIF-FUSAX.DBK",
                                   "11222333000181-VERIRUZ-2-062009-RETIF-FUSAO .DBK"})
        EXPECT_FALSE(p.validaNomeDiretorioArquivo(ruim, "A", "DBK", false)) << ruim;
    // This form has RADURI in the middle and no periodicity digit. The two forms are not
    // interchangeable: the name accepted above is refused here.
    EXPECT_TRUE(p.validaNomeDiretorioArquivoVersaoMS("11222333000181-RADURI-062009-ORIGI.DBK", "A", "DBK", false));
    EXPECT_FALSE(p.validaNomeDiretorioArquivoVersaoMS("11222333000181-VERIRUZ-2-062009-ORIGI.DBK", "A", "DBK", false));
}

// Adds to the shared fixture a way to create statements that differ in CNPJ and month, so that
// several can be stored side by side.
class Listas : public AmbienteDemonstrativo {
protected:
    // Day 28 exists in every month, so the period is made of real dates whatever mesAno is given:
    // "200907" runs from 20090701 to 20090728.
    std::unique_ptr<Demonstrativo> criar(const std::string& cnpj, const std::string& mesAno = "200906") {
        auto chave = chaveDemonstrativo(cnpj);
        chave.MesAno(mesAno);
        chave.PeriodoInicial(mesAno + "01");
        chave.PeriodoFinal(mesAno + "28");
        auto d = servico->criar(chave);
        // An ASSERT cannot be used in a function that returns a value. After a failure the caller
        // still gets the null pointer.
        EXPECT_TRUE(d);
        return d;
    }
};

TEST_F(Listas, ArmazenadosSoOsValidosUmAUm) {
    EXPECT_FALSE(persistencia->existeAlgumDemonstrativoArmazenado());
    auto a = criar("11222333000181");
    a->NomeEmpresarial("Empresa de Nome Muito Comprido que Passa dos Sessenta Caracteres da Lista Ltda");
    ASSERT_TRUE(a->salvar());
    auto b = criar("11222333000262", "200907");
    // A hand-edited file stays on disk but out of the list; other entries are skipped too.
    std::string alterado = lerBytes(b->nomeArquivo());
    // The swap makes sure the byte really changes and keeps the length, so what gives the file
    // away is the verification value at its end, which no longer matches.
    alterado[200] = alterado[200] == '0' ? '1' : '0';
    gravarBytes(b->nomeArquivo(), alterado);
    gravarBytes(pastaArmazenados() + "LEIAME.txt", "x");
    // A folder whose name ends like a statement's, and below it an empty file with a well-formed
    // name: neither may enter the list or stop the search.
    fs::create_directories(pastaArmazenados() + "VERIRUZ-PASTA.DEM");
    gravarBytes(pastaArmazenados() + "VERIRUZ-11222333000181-1-200908-NORMAL-2.DEM", "");

    auto lista = servico->obtemVisaoListaDemonstrativos(S_Demonstrativo::cTipoListaDemonstrativoArmazenado, "", false, "");
    ASSERT_TRUE(lista);
    // Five entries are in the folder and one qualifies. Item counts from 1, so Item(1) is that
    // row.
    ASSERT_EQ(lista->Count(), 1);
    const auto& l = *lista->Item(1);
    EXPECT_EQ(l.CNPJ(), "11222333000181");
    // The list shows the name in upper case, cut at 60 characters. The description checked further
    // down keeps the name whole and as typed, so the cut belongs to the list and not to the file.
    EXPECT_EQ(l.NomeEmpresarial(), "EMPRESA DE NOME MUITO COMPRIDO QUE PASSA DOS SESSENTA CARACT");
    EXPECT_EQ(l.MesAno(), "200906");
    EXPECT_EQ(l.Periodicidade(), "1");
    EXPECT_EQ(l.Tipo(), "0");
    EXPECT_EQ(l.SituacaoEspecial(), "0");
    EXPECT_EQ(l.DataSituacaoEspecial(), "");
    EXPECT_EQ(l.Desenquadramento(), "0");
    EXPECT_EQ(l.Transmitido(), "");
    EXPECT_EQ(l.versaoVUZ(), "240");
    EXPECT_EQ(l.VersaoCompilacao(), contextoTabelas().versaoDesenvolvimento);
    EXPECT_EQ(l.NomeArquivoArmazenamento(), a->nomeArquivo());
    EXPECT_TRUE(fs::exists(b->nomeArquivo()));
    EXPECT_TRUE(servico->existeAlgumDemonstrativoArmazenado());

    EXPECT_EQ(persistencia->obterChaveDemonstrativo(a->nomeArquivo()),
              "Empresa de Nome Muito Comprido que Passa dos Sessenta Caracteres da Lista Ltda - CNPJ: "
              "11.222.333/0001-81, Periodicidade Mensal, 06/2009, Original");
    // A file that is not there gives an empty description, not an error.
    EXPECT_EQ(persistencia->obterChaveDemonstrativo(pastaArmazenados() + "nenhum.DEM"), "");

    EXPECT_TRUE(servico->excluirDemonstrativo(a->nomeArquivo()));
    EXPECT_FALSE(fs::exists(a->nomeArquivo()));
}

TEST_F(Listas, ArmazenadoValidoPeloArquivoInteiro) {
    // The search for any stored statement refuses a file by its first lines where they decide,
    // and by the whole file otherwise: the answer is the one the whole check gives.
    auto a = criar("11222333000181");
    const std::string nome = a->nomeArquivo();
    const std::string original = lerBytes(nome);
    a.reset();
    // Drops the old verification value after the last line break and appends one computed over the
    // rest, line break included. A file changed this way can be refused just for the change itself
    // and not for a wrong sum.
    auto reassinado = [](std::string corpo) {
        corpo = corpo.substr(0, corpo.rfind("\r\n") + 2);
        return corpo + formatarValorVerificacao(crc32Bytes(corpo));
    };
    std::string outroNome = nome;
    // Both numbers have 14 digits, so the name keeps its form and differs from the content alone.
    outroNome.replace(outroNome.find("11222333000181"), 14, "44555666000190");
    std::string alterado = original;
    alterado[original.size() / 2] = alterado[original.size() / 2] == '1' ? '2' : '1';
    // A first record longer than the first bytes read: it is read to its width, so the file
    // stands.
    std::string longo = original;
    // The first search finds the break before R01 and the + 2 steps past it; the second finds the
    // break that ends R01. The blanks go in just before that one, so the record grows and the next
    // ones stay on their own lines.
    longo.insert(longo.find("\r\n", longo.find("\r\nR01 ") + 2), std::string(3000, ' '));
    struct Caso {
        const char* descricao;
        std::string arquivo, bytes;
        bool valido;
    };
    // The two changes made with reassinado carry a correct sum, so the type and the record length
    // are what is tested. The altered byte keeps the old sum on purpose.
    const std::vector<Caso> casos{
        {"íntegro", nome, original, true},
        {"copiado com o nome de outra empresa", outroNome, original, false},
        {"de outro tipo", nome, reassinado("DBK" + original.substr(3)), false},
        {"byte alterado depois do primeiro registro", nome, alterado, false},
        {"primeiro registro comprido", nome, reassinado(longo), true},
        {"vazio", nome, "", false},
    };
    for (const auto& c : casos) {
        // Each case must be alone in the folder, or a file left by an earlier one would decide the
        // counts.
        for (const auto& e : fs::directory_iterator(pastaArmazenados())) fs::remove_all(e.path());
        gravarBytes(c.arquivo, c.bytes);
        std::string versao;
        // The check takes the text already converted from Windows-1252, while the searches below
        // read the file from disk. The answers have to agree for each case.
        EXPECT_EQ(persistencia->validaArquivoDemonstrativoArmazenado(c.arquivo, deWindows1252(c.bytes), versao), c.valido)
            << c.descricao;
        EXPECT_EQ(servico->existeAlgumDemonstrativoArmazenado(), c.valido) << c.descricao;
        EXPECT_EQ(persistencia->obterListaDemonstrativosArmazenados()->Count(), c.valido ? 1 : 0) << c.descricao;
        EXPECT_EQ(persistencia->obterListaDemonstrativosGravadosCNPJ8(pastaArmazenados(), false, "11222333000181")->Count(),
                  c.valido ? 1 : 0)
            << c.descricao;
    }
    // Many refused files before the one valid file: it is still found.
    gravarBytes(nome, original);
    for (int i = 0; i < 20; ++i) {
        std::string n = nome;
        n.replace(n.find("11222333000181"), 14, "000000000010" + std::to_string(10 + i));
        // Two kinds of refusal alternate: odd files hold intact bytes under the name of another
        // company, and even ones have a broken sum as well. The numbers 10 to 29 complete 14
        // digits, so the names are distinct and well formed.
        gravarBytes(n, i % 2 ? original : alterado);
    }
    // A directory is walked in no set order, so the valid file may come after refused ones; a
    // search that gave up at a refusal could answer false.
    EXPECT_TRUE(servico->existeAlgumDemonstrativoArmazenado());
}

TEST_F(Listas, ExclusaoDeArquivoSomenteLeitura) {
    auto a = criar("11222333000181");
    const std::string nome = a->nomeArquivo();
    // Replace leaves just the read bits, so the file has no write permission when the deletion is
    // asked for.
    fs::permissions(nome, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::replace);
    mensagens();
    EXPECT_TRUE(servico->excluirDemonstrativo(nome));
    EXPECT_FALSE(fs::exists(nome));
    EXPECT_TRUE(mensagens().empty());
    EXPECT_FALSE(servico->existeAlgumDemonstrativoArmazenado());
    // A file no longer there: the file service's message (the answer only says it is gone).
    servico->excluirDemonstrativo(nome);
    // Deleting a file that is gone gives exactly one message, while the deletion of the read-only
    // file gave none.
    EXPECT_EQ(mensagens().size(), 1u);
}

TEST_F(Listas, LinhaDeArquivoComCampoIlegivelNaoEListada) {
    // Records that cannot be read: no row rather than a row with an empty file name.
    EXPECT_EQ(persistencia->obterDadosDemonstrativoLista("DEM...\r\nR01 \r\nR02 \r\n0000000000", "   ", "x"), nullptr);
    // The pieces follow the layout of DadosIniciais from place 0 and stop at 61, short of the full
    // 96. The fields needed for the row are present, so the short record is still read.
    std::string r01 = "R01 11222333000181" "1" "200906" "20090601" "20090630" "0" "05" "20090610" "0" "00000000";
    auto linha = persistencia->obterDadosDemonstrativoLista("DEM\r\n" + r01 + "\r\nR02 \r\n", "002", "y");
    ASSERT_TRUE(linha);
    // The row holds converted values: "05" becomes "5", and the date of eight zeros becomes empty.
    // The compilation version is the one passed in, as the text carries none.
    EXPECT_EQ(linha->SituacaoEspecial(), "5");
    EXPECT_EQ(linha->DataSituacaoEspecial(), "20090610");
    EXPECT_EQ(linha->DataDesenquadramento(), "");
    EXPECT_EQ(linha->VersaoCompilacao(), "002");
}

TEST_F(Listas, MesmaRaizDeCNPJEExistenciaPorChave) {
    auto a = criar("11222333000181");
    auto b = criar("11222333000262", "200907");
    auto c = criar("44555666000190");
    // No statement has this full CNPJ. The first eight digits, 11222333, are what is compared, so
    // the first two match and the third stays out.
    auto lista = persistencia->obterListaDemonstrativosGravadosCNPJ8(pastaArmazenados(), false, "11222333999999");
    ASSERT_EQ(lista->Count(), 2);
    // The statement the running command closed is not offered.
    persistencia->DemonstrativoAbertoNoContexto([&] { return a->nomeArquivo(); });
    lista = servico->obtemVisaoListaDemonstrativos(S_Demonstrativo::cTipoListaDemonstrativoGravadoCNPJ8, pastaArmazenados(),
                                                   false, "11222333000181");
    // Two statements share the root, and the one whose path the callback returns is left out, so
    // the 000262 one remains.
    ASSERT_EQ(lista->Count(), 1);
    EXPECT_EQ(lista->Item(1)->CNPJ(), "11222333000262");
    // Another folder holds no valid stored statement.
    fs::copy(a->nomeArquivo(), programa.caminho(fs::path(a->nomeArquivo()).filename().string()));
    // The copy keeps its name and bytes; what fails is the folder, which is not the one where
    // stored statements belong.
    EXPECT_EQ(persistencia->obterListaDemonstrativosGravadosCNPJ8(programa.pasta().string(), false, "11222333000181")->Count(), 0);

    // Another establishment of the same root with the same key fields counts as existing.
    std::string nome;
    // The default key has the month 200906, as the first statement does, and the same root. The
    // path found comes back in nome and names the other establishment's file.
    EXPECT_TRUE(servico->demonstrativoArmazenado(chaveDemonstrativo("11222333000505"), nome));
    EXPECT_EQ(nome, a->nomeArquivo());
    auto outra = chaveDemonstrativo("11222333000505");
    outra.MesAno("200905");
    EXPECT_FALSE(servico->demonstrativoArmazenado(outra, nome));
    // With no match, nome holds the folder alone and not an empty text, so the caller has to go by
    // the returned bool.
    EXPECT_EQ(nome, pastaArmazenados());
}

TEST_F(Listas, CopiasDeSegurancaNasSubpastasDaRaiz) {
    auto d = criar("11222333000181");
    auto texto = persistencia->gerarTextoArquivo(*d, "DBK");
    ASSERT_TRUE(texto);
    const std::string nome = persistencia->definirNomeArquivo("11222333000181", "1", "200906", "0", "0", "DBK");
    // The name has to agree with the text generated above, which is for 200906; the copy renamed
    // to 200907 below has the same bytes and is refused.
    const fs::path base = programa.pasta() / "Copias";
    gravarBytes(base / "11222333" / nome, paraWindows1252(*texto));
    gravarBytes(base / "99999999" / nome, paraWindows1252(*texto));      // another root's folder: listed
    gravarBytes(base / nome, paraWindows1252(*texto));                   // outside a root folder: not
    gravarBytes(base / "1234567" / nome, paraWindows1252(*texto));       // seven digits: not
    gravarBytes(base / "11222333" / "copia.DBK", paraWindows1252(*texto));  // name off the pattern: not
    gravarBytes(base / "55555555", "um arquivo, não uma pasta");         // skipped, the rest still listed
    const std::string renomeado = persistencia->definirNomeArquivo("11222333000181", "1", "200907", "0", "0", "DBK");
    gravarBytes(base / "44444444" / renomeado, paraWindows1252(*texto));  // renamed to another month: not

    auto lista = servico->obtemVisaoListaDemonstrativos(S_Demonstrativo::cTipoListaCopiaSeguranca, base.string(), false, "");
    ASSERT_TRUE(lista);
    // Seven files are written and two are listed. The folder needs eight digits, but they need not
    // be the root of the CNPJ inside.
    ASSERT_EQ(lista->Count(), 2);
    // The rows are expected in order of folder name, 11222333 before 99999999.
    EXPECT_EQ(lista->Item(1)->NomeArquivoArmazenamento(), (base / "11222333" / nome).string());
    EXPECT_EQ(lista->Item(2)->NomeArquivoArmazenamento(), (base / "99999999" / nome).string());
    std::string versao;
    EXPECT_TRUE(persistencia->validaArquivoCopiaSeguranca((base / "99999999" / nome).string(), *texto, versao));
    // The path is that of a valid stored statement, but the text was generated as "DBK", so the
    // type in the content is enough to refuse it.
    EXPECT_FALSE(persistencia->validaArquivoDemonstrativoArmazenado(d->nomeArquivo(), *texto, versao));
}

}  // namespace
}  // namespace zezav::teste
