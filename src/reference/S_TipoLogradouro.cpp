#include "reference/S_TipoLogradouro.h"

#include "core/Programa.h"
#include "core/Texto.h"

namespace zezav {

std::shared_ptr<ColecaoTiposLogradouro> F_TipoLogradouro::Construir() {
    auto r = std::make_shared<ColecaoTiposLogradouro>();
    bool ok = percorrer("F_TipoLogradouro - Construir", [&](const LinhaTabela& linha, int) {
        auto t = std::make_shared<E_TipoLogradouro>();
        t->codigo(atributoInteiro16(linha, "Cod"));
        t->Nome(linha.filho("DESCRICAO"));
        r->Add(t);
    });
    return ok ? r : nullptr;
}

S_TipoLogradouro::S_TipoLogradouro() : mTipos(std::make_shared<ColecaoTiposLogradouro>()) {}

void S_TipoLogradouro::recarregarTipoLogradouro() {
    if (mTipos) mTipos->Limpar();
}

ColecaoTiposLogradouro& S_TipoLogradouro::tipos() {
    if (mTipos->Count() == 0) {
        F_TipoLogradouro f;
        f.caminho(Programa::caminhoTabela("TipoLogradouro.xml").string());
        if (auto c = f.Construir()) mTipos = std::move(c);
    }
    return *mTipos;
}

std::shared_ptr<ColecaoTiposLogradouro> S_TipoLogradouro::obterTodosTipoLogradouro() {
    tipos();
    return mTipos;
}

std::string S_TipoLogradouro::obterNomeTipoLogradouroPorTextoMaiusculo(std::string_view texto) {
    for (const auto& e : tipos())
        if (TiraAcentos(e.valor->Nome()) == texto) return e.valor->Nome();
    return {};
}

std::string S_TipoLogradouro::TiraAcentos(std::string_view texto) {
    std::string m = maiusculas(texto);
    std::string r;
    r.reserve(m.size());
    for (std::size_t i = 0; i < m.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(m[i]);
        // The accented capitals are all two-byte sequences C3 80..C3 9D.
        if (b == 0xC3 && i + 1 < m.size()) {
            unsigned cp = 0xC0 + (static_cast<unsigned char>(m[i + 1]) & 0x3F);
            char sem = 0;
            switch (cp) {
                case 0xC0: case 0xC1: case 0xC2: case 0xC3: case 0xC4: sem = 'A'; break;
                case 0xC8: case 0xC9: case 0xCA: case 0xCB: sem = 'E'; break;
                case 0xCC: case 0xCD: case 0xCE: case 0xCF: sem = 'I'; break;
                case 0xD2: case 0xD3: case 0xD4: case 0xD5: case 0xD6: sem = 'O'; break;
                case 0xDA: case 0xDC: sem = 'U'; break;
                case 0xD1: sem = 'N'; break;
                case 0xC7: sem = 'C'; break;
                case 0xDD: sem = 'Y'; break;
                default: break;
            }
            if (sem) {
                r.push_back(sem);
                ++i;
                continue;
            }
        }
        r.push_back(m[i]);
    }
    return r;
}

}  // namespace zezav
