// Backup copies, their restore (current and previous-version copies) and the recovery of
// registration data and products, through the statement service with scripted boxes.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <set>

#include "comum/DemonstrativoGrande.h"
#include "comum/JanelaProgressoRoteiro.h"
#include "core/S_Arquivo.h"
#include "core/S_Drive.h"
#include "core/Texto.h"
#include "core/ValorVerificacao.h"
#include "statement/AmbienteDemonstrativo.h"
#include "statement/FichasProduto.h"
#include "statement/LayoutsDemonstrativo.h"

namespace zezav::teste {
namespace {

namespace fs = std::filesystem;

// A drive whose free space the test sets.
class DriveRoteiro : public S_Drive {
public:
    // Half of the type's range is room enough for a test's writes, and a file size added to it
    // does not wrap around to a small number. Tests set it to 0 to act out a full drive.
    std::uintmax_t livres = std::numeric_limits<std::uintmax_t>::max() / 2;
    // The path is ignored and the call reports success, so free space is decided by livres alone.
    // The object is shared with the service, so a change to livres in the middle of a test counts
    // from the next query on.
    bool obterEspacoEmDisco(const std::string&, std::uintmax_t& l, std::uintmax_t& total) const override {
        l = livres;
        total = livres;
        return true;
    }
};

// A scripted box that also runs an action when it shows a box.
class CaixaComAcao : public CaixaMensagemRoteiro {
public:
    std::function<void(const std::string&)> aoExibir;
    int exibir(const std::string& texto, int estilo, const std::string& titulo) override {
        // The action runs before the base class hands back the scripted answer. A test can
        // therefore change the world while the box is "open", for example free the drive, and the
        // caller finds the new state when it acts on the answer.
        if (aoExibir) aoExibir(texto);
        return CaixaMensagemRoteiro::exibir(texto, estilo, titulo);
    }
};

// Every folder and file under a folder with the files' bytes.
std::map<std::string, std::string> arvore(const fs::path& raiz) {
    // The map is ordered by relative path, so two snapshots compare equal whatever order the
    // directory is read in. Comparing one taken before a call with one taken after shows a file
    // added, removed or changed.
    std::map<std::string, std::string> r;
    // Folders get a marker in place of bytes, so an empty folder created or removed shows up in
    // the comparison too. The iterator throws if the root does not exist, so the root must be
    // there.
    for (const auto& e : fs::recursive_directory_iterator(raiz))
        r[fs::relative(e.path(), raiz).string()] = e.is_directory() ? std::string("<pasta>") : lerBytes(e.path());
    return r;
}

// The records of a file's bytes (the check-value line left out).
std::vector<std::string> registros(const std::string& bytes) {
    std::vector<std::string> r;
    // A record is what stands before a CR LF pair. Text after the last pair is dropped, which is
    // how the check value stays out: "A\r\nB\r\n1234" gives "A" and "B". A lone CR or LF stays
    // inside its record, and an empty line gives an empty record.
    for (std::size_t i = 0, f; (f = bytes.find("\r\n", i)) != std::string::npos; i = f + 2) r.push_back(bytes.substr(i, f - i));
    return r;
}

// Records joined again, with the check value of everything before it.
std::string assinado(const std::vector<std::string>& linhas) {
    // The inverse of registros() for a file whose check value is right. The value covers the CR LF
    // of the last record and is followed by no line end of its own. Tests sign altered records
    // with it, so that a refusal has to come from what the records say and not from a wrong check
    // value.
    std::string t;
    for (const auto& l : linhas) t += l + "\r\n";
    return t + formatarValorVerificacao(crc32Bytes(t));
}

// Puts a scripted message box and a scripted drive in the services and gives the tests helpers to
// store a statement and list the copies. The tests work through the real files: they write, alter
// or remove bytes on disk, call the service, then compare messages, the cancelar flag and the
// bytes left behind.
class Copias : public AmbienteDemonstrativo {
protected:
    // The base is set up first and its box is then replaced, both in the fixture's own pointer and
    // in the message service. The two must be the same object, or the messages the tests read
    // would not be those the service showed.
    void SetUp() override {
        AmbienteDemonstrativo::SetUp();
        caixa = gancho;
        servicos.Mensagem()->CaixaMensagem(caixa);
        servicos.Arquivo()->ServicoDrive(unidade);
    }

    // A new stored statement of the key, filled with every record family when asked; its row.
    std::shared_ptr<V_DemonstrativoLista> armazenar(const V_DemonstrativoChave& chave, bool completo,
                                                   const std::function<void(Demonstrativo&)>& ajustar = {}) {
        // Create, fill, adjust, save, then look the file up in the stored list. The row handed
        // back is thus read from what was saved and not from the statement in memory. On failure
        // the result is null after a non-fatal failure, which is why callers assert the row before
        // using it.
        auto d = servico->criar(chave);
        EXPECT_TRUE(d);
        if (!d) return nullptr;
        if (completo) preencher(*d, *servicos.Produto(), *servicos.Credito(), *servicos.Receita(), 60, 20, 1000);
        // Runs after the filling and before the save, so what a test sets here wins over the
        // values preencher() wrote and reaches the file.
        if (ajustar) ajustar(*d);
        EXPECT_TRUE(d->salvar());
        return linhaArmazenada(d->nomeArquivo());
    }
    // Finds the row by its full storage path, which must match character for character. A path
    // that is not listed adds a failure and gives null.
    std::shared_ptr<V_DemonstrativoLista> linhaArmazenada(const std::string& caminho) {
        const auto lista = persistencia->obterListaDemonstrativosArmazenados();
        for (const auto& e : *lista)
            if (e.valor->NomeArquivoArmazenamento() == caminho) return e.valor;
        ADD_FAILURE() << "não listado: " << caminho;
        return nullptr;
    }
    // Just a path: nothing is created here. Some tests rely on that and check that the folder
    // still does not exist after a refused backup.
    std::string destino() const { return programa.caminho("Copias"); }
    // Lists the folder again at each call, so a test that has rewritten a copy gets rows for the
    // new bytes, and the count shows whether stray files are taken for copies.
    std::shared_ptr<ColecaoDemonstrativosLista> copias() {
        return servico->obtemVisaoListaDemonstrativos(S_Demonstrativo::cTipoListaCopiaSeguranca, destino(), false, "");
    }
    // Expected messages are built by the same message service the program uses, so the tests check
    // which message came and with which parameters, not its wording. It takes two parameters at
    // most; a message with more is asked of the service directly.
    std::string texto(std::string_view codigo, std::optional<std::string> p1 = {}, std::optional<std::string> p2 = {}) {
        return servicos.Mensagem()->obtemTextoMensagemErro(std::string(codigo), p1, p2);
    }

    // Created with the fixture, before SetUp hands them over. The tests keep these pointers to
    // script answers and free space after the service already has them.
    std::shared_ptr<CaixaComAcao> gancho = std::make_shared<CaixaComAcao>();
    std::shared_ptr<DriveRoteiro> unidade = std::make_shared<DriveRoteiro>();
};

// ---------------------------------------------------------------- backup and restore

TEST_F(Copias, CopiaERestauracaoDevolvemOMesmoArquivoComTodaFamiliaDeRegistros) {
    auto linha = armazenar(chaveSemestral(), true);
    ASSERT_TRUE(linha);
    const std::string armazenado = linha->NomeArquivoArmazenamento();
    const std::string original = lerBytes(armazenado);
    const auto recs = registros(original);
    // Guards the test's own data: a round trip proves something for a record family only if the
    // file holds one of its records. The walk starts at 1 to skip the first line, and the sheet
    // code is the three characters after the "R", trimmed: "R13A" gives "13A", "R02 " gives "02".
    std::set<FamiliaRegistro> familias;
    for (std::size_t i = 1; i < recs.size(); ++i)
        familias.insert(familiaRegistroPorFicha(aparar(std::string_view(recs[i]).substr(1, 3))));
    EXPECT_EQ(familias.size(), 9u) << "toda família de registro no arquivo";

    bool cancelar = false;
    ASSERT_TRUE(servico->gravarCopiaSeguranca(*linha, destino(), cancelar));
    EXPECT_FALSE(cancelar);
    EXPECT_TRUE(mensagens().empty());
    // The folder is the first eight digits of the CNPJ. In the file name the 2 is the half-year
    // periodicity, where the monthly copies of the other tests have 1, and 062009 is the month and
    // year.
    const std::string copia = destino() + "/11222333/11222333000181-VERIRUZ-2-062009-ORIGI.DBK";
    const std::string bytesCopia = lerBytes(copia);
    ASSERT_FALSE(bytesCopia.empty());
    // The same records under a "DBK" first line, with a check value of their own.
    EXPECT_EQ(bytesCopia.substr(0, 3), "DBK");
    // Both sides start after the three-letter mark and run to the end of the first line. The
    // length is the position of the CR LF less those 3 bytes. The rest of the line must be carried
    // over unchanged.
    EXPECT_EQ(bytesCopia.substr(3, original.find("\r\n") - 3), original.substr(3, original.find("\r\n") - 3));
    EXPECT_EQ(registros(bytesCopia).size(), recs.size());
    // The count was compared first, but with a non-fatal check. Asserting here stops at the first
    // record that differs and prints its index.
    for (std::size_t i = 1; i < recs.size(); ++i) ASSERT_EQ(registros(bytesCopia)[i], recs[i]) << i;

    auto lista = copias();
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->Count(), 1);
    EXPECT_EQ(lista->Item(1)->NomeArquivoArmazenamento(), copia);

    // The stored file has to go first: a restore over a statement of the same key is stopped with
    // a message. It also makes sure the bytes compared below were written by the restore.
    fs::remove(armazenado);
    ASSERT_TRUE(servico->restaurarCopiaSeguranca(*lista->Item(1), cancelar));
    EXPECT_FALSE(cancelar);
    EXPECT_TRUE(mensagens().empty());
    EXPECT_TRUE(lerBytes(armazenado) == original) << "o arquivo restaurado difere do original";
    EXPECT_TRUE(servico->obtemDemonstrativo(armazenado));
}

// The replacement is tried three times: refused, accepted on a full drive, and accepted with room
// made on the way. What the old copy holds after each try shows that it is not given up before the
// new one can be written.
TEST_F(Copias, CopiaExistenteSoESubstituidaInteiraENadaMaisDaPastaETocado) {
    auto linha = armazenar(chaveDemonstrativo(), false);
    ASSERT_TRUE(linha);
    bool cancelar = false;
    ASSERT_TRUE(servico->gravarCopiaSeguranca(*linha, destino(), cancelar));
    const std::string copia = destino() + "/11222333/11222333000181-VERIRUZ-1-062009-ORIGI.DBK";
    // The reference for the checks below: the old copy must still have these bytes after both
    // failed tries and must differ from them after the good one.
    const std::string antiga = lerBytes(copia);
    // A delivery file and a receipt of the same base name in the same folder.
    const std::string dec = S_Demonstrativo::ConverteExtensaoParaDemonstrativo(copia);
    const std::string rec = S_Demonstrativo::ConverteExtensaoParaRecibo(copia);
    gravarBytes(dec, "entrega");
    gravarBytes(rec, "recibo");
    {
        // Changes the stored statement, so that a new copy cannot have the same bytes as the old
        // one. Without this the last comparison could not tell a rewritten copy from an untouched
        // one. The inner block lets go of the statement before the backup reads the file.
        auto d = servico->obtemDemonstrativo(linha->NomeArquivoArmazenamento());
        ASSERT_TRUE(d);
        d->NomeEmpresarial("Outro Nome Ltda");
        ASSERT_TRUE(d->fechar());
    }
    // Built from the same row that is passed to the service, so the description in the question
    // matches even though the stored name has changed since the row was read.
    const std::string pergunta = texto(cMSG_SUBSTITUIR_COPIA, servico->montarDescricaoDemonstrativo(*linha));
    // Throws away whatever was shown so far, so that the next comparison sees the messages of one
    // call alone.
    mensagens();

    // No: the batch stops and the old copy stays.
    gancho->respostas = {Botao::cNAO};
    EXPECT_FALSE(servico->gravarCopiaSeguranca(*linha, destino(), cancelar));
    EXPECT_TRUE(cancelar);
    EXPECT_EQ(mensagens(), std::vector<std::string>{pergunta});
    EXPECT_EQ(lerBytes(copia), antiga);

    // Yes, but the drive is full and the answer to 005160 is No: the old copy survives.
    cancelar = false;
    // The replace question comes first and the lack of space is found after it, so the answers are
    // scripted in that order: Yes to replace, No to trying again.
    unidade->livres = 0;
    gancho->respostas = {Botao::cSIM, Botao::cNAO};
    EXPECT_FALSE(servico->gravarCopiaSeguranca(*linha, destino(), cancelar));
    EXPECT_TRUE(cancelar);
    EXPECT_EQ(mensagens(), (std::vector<std::string>{pergunta, texto(cMSG_SEM_ESPACO_COPIA)}));
    EXPECT_EQ(lerBytes(copia), antiga);

    // Yes once room was made: written again, replacing the copy alone.
    cancelar = false;
    // Room is made while the space message is on show. The Yes that follows then makes the service
    // try again with a drive that has space.
    gancho->aoExibir = [&](const std::string& t) {
        if (t == texto(cMSG_SEM_ESPACO_COPIA)) unidade->livres = std::numeric_limits<std::uintmax_t>::max() / 2;
    };
    unidade->livres = 0;
    gancho->respostas = {Botao::cSIM, Botao::cSIM};
    EXPECT_TRUE(servico->gravarCopiaSeguranca(*linha, destino(), cancelar));
    EXPECT_FALSE(cancelar);
    // Each message appears once: the second try goes back to the write and does not ask again
    // whether to replace the copy.
    EXPECT_EQ(mensagens(), (std::vector<std::string>{pergunta, texto(cMSG_SEM_ESPACO_COPIA)}));
    EXPECT_NE(lerBytes(copia), antiga);
    EXPECT_EQ(lerBytes(dec), "entrega");
    EXPECT_EQ(lerBytes(rec), "recibo");
    // Three entries: the new copy, the delivery file and the receipt. A temporary file left by the
    // write would make it four.
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(copia).parent_path()), fs::directory_iterator()), 3);
    ASSERT_EQ(copias()->Count(), 1);
    // The list gives the name in capitals, though it was set in mixed case.
    EXPECT_EQ(copias()->Item(1)->NomeEmpresarial(), "OUTRO NOME LTDA");
}

// The folder belongs to the user, so a leftover may be removed only when its name holds the full
// name of the copy being written.
TEST_F(Copias, NaPastaDoUsuarioACopiaSoRemoveOTemporarioDaPropriaCopia) {
    auto linha = armazenar(chaveDemonstrativo(), false);
    ASSERT_TRUE(linha);
    const fs::path pasta = fs::path(destino()) / "11222333";
    const std::string nomeCopia = "11222333000181-VERIRUZ-1-062009-ORIGI.DBK";
    // A temporary's name is a dot, the copy's full name, ".zezav-" and six characters. The last of
    // the foreign names below differs from this one in the month alone, 07 for 06, so a clean-up
    // that went by the suffix would delete it and fail the test.
    const std::string resto = "." + nomeCopia + ".zezav-Q7x2Lm";
    // The user's files beside the copies, named as the program names its temporaries, and what
    // a killed write of another copy left: none of them is this write's.
    const std::vector<std::string> alheios = {"notas.importado", "Balanço 2009.importado",
                                              ".planilha.xlsx.zezav-a1b2c3",
                                              ".11222333000181-VERIRUZ-1-072009-ORIGI.DBK.zezav-a1b2c3"};
    for (const auto& n : alheios) gravarBytes((pasta / n).string(), "do usuário");
    // What a killed write of this same copy left.
    gravarBytes((pasta / resto).string(), "parte");

    bool cancelar = false;
    ASSERT_TRUE(servico->gravarCopiaSeguranca(*linha, destino(), cancelar));
    EXPECT_TRUE(mensagens().empty());
    for (const auto& n : alheios) EXPECT_EQ(lerBytes((pasta / n).string()), "do usuário") << n;
    EXPECT_FALSE(fs::exists(pasta / resto));
    // Five entries: the four foreign files and the new copy. The leftover of this copy is gone and
    // the write left no temporary of its own.
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta), fs::directory_iterator()),
              static_cast<std::ptrdiff_t>(alheios.size() + 1));
    // The foreign files are not offered as copies, not even the one with a copy's name inside its
    // own.
    ASSERT_EQ(copias()->Count(), 1);
    EXPECT_EQ(copias()->Item(1)->NomeArquivoArmazenamento(), (pasta / nomeCopia).string());
}

TEST_F(Copias, ArmazenadoAusenteOuDanificadoNaoViraCopia) {
    auto linha = armazenar(chaveDemonstrativo(), false);
    ASSERT_TRUE(linha);
    const std::string armazenado = linha->NomeArquivoArmazenamento();
    std::string alterado = lerBytes(armazenado);
    // Changes one byte of the R02 record and leaves the check value as it was, so the two no
    // longer agree. The length stays the same, so the damage shows in the check value and not in
    // the layout.
    alterado[alterado.find("R02 ") + 30] = 'X';
    gravarBytes(armazenado, alterado);

    bool cancelar = false;
    EXPECT_FALSE(servico->gravarCopiaSeguranca(*linha, destino(), cancelar));
    // A false result with the flag down means that this statement failed but the batch may go on.
    // The flag goes up when the user's answer stops the batch.
    EXPECT_FALSE(cancelar);
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto(cMSG_ARMAZENADO_DANIFICADO,
                                                          servico->montarDescricaoDemonstrativo(*linha))});
    // The stored file is checked before anything is created, so not even the destination folder
    // appears.
    EXPECT_FALSE(fs::exists(destino()));
    // The writer refuses it on its own too, whoever calls it.
    const std::string copia = destino() + "/11222333/11222333000181-VERIRUZ-1-062009-ORIGI.DBK";
    // Calls the persistence layer without the service's check in front of it. The writer has to
    // return its own invalid-file code and, again, create nothing.
    EXPECT_EQ(persistencia->gravarCopiaDeSeguranca(*linha, armazenado, copia), P_Demonstrativo::cARQUIVO_INVALIDO);
    EXPECT_FALSE(fs::exists(destino()));

    // A missing file has a message of its own, distinct from the damaged one, and does not stop
    // the batch either.
    fs::remove(armazenado);
    EXPECT_FALSE(servico->gravarCopiaSeguranca(*linha, destino(), cancelar));
    EXPECT_FALSE(cancelar);
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto(cMSG_ARMAZENADO_AUSENTE)});
}

// A restore never overwrites here: with a statement of the same key in store, both answers to the
// message leave the files as they were and differ only in whether the batch goes on.
TEST_F(Copias, RestauracaoSobreDemonstrativoDaMesmaChaveNaoTocaNele) {
    auto linha = armazenar(chaveDemonstrativo(), false);
    ASSERT_TRUE(linha);
    bool cancelar = false;
    ASSERT_TRUE(servico->gravarCopiaSeguranca(*linha, destino(), cancelar));
    auto copia = copias()->Item(1);
    // The message names the drive the copy is on, taken from the copy's path.
    const std::string pergunta =
        texto(cMSG_RESTAURACAO_EXISTENTE, servicos.Drive()->extrairDriveDoPath(copia->NomeArquivoArmazenamento()));
    const auto antes = arvore(programa.pasta());
    // OK skips this copy alone (lowering the flag), Cancel stops the batch.
    for (auto [resposta, parar] : {std::pair{Botao::cOK, false}, std::pair{Botao::cCANCELAR, true}}) {
        // The flag starts at the opposite of what is expected, so the service must really write it
        // in both cases: OK has to lower a raised flag, and Cancel has to raise a lowered one.
        // Starting at false would let the OK case pass with the flag untouched.
        cancelar = !parar;
        gancho->respostas = {resposta};
        EXPECT_FALSE(servico->restaurarCopiaSeguranca(*copia, cancelar));
        EXPECT_EQ(cancelar, parar);
        EXPECT_EQ(mensagens(), std::vector<std::string>{pergunta});
        EXPECT_EQ(arvore(programa.pasta()), antes);
    }
    // Another establishment of the same company root with the same key blocks it as well.
    fs::remove(linha->NomeArquivoArmazenamento());
    // 11222333000262 shares the first eight digits with the copy's 11222333000181. The stored file
    // has another name, so looking for a file of the copy's own name would not find the conflict.
    // The search has to go by company root and key.
    ASSERT_TRUE(armazenar(chaveDemonstrativo("11222333000262"), false));
    mensagens();
    EXPECT_FALSE(servico->restaurarCopiaSeguranca(*copia, cancelar));
    EXPECT_EQ(mensagens(), std::vector<std::string>{pergunta});
    // The copy's own statement, removed above, must not have come back.
    EXPECT_FALSE(fs::exists(linha->NomeArquivoArmazenamento()));
    // A copy that is gone.
    fs::remove(copia->NomeArquivoArmazenamento());
    cancelar = false;
    // The row was read while the copy existed. The restore has to cope with a file that vanished
    // between listing and restoring, and it lets the rest of the batch go on.
    EXPECT_FALSE(servico->restaurarCopiaSeguranca(*copia, cancelar));
    EXPECT_FALSE(cancelar);
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto(cMSG_COPIA_AUSENTE)});
}

// The stored file's name is made from fields inside the copy, so a value with a path in it could
// lead the write elsewhere. Each case signs the altered records again, so the refusal must come
// from checking the fields themselves.
TEST_F(Copias, CopiaForjadaComCamposQueNomeiamOArquivoERecusadaSemGravarNada) {
    auto chave = chaveDemonstrativo();
    chave.SituacaoEspecial("3");
    chave.DataSituacaoEspecial("20090615");
    chave.Desenquadramento("1");
    auto linha = armazenar(chave, false);
    ASSERT_TRUE(linha);
    bool cancelar = false;
    ASSERT_TRUE(servico->gravarCopiaSeguranca(*linha, destino(), cancelar));
    const std::string copia = destino() + "/11222333/11222333000181-VERIRUZ-1-062009-ORIGI-INCORPORADA.DBK";
    const std::string boa = lerBytes(copia);
    ASSERT_FALSE(boa.empty());
    const std::string armazenado = linha->NomeArquivoArmazenamento();
    // Shows which fields end up in the name: the special situation, its date 20090615 and the 1 of
    // the last option. The last two are the ones the cases below forge.
    EXPECT_EQ(fs::path(armazenado).filename(), "VERIRUZ-11222333000181-1-200906-INCORPORADA-20090615-1.DEM");
    // Removed so that the restores below are not stopped by the message for an existing statement,
    // which would hide the check under test.
    fs::remove(armazenado);

    // Positions are offsets in the R01 record: the date takes the eight characters from 44 to 51
    // and the option the single one at 52. The values fill their field exactly, so the record
    // keeps its width and nothing but the content is wrong. 20091341, for instance, is eight
    // digits but month 13 and day 41.
    struct Caso {
        const char* nome;
        std::size_t posicao;
        std::string valor;
    } casos[] = {
        {"data que sobe duas pastas", 44, "/../../x"},
        {"data com ..", 44, "..200906"},
        {"data com barra invertida", 44, "..\\..\\xy"},
        {"data que não existe", 44, "20091341"},
        {"data com letras", 44, "2009AB15"},
        {"desenquadramento desconhecido", 52, "9"},
        {"desenquadramento barra", 52, "/"},
        {"desenquadramento ponto", 52, "."},
    };
    for (const auto& c : casos) {
        // Starts from the good copy in each case, so that the changes do not add up.
        auto recs = registros(boa);
        recs[1].replace(c.posicao, c.valor.size(), c.valor);
        gravarBytes(copia, assinado(recs));
        // The row the backup list would give (when it gives one), or the copy's path alone.
        std::string textoCopia;
        servicos.Arquivo()->lerArquivo(copia, textoCopia);
        // A forged copy may or may not still give a list row. With no row, one that holds just the
        // path is used, so the restore is tried in either case and has to judge the file itself
        // and not the row.
        auto forjada = persistencia->obterDadosDemonstrativoLista(textoCopia, "   ", copia);
        if (!forjada) {
            forjada = std::make_shared<V_DemonstrativoLista>();
            forjada->NomeArquivoArmazenamento(copia);
        }
        const auto antes = arvore(programa.pasta());
        cancelar = false;
        EXPECT_FALSE(servico->restaurarCopiaSeguranca(*forjada, cancelar)) << c.nome;
        EXPECT_FALSE(cancelar) << c.nome;
        EXPECT_EQ(mensagens(), std::vector<std::string>{texto(cMSG_COPIA_RECUSADA, fs::path(copia).filename().string())})
            << c.nome;
        // The whole program folder is compared, so a file or folder made under any name inside it
        // would be noticed.
        EXPECT_EQ(arvore(programa.pasta()), antes) << c.nome;
    }
    // The copy as it was written restores under its own name.
    gravarBytes(copia, boa);
    // The counter-test: with the original bytes back, the same restore works, so the refusals
    // above came from the altered fields.
    ASSERT_EQ(copias()->Count(), 1);
    EXPECT_TRUE(servico->restaurarCopiaSeguranca(*copias()->Item(1), cancelar));
    EXPECT_TRUE(fs::exists(armazenado));
}

// The restore must read the records as the opening of a statement would and refuse before writing.
// Otherwise it would report success and leave a file that cannot be opened.
TEST_F(Copias, CopiaAssinadaQueNaoAbririaERecusadaSemGravarNada) {
    // A few credits, so that two credit records follow each other.
    auto linha = armazenar(chaveDemonstrativo(), false, [&](Demonstrativo& d) {
        preencher(d, *servicos.Produto(), *servicos.Credito(), *servicos.Receita(), 20, 0, 0);
    });
    ASSERT_TRUE(linha);
    bool cancelar = false;
    ASSERT_TRUE(servico->gravarCopiaSeguranca(*linha, destino(), cancelar));
    const std::string copia = destino() + "/11222333/11222333000181-VERIRUZ-1-062009-ORIGI.DBK";
    const std::string nomeCopia = fs::path(copia).filename().string();
    const std::string boa = lerBytes(copia);
    const std::string armazenado = linha->NomeArquivoArmazenamento();
    const std::string guardado = lerBytes(armazenado);
    fs::remove(armazenado);
    const auto recs = registros(boa);
    // The search gives a 0-based index, while messages count lines from 1 with the first line
    // included. The record at index 7 is therefore reported as record 8, hence the + 1 in n06a.
    // ultimo is the number of a record appended at the end.
    const std::size_t r06a = std::find_if(recs.begin(), recs.end(), [](const auto& r) { return r.rfind("R06A", 0) == 0; }) -
                             recs.begin();
    ASSERT_LT(r06a, recs.size());
    const std::string n06a = std::to_string(r06a + 1);
    const std::string ultimo = std::to_string(recs.size() + 1);
    auto familia = [](const std::string& r) { return familiaRegistroPorFicha(aparar(std::string_view(r).substr(1, 3))); };
    // Walks to the first pair of neighbouring credit records, starting after the first line. If
    // there is no pair, the loop ends on the last index and the assertion below fails, so the test
    // cannot go on to join records of another kind.
    std::size_t credito = 1;
    while (credito + 1 < recs.size() &&
           (familia(recs[credito]) != FamiliaRegistro::ListaCredito || familia(recs[credito + 1]) != FamiliaRegistro::ListaCredito))
        ++credito;
    ASSERT_LT(credito + 1, recs.size());
    const std::string nCredito = std::to_string(credito + 1) + " (" + std::string(aparar(recs[credito].substr(0, 4))) + ")";

    // Copies whose check value is right and whose name fields are sound, but whose records
    // the opening of the restored statement would refuse.
    struct Caso {
        // motivo is the exact reason the message must give, with the record's number and type.
        // Lines that are no record are named by their text instead, or as blank. The copy is a
        // monthly one of June, so month 12 is a valid month but lies outside its period.
        const char* nome;
        std::function<void(std::vector<std::string>&)> alterar;
        std::string motivo;
    } casos[] = {
        {"chave que não forma demonstrativo", [](auto& r) { r[1][84] = ' '; },
         "registro 2 (R01): o período, a qualificação e as opções não formam um demonstrativo"},
        {"valor que não é número", [&](auto& r) { r[r06a].replace(8, 14, "0000000000ABCD"); },
         "registro " + n06a + " (R06A): o campo " + std::string(campoLinha(1)) + " não traz um número"},
        {"mês fora do período", [&](auto& r) { r[r06a].replace(4, 2, "12"); },
         "registro " + n06a + " (R06A): o mês 12 está fora do período"},
        {"segundo R01", [](auto& r) { r.push_back(r[1]); },
         "registro " + ultimo + " (R01): os dados iniciais já vieram no registro 2"},
        // A line among the records that is not one: the restore would stop reading there.
        {"linha em branco", [&](auto& r) { r.insert(r.begin() + static_cast<std::ptrdiff_t>(r06a), ""); },
         "registro " + n06a + " (em branco): a linha não é um registro"},
        {"linha X", [&](auto& r) { r.insert(r.begin() + static_cast<std::ptrdiff_t>(r06a), "X"); },
         "registro " + n06a + " (\"X\"): a linha não é um registro"},
        {"linha ' R13A'", [&](auto& r) { r.insert(r.begin() + static_cast<std::ptrdiff_t>(r06a), " R13A"); },
         "registro " + n06a + " (\" R13A\"): a linha não é um registro"},
        // Two credits on one line: read to its width, the restored file would lack the second.
        {"créditos unidos por LF",
         [&](auto& r) {
             // Joins two records with a bare LF and drops the second. Lines are cut at CR LF, so
             // the file now has one long line in place of two records, and it is refused for the
             // line break inside it.
             r[credito] += "\n" + r[credito + 1];
             r.erase(r.begin() + static_cast<std::ptrdiff_t>(credito + 1));
         },
         "registro " + nCredito + ": o registro traz uma quebra de linha no meio"},
    };
    for (const auto& c : casos) {
        auto r = recs;
        c.alterar(r);
        gravarBytes(copia, assinado(r));
        // The list still offers the altered copy: it does not judge the records, so the restore is
        // the place where they are refused.
        ASSERT_EQ(copias()->Count(), 1) << c.nome << ": a lista de cópias a oferece";
        const auto antes = arvore(programa.pasta());
        cancelar = false;
        EXPECT_FALSE(servico->restaurarCopiaSeguranca(*copias()->Item(1), cancelar)) << c.nome;
        EXPECT_FALSE(cancelar) << c.nome;
        EXPECT_EQ(mensagens(), std::vector<std::string>{texto(cMSG_COPIA_DANIFICADA, nomeCopia, c.motivo)}) << c.nome;
        EXPECT_EQ(arvore(programa.pasta()), antes) << c.nome;
    }
    // A line end after the check value is no record: the copy restores the file as it was.
    gravarBytes(copia, boa + "\r\n");
    // Still possible because none of the refused cases put a stored file in the way. The result
    // must match the original byte for byte, so the extra line end is not carried over.
    EXPECT_TRUE(servico->restaurarCopiaSeguranca(*copias()->Item(1), cancelar));
    EXPECT_TRUE(mensagens().empty());
    EXPECT_TRUE(lerBytes(armazenado) == guardado);
    EXPECT_TRUE(servico->obtemDemonstrativo(armazenado));
}

// A stored file or copy changed and signed again outside the program, whose every line is a
// record of its layout, but whose values would not come back at the next save: a character a
// sheet's text fields refuse, a record of a key already replayed, a list past its most. Both
// opening and restoring refuse it, name the record and write nothing.
TEST_F(Copias, RegistroQueSeriaPerdidoNaGravacaoRecusaAberturaERestauracao) {
    // Sets known values, because the cases below change characters at fixed offsets in them. An
    // ASSERT in this function leaves the function alone: armazenar() still saves and returns a
    // row.
    auto linha = armazenar(chaveDemonstrativo(), false, [&](Demonstrativo& d) {
        d.NomeEmpresarial("Empresa de Teste Ltda");
        auto* representante = dynamic_cast<E_FichaDadosRepresResp*>(d.ConteudoFicha("03"));
        ASSERT_NE(representante, nullptr);
        representante->NomeRepresentante("José da Silva");
        auto* cadastro = dynamic_cast<E_FichaSelecaoProdutos*>(d.ConteudoFicha("04A"));
        ASSERT_NE(cadastro, nullptr);
        // The product gives the file R09A records, which one of the cases repeats.
        ASSERT_TRUE(cadastro->InserirProduto(
            servicos.Produto()->obterProdutoPorCodigo(TabelaProduto::ADContribuinte, "090100301"), 1, 1));
    });
    ASSERT_TRUE(linha);
    bool cancelar = false;
    ASSERT_TRUE(servico->gravarCopiaSeguranca(*linha, destino(), cancelar));
    const std::string copia = destino() + "/11222333/11222333000181-VERIRUZ-1-062009-ORIGI.DBK";
    const std::string armazenado = linha->NomeArquivoArmazenamento();
    // The records come from the stored file here. The copy differs in its first line, which is
    // kept apart so that the same altered records can be tried both as a stored file and as a
    // copy.
    const auto recs = registros(lerBytes(armazenado));
    const std::string cabecalhoCopia = registros(lerBytes(copia))[0];
    auto primeiro = [&](std::string_view tipo) {
        return static_cast<std::size_t>(
            std::find_if(recs.begin(), recs.end(), [&](const auto& r) { return r.rfind(tipo, 0) == 0; }) - recs.begin());
    };
    // When no record matches, primeiro() gives recs.size(), so one check of the largest index
    // covers all three. The type is four characters wide, hence the blank in "R14 ".
    const std::size_t r16a = primeiro("R16A"), r14 = primeiro("R14 "), r09a = primeiro("R09A");
    ASSERT_LT(std::max({r16a, r14, r09a}), recs.size());

    // quantos records of a list of distinct keys, the last of them numbered past what the
    // order field holds, appended at the end.
    auto lista = [](FamiliaRegistro familia, const char* tipo, int quantos) {
        return [=](std::vector<std::string>& r) {
            // The remainder numbers the records from 1 up to the list's most and gives 0 to the
            // one beyond it: with a limit of 999, record 1.000 gets order 0, which still fits the
            // field. The excess is thus found by counting records, not by a number too wide for
            // its field.
            for (int i = 1; i <= quantos; ++i) {
                MontadorRegistro m(layoutRegistro(familia));
                m.campo(cCampoTipoRegistro, tipo).campo("Ordem", std::to_string(i % (maximoRegistrosLista(familia) + 1)));
                // The keys must differ, or the list would be refused for a repeated key before its
                // limit is reached. Retained amounts get a running CNPJ. Credits get month and
                // year from the remainder and quotient by 12: i = 1 is 2/1900, i = 12 is 1/1901
                // and i = 1000 is 5/1983.
                if (familia == FamiliaRegistro::Retido)
                    m.campo("CNPJPagadora", std::to_string(55000000000000 + i)).campo("CodReceita", "5952");
                else
                    m.campo("Mes", std::to_string(1 + i % 12)).campo("Ano", std::to_string(1900 + i / 12)).campo("CodTipoCredito", "1");
                r.push_back(m.registro());
            }
        };
    };
    auto trocar = [](std::size_t registro, std::size_t posicao, char c) {
        // Overwrites one byte and so keeps the record's width. The refusal is for the character
        // and not for the length.
        return [=](std::vector<std::string>& r) { r[registro][posicao] = c; };
    };
    // The record repeated right after it, with other amounts (a line sheet's, a block's, a
    // product's month) or as it is.
    auto repetir = [](std::size_t registro, std::size_t valor) {
        return [=](std::vector<std::string>& r) {
            // valor is the offset of a 14-character amount to change, and 0 means an exact repeat,
            // as the type stands at offset 0. The repeat goes right after the record: for index 7
            // it lands on index 8, so the message names record 9 and says the values came in
            // record 8.
            std::string outro = r[registro];
            if (valor) outro.replace(valor, 14, "00000000012345");
            r.insert(r.begin() + static_cast<std::ptrdiff_t>(registro + 1), outro);
        };
    };
    const std::string campo = " traz um caractere que a ficha não aceita";
    struct Caso {
        // In R02 the name starts at 18, after the 4 of the type and the 14 of the CNPJ. Offset 18
        // + 7 is the blank after "Empresa", and 669 is the last of the record's 670 characters.
        // The long lists are appended at the end, so the first record past a limit of 999 is at
        // recs.size() + 999.
        const char* nome;
        std::function<void(std::vector<std::string>&)> alterar;
        std::size_t registro;  // 0-based line of the refused record
        std::string tipo, motivo;
    } casos[] = {
        {"TAB no nome empresarial", trocar(2, 18 + 7, '\t'), 2, "R02", "o campo NomeEmpresarial" + campo},
        {"0x90 no início do nome empresarial", trocar(2, 18, '\x90'), 2, "R02", "o campo NomeEmpresarial" + campo},
        {"DEL no nome do representante", trocar(3, 4 + 4, '\x7f'), 3, "R03", "o campo NomeRepresentante" + campo},
        {"NUL no fim do R02", trocar(2, 669, '\0'), 2, "R02", "o campo CorreioEletronico" + campo},
        {"segundo R16A do mês e da coluna", repetir(r16a, 8), r16a + 1, "R16A",
         "os valores do mês 6 e da coluna 1 já vieram no registro " + std::to_string(r16a + 1)},
        {"segundo R14 do bloco, mês e coluna", repetir(r14, 10), r14 + 1, "R14",
         "os valores do bloco 1, mês 6 e coluna 1 já vieram no registro " + std::to_string(r14 + 1)},
        {"segundo R09A do produto e mês", repetir(r09a, 15), r09a + 1, "R09A",
         "os valores do produto 090100301 no mês 6 já vieram no registro " + std::to_string(r09a + 1)},
        {"segundo R02", repetir(2, 0), 3, "R02", "os dados cadastrais já vieram no registro 3"},
        {"1.000 créditos na ficha 13A", lista(FamiliaRegistro::ListaCredito, "R13A", 1000), recs.size() + 999, "R13A",
         "a lista da ficha 13A admite no máximo 999 registros"},
        {"10.000 retidos na ficha 30", lista(FamiliaRegistro::Retido, "R30 ", 10000), recs.size() + 9999, "R30",
         "a lista da ficha 30 admite no máximo 9.999 registros"},
    };
    const std::string nomeArmazenado = fs::path(armazenado).filename().string();
    const std::string nomeCopia = fs::path(copia).filename().string();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        auto r = recs;
        c.alterar(r);
        const std::string numero = std::to_string(c.registro + 1);

        const std::string alterado = assinado(r);
        // First half of the case: the altered file in the store. Opening it must give null and one
        // message, and must leave the file as found, without rewriting it with the bad record left
        // out.
        gravarBytes(armazenado, alterado);
        EXPECT_EQ(servico->obtemDemonstrativo(armazenado), nullptr);
        // This message has four parameters, more than texto() takes.
        EXPECT_EQ(mensagens(), std::vector<std::string>{servicos.Mensagem()->obtemTextoMensagemErro(
                                   "004150", nomeArmazenado, numero, c.tipo, c.motivo)});
        EXPECT_TRUE(lerBytes(armazenado) == alterado);

        // Second half: the same records as a copy. The stored file has to be removed first, or the
        // restore would stop at the existing statement and not get to the records.
        fs::remove(armazenado);
        // Without the copy's own first line the file would not be taken for a copy.
        r[0] = cabecalhoCopia;
        gravarBytes(copia, assinado(r));
        ASSERT_EQ(copias()->Count(), 1);
        const auto antes = arvore(programa.pasta());
        EXPECT_FALSE(servico->restaurarCopiaSeguranca(*copias()->Item(1), cancelar));
        EXPECT_EQ(mensagens(), std::vector<std::string>{texto(cMSG_COPIA_DANIFICADA, nomeCopia,
                                                              "registro " + numero + " (" + c.tipo + "): " + c.motivo)});
        EXPECT_TRUE(arvore(programa.pasta()) == antes);
    }
}

// ---------------------------------------------------------------- previous-version copies

// The copy the previous program version wrote of a stored file: its first line, and the
// records without the fields and amounts that version did not have.
std::string copiaVersaoAnterior(const std::string& armazenado, bool mensal) {
    // Works backwards from a current file: it takes out what the older layout lacked and signs the
    // result. A restore that converts correctly must then give back the very file it started from,
    // which serves as the expected result.
    auto recs = registros(armazenado);
    std::string primeira = mensal ? "DBKZezavM" + std::string(8, ' ') : "DBKZezavS" + std::string(11, ' ');
    primeira += paraWindows1252(ajustarLargura("Produção", 30)) + (mensal ? "31/01/2007" : "11/01/2007") + "   ";
    recs[0] = primeira;
    for (std::size_t i = 1; i < recs.size(); ++i) {
        std::string& r = recs[i];
        const std::string tipo = r.substr(0, 4);
        if (tipo == "R01 ") {
            // Cuts from the back to the front, so that each cut leaves the offsets of the next
            // ones valid. Cutting offset 18 first would shift the other two by one. The record
            // ends up 11 characters shorter.
            r.erase(94, 1);
            r.erase(75, 9);
            r.erase(18, 1);
        } else if (tipo == "R13A" || tipo == "R23A") {
            // The older layout had sheets 13 and 23 without a letter, so "R13A" becomes "R13 ".
            // The width does not change.
            r[3] = ' ';
        } else if (tipo == "R14 " || tipo == "R24 ") {
            r.erase(178, 14);
            r.erase(94, 14);
            r.erase(24, 14);
        }
    }
    return assinado(recs);
}

TEST_F(Copias, CopiaDaVersaoAnteriorEListadaEConvertidaNaRestauracao) {
    struct Caso {
        // resposta and desconto belong together. The older record lacks the option on transferred
        // credits, and the answer to the conversion question supplies it: Yes gives "1" and No
        // gives "2". With the wrong pair the restored file would differ from the original.
        bool mensal;
        int resposta;
        const char* desconto;
    } casos[] = {{true, Botao::cSIM, "1"}, {false, Botao::cNAO, "2"}};
    for (const auto& c : casos) {
        auto chave = c.mensal ? chaveDemonstrativo() : chaveSemestral();
        chave.DescontoCreditosTransferidosSucedidas(c.desconto);
        // The amounts the previous version did not have (lines 2, 7 and 13 of each block) are zero.
        auto linha = armazenar(chave, true, [](Demonstrativo& d) {
            // The conversion has no amounts to put in these lines but zero. If the filled
            // statement kept others there, the restored file could not equal the original.
            for (const char* n : {"14", "24"}) {
                auto* loja = dynamic_cast<E_FichaGenericoColunas*>(d.ConteudoFicha(n));
                if (!loja) continue;
                loja->Carregando(true);
                bool ok = true;
                for (int m = 1; m <= loja->Meses(); ++m)
                    for (int col = 1; col <= loja->Colunas(); ++col)
                        for (int b = 1; b <= 8; ++b)
                            for (int k : {2, 7, 13}) loja->Valores(m, col, b * 100 + k, "0,00", ok);
                loja->Carregando(false);
            }
        });
        ASSERT_TRUE(linha);
        const std::string armazenado = linha->NomeArquivoArmazenamento();
        const std::string original = lerBytes(armazenado);
        // Makes sure the original holds records that the older layout wrote differently. Without
        // them the conversion of those sheets would pass untested.
        ASSERT_NE(original.find("\r\nR13A"), std::string::npos);
        ASSERT_NE(original.find("\r\nR14 "), std::string::npos);
        // Older copies have another mark in the name, one for monthly and one for half-year
        // statements, and no periodicity digit after it.
        const std::string copia = destino() + "/11222333/11222333000181-" + (c.mensal ? "RADURI" : "VEDUDA") +
                                  "-062009-ORIGI.DBK";
        gravarBytes(copia, copiaVersaoAnterior(original, c.mensal));
        fs::remove(armazenado);

        auto lista = copias();
        ASSERT_EQ(lista->Count(), 1);
        auto row = lista->Item(1);
        // The name has no periodicity digit, yet the row must give the same codes as a current
        // copy: "1" for monthly and "2" for half-year.
        EXPECT_EQ(row->Periodicidade(), c.mensal ? "1" : "2");
        EXPECT_EQ(row->MesAno(), "200906");
        gancho->respostas = {c.resposta};
        // Clears the list itself and not through mensagens(), because this test looks at the box's
        // title as well as its text.
        gancho->exibidas.clear();
        bool cancelar = false;
        ASSERT_TRUE(servico->restaurarCopiaSeguranca(*row, cancelar));
        ASSERT_EQ(gancho->exibidas.size(), 1u);
        EXPECT_EQ(gancho->exibidas[0].texto, texto(cMSG_CONVERSAO_VERSAO_ANTERIOR));
        EXPECT_EQ(gancho->exibidas[0].titulo, "Restauração de Cópia de Segurança");
        // Byte equality covers the whole conversion at once: the fields put back in R01, the sheet
        // letters, the zero amounts, the new first line and the check value.
        EXPECT_TRUE(lerBytes(armazenado) == original) << (c.mensal ? "mensal" : "semestral");
        // Both files go, so the next pass finds a single copy in the list and no stored statement
        // in its way.
        fs::remove(copia);
        fs::remove(armazenado);
    }
    // A copy whose first record is too short for the conversion is refused after the question.
    auto linha = armazenar(chaveDemonstrativo(), false);
    ASSERT_TRUE(linha);
    const auto anteriores = registros(copiaVersaoAnterior(lerBytes(linha->NomeArquivoArmazenamento()), true));
    // anteriores stays as it is, since the second altered copy below starts from it again.
    auto recs = anteriores;
    // At 60 characters the record ends before offset 75, where the first of the missing later
    // fields would have to be put back. The conversion has to notice this and not read past the
    // end.
    recs[1].resize(60);
    const std::string copia = destino() + "/11222333/11222333000181-RADURI-062009-ORIGI.DBK";
    gravarBytes(copia, assinado(recs));
    fs::remove(linha->NomeArquivoArmazenamento());
    ASSERT_EQ(copias()->Count(), 1);
    const auto antes = arvore(programa.pasta());
    gancho->exibidas.clear();
    bool cancelar = false;
    EXPECT_FALSE(servico->restaurarCopiaSeguranca(*copias()->Item(1), cancelar));
    EXPECT_EQ(mensagens(), (std::vector<std::string>{texto(cMSG_CONVERSAO_VERSAO_ANTERIOR),
                                                     texto(cMSG_COPIA_RECUSADA, fs::path(copia).filename().string())}));
    EXPECT_EQ(arvore(programa.pasta()), antes);

    // An empty line among its records is not where the conversion stops: the copy is refused
    // instead of restored without the records after it.
    recs = anteriores;
    // Index 4 is the fifth line of the file, which is the record number the message gives.
    recs.insert(recs.begin() + 4, "");
    gravarBytes(copia, assinado(recs));
    ASSERT_EQ(copias()->Count(), 1);
    const auto antesVazia = arvore(programa.pasta());
    EXPECT_FALSE(servico->restaurarCopiaSeguranca(*copias()->Item(1), cancelar));
    EXPECT_EQ(mensagens(),
              (std::vector<std::string>{texto(cMSG_CONVERSAO_VERSAO_ANTERIOR),
                                        texto(cMSG_COPIA_DANIFICADA, fs::path(copia).filename().string(),
                                              "registro 5 (em branco): a linha não é um registro")}));
    EXPECT_EQ(arvore(programa.pasta()), antesVazia);
}

// ---------------------------------------------------------------- recovery

class Recuperacao : public Copias {
protected:
    // The key of a statement with the product options of the four sheets set as given.
    static V_DemonstrativoChave chave(V_DemonstrativoChave c, const char* produtos) {
        // The key comes in by value, so the caller's key is not changed. Tests pass "1" for
        // statements with products and "2" for those without.
        c.AliquotasDiferenciadasContribuinte(produtos);
        c.AliquotasDiferenciadasSubstituto(produtos);
        c.AliquotasUnidadeProdutoContribuinte(produtos);
        c.AliquotasUnidadeProdutoSubstituto(produtos);
        return c;
    }
    // A source of March 2009 with its registration data and every product, and a destination of
    // the first half of 2009 (another establishment) with one product of its own.
    void preparar(const char* produtosOrigem = "1", const char* produtosDestino = "1") {
        // The month and both ends of the period have to be moved together, as they describe one
        // period. An ASSERT here leaves preparar() alone and not the test that called it.
        auto chaveOrigem = chave(chaveDemonstrativo(), produtosOrigem);
        chaveOrigem.MesAno("200903");
        chaveOrigem.PeriodoInicial("20090301");
        chaveOrigem.PeriodoFinal("20090331");
        origem = armazenar(chaveOrigem, true, [](Demonstrativo& d) { d.NomeEmpresarial("Origem Comércio Ltda"); });
        ASSERT_TRUE(origem);
        destino = armazenar(chave(chaveSemestral("11222333000262"), produtosDestino), false, [&](Demonstrativo& d) {
            d.NomeEmpresarial("Destino Ltda");
            // With the options that leave products out, the cast may give null, and the
            // destination then simply has no product of its own.
            if (auto* c = dynamic_cast<E_FichaSelecaoProdutos*>(d.ConteudoFicha("04A"))) {
                auto p = servicos.Produto()->obterProdutoPorCodigo(TabelaProduto::ADContribuinte, "090100301");
                // The last argument is 6 here for a half-year statement, where the monthly
                // statement of another test passes 1.
                ASSERT_TRUE(c->InserirProduto(p, 1, 6));
                // Registering the product in sheet 04A gave it a line in sheet 09A. The 777,00 in
                // month 2, column 1 marks that line, so a test can tell later whether its values
                // moved along with the product.
                auto& loja = *dynamic_cast<E_FichaGenColsProduto*>(d.ConteudoFicha("09A"))->ObjetoUnicoTela().Item(1);
                bool ok = true;
                loja.Valores(2, 1, 1, "777,00", ok);
                ASSERT_TRUE(ok);
            }
        });
        ASSERT_TRUE(destino);
        // The bytes the destination must still have after a recovery that fails.
        antesDestino = lerBytes(destino->NomeArquivoArmazenamento());
        mensagens();
    }
    // The source is passed as a list row and the destination as a path. The result says whether
    // the recovery was done; refusing the products afterwards still counts as done.
    bool recuperar() {
        return servico->recuperarDadosCadastrais(*origem, destino->NomeArquivoArmazenamento(), janela);
    }
    // The shipped table of products at differentiated rates with one fuel product more.
    void acrescentarProduto(const std::string& codigo, const std::string& descricao, const std::string& inicio,
                            const std::string& fim) {
        // The code is written with its dash here, while the records hold digits alone:
        // "0901999-01" becomes 090199901. Dates are month/year, and an empty end leaves the
        // product without one.
        const std::string linhaTabela = "  <PRODUTO Cod=\"" + codigo +
                                        "\" Grupo=\"Combustíveis\" TipoAliquota=\"AD\"><DESCRICAO>" + descricao +
                                        "</DESCRICAO><MEDIDA></MEDIDA><PIS>1,00</PIS><COFINS>2,00</COFINS><INICIO>" +
                                        inicio + "</INICIO><FIM>" + fim + "</FIM></PRODUTO>\n";
        // Puts the altered table in the program's folder and reloads the products, leaving the
        // shipped file alone. Call it before preparar(), because the source is filled from the
        // tables loaded at that time.
        std::string tabela = lerBytes(std::string(ZEZAV_FONTES) + "/tables/ProdutosADContribuinte.xml");
        tabela.insert(tabela.find("</PRODUTOS>"), linhaTabela);
        programa.dispor("ProdutosADContribuinte.xml", tabela);
        servicos.Produto()->recarregarProdutos();
    }
    std::vector<std::string> codigos(const Demonstrativo& d, const char* ficha) {
        // Codes in the order the sheet keeps them. A statement without the sheet gives an empty
        // list, so a test that compares two lists should also check that they are not both empty.
        std::vector<std::string> r;
        if (auto* c = dynamic_cast<E_FichaSelecaoProdutos*>(d.ConteudoFicha(ficha)))
            for (const auto& e : c->ProdutosSelecionados()) r.push_back(e.valor->codigo());
        return r;
    }

    // destino is the destination's row here and hides the method of the same name in the base
    // fixture, which gives the backup folder.
    std::shared_ptr<V_DemonstrativoLista> origem, destino;
    std::string antesDestino;
    JanelaProgressoRoteiro janela;
};

// Checks the result on two levels: the registration records byte by byte in the file, and then the
// products, their order and their calculation lines in the statement opened from it.
TEST_F(Recuperacao, CopiaCadastroEProdutosValidosEmOrdemDeCodigo) {
    // A product registered in the source that starts in March (after the destination's first
    // month), and one that today's tables no longer hold.
    acrescentarProduto("0901999-01", "Produto de março", "03/2009", "");
    preparar();
    auto recsOrigem = registros(lerBytes(origem->NomeArquivoArmazenamento()));
    ASSERT_NE(std::find(recsOrigem.begin(), recsOrigem.end(), "R04A090199901"), recsOrigem.end());
    // Written straight into the file, since a product that the tables do not hold cannot be
    // registered through the sheet. The records are signed again so that the source is still
    // accepted.
    recsOrigem.insert(std::find(recsOrigem.begin(), recsOrigem.end(), "R04A090199901"), "R04A099999999");
    gravarBytes(origem->NomeArquivoArmazenamento(), assinado(recsOrigem));

    gancho->respostas = {Botao::cOK, Botao::cSIM};
    ASSERT_TRUE(recuperar());
    EXPECT_EQ(mensagens(), (std::vector<std::string>{texto(cMSG_DADOS_RECUPERADOS), texto(cMSG_RECUPERAR_PRODUTOS),
                                                     texto(cMSG_PRODUTOS_RECUPERADOS)}));
    EXPECT_EQ(janela.eventos, 1);

    // The registration records are the source's, character for character, but for the
    // destination's own CNPJ in sheet 02; the first record is the destination's own.
    const auto recsDestino = registros(lerBytes(destino->NomeArquivoArmazenamento()));
    // The first 18 characters are the type (4) and the CNPJ (14), which stay the destination's.
    // From offset 18 on, the record must be the source's.
    EXPECT_EQ(recsDestino[2].substr(0, 18), "R02 11222333000262");
    EXPECT_EQ(recsDestino[2].substr(18), recsOrigem[2].substr(18));
    EXPECT_EQ(recsDestino[3], recsOrigem[3]);
    EXPECT_EQ(recsDestino[1], registros(antesDestino)[1]);

    auto d = servico->obtemDemonstrativo(destino->NomeArquivoArmazenamento());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->NomeEmpresarial(), "Origem Comércio Ltda");
    auto o = servico->obtemDemonstrativo(origem->NomeArquivoArmazenamento());
    ASSERT_TRUE(o);
    for (const auto& f : {"04A", "04B", "05A", "05B"}) {
        std::vector<std::string> esperados;
        // 090199901 is taken out because it starts in March 2009, while the half-year destination
        // begins in January. The destination's own product is added for 04A, and duplicates are
        // dropped because the source may hold the same code.
        for (const auto& c : codigos(*o, f))
            if (c != "090199901") esperados.push_back(c);
        if (std::string(f) == "04A") esperados.push_back("090100301");
        std::sort(esperados.begin(), esperados.end());
        esperados.erase(std::unique(esperados.begin(), esperados.end()), esperados.end());
        EXPECT_EQ(codigos(*d, f), esperados) << f;
        // Two empty lists would compare equal, so this rules out a pass in which nothing was
        // recovered.
        EXPECT_FALSE(esperados.empty()) << f;
    }

    // Each calculation sheet has a line per registered product, in the register's order; the
    // destination's own product kept its values; a recovered line computes its contribution.
    for (const auto& fichas : cFICHAS_PRODUTO)
        for (auto calculo : {fichas.calculoPis, fichas.calculoCofins}) {
            auto* g = dynamic_cast<E_FichaGenColsProduto*>(d->ConteudoFicha(calculo));
            // Each of these sheets must have a single tab, whose product lines are compared with
            // the register. A line out of order would show one product's values under another.
            ASSERT_TRUE(g && g->ObjetoUnicoTela().Count() == 1) << calculo;
            std::vector<std::string> linhas;
            for (const auto& p : *g->ObjetoUnicoTela().Item(1)->Produtos()) linhas.push_back(p.valor->codigo());
            EXPECT_EQ(linhas, codigos(*d, std::string(fichas.cadastro).c_str())) << calculo;
        }
    auto& loja = *dynamic_cast<E_FichaGenColsProduto*>(d->ConteudoFicha("09A"))->ObjetoUnicoTela().Item(1);
    const auto lista = codigos(*d, "04A");
    const int propria = static_cast<int>(std::find(lista.begin(), lista.end(), "090100301") - lista.begin()) + 1;
    EXPECT_EQ(loja.Valores(2, 1, propria), "777,00");
    const int recuperada = propria == 1 ? 2 : 1;
    bool ok = true;
    loja.Valores(1, 1, recuperada, "1000,00", ok);
    loja.Valores(1, 2, recuperada, "800,00", ok);
    ASSERT_TRUE(ok);
    // The contribution in column 4 is the base in column 2 times the percentage in column 3: a
    // rate of 1,65 on 800,00 would give 13,20. The 1000,00 in column 1 differs from the base, so
    // using the wrong column would be noticed.
    const Decimal esperado = *Decimal::ler("800") * *Decimal::ler(loja.Valores(1, 3, recuperada)) * *Decimal::ler("0,01");
    EXPECT_EQ(loja.Valores(1, 4, recuperada), esperado.formatar(2));
    // A recovered line without its rate would give 0,00 on both sides of the comparison above, so
    // zero is excluded here.
    EXPECT_NE(loja.Valores(1, 4, recuperada), "0,00");
}

// Checking validity in the destination's first month alone is not enough: the product would be
// copied and then dropped at the next opening.
TEST_F(Recuperacao, ProdutoQueTerminaNoSemestreNaoERecuperadoParaCairNaCarga) {
    // A product valid from 2008 to March 2009: registered in the March source, valid in the
    // semiannual destination's first month but not at its month (June), where every load
    // checks it.
    acrescentarProduto("0901998-01", "Produto até março", "01/2008", "03/2009");
    preparar();
    const auto recsOrigem = registros(lerBytes(origem->NomeArquivoArmazenamento()));
    // The source must really hold the product, or its absence from the destination would prove
    // nothing.
    ASSERT_NE(std::find(recsOrigem.begin(), recsOrigem.end(), "R04A090199801"), recsOrigem.end());

    gancho->respostas = {Botao::cOK, Botao::cSIM};
    ASSERT_TRUE(recuperar());
    mensagens();
    const auto recsDestino = registros(lerBytes(destino->NomeArquivoArmazenamento()));
    EXPECT_EQ(std::find(recsDestino.begin(), recsDestino.end(), "R04A090199801"), recsDestino.end());
    // What was recovered loads without a product dropped.
    auto d = servico->obtemDemonstrativo(destino->NomeArquivoArmazenamento());
    ASSERT_TRUE(d);
    // Opening shows no message at all, so no product was left out on loading.
    EXPECT_EQ(mensagens(), std::vector<std::string>{});
    const auto lista = codigos(*d, "04A");
    EXPECT_EQ(std::find(lista.begin(), lista.end(), "090199801"), lista.end());
    // More than the destination's own product is there, so the others were recovered and just the
    // expired one was held back.
    EXPECT_GT(lista.size(), 1u);
}

TEST_F(Recuperacao, PerguntaDosProdutosSoQuandoAmbosTemProdutos) {
    // The question makes sense when both statements take products. In the two cases without it,
    // Yes is scripted all the same: a recovery that asked or copied anyway would change the
    // products and be caught.
    struct Caso {
        const char* origem;
        const char* destino;
        int resposta;
        bool pergunta;
    } casos[] = {{"1", "1", Botao::cNAO, true}, {"2", "1", Botao::cSIM, false}, {"1", "2", Botao::cSIM, false}};
    for (const auto& c : casos) {
        preparar(c.origem, c.destino);
        auto antes = servico->obtemDemonstrativo(destino->NomeArquivoArmazenamento());
        ASSERT_TRUE(antes);
        const auto produtosAntes = retrato(*antes);
        // Lets go of the opened statement before the recovery rewrites its file; the snapshot is
        // kept.
        antes.reset();
        gancho->respostas = {Botao::cOK, c.resposta};
        EXPECT_TRUE(recuperar());
        std::vector<std::string> esperadas{texto(cMSG_DADOS_RECUPERADOS)};
        if (c.pergunta) esperadas.push_back(texto(cMSG_RECUPERAR_PRODUTOS));
        EXPECT_EQ(mensagens(), esperadas) << c.origem << c.destino;
        // The products are as they were; only the registration sheets changed.
        auto depois = servico->obtemDemonstrativo(destino->NomeArquivoArmazenamento());
        ASSERT_TRUE(depois);
        std::vector<std::string> a, b;
        // Sheets 02 and 03 are what the recovery changes, so they are left out on both sides. The
        // rest of the snapshot has to be identical.
        for (const auto& t : produtosAntes)
            if (t.rfind("02 ", 0) != 0 && t.rfind("03 ", 0) != 0) a.push_back(t);
        for (const auto& t : retrato(*depois))
            if (t.rfind("02 ", 0) != 0 && t.rfind("03 ", 0) != 0) b.push_back(t);
        EXPECT_EQ(primeiraDiferenca(a, b), "") << c.origem << c.destino;
        // The next case stores statements of the same months and establishments, so both files
        // have to make way.
        fs::remove(origem->NomeArquivoArmazenamento());
        fs::remove(destino->NomeArquivoArmazenamento());
    }
}

// A source whose check value is right but whose registration records would not open: copied
// into the destination, they would leave a statement that opened a moment before unable to
// open. The recovery is refused, names the record and writes nothing.
TEST_F(Recuperacao, RegistrosDaOrigemQueNaoAbririamNoDestinoNaoSaoCopiados) {
    preparar();
    // The message names the destination's file, while the reason gives the record's number in the
    // source.
    const std::string caminhoOrigem = origem->NomeArquivoArmazenamento();
    const std::string nomeDestino = fs::path(destino->NomeArquivoArmazenamento()).filename().string();
    const auto recs = registros(lerBytes(caminhoOrigem));
    struct Caso {
        // R02 is at index 2 and R03 at index 3, so they are reported as records 3 and 4. The CR
        // and the LF stand alone and do not end a record, so they stay inside it. Offset 18 + 6 is
        // the blank after "Origem" in the name.
        const char* nome;
        std::function<void(std::vector<std::string>&)> alterar;
        std::string motivo;
    } casos[] = {
        {"R02 além da largura", [](auto& r) { r[2] += "X"; },
         "registro 3 (R02): o registro tem 671 caracteres, mais que os 670 do seu leiaute"},
        {"R02 com CR", [](auto& r) { r[2][300] = '\r'; }, "registro 3 (R02): o registro traz uma quebra de linha no meio"},
        {"R03 com LF", [](auto& r) { r[3][20] = '\n'; }, "registro 4 (R03): o registro traz uma quebra de linha no meio"},
        {"TAB no nome empresarial", [](auto& r) { r[2][18 + 6] = '\t'; },
         "registro 3 (R02): o campo NomeEmpresarial traz um caractere que a ficha não aceita"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        auto r = recs;
        c.alterar(r);
        gravarBytes(caminhoOrigem, assinado(r));
        EXPECT_FALSE(recuperar());
        // A single message: the refusal comes before the registration data is reported as
        // recovered and before the question about products.
        EXPECT_EQ(mensagens(), std::vector<std::string>{texto(cMSG_RECUPERACAO_INVALIDA, nomeDestino, c.motivo)});
        EXPECT_TRUE(lerBytes(destino->NomeArquivoArmazenamento()) == antesDestino);
    }
}

// Four failures in turn, each with its own cause and the destination compared afterwards. The
// state is put right in between, so that one cause does not hide the next.
TEST_F(Recuperacao, FalhasNaoMexemNoDestino) {
    preparar();
    const std::string caminhoDestino = destino->NomeArquivoArmazenamento();
    // Not enough room: the write is reported and the destination stays as it was.
    unidade->livres = 0;
    EXPECT_FALSE(recuperar());
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto(cMSG_RECUPERACAO_NAO_GRAVADA)});
    EXPECT_EQ(lerBytes(caminhoDestino), antesDestino);
    // Without the room back, the refusals below could come from the full drive and not from the
    // damaged files.
    unidade->livres = std::numeric_limits<std::uintmax_t>::max() / 2;

    // A damaged destination or source is not rewritten.
    std::string alterado = antesDestino;
    // The check value is not renewed, so it no longer fits the records. The recovery must leave
    // these damaged bytes alone too, since rewriting them with a fresh check value would make the
    // damage look valid.
    alterado[alterado.find("R02 ") + 30] = 'X';
    gravarBytes(caminhoDestino, alterado);
    EXPECT_FALSE(recuperar());
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto(cMSG_RECUPERACAO_RECUSADA, fs::path(caminhoDestino).filename().string())});
    EXPECT_EQ(lerBytes(caminhoDestino), alterado);
    // With the destination whole again, the next message has to name the source.
    gravarBytes(caminhoDestino, antesDestino);
    const std::string caminhoOrigem = origem->NomeArquivoArmazenamento();
    const std::string bytesOrigem = lerBytes(caminhoOrigem);
    // Alters the last character of the check value and leaves the records as they were. The source
    // is refused although its data could still be read.
    gravarBytes(caminhoOrigem, bytesOrigem.substr(0, bytesOrigem.size() - 1) + "x");
    EXPECT_FALSE(recuperar());
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto(cMSG_RECUPERACAO_RECUSADA, fs::path(caminhoOrigem).filename().string())});
    EXPECT_EQ(lerBytes(caminhoDestino), antesDestino);

    // A source that is gone.
    fs::remove(caminhoOrigem);
    // A missing source has its own message and is not reported as a damaged one.
    EXPECT_FALSE(recuperar());
    EXPECT_EQ(mensagens(), std::vector<std::string>{texto(cMSG_ORIGEM_AUSENTE)});
    EXPECT_EQ(lerBytes(caminhoDestino), antesDestino);
}

}  // namespace
}  // namespace zezav::teste
