#pragma once
// Service: sheet catalogue (sheet numbers, columns, line states, new sheets), operations
// (calculations and carried values) and the line rules of every sheet.
// The member sections below are kept apart: catalogue, operations, line rules.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Colecao.h"
#include "core/Depuracao.h"
#include "model/estrutura/F_Ficha.h"
#include "model/motor/EnderecoCelula.h"
#include "model/motor/Operacoes.h"
#include "reference/Credito.h"
#include "reference/Produto.h"

namespace zezav {

class S_CNPJ;
class S_CPF;
class S_Linha;
class E_FichaGenericoColunas;
class IFichasDemonstrativo;
class S_Calendario;
class S_Credito;
class S_Demonstrativo;
class S_Form;
class S_Mensagem;
class S_Meses;
class S_Produto;
class S_Retido;
class Perfil;

class S_Ficha {
public:
    // ---------------------------------------------------------------- injected services
    void ServicoCNPJ(std::shared_ptr<S_CNPJ> servico) { mServicoCNPJ = std::move(servico); }
    const std::shared_ptr<S_CNPJ>& ServicoCNPJ() const { return mServicoCNPJ; }
    void ServicoCredito(std::shared_ptr<S_Credito> servico) { mServicoCredito = std::move(servico); }
    const std::shared_ptr<S_Credito>& ServicoCredito() const { return mServicoCredito; }
    void ServicoRetido(std::shared_ptr<S_Retido> servico) { mServicoRetido = std::move(servico); }
    const std::shared_ptr<S_Retido>& ServicoRetido() const { return mServicoRetido; }
    void ServicoDemonstrativo(std::shared_ptr<S_Demonstrativo> servico) { mServicoDemonstrativo = std::move(servico); }
    const std::shared_ptr<S_Demonstrativo>& ServicoDemonstrativo() const { return mServicoDemonstrativo; }
    void ServicoForm(std::shared_ptr<S_Form> servico) { mServicoForm = std::move(servico); }
    const std::shared_ptr<S_Form>& ServicoForm() const { return mServicoForm; }
    void ServicoMensagem(std::shared_ptr<S_Mensagem> servico) { mServicoMensagem = std::move(servico); }
    const std::shared_ptr<S_Mensagem>& ServicoMensagem() const { return mServicoMensagem; }
    void ServicoMeses(std::shared_ptr<S_Meses> servico) { mServicoMeses = std::move(servico); }
    const std::shared_ptr<S_Meses>& ServicoMeses() const { return mServicoMeses; }
    void ServicoCPF(std::shared_ptr<S_CPF> servico) { mServicoCPF = std::move(servico); }
    const std::shared_ptr<S_CPF>& ServicoCPF() const { return mServicoCPF; }
    void ServicoCalendario(std::shared_ptr<S_Calendario> servico) { mServicoCalendario = std::move(servico); }
    const std::shared_ptr<S_Calendario>& ServicoCalendario() const { return mServicoCalendario; }
    void ServicoProdutos(std::shared_ptr<S_Produto> servico) { mServicoProdutos = std::move(servico); }
    const std::shared_ptr<S_Produto>& ServicoProdutos() const { return mServicoProdutos; }

    // ---------------------------------------------------------------- catalogue
    // (sheet numbers, columns, line states, ObterNovaFichaPorNumero, obterNomeColuna, ...)

    // The line service that gives the catalogue's templates their lines. When none is set the
    // service makes one of its own on first use (and reloads it with recarregarFichas).
    void ServicoLinha(std::shared_ptr<S_Linha> servico);
    const std::shared_ptr<S_Linha>& ServicoLinha();

    // A fresh sheet for filling: its own content, the catalogue's line collection. Loads the
    // catalogue on first use. nullptr for a number the catalogue lacks (numbers compare
    // exactly), when the tables cannot be read, or on any failure while building; nothing is
    // shown. The caller owns the sheet.
    std::unique_ptr<Ficha> ObterNovaFichaPorNumero(const std::string& numero);
    // Empties the catalogue, so the next request reads the tables again.
    void recarregarFichas();
    // Column title of a sheet's column for the pending-item list; "" for any other pair.
    std::string obterNomeColuna(const std::string& numFicha, std::int16_t coluna) const;
    // Help context number of a sheet number or screen name; 0 for anything else.
    std::int16_t obterHelpContextIDPorFicha(std::string_view numFicha) const;

    // Sheet numbers.
    static constexpr std::string_view cDadosIniciais = "01";
    static constexpr std::string_view cDadosCadastrais = "02";
    static constexpr std::string_view cDadosRepresentanteResponsavel = "03";
    static constexpr std::string_view cCadastroProdutosAliquotasDiferenciadas = "04A";
    static constexpr std::string_view cCadastroProdutosAliquotasDiferenciadasSubst = "04B";
    static constexpr std::string_view cCadastroProdutosUnidadeDeProduto = "05A";
    static constexpr std::string_view cCadastroProdutosUnidadeDeProdutoSubst = "05B";
    static constexpr std::string_view cApuracaoPISNaoCumulativoMercadoInterno = "06A";
    static constexpr std::string_view cApuracaoPISNaoCumulativoImportacao = "06B";
    static constexpr std::string_view cCalculoPISNaoCumulativoIncidenciaTotal = "07A";
    static constexpr std::string_view cCalculoPISNaoCumulativoIncidenciaParcial = "07B";
    static constexpr std::string_view cCalculoPISCumulativo = "08A";
    static constexpr std::string_view cCalculoPISInstituicoes = "08B";
    static constexpr std::string_view cCalculoPISEntidades = "08C";
    static constexpr std::string_view cCalculoPISAliquotasDiferenciadas = "09A";
    static constexpr std::string_view cCalculoPISAliquotasDiferenciadasSubstituto = "09B";
    static constexpr std::string_view cCalculoPISAliquotasUnidade = "10A";
    static constexpr std::string_view cCalculoPISAliquotasUnidadeSubstituto = "10B";
    static constexpr std::string_view cControleDiferimentoAdicionadosPis = "11";
    static constexpr std::string_view cControleDiferimentoDiferidosPis = "12";
    static constexpr std::string_view cCreditosPisNaoCumulativo = "13A";
    static constexpr std::string_view cCreditosPisSucedidasNaoCumulativo = "13B";
    static constexpr std::string_view cControlePisNaoCumulativo = "14";
    static constexpr std::string_view cResumoPisCumulativo = "15A";
    static constexpr std::string_view cResumoPisNaoCumulativo = "15B";
    static constexpr std::string_view cApuracaoCofinsNaoCumulativoMercadoInterno = "16A";
    static constexpr std::string_view cApuracaoCofinsNaoCumulativoImportacao = "16B";
    static constexpr std::string_view cCalculoCofinsNaoCumulativoIncidenciaTotal = "17A";
    static constexpr std::string_view cCalculoCofinsNaoCumulativoIncidenciaParcial = "17B";
    static constexpr std::string_view cCalculoCofinsCumulativo = "18A";
    static constexpr std::string_view cCalculoCofinsInstituicoes = "18B";
    static constexpr std::string_view cCalculoCofinsEntidades = "18C";
    static constexpr std::string_view cCalculoCofinsAliquotasDiferenciadas = "19A";
    static constexpr std::string_view cCalculoCofinsAliquotasDiferenciadasSubstituto = "19B";
    static constexpr std::string_view cCalculoCofinsAliquotasUnidade = "20A";
    static constexpr std::string_view cCalculoCofinsAliquotasUnidadeSubstituto = "20B";
    static constexpr std::string_view cControleDiferimentoAdicionadosCofins = "21";
    static constexpr std::string_view cControleDiferimentoDiferidosCofins = "22";
    static constexpr std::string_view cCreditosCofinsNaoCumulativo = "23A";
    static constexpr std::string_view cCreditosCofinsSucedidasNaoCumulativo = "23B";
    static constexpr std::string_view cControleCofinsNaoCumulativo = "24";
    static constexpr std::string_view cResumoCofinsCumulativo = "25A";
    static constexpr std::string_view cResumoCofinsNaoCumulativo = "25B";
    static constexpr std::string_view SaldosCreditosTransferidosPis = "26A";
    static constexpr std::string_view SaldosCreditosAte3112Pis = "26B";
    static constexpr std::string_view SaldosContribuicoesCreditosDiferidosPis = "27A";
    static constexpr std::string_view SaldosContribuicoesCreditosEm3112Pis = "27B";
    static constexpr std::string_view SaldosCreditosTransferidosCofins = "28A";
    static constexpr std::string_view SaldosCreditosAte3112Cofins = "28B";
    static constexpr std::string_view SaldosContribuicoesCreditosDiferidosCofins = "29A";
    static constexpr std::string_view SaldosContribuicoesCreditosEm3112Cofins = "29B";
    static constexpr std::string_view cDemonstrativoPisCofinsRetidosFonte = "30";

    // Screen names that stand for a screen where a sheet number is expected (help only).
    static constexpr std::string_view cTelaImprimirRecibo = "Imprimir Recibo";
    static constexpr std::string_view cTelaTransmitirDemonstrativo = "Transmitir Demonstrativo";

    // Column numbers; one value serves different meanings on different sheet families.
    static constexpr std::string_view cColReceita = "01";
    static constexpr std::string_view cColBaseDecalculo = "02";
    static constexpr std::string_view cColContribuicao = "03";
    static constexpr std::string_view cColTribMercadoInterno = "01";
    static constexpr std::string_view cColNaoTribMercadoInterno = "02";
    static constexpr std::string_view cColDeExportacao = "03";
    static constexpr std::string_view cColRegimeNaoCumulativo = "01";
    static constexpr std::string_view cColRegimeCumulativo = "02";
    static constexpr std::string_view cColRegimeSomenteCumulativo = "01";
    static constexpr std::string_view cColVendasValorAD = "01";
    static constexpr std::string_view cColBaseCalculoAD = "02";
    static constexpr std::string_view cColImpostoAliquotaAD = "03";
    static constexpr std::string_view cColImpostoValorApuradoAD = "04";
    static constexpr std::string_view cColVendasValorAU = "01";
    static constexpr std::string_view cColVendasQuantidadeAU = "02";
    static constexpr std::string_view cColImpostoAliquotaAU = "03";
    static constexpr std::string_view cColImpostoValorApuradoAU = "04";
    static constexpr std::string_view cColBaseCalculoRetido = "01";
    static constexpr std::string_view cColPisPasepRetido = "02";
    static constexpr std::string_view cColCofinsRetido = "03";
    static constexpr std::string_view cColContribuicaoAdicionada = "01";
    static constexpr std::string_view cColContribuicaoDiferida = "02";
    static constexpr std::string_view cColCreditoAdicionado = "03";
    static constexpr std::string_view cColCreditoApuradoMes = "04";
    static constexpr std::string_view cColCreditoApuradoTotal = "05";
    static constexpr std::string_view cColCreditoDescontado = "06";
    static constexpr std::string_view cColCreditoDiferidoMesesAnteriores = "07";
    static constexpr std::string_view cColCreditoDiferidoMes = "08";
    static constexpr std::string_view cColSaldoDisponivel = "09";

    // Column titles and headers of the sheet forms and prints.
    static constexpr std::string_view cNome3Coluna01ApuracaoNaoCumulativo = "Tributada no Mercado Interno";
    static constexpr std::string_view cNome3Coluna02ApuracaoNaoCumulativo = "Não Tributada no Mercado Interno";
    static constexpr std::string_view cNome3Coluna03ApuracaoNaoCumulativo = "de Exportação";
    static constexpr std::string_view cNomeCabecalhoApuracaoNaoCumulativo = "Vinculados à Receita";
    static constexpr std::string_view cNome3Coluna01CalculoNaoCumulativo = "Receita";
    static constexpr std::string_view cNome3Coluna02CalculoNaoCumulativo = "Base de Cálculo";
    static constexpr std::string_view cNome3Coluna03CalculoNaoCumulativo = "Contribuição";
    static constexpr std::string_view cNomeCabecalhoCalculoNaoCumulativo = "  ";
    static constexpr std::string_view cNome2Coluna01Resumo = "Regime Não-Cumulativo";
    static constexpr std::string_view cNome2Coluna02Resumo = "Regime Cumulativo";
    static constexpr std::string_view cNomeColuna01GenericoUmaColuna = "Valor";
    static constexpr std::string_view cNomeColuna01GenericoUmaColunaResumo = "Regime Cumulativo";
    static constexpr std::string_view cNomeCabecalhoGenericoUmaColuna = " ";

    // Line states of a line per month and column, with the colour of the value's text (decimal
    // RGB number, red in the low byte) and the symbol of the grid's state column.
    static constexpr std::string_view cLC = "LC";      // typed by the user
    static constexpr std::string_view cLNC = "LNC";    // not captured in this month and column
    static constexpr std::string_view cLCA = "LCA";    // computed, the user may overwrite
    static constexpr std::string_view cLCNA = "LCNA";  // computed, locked
    static constexpr std::string_view cLTA = "LTA";    // carried, the user may overwrite
    static constexpr std::string_view cLTNA = "LTNA";  // carried, locked
    static constexpr std::string_view cCorLC = "0";
    static constexpr std::string_view cCorLNC = "0";
    static constexpr std::string_view cCorLCA = "0";
    static constexpr std::string_view cCorLCNA = "16711680";
    static constexpr std::string_view cCorLTA = "0";
    static constexpr std::string_view cCorLTNA = "16711680";
    static constexpr std::string_view cSimboloLC = " ";
    static constexpr std::string_view cSimboloLNC{"\0", 1};
    static constexpr std::string_view cSimboloLCA = "=>";
    static constexpr std::string_view cSimboloLCNA = "=";
    static constexpr std::string_view cSimboloLTA = ">>";
    static constexpr std::string_view cSimboloLTNA = ">=";

    // Comparison operators of the carried-value checks of the verification, which lives in
    // its own library and names them.
    static constexpr std::string_view cOperadorIgual = "=";
    static constexpr std::string_view cOperadorMaior = ">";
    static constexpr std::string_view cOperadorMenor = "<";


    // ---------------------------------------------------------------- operations
    // Records a calculation of line linha (state "LCA" or "LCNA") at the end of colCalculos.
    static void adicionarCalculo(ColecaoOperacoes& colCalculos, int linha, const std::string& tipo,
                                 const std::string& formula, bool positivo);
    // Records a carried value into linhaDestino ("01") when linhaOrigem is not empty and the
    // destination is one of the blank-separated lines of listaLinhas (the LTA or LTNA list).
    static void adicionarTransporte(ColecaoOperacoes& colCalculos, const std::string& listaLinhas,
                                    const std::string& tipo, const std::string& linhaDestino,
                                    const std::string& linhaOrigem, bool formula, bool positivo);
    // State of a line: the first of the lists LC, LNC, LCA, LCNA, LTA, LTNA that holds the line
    // number written with formato ("00"; "000" on the product sheets); "ERRO" when none does.
    static std::string PesquisarLinha(const std::string& linha, const std::string& linhasLC,
                                      const std::string& linhasLNC, const std::string& linhasLCA,
                                      const std::string& linhasLCNA, const std::string& linhasLTA,
                                      const std::string& linhasLTNA, const std::string& formato);
    static std::string PesquisarLinha(const std::string& linha, const ListasLinhas& listas, const std::string& formato);
    // The same for many lines at once: the state of each line of linhas, the lists read once
    // (a sheet of thousands of record rows asks for every row on every change).
    static std::vector<std::string> PesquisarLinhas(const std::vector<std::string>& linhas, const ListasLinhas& listas,
                                                    const std::string& formato);
    // Registers, for every month, column and operation of conteudo, one listener per cell that
    // the operation's text reads, on the content holding that cell (conteudo itself, or the
    // statement's sheet named by an "F" operand). Operands naming no cell of the statement are
    // skipped. The listeners an earlier call left are taken off first, so wiring a content
    // again never doubles them.
    void associarOuvidoresDeAlteracaoDeValor(E_FichaGenericoColunas& conteudo, IFichasDemonstrativo* demonstrativo);
    // One operation's listeners: one per cell its text reads, filed on the content holding the
    // cell and remembered by conteudo (E_FichaGenericoColunas::registrarOuvidor). A text that
    // cannot be read, or an operand naming a sheet the statement lacks, is skipped (traced),
    // or thrown as ErroFormula when estrito.
    static void ligarOperacao(E_FichaGenericoColunas& conteudo, int mes, int coluna,
                              const std::shared_ptr<IOperacao>& operacao, IFichasDemonstrativo* demonstrativo,
                              bool estrito = false);
    // The listener of one cell an operation reads (ref, placed in the operation's month and
    // column), as ligarOperacao files each.
    static void ligarReferencia(E_FichaGenericoColunas& conteudo, int mes, int coluna,
                                const std::shared_ptr<IOperacao>& operacao, const ReferenciaCelula& ref,
                                IFichasDemonstrativo* demonstrativo, bool estrito);
    // A cycle of operations over the given stores (a cell whose value feeds, through operations,
    // its own operation), as the cells around it, the first repeated at the end; empty when the
    // operations form none.
    static std::vector<EnderecoCelula> procurarCicloOperacoes(const std::vector<E_FichaGenericoColunas*>& conteudos);


    // ---------------------------------------------------------------- sums over lists
    // The summary sheets (15A, 15B, 25A, 25B) and the credit-control sheets (14, 24) carry sums
    // over the rows of the product calculation sheets and of the credit lists. A sum names its
    // rows by position, so it is rebuilt whenever a list changes: the carried values into the
    // target lines are replaced, with exactly their listeners, and (outside loading) the new
    // totals are written at once, a dropped sum leaving its line at zero. The groups of sums
    // are data (model/TabelasSomas.h).

    // Sum formulas over one column of a list: "F" & sheet & "/L" & row & "/C" & column terms
    // joined by " + " in list order, the row being the item's position in the whole list, with
    // three digits at least for products and for every record of a credit list, two for the
    // credit filters. "" when no item is taken. The filtered builders take the items whose
    // field (credit type, the record's regime, the first seven characters of the product code)
    // equals valorFiltro (igual) or differs from it.
    static std::string montarFormulaSomaProdutos(const ColecaoProdutos& itens, const std::string& numFicha,
                                                 const std::string& numColuna);
    static std::string montarFormulaSomaProdutos(const ColecaoCreditos& itens, const std::string& numFicha,
                                                 const std::string& numColuna);
    static std::string montarFormulaSomaCreditosPorTipo(const ColecaoCreditos& itens, const std::string& numFicha,
                                                        const std::string& numColuna, const std::string& valorFiltro,
                                                        bool igual);
    static std::string montarFormulaSomaCreditosPorRegime(const ColecaoCreditos& itens, const std::string& numFicha,
                                                          const std::string& numColuna, const std::string& valorFiltro,
                                                          bool igual);
    static std::string montarFormulaSomaProdutosPorCodigo(const ColecaoProdutos& itens, const std::string& numFicha,
                                                          const std::string& numColuna, const std::string& valorFiltro,
                                                          bool igual);
    // Takes out of operacoes (a month and column of alvo) every carried value into the line
    // numLinhaDestino, together with the listeners it holds; calculations and carried values
    // into other lines keep their places, and the listeners that other operations hold on
    // alvo's cells stay. The statement and the list's store are not read.
    static void removeCalculosObservadores(IFichasDemonstrativo* demonstrativo, E_FichaGenericoColunas* lojaLista,
                                           ColecaoOperacoes& operacoes, const std::string& numLinhaDestino,
                                           E_FichaGenericoColunas& alvo);
    // Lines 02 to 05 of the summaries after the products of a product calculation sheet
    // changed, in every month of the statement. chave: the statement's classification and
    // options. avaliar False (loading): only the wiring. False, with the sums as they were,
    // when they cannot be rebuilt (the reason is traced); a refused total after the wiring
    // changed also answers False (the caller puts its products back and rebuilds).
    bool InserirCalculosProdutos(const ColecaoProdutos& produtos, IFichasDemonstrativo* demonstrativo,
                                 const ChaveAspectoLinha& chave, const std::string& numFichaProduto, bool avaliar);
    // The sums of sheets 14 and 24 and of the summaries after a record of a credit list was
    // inserted (codTipoCreditoRemovido "") or removed. The lists hold one set of amounts per
    // record whatever the month, so their sums live in the statement's first month only; the
    // later months of those lines stay at zero. The new totals stand whatever their dependents
    // answer, so a removed record's amounts always leave the sums. False, with the sums as
    // they were, when they cannot be rebuilt.
    // acrescimo, when given, tells that the change was a record appended at the end of the
    // list: a sum already built over the list as it was takes the record's one term instead of
    // being built again (the result is the same).
    bool inserirCalculosCreditos(const ColecaoCreditos& creditos, IFichasDemonstrativo* demonstrativo,
                                 const ChaveAspectoLinha& chave, const std::string& numFichaCredito,
                                 const std::string& codTipoCreditoRemovido, bool avaliar,
                                 const AcrescimoLista* acrescimo = nullptr);
    // Gives every credit list and product calculation content of the profile the rebuild of
    // the sums it feeds (the statement builder, once every content is wired).
    static void instalarCalculosListas(const std::shared_ptr<S_Ficha>& servico, const Perfil& perfil);


    // ---------------------------------------------------------------- line rules
    // The rules themselves are data tables (model/RegrasLinha.h); these routines apply them to
    // one sheet, month and column of a value store.

    // Gives the lines of one column of a line-and-column sheet their lists and appends the
    // column's calculations and carried values to colCalculos. The six lists are emptied first:
    // nothing is inherited from a previous column or month. The month, first month and the four
    // rate flags take no part in any rule. A sheet without line rules gets empty lists and no
    // operation (True). A missing or non-numeric qualification, entity type or regime records
    // nothing and answers False; validarEnquadramentoRegras gives the message to show.
    bool AtribuirAspectoLinha(const std::string& fichaAtual, ColecaoOperacoes& colCalculos,
                              std::string& linhasLC, std::string& linhasLNC, std::string& linhasLCA,
                              std::string& linhasLCNA, std::string& linhasLTA, std::string& linhasLTNA,
                              int colunaAtual, const std::string& mesAtual, const std::string& primeiroMes,
                              const std::string& tipoContribuinte, const std::string& tipoEntidade,
                              const std::string& regime, const std::string& aliquotasDiferenciadasContribuinte,
                              const std::string& aliquotasUnidadeContribuinte,
                              const std::string& aliquotasDiferenciadasSubstituto,
                              const std::string& aliquotasUnidadeSubstituto, const std::string& creditosTransferidos,
                              const std::string& apuracaoCreditosImportacao);
    // The same with the statement's key values.
    bool AtribuirAspectoLinha(const std::string& fichaAtual, ColecaoOperacoes& colCalculos, ListasLinhas& listas,
                              int colunaAtual, const ChaveAspectoLinha& chave);

    // Product calculation sheets: the state of each of quantidadeLinhas product rows (001 ...)
    // in one column and the row's calculation or carried value. The lists are emptied first.
    // Any other sheet or a column outside 1 to 4 gets nothing.
    void AtribuirAspectoLinhaProduto(const std::string& numeroFicha, ColecaoOperacoes& colCalculos,
                                     std::string& linhasLC, std::string& linhasLNC, std::string& linhasLCA,
                                     std::string& linhasLCNA, std::string& linhasLTA, std::string& linhasLTNA,
                                     int quantidadeLinhas, int coluna, bool transportaDoPis);
    void AtribuirAspectoLinhaProduto(const std::string& numeroFicha, ColecaoOperacoes& colCalculos,
                                     ListasLinhas& listas, int quantidadeLinhas, int coluna, bool transportaDoPis);
    // Whether a Cofins product sheet carries sales and base (or quantity) from its PIS/Pasep
    // twin, by the statement's qualification and entity type.
    static bool TransportaProdutoDoPis(const std::string& numeroFicha, const std::string& qualificacaoPJ,
                                       const std::string& tipoEntidade);

    // "" when the key's classification is complete; otherwise the message code
    // (cMSG_ENQUADRAMENTO_INVALIDO) with, in campo, the caption of the first bad field for #1.
    static std::string validarEnquadramentoRegras(const ChaveAspectoLinha& chave, std::string* campo = nullptr);

    // The rules of one sheet as the value store's rule callback (E_FichaGenericoColunas::
    // definirTiposDasLinhas): line-and-column sheets by the key's classification, product
    // calculation sheets with quantidadeLinhas rows and the carry flag of the key. Empty (no
    // rules) for any other sheet.
    std::function<void(int mes, int coluna, ColecaoOperacoes& calculos, ListasLinhas& listas)>
    regraAspectoLinha(const std::string& numeroFicha, const ChaveAspectoLinha& chave, int quantidadeLinhas = 0);


private:
    Rastro mRastro{"S_Ficha"};
    std::shared_ptr<S_CNPJ> mServicoCNPJ;
    std::shared_ptr<S_Credito> mServicoCredito;
    std::shared_ptr<S_Retido> mServicoRetido;
    std::shared_ptr<S_Demonstrativo> mServicoDemonstrativo;
    std::shared_ptr<S_Form> mServicoForm;
    std::shared_ptr<S_Mensagem> mServicoMensagem;
    std::shared_ptr<S_Meses> mServicoMeses;
    std::shared_ptr<S_CPF> mServicoCPF;
    std::shared_ptr<S_Calendario> mServicoCalendario;
    std::shared_ptr<S_Produto> mServicoProdutos;

    // ---------------------------------------------------------------- catalogue state
    void carregarFichas();
    F_Ficha mFabricaFicha;
    std::shared_ptr<S_Linha> mServicoLinha;
    bool mLinhaPropria = false;  // mServicoLinha was made here, not injected
    // Templates keyed "F" & number, in table order; nullptr until loaded (and after a failed load).
    std::unique_ptr<Colecao<std::shared_ptr<const Ficha>>> mFichas;



    // ---------------------------------------------------------------- operations state



    // ---------------------------------------------------------------- line rules state


};

}  // namespace zezav
