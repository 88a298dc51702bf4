#pragma once
// A statement of the shipped tables that the delivery writer accepts: made by the statement
// service from a key, with its registration data, representative and one amount filled, saved.

#include <gtest/gtest.h>

#include <string>

#include "model/motor/E_FichaGenericoColunas.h"
#include "model/estrutura/E_FichaIdentificacao.h"
#include "statement/Demonstrativo.h"
#include "statement/S_Demonstrativo.h"
#include "statement/V_DemonstrativoChave.h"

namespace zezav::teste {

// The stored file's path; "" when the statement could not be made.
inline std::string armazenarEntregavel(S_Demonstrativo& servico, const V_DemonstrativoChave& chave,
                                       const std::string& nome = "Indústria de Ação São João Ltda") {
    auto d = servico.criar(chave);
    EXPECT_TRUE(d);
    if (!d) return {};
    E_FichaDadosCadastrais* cadastro = d->DadosCadastrais();
    cadastro->NomeEmpresarial(nome);
    cadastro->UF("DF");
    cadastro->Municipio("Brasília");
    if (auto* repr = dynamic_cast<E_FichaDadosRepresResp*>(d->ConteudoFicha("03"))) {
        repr->NomeRepresentante("Conceição Araújo");
        repr->CPFRepresentante("12345678909");
    }
    if (auto* resumo = dynamic_cast<E_FichaGenericoColunas*>(d->ConteudoFicha("25B"))) {
        bool ok = false;
        resumo->Valores(1, 1, 17, "1.000,00", ok);
        EXPECT_TRUE(ok);
    }
    EXPECT_TRUE(d->salvar());
    return d->nomeArquivo();
}

}  // namespace zezav::teste
