#pragma once
// Builds the profile of a statement's key from the profile tables: the first profile row whose
// classification matches, and a fresh sheet for every candidate of that profile whose option
// requirement and validity hold.

#include <memory>
#include <string>
#include <string_view>

#include "model/estrutura/Perfil.h"
#include "model/estrutura/PerfilChave.h"

namespace zezav {

class S_Ficha;
class S_Mensagem;

class F_Perfil {
public:
    // Message shown, titled "AVISO", when no profile row matches the key.
    static constexpr std::string_view cMENSAGEM_SEM_PERFIL = "003000";
    static constexpr std::string_view cTITULO_SEM_PERFIL = "AVISO";

    const std::string& XMLPerfis() const { return mXMLPerfis; }
    void XMLPerfis(std::string caminho) { mXMLPerfis = std::move(caminho); }
    const std::string& XMLPerfisFichas() const { return mXMLPerfisFichas; }
    void XMLPerfisFichas(std::string caminho) { mXMLPerfisFichas = std::move(caminho); }
    // The sheet service that builds each fresh sheet.
    void ServicoFicha(std::shared_ptr<S_Ficha> servico) { mServicoFicha = std::move(servico); }
    // The message service that shows the "no profile" warning.
    void ServicoMensagem(std::shared_ptr<S_Mensagem> servico) { mServicoMensagem = std::move(servico); }

    // The profile of the key, owning fresh sheets in profile order; nullptr when a table cannot
    // be read or parsed, a row or a condition is not a number, or no row matches (then the
    // warning is shown once). The caller owns the profile.
    std::unique_ptr<Perfil> construirPerfilPorChave(const PerfilChave& chave) const;

    // True when the option the requirement names (1 to 9) is "1" in the key; "0" needs none.
    static bool verificarRequisitoFicha(std::string_view requisito, const PerfilChave& chave);
    // True when every complete 7-character group ("<op>AAAAMM") holds for the key's AnoMes; an
    // empty text, or one shorter than 7 characters, holds. Throws when a value is not a number.
    static bool verificarVigenciaFicha(std::string_view anoMesVigencia, const PerfilChave& chave);
    // ">" later, "<" earlier, "=" equal, as whole numbers; any other operator does not hold.
    static bool compararAnoMes(std::string_view anoMes, char operador, std::string_view valor);

private:
    std::string mXMLPerfis;
    std::string mXMLPerfisFichas;
    std::shared_ptr<S_Ficha> mServicoFicha;
    std::shared_ptr<S_Mensagem> mServicoMensagem;
};

}  // namespace zezav
