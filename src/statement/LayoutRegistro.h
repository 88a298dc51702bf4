#pragma once
// Fixed-width records of the statement files, described once as data.
//
// Every file that holds a statement (the stored statement file, its backup copy, the delivery
// file, the import file, the receipt) is a run of fixed-width text records. A record family
// is a table of rows: field name, offset (from 0), width, kind, padding and alignment. One
// builder (MontadorRegistro) writes a record from field values and one reader (RegistroLido)
// slices a record into fields, both from that table, so a layout is never written twice.
//
// Widths and offsets count Windows-1252 characters, one byte each: a value is encoded first
// and measured afterwards, so an accented letter takes one place and a character the code page
// lacks becomes one "?" (the forms refuse such characters where they are typed). Inside the
// program texts stay UTF-8: the builder takes and gives UTF-8, the reader gives UTF-8 fields.
//
// Nothing here throws on bad data. A value that cannot be written in its field (a number that
// is not one, or that does not fit) is a failure the builder reports by field name, and the
// record keeps its width all the same; a record shorter than its family is read as if padded
// with blanks, and a numeric field that holds no number reads as nothing.
//
// Other layers add their own families the same way: a LayoutRegistro built from their rows.

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zezav {

// How a field is written and read.
enum class TipoCampo {
    // Left-aligned, blanks on the right, cut to the width. Read as it stands.
    Texto,
    // Right-aligned, "0" on the left ("7" in 2 is "07"). A value longer than the field is a
    // failure, never cut. Read as it stands.
    Zeros,
    // A code zero-filled like Zeros when it has a value, blank when it has none ("" is written
    // as blanks and read back ""). Read as it stands otherwise.
    ZerosOuBrancos,
    // A date AAAAMMDD, zero-filled like Zeros: "" is written "00000000", and eight "0" read back "".
    Data,
    // Numbers with implied decimals, no separator: amount (2 decimals), quantity (3), rate (4).
    // Digits right-aligned with "0" on the left; a negative value has "-" as its first character,
    // in place of the highest digit. A blank value is written as zero. Read as the model's text
    // with the decimal comma and exactly the kind's decimals ("1234,50").
    Valor,
    Quantidade,
    Aliquota,
    // A constant: the row's fixo text fills the field (fillers, fixed codes).
    Fixo,
};

enum class Alinhamento { Esquerda, Direita };

// One row of a layout.
struct CampoRegistro {
    std::string_view nome;
    int posicao = 0;  // offset of the first character, from 0
    int largura = 0;
    TipoCampo tipo = TipoCampo::Texto;
    // Constant content of a Fixo field (repeated to the width when shorter, e.g. "0").
    std::string_view fixo = {};

    // Padding character and alignment follow from the kind.
    char preenchimento() const;
    Alinhamento alinhamento() const;
    // Decimals of a numeric kind; 0 for the others.
    int casas() const;
};

// A record family: its name, its width and its fields in record order.
class LayoutRegistro {
public:
    LayoutRegistro(std::string familia, int largura, std::vector<CampoRegistro> campos);

    const std::string& familia() const { return mFamilia; }
    int largura() const { return mLargura; }
    const std::vector<CampoRegistro>& campos() const { return mCampos; }
    // Position of the field in campos(); -1 when the family has no such field.
    int indice(std::string_view nome) const;
    const CampoRegistro* campo(std::string_view nome) const;
    // "" when the rows make a sound layout (every field inside the record, none overlapping,
    // names unique, numeric fields wide enough for a sign and a digit); otherwise what is wrong.
    std::string verificar() const;
    // "" when the fields also cover every character of the record, without a gap.
    std::string verificarCobertura() const;

private:
    std::string mFamilia;
    int mLargura;
    std::vector<CampoRegistro> mCampos;
};

// A value that could not be written: the field, the value given and why.
struct FalhaCampo {
    std::string familia;
    std::string campo;
    std::string valor;
    std::string motivo;
    // "R01 / campo CNPJ: ..." for traces and messages.
    std::string descricao() const;
};

// Builds one record. It starts as the family's empty record (texts blank, codes, dates and
// numbers zero, constants in place); each campo() writes one field. A failed field keeps its
// empty form and is reported; later fields are still written.
class MontadorRegistro {
public:
    explicit MontadorRegistro(const LayoutRegistro& layout);

    MontadorRegistro& campo(std::string_view nome, std::string_view valorUtf8);
    MontadorRegistro& campo(int indice, std::string_view valorUtf8);

    bool valido() const { return mFalhas.empty(); }
    const std::vector<FalhaCampo>& falhas() const { return mFalhas; }
    // The record as UTF-8 text of exactly largura() characters.
    std::string registro() const;
    // The record as Windows-1252 bytes, exactly largura() bytes.
    const std::string& bytes() const { return mBytes; }

private:
    void falha(std::string_view campo, std::string_view valor, std::string motivo);

    const LayoutRegistro& mLayout;
    std::string mBytes;
    std::vector<FalhaCampo> mFalhas;
};

// Slices one record into its fields. A record shorter than the family is padded with blanks
// (curto() then tells), a longer one is cut.
class RegistroLido {
public:
    RegistroLido(const LayoutRegistro& layout, std::string_view registroUtf8);
    // The same from the record's Windows-1252 bytes as a file holds them (the import reads its
    // file so): nothing is converted on the way in.
    static RegistroLido deBytes(const LayoutRegistro& layout, std::string_view bytes);

    const LayoutRegistro& layout() const { return mLayout; }
    bool curto() const { return mCurto; }
    // The field as it stands (UTF-8); a Data field of all zeros reads "". "" for a name the
    // family lacks.
    std::string texto(std::string_view nome) const;
    std::string texto(int indice) const;
    // The same without blanks at either end.
    std::string aparado(std::string_view nome) const;
    // A numeric field as the model's text ("-1234,50"); nothing when it holds no number.
    std::optional<std::string> numero(std::string_view nome) const;
    std::optional<std::string> numero(int indice) const;
    // A Zeros field read as a whole number without leading zeros ("05" gives "5"); nothing
    // when it is not one (retirarZerosEsquerda).
    std::optional<std::string> inteiro(std::string_view nome) const;

private:
    struct Bytes {};
    RegistroLido(const LayoutRegistro& layout, std::string bytes, Bytes);
    std::string_view bruto(int indice) const;

    const LayoutRegistro& mLayout;
    std::string mBytes;  // Windows-1252, exactly the family's width
    bool mCurto = false;
};

// ---------------------------------------------------------------- number fields
// The field routines of the record numbers, for the callers that build a field by hand.

// A model number ("1234,5", "-0,05", "" as zero) as a numeric field of the kind and width:
// amount 14, quantity 12, rate 7. Nothing when the text is not a number or does not fit.
std::optional<std::string> formatarNumeroRegistro(std::string_view valor, TipoCampo tipo, int largura);
// A numeric field as the model's text with the kind's decimals; nothing when it holds no number.
std::optional<std::string> converterNumeroRegistro(std::string_view campo, TipoCampo tipo);

// The amount, quantity and rate fields of the stored and delivery records (14, 12, 7).
std::optional<std::string> formatarValorRegistro(std::string_view valor);
std::optional<std::string> formatarValor3CasasRegistro(std::string_view valor);
std::optional<std::string> formatarValor4CasasRegistro(std::string_view valor);
std::optional<std::string> converterValorRegistro(std::string_view campo);
std::optional<std::string> converterValor3CasasRegistro(std::string_view campo);
std::optional<std::string> converterValor4CasasRegistro(std::string_view campo);

// "0" added on the left up to tamanho; a longer value gives nothing.
std::optional<std::string> completarComZeros(std::string_view valor, int tamanho);
// "" when valor is exactly tamanho characters "0", else valor unchanged.
std::string limparCampoZerado(std::string_view valor, int tamanho);
// The decimal text of the 16-bit whole number that the blank-trimmed text holds ("05" gives
// "5", " 7" gives "7"); nothing when it is not one.
std::optional<std::string> retirarZerosEsquerda(std::string_view valor);

}  // namespace zezav
