#pragma once
// The message-only sheet window (frmFichaMensagem) as a sheet controller opens it: the product
// calculation controllers show it instead of their grid while the product register that feeds
// their sheet is empty. It shows the sheet's title on two lines and one message; it has no input
// and writes nothing.
//
// How a controller opens it (from its Abrir, when the sheet's content holds no product):
//
//     mJanelaMensagem = criarFichaMensagem();            // nothing without a desktop
//     if (!mJanelaMensagem) return false;
//     mJanelaMensagem->NumeroFicha(mNumeroFicha);         // first the number and the title ...
//     mJanelaMensagem->Titulo(ficha->Tela());
//     mJanelaMensagem->atribuirMensagem(textoFichaSemProduto(tituloCadastro, "04A"));  // ... then the text
//     mJanelaMensagem->exibir();                           // a maximised sheet window
//
// and from its fechar: mJanelaMensagem->descarregar() (or drop it: destruction unloads it too).
// Nothing is saved for this window. The desktop layer sets the maker when the identification
// sheets register (registrarFichasIdentificacao); tests may set their own.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zezav {

class IJanelaFichaMensagem {
public:
    virtual ~IJanelaFichaMensagem() = default;
    // The number of the sheet it stands for ("09A"): the second title line is indented by its
    // length, and the window takes that sheet's help context.
    virtual void NumeroFicha(const std::string& numero) = 0;
    // The sheet's screen title; the part after the first line break goes to the second line.
    virtual void Titulo(const std::string& titulo) = 0;
    virtual void atribuirMensagem(const std::string& mensagem) = 0;
    virtual void exibir() = 0;
    virtual void descarregar() = 0;
};

using CriadorJanelaFichaMensagem = std::function<std::unique_ptr<IJanelaFichaMensagem>()>;
// Sets (or, empty, clears) the maker of the window; returns the previous one.
CriadorJanelaFichaMensagem definirCriadorFichaMensagem(CriadorJanelaFichaMensagem criador);
// A new window from the maker; nothing when none is set.
std::unique_ptr<IJanelaFichaMensagem> criarFichaMensagem();

// The text of a product calculation sheet whose register holds no product: the registration
// sheet's title (as the opener forms it) and number.
std::string textoFichaSemProduto(std::string_view tituloCadastro, std::string_view numeroCadastro);

}  // namespace zezav
