// The receipt file: its checks with their messages, the receipt record read from both files,
// the stand-in transmission library end to end, and the search of a removable drive.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "comum/JanelaProgressoRoteiro.h"
#include "delivery/E_Recibo.h"
#include "delivery/FixturaEntrega.h"
#include "statement/P_Demonstrativo.h"

namespace fs = std::filesystem;
using namespace zezav;
using namespace zezav::teste;

namespace {

// Every test starts with a freshly written delivery file and no receipt. recibo is only the path
// where one is expected until gravarRecibo or the transmission creates it.
class Recibo : public ::testing::Test {
protected:
    void SetUp() override { escrever(mensalCumulativo(), 1, nomeEntrega()); }

    // Writes a delivery file and points the fixture at it. A second call in a test moves both
    // paths and the receipt number to the new statement, so a sample receipt made afterwards
    // belongs to that one.
    void escrever(const DemonstrativoTeste& d, int meses, const std::string& nome) {
        JanelaProgressoRoteiro progresso;
        entrega = a.destino(nome);
        ASSERT_TRUE(a.entrega.gerarArquivoEntregaZOV(a.armazenar(d), entrega, progresso, parametros(meses)));
        // The receipt lies beside its delivery file under the same name, with only the extension
        // changed. The check is given the delivery file's path alone and has to find the receipt
        // from it.
        recibo = P_Demonstrativo::ConverteExtensaoArquivo(entrega, "REC");
        // The header is the first record of the file, so its NumeroRecibo field, at offset 101
        // with width 10, can be cut straight from the file's bytes. The sample receipt takes the
        // number from here.
        dadosRecibo.numeroRecibo = lerBytes(entrega).substr(101, 10);
        // Drops what the writing itself showed, so that tests see only messages of the steps they
        // run.
        a.caixa->exibidas.clear();
    }
    // The receipt as the transmission program writes it: Windows-1252.
    void gravarRecibo(const std::string& texto) { gravarBytes(recibo, paraWindows1252(texto)); }
    // The receipt check; "" when it passed, else the text of the one message it showed.
    std::string verificar() {
        // Cleared on each call because one test calls this many times, and the count below must
        // concern this check alone.
        a.caixa->exibidas.clear();
        const bool ok = a.entrega.ValidarArquivoRecibo(entrega);
        // A check that passes must also be silent. The text returned otherwise equals neither ""
        // nor a message, so the comparison in the test fails and shows why.
        if (ok) return a.caixa->exibidas.empty() ? "" : "mensagem com sucesso";
        // A refusal must show exactly one message. With none, or with several, the count is
        // returned instead, which matches no expected text.
        return a.caixa->exibidas.size() == 1 ? a.caixa->exibidas[0].texto : "mensagens: " + std::to_string(a.caixa->exibidas.size());
    }

    AmbienteEntrega a;
    std::string entrega, recibo;
    ReciboTeste dadosRecibo;
};

// The loaded receipt joins two sources: company, period and amounts come from the delivery file,
// while reception, shipment number and signature come from the receipt file.
TEST_F(Recibo, ValidoCarregaOReciboEsperado) {
    gravarRecibo(dadosRecibo.arquivo());
    EXPECT_EQ(verificar(), "");
    auto r = a.entrega.ObterReciboArmazenado(entrega);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->CNPJ(), cCNPJ);
    EXPECT_EQ(r->Periodicidade(), "1");
    // Texts keep the full width of their field: 31 characters of name and 119 blanks make 150.
    // Callers get the blanks too, which is why other texts below are compared by their beginning.
    EXPECT_EQ(r->NomeEmpresarial(), "COMPANHIA DE ACAO SAO JOAO LTDA" + std::string(119, ' '));
    EXPECT_EQ(r->AnoTrimestre(), "200901");
    EXPECT_EQ(r->TipoDemonstrativo(), "0");
    EXPECT_EQ(r->SituacaoEspecial(), "00");
    EXPECT_EQ(r->DataDoEvento(), "00000000");
    EXPECT_EQ(r->PeriodoInicial(), "20090101");
    EXPECT_EQ(r->PeriodoFinal(), "20090131");
    EXPECT_EQ(r->Regime(), "3");
    EXPECT_EQ(r->InclusaoSimples(), "2");
    EXPECT_EQ(r->DataInclusao(), "20080315");
    EXPECT_EQ(r->NumeroRecibo(), dadosRecibo.numeroRecibo);
    EXPECT_EQ(r->NumeroReciboRetificado(), "0000000000");
    // Still the 14 digits of the record with two implied decimals, so this is 1970,00. The monthly
    // amounts below do get their comma.
    EXPECT_EQ(r->BCM(), "00000000197000");
    EXPECT_EQ(r->FormulaBCM(), "F25A/(L09-L16-L17-L18-L19+L22)");
    EXPECT_EQ(r->NumeroNotificacaoMulta().size(), 14u);
    EXPECT_EQ(r->ModeloRecibo(), "A");
    EXPECT_EQ(r->ModeloReciboPrazo(), "01");
    ASSERT_EQ(r->ContribuicoesPISAPagarCumulativo()->Count(), 1);
    // Items count from 1, one for each month. The record's 00000000032109 becomes 000000000321,09:
    // the comma goes before the last two digits and the leading zeros stay.
    EXPECT_EQ(r->ContribuicoesPISAPagarCumulativo()->Item(1), "000000000321,09");
    // The sign keeps the first place, so -0000000000750 becomes -00000000007,50 with the same
    // length as a positive amount.
    EXPECT_EQ(r->FolhaSalariosPISAPagar()->Item(1), "-00000000007,50");
    EXPECT_EQ(r->ContribuicoesCOFINSAPagarCumulativo()->Item(1), "000000001500,55");
    EXPECT_EQ(r->ContribuicoesCOFINSAPagarNaoCumulativo()->Item(1), "000000000000,00");
    EXPECT_EQ(r->NomeRepresentante().substr(0, 18), "JOSE DA CONCEICAO ");
    EXPECT_EQ(r->CPFRepresentante(), "12345678909");
    EXPECT_EQ(r->DDDTelefoneRepresentante(), "0061");
    EXPECT_EQ(r->UFCRCResponsavel(), "SP");
    EXPECT_EQ(r->CorrreioEletronicoResponsavel().substr(0, 21), "MARIA@CONTABIL.COM.BR");
    EXPECT_EQ(r->DataRecepcao(), "05022009");
    EXPECT_EQ(r->HoraRecepcao(), "143015");
    EXPECT_EQ(r->LocalRecepcao(), "BRASILIA-DF" + std::string(14, ' '));
    EXPECT_EQ(r->NumeroRemessa(), "0007");
    EXPECT_EQ(r->AssinaturaEletronica().size(), 10u);
    EXPECT_EQ(r->NIAssinaturaDeclaracao(), cCNPJ);
    // No penalty notice: its texts are empty, never filled with NUL characters.
    EXPECT_EQ(r->ModeloMulta(), "");
    EXPECT_EQ(r->ValorMulta(), "");
    EXPECT_EQ(r->NomeAuditor(), "");
}

TEST_F(Recibo, ComNotificacaoDeAtraso) {
    // Has to be set before arquivo() builds the text, since that is when the penalty notice is put
    // in.
    dadosRecibo.atraso = true;
    gravarRecibo(dadosRecibo.arquivo());
    EXPECT_EQ(verificar(), "");
    auto r = a.entrega.ObterReciboArmazenado(entrega);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->ModeloReciboPrazo(), "02");
    EXPECT_EQ(r->ModeloMulta(), "2");
    EXPECT_EQ(r->QtdMesesAtraso(), "03");
    EXPECT_EQ(r->ValorMulta(), "00000000123456");
    EXPECT_EQ(r->MultaMinima(), "1");
    EXPECT_EQ(r->DataVencimentoMulta(), "20090320");
    EXPECT_EQ(r->ValorMultaDARF(), "00000000050000");
    EXPECT_EQ(r->DataApuracao(), "20090301");
    EXPECT_EQ(r->DataFinalEntrega(), "20090115");
    EXPECT_EQ(r->MatriculaAuditor(), "87654321");
    // The receipt holds one byte for the accented letter, but the loaded text is UTF-8, where it
    // takes two. The nine bytes of the city and one blank make the 10 cut here.
    EXPECT_EQ(r->MunicipioAuditor().substr(0, 10), "Brasília ");
    EXPECT_EQ(r->NomeAuditor().substr(0, 13), "Fulano de Tal");
    EXPECT_EQ(r->FuncaoAuditor().substr(0, 14), "Auditor-Fiscal");
    EXPECT_EQ(r->CodigoDelegaciaCNPJ(), "0100100");
    EXPECT_EQ(r->CodigoMunicipioCNPJ(), "9701");
}

// Two groups of failures. 005370 means the receipt does not hold together in itself: a record is
// lacking, repeated, too short or altered. 005380 means it does, but its RC is out of place, has a
// bad date, or does not belong to this delivery file.
TEST_F(Recibo, CadaFalhaParaEmSuaVerificacao) {
    const ReciboTeste base = dadosRecibo;
    // Edits the records and seals them again, so that the edit meets the check meant for it. A
    // wrong signature that is sealed gets as far as 005380; a letter changed without sealing
    // already stops at 005370.
    auto selado = [&](std::function<void(std::vector<std::string>&)> mudar) {
        auto r = base.registros();
        mudar(r);
        return ReciboTeste::selar(r);
    };
    // Here the whole receipt agrees on the other CNPJ, so only the comparison with the delivery
    // file can refuse it. The row that changes HC alone disagrees with its own RC and stops
    // earlier.
    ReciboTeste outroCnpj = base;
    outroCnpj.cnpj = "99888777000100";
    std::string rcAlterado = base.arquivo();
    // Changed after the text was sealed: one letter of the reception place, same length, which
    // leaves the check value as the only thing that can notice.
    rcAlterado[rcAlterado.find("BRASILIA")] = 'b';
    std::string sobraCurta = base.arquivo() + "TC1\r\n";
    struct Caso {
        const char* nome;
        std::string recibo;
        const char* codigo;
    } casos[] = {
        {"sem HC", selado([](auto& r) { r.erase(r.begin()); }), "005370"},
        {"sem TC", selado([](auto& r) { r.pop_back(); }), "005370"},
        {"caractere do RC alterado", rcAlterado, "005370"},
        {"HC de outro CNPJ", selado([](auto& r) { r[0] = "HC99888777000100"; }), "005370"},
        {"registro com menos de dez caracteres", "HC1\r\n" + selado([](auto& r) { r.erase(r.begin()); }), "005370"},
        {"TC repetido", sobraCurta, "005370"},
        {"RC repetido", selado([](auto& r) { r.insert(r.begin() + 2, r[1]); }), "005370"},
        {"linha em branco depois do RC", selado([](auto& r) { r.insert(r.begin() + 2, ""); }), "005370"},
        {"RC que não é o segundo", selado([&](auto& r) { r.insert(r.begin() + 1, base.NC()); }), "005380"},
        {"data com letras", selado([](auto& r) { r[1].replace(16, 8, "3112ABCD"); }), "005380"},
        {"outra empresa", outroCnpj.arquivo(), "005380"},
        {"assinatura errada", selado([](auto& r) { r[1].replace(59, 10, "0123456789"); }), "005380"},
    };
    for (const auto& c : casos) {
        gravarRecibo(c.recibo);
        EXPECT_EQ(verificar(), a.textoCodigo(c.codigo)) << c.nome;
    }
    // A record of another type anywhere changes nothing.
    gravarRecibo(selado([](auto& r) { r.insert(r.begin() + 2, "XX qualquer registro"); }));
    // The extra record sits where the blank line of the table was inserted, and that one was
    // refused. An unknown type is passed over; an empty line is not.
    EXPECT_EQ(verificar(), "");
}

TEST_F(Recibo, ArquivoDeEntregaEPasta) {
    // No receipt.
    EXPECT_EQ(verificar(), a.textoCodigo("005260", P_Demonstrativo().obterChaveDemonstrativo(entrega)));
    // The key shown to the user carries the CNPJ with its punctuation, not the 14 bare digits.
    EXPECT_NE(P_Demonstrativo().obterChaveDemonstrativo(entrega).find("11.222.333/0001-81"), std::string::npos);
    gravarRecibo(dadosRecibo.arquivo());
    // A name that is no delivery file's.
    const std::string outro = a.programa.caminho("Demonstrativos Gravados/qualquer.DEC");
    EXPECT_FALSE(a.entrega.ValidarArquivoRecibo(outro));
    EXPECT_EQ(a.caixa->exibidas.back().texto, a.textoCodigo("005340", "ZEZAV"));
    // The delivery file altered.
    const std::string original = lerBytes(entrega);
    std::string alterado = original;
    // One character inside record R06A is replaced, so the file keeps its length and its records
    // and only its content differs.
    alterado[alterado.find("R06A") + 30] = '5';
    gravarBytes(entrega, alterado);
    EXPECT_EQ(verificar(), a.textoCodigo("005360"));
    gravarBytes(entrega, original);
    // Shows that the receipt is still good once the original bytes are back, so the refusal before
    // came from the altered delivery file alone.
    EXPECT_EQ(verificar(), "");
    // Anything else in the folder: a file, a hidden file, a sub-folder; files of the user named
    // like the program's temporaries too (the import never writes here).
    const fs::path pasta = fs::path(entrega).parent_path();
    for (const char* extra : {"outro.txt", ".oculto", "contas.importado", ".contas.xls.zezav-Q7x2Lm"}) {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // on disk before the check looks at the folder.
        std::ofstream(pasta / extra) << "x";
        EXPECT_EQ(verificar(), a.textoCodigo("005350")) << extra;
        // Each extra must go before the next one is tried, or a name that is wrongly accepted
        // would hide behind the one left over.
        fs::remove(pasta / extra);
    }
    fs::create_directory(pasta / "sub");
    EXPECT_EQ(verificar(), a.textoCodigo("005350"));
    fs::remove(pasta / "sub");
    // The temporary of a write of the delivery file killed midway is the program's own, not a
    // file the user must remove; only a file named exactly so counts as one.
    const std::string temporario = "." + fs::path(entrega).filename().string() + ".zezav-Q7x2Lm";
    std::ofstream(pasta / temporario) << "parte";
    EXPECT_EQ(verificar(), "");
    fs::remove(pasta / temporario);
    // The name alone is not enough: a folder called exactly like the temporary is still refused.
    fs::create_directory(pasta / temporario);
    EXPECT_EQ(verificar(), a.textoCodigo("005350"));
    fs::remove(pasta / temporario);
    // A receipt named in other letter case is found, checked and read under that name.
    fs::rename(recibo, P_Demonstrativo::ConverteExtensaoArquivo(entrega, "rec"));
    EXPECT_EQ(verificar(), "");
    EXPECT_TRUE(a.entrega.ObterReciboArmazenado(entrega));
}

// Covers several months and the other receipt model. Writing the six-month statement first
// replaces the paths and receipt number that SetUp left.
TEST_F(Recibo, SemestralItensPorMesEModeloB) {
    escrever(semestralNaoCumulativo(), 6, nomeEntrega("062009", "2"));
    gravarRecibo(dadosRecibo.arquivo());
    EXPECT_EQ(verificar(), "");
    auto r = a.entrega.ObterReciboArmazenado(entrega);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->ModeloRecibo(), "B");
    EXPECT_EQ(r->FormulaBCM(), "F15B/(L17-L24-L25-L26-L27+L30+L31)(col. Regime Não-Cumulativo + col. Regime Cumulativo)");
    ASSERT_EQ(r->ContribuicoesPISAPagarNaoCumulativo()->Count(), 6);
    EXPECT_EQ(r->ContribuicoesPISAPagarNaoCumulativo()->Item(1), "000000000011,11");
    // Six items exist because the statement covers six months, but only the first holds an amount.
    // The others are empty texts, unlike the zero amount that the monthly statement gives for its
    // non-cumulative contribution.
    for (int m = 2; m <= 6; ++m) EXPECT_EQ(r->ContribuicoesPISAPagarNaoCumulativo()->Item(m), "") << m;
}

// ---------------------------------------------------------------- the stand-in, loaded for real

// XDG_CONFIG_HOME pointed at a folder whose zivuda.ini names the stand-in while the object lives.
class ConfiguracaoSubstituto {
public:
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may not survive the change. The ini file is written and closed before the variable points at
    // its folder.
    explicit ConfiguracaoSubstituto(const fs::path& pasta) {
        if (const char* v = std::getenv("XDG_CONFIG_HOME")) mAnterior = v;
        fs::create_directories(pasta);
        std::ofstream(pasta / "zivuda.ini", std::ios::binary)
            << "[Zivuda]\r\nPath=" << ZEZAV_PASTA_SUBSTITUTO << "\r\nVersao=200803\r\n";
        ::setenv("XDG_CONFIG_HOME", pasta.c_str(), 1);
    }
    ~ConfiguracaoSubstituto() {
        if (mAnterior) ::setenv("XDG_CONFIG_HOME", mAnterior->c_str(), 1);
        else ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("ZIVUDA_SUBSTITUTO_ATRASO");
        ::unsetenv("ZIVUDA_SUBSTITUTO_RESULTADO");
    }

private:
    // Empty when the variable was not set at all, which is different from set to an empty text:
    // the first is undone by unsetting, the second by setting it back.
    std::optional<std::string> mAnterior;
};

TEST_F(Recibo, TransmitidoPeloSubstitutoValidaECarrega) {
    // Declared before the service, so it is destroyed after it and the configuration stays in
    // place for as long as the service lives.
    ConfiguracaoSubstituto config(a.programa.pasta() / "config");
    S_Zivuda zivuda;
    auto dialogo = std::make_shared<DialogoZivudaRoteiro>();
    a.mensagem->DialogoZivuda(dialogo);
    zivuda.ServicoMensagem(a.mensagem);
    zivuda.ServicoArquivo(a.arquivo);
    // The round without delay has to come first, since the variable set for the second one stays
    // until config is destroyed.
    for (bool atraso : {false, true}) {
        if (atraso) ::setenv("ZIVUDA_SUBSTITUTO_ATRASO", "1", 1);
        // Makes sure that the receipt checked below comes from this round's transmission. In the
        // first round there is none, and removing a file that does not exist is no error.
        fs::remove(recibo);
        EXPECT_TRUE(zivuda.Transmitir(0, entrega, 1, "11.222.333/0001-81COMPANHIA"));
        EXPECT_EQ(verificar(), "");
        auto r = a.entrega.ObterReciboArmazenado(entrega);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->NumeroRecibo(), dadosRecibo.numeroRecibo);
        EXPECT_EQ(r->NIAssinaturaDeclaracao(), cCNPJ);
        EXPECT_EQ(r->ModeloReciboPrazo(), atraso ? "02" : "01");
        EXPECT_EQ(r->DataRecepcao().size(), 8u);
    }
    ASSERT_EQ(dialogo->exibidos.size(), 2u);
    // The text passed to Transmitir is the CNPJ and the company name run together. The dialog gets
    // its first 18 characters, the length of a CNPJ with punctuation, as the CNPJ.
    EXPECT_EQ(dialogo->exibidos[0].cnpj, "11.222.333/0001-81");

    // A non-zero result: False, with the library's text.
    ::setenv("ZIVUDA_SUBSTITUTO_RESULTADO", "7", 1);
    EXPECT_FALSE(zivuda.Transmitir(0, entrega, 0, ""));
    EXPECT_NE(dialogo->exibidos.back().mensagem.find("Declaração recebida"), std::string::npos);
}

// ---------------------------------------------------------------- removable drive and lists

TEST_F(Recibo, BuscaNaMidiaRemovivel) {
    const fs::path midia = a.programa.pasta() / "midia";
    fs::create_directories(midia);
    std::string nome;
    // An empty but readable medium is a success with an empty name; False is kept for a medium
    // that could not be read.
    EXPECT_TRUE(a.entrega.obterNomeArquivoGravadoEntregaZOVDisquete(nome, midia.string()));
    EXPECT_EQ(nome, "");
    EXPECT_EQ(a.entrega.ObterArquivoReciboDisquete(midia.string()), "");
    EXPECT_EQ(a.caixa->exibidas.back().texto, a.textoCodigo("005340", "ZEZAV"));

    fs::copy_file(entrega, midia / nomeEntrega());
    // Only the delivery file was copied, with no receipt beside it. What the search returns is the
    // full path of that delivery file.
    EXPECT_EQ(a.entrega.ObterArquivoReciboDisquete(midia.string()), (midia / nomeEntrega()).string());

    // A medium that cannot be read: Retry, then Cancel.
    a.caixa->exibidas.clear();
    a.caixa->respostas = {Botao::cREPETIR, Botao::cCANCELAR};
    EXPECT_FALSE(a.entrega.obterNomeArquivoGravadoEntregaZOVDisquete(nome, (midia / "ausente").string()));
    // One message for the first failed reading and one for the reading repeated after Retry;
    // Cancel then ends the loop with False.
    ASSERT_EQ(a.caixa->exibidas.size(), 2u);
    EXPECT_EQ(a.caixa->exibidas[0].texto, a.textoCodigo("005040"));
}

TEST_F(Recibo, ExisteDemonstrativoGravado) {
    const std::string pasta = a.programa.caminho("Demonstrativos Gravados");
    EXPECT_TRUE(a.entrega.ExisteDemonstrativoGravado(pasta));
    std::string bytes = lerBytes(entrega);
    bytes[bytes.find("R06A") + 30] = '5';
    gravarBytes(entrega, bytes);
    // The file is still there under its name, so finding it is not enough: a statement counts as
    // written only when its content passes the check.
    EXPECT_FALSE(a.entrega.ExisteDemonstrativoGravado(pasta));
    // A folder that does not exist gives a plain False, the same answer as a folder without a
    // valid statement.
    EXPECT_FALSE(a.entrega.ExisteDemonstrativoGravado(a.programa.caminho("nao-existe")));
}

}  // namespace
