#pragma once
// A long operation over one chosen file (table update, help update, import of a statement),
// run by the update progress window shortly after it is shown.

#include <string>

#include "core/IJanelaProgresso.h"

namespace zezav {

class IOperacaoArquivo {
public:
    virtual ~IOperacaoArquivo() = default;
    // Runs the operation on the file chosen in the opener's dialog (its name as listed; the
    // operation joins it to its dialog's folder), reporting through the window.
    virtual void executaOperacao(const std::string& arquivo, IJanelaProgresso& janela) = 0;
};

}  // namespace zezav
