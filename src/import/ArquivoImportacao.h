#pragma once
// The records of an import file, split once. Both phases of the import read the file through
// this one reader, so the driver never loads a record the structure check did not see.
//
// The rule is the file's: a record is the text from the start of the file, or from just after a
// CR LF, up to the next CR LF; a line that no CR LF ends is not a record, and the records end at
// the first empty line (nothing after it is read). Records keep their bytes as the file holds
// them (Windows-1252, one byte a character), so positions are bytes.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zezav {

class ArquivoImportacao {
public:
    // Record numbers are 16-bit in the file's counters: a file of more records is refused
    // before any record is checked.
    static constexpr int cMAXIMO_REGISTROS = 32767;

    ArquivoImportacao() = default;
    // Splits a text already in memory.
    explicit ArquivoImportacao(std::string texto);

    // Reads the whole file and splits it. False when it cannot be read (no records then).
    bool ler(const std::string& nomeArquivo);

    // Number of records (at most cMAXIMO_REGISTROS + 1: the split stops there).
    int Quantidade() const { return static_cast<int>(mRegistros.size()); }
    // True when the file holds more than cMAXIMO_REGISTROS records.
    bool ExcedeLimite() const { return Quantidade() > cMAXIMO_REGISTROS; }
    // Record n (from 1) without its line end; "" for any number outside 1..Quantidade().
    std::string_view Registro(int numero) const;
    // The whole file text.
    const std::string& Texto() const { return mTexto; }

private:
    void dividir();

    std::string mTexto;
    // (start, length) of each record in mTexto; offsets, so copies and moves stay valid.
    std::vector<std::pair<std::size_t, std::size_t>> mRegistros;
};

}  // namespace zezav
