#pragma once
// The message-only sheet window: the title of the sheet it stands for on two lines (the second
// indented by the length of the sheet number) and a message in a frame; no input. The product
// calculation controllers open it through criarFichaMensagem() (sheets/identification/
// FichaMensagem.h), which makes one of these once registrarFichasIdentificacao has run.

#include <QPointer>

#include <string>

#include "sheets/identification/FichaMensagem.h"
#include "sheets/identification/ui/FormularioFichaQt.h"

class QFrame;
class QGroupBox;
class QLabel;

namespace zezav {

class frmFichaMensagem : public FormularioFichaQt {
    Q_OBJECT
public:
    explicit frmFichaMensagem(QWidget* pai = nullptr);

    void NumeroFicha(const std::string& numero) { mNumeroFicha = numero; }
    void Titulo(const std::string& titulo) { mTitulo = titulo; }
    // The message; the first call loads the form, whose load shows the title and takes the help
    // context of the sheet number: set NumeroFicha and Titulo before it.
    void atribuirMensagem(const std::string& mensagem);
    // The title on the two caption lines.
    void atribuirTitulo();
    void atribuirTitulo(const std::string& titulo) override;
    void CarregaConteudo() override {}

    QLabel* lblCaption0 = nullptr;
    QLabel* lblCaption1 = nullptr;
    QFrame* PicMensagem = nullptr;
    QGroupBox* FraMensagem = nullptr;
    QLabel* lblMensagem = nullptr;

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void carregar();

    std::string mNumeroFicha;
    std::string mTitulo;
    bool mCarregado = false;
};

// The window as a controller holds it: calls go to the form while it exists; dropping this
// closes it.
class JanelaFichaMensagemQt : public IJanelaFichaMensagem {
public:
    JanelaFichaMensagemQt() : mFormulario(new frmFichaMensagem) {}
    ~JanelaFichaMensagemQt() override { descarregar(); }
    void NumeroFicha(const std::string& numero) override;
    void Titulo(const std::string& titulo) override;
    void atribuirMensagem(const std::string& mensagem) override;
    void exibir() override;
    void descarregar() override;
    frmFichaMensagem* formulario() const { return mFormulario; }

private:
    QPointer<frmFichaMensagem> mFormulario;
};

}  // namespace zezav
