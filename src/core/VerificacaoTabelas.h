#pragma once
// The integrity of the reference tables at start-up and on every read.
//
// The shell calls verificarTabelasNaPartida() once, after filling contextoTabelas() (program
// folder set, table date from the INI key DATAVERSAO, message box, end-of-program hook,
// caption setter) and before the main window opens; when it returns false the program must
// not go on. Every later read of a table goes through extrairTextoTabelaVerificado (the
// loaders reach it through lerTextoTabela).

#include <string>

namespace zezav {

// Reads the eighteen tables of the program folder through the verified extraction, in the
// start-up order, and parses each. A missing, foreign or damaged table shows its message and
// ends the program; a table that does not parse (or cannot be read) shows "Não foi possível
// carregar pelo menos um arquivo de configuração. ..." and ends the program. Returns true when
// every table passed; from then on a damaged table no longer ends the program.
bool verificarTabelasNaPartida();

// Verified text (UTF-8, blanks trimmed) of a table file; see S_Arquivo::extrairTextoXML.
std::string extrairTextoTabelaVerificado(const std::string& caminhoArquivo);

// For tests: makes one step of the next table update fail ("gravacao", "copia", "ini").
void simularFalhaAtualizacaoTabelas(std::string etapa);

}  // namespace zezav
