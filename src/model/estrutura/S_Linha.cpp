/*
 * Splits the line table into one collection per sheet and caches each under "F" plus the sheet
 * number. Lookup and availability check both load while the cache is empty, so a failed read is
 * tried again on the next call. Clearing the cache brings back that same state.
 */
#include "model/estrutura/S_Linha.h"

#include "core/Programa.h"
#include "model/estrutura/F_Linha.h"

namespace zezav {

void S_Linha::carregar() {
    F_Linha fabrica;
    fabrica.XMLLinhas(Programa::caminhoTabela("Linhas.xml").string());
    auto todas = fabrica.Construir();
    if (!todas) {
        depurar("S_Linha - carregar - tabela de linhas ilegível");
        return;
    }
    // Each sheet's lines form one run of the table; a new group starts at every change of sheet.
    std::string atual;
    std::shared_ptr<ColecaoLinhas> grupo;
    auto fecharGrupo = [&] {
        if (!atual.empty() && grupo && grupo->Count() > 0) mLinhas.Add(grupo, "F" + atual);
    };
    for (const auto& e : *todas) {
        const auto& linha = e.valor;
        // For lines of sheets 06A, 06A, 07A, the third stores "F06A" with two lines and opens a
        // new group.
        if (!grupo || linha->Ficha() != atual) {
            fecharGrupo();
            grupo = std::make_shared<ColecaoLinhas>();
            atual = linha->Ficha();
        }
        grupo->Add(linha, "L" + std::to_string(linha->Sequencial()));
    }
    // No change of sheet follows the last run, so it is stored here.
    fecharGrupo();
}

std::shared_ptr<const ColecaoLinhas> S_Linha::obterLinhasDaFicha(const std::string& numeroFicha) {
    return protegido<std::shared_ptr<const ColecaoLinhas>>("S_Linha - obterLinhasDaFicha", nullptr, [&] {
        if (mLinhas.Count() == 0) carregar();
        return mLinhas.Item("F" + numeroFicha);
    });
}

bool S_Linha::linhasCarregadas() {
    return protegido("S_Linha - linhasCarregadas", false, [&] {
        if (mLinhas.Count() == 0) carregar();
        return mLinhas.Count() > 0;
    });
}

void S_Linha::recarregarLinhas() { mLinhas.Limpar(); }

}  // namespace zezav
