/*
 * Validates, compares and converts dates and year-months held as digit texts, and turns month
 * numbers into names. Most routines are static and work by position: they cut the text with
 * esquerda, meio and direita and join the pieces in another order, so the form and length of the
 * input matter. Comparisons first bring a date into year, month, day order. The name lookups, and
 * formataMesAno through them, share the month list that meses fills when it is empty.
 */
#include "reference/S_Calendario.h"

#include <charconv>
#include <chrono>
#include <optional>

#include "core/Texto.h"
#include "reference/CarregadorTabela.h"

namespace zezav {

namespace {

std::string esquerda(std::string_view s, std::size_t n) { return std::string(s.substr(0, n)); }
std::string direita(std::string_view s, std::size_t n) {
    return std::string(n >= s.size() ? s : s.substr(s.size() - n));
}
// Characters inicio (1-based) to inicio + n - 1; shorter or empty past the end.
std::string meio(std::string_view s, std::size_t inicio, std::size_t n) {
    if (inicio < 1 || inicio > s.size()) return {};
    return std::string(s.substr(inicio - 1, n));
}

std::string semBarras(std::string_view s) {
    std::string r;
    for (char c : s)
        if (c != '/') r.push_back(c);
    return r;
}

bool soDigitos(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// A whole number written with digits only (blanks around allowed); nothing otherwise.
std::optional<long> inteiro(std::string_view s) {
    s = aparar(s);
    long v = 0;
    // from_chars takes a leading minus but no plus, reports an overflow through ec, and stops at
    // the first character it cannot use. Testing p against the end therefore refuses "3a" instead
    // of reading it as 3.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc{} || p != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace

std::string aplicarMascara(std::string_view texto, std::string_view mascara) {
    std::string r(mascara);
    std::size_t resta = texto.size();
    // The test i-- > 0 ends the loop before the unsigned index can wrap. Seven characters,
    // "5032006" in "@@/@@/@@@@", give " 5/03/2006"; when the text has more characters than the
    // mask has places, those at its start are dropped.
    for (std::size_t i = r.size(); i-- > 0;) {
        if (r[i] != '@') continue;
        r[i] = resta > 0 ? texto[--resta] : ' ';
    }
    return r;
}

S_Calendario::S_Calendario() = default;

ColecaoMeses& S_Calendario::meses() {
    if (mMeses.Count() == 0) mMeses = F_Meses::Construir();
    return mMeses;
}

bool S_Calendario::validaMes(std::string_view mes) {
    long v = valorNumerico(mes);
    return v >= 1 && v <= 12;
}

bool S_Calendario::ValidaData(std::string_view data) {
    std::string d = semBarras(data);
    // Only eight digits make a date: a two-digit year, a letter or a blank never passes.
    if (d.size() != 8 || !soDigitos(d)) return false;
    // The eight-digit test above keeps stoi from throwing. The ok() call then checks the day
    // against its month and year: "29/02/2008" passes and "29/02/2007" does not.
    int dia = std::stoi(d.substr(0, 2)), mes = std::stoi(d.substr(2, 2)), ano = std::stoi(d.substr(4, 4));
    if (ano < 1996) return false;
    using namespace std::chrono;
    return year_month_day{year{ano}, month{static_cast<unsigned>(mes)}, day{static_cast<unsigned>(dia)}}.ok();
}

bool S_Calendario::ValidaDataNoMes(std::string_view data, std::string_view mes, std::string_view ano) {
    std::string d = semBarras(data);
    // Year, month, day order makes text order the same as date order. For "15/03/2006" with month
    // "3" and year "2006", "20060315" lies between "20060301" and "20060331".
    std::string aaaammdd = meio(d, 5, 4) + meio(d, 3, 2) + meio(d, 1, 2);
    auto m = inteiro(mes);
    auto a = inteiro(ano);
    // std::chrono::year covers only -32767 to 32767 as valid years, so values far outside are
    // refused before ObterUltimoDiaMes builds one.
    if (!m || !a || *a < -32768 || *a > 32767) return false;
    std::string mm = transformarMes(static_cast<int>(*m));
    std::string primeiro = std::string(ano) + mm + "01";
    // A month such as 13 has no last day, so ultimo is "200613", which sorts before primeiro
    // "20061301", and no date can match. The year goes in as written, so it must be four digits
    // without blanks.
    std::string ultimo = std::string(ano) + mm + ObterUltimoDiaMes(mm, static_cast<int>(*a));
    return primeiro <= aaaammdd && aaaammdd <= ultimo;
}

int S_Calendario::ObterTamStr(std::string_view texto) {
    while (!texto.empty() && texto.front() == ' ') texto.remove_prefix(1);
    while (!texto.empty() && texto.back() == ' ') texto.remove_suffix(1);
    return static_cast<int>(texto.size());
}

std::string S_Calendario::ComparaData(std::string_view data1, std::string_view data2, int tamanho, int formatado) {
    if (ObterTamStr(data1) != ObterTamStr(data2) || (tamanho != 6 && tamanho != 8) || data1.empty() ||
        data2.empty() || (formatado != 0 && formatado != 1))
        return {};
    std::size_t tamAno = tamanho == 8 ? 4 : 2;
    // Positions count from 1. With slashes, "15/03/2006" has its month at 4 and its year at 7;
    // without them they are at 3 and 5. Both forms give 20060315, so a plain number comparison
    // decides. Two-digit years are compared as they stand, without a century.
    std::size_t posAno = formatado == 1 ? 7 : 5;
    std::size_t posMes = formatado == 1 ? 4 : 3;
    auto numero = [&](std::string_view d) {
        return meio(d, posAno, tamAno) + meio(d, posMes, 2) + meio(d, 1, 2);
    };
    std::string n1 = numero(data1), n2 = numero(data2);
    // A date with anything but digits in its places cannot be compared.
    if (!soDigitos(n1) || !soDigitos(n2)) return {};
    long v1 = std::stol(n1), v2 = std::stol(n2);
    return v1 == v2 ? "0" : (v1 > v2 ? "1" : "2");
}

bool S_Calendario::ValidaPeriodo(std::string_view inicio, std::string_view fim) {
    // Removing the slashes first lets one date have them and the other not. An empty result means
    // the dates could not be compared, which must not pass as a valid period.
    std::string r = ComparaData(semBarras(inicio), semBarras(fim), 8, 0);
    return !r.empty() && r != "1";
}

std::string S_Calendario::ObterUltimoDiaMes(std::string_view mes, int ano) {
    static constexpr std::string_view cMESES[] = {"01", "02", "03", "04", "05", "06",
                                                  "07", "08", "09", "10", "11", "12"};
    for (unsigned m = 1; m <= 12; ++m) {
        // The month must be two characters: "02" of 2008 gives "29", while "2" matches no entry.
        if (cMESES[m - 1] != mes) continue;
        using namespace std::chrono;
        auto ultimo = year_month_day_last{year{ano} / month{m} / last}.day();
        return std::to_string(static_cast<unsigned>(ultimo));
    }
    return {};
}

std::string S_Calendario::formataData(std::string_view data, int formato) {
    return formato == 1 ? aplicarMascara(data, "@@/@@/@@@@") : std::string(data);
}

std::string S_Calendario::transformarMes(int mes) {
    std::string t = std::to_string(mes);
    return t.size() < 2 ? "0" + t : t;
}

std::string S_Calendario::formataDataAAAAMMDD(std::string_view data, int formato) {
    return formato == 1 ? aplicarMascara(converteAAAAMMDDemDDMMAAAA(data), "@@/@@/@@@@") : std::string(data);
}

std::string S_Calendario::converteAAAAMMDDemDDMMAAAA(std::string_view data) {
    return direita(data, 2) + meio(data, 5, 2) + esquerda(data, 4);
}

std::string S_Calendario::converteDDMMAAAAemAAAAMMDD(std::string_view data) {
    // The month is read at position 4, its place in DD/MM/AAAA, so the text must carry its
    // slashes: "15/03/2006" gives "20060315".
    return direita(data, 4) + meio(data, 4, 2) + esquerda(data, 2);
}

std::string S_Calendario::converteAAAAMMemMMAAAA(std::string_view anoMes) {
    return obterMes(anoMes, cTIPO_AAAAMM) + esquerda(anoMes, 4);
}

std::string S_Calendario::converteMMAAAAemAAAAMM(std::string_view mesAno) {
    return direita(mesAno, 4) + obterMes(mesAno, cTIPO_MMAAAA);
}

std::string S_Calendario::formataMesAno(std::string_view anoMes, int formato) {
    std::string t(anoMes);
    // A one-digit month gets its leading zero where the code reads the month.
    bool mesPrimeiro = formato == 1 || formato == 3 || formato == 4 || formato == 5;
    // Five characters mean a one-digit month: "32006" becomes "032006" when the month comes first,
    // and "20063" becomes "200603" when the year does. The fixed cuts of two and four characters
    // below rely on this.
    if (t.size() == 5 && mesPrimeiro) t = "0" + t;
    if (t.size() == 5 && (formato == 2 || formato == 6)) t.insert(4, "0");
    auto mesEm = [&](std::string_view mm) { return inteiro(mm); };
    switch (formato) {
        case 1: return aplicarMascara(t, "@@/@@@@");
        case 2: return aplicarMascara(t, "@@@@/@@");
        case 3: return esquerda(t, 2) + "/" + direita(t, 4);
        case 4: {
            auto m = mesEm(esquerda(t, 2));
            return m ? obterSiglaMesPorNumero(static_cast<int>(*m)) + "/" + direita(t, 4) : std::string();
        }
        case 5: {
            auto m = mesEm(esquerda(t, 2));
            // std::to_string drops the leading zero, since obterMesPorNumero compares with "3" and
            // would find nothing for "03".
            return m ? obterMesPorNumero(std::to_string(*m)) + "/" + direita(t, 4) : std::string();
        }
        case 6: {
            auto m = mesEm(direita(t, 2));
            return m ? obterSiglaMesPorNumero(static_cast<int>(*m)) + "/" + esquerda(t, 4) : std::string();
        }
        default: return std::string(anoMes);
    }
}

int S_Calendario::NormalizaMes(std::string_view mes, std::string_view mesBase) {
    auto m = inteiro(mes), b = inteiro(mesBase);
    // The base month itself counts as 1: month 5 with base 3 gives 3. The month just before the
    // base also gives 0.
    return m && b ? static_cast<int>(*m - *b + 1) : 0;
}

std::string S_Calendario::ObterAnoMesDeData(std::string_view data) { return esquerda(data, 6); }
int S_Calendario::ObterMesDeAAAAMMDD(std::string_view data) { return static_cast<int>(valorNumerico(meio(data, 5, 2))); }
int S_Calendario::ObterMesDeAAAAMM(std::string_view anoMes) { return static_cast<int>(valorNumerico(meio(anoMes, 5, 2))); }
int S_Calendario::ObterAnoDeAAAAMM(std::string_view anoMes) { return static_cast<int>(valorNumerico(meio(anoMes, 1, 4))); }

ColecaoAnos S_Calendario::obterTodosAnos() { return F_Ano::Construir(); }

std::string S_Calendario::obterMesPorNumero(std::string_view numero) {
    for (const auto& e : meses())
        if (std::to_string(e.valor->NumeroMes()) == numero) return e.valor->Mes();
    return {};
}

std::string S_Calendario::obterSiglaMesPorNumero(int numero) {
    for (const auto& e : meses())
        if (e.valor->NumeroMes() == numero) return e.valor->SiglaMes();
    return {};
}

bool S_Calendario::VerificaSeAnoBissexto(int ano) { return std::chrono::year{ano}.is_leap(); }

std::string S_Calendario::obterPorNumeroDDMM(int mes) { return "01" + transformarMes(mes); }

std::string S_Calendario::obterMes(std::string_view anoMes, std::string_view tipo) {
    if (tipo == cTIPO_AAAAMM) return anoMes.size() > 5 ? direita(anoMes, 2) : "0" + direita(anoMes, 1);
    if (tipo == cTIPO_MMAAAA) return anoMes.size() > 5 ? esquerda(anoMes, 2) : "0" + esquerda(anoMes, 1);
    return std::string(anoMes);
}

bool S_Calendario::validaDataEmJaneiro2006(std::string_view data) {
    std::string dia = meio(data, 7, 2);
    return esquerda(data, 6) == "200601" && (dia == "01" || dia == "02");
}

}  // namespace zezav
