/*
 * Passes simple commands on to VUZ, or fills an About box from it before showing the box modally.
 * Without a dialog factory or a dialog, the About commands do nothing.
 */
#include "shell/AcoesSimples.h"

#include <chrono>
#include <cstdio>

#include "shell/VUZ.h"

namespace zezav {

void A_FecharDemonstrativo::executa() { mVUZ.fecharDemonstrativo(); }

void A_SairVUZ::executa() { mVUZ.Sair(); }

void A_SobreVUZ::executa() {
    auto* fabrica = mVUZ.Dialogos();
    if (!fabrica) return;
    auto dialogo = fabrica->criarSobre();
    if (!dialogo) return;
    dialogo->preencheSiglaVUZ(mVUZ.getNome());
    dialogo->preencheDataVersao(mVUZ.dataVersao(), mVUZ.tipoCompilacao());
    dialogo->URL(mVUZ.URLSiteZOV());
    dialogo->exibirModal();
}

void A_SobreTAB::executa() {
    auto* fabrica = mVUZ.Dialogos();
    if (!fabrica) return;
    auto dialogo = fabrica->criarSobreTabelas();
    if (!dialogo) return;
    dialogo->preencheDataVersao(formatarDataVersao(mVUZ.getDataVersao()));
    dialogo->preencheDescricaoVersao(mVUZ.getDescricaoVersao());
    dialogo->URL(mVUZ.URLSiteZOV());
    dialogo->exibirModal();
}

void A_AcessarSiteZOV::executa() { mVUZ.acessarURL(mVUZ.URLSiteZOV()); }

std::string formatarDataVersao(const std::string& texto) {
    unsigned d = 0, m = 0;
    int a = 0;
    char fim = 0;
    // The final %c catches text after the year: "5/3/2024" fills three fields and becomes
    // "05/03/2024", while "05/03/2024x" fills four and is returned unchanged.
    if (std::sscanf(texto.c_str(), "%2u/%2u/%4d%c", &d, &m, &a, &fim) != 3 || a < 1000) return texto;
    const std::chrono::year_month_day data{std::chrono::year{a}, std::chrono::month{m}, std::chrono::day{d}};
    // ok() checks the calendar too, so 31/02/2024 comes back as it was given.
    if (!data.ok()) return texto;
    auto doisDigitos = [](unsigned v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
    return doisDigitos(d) + "/" + doisDigitos(m) + "/" + std::to_string(a);
}

}  // namespace zezav
