#pragma once
// The printed sheets of a statement, as data: which layout prints each sheet number (and when,
// and how often), the labelled fields of the identification sheets, the title blocks of the
// line-and-column sheets, the record lines of the credit-list and retained-at-source sheets, and
// the captions and columns of the product sheets. S_ImpressaoFichas.cpp reads these rows with a
// few small routines; each table reads row by row as the printed page does.
//
// Positions are character columns 0 to 90 (a right limit of 0 means 90) and rows of 1/6 inch.

#include <string>
#include <string_view>
#include <vector>

#include "printing/RoteiroImpressao.h"

namespace zezav {

class E_Credito;
class E_Retido;

// ---------------------------------------------------------------------------- dispatch

enum class LayoutFicha {
    DadosIniciais,
    DadosCadastrais,
    DadosRepresResp,
    TresColunasMes,
    DuasColunasMes,
    DiscriminacaoValor,
    ControleCreditos,
    Creditos,
    Retidos,
    ProdutosMes,
    ProdutosAliquotaDiferenciada,
    ProdutosUnidadeMedida,
};

// What must hold before the layout is called; a sheet whose condition fails prints nothing.
enum class CondicaoFicha {
    Nenhuma,
    ProdutosCadastrados,     // the register holds a product
    ProdutosNaLoja,          // the calculation sheet's store holds a product
    CreditosSelecionados,    // the credit list holds a record
    RetidosSelecionados,     // the retained list holds a record
    RegimeNaoCumulativo,     // the regime's number is 1 (non-cumulative only)
    RegimeNaoSoNaoCumulativo,  // the regime's number is not 1
};

struct LinhaDespachoFicha {
    std::vector<std::string_view> numeros;
    CondicaoFicha condicao;
    LayoutFicha layout;
    bool porMes;  // once per month of the statement, else once
};

// Every sheet number of the catalogue; a number of no row prints nothing. The first row whose
// number matches and whose condition holds decides ("15B" and "25B" have two rows).
const std::vector<LinhaDespachoFicha>& despachoFichas();

// ---------------------------------------------------------------------------- identification

// How a field's text is shown.
enum class FormatoCampo {
    Texto,             // as stored
    CNPJ,              // 00.000.000/0000-00
    CPF,               // 000.000.000-00
    CEP,               // eight digits as 00000-000, leading zeros kept
    Data,              // AAAAMMDD as DD/MM/AAAA
    SimNao,            // "1" SIM, "2" NÃO, anything else nothing
    Retificador,       // "SIM" for a rectifying statement, else "NÃO"
    Recibo,            // the receipt number with its check digits, 0000000000-00
    SiglaMesAno,       // AAAAMM as JAN/2008
    Periodicidade,     // Mensal / Semestral
    Situacao,          // the special situation's caption ("Normal" for 0)
    Qualificacao,      // the contributor type's name
    TipoEntidade,      // the entity type's name under the statement's contributor type
    Regime,            // the regime's name
    NaturezaJuridica,  // NNN-N  -  description; the row is left out for an unknown code
    TipoLogradouro,    // the street type's name with its accents
};

// A test on a field of the content; a row prints when all of its tests hold.
struct CondicaoCampo {
    enum class Operador { NaoVazio, Igual, Diferente, NumeroDiferente };
    std::string_view campo;
    Operador operador;
    std::string_view valor;
};

// One item of a row: the label followed by the field's text, from column coluna (right-aligned
// ending at column 90 when direita). An empty campo prints the label alone.
struct ItemCampo {
    std::string_view rotulo;
    std::string_view campo;
    FormatoCampo formato = FormatoCampo::Texto;
    double coluna = 0;
    bool direita = false;
};

// A row of items side by side: each further item starts on the row of the first; the row ends
// where its last item ends. Then depois rows down when printed, depoisSempre rows down whether
// printed or not.
struct LinhaCampos {
    std::vector<ItemCampo> itens;
    std::vector<CondicaoCampo> quando = {};
    double depois = 0;
    double depoisSempre = 0;
};

// Sheet "01": the identification block in two columns, the period line in two columns, the
// classification lines and the nine option flags.
const std::vector<LinhaCampos>& dadosIniciaisEsquerda();
const std::vector<LinhaCampos>& dadosIniciaisDireita();
const std::vector<LinhaCampos>& dadosIniciaisPeriodoEsquerda();
const std::vector<LinhaCampos>& dadosIniciaisPeriodoDireita();
const std::vector<LinhaCampos>& dadosIniciaisClassificacao();
const std::vector<LinhaCampos>& dadosIniciaisOpcoes();
// The description of the credit method for the regime and the method; "" when none.
std::string_view descricaoMetodoCreditos(std::string_view regime, std::string_view metodo);
inline constexpr std::string_view cROTULO_METODO_CREDITOS = "Método de Determinação dos Créditos: ";
inline constexpr double cCOLUNA_DESCRICAO_METODO = 29.5;
inline constexpr std::string_view cAVISO_METODO_CREDITOS =
    "O método de determinação dos créditos eleito pela pessoa jurídica deverá ser aplicado consistentemente em todos "
    "os meses do ano-calendário e, igualmente, na apuração do crédito relativo ao PIS/Pasep e à Cofins.";

// Sheet "02"; sheet "03" in two blocks under their bold titles.
const std::vector<LinhaCampos>& dadosCadastrais();
inline constexpr std::string_view cTITULO_REPRESENTANTE = "DADOS DO REPRESENTANTE DA PESSOA JURÍDICA";
inline constexpr std::string_view cTITULO_RESPONSAVEL = "DADOS DO RESPONSÁVEL PELO PREENCHIMENTO";
const std::vector<LinhaCampos>& dadosRepresentante();
const std::vector<LinhaCampos>& dadosResponsavel();

// ---------------------------------------------------------------------------- line-and-column sheets

// The title block of a month page of the two- and three-column sheets, from the row marked 0
// (the line walk follows it): steps in the regular style.
Roteiro tituloColunasMes(std::string_view numeroFicha);
// Marks the title blocks use (the layouts leave them to these blocks).
inline constexpr int cMARCA_TITULO = 0;

// ---------------------------------------------------------------------------- credit records

// One line of a credit record's block, from column 5.
struct LinhaCredito {
    enum class Tipo {
        Texto,    // rotulo and the field as stored
        CNPJ,     // rotulo and the field as a CNPJ
        Origem,   // "Origem do Crédito: ", the field, or "Não se aplica" for the cumulative type
        TipoCred, // "Tipo de Crédito: ", the field, or "Não se aplica" for the cumulative type
        Periodo,  // rotulo and the year; "Mês: " and the month's name on the same line, from colunaMes
        Evento,   // "Evento: " and the event; "Data do Evento: " and its date ending at column 90
        Valor,    // rotulo; the amount ending at column 90 on the same line
    };
    Tipo tipo;
    std::string_view rotulo;
    const std::string& (E_Credito::*campo)() const;
    double colunaMes = 41;
};

struct LayoutCredito {
    std::vector<std::string_view> fichas;
    std::vector<LinhaCredito> linhas;
};

// The eight record layouts; nullptr for a sheet of none.
const LayoutCredito* layoutCredito(std::string_view numeroFicha);
inline constexpr double cCOLUNA_TEXTO_REGISTRO = 5;
inline constexpr std::string_view cNAO_SE_APLICA = "Não se aplica";

// ---------------------------------------------------------------------------- retained at source

struct LinhaRetido {
    std::string_view rotulo;
    const std::string& (E_Retido::*campo)() const;
    bool cnpj = false;     // the field as a CNPJ, after the label on its line
    bool valor = false;    // the amount ending at column 90 on the label's line (from column 33)
};
// Rows 2 to 5 of a record's block (row 1 is the order number with the paying source).
const std::vector<LinhaRetido>& blocoRetido();
inline constexpr std::string_view cROTULO_FONTE_PAGADORA = "CNPJ da Fonte Pagadora: ";
inline constexpr double cCOLUNA_VALOR_RETIDO = 33;

struct TotalRetido {
    std::string_view rotulo;
    std::string_view seletor;  // S_Retido's field selector
};
const std::vector<TotalRetido>& totaisRetidos();

// ---------------------------------------------------------------------------- products

// Differentiated rates (AD) or rates per unit of measure (AU).
enum class FamiliaProduto { AD, AU };

// The caption row of a calculation sheet's header.
struct CabecalhoProdutos {
    std::vector<std::string_view> fichas;
    std::string_view legenda;   // at 0 to 90, left
    int largura;                // width of the value block
    std::string_view grupo;     // centred over the value block, ruled underneath
};
const CabecalhoProdutos* cabecalhoProdutos(std::string_view numeroFicha);

// How a value of a product row is shown.
enum class FormatoValor { Valor, Quantidade, Aliquota2, Aliquota4 };

struct ColunaProduto {
    std::string_view legenda;
    double legendaEsquerda, legendaDireita;
    int alinhamentoLegenda;
    FormatoValor formato;
    double esquerda, direita;  // of the values, right-aligned
};
// The four columns of a calculation sheet of the family.
const std::vector<ColunaProduto>& colunasProdutos(FamiliaProduto familia);
inline constexpr double cCOLUNA_DESCRICAO_PRODUTO = 9;

// The product registers ("04A" to "05B").
struct LegendaRegistro {
    std::string_view texto;
    double esquerda, direita;
};
// The captions of the first header row beside "Discriminação" (centred).
const std::vector<LegendaRegistro>& legendasRegistro(FamiliaProduto familia);
struct ColunasRegistro {
    double fimCodigo;        // code and description end here
    double colunaDescricao;  // the description starts here
    double unidadeEsquerda, unidadeDireita;  // AU only (0, 0 for AD)
    double pisEsquerda, pisDireita, cofinsEsquerda, cofinsDireita;
};
const ColunasRegistro& colunasRegistro(FamiliaProduto familia);

// The page limits of the list layouts: a block whose first row (or caption) would end below
// cLIMITE_BLOCOS starts a new page; a product row starts one past cLIMITE_PRODUTOS.
inline constexpr double cLIMITE_BLOCOS = 52;
inline constexpr double cLIMITE_PRODUTOS = 65;

}  // namespace zezav
