/*
 * Connects the printing service to the Qt desktop: printer, event handling, mouse pointer,
 * progress windows and program texts. The rest of the code serves the notice about PDF files. The
 * Qt printer reports each file it writes to a shared AvisoPdf, the progress windows tell it when
 * they open and close, and it shows one message once no window is left.
 */
#include "printing/ui/DesktopImpressao.h"

#include <QApplication>
#include <QPointer>

#include <filesystem>
#include <vector>

#include "core/ICaixaMensagem.h"
#include "core/Programa.h"
#include "core/S_Mensagem.h"
#include "core/ui/VisualizadorAjudaQt.h"
#include "printing/S_Impressao.h"
#include "printing/ui/FrmImprimindo.h"
#include "printing/ui/ImpressoraQt.h"
#include "servicos/F_Servicos.h"

namespace zezav {

namespace {

// Without a printer, or when the set-up chose PDF files, a document becomes a PDF file: the
// user is told where, once the print window it ran behind has closed (one message for every
// file of that print).
class AvisoPdf {
public:
    // No printer; the set-up's choice.
    static constexpr const char* cMENSAGEM_SEM_IMPRESSORA = "990484";
    static constexpr const char* cMENSAGEM_ESCOLHIDO = "990485";

    // With no window open the notice comes at once. Otherwise the files pile up, and the last
    // one's escolhido picks the message for the whole list.
    void gravado(const std::filesystem::path& arquivo, bool escolhido) {
        mArquivos.push_back(arquivo);
        mEscolhido = escolhido;
        if (mJanelas == 0) avisar();
    }
    void janelaAberta() { ++mJanelas; }
    // Counting lets windows nest: with two open, the first close takes 2 to 1 and stays silent,
    // the second reaches 0 and tells. A close without an open leaves the count at 0.
    void janelaFechada() {
        if (mJanelas > 0 && --mJanelas == 0) avisar();
    }

private:
    void avisar() {
        if (mArquivos.empty()) return;
        std::string lista;
        for (const auto& a : mArquivos) lista += (lista.empty() ? "" : "\r\n") + a.string();
        // Emptied before the message is shown, so a call made while it is open does not list the
        // same files again.
        mArquivos.clear();
        if (auto mensagem = F_Servicos().Mensagem())
            mensagem->exibeMensagemErro(mEscolhido ? cMENSAGEM_ESCOLHIDO : cMENSAGEM_SEM_IMPRESSORA, Botao::cINFORMACAO,
                                        {}, lista);
    }

    int mJanelas = 0;
    bool mEscolhido = false;
    std::vector<std::filesystem::path> mArquivos;
};

// The desktop's print window, which tells the notice when it has closed.
class JanelaImpressaoDesktop final : public IJanelaImpressao {
public:
    JanelaImpressaoDesktop(ModoJanelaImpressao modo, QWidget* pai, std::shared_ptr<AvisoPdf> aviso)
        : mJanela(std::make_unique<FrmImprimindo>(modo, pai)), mAviso(std::move(aviso)) {}

    void Caption(std::string_view titulo) override { mJanela->Caption(titulo); }
    void exibir(std::function<void()> passo, std::function<void()> aoCancelar) override {
        // Counted around the whole call, so files written by passo wait until exibir has returned.
        mAviso->janelaAberta();
        mJanela->exibir(std::move(passo), std::move(aoCancelar));
        mAviso->janelaFechada();
    }
    void mensagem(std::string_view texto) override { mJanela->mensagem(texto); }
    void progresso(int valor, int maximo) override { mJanela->progresso(valor, maximo); }
    void processarEventos() override { mJanela->processarEventos(); }
    bool cancelado() const override { return mJanela->cancelado(); }
    void fechar() override { mJanela->fechar(); }

private:
    std::unique_ptr<FrmImprimindo> mJanela;
    std::shared_ptr<AvisoPdf> mAviso;
};

}  // namespace

void instalarImpressaoDesktop(S_Impressao& impressao, const OpcoesImpressaoDesktop& opcoes) {
    // The window maker runs long after this function; a QPointer turns null if the widget is
    // destroyed meanwhile, and the print window then has no parent.
    QPointer<QWidget> janela = opcoes.janela;
    std::shared_ptr<IImpressora> impressora = opcoes.impressora;
    if (!impressora) {
        ImpressoraQt::Opcoes o;
        o.janela = opcoes.janela;
        // The set-up accepted in the dialog outlasts the program.
        o.ini = Programa::caminhoIni();
        // The help service is captured as a raw pointer, so it must outlive the printer.
        if (S_Ajuda* ajuda = opcoes.ajuda)
            o.instalarAjuda = [ajuda](QWidget* dialogo, int contexto) {
                instalarTeclaAjuda(dialogo, ajuda, [contexto] { return contexto; });
            };
        impressora = std::make_shared<ImpressoraQt>(std::move(o));
    }
    auto aviso = std::make_shared<AvisoPdf>();
    // Must come before the printer is moved into the service below. A Qt printer supplied by the
    // caller gets the hook too; other kinds report no files.
    if (auto* qt = dynamic_cast<ImpressoraQt*>(impressora.get()))
        qt->aoGravarPdf([aviso](const std::filesystem::path& arquivo, bool escolhido) { aviso->gravado(arquivo, escolhido); });
    impressao.Impressora(std::move(impressora));
    impressao.ProcessarEventos([] { QCoreApplication::processEvents(); });
    // Qt stacks override cursors and each restore removes one, so the loop runs until none is
    // left.
    impressao.PonteiroSeta([] {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    });
    impressao.CriadorJanelaImpressao([janela, aviso](ModoJanelaImpressao modo) -> std::unique_ptr<IJanelaImpressao> {
        return std::make_unique<JanelaImpressaoDesktop>(modo, janela.data(), aviso);
    });
    impressao.NomePrograma(opcoes.nomePrograma);
    impressao.VersaoPrograma(opcoes.versaoPrograma);
}

}  // namespace zezav
