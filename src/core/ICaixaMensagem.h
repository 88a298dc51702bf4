#pragma once
// The message box, as the logic sees it. The desktop layer shows a real box; tests use
// CaixaMensagemRoteiro, which answers from a queue.

#include <deque>
#include <string>
#include <vector>

namespace zezav {

// Style flags and answers of a message box, numbered as the system's callers use them.
namespace Botao {
inline constexpr int cOK_APENAS = 0, cOK_CANCELAR = 1, cABORTAR_REPETIR_IGNORAR = 2,
                     cSIM_NAO_CANCELAR = 3, cSIM_NAO = 4, cREPETIR_CANCELAR = 5;
inline constexpr int cCRITICO = 16, cPERGUNTA = 32, cEXCLAMACAO = 48, cINFORMACAO = 64;
inline constexpr int cPADRAO_2 = 256, cPADRAO_3 = 512;
// Answers.
inline constexpr int cOK = 1, cCANCELAR = 2, cABORTAR = 3, cREPETIR = 4, cIGNORAR = 5, cSIM = 6,
                     cNAO = 7;
}  // namespace Botao

class ICaixaMensagem {
public:
    virtual ~ICaixaMensagem() = default;
    // Shows a modal box and returns the answer (Botao::cOK ...).
    virtual int exibir(const std::string& texto, int estilo, const std::string& titulo) = 0;
};

// Scripted message box: records every box and answers from a queue; with the queue empty it
// answers the default button of the style (the first button, or the one the flags choose).
class CaixaMensagemRoteiro : public ICaixaMensagem {
public:
    struct Exibicao {
        std::string texto;
        int estilo;
        std::string titulo;
    };
    std::deque<int> respostas;
    std::vector<Exibicao> exibidas;

    int exibir(const std::string& texto, int estilo, const std::string& titulo) override {
        exibidas.push_back({texto, estilo, titulo});
        if (!respostas.empty()) {
            int r = respostas.front();
            respostas.pop_front();
            return r;
        }
        return respostaPadrao(estilo);
    }

    static int respostaPadrao(int estilo) {
        static const std::vector<std::vector<int>> botoes = {
            {Botao::cOK}, {Botao::cOK, Botao::cCANCELAR},
            {Botao::cABORTAR, Botao::cREPETIR, Botao::cIGNORAR},
            {Botao::cSIM, Botao::cNAO, Botao::cCANCELAR}, {Botao::cSIM, Botao::cNAO},
            {Botao::cREPETIR, Botao::cCANCELAR}};
        int tipo = estilo & 0x0F;
        if (tipo > 5) tipo = 0;
        std::size_t padrao = (estilo & 0x300) >> 8;
        const auto& b = botoes[tipo];
        return b[padrao < b.size() ? padrao : 0];
    }
};

}  // namespace zezav
