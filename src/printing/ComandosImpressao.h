#pragma once
// What the print commands share: the job of the two pending-item reports (verification and
// import: printer check, header, items with page breaks and the header again on each new page,
// end of the document), the no-printer box and the failure path (a message only for an
// unexpected failure, the arrow pointer, the document discarded).

#include <cstdint>
#include <functional>
#include <string>

namespace zezav {

class S_Impressao;
class S_Mensagem;

struct TrabalhoRelatorio {
    // The document's name in the printer's queue.
    std::string nome;
    // The command's cancel flag, read before the header and before each item.
    const bool* cancelar = nullptr;
    // Items to print (read once).
    int quantidade = 0;
    // Prints the header of that page; false when it failed (its message shown).
    std::function<bool(std::int16_t pagina)> cabecalho;
    // Prints item i (from 1), or sets quebra when it does not fit; forcar prints it anyway.
    std::function<bool(int i, bool& quebra, bool forcar)> item;
};

// Without a printer: the box "Não há impressora instalada." (titled with the program's name)
// and nothing else. Events run once before the job and once before each item.
void executarRelatorio(S_Impressao& impressao, S_Mensagem& mensagem, const TrabalhoRelatorio& trabalho);

// The box "Não há impressora instalada." of the print commands, titled with the program's name.
void avisarSemImpressora(S_Impressao& impressao, S_Mensagem& mensagem);

// The failure path of a print command: the message of the run-time error's number when there
// is one (a False or a Cancel has nothing more to say), the arrow pointer, the document
// discarded.
void falharComandoImpressao(S_Impressao& impressao, S_Mensagem& mensagem, const long* numeroErro);

}  // namespace zezav
