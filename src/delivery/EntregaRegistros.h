#pragma once
// What the delivery routines share about the records of a file held as Windows-1252 bytes.

#include <string>
#include <string_view>
#include <vector>

#include "core/Decimal.h"

namespace zezav {

// The records of a file and, for a statement part, its first three records and its summary
// records at their stored widths.
struct RegistrosEntrega {
    // Every CR LF-terminated record, in order; they point into the text they were cut from.
    std::vector<std::string_view> linhas;
    std::string R01, R02, R03;
    // Records of the PIS/Pasep ("R15") and Cofins ("R25") summary sheets, in file order.
    std::vector<std::string> r15, r25;
    // The summary letter: the fourth character of the first R15 record; 0 without one.
    char letraResumo = '\0';

    // Fills R01 to R03 and the summary records from linhas (a statement part).
    void prepararDemonstrativo();
};

// A whole file's bytes (the delivery and receipt files are read as bytes: their widths and
// check values are the bytes'); false when it cannot be read.
bool lerBytesArquivo(const std::string& caminho, std::string& bytes);
// The records of a text; text after the last CR LF is no record.
RegistrosEntrega separarRegistros(std::string_view bytes);
// A fixed-length copy: cut, or padded with blanks on the right.
std::string ajustado(std::string_view registro, std::size_t largura);
// The amount of a 14-character amount field; zero when it holds no number.
Decimal valorCampo(std::string_view campo14);

}  // namespace zezav
