#pragma once
// The transmission-result dialog, as the logic sees it: the logic decides what it shows, the
// desktop layer (FrmMsgErroZivuda) shows it modally and returns the button pressed.

#include <string>
#include <vector>

namespace zezav {

struct ConteudoDialogoZivuda {
    std::string titulo;
    // Company number (the first 18 characters of the identification) and name; both headings
    // are hidden when mostrarIdentificacao is false.
    bool mostrarIdentificacao = false;
    std::string cnpj;
    std::string nome;
    std::string mensagem;
    // True: "&Sim" and "&Não"; false: "&Ok".
    bool simNao = false;
};

class IDialogoZivuda {
public:
    virtual ~IDialogoZivuda() = default;
    // Shows the dialog modally; 1 (OK), 6 (Yes) or 7 (No).
    virtual int exibir(const ConteudoDialogoZivuda& conteudo) = 0;
};

// Scripted dialog for tests: records what it was asked to show and answers from a list.
class DialogoZivudaRoteiro : public IDialogoZivuda {
public:
    std::vector<ConteudoDialogoZivuda> exibidos;
    std::vector<int> respostas;
    int exibir(const ConteudoDialogoZivuda& c) override {
        exibidos.push_back(c);
        if (respostas.empty()) return c.simNao ? 6 : 1;
        int r = respostas.front();
        respostas.erase(respostas.begin());
        return r;
    }
};

}  // namespace zezav
