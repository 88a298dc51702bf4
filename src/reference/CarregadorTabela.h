#pragma once
// What every table loader shares: reading the table's text, walking its rows and telling why a
// load failed. A loader's Construir returns the whole table or nothing, never a part of it;
// when it returns nothing, Falha() names the fault with a message code of the message table
// (with the table, the row and the item as substitutes) and the fault was traced.

#include <functional>
#include <string>
#include <string_view>

#include "core/TabelaXml.h"

namespace zezav {

// Message codes of the table faults.
namespace MensagemTabela {
inline constexpr std::string_view cILEGIVEL = "997010";           // #1 could not be read
inline constexpr std::string_view cMAL_FORMADA = "997020";        // #1 not well formed / a non-row node
inline constexpr std::string_view cATRIBUTO_AUSENTE = "997030";   // #1, row #2: attribute #3 missing
inline constexpr std::string_view cNUMERO_INVALIDO = "997040";    // #1, row #2: #3 is not a valid number
inline constexpr std::string_view cVALIDADE_INVALIDA = "997050";  // #1, row #2: #3 is not MM/AAAA
inline constexpr std::string_view cLINHAS_OBRIGATORIAS = "997060";// #1: row #2 is not what the program needs (#3)
}  // namespace MensagemTabela

// Why a load failed. Empty code: no fault.
struct FalhaTabela {
    std::string CodigoMensagem;
    std::string Tabela;  // file name
    int Linha = 0;       // 1-based row, 0 when the fault is not of one row
    std::string Item;    // attribute, element or detail
    bool existe() const { return !CodigoMensagem.empty(); }
};

// Thrown inside a loader for a fault of one row; CarregadorTabela turns it into its FalhaTabela.
class ErroLinhaTabela : public ErroTabela {
public:
    ErroLinhaTabela(std::string_view codigo, std::string item)
        : ErroTabela(std::string(codigo) + " " + item), mCodigo(codigo), mItem(std::move(item)) {}
    const std::string& codigo() const { return mCodigo; }
    const std::string& item() const { return mItem; }

private:
    std::string mCodigo;
    std::string mItem;
};

// The path property and the fault record of a loader, and the common walk.
class CarregadorTabela {
public:
    const std::string& caminho() const { return mCaminho; }
    void caminho(std::string valor) { mCaminho = std::move(valor); }
    const FalhaTabela& Falha() const { return mFalha; }

protected:
    // Reads and parses the table and calls porLinha for each row with its 1-based number.
    // porLinha throws ErroLinhaTabela (or ErroTabela) for a faulty row. Returns False, with
    // Falha() set and traced under rotulo, when anything failed.
    bool percorrer(std::string_view rotulo, const std::function<void(const LinhaTabela&, int)>& porLinha);
    // Records a fault of the whole table (not of one row) and traces it.
    void falhar(std::string_view rotulo, std::string_view codigo, int linha, std::string item);
    // Takes over the fault of another table read on the way (it was traced there).
    void repassar(const FalhaTabela& falha) { mFalha = falha; }

private:
    std::string mCaminho;
    FalhaTabela mFalha;
};

// ---- conversions that a row's values go through (each throws ErroLinhaTabela) ----

// A whole number within the 16-bit range (blanks around it ignored).
int inteiro16(std::string_view texto, const char* item);
// A whole number of the attribute (required) within the 16-bit range.
int atributoInteiro16(const LinhaTabela& linha, const char* nome);
// A validity month MM/AAAA -> AAAAMM, strictly: two-digit month 01..12, slash, four-digit year.
long anoMesValidade(std::string_view texto, const char* item);
// The leading number of a text, as a loose reading of a code: blanks skipped, digits up to the
// first other character, 0 when there is none.
long valorNumerico(std::string_view texto);
// The last child element with that exact name, or an empty node.
pugi::xml_node filhoElemento(const LinhaTabela& linha, const char* nome);

}  // namespace zezav
