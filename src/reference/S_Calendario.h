#pragma once
// Service: dates and periods. One process-wide instance, reached through F_Servicos.
//
// In the model a date, a year-month or a month is a short text of digits, never a date value:
// AAAAMMDD stored, DD/MM/AAAA (or DDMMAAAA as typed) on screen, AAAAMM for a year-month. This
// service validates, compares and converts those texts and names the months. No routine
// fails: a text that cannot be read gives False, an empty text or 0.

#include <memory>
#include <string>
#include <string_view>

#include "core/Depuracao.h"
#include "reference/ListasFixas.h"

namespace zezav {

class S_Meses;

class S_Calendario {
public:
    S_Calendario();

    void ServicoMeses(std::shared_ptr<S_Meses> servico) { mServicoMeses = std::move(servico); }
    const std::shared_ptr<S_Meses>& ServicoMeses() const { return mServicoMeses; }
    const std::shared_ptr<S_Meses>& Meses() const { return mServicoMeses; }

    static constexpr int TamanhoData = 8;
    static constexpr int TamanhoDataDDMM = 4;
    // Format codes of formataData / formataDataAAAAMMDD and formataMesAno.
    static constexpr std::string_view cFORMATO_DDMMAAAA = "1";
    static constexpr std::string_view cFORMATO_MAAAA = "1";
    static constexpr std::string_view cFORMATO_AAAAM = "2";
    static constexpr std::string_view cFORMATO_M_Mes_AAAA = "3";
    static constexpr std::string_view cFORMATO_M_SiglaMes_AAAA = "4";
    static constexpr std::string_view cFORMATO_M_MesExtenso_AAAA = "5";
    static constexpr std::string_view cFORMATO_AAAA_M_SiglaMes = "6";
    static constexpr std::string_view cFORMATO_SiglaMes_AAAA = "6";
    // Order codes of obterMes.
    static constexpr std::string_view cTIPO_MMAAAA = "1";
    static constexpr std::string_view cTIPO_AAAAMM = "2";

    // True when the value of the text is 1..12 ("3", "03", "12").
    static bool validaMes(std::string_view mes);
    // A real calendar date DD/MM/AAAA or DDMMAAAA (eight digits), year 1996 or later.
    static bool ValidaData(std::string_view data);
    // True when the date (DD/MM/AAAA or DDMMAAAA) falls in that month ("3" or "03") of that year.
    static bool ValidaDataNoMes(std::string_view data, std::string_view mes, std::string_view ano);
    // Length of the text without leading and trailing blanks.
    static int ObterTamStr(std::string_view texto);
    // "0" equal, "1" data1 later, "2" data1 earlier, "" when not comparable. tamanho 8 (four-digit
    // year) or 6 (two-digit year); formatado 1 with slashes, 0 without.
    static std::string ComparaData(std::string_view data1, std::string_view data2, int tamanho, int formatado);
    // True unless the start is later than the end (or the two cannot be compared).
    static bool ValidaPeriodo(std::string_view inicio, std::string_view fim);
    static std::string ObterPrimeiroDiaMes() { return "01"; }
    // "28".."31" for a month "01".."12" of the year; "" for any other month text.
    static std::string ObterUltimoDiaMes(std::string_view mes, int ano);
    // Code 1: DDMMAAAA through the mask "@@/@@/@@@@"; any other code: the text unchanged.
    static std::string formataData(std::string_view data, int formato);
    // 3 -> "03", 12 -> "12".
    static std::string transformarMes(int mes);
    // Code 1: AAAAMMDD shown as DD/MM/AAAA; any other code: the text unchanged.
    static std::string formataDataAAAAMMDD(std::string_view data, int formato);
    static std::string converteAAAAMMDDemDDMMAAAA(std::string_view data);
    static std::string converteDDMMAAAAemAAAAMMDD(std::string_view data);
    static std::string converteAAAAMMemMMAAAA(std::string_view anoMes);
    static std::string converteMMAAAAemAAAAMM(std::string_view mesAno);
    // A six-character year-month (MMAAAA or AAAAMM as the code takes it) for captions and prints.
    std::string formataMesAno(std::string_view anoMes, int formato);
    // mes - base + 1, both read as whole numbers; 0 when either is not one.
    static int NormalizaMes(std::string_view mes, std::string_view mesBase);
    static std::string ObterAnoMesDeData(std::string_view data);
    static int ObterMesDeAAAAMMDD(std::string_view data);
    static int ObterMesDeAAAAMM(std::string_view anoMes);
    static int ObterAnoDeAAAAMM(std::string_view anoMes);
    // A new list of the years a statement may cover, at every call.
    static ColecaoAnos obterTodosAnos();
    // Name of the month whose number written as text equals the argument ("3" -> "Março";
    // "03" -> "").
    std::string obterMesPorNumero(std::string_view numero);
    // Abbreviation of the month ("MAR"); "" when there is none.
    std::string obterSiglaMesPorNumero(int numero);
    // The Gregorian rule: divisible by 4, except centuries not divisible by 400.
    static bool VerificaSeAnoBissexto(int ano);
    // "01" followed by the two-digit month: 3 -> "0103".
    static std::string obterPorNumeroDDMM(int mes);
    // The month as two digits, taken from the end (cTIPO_AAAAMM) or the start (cTIPO_MMAAAA).
    static std::string obterMes(std::string_view anoMes, std::string_view tipo);
    static bool validaSeJaneiro2006(std::string_view anoMes) { return anoMes == "200601"; }
    // 1 or 2 January 2006 (AAAAMMDD).
    static bool validaDataEmJaneiro2006(std::string_view data);

private:
    ColecaoMeses& meses();

    Rastro mRastro{"S_Calendario"};
    std::shared_ptr<S_Meses> mServicoMeses;
    ColecaoMeses mMeses;  // own month list, filled on the first name lookup
};

// Lays a text into a mask, filling its "@" places from the right; a place without a character
// shows a blank, other mask characters are copied.
std::string aplicarMascara(std::string_view texto, std::string_view mascara);

}  // namespace zezav
