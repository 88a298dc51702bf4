#pragma once
// What the four line-and-column sheet controllers share without a display: the statement and
// the sheet number the dispatcher hands them, the sheet found in the profile, the pass-through
// of lines, line states and values to the sheet's content (an E_FichaGenericoColunas), the
// validated write with the write-back of the old value, and what the grid form reads of the
// statement when it loads. The desktop controllers (ui/ControladoresColunas) add the form.
//
// Write-back: a value the content refuses (its range check or a listener deep in a chain) has
// already been undone by the content's transaction; the controller still writes the old value
// back, as the sheet's listeners expect, at most four times, and remembers when even the
// fourth write was refused so the grid can tell the user.

#include <string>

#include "sheets/columns/ConfiguracaoGrade.h"
#include "sheets/columns/IControladorColunas.h"
#include "shell/IControladorFicha.h"

namespace zezav {

class E_FichaGenericoColunas;
class Ficha;

class ControladorColunas : public ControladorFichaBase, public IControladorColunas {
public:
    explicit ControladorColunas(VarianteGrade variante);
    ~ControladorColunas() override;

    const ConfiguracaoGrade& configuracao() const { return mConfig; }
    // The sheet found by localizarFicha; nothing before it.
    zezav::Ficha* Ficha() const { return mFicha; }
    // Abrir's first step: the sheet of NumeroFicha in the statement's profile, with a content
    // that keeps lines and columns. False (traced with the open-error label) when there is none.
    bool localizarFicha();
    // What the grid form reads at load: title, months, lines, regime, credit types.
    DadosGrade dadosGrade() const;

    int Linhas() const override;
    std::string NumeroLinhaConteudo(int linha) const override;
    std::string tipoLinha(int linha, int indice) const override;
    std::string Valores(int mes, int coluna, int linha) const override;
    void Valores(int mes, int coluna, int linha, const std::string& valor, bool& resultado) override;
    bool restauracaoFalhou() const override { return mRestauracaoFalhou; }
    // Writes of the old value made by the last refused write (0 when it was taken).
    int tentativasRestauracao() const { return mTentativas; }

private:
    E_FichaGenericoColunas& conteudo() const;

    const ConfiguracaoGrade& mConfig;
    zezav::Ficha* mFicha = nullptr;
    bool mRestauracaoFalhou = false;
    int mTentativas = 0;
};

}  // namespace zezav
