/*
 * Loads the printer set-up from one INI section, saves it there, and turns it into the name and
 * value options of a print job. Loading starts from the struct's defaults and replaces a field
 * only when its text passes that field's check, so one bad value does not spoil the others. Saving
 * edits the whole file's text in memory and writes it in a single step at the end. Both directions
 * share the key names and the "S"/"N" and digit forms, so a change to one must be matched in the
 * other.
 */
#include "printing/AjustesImpressora.h"

#include <optional>

#include "core/Depuracao.h"
#include "core/GravacaoAtomica.h"
#include "core/S_Arquivo.h"
#include "core/TabelasReferencia.h"
#include "core/Texto.h"

namespace zezav {

namespace {

constexpr std::string_view cIMPRESSORA = "IMPRESSORA";
constexpr std::string_view cARQUIVO_PDF = "ARQUIVOPDF";
constexpr std::string_view cCOPIAS = "COPIAS";
constexpr std::string_view cAGRUPAR = "AGRUPAR";
constexpr std::string_view cINVERTER = "INVERTER";
constexpr std::string_view cFRENTE_VERSO = "FRENTEVERSO";
constexpr std::string_view cTONS_DE_CINZA = "TONSDECINZA";

// A whole number from minimo to maximo, or nothing.
bool lerNumero(const std::string& texto, int minimo, int maximo, int& valor) {
    const std::optional<int> n = inteiroDoTexto(texto);
    // valor stays untouched on failure, which is how the default survives: "1000" copies fails
    // against the maximum of 999 and copias stays 1.
    if (!n || *n < minimo || *n > maximo) return false;
    valor = *n;
    return true;
}

// "S" or "N", or nothing.
bool lerSimNao(const std::string& texto, bool& valor) {
    // The match is exact: "s" or an empty text leaves valor as it was.
    if (texto != "S" && texto != "N") return false;
    valor = texto == "S";
    return true;
}

std::string simNao(bool valor) { return valor ? "S" : "N"; }

}  // namespace

AjustesImpressora lerAjustesImpressora(const std::filesystem::path& ini) {
    AjustesImpressora a;
    const std::string arquivo = ini.string();
    auto chave = [&](std::string_view nome) {
        return S_Arquivo::lerChaveINI(arquivo, std::string(cSECAO_INI_IMPRESSORA), std::string(nome));
    };
    a.impressora = chave(cIMPRESSORA);
    lerSimNao(chave(cARQUIVO_PDF), a.arquivoPdf);
    lerNumero(chave(cCOPIAS), 1, AjustesImpressora::cMAXIMO_COPIAS, a.copias);
    lerSimNao(chave(cAGRUPAR), a.agrupar);
    lerSimNao(chave(cINVERTER), a.inverter);
    int lados = 0;
    // The cast comes after the range check, so no number without an enumerator gets through. A new
    // kind of two-sided printing needs the upper bound 2 raised.
    if (lerNumero(chave(cFRENTE_VERSO), 0, 2, lados)) a.frenteVerso = static_cast<AjustesImpressora::FrenteVerso>(lados);
    lerSimNao(chave(cTONS_DE_CINZA), a.tonsDeCinza);
    return a;
}

bool gravarAjustesImpressora(const std::filesystem::path& ini, const AjustesImpressora& a) {
    std::string texto;
    std::error_code ec;
    // An existing file that cannot be read stops the save: going on with an empty text would
    // replace the file and lose its other lines. A missing file just starts from an empty text.
    if (std::filesystem::exists(ini, ec) && !Tabelas::lerBytes(ini, texto)) {
        depurar("AjustesImpressora - gravar: falha ao ler " + ini.string());
        return false;
    }
    const std::pair<std::string_view, std::string> chaves[] = {
        {cIMPRESSORA, a.impressora},
        {cARQUIVO_PDF, simNao(a.arquivoPdf)},
        {cCOPIAS, std::to_string(a.copias)},
        {cAGRUPAR, simNao(a.agrupar)},
        {cINVERTER, simNao(a.inverter)},
        {cFRENTE_VERSO, std::to_string(static_cast<int>(a.frenteVerso))},
        {cTONS_DE_CINZA, simNao(a.tonsDeCinza)},
    };
    // Each pass works on the text the previous one returned, so the changes add up before anything
    // reaches the disk.
    for (const auto& [nome, valor] : chaves)
        texto = S_Arquivo::textoIniComChave(texto, std::string(cSECAO_INI_IMPRESSORA), std::string(nome), valor);
    if (const int falha = gravarAtomico(ini, texto)) {
        depurar("AjustesImpressora - gravar: falha " + std::to_string(falha) + " ao gravar " + ini.string());
        return false;
    }
    return true;
}

std::vector<std::pair<std::string, std::string>> opcoesTrabalho(const AjustesImpressora& a) {
    std::vector<std::pair<std::string, std::string>> opcoes{{"media", "A4"}};
    // One copy sends neither option. Three copies with agrupar send "copies" = "3" and the
    // collated handling.
    if (a.copias > 1) {
        opcoes.emplace_back("copies", std::to_string(a.copias));
        opcoes.emplace_back("multiple-document-handling", a.agrupar ? "separate-documents-collated-copies"
                                                                    : "separate-documents-uncollated-copies");
    }
    if (a.inverter) opcoes.emplace_back("outputorder", "reverse");
    switch (a.frenteVerso) {
        case AjustesImpressora::FrenteVerso::Nenhum: opcoes.emplace_back("sides", "one-sided"); break;
        case AjustesImpressora::FrenteVerso::LadoLongo: opcoes.emplace_back("sides", "two-sided-long-edge"); break;
        case AjustesImpressora::FrenteVerso::LadoCurto: opcoes.emplace_back("sides", "two-sided-short-edge"); break;
    }
    if (a.tonsDeCinza) opcoes.emplace_back("print-color-mode", "monochrome");
    return opcoes;
}

}  // namespace zezav
