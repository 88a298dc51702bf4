/*
 * Keeps the print dialog's selections consistent as events arrive. Each change to the folders, the
 * statements or the box ends in regraOk, which recomputes mOk from the stored state. ok() then
 * copies the chosen statements and folder names into new shared collections, replacing the earlier
 * results.
 */
#include "printing/ModeloImprimirDemonstrativo.h"

#include "model/estrutura/Pasta.h"
#include "statement/S_FormLista.h"

namespace zezav {

void ModeloImprimirDemonstrativo::AtribuirPastas(const Colecao<Pasta*>& pastas) {
    std::vector<std::string> nomes;
    for (const auto& p : pastas) nomes.push_back(p.valor->Nome());
    AtribuirPastas(std::move(nomes));
}

void ModeloImprimirDemonstrativo::AtribuirPastas(std::vector<std::string> nomes) {
    mPastas = std::move(nomes);
    mPastasSelecionadas.clear();
    regraOk();
}

void ModeloImprimirDemonstrativo::AtribuirLista(const ColecaoDemonstrativosLista& lista) {
    mMatriz = S_FormLista::AtribuirLista(lista);
    if (mMatriz.linhas() > 0) S_FormLista::ordenarPorEmpresa(mMatriz);
    // Row numbers index the matrix just replaced and sorted, so old ones would point at other
    // statements. The empty event also ticks and locks the box.
    mDemonstrativos.clear();
    selecaoDemonstrativosAlterada({});
}

void ModeloImprimirDemonstrativo::selecaoDemonstrativosAlterada(std::vector<int> linhas) {
    mDemonstrativos = std::move(linhas);
    if (mDemonstrativos.size() != 1) {
        // Going through caixaAlterada drops the chosen folder rows as well. Selecting a single
        // statement later unlocks the box but leaves it ticked.
        if (!mCaixaMarcada) caixaAlterada(true);
        mCaixaHabilitada = false;
    } else {
        mCaixaHabilitada = true;
    }
    regraOk();
}

void ModeloImprimirDemonstrativo::caixaAlterada(bool marcada) {
    mCaixaMarcada = marcada;
    mPastasSelecionadas.clear();
    regraOk();
}

void ModeloImprimirDemonstrativo::selecaoPastasAlterada(std::vector<int> linhas) {
    // A disabled folder grid chooses nothing.
    if (pastasHabilitadas()) mPastasSelecionadas = std::move(linhas);
    else mPastasSelecionadas.clear();
    regraOk();
}

std::vector<int> ModeloImprimirDemonstrativo::todos() const {
    const int n = mMatriz.linhas();
    return S_FormLista::marcaDesmarcaTodas(static_cast<int>(mDemonstrativos.size()), n, n).selecionadas;
}

void ModeloImprimirDemonstrativo::ok() {
    mSelecaoDemonstrativo = std::make_shared<ColecaoDemonstrativosLista>(
        S_FormLista::armazenaDemonstrativosSelecionadosSelecaoMultipla(mMatriz, mDemonstrativos));
    mSelecaoPasta = std::make_shared<Colecao<std::string>>();
    if (mCaixaMarcada) {
        for (const auto& nome : mPastas) mSelecaoPasta->Add(nome);
    } else {
        // Rows count from 1: with three folders, row 3 reads mPastas[2], while rows 0 and 4 are
        // skipped.
        for (int linha : mPastasSelecionadas)
            if (linha >= 1 && linha <= static_cast<int>(mPastas.size()))
                mSelecaoPasta->Add(mPastas[static_cast<std::size_t>(linha) - 1]);
    }
}

void ModeloImprimirDemonstrativo::regraOk() {
    mOk = !mDemonstrativos.empty() && (mCaixaMarcada || !mPastasSelecionadas.empty());
}

}  // namespace zezav
