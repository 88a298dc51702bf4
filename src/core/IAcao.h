#pragma once
// Contract of every menu command: one action object per action code.

namespace zezav {

class IAcao {
public:
    virtual ~IAcao() = default;
    // Runs the whole command with its (modal) dialogs.
    virtual void executa() = 0;
    // True when the open statement is remembered and closed before executa.
    virtual bool SalvaContexto() const = 0;
    // True when the remembered statement is reopened after executa.
    virtual bool RestauraContexto() const = 0;
    // The command's cancel flag, set by its progress window and tested between steps.
    virtual bool Cancelar() const = 0;
    virtual void Cancelar(bool bolCancelar) = 0;
    // Called once by the printing progress window when its start timer fires.
    virtual void Imprimir() = 0;
};

}  // namespace zezav
