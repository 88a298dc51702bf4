#pragma once
// What a monthly grid asks of its sheet's controller: the content's line count, line numbers,
// line states and values, and the validated write of one cell. The controllers of the four
// configurations answer it over the sheet's content (ControladorColunas); table tests answer
// it with made-up states and a store of their own.
//
// Rows are grid rows (the line's Sequencial); the state index is K * (month - 1) + column; a
// value is addressed by month, sheet column and line number.

#include <string>
#include <vector>

namespace zezav {

class IControladorColunas {
public:
    virtual ~IControladorColunas() = default;
    // The content's line count: the largest line number of the sheet.
    virtual int Linhas() const = 0;
    // The line number shown in a grid row, as text.
    virtual std::string NumeroLinhaConteudo(int linha) const = 0;
    virtual std::string tipoLinha(int linha, int indice) const = 0;
    virtual std::string Valores(int mes, int coluna, int linha) const = 0;
    // Writes a cell; resultado False when the content refused the value, and then the cell's
    // earlier value has been written back.
    virtual void Valores(int mes, int coluna, int linha, const std::string& valor, bool& resultado) = 0;
    // True when the last refused write could not be undone by writing the earlier value back.
    virtual bool restauracaoFalhou() const { return false; }
};

// One line of the sheet as the grid lays it out.
struct LinhaGrade {
    int sequencial = 0;  // its grid row
    int item = 0;        // its line number; 0 for a line without values
    std::string tela;    // its screen text
};

// An entry of the credit-type list of sheets "14" and "24".
struct TipoCreditoGrade {
    std::string selecao;  // the short caption the list shows
    int codigo = 0;       // its block holds the lines codigo * 100 + 1 to codigo * 100 + 14
};

// What the grid form reads of the statement and the sheet when it loads.
struct DadosGrade {
    std::string numeroFicha;
    std::string titulo;              // the sheet's screen title, maybe of two lines (CR LF)
    int meses = 1;                   // months of the statement: 1 monthly, 6 semiannual
    std::vector<LinhaGrade> linhas;  // in Sequencial order
    std::string regimeApuracao;      // the statement's regime ("1" total, "2" partial, "3")
    std::vector<TipoCreditoGrade> tiposCredito;  // the types whose regime is not cumulative
};

}  // namespace zezav
