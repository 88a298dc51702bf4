#pragma once
// The printing system behind the desktop's printer: the printers it offers, whether a printer
// takes jobs, and the hand-over of a finished document as one job. Qt draws the pages but does
// not say what became of a job (its end succeeds even when the system refuses the job), so the
// desktop asks the system itself: SistemaImpressaoCups on this platform, stand-ins in tests.

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zezav {

// One document handed to a printer.
struct TrabalhoImpressao {
    std::string impressora;
    // The document, as a PDF file.
    std::filesystem::path arquivo;
    // The job's name in the printer's queue.
    std::string nome;
    // The job's options (name, value), as the system names them.
    std::vector<std::pair<std::string, std::string>> opcoes;
};

class ISistemaImpressao {
public:
    virtual ~ISistemaImpressao() = default;
    // The printers there are, and the system's default (empty when none is set).
    virtual std::vector<std::string> impressoras() = 0;
    virtual std::string impressoraPadrao() = 0;
    // Empty when the printer takes a job now; else the system's reason why not (the printer
    // refuses jobs, is gone, or the system does not answer).
    virtual std::string recusa(const std::string& impressora) = 0;
    // Hands the document over as one job. Empty when the system took it (a paused printer
    // keeps it and prints it later); else the system's reason why not.
    virtual std::string enviar(const TrabalhoImpressao& trabalho) = 0;
    // The unprintable border of an A4 portrait page on that printer, in millimetres (left,
    // top, right, bottom); the engine's page is the rest.
    struct Margens {
        double esquerda = 6.35, superior = 6.35, direita = 6.35, inferior = 6.35;
    };
    virtual Margens margens(const std::string& impressora) = 0;
};

// The system's own printing service (CUPS), with the printers Qt lists in its dialog.
std::shared_ptr<ISistemaImpressao> sistemaImpressaoDoComputador();

}  // namespace zezav
