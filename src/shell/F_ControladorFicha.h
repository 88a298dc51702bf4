#pragma once
// The sheet dispatcher's table: which controller class serves each sheet number, its type code
// (1 to 20; 7 is never used) and whether leaving the sheet saves the statement.
//
// The controllers live in the sheet-form layers, which the shell does not link: each registers
// the creator of its type code at start, from the executable's start routine:
//
//     F_ControladorFicha::registrar(9, [](VUZ& v) { return std::make_unique<I_FichaGenTresColunas>(v); });
//
// Until a type code has its creator, its sheets open a bare child window titled with the
// sheet's screen title (ControladorFichaVazia).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/IControladorFicha.h"

namespace zezav {

class VUZ;

// One row of the table.
struct LinhaControladorFicha {
    std::uint8_t tipo;
    std::string_view classe;
    std::vector<std::string_view> numeros;
    // True when leaving the sheet commits the field being edited and saves the statement.
    bool salvaAoFechar;
};

class F_ControladorFicha {
public:
    using Criador = std::function<std::unique_ptr<IControladorFicha>(VUZ&)>;

    // The nineteen rows, in the order the dispatcher tests them.
    static const std::vector<LinhaControladorFicha>& linhas();
    // The row whose numbers hold the sheet number (exact text), or nullptr.
    static const LinhaControladorFicha* linhaPorNumero(std::string_view numero);
    // The row of a type code, or nullptr.
    static const LinhaControladorFicha* linhaPorTipo(std::uint8_t tipo);

    // Sets the creator of a type code; false for a code of no row.
    static bool registrar(std::uint8_t tipo, Criador criador);
    static bool registrado(std::uint8_t tipo);
    // The creator of a type code (empty when none), so a test can put it back.
    static Criador criador(std::uint8_t tipo);
    // A new controller for the type code: the registered one, or a bare sheet window.
    static std::unique_ptr<IControladorFicha> Construir(std::uint8_t tipo, VUZ& vuz);
};

// The controller of a sheet whose form is not there: a bare child window titled with the sheet's
// screen title; nothing to commit.
class ControladorFichaVazia : public ControladorFichaBase {
public:
    explicit ControladorFichaVazia(VUZ& vuz) : mVUZ(vuz) {}
    bool Abrir() override;
    void fechar() override;
    bool confirmarEdicao() override { return true; }

private:
    VUZ& mVUZ;
    int mJanela = 0;
};

}  // namespace zezav
