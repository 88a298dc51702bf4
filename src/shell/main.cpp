// The program: registers the layers above the shell, then starts from its own folder and runs
// until the main window is closed.
//
// Each layer above the shell registers here, before executarPrograma, with one line per command
// row or sheet controller type, for example:
//     zezav::F_Acao::registrar<zezav::A_VerificarPendDemonst>(zezav::MenuOpcoes::cVERIFICAR_PENDENCIAS_DEMONSTRATIVO);
//     zezav::F_ControladorFicha::registrar(9, [](zezav::VUZ& v) { return std::make_unique<zezav::I_FichaGenTresColunas>(v); });
//     zezav::definirTelaAbertura(...);   // the opening screen
// and its registry wiring with F_Servicos::registrarCamada.
#include <QMainWindow>

#include <memory>
#include <string>

#include "core/Programa.h"
#include "delivery/LigacaoEntrega.h"
#include "delivery/ui/EntregaQt.h"
#include "import/LigacaoImportacao.h"
#include "import/ui/FrmUtilitarios.h"
#include "printing/A_ConfigurarImpressao.h"
#include "printing/CamadaImpressao.h"
#include "printing/S_Impressao.h"
#include "printing/ui/DesktopImpressao.h"
#include "printing/ui/FrmDemonstrativoImprimir.h"
#include "servicos/F_Servicos.h"
#include "sheets/columns/ui/ControladoresColunas.h"
#include "sheets/credits/ui/FormulariosCreditoQt.h"
#include "sheets/deferral/ui/FormulariosDiferidosSaldosQt.h"
#include "sheets/deferral/ui/FormulariosDiferimentoQt.h"
#include "shell/F_Acao.h"
#include "shell/MenuOpcoes.h"
#include "shell/VUZ.h"
#include "shell/ui/CicloQt.h"
#include "shell/ui/Inicio.h"
#include "sheets/identification/ui/FichasIdentificacaoQt.h"
#include "sheets/products/ui/FichasProdutosQt.h"
#include "verification/CamadaVerificacao.h"

using namespace zezav;

int main(int argc, char* argv[]) {
    registrarCamadaVerificacao();
    registrarCamadaEntrega();
    registrarCamadaImportacao();
    registrarImpressao();
    registrarCicloDesktop();
    registrarEntregaDesktop();
    registrarControladoresColunas();
    registrarFichasIdentificacao();
    registrarImpressaoDemonstrativoDesktop();
    registrarFichasProdutos();
    registrarUtilitariosDesktop();
    registrarControladoresCreditos();
    registrarControladoresDiferimento();
    registrarControladoresDiferidosSaldos();
    F_Acao::registrar(MenuOpcoes::cCONFIGURAR_IMPRESSAO,
                      [](VUZ&) -> std::unique_ptr<IAcao> { return std::make_unique<A_ConfigurarImpressao>(); });

    OpcoesInicio opcoes;
    opcoes.aoPrepararJanela = [](QMainWindow& janela, VUZ& vuz) {
        OpcoesImpressaoDesktop impressao;
        impressao.janela = &janela;
        impressao.ajuda = &vuz.Ajuda();
        impressao.nomePrograma = std::string(Programa::cNOME);
        instalarImpressaoDesktop(*F_Servicos().Impressao(), impressao);
    };
    return executarPrograma(argc, argv, opcoes);
}
