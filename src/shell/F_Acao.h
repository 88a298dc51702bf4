#pragma once
// The action factory: the one place that binds action codes to command objects.
//
// One table of 25 rows, one per code that has a command; each row holds the creator of its
// command, or nothing while the command's layer has not registered it (Construir then gives
// nothing, as for any code outside the table). The shell fills its own rows (close, exit, the
// two About boxes, web site); every other layer registers its rows at start, before the main
// window opens, from the executable's start routine, so the shell never links the layers above
// it. Adding a row is one line:
//
//     F_Acao::registrar<A_VerificarPendDemonst>(MenuOpcoes::cVERIFICAR_PENDENCIAS_DEMONSTRATIVO);
//
// (the command class has a constructor taking VUZ&), or, when the factory sets something on the
// command first:
//
//     F_Acao::registrar(MenuOpcoes::cRECUPERAR_DADOS_CADASTRAIS_NOVO, [](VUZ& v) {
//         auto a = std::make_unique<A_RecuperarDadosCadDemons>(v);
//         a->IAcao_Novo(true);
//         return a;
//     });

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/Depuracao.h"
#include "core/IAcao.h"

namespace zezav {

class VUZ;

class F_Acao {
public:
    // Makes a new command for the running application object. Each call must give a new object.
    using Criador = std::function<std::unique_ptr<IAcao>(VUZ&)>;

    explicit F_Acao(VUZ& vuz);
    ~F_Acao();
    F_Acao(const F_Acao&) = delete;
    F_Acao& operator=(const F_Acao&) = delete;

    // A new command for the code; nothing for a code outside the table, for a row whose layer
    // has not registered its creator, and for code 100 (write the open statement) while no
    // statement is open. The caller owns the command.
    std::unique_ptr<IAcao> Construir(std::int16_t codigo);

    // Sets the creator of a row; false (nothing changes) for a code outside the table.
    static bool registrar(std::int16_t codigo, Criador criador);
    template <class Acao>
    static bool registrar(std::int16_t codigo) {
        return registrar(codigo, [](VUZ& v) -> std::unique_ptr<IAcao> { return std::make_unique<Acao>(v); });
    }
    // True when the row of the code has a creator.
    static bool registrado(std::int16_t codigo);
    // The creator of the code's row (empty when none), so a test can put it back.
    static Criador criador(std::int16_t codigo);
    // The 25 codes of the table, in its order.
    static const std::array<std::int16_t, 25>& codigos();

private:
    Rastro mRastro{"F_Acao"};
    VUZ& mVUZ;
};

}  // namespace zezav
