/*
 * Fills the shell's registries from the layers above it, then gives the printing service the
 * window, printer, help and program name it works with. The two steps happen at different moments:
 * registration needs neither window nor services as arguments, while the second step needs a
 * living window and VUZ and a printing service that can already be obtained.
 */
#include "app/MontagemPrograma.h"

#include <QMainWindow>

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
#include "sheets/identification/ui/FichasIdentificacaoQt.h"
#include "sheets/products/ui/FichasProdutosQt.h"
#include "shell/F_Acao.h"
#include "shell/MenuOpcoes.h"
#include "shell/VUZ.h"
#include "shell/ui/CicloQt.h"
#include "verification/CamadaVerificacao.h"

namespace zezav {

// Each layer above the shell registers here, with one line per command row or sheet controller
// type, for example:
//     F_Acao::registrar<A_VerificarPendDemonst>(MenuOpcoes::cVERIFICAR_PENDENCIAS_DEMONSTRATIVO);
//     F_ControladorFicha::registrar(9, [](VUZ& v) { return std::make_unique<I_FichaGenTresColunas>(v); });
//     definirTelaAbertura(...);   // the opening screen
// and its registry wiring with F_Servicos::registrarCamada.
void registrarCamadasDoPrograma() {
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
    // Registered with its own factory because A_ConfigurarImpressao is built without the VUZ that
    // the factory receives. The declared return type turns the pointer to the concrete command
    // into one to IAcao.
    F_Acao::registrar(MenuOpcoes::cCONFIGURAR_IMPRESSAO,
                      [](VUZ&) -> std::unique_ptr<IAcao> { return std::make_unique<A_ConfigurarImpressao>(); });
}

void prepararJanelaDoPrograma(QMainWindow& janela, VUZ& vuz, std::shared_ptr<IImpressora> impressora) {
    OpcoesImpressaoDesktop opcoes;
    // The options carry plain addresses of the window and of the help object, so both must outlive
    // whatever keeps using them.
    opcoes.janela = &janela;
    opcoes.impressora = std::move(impressora);
    opcoes.ajuda = &vuz.Ajuda();
    opcoes.nomePrograma = std::string(Programa::cNOME);
    // The service is dereferenced directly, so the services must be set up before this call.
    instalarImpressaoDesktop(*F_Servicos().Impressao(), opcoes);
}

}  // namespace zezav
