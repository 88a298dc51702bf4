/*
 * Holds the main window's menus, toolbar and print-button entries as one flat list, with the
 * structure carried by order and number instead of nesting. A level 1 row belongs to the heading
 * before it and a level 2 row to the submenu before it, so moving a row can change its parent. The
 * sections follow one another: three menus, toolbar positions 1 to 14, then the entries of button
 * 8. What codigo refers to depends on tipo: rows of type Ajuda carry a help context from S_Ajuda,
 * the other rows that run something a MenuOpcoes code.
 */
#include "shell/ComandosJanela.h"

#include "core/S_Ajuda.h"
#include "shell/MenuOpcoes.h"

namespace zezav {

namespace {

using L = ComandoJanela::Lugar;
using T = ComandoJanela::Tipo;
using M = MenuOpcoes;

// A menu separator at the given level; the table uses level 1 throughout. Its empty controle means
// it cannot be found by name, and code 0 with confirmaAntes false leaves nothing to run or commit.
// The values are positional, so reordering the fields of ComandoJanela means changing this
// function, botaoSeparador and the table rows together.
constexpr ComandoJanela separador(int nivel) { return {L::Menu, nivel, "", "", "", T::Separador, 0, false}; }
// Toolbar separators take an index of their own, so the numbering runs without a gap: separators
// at 1, 7, 9, 11 and 13, buttons at 2 to 6, 8, 10, 12 and 14. Inserting one means renumbering
// those after it, and also the 8 in the entry rows if btnImprimir moves.
constexpr ComandoJanela botaoSeparador(int indice) { return {L::Botao, indice, "", "", "", T::Separador, 0, false}; }

}  // namespace

// The table is returned by reference and does not change once built, so callers may keep pointers
// to its rows while the program runs. A code is no unique key:
// cIMPRIMIR_FICHA_CORRENTE_DEMONSTRATIVO stands in a menu item, in button 8 and in entry "-11". To
// find one row, use controle, which is unique among the rows that have one.
const std::vector<ComandoJanela>& comandosJanela() {
    // Built on the first call, and C++ makes that happen once even when several threads call. The
    // string_view fields point at literals, which live as long as the program; a text composed at
    // run time would leave them dangling. As an example of the order, mnuDemImprimir at level 1
    // opens a submenu, the three level 2 rows after it fill it, and mnuDemConfigurarImpressao,
    // back at level 1, ends it. Shortcuts must stay distinct across the table, and the letters
    // marked with & distinct within one menu.
    static const std::vector<ComandoJanela> tabela = {
        // ------------------------------------------------------------ "&Demonstrativo"
        {L::Menu, 0, "mnuDemonstrativo", "&Demonstrativo", "", T::Cabecalho, M::cDEMONSTRATIVO, false},
        {L::Menu, 1, "mnuDemNovo", "&Novo ...", "Ctrl+N", T::Comando, M::cNOVO_DEMONSTRATIVO, true},
        {L::Menu, 1, "mnuDemAbrir", "&Abrir ...", "Ctrl+A", T::Comando, M::cABRIR_DEMONSTRATIVO, true},
        separador(1),
        {L::Menu, 1, "mnuDemFechar", "&Fechar", "Ctrl+F", T::Comando, M::cFECHAR_DEMONSTRATIVO, true},
        separador(1),
        {L::Menu, 1, "mnuDemExcluir", "&Excluir ...", "Ctrl+E", T::Comando, M::cEXCLUIR_DEMONSTRATIVO, true},
        separador(1),
        {L::Menu, 1, "mnuDemVerificarPendencias", "Verificar &Pendências", "Ctrl+P", T::Comando,
         M::cVERIFICAR_PENDENCIAS_DEMONSTRATIVO, true},
        {L::Menu, 1, "mnuDemGravarDemonstrativoEntregaZOV", "&Gravar Demonstrativo para Entrega à ZIZ...", "Ctrl+G",
         T::Comando, M::cGRAVAR_DEMONSTRATIVO_PARA_ENTREGA, true},
        separador(1),
        {L::Menu, 1, "mnuDemTransmitirViaInternet", "&Transmitir via Internet...", "Ctrl+T", T::Comando,
         M::cTRANSMITIR_DEMONSTRATIVO, true},
        separador(1),
        {L::Menu, 1, "mnuDemImprimir", "&Imprimir", "", T::Submenu, 0, false},
        {L::Menu, 2, "mnuDemImpDemonstrativo", "De&monstrativo...", "Ctrl+M", T::Comando, M::cIMPRIMIR_DEMONSTRATIVO, true},
        {L::Menu, 2, "mnuDemImpFichaCorrenteDemonstrativo", "&Ficha Corrente", "Ctrl+I", T::Comando,
         M::cIMPRIMIR_FICHA_CORRENTE_DEMONSTRATIVO, true},
        {L::Menu, 2, "mnuDemImpRecibo", "Reci&bo...", "Ctrl+B", T::Comando, M::cIMPRIMIR_RECIBO, true},
        {L::Menu, 1, "mnuDemConfigurarImpressao", "&Configurar Impressão...", "", T::Comando, M::cCONFIGURAR_IMPRESSAO,
         false},
        separador(1),
        {L::Menu, 1, "mnuDemSair", "&Sair", "Ctrl+R", T::Comando, M::cSAIR, true},
        // ------------------------------------------------------------ "&Ferramentas"
        {L::Menu, 0, "mnuUtilitarios", "&Ferramentas", "", T::Cabecalho, M::cUTILITARIOS, false},
        {L::Menu, 1, "mnuUtilGravarCopiaSeguranca", "Gravar Cópia de &Segurança...", "", T::Comando,
         M::cGRAVAR_COPIA_SEGURANCA, true},
        {L::Menu, 1, "mnuUtilRestaurarCopiaSeguranca", "&Restaurar Cópia de Segurança...", "", T::Comando,
         M::cRESTAURAR_COPIA_SEGURANCA, true},
        {L::Menu, 1, "mnuUtilRecuperarDadosCadastrais", "Recuperar &Dados Cadastrais...", "", T::Comando,
         M::cRECUPERAR_DADOS_CADASTRAIS, true},
        {L::Menu, 1, "mnuUtilImportarDemonstrativo", "&Importar Demonstrativo", "", T::Importar,
         M::cIMPORTAR_DEMONSTRATIVO, true},
        // Enabled only while no statement is open: nothing to commit.
        {L::Menu, 1, "mnuUtilAtualizarTabelas", "Atualizar &Tabelas", "", T::Comando, M::cATUALIZAR_TABELAS, false},
        {L::Menu, 1, "mnuUtilAtualizarAjuda", "Atualizar o &Ajuda", "", T::AtualizarAjuda, M::cATUALIZAR_AJUDA, true},
        // ------------------------------------------------------------ "&Ajuda"
        {L::Menu, 0, "mnuAjuda", "&Ajuda", "", T::Cabecalho, M::cAJUDA, false},
        {L::Menu, 1, "mnuAjuConteudo", "&Conteúdo", "", T::Ajuda, S_Ajuda::cAjudaConteudo, false},
        separador(1),
        {L::Menu, 1, "mnuAjuInstrucoesPreenchimento", "Instruções de &Preenchimento", "", T::Submenu, 0, false},
        {L::Menu, 2, "mnuAjuInsPrePastaCadastro", "Pasta CADASTRO", "", T::Ajuda, S_Ajuda::cAjudaPastaCadastro, false},
        {L::Menu, 2, "mnuAjuInsPrePastaPIS", "Pasta PIS/PASEP", "", T::Ajuda, S_Ajuda::cAjudaPastaPIS, false},
        {L::Menu, 2, "mnuAjuInsPrePastaCOFINS", "Pasta COFINS", "", T::Ajuda, S_Ajuda::cAjudaPastaCofins, false},
        {L::Menu, 2, "mnuAjuPastaINFORMACOES", "Pasta INFORMAÇÕES", "", T::Ajuda, S_Ajuda::cAjudaPastaInformacoes, false},
        {L::Menu, 1, "mnuAjuInstrucoesNavegacao", "Instruções de &Navegação", "", T::Ajuda,
         S_Ajuda::cAjudaInstrucoesNavegacao, false},
        separador(1),
        {L::Menu, 1, "mnuAjuOrientacoesImportacao", "Orientações de Importação", "", T::Ajuda,
         S_Ajuda::cAjudaOrientacoesImportacao, false},
        separador(1),
        {L::Menu, 1, "mnuAjuAcessoPaginaZOVInternet", "&Acesso à Página da ZIZ na Internet", "", T::Comando,
         M::cACESSO_SITE_ZOV_INTERNET, false},
        separador(1),
        {L::Menu, 1, "mnuAjuSobre", "Sobre o ", "", T::Sobre, M::cSOBRE_VUZ, true},
        {L::Menu, 1, "mnuAjuSobreTab", "Sobre as &Tabelas Base", "", T::Comando, M::cSOBRE_TAB, true},
        // ------------------------------------------------------------ toolbar
        botaoSeparador(1),
        {L::Botao, 2, "btnNovo", "Novo", "", T::Comando, M::cNOVO_DEMONSTRATIVO, true},
        {L::Botao, 3, "btnAbrir", "Selecionar o demonstrativo a ser aberto", "", T::Comando, M::cABRIR_DEMONSTRATIVO, true},
        {L::Botao, 4, "btnFechar", "Fechar", "", T::Comando, M::cFECHAR_DEMONSTRATIVO, true},
        {L::Botao, 5, "btnVerificar", "Verificar pendências do demonstrativo corrente", "", T::Comando,
         M::cVERIFICAR_PENDENCIAS_DEMONSTRATIVO, true},
        {L::Botao, 6, "btnGravar", "Gravar demonstrativo corrente para entrega à ZIZ", "", T::Comando,
         M::cGRAVAR_DEMONSTRATIVO_CORRENTE, true},
        botaoSeparador(7),
        {L::Botao, 8, "btnImprimir", "Imprimir", "", T::Comando, M::cIMPRIMIR_FICHA_CORRENTE_DEMONSTRATIVO, true},
        botaoSeparador(9),
        {L::Botao, 10, "btnTransmitir", "Transmitir demonstrativo via Internet", "", T::Comando,
         M::cTRANSMITIR_DEMONSTRATIVO, true},
        botaoSeparador(11),
        {L::Botao, 12, "btnAjuda", "Ajuda do programa", "", T::Ajuda, S_Ajuda::cAjudaConteudo, false},
        botaoSeparador(13),
        {L::Botao, 14, "btnSair", "Sair do programa", "", T::Comando, M::cSAIR, true},
        // ------------------------------------------------------------ entries of button 8
        {L::Entrada, 8, "-11", "Imprimir Ficha Corrente", "", T::Comando, M::cIMPRIMIR_FICHA_CORRENTE_DEMONSTRATIVO, true},
        {L::Entrada, 8, "-12", "Imprimir Demonstrativo Corrente - Todas as Fichas", "", T::Comando,
         M::cIMPRIMIR_DEMONSTRATIVO_CORRENTE, false},
        {L::Entrada, 8, "-16", "Imprimir Demonstrativo Corrente - Fichas Preenchidas", "", T::Comando,
         M::cIMPRIMIR_DEMONSTRATIVO_CORRENTE_FICHAS_PREENCHIDAS, false},
    };
    return tabela;
}

}  // namespace zezav
