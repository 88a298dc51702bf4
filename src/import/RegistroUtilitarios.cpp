/*
 * Each call to the action factory ties one menu option to a maker, which builds a fresh command
 * when the factory runs it with a VUZ. Commands that open dialogs get the shared dialog maker,
 * which each lambda holds by its own copy of the pointer, so it outlives this call.
 */
#include "import/RegistroUtilitarios.h"

#include "import/A_Atualizacoes.h"
#include "import/A_CopiasSeguranca.h"
#include "import/A_ImportarDemonstrativo.h"
#include "import/A_RecuperarDadosCadDemons.h"
#include "shell/F_Acao.h"
#include "shell/MenuOpcoes.h"

namespace zezav {

void registrarUtilitarios(std::shared_ptr<IFabricaDialogosUtilitarios> fabrica) {
    using M = MenuOpcoes;
    F_Acao::registrar(M::cGRAVAR_COPIA_SEGURANCA, [fabrica](VUZ& v) -> std::unique_ptr<IAcao> {
        return std::make_unique<A_GravarCopiaSegDemonstrativo>(v, fabrica);
    });
    F_Acao::registrar(M::cRESTAURAR_COPIA_SEGURANCA, [fabrica](VUZ& v) -> std::unique_ptr<IAcao> {
        return std::make_unique<A_RestaurarCopiaSegDemons>(v, fabrica);
    });
    // One command class serves both options, told apart by novo. It is captured by value because
    // the loop variable is gone by the time the maker runs.
    for (const bool novo : {false, true})
        F_Acao::registrar(novo ? M::cRECUPERAR_DADOS_CADASTRAIS_NOVO : M::cRECUPERAR_DADOS_CADASTRAIS,
                          [fabrica, novo](VUZ& v) -> std::unique_ptr<IAcao> {
                              auto a = std::make_unique<A_RecuperarDadosCadDemons>(v, fabrica);
                              a->IAcao_Novo(novo);
                              return a;
                          });
    F_Acao::registrar<A_AtualizarTabelas>(M::cATUALIZAR_TABELAS);
    F_Acao::registrar<A_AtualizarAjuda>(M::cATUALIZAR_AJUDA);
    F_Acao::registrar(M::cIMPORTAR_DEMONSTRATIVO, [fabrica](VUZ& v) -> std::unique_ptr<IAcao> {
        return std::make_unique<A_ImportarDemonstrativo>(v, fabrica);
    });
}

}  // namespace zezav
