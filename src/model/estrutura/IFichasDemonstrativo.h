#pragma once
// What the recalculation engine needs of the open statement and of the contents it reads.
//
// The statement entity lives in a later layer, so the engine sees it through IFichasDemonstrativo:
// the statement answers with the content of one of its sheets (through its profile), and the
// engine reads cells of that content through ILeituraCelulas. Neither interface owns anything.

#include <string>
#include <string_view>

namespace zezav {

class IConteudoValor;

// Cell reading of a sheet content: every content class whose sheet a formula can name
// implements it (the line-and-column store, the credit, product and retained lists).
class ILeituraCelulas {
public:
    virtual ~ILeituraCelulas() = default;
    // Text of the cell (month index, column, line). Throws std::out_of_range outside the content.
    virtual std::string Valores(int mes, int coluna, int linha) const = 0;
};

// The open statement as the engine sees it.
class IFichasDemonstrativo {
public:
    virtual ~IFichasDemonstrativo() = default;
    // Content of the statement's sheet with that number ("06A"); nullptr when the profile lacks
    // the sheet. The statement keeps ownership.
    virtual IConteudoValor* ConteudoFicha(std::string_view numero) const = 0;
};

}  // namespace zezav
