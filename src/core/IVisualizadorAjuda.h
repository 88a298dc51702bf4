#pragma once
// The help viewer, as the logic sees it: the desktop layer opens the program's help file at a
// context id in a window of its own; tests record the calls.

#include <string>
#include <vector>

namespace zezav {

class IVisualizadorAjuda {
public:
    virtual ~IVisualizadorAjuda() = default;
    // Opens (or brings forward) the help window at the topic of a context id. A missing file or
    // topic shows what the viewer shows; nothing is reported.
    virtual void abrir(const std::string& arquivoAjuda, int contexto) = 0;
    // True while a help window of the program is open.
    virtual bool aberto() const = 0;
    // Closes every open help window of the program.
    virtual void fechar() = 0;
};

// Recording viewer for tests.
class VisualizadorAjudaRoteiro : public IVisualizadorAjuda {
public:
    struct Abertura {
        std::string arquivo;
        int contexto;
    };
    std::vector<Abertura> aberturas;
    bool janelaAberta = false;

    void abrir(const std::string& arquivo, int contexto) override {
        aberturas.push_back({arquivo, contexto});
        janelaAberta = true;
    }
    bool aberto() const override { return janelaAberta; }
    void fechar() override { janelaAberta = false; }
};

}  // namespace zezav
