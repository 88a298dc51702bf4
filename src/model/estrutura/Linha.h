#pragma once
// One line of a sheet, as the line table describes it. Lines read from the table are shared
// read-only by the catalogue and by every statement (Colecao of shared_ptr<const Linha>); list
// and product sheets make further lines of their own, one per record row.

#include <cstdint>
#include <memory>
#include <string>

#include "core/Colecao.h"

namespace zezav {

class Linha {
public:
    // Order of the line within its sheet; its key in the sheet's collection is "L" & Sequencial.
    std::int16_t Sequencial() const { return mSequencial; }
    void Sequencial(std::int16_t valor) { mSequencial = valor; }
    // The line number formulas, line states and the value store use; 0 means no number.
    std::int16_t Item() const { return mItem; }
    void Item(std::int16_t valor) { mItem = valor; }
    // Number of the sheet the line belongs to.
    const std::string& Ficha() const { return mFicha; }
    void Ficha(std::string valor) { mFicha = std::move(valor); }
    const std::string& Tela() const { return mTela; }
    void Tela(std::string valor) { mTela = std::move(valor); }
    const std::string& Impressora() const { return mImpressora; }
    void Impressora(std::string valor) { mImpressora = std::move(valor); }

private:
    std::int16_t mSequencial = 0;
    std::int16_t mItem = 0;
    std::string mFicha;
    std::string mTela;
    std::string mImpressora;
};

// The lines of one sheet, keyed "L" & Sequencial, in the order the sheet shows them.
using ColecaoLinhas = Colecao<std::shared_ptr<const Linha>>;

}  // namespace zezav
