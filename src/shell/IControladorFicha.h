#pragma once
// The sheet controller: what the application object asks of the controller of the active sheet.
//
// A sheet-form layer implements one controller class per type code of F_ControladorFicha and
// registers its creator there at start. The dispatcher (VUZ::abrirFicha) makes a new controller,
// gives it the open statement and the sheet number and calls Abrir; while the sheet is active it
// may ask it to commit the field being edited; when the sheet is left (another sheet, the
// statement closed, the program ending) it commits, saves the statement when the sheet's row says
// so, and calls fechar. The controller never saves on fechar itself.

#include <string>
#include <string_view>

namespace zezav {

class Demonstrativo;

// The message every sheet form shows when it cannot open.
inline constexpr std::string_view cMSG_FICHA_NAO_ABERTA = "998012";

class IControladorFicha {
public:
    virtual ~IControladorFicha() = default;
    // The open statement; set before Abrir. Not owned.
    virtual zezav::Demonstrativo* Demonstrativo() const = 0;
    virtual void Demonstrativo(zezav::Demonstrativo* demonstrativo) = 0;
    // The sheet number as the dispatcher got it ("27B"); set before Abrir.
    virtual const std::string& NumeroFicha() const = 0;
    virtual void NumeroFicha(const std::string& numero) = 0;
    // Finds the sheet in the statement's profile and shows its form as a child window of the
    // main window. False (nothing left open, the failure traced or shown) when it cannot: the
    // sheet then does not become active.
    virtual bool Abrir() = 0;
    // Unloads the form. Never throws.
    virtual void fechar() = 0;
    // Writes the whole statement into its stored file.
    virtual void salvar() = 0;
    // Commits the field being edited through the form's own update check, which shows its own
    // refusal (such as "000010"). True when nothing was being edited or the value was stored.
    virtual bool confirmarEdicao() = 0;
};

// The four members every controller keeps the same way.
class ControladorFichaBase : public IControladorFicha {
public:
    zezav::Demonstrativo* Demonstrativo() const override { return mDemonstrativo; }
    void Demonstrativo(zezav::Demonstrativo* demonstrativo) override { mDemonstrativo = demonstrativo; }
    const std::string& NumeroFicha() const override { return mNumeroFicha; }
    void NumeroFicha(const std::string& numero) override { mNumeroFicha = numero; }
    void salvar() override;

protected:
    zezav::Demonstrativo* mDemonstrativo = nullptr;
    std::string mNumeroFicha;
};

}  // namespace zezav
