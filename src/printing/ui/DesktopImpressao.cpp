#include "printing/ui/DesktopImpressao.h"

#include <QApplication>
#include <QPointer>

#include "core/ui/VisualizadorAjudaQt.h"
#include "printing/S_Impressao.h"
#include "printing/ui/FrmImprimindo.h"
#include "printing/ui/ImpressoraQt.h"

namespace zezav {

void instalarImpressaoDesktop(S_Impressao& impressao, const OpcoesImpressaoDesktop& opcoes) {
    QPointer<QWidget> janela = opcoes.janela;
    std::shared_ptr<IImpressora> impressora = opcoes.impressora;
    if (!impressora) {
        ImpressoraQt::Opcoes o;
        o.janela = opcoes.janela;
        if (S_Ajuda* ajuda = opcoes.ajuda)
            o.instalarAjuda = [ajuda](QWidget* dialogo, int contexto) {
                instalarTeclaAjuda(dialogo, ajuda, [contexto] { return contexto; });
            };
        impressora = std::make_shared<ImpressoraQt>(std::move(o));
    }
    impressao.Impressora(std::move(impressora));
    impressao.ProcessarEventos([] { QCoreApplication::processEvents(); });
    impressao.PonteiroSeta([] {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    });
    impressao.CriadorJanelaImpressao([janela](ModoJanelaImpressao modo) -> std::unique_ptr<IJanelaImpressao> {
        return std::make_unique<FrmImprimindo>(modo, janela.data());
    });
    impressao.NomePrograma(opcoes.nomePrograma);
    impressao.VersaoPrograma(opcoes.versaoPrograma);
}

}  // namespace zezav
