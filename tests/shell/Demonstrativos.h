#pragma once
// Statements for the shell's tests, built from the shipped tables and stored in the program
// folder of the test (the keys are the statement tests' own).

#include <memory>
#include <string>

#include "servicos/F_Servicos.h"
#include "comum/ChavesDemonstrativo.h"
#include "statement/S_Demonstrativo.h"
#include "statement/Demonstrativo.h"

namespace zezav::teste {

// The statement tests' key with another regime ("3" cumulative: no non-cumulative sheets) or
// another month of 2009.
inline V_DemonstrativoChave chaveComRegime(const std::string& regime, const std::string& mes = "06") {
    V_DemonstrativoChave c = chaveDemonstrativo();
    c.RegimeApuracao(regime);
    c.RegimeApuracaoCreditosImportacao(regime == "3" ? "0" : "1");
    c.MesAno("2009" + mes);
    c.PeriodoInicial("2009" + mes + "01");
    c.PeriodoFinal("2009" + mes + "28");
    return c;
}

// A monthly key of another company, regime or month, whole (the lifecycle tests name all three).
inline V_DemonstrativoChave chaveDemonstrativo(const std::string& cnpj, const std::string& regime,
                                               const std::string& mesAno) {
    V_DemonstrativoChave c = chaveDemonstrativo(cnpj);
    c.RegimeApuracao(regime);
    c.RegimeApuracaoCreditosImportacao(regime == "3" ? "0" : "1");
    c.MesAno(mesAno);
    c.PeriodoInicial(mesAno + "01");
    c.PeriodoFinal(mesAno + "28");
    return c;
}

// A new stored statement of the key; nothing when it cannot be made.
inline std::unique_ptr<Demonstrativo> novoDemonstrativo(const V_DemonstrativoChave& chave = chaveDemonstrativo()) {
    return F_Servicos().Demonstrativo()->criar(chave);
}

}  // namespace zezav::teste
