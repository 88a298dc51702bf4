#pragma once
// What the start-up's environment test reads of the machine: regional settings by key and the
// names of the installed screen fonts.
//
// The program formats dates and numbers itself, independent of the machine's locale, so the
// probe of the running program (AmbientePrograma) reports the program's own formats; the two
// fonts the forms name stand for Debian's fonts below, which the setup installs.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zezav {

// The fonts standing for the two the forms were drawn with: Arial and MS Sans Serif.
inline constexpr std::string_view cFONTE_ARIAL = "Liberation Sans";
inline constexpr std::string_view cFONTE_MS_SANS_SERIF = "DejaVu Sans";
// What a regional key reads when it is not there.
inline constexpr std::string_view cINTL_NAO_ACHOU = "Não achou";

class IAmbiente {
public:
    virtual ~IAmbiente() = default;
    // A regional setting ("sShortDate", "iDate", "sThousand", "sDecimal"); "Não achou" when the
    // key is not there.
    virtual std::string lerIntl(const std::string& chave) const = 0;
    // Names of every installed screen font.
    virtual std::vector<std::string> fontes() const = 0;
};

// The running program: its own locale-free formats (dd/MM/yyyy, day-month-year, thousands dot,
// decimal comma) and the fonts the given function lists (the desktop's font database).
class AmbientePrograma : public IAmbiente {
public:
    explicit AmbientePrograma(std::function<std::vector<std::string>()> listarFontes)
        : mListarFontes(std::move(listarFontes)) {}
    std::string lerIntl(const std::string& chave) const override;
    std::vector<std::string> fontes() const override { return mListarFontes ? mListarFontes() : std::vector<std::string>{}; }

private:
    std::function<std::vector<std::string>()> mListarFontes;
};

// A probe answering from a table, for tests.
class AmbienteRoteiro : public IAmbiente {
public:
    std::map<std::string, std::string> intl{
        {"sShortDate", "dd/MM/yyyy"}, {"iDate", "1"}, {"sThousand", "."}, {"sDecimal", ","}};
    std::vector<std::string> listaFontes{std::string(cFONTE_ARIAL), std::string(cFONTE_MS_SANS_SERIF)};
    std::string lerIntl(const std::string& chave) const override {
        auto it = intl.find(chave);
        return it == intl.end() ? std::string(cINTL_NAO_ACHOU) : it->second;
    }
    std::vector<std::string> fontes() const override { return listaFontes; }
};

// The Windows version record: the Windows code (0 to 9) and the service-pack number (0 to 7).
struct VersaoWindows {
    int codigo = 0;
    int servicePack = 0;
    bool operator==(const VersaoWindows&) const = default;
};
// The code and service pack of a platform identifier, major and minor version numbers and
// service-pack text, as the transmission command expects them.
VersaoWindows obterVersaoWindows(int plataforma, int maior, int menor, std::string_view textoServicePack);
// This platform is no Windows: code 0, service pack 0.
VersaoWindows obterVersaoWindows();

}  // namespace zezav
