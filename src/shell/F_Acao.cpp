/*
 * Turns an action code into a new command object through one table shared by the whole program.
 * Every code gets an empty row first, the shell's own creators are put in next, and registrar
 * fills or replaces the others later. Construir looks up the row and calls its creator with the
 * application object this factory was built on, so a creator must be registered before its code is
 * asked for.
 */
#include "shell/F_Acao.h"

#include <algorithm>
#include <map>

#include "shell/AcoesSimples.h"
#include "shell/MenuOpcoes.h"
#include "shell/VUZ.h"

namespace zezav {

namespace {

using M = MenuOpcoes;

// The array size must match the list: with fewer entries than the size the rest would be 0, and
// code 0 would become a row of the table.
constexpr std::array<std::int16_t, 25> cCODIGOS = {
    M::cNOVO_DEMONSTRATIVO, M::cABRIR_DEMONSTRATIVO, M::cFECHAR_DEMONSTRATIVO, M::cEXCLUIR_DEMONSTRATIVO,
    M::cVERIFICAR_PENDENCIAS_DEMONSTRATIVO, M::cGRAVAR_DEMONSTRATIVO_PARA_ENTREGA, M::cGRAVAR_DEMONSTRATIVO_CORRENTE,
    M::cTRANSMITIR_DEMONSTRATIVO, M::cIMPRIMIR_DEMONSTRATIVO, M::cIMPRIMIR_DEMONSTRATIVO_CORRENTE,
    M::cIMPRIMIR_FICHA_CORRENTE_DEMONSTRATIVO, M::cIMPRIMIR_DEMONSTRATIVO_CORRENTE_FICHAS_PREENCHIDAS,
    M::cIMPRIMIR_RECIBO, M::cCONFIGURAR_IMPRESSAO, M::cSAIR, M::cGRAVAR_COPIA_SEGURANCA, M::cRESTAURAR_COPIA_SEGURANCA,
    M::cRECUPERAR_DADOS_CADASTRAIS, M::cRECUPERAR_DADOS_CADASTRAIS_NOVO, M::cIMPORTAR_DEMONSTRATIVO,
    M::cATUALIZAR_TABELAS, M::cATUALIZAR_AJUDA, M::cACESSO_SITE_ZOV_INTERNET, M::cSOBRE_VUZ, M::cSOBRE_TAB};

template <class Acao>
F_Acao::Criador criadorDe() {
    return [](VUZ& v) -> std::unique_ptr<IAcao> { return std::make_unique<Acao>(v); };
}

// The table: code -> creator. The shell's own rows come filled.
std::map<std::int16_t, F_Acao::Criador>& tabela() {
    // Built on the first call, so a registration made early in the start-up already finds all its
    // rows.
    static std::map<std::int16_t, F_Acao::Criador> t = [] {
        std::map<std::int16_t, F_Acao::Criador> n;
        // An empty creator still makes a row; registrar accepts a code only because its row is
        // here.
        for (auto c : cCODIGOS) n[c] = nullptr;
        n[M::cFECHAR_DEMONSTRATIVO] = criadorDe<A_FecharDemonstrativo>();
        n[M::cSAIR] = criadorDe<A_SairVUZ>();
        n[M::cSOBRE_VUZ] = criadorDe<A_SobreVUZ>();
        n[M::cSOBRE_TAB] = criadorDe<A_SobreTAB>();
        n[M::cACESSO_SITE_ZOV_INTERNET] = criadorDe<A_AcessarSiteZOV>();
        return n;
    }();
    return t;
}

}  // namespace

F_Acao::F_Acao(VUZ& vuz) : mVUZ(vuz) {}
F_Acao::~F_Acao() = default;

std::unique_ptr<IAcao> F_Acao::Construir(std::int16_t codigo) {
    auto it = tabela().find(codigo);
    // Calling an empty std::function throws, so an unfilled row has to be caught before the call
    // below.
    if (it == tabela().end() || !it->second) return nullptr;
    // Writing the open statement needs one: the button is disabled without it, but a command
    // built anyway would work on nothing.
    if (codigo == MenuOpcoes::cGRAVAR_DEMONSTRATIVO_CORRENTE && !mVUZ.DemonstrativoAberto()) return nullptr;
    return it->second(mVUZ);
}

bool F_Acao::registrar(std::int16_t codigo, Criador criador) {
    auto it = tabela().find(codigo);
    if (it == tabela().end()) return false;
    // An earlier creator is replaced without notice, and an empty one makes the row unregistered
    // again.
    it->second = std::move(criador);
    return true;
}

bool F_Acao::registrado(std::int16_t codigo) {
    auto it = tabela().find(codigo);
    return it != tabela().end() && it->second;
}

F_Acao::Criador F_Acao::criador(std::int16_t codigo) {
    auto it = tabela().find(codigo);
    // The creator is returned as a copy, so a later registrar on the same row does not change it.
    return it == tabela().end() ? Criador() : it->second;
}

const std::array<std::int16_t, 25>& F_Acao::codigos() { return cCODIGOS; }

}  // namespace zezav
