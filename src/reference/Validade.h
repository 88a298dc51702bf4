#pragma once
// The validity window of a table row (product, credit type, legal nature), in year-months
// AAAAMM. A window either has a last month or explicitly has none; the tables write "no end"
// as an empty FIM, which the entities keep as 0.

#include <optional>

namespace zezav {

class Validade {
public:
    // The tables' convention for an open end.
    static constexpr long cSEM_FIM = 0;

    // From inicio on, with no end.
    static constexpr Validade desde(long inicio) { return Validade(inicio, std::nullopt); }
    // From inicio to fim, both months included.
    static constexpr Validade entre(long inicio, long fim) { return Validade(inicio, fim); }
    // As a table row keeps it: fim == cSEM_FIM means no end.
    static constexpr Validade deTabela(long inicio, long fim) {
        return fim == cSEM_FIM ? desde(inicio) : entre(inicio, fim);
    }

    constexpr long inicio() const { return mInicio; }
    constexpr std::optional<long> fim() const { return mFim; }
    constexpr bool temFim() const { return mFim.has_value(); }

    // Whether the year-month lies in the window.
    constexpr bool valeEm(long anoMes) const { return mInicio <= anoMes && (!mFim || anoMes <= *mFim); }
    // Whether the window shares at least one month with the period primeiro..ultimo.
    constexpr bool sobrepoe(long primeiro, long ultimo) const {
        return mInicio <= ultimo && (!mFim || *mFim >= primeiro);
    }

private:
    constexpr Validade(long inicio, std::optional<long> fim) : mInicio(inicio), mFim(fim) {}
    long mInicio;
    std::optional<long> mFim;  // nullopt: the window never ends
};

}  // namespace zezav
