/*
 * Replaces and releases a sheet's content, closing the old one before it is destroyed.
 */
#include "model/estrutura/Ficha.h"

namespace zezav {

// Starts with an empty collection, so Linhas() is not null before assignment.
Ficha::Ficha() : mLinhas(std::make_shared<const ColecaoLinhas>()) {}

Ficha::~Ficha() {
    if (mConteudo) {
        protegido("Ficha - Class_Terminate", [&] { mConteudo->fechar(); });
        mConteudo.reset();
    }
    mLinhas.reset();
}

void Ficha::conteudo(std::unique_ptr<IConteudoValor> valor) {
    if (mConteudo && mConteudo != valor) protegido("Ficha - conteudo", [&] { mConteudo->fechar(); });
    mConteudo = std::move(valor);
}

}  // namespace zezav
