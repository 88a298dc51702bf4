#pragma once
// The printer set-up the user accepted in "Configurar Impressão": where the next documents go
// (a printer, or numbered PDF files in "Impressoes" as without a printer) and the settings of
// their jobs. It is kept in the program's INI, section IMPRESSORA, so that it outlasts the
// program, and every later document uses it.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zezav {

struct AjustesImpressora {
    // Two-sided printing: none, bound on the long edge, bound on the short edge.
    enum class FrenteVerso { Nenhum = 0, LadoLongo = 1, LadoCurto = 2 };
    static constexpr int cMAXIMO_COPIAS = 999;

    // True: every document becomes a numbered PDF file, whatever printers there are.
    bool arquivoPdf = false;
    // The printer chosen; empty: the system's default.
    std::string impressora;
    int copias = 1;
    bool agrupar = true;
    // The last page comes out first.
    bool inverter = false;
    FrenteVerso frenteVerso = FrenteVerso::Nenhum;
    bool tonsDeCinza = false;

    bool operator==(const AjustesImpressora&) const = default;
};

inline constexpr std::string_view cSECAO_INI_IMPRESSORA = "IMPRESSORA";

// The set-up kept in that INI file. A missing file, section or key keeps its default, and so
// does a value the program would not have written (a count of copies out of range, an unknown
// kind of two-sided printing): a hand-edited INI cannot make a job the printer refuses.
AjustesImpressora lerAjustesImpressora(const std::filesystem::path& ini);
// Writes every key of the set-up into that INI file at once, keeping its other lines; the file
// is replaced atomically. False when it could not be written (traced).
bool gravarAjustesImpressora(const std::filesystem::path& ini, const AjustesImpressora& ajustes);

// The options of a job with those settings on a printer, as the printing system names them
// (name, value): always A4 and the sides; copies, their collation, the reverse order and
// grayscale only when they differ from one plain copy of every page.
std::vector<std::pair<std::string, std::string>> opcoesTrabalho(const AjustesImpressora& ajustes);

}  // namespace zezav
