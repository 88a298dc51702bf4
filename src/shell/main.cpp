// The program: registers the layers above the shell, then starts from its own folder and runs
// until the main window is closed.
//
// Each layer above the shell registers here, before executarPrograma, with one line per command
// row or sheet controller type, for example:
//     zezav::F_Acao::registrar<zezav::A_VerificarPendDemonst>(zezav::MenuOpcoes::cVERIFICAR_PENDENCIAS_DEMONSTRATIVO);
//     zezav::F_ControladorFicha::registrar(9, [](zezav::VUZ& v) { return std::make_unique<zezav::I_FichaGenTresColunas>(v); });
//     zezav::definirTelaAbertura(...);   // the opening screen
// and its registry wiring with F_Servicos::registrarCamada.
#include "delivery/LigacaoEntrega.h"
#include "import/LigacaoImportacao.h"
#include "shell/ui/Inicio.h"
#include "verification/CamadaVerificacao.h"

int main(int argc, char* argv[]) {
    zezav::registrarCamadaVerificacao();
    zezav::registrarCamadaEntrega();
    zezav::registrarCamadaImportacao();
    return zezav::executarPrograma(argc, argv);
}
