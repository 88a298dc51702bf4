#pragma once
// The rules of the print dialog "Imprimir Demonstrativo", without a display: the stored
// statements in the dialog's order, the folders, the statement and folder selections (in the
// order the user made them), the box "Demonstrativo completo", and Ok. The desktop dialog
// (FrmDemonstrativoImprimir) forwards its grids' and buttons' events here and shows the state.
//
// Check-box rule: unless exactly one statement is selected the box is ticked and disabled
// (several statements always print whole); with one it is enabled and keeps its value.
// The box: the folder grid is enabled exactly while it is unticked, and a change of it clears
// the folder selection. Ok rule: at least one statement, and the box ticked or a folder chosen.

#include <memory>
#include <string>
#include <vector>

#include "core/Colecao.h"
#include "statement/MatrizLista.h"
#include "statement/V_DemonstrativoLista.h"

namespace zezav {

class Pasta;

class ModeloImprimirDemonstrativo {
public:
    // The folder names, in the collection's order.
    void AtribuirPastas(const Colecao<Pasta*>& pastas);
    void AtribuirPastas(std::vector<std::string> nomes);
    // The statement array of the rows, ordered by company name ascending, periodicity
    // ascending, month/year descending, statement type descending and CNPJ ascending (as text).
    void AtribuirLista(const ColecaoDemonstrativosLista& lista);
    const MatrizLista& matriz() const { return mMatriz; }
    const std::vector<std::string>& pastas() const { return mPastas; }

    // ---- events
    // The statement rows selected now (1..N, in the order selected): check-box rule, Ok rule.
    void selecaoDemonstrativosAlterada(std::vector<int> linhas);
    // The box clicked (or set by the check-box rule).
    void caixaAlterada(bool marcada);
    // The folder rows selected now (1..n, in the order selected): Ok rule.
    void selecaoPastasAlterada(std::vector<int> linhas);
    // "&Todos": the statement rows to select now, all of them unless all were selected.
    std::vector<int> todos() const;
    // Ok: the two selections are made.
    void ok();

    // ---- state
    bool caixaMarcada() const { return mCaixaMarcada; }
    bool caixaHabilitada() const { return mCaixaHabilitada; }
    bool pastasHabilitadas() const { return !mCaixaMarcada; }
    bool okHabilitado() const { return mOk; }
    const std::vector<int>& demonstrativosSelecionados() const { return mDemonstrativos; }
    const std::vector<int>& pastasSelecionadas() const { return mPastasSelecionadas; }
    // Nothing until Ok.
    const std::shared_ptr<ColecaoDemonstrativosLista>& SelecaoDemonstrativo() const { return mSelecaoDemonstrativo; }
    const std::shared_ptr<Colecao<std::string>>& SelecaoPasta() const { return mSelecaoPasta; }

private:
    void regraOk();

    MatrizLista mMatriz;
    std::vector<std::string> mPastas;
    std::vector<int> mDemonstrativos;
    std::vector<int> mPastasSelecionadas;
    bool mCaixaMarcada = true;
    bool mCaixaHabilitada = false;
    bool mOk = false;
    std::shared_ptr<ColecaoDemonstrativosLista> mSelecaoDemonstrativo;
    std::shared_ptr<Colecao<std::string>> mSelecaoPasta;
};

}  // namespace zezav
