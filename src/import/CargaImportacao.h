#pragma once
// What the import's record loader reads besides the record-field description: the line order of
// the line-sheet records that older layouts wrote in another order.
//
// Below layout 200 the records of sheets 06B and 16B carried no value for line 13, and those of
// the summaries 15A, 25A, 15B and 25B carried lines 3 and 5 (and the last lines of 15B and 25B)
// after the others. One row per sheet tells, line by line, which value of the record the line
// takes; one mapper loads them all.

#include <string_view>
#include <vector>

namespace zezav {

struct LeiauteLinhasImportacao {
    // What a line takes: value n (from 1) of the record; 0 for the amount zero.
    static constexpr int cZERO = 0;

    std::string_view ficha;
    std::vector<int> valores;  // valores[L - 1]: what line L takes
    // The line whose column-1 value comes from the record of column 2 that follows this one for
    // the same sheet and month (its own value when no such record follows); in column 2 it takes
    // the amount zero. 0 when the sheet has no such line.
    int linhaColuna2Seguinte = 0;
};

// The row of a sheet in a layout version; nullptr when its records carry line n in value n.
const LeiauteLinhasImportacao* leiauteLinhasImportacao(std::string_view ficha, int versao);

}  // namespace zezav
