#pragma once
// The list array of a selection dialog: rows 1 to N, columns 0 to 13 of texts, one row per
// listed statement (S_FormLista fills columns 0 to 12). The grid of the dialog shows it; the
// dialog orders its rows and reads the rows the user chose back from it.

#include <array>
#include <string>
#include <vector>

namespace zezav {

class MatrizLista {
public:
    static constexpr int cPRIMEIRA_COLUNA = 0;
    static constexpr int cULTIMA_COLUNA = 13;
    static constexpr int cCOLUNAS = cULTIMA_COLUNA + 1;

    // One key of an order: a column, compared as text, ascending or descending.
    struct Chave {
        int coluna;
        bool crescente;
    };

    MatrizLista() = default;
    explicit MatrizLista(int linhas) { redimensionar(linhas); }

    // Rows 1..linhas, every cell empty.
    void redimensionar(int linhas);
    // The upper bound of the rows (N); 0 without rows.
    int linhas() const { return static_cast<int>(mLinhas.size()); }
    // The cell; throws std::out_of_range outside rows 1..N and columns 0..13.
    const std::string& valor(int linha, int coluna) const;
    void valor(int linha, int coluna, std::string texto);
    // Orders rows 1..N by the keys, the first deciding first; rows equal in every key keep
    // their order.
    void ordenar(const std::vector<Chave>& chaves);

private:
    using Linha = std::array<std::string, cCOLUNAS>;
    Linha& linha(int linha, int coluna);
    std::vector<Linha> mLinhas;
};

}  // namespace zezav
