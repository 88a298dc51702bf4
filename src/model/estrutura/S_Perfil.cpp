/*
 * Each call sets up its own factory with table paths and services, then has it build the profile.
 */
#include "model/estrutura/S_Perfil.h"

#include "core/Programa.h"
#include "model/estrutura/F_Perfil.h"

namespace zezav {

std::unique_ptr<Perfil> S_Perfil::obterPorChave(const PerfilChave& chave) {
    return protegido<std::unique_ptr<Perfil>>("S_Perfil - obterPorChave", nullptr, [&] {
        F_Perfil fabrica;
        fabrica.XMLPerfis(Programa::caminhoTabela("Perfis.xml").string());
        fabrica.XMLPerfisFichas(Programa::caminhoTabela("PerfisFichas.xml").string());
        // Both services are handed over as they stand, null if their setters were never called.
        fabrica.ServicoFicha(mServicoFicha);
        fabrica.ServicoMensagem(mServicoMensagem);
        return fabrica.construirPerfilPorChave(chave);
    });
}

}  // namespace zezav
