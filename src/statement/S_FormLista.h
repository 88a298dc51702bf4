#pragma once
// Service: the statement lists of the selection dialogs (open, delete, backup, restore, print,
// delivery, transmission, registration-data recovery). One process-wide instance, reached
// through F_Servicos.
//
// It turns a list of V_DemonstrativoLista rows into the list array a grid shows (rows 1..N,
// columns 0..13, column 13 empty), gives each cell's display text, and turns the grid's current
// row or selected rows back into rows. The grid itself is the desktop's (statement/ui/GradeLista):
// this service only sees its current row, its selected rows in the order they were selected and
// its row count. It keeps no list of its own; each array belongs to the dialog that asked for it.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Depuracao.h"
#include "statement/MatrizLista.h"
#include "statement/V_DemonstrativoLista.h"

namespace zezav {

class Demonstrativo;
class S_CNPJ;
class S_Calendario;
class S_Demonstrativo;

class S_FormLista {
public:
    void ServicoDemonstrativo(std::shared_ptr<S_Demonstrativo> servico) { mServicoDemonstrativo = std::move(servico); }
    const std::shared_ptr<S_Demonstrativo>& ServicoDemonstrativo() const { return mServicoDemonstrativo; }
    // The statement layer cannot reach the registry: the display services are handed in (a
    // service of its own is used while none is).
    void ServicoCNPJ(std::shared_ptr<S_CNPJ> servico) { mServicoCNPJ = std::move(servico); }
    void ServicoCalendario(std::shared_ptr<S_Calendario> servico) { mServicoCalendario = std::move(servico); }

    // The columns of the list array, one per property of V_DemonstrativoLista.
    static constexpr int cColCNPJ = 0;
    static constexpr int cColPeriodicidade = 1;
    static constexpr int cColMesAno = 2;
    static constexpr int cColNomeEmpresarial = 3;
    static constexpr int cColSituacaoEspecial = 4;
    static constexpr int cColDataSituacaoEspecial = 5;
    static constexpr int cColTipo = 6;
    static constexpr int cColTransmitido = 7;
    static constexpr int cColNomeArquivoArmazenamento = 8;
    static constexpr int cColDesenquadramento = 9;
    static constexpr int cColDataDesenquadramento = 10;
    static constexpr int cColVersaoVUZ = 11;
    static constexpr int cColVersaoCompilacao = 12;

    // The list array of the rows, in their order (the dialog binds it to its grid, orders it and
    // binds it again). An empty list gives an array without rows.
    static MatrizLista AtribuirLista(const ColecaoDemonstrativosLista& lista);
    // The same array, for a list read again after a change (the delete dialog).
    static MatrizLista AtualizarLista(const ColecaoDemonstrativosLista& lista) { return AtribuirLista(lista); }
    // The order of the open and delete lists: company name ascending, periodicity ascending,
    // month descending, statement type descending, CNPJ ascending, all as text.
    static void ordenarPorEmpresa(MatrizLista& matriz);

    // The display text of a cell: the CNPJ laid out, the periodicity, month and type named, the
    // special situation's caption, the event date as dd/mm/aaaa; any other column as stored.
    // A special-situation code that names no situation shows as stored.
    std::string formataColuna(int coluna, std::string_view texto);

    // The select-all toggle behind the "Todos" buttons, from the number of rows selected now and
    // the grid's and array's row counts: the rows to select afterwards (none, or 1..N in order)
    // and the OK button's new state (nothing: unchanged, when the grid has no rows).
    struct MarcacaoTodas {
        std::vector<int> selecionadas;
        std::optional<bool> ok;
    };
    static MarcacaoTodas marcaDesmarcaTodas(int selecionadasAgora, int linhasGrade, int linhasMatriz);

    // The row of the grid's current row (1..N), or an empty list when there is none (0 or less).
    static ColecaoDemonstrativosLista armazenaDemonstrativosSelecionadosSelecaoUnica(const MatrizLista& matriz,
                                                                                  int linhaAtual);
    // The selected rows, in the order given (the order the user selected them).
    static ColecaoDemonstrativosLista armazenaDemonstrativosSelecionadosSelecaoMultipla(
        const MatrizLista& matriz, const std::vector<int>& selecionadas);
    // The open statement as a one-row list, with the running program's version and development
    // version; an empty list when no statement is open (or its profile is gone).
    static ColecaoDemonstrativosLista armazenaDemonstrativoCorrente(const Demonstrativo* aberto,
                                                                    const std::string& versaoVUZ,
                                                                    const std::string& versaoCompilacao);

private:
    S_CNPJ& cnpj();
    S_Calendario& calendario();

    Rastro mRastro{"S_FormLista"};
    std::shared_ptr<S_Demonstrativo> mServicoDemonstrativo;
    std::shared_ptr<S_CNPJ> mServicoCNPJ;
    std::shared_ptr<S_Calendario> mServicoCalendario;
};

}  // namespace zezav
