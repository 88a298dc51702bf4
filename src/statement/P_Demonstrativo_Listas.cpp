// Checks of stored and backup files, and the lists of stored statements and backup copies.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "core/Programa.h"
#include "core/S_Arquivo.h"
#include "core/TabelasReferencia.h"
#include "core/Texto.h"
#include "core/ValorVerificacao.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Calendario.h"
#include "statement/LayoutsDemonstrativo.h"
#include "statement/P_Demonstrativo.h"
#include "statement/P_DemonstrativoInterno.h"
#include "statement/S_Demonstrativo.h"

namespace fs = std::filesystem;

namespace zezav {

namespace {

// Line splitting here searches for this exact terminator, and callers advance by its size. A text
// whose lines end in another way yields no records, so the checks built on registro refuse it.
constexpr std::string_view cFIM = S_Arquivo::cFIM_LINHA;

// Record n of the text (1 = the first line), without its CR LF; "" when it has no CR LF.
std::string registro(const std::string& texto, int n) {
    // Each pass of the loop moves inicio to just after one terminator. For n = 3 it skips two
    // lines, then the last search finds where the third ends. A final line that lacks its
    // terminator counts as missing, so a truncated record is never handed on as if it were
    // complete.
    std::size_t inicio = 0;
    for (int k = 1; k < n; ++k) {
        auto f = texto.find(cFIM, inicio);
        if (f == std::string::npos) return {};
        inicio = f + cFIM.size();
    }
    auto f = texto.find(cFIM, inicio);
    return f == std::string::npos ? std::string() : texto.substr(inicio, f - inicio);
}

// The name part: the text after the last separator.
std::string nomeDe(const std::string& caminho) {
    // Both separators count, so "a/b\c.txt" gives "c.txt". A path that ends in a separator gives
    // an empty name, which the length tests of the name checks then refuse.
    auto p = caminho.find_last_of("/\\");
    return p == std::string::npos ? caminho : caminho.substr(p + 1);
}

// An empty view is refused, so a trecho taken past the end of a name fails here. A shorter run of
// digits still passes, which is why callers that need six digits also test the size.
bool digitos(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Characters from position (1-based) p, n of them; "" past the end.
std::string_view trecho(std::string_view s, std::size_t p, std::size_t n = std::string_view::npos) {
    // Position 0 and positions past the end give an empty view instead of the exception substr
    // would throw. Near the end the result may be shorter than n. The view points into the
    // caller's string, which must outlive it.
    if (p < 1 || p > s.size()) return {};
    return s.substr(p - 1, n);
}

// The size comparison has to come first: without it the unsigned subtraction would wrap around for
// a name shorter than the suffix and substr would throw.
bool terminaCom(std::string_view s, std::string_view fim) {
    return s.size() >= fim.size() && s.substr(s.size() - fim.size()) == fim;
}

// Names in a folder whose extension is ext in any letter case (hidden files included), in
// name order. Entries that cannot be read are skipped one by one.
std::vector<fs::path> arquivosComExtensao(const fs::path& pasta, std::string_view ext) {
    std::vector<fs::path> r;
    std::error_code ec;
    // With the error code form, a folder that is missing or cannot be opened gives an empty list
    // rather than an exception. The same code stops the loop if a later increment fails, and the
    // names gathered so far are still returned.
    fs::directory_iterator it(pasta, ec);
    // The dot belongs to the suffix, so a name that merely ends in the same letters without a dot
    // before them is not taken.
    const std::string sufixo = "." + maiusculas(ext);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code ecTipo;
        if (!it->is_regular_file(ecTipo)) continue;
        if (terminaCom(maiusculas(it->path().filename().string()), sufixo)) r.push_back(it->path());
    }
    // Directory iteration has no defined order, so the sort is what makes the lists built from it
    // come out the same each time.
    std::sort(r.begin(), r.end());
    return r;
}

// The first lines of a file, enough to hold its first line and its first record: the bytes up
// to the end of the second line (converted from Windows-1252), or the whole file when it is
// shorter. Nothing when the file cannot be read, or when its second line does not end within
// the bytes a sound stored file would need for it.
std::optional<std::string> inicioArquivo(const fs::path& caminho) {
    constexpr std::size_t cBYTES = 1024;  // header (55) and first record (96) with room to spare
    std::ifstream in(caminho, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(cBYTES, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer sets the end and fail bits, which is normal here. Only bad()
    // marks a real read error, and gcount() then gives the number of bytes that arrived.
    if (in.bad()) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    // A short read proves that the end of the file was reached. A file of exactly 1024 bytes
    // cannot be told from a longer one, so it too must show two complete lines within the buffer.
    const bool inteiro = bytes.size() < cBYTES;
    const auto primeira = bytes.find(cFIM);
    if (!inteiro && (primeira == std::string::npos || bytes.find(cFIM, primeira + cFIM.size()) == std::string::npos))
        return std::nullopt;
    // The bytes read are returned together, so they may run past the second line, and a caller
    // should rely on the first two lines alone. Windows-1252 has one byte per character, so
    // cutting at 1024 cannot split one.
    return deWindows1252(bytes);
}

}  // namespace

// ---------------------------------------------------------------- checks

bool P_Demonstrativo::inicioArmazenadoRecusado(const std::string& nomeArquivo) {
    // A true result is final, but false means only "not refused yet": the signature has not been
    // looked at, and the caller must still run validaArquivoDemonstrativoArmazenado on the full
    // text.
    auto inicio = inicioArquivo(nomeArquivo);
    if (!inicio) return false;  // only the whole file can tell
    // The first line and the name against the first record read only these two lines: either
    // failing refuses the file whatever its check value says.
    std::string versao;
    return !validaPrimeiraLinhaArquivo(*inicio, cTIPO_ARQUIVO_DEMONSTRATIVO_ARMAZENADO, versao) ||
           !validaNomeComConteudoArquivoArmazenado(nomeArquivo, *inicio);
}

// The version is the last three characters before the first line end. With the line end at offset
// 55 it is taken from offsets 52 to 54. It is filled before the type is tested, so a caller can
// receive a version even when the result is false, and it is empty when the first line has under
// three characters or no end.
bool P_Demonstrativo::validaPrimeiraLinhaArquivo(const std::string& texto, std::string_view tipo,
                                                 std::string& versao) const {
    auto fim = texto.find(cFIM);
    versao = fim == std::string::npos || fim < 3 ? std::string() : texto.substr(fim - 3, 3);
    if (texto.compare(0, tipo.size(), tipo) != 0) return false;
    if (tipo == cTIPO_ARQUIVO_DEMONSTRATIVO_ARMAZENADO || tipo == cTIPO_ARQUIVO_COPIA_SEGURANCA) {
        const std::string& sigla = contextoTabelas().siglaNomeArquivo;
        // The program's abbreviation must follow the type directly. The earlier comparison has
        // shown that the text holds the full type, so this offset lies within the string and
        // compare cannot throw.
        return texto.compare(tipo.size(), sigla.size(), sigla) == 0;
    }
    return true;
}

// Rebuilds the storage path from the key fields of the second line and compares it with the path
// given. A valid file that was renamed, or moved to another folder, therefore fails although its
// content is unchanged.
bool P_Demonstrativo::validaNomeComConteudoArquivoArmazenado(const std::string& nomeArquivo, const std::string& texto) {
    return protegido("P_Demonstrativo - validaNomeComConteudoArquivoArmazenado", false, [&] {
        RegistroLido r(layoutRegistro(FamiliaRegistro::DadosIniciais), registro(texto, 2));
        const std::string esperado =
            gerarNomeArquivoArmazenamento(r.texto("CNPJ"), r.texto("Periodicidade"), r.texto("MesAno"),
                                          r.texto("SituacaoEspecial"), r.texto("DataSituacaoEspecial"),
                                          r.texto("Desenquadramento"), r.texto("DataDesenquadramento"));
        if (esperado.empty()) return false;
        // The name must be exactly the one the key gives; the folder must be the folder of
        // stored statements, however its path is spelled.
        const fs::path dado(nomeArquivo), certo(esperado);
        // File names are compared exactly, letter case included, before the file system is asked
        // to resolve either folder.
        if (dado.filename().string() != certo.filename().string()) return false;
        std::error_code ec1, ec2;
        // Resolving both folders removes "..", relative parts and links, so two spellings of one
        // folder compare equal. An error on either side counts as a mismatch.
        const fs::path pastaDada = fs::weakly_canonical(fs::absolute(dado.parent_path()), ec1);
        const fs::path pastaCerta = fs::weakly_canonical(fs::absolute(certo.parent_path()), ec2);
        return !ec1 && !ec2 && pastaDada == pastaCerta;
    });
}

// Runs the three checks in order: signature over the whole text, first line, then name against
// content. The version is cleared first, so a signature failure leaves it empty, while a failure
// in the last step leaves the version that was read. Pass the complete text, not the opening lines
// from inicioArquivo.
bool P_Demonstrativo::validaArquivoDemonstrativoArmazenado(const std::string& nomeArquivo, const std::string& texto,
                                                           std::string& versao) {
    versao.clear();
    if (!interno::arquivo(mServicoArquivo).validaAssinaturaDemonstrativo(texto)) return false;
    if (!validaPrimeiraLinhaArquivo(texto, cTIPO_ARQUIVO_DEMONSTRATIVO_ARMAZENADO, versao)) return false;
    return validaNomeComConteudoArquivoArmazenado(nomeArquivo, texto);
}

// Compares the file name alone, not the folder, because a backup copy may lie in a folder the user
// chose. The name is rebuilt from the second line, with the special situation as a number. If that
// field cannot be read, no name can be built and the copy is refused.
bool P_Demonstrativo::validaNomeComConteudoCopiaSeguranca(const std::string& nomeArquivo, const std::string& texto) {
    return protegido("P_Demonstrativo - validaNomeComConteudoCopiaSeguranca", false, [&] {
        RegistroLido r(layoutRegistro(FamiliaRegistro::DadosIniciais), registro(texto, 2));
        auto situacao = r.inteiro("SituacaoEspecial");
        if (!situacao) return false;
        const std::string esperado = definirNomeArquivo(r.texto("CNPJ"), r.texto("Periodicidade"), r.texto("MesAno"),
                                                        r.texto("Tipo"), *situacao,
                                                        std::string(cTIPO_ARQUIVO_COPIA_SEGURANCA));
        return !esperado.empty() && esperado == nomeDe(nomeArquivo);
    });
}

// Same order as the check of stored files, with the backup type expected in the first line and the
// folder left out of the name comparison.
bool P_Demonstrativo::validaArquivoCopiaSeguranca(const std::string& nomeArquivo, const std::string& texto,
                                                  std::string& versao) {
    versao.clear();
    if (!interno::arquivo(mServicoArquivo).validaAssinaturaDemonstrativo(texto)) return false;
    if (!validaPrimeiraLinhaArquivo(texto, cTIPO_ARQUIVO_COPIA_SEGURANCA, versao)) return false;
    return validaNomeComConteudoCopiaSeguranca(nomeArquivo, texto);
}

// Recognises the first line of the previous layout by fixed offsets. The version is set to three
// blanks before anything is tested, so it has that value whether or not the line is accepted.
bool P_Demonstrativo::validaPrimeiraLinhaCopiaSegurancaVersaoMS(const std::string& texto, std::string_view tipo,
                                                                std::string& versao) const {
    versao = "   ";
    if (tipo != cTIPO_ARQUIVO_COPIA_SEGURANCA || texto.compare(0, tipo.size(), tipo) != 0) return false;
    // The members are zero-based offsets into the first line, apart from the prefix and the
    // expected date. The fields touch each other: for the first edition, 17 + 30 characters of
    // build type reach 47, and 10 of date reach 57, where three blanks follow. The second edition
    // has the same fields three places later.
    struct Edicao {
        std::string_view prefixo;
        std::size_t tipoCompilacao, data;
        std::string_view dataVersao;
        std::size_t brancos;
    };
    const Edicao edicoes[] = {{"DBKZezavM", 17, 47, "31/01/2007", 57}, {"DBKZezavS", 20, 50, "11/01/2007", 60}};
    // Positions count the file's characters (Windows-1252), not the bytes of the UTF-8 text:
    // the build type holds accented letters.
    const auto fim = texto.find(cFIM);
    // When there is no line end, fim is npos and the whole text is taken as the first line.
    // Converting back makes one character one byte, so the offsets of the table hold after
    // accented letters.
    const std::string linha = paraWindows1252(std::string_view(texto).substr(0, fim));
    for (const auto& e : edicoes) {
        if (linha.compare(0, e.prefixo.size(), e.prefixo) != 0) continue;
        // This keeps the offsets below inside the line: 60 characters are needed for the first
        // edition and 63 for the second. The prefixes exclude each other, so once one matches, any
        // later failure is final and the other edition is not tried.
        if (linha.size() < e.brancos + 3) return false;
        // The line is already in Windows-1252, so the expected build type has to be converted as
        // well; compared as UTF-8, its accented letters would differ.
        return aparar(std::string_view(linha).substr(e.tipoCompilacao, 30)) ==
                   paraWindows1252(Programa::cVERSAO_PRODUCAO) &&
               linha.compare(e.data, 10, e.dataVersao) == 0 && linha.compare(e.brancos, 3, "   ") == 0;
    }
    return false;
}

// Builds the name the old programs gave the copy, from fixed offsets of the second line, and
// compares it with the real file name. As in the current layout, the folder plays no part.
bool P_Demonstrativo::validaNomeComConteudoCopiaSegurancaVersaoMS(const std::string& nomeArquivo,
                                                                  const std::string& texto) {
    return protegido("P_Demonstrativo - validaNomeComConteudoCopiaSegurancaVersaoMS", false, [&] {
        // The previous layout has no periodicity field: every field after the CNPJ sits one
        // place earlier.
        const std::string r01 = ajustarLargura(registro(texto, 2), 95);
        const std::string cnpj = r01.substr(4, 14), anoMes = r01.substr(18, 6), tipo = r01.substr(40, 1);
        auto situacao = interno::inteiro(r01.substr(41, 2));
        if (!situacao) return false;
        // The first line tells the edition by its ninth character (the first-line check admits
        // "DBKZezavM" and "DBKZezavS" only); the name carries the edition's own name.
        const std::string primeira = registro(texto, 1);
        const std::string edicao = primeira.compare(0, 9, "DBKZezavM") == 0   ? "RADURI"
                                   : primeira.compare(0, 9, "DBKZezavS") == 0 ? "VEDUDA"
                                                                              : "";
        if (edicao.empty()) return false;
        // The record holds the year first and the name holds the month first, so 200706 in the
        // record must appear as 062007 in the name.
        std::string nome = cnpj + "-" + edicao + "-" + S_Calendario::converteAAAAMMemMMAAAA(anoMes) + "-" +
                           obterSiglaTipoDemonstrativo(tipo);
        // A zero situation adds nothing to the name. Any other value goes through an integer
        // first, so "02" is looked up as "2". A value without a key refuses the copy, since no
        // name could be right for it.
        if (*situacao != 0) {
            auto chave = chaveSituacao(std::to_string(*situacao));
            if (!chave) return false;
            nome += "-" + *chave;
        }
        nome += "." + std::string(cTIPO_ARQUIVO_COPIA_SEGURANCA);
        return nome == nomeDe(nomeArquivo);
    });
}

// The first-line check must come before the name check, which relies on it having admitted one of
// the two known editions. A success returns with the version as three blanks.
bool P_Demonstrativo::validaArquivoCopiaSegurancaVersaoMS(const std::string& nomeArquivo, const std::string& texto,
                                                          std::string& versao) {
    versao.clear();
    if (!interno::arquivo(mServicoArquivo).validaAssinaturaDemonstrativo(texto)) return false;
    if (!validaPrimeiraLinhaCopiaSegurancaVersaoMS(texto, cTIPO_ARQUIVO_COPIA_SEGURANCA, versao)) return false;
    return validaNomeComConteudoCopiaSegurancaVersaoMS(nomeArquivo, texto);
}

// Tests one name part against the known special situations. An empty part, or one with a quote or
// a blank, is refused before the lookup; callers count on this when a name has a separator with
// nothing after it.
bool P_Demonstrativo::situacaoValida(std::string_view parte) {
    if (parte.empty() || parte.find_first_of("'\" ") != std::string_view::npos) return false;
    return interno::cnpj(mServicoCNPJ).obterSituacaoEspecialPorDescricaoSemFormatacao(parte) != nullptr;
}

// Checks the form of a stored file's name without opening the file. Counting from 1: abbreviation
// and hyphen in 1 to 8, CNPJ in 9 to 22, periodicity in 24, year and month in 26 to 31, situation
// key from 33 to the next hyphen. Whether the content agrees is left to
// validaNomeComConteudoArquivoArmazenado.
bool P_Demonstrativo::validaNomeArquivoArmazenado(const std::string& nomeArquivo, bool qualquerVersao) {
    return protegido("P_Demonstrativo - validaNomeArquivoArmazenado", false, [&] {
        const std::string nome = nomeDe(nomeArquivo);
        if (nome.size() <= 43) return false;
        if (!digitos(trecho(nome, 9, 14))) return false;
        if (trecho(nome, 1, 8) != std::string(Programa::cSIGLA) + "-") return false;
        if (trecho(nome, 24, 1) != "1" && trecho(nome, 24, 1) != "2") return false;
        const std::string_view anoMes = trecho(nome, 26, 6);
        if (!digitos(anoMes) || anoMes.size() != 6) return false;
        // Stored names put the year first: "200803" gives year 2008 and month 3. The digits were
        // tested above, so both conversions work on plain numbers. The names of backup copies use
        // the opposite order.
        const long mes = interno::valorInteiro(anoMes.substr(4, 2)), ano = interno::valorInteiro(anoMes.substr(0, 4));
        if (mes < 1 || mes > 12 || ano < 2008) return false;
        // Offset 32 here is position 33, the first character of the key. A hyphen found at offset
        // 35 gives a key of three characters. A hyphen at 32 itself gives an empty key, which
        // situacaoValida refuses.
        const auto hifen = nome.find('-', 32);
        if (hifen == std::string::npos || !situacaoValida(std::string_view(nome).substr(32, hifen - 32))) return false;
        return terminaCom(nome, "." + std::string(cTIPO_ARQUIVO_DEMONSTRATIVO_ARMAZENADO));
    });
}

// Checks the form of a backup name, either a file or a folder according to tipoNome. Counting from
// 1: CNPJ in 1 to 14, abbreviation between hyphens in 15 to 23, periodicity in 24, month and year
// in 26 to 31, kind in 32 to 37, and then an optional hyphen and situation key.
bool P_Demonstrativo::validaNomeDiretorioArquivo(const std::string& nomeArquivo, const std::string& tipoNome,
                                                 const std::string& extensao, bool qualquerVersao) {
    return protegido("P_Demonstrativo - validaNomeDiretorioArquivo", false, [&] {
        const std::string nome = nomeDe(nomeArquivo);
        const bool arquivo = tipoNome == cARQUIVO;
        // The shortest folder name ends with the kind, at 37 characters. A file needs four more,
        // enough for a dot and an extension of three letters.
        if (nome.size() < (arquivo ? 41u : 37u)) return false;
        if (!digitos(trecho(nome, 1, 14))) return false;
        if (trecho(nome, 15, 9) != "-" + std::string(Programa::cSIGLA) + "-") return false;
        if (trecho(nome, 24, 1) != "1" && trecho(nome, 24, 1) != "2") return false;
        const std::string_view mesAno = trecho(nome, 26, 6);
        if (!digitos(mesAno) || mesAno.size() != 6) return false;
        // Month first here: "032008" gives month 3 and year 2008. Reading it in the order of the
        // stored names would take 0320 as the year.
        const long mes = interno::valorInteiro(mesAno.substr(0, 2)), ano = interno::valorInteiro(mesAno.substr(2, 4));
        if (mes < 1 || mes > 12 || ano < 2008) return false;
        if (trecho(nome, 32, 6) != "-ORIGI" && trecho(nome, 32, 6) != "-RETIF") return false;
        if (arquivo) {
            const auto ponto = nome.rfind('.');
            // A key starts at offset 38 and runs up to the last dot, so a dot at offset 41 gives
            // three characters. The test on ponto also protects the unsigned subtraction in the
            // next line, which would wrap around for a dot before offset 38.
            if (nome.size() > 41 && ponto != std::string::npos && ponto + 1 > 39 &&
                !situacaoValida(std::string_view(nome).substr(38, ponto - 38)))
                return false;
            return terminaCom(nome, "." + extensao);
        }
        // Without a key the folder name has exactly 37 characters. At 38 there is a separator but
        // an empty key, which is refused.
        return nome.size() == 37 || situacaoValida(std::string_view(nome).substr(38));
    });
}

// The same form check for names of the previous layout. They lack the periodicity digit and its
// hyphen, and their edition part is one character shorter, so everything after it sits three
// places earlier than in validaNomeDiretorioArquivo: month and year at 23, kind at 29, and lengths
// of 34 and 38.
bool P_Demonstrativo::validaNomeDiretorioArquivoVersaoMS(const std::string& nomeArquivo, const std::string& tipoNome,
                                                         const std::string& extensao, bool qualquerVersao) {
    return protegido("P_Demonstrativo - validaNomeDiretorioArquivoVersaoMS", false, [&] {
        const std::string nome = nomeDe(nomeArquivo);
        const bool arquivo = tipoNome == cARQUIVO;
        if (nome.size() < (arquivo ? 38u : 34u)) return false;
        if (!digitos(trecho(nome, 1, 14))) return false;
        if (trecho(nome, 15, 8) != "-RADURI-" && trecho(nome, 15, 8) != "-VEDUDA-") return false;
        const std::string_view mesAno = trecho(nome, 23, 6);
        if (!digitos(mesAno) || mesAno.size() != 6) return false;
        const long mes = interno::valorInteiro(mesAno.substr(0, 2)), ano = interno::valorInteiro(mesAno.substr(2, 4));
        if (mes < 1 || mes > 12 || ano < 2008) return false;
        if (trecho(nome, 29, 6) != "-ORIGI" && trecho(nome, 29, 6) != "-RETIF") return false;
        if (arquivo) {
            const auto ponto = nome.rfind('.');
            // The key starts at offset 35 here, so a dot at offset 38 gives three characters. As
            // in the current layout, the position test comes before the subtraction it protects.
            if (nome.size() > 38 && ponto != std::string::npos && ponto + 1 > 36 &&
                !situacaoValida(std::string_view(nome).substr(35, ponto - 35)))
                return false;
            return terminaCom(nome, "." + extensao);
        }
        return nome.size() == 34 || situacaoValida(std::string_view(nome).substr(35));
    });
}

// ---------------------------------------------------------------- list rows

std::shared_ptr<V_DemonstrativoLista> P_Demonstrativo::obterDadosDemonstrativoLista(const std::string& texto,
                                                                                    const std::string& versao,
                                                                                    const std::string& nomeArquivo) {
    // The key fields come from the second line and the company name from the third. This method
    // only reads; the callers run the signature, first-line and name checks before they ask for a
    // row.
    RegistroLido r01(layoutRegistro(FamiliaRegistro::DadosIniciais), registro(texto, 2));
    RegistroLido r02(layoutRegistro(FamiliaRegistro::DadosCadastrais), registro(texto, 3));
    auto situacao = r01.inteiro("SituacaoEspecial");
    auto desenquadramento = interno::inteiro(r01.texto("Desenquadramento"));
    // A row whose fields cannot be read would feed the commands an empty file name: none.
    if (!situacao || !desenquadramento) return nullptr;
    auto l = std::make_shared<V_DemonstrativoLista>();
    l->CNPJ(r01.texto("CNPJ"));
    // The name is cut to 60 characters before it is trimmed, so blanks left at the end by the cut
    // go too.
    l->NomeEmpresarial(maiusculas(aparar(cortarCaracteres(r02.texto("NomeEmpresarial"), 60))));
    l->MesAno(r01.texto("MesAno"));
    l->Tipo(r01.texto("Tipo"));
    l->SituacaoEspecial(*situacao);
    l->DataSituacaoEspecial(r01.texto("DataSituacaoEspecial"));
    // Going through an integer gives the field one spelling, without leading zeros, whatever the
    // file holds.
    l->Desenquadramento(std::to_string(*desenquadramento));
    l->DataDesenquadramento(r01.texto("DataDesenquadramento"));
    l->Periodicidade(r01.texto("Periodicidade"));
    // This is the version of the running program, while VersaoCompilacao below carries the one
    // read from the file's first line.
    l->versaoVUZ(std::string(Programa::cVERSAO_PROGRAMA));
    l->VersaoCompilacao(versao);
    l->NomeArquivoArmazenamento(nomeArquivo);
    return l;
}

std::shared_ptr<V_DemonstrativoLista> P_Demonstrativo::obterDadosDemonstrativoListaVersaoMS(
    const std::string& texto, const std::string& versao, const std::string& nomeArquivo) {
    // Same widening and offsets as in validaNomeComConteudoCopiaSegurancaVersaoMS, plus the date
    // of the situation at 43, the next code at 51 and its date at 52. The two methods must be
    // changed together. The third line is still read through the current layout.
    const std::string r01 = ajustarLargura(registro(texto, 2), 95);
    RegistroLido r02(layoutRegistro(FamiliaRegistro::DadosCadastrais), registro(texto, 3));
    auto situacao = interno::inteiro(r01.substr(41, 2));
    auto desenquadramento = interno::inteiro(r01.substr(51, 1));
    if (!situacao || !desenquadramento) return nullptr;
    auto l = std::make_shared<V_DemonstrativoLista>();
    l->CNPJ(r01.substr(4, 14));
    l->NomeEmpresarial(maiusculas(aparar(cortarCaracteres(r02.texto("NomeEmpresarial"), 60))));
    l->MesAno(r01.substr(18, 6));
    l->Tipo(r01.substr(40, 1));
    l->SituacaoEspecial(std::to_string(*situacao));
    l->DataSituacaoEspecial(limparCampoZerado(r01.substr(43, 8), 8));
    l->Desenquadramento(std::to_string(*desenquadramento));
    l->DataDesenquadramento(limparCampoZerado(r01.substr(52, 8), 8));
    // The edition in the name tells the periodicity: the monthly one, or the semiannual one.
    l->Periodicidade(trecho(nomeDe(nomeArquivo), 15, 8) == "-RADURI-" ? "1" : "2");
    l->versaoVUZ(std::string(Programa::cVERSAO_PROGRAMA));
    l->VersaoCompilacao(versao);
    l->NomeArquivoArmazenamento(nomeArquivo);
    return l;
}

// ---------------------------------------------------------------- lists

std::shared_ptr<ColecaoDemonstrativosLista> P_Demonstrativo::listarArmazenados(bool primeiroBasta) {
    auto lista = std::make_shared<ColecaoDemonstrativosLista>();
    S_BancoDeDados& banco = interno::banco(mServicoBancoDeDados, mServicoArquivo);
    for (const auto& caminho : arquivosComExtensao(pastaDemonstrativosArmazenados(), cTIPO_ARQUIVO_DEMONSTRATIVO_ARMAZENADO)) {
        // One file that cannot be read or checked is left out; the rows built stay.
        protegido("P_Demonstrativo - obterListaDemonstrativosArmazenados", [&] {
            const std::string nome = pastaDemonstrativosArmazenados() + caminho.filename().string();
            // A file whose first two lines already refuse it (a copy under another name, a file
            // of another kind) is not read whole nor its check value computed.
            if (inicioArmazenadoRecusado(nome)) return;
            const std::string texto = banco.lerArquivo(nome);
            std::string versao;
            // The early test read only the first lines. The full check repeats those two tests and
            // adds the signature, and it also supplies the version needed for the row.
            if (texto.empty() || !validaArquivoDemonstrativoArmazenado(nome, texto, versao)) return;
            if (auto linha = obterDadosDemonstrativoLista(texto, versao, nome)) lista->Add(linha);
        });
        if (primeiroBasta && lista->Count() > 0) break;
    }
    return lista;
}

std::shared_ptr<ColecaoDemonstrativosLista> P_Demonstrativo::obterListaDemonstrativosArmazenados() {
    return listarArmazenados(false);
}

// Shares the checks of the full list, so a folder that holds only refused files counts as empty.
// Stopping at the first good file avoids reading the rest.
bool P_Demonstrativo::existeAlgumDemonstrativoArmazenado() { return listarArmazenados(true)->Count() > 0; }

// Looks exactly one level down: copies lying directly in the folder given, or in deeper ones, are
// not listed. An empty path means the current directory. Rows come out by subfolder and then by
// file name.
std::shared_ptr<ColecaoDemonstrativosLista> P_Demonstrativo::obterListaCopiasSeguranca(const std::string& pasta) {
    auto lista = std::make_shared<ColecaoDemonstrativosLista>();
    std::vector<fs::path> subpastas;
    std::error_code ec;
    fs::directory_iterator it(pasta.empty() ? fs::path(".") : fs::path(pasta), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string nome = it->path().filename().string();
        std::error_code ecTipo;
        // Only folders named after an eight-digit CNPJ root; a file of such a name is no folder.
        if (nome.size() == 8 && digitos(nome) && it->is_directory(ecTipo)) subpastas.push_back(it->path());
    }
    std::sort(subpastas.begin(), subpastas.end());
    for (const auto& subpasta : subpastas)
        for (const auto& caminho : arquivosComExtensao(subpasta, cTIPO_ARQUIVO_COPIA_SEGURANCA)) {
            protegido("P_Demonstrativo - obterListaCopiasSeguranca", [&] {
                const std::string nome = caminho.string();
                const std::string arquivo(cARQUIVO), tipo(cTIPO_ARQUIVO_COPIA_SEGURANCA);
                // A copy of the previous program version is listed too: the restore converts it.
                const bool atual = validaNomeDiretorioArquivo(nome, arquivo, tipo, false);
                // The form of the name is tested before the file is read, so unrelated files cost
                // no read. It also decides which layout's checks apply below: a name in the
                // current form is never tried as the old one, nor the reverse.
                if (!atual && !validaNomeDiretorioArquivoVersaoMS(nome, arquivo, tipo, false)) return;
                std::string texto, versao;
                interno::arquivo(mServicoArquivo).lerArquivo(nome, texto);
                if (texto.empty()) return;
                std::shared_ptr<V_DemonstrativoLista> linha;
                if (atual && validaArquivoCopiaSeguranca(nome, texto, versao))
                    linha = obterDadosDemonstrativoLista(texto, versao, nome);
                else if (!atual && validaArquivoCopiaSegurancaVersaoMS(nome, texto, versao))
                    linha = obterDadosDemonstrativoListaVersaoMS(texto, versao, nome);
                if (linha) lista->Add(linha);
            });
        }
    return lista;
}

// Lists the stored statements of one company root in a chosen folder, leaving out the one now
// open. Files pass cheap name tests first, then the check of the first lines, and only then are
// they read whole.
std::shared_ptr<ColecaoDemonstrativosLista> P_Demonstrativo::obterListaDemonstrativosGravadosCNPJ8(
    const std::string& pasta, bool qualquerVersao, const std::string& CNPJ) {
    auto lista = std::make_shared<ColecaoDemonstrativosLista>();
    const std::string raiz = S_CNPJ::obterNucleoCNPJ(CNPJ);
    const std::string aberto = mAbertoNoContexto ? mAbertoNoContexto() : std::string();
    std::string base = pasta;
    // The separator is needed because names are joined as plain text, and the result is compared
    // with the path of the open file. An empty folder stays empty and is searched as the current
    // directory.
    if (!base.empty() && base.back() != '/') base += '/';
    for (const auto& caminho : arquivosComExtensao(base.empty() ? fs::path(".") : fs::path(base), cTIPO_ARQUIVO_DEMONSTRATIVO_ARMAZENADO)) {
        protegido("P_Demonstrativo - obterListaDemonstrativosGravadosCNPJ8", [&] {
            const std::string nome = base + caminho.filename().string();
            // The folder may be named another way than the remembered file (a link, "..").
            std::error_code ec;
            // Equal text settles the common case without asking the file system. If equivalent
            // fails, for instance because the open file no longer exists, it returns false and the
            // file stays a candidate.
            if (!aberto.empty() && (nome == aberto || fs::equivalent(nome, aberto, ec))) return;
            const std::string arquivo = caminho.filename().string();
            // Positions 9 to 16 of the name hold the root, the first eight digits of the CNPJ. If
            // the CNPJ given yields no eight-character root, every file is skipped and the list is
            // empty.
            if (raiz.size() != 8 || trecho(arquivo, 9, 8) != raiz || !validaNomeArquivoArmazenado(arquivo, qualquerVersao) ||
                inicioArmazenadoRecusado(nome))
                return;
            std::string texto, versao;
            interno::arquivo(mServicoArquivo).lerArquivo(nome, texto);
            if (texto.empty() || !validaArquivoDemonstrativoArmazenado(nome, texto, versao)) return;
            if (auto linha = obterDadosDemonstrativoLista(texto, versao, nome)) lista->Add(linha);
        });
    }
    return lista;
}

// Looks for a stored statement with this key under any establishment of the company. nomeArquivo
// reports how far it got: just the folder when nothing was found, the full path once a file was
// found. That path is also set when the file then fails its checks and the result is false.
bool P_Demonstrativo::existeDemonstrativo(const V_DemonstrativoChave& chave, std::string& nomeArquivo) {
    return protegido("P_Demonstrativo - existeDemonstrativo", false, [&] {
        const std::string caminho =
            gerarNomeArquivoArmazenamento(chave.CNPJ(), chave.Periodicidade(), chave.MesAno(), chave.SituacaoEspecial(),
                                          chave.DataSituacaoEspecial(), chave.Desenquadramento(),
                                          chave.DataDesenquadramento());
        const auto barra = caminho.rfind('/');
        const std::string pasta = barra == std::string::npos ? std::string() : caminho.substr(0, barra + 1);
        const std::string nome = barra == std::string::npos ? caminho : caminho.substr(barra + 1);
        nomeArquivo = pasta;
        // The pattern below cuts the name at offsets 16 and 22, so a shorter name, such as an
        // empty one from a key that gives no path, stops here.
        if (nome.size() < 23) return false;
        // Any establishment of the company root: the branch and check digits may differ.
        const std::string padrao = pasta + nome.substr(0, 16) + "??????" + nome.substr(22);
        std::string encontrado;
        if (!interno::banco(mServicoBancoDeDados, mServicoArquivo).existeArquivoArmazenado(padrao, encontrado))
            return false;
        nomeArquivo = pasta + encontrado;
        std::string texto, versao;
        interno::arquivo(mServicoArquivo).lerArquivo(nomeArquivo, texto);
        // The check uses the name found, not the one requested, so the content must agree with
        // that establishment's own CNPJ.
        return validaArquivoDemonstrativoArmazenado(nomeArquivo, texto, versao);
    });
}

// Builds a one-line description of a statement for display from its second and third lines. It
// does not run the signature or name checks, so a result is no proof that the file is valid. An
// empty text gives an empty description.
std::string P_Demonstrativo::obterChaveDemonstrativo(const std::string& nomeArquivo) {
    return protegido<std::string>("P_Demonstrativo - obterChaveDemonstrativo", {}, [&]() -> std::string {
        std::string texto;
        interno::arquivo(mServicoArquivo).lerArquivo(nomeArquivo, texto);
        if (texto.empty()) return {};
        RegistroLido r01(layoutRegistro(FamiliaRegistro::DadosIniciais), registro(texto, 2));
        RegistroLido r02(layoutRegistro(FamiliaRegistro::DadosCadastrais), registro(texto, 3));
        S_Calendario calendario;
        return r02.aparado("NomeEmpresarial") + " - CNPJ: " + S_CNPJ::formataCNPJ(r01.texto("CNPJ")) + ", Periodicidade " +
               S_Demonstrativo::obterPeriodicidadePorID(r01.texto("Periodicidade")) + ", " +
               calendario.formataMesAno(S_Calendario::converteAAAAMMemMMAAAA(r01.texto("MesAno")),
                                        std::stoi(std::string(S_Calendario::cFORMATO_M_Mes_AAAA))) +
               ", " + S_Demonstrativo::obterTipoDemonstrativoPorID(r01.texto("Tipo"));
    });
}

}  // namespace zezav
