#pragma once
// What the import's pending-item window shows, without the window: the statement's key (from
// the imported statement, or read from the import file's records 2 and 3 when there is none),
// its labels, the count labels and the grid's rows in their order.

#include <string>
#include <vector>

namespace zezav {

class ArquivoImportacao;
class Demonstrativo;
class E_ListaPendenciasImportacao;
class S_Calendario;

// The six key texts as the import hands them over: CNPJ (14 digits), company name, month
// "AAAAMM", special-situation code, its date "AAAAMMDD", type code "0" or "1". Any may be empty.
struct ChavePendenciasImportacao {
    std::string CNPJ, Nome, MesAno, Situacao, DataSituacao, Tipo;
};

// The key of a statement.
ChavePendenciasImportacao chaveDoDemonstrativo(const Demonstrativo& demonstrativo);
// The key read from an import file: from record 2 when it is an "R01 " record (CNPJ, month,
// situation, its date, type) and the company name from record 3 when it is an "R02 " record
// (trimmed); every other value stays empty. Short records give what they hold.
ChavePendenciasImportacao chaveDoArquivo(const ArquivoImportacao& arquivo);

// The three key labels of the window: the CNPJ laid out, the month as MM/AAAA, the type's name.
struct TextosChavePendencias {
    std::string cnpj, mesAno, tipo;
};
TextosChavePendencias textosChave(const ChavePendenciasImportacao& chave, S_Calendario& calendario);

// "Erros - n" and "Avisos - n".
std::string textoErros(const E_ListaPendenciasImportacao& lista);
std::string textoAvisos(const E_ListaPendenciasImportacao& lista);
// The fixed explanation above the grid (three lines once wrapped).
const std::string& textoMensagensErroAviso();

// One row of the grid: "Registro", "Tipo do Registro", "Ordem do Campo", "Definição",
// "Descrição" (code " - " text; "Mensagem não encontrada." for an item without a message).
struct LinhaPendenciaImportacao {
    int registro = 0;
    std::string tipoRegistro, ordemCampo, definicao, descricao;
};
// The list's items ordered by record number, then field order, then description (texts);
// items equal in the three keep the order they were found in.
std::vector<LinhaPendenciaImportacao> linhasPendenciasImportacao(const E_ListaPendenciasImportacao& lista);

}  // namespace zezav
