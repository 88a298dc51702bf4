#pragma once
// The running state of one check of one record: the record, its number and type as the items
// carry them, the pending list and the result so far. Every rule reports through it, so a rule
// reads as its row: the condition, then pendencia(code, field order).
//
// Internal to the import library.

#include <string>
#include <string_view>
#include <vector>

#include "core/Depuracao.h"
#include "import/E_ListaPendenciasImportacao.h"
#include "import/LeiturasImportacao.h"
#include "import/P_DemonstrativoImportacao.h"

namespace zezav {

class ChecagemRegistro {
public:
    ChecagemRegistro(const P_DemonstrativoImportacao& p, std::string_view registro, int numero,
                     const std::string& tipoRegistro, E_ListaPendenciasImportacao& lista)
        : mP(p), mRegistro(registro), mNumero(numero), mTipo(tipoRegistro), mLista(lista) {}

    std::string_view registro() const { return mRegistro; }
    // The characters at an offset (from 0) and width; fewer or none past the end.
    std::string_view campo(int deslocamento, int largura) const {
        return campoRegistro(mRegistro, static_cast<std::size_t>(deslocamento), static_cast<std::size_t>(largura));
    }

    // Appends one item for this record and refuses it.
    void pendencia(const std::string& codigo, const std::string& ordemCampo) {
        mP.inserirPendenciaImportacao(mLista, codigo, mNumero, mTipo, ordemCampo);
        mResultado = false;
    }
    // The numeric field check on a field of the record (width 0 stands for 14).
    bool numerico(std::string_view valor, const std::string& ordemCampo, int largura = 0) {
        if (mP.validarCampoNumericoImportacao(valor, mNumero, mTipo, ordemCampo, mLista, largura)) return true;
        mResultado = false;
        return false;
    }

    // True while no item has been added for the record.
    bool resultado() const { return mResultado; }

    // The error path of a per-sheet check: one item 900730 for the whole record, which is refused.
    void falhaInesperada() { pendencia("900730", ""); }

private:
    const P_DemonstrativoImportacao& mP;
    std::string_view mRegistro;
    int mNumero;
    const std::string& mTipo;
    E_ListaPendenciasImportacao& mLista;
    bool mResultado = true;
};

// Runs the body of a per-sheet check: a failure inside ends it with the record's item 900730
// (the items made before stay). The result: no item was added for the record.
template <class F>
bool executarChecagem(ChecagemRegistro& c, std::string_view ficha, F&& corpo) {
    const auto rotulo = [&] { return "P_DemonstrativoImportacao - validarImportacaoFicha" + std::string(ficha); };
    try {
        corpo();
    } catch (const std::exception& e) {
        depurar(rotuloErro(rotulo(), 5, e.what(), "zezav"));
        c.falhaInesperada();
    } catch (...) {
        depurar(rotuloErro(rotulo(), 5, "erro desconhecido", "zezav"));
        c.falhaInesperada();
    }
    return c.resultado();
}

// The row of a sheet in a per-sheet table; nullptr for a number the table lacks.
template <class Linha>
const Linha* linhaDaFicha(const std::vector<Linha>& tabela, std::string_view ficha) {
    for (const auto& f : tabela)
        if (f.ficha == ficha) return &f;
    return nullptr;
}

// Two-digit field order of a numbered field ("04").
inline std::string ordemCampo(int ordem) {
    std::string t = std::to_string(ordem);
    return t.size() < 2 ? "0" + t : t;
}

// The layout version of the file's header as a whole number (the 16-bit conversion of the
// text); a text that is not one throws, which a per-sheet check turns into its 900730 item.
int versaoLeiaute(std::string_view versao);

}  // namespace zezav
