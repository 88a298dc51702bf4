#pragma once
// Contract of an operation attached to cells of a sheet: a calculation ("C") or a carried
// value ("T").

#include <string>

namespace zezav {

class IOperacao {
public:
    virtual ~IOperacao() = default;
    // "C" for a calculation, "T" for a carried value.
    virtual std::string Operacao() const = 0;
    // The calculation's formula, or the carried value's origin.
    virtual std::string Formula() const = 0;
};

}  // namespace zezav
