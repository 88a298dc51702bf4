/*
 * Turns each month's string of '0' and '1' flags into readable text, stopping at the shorter of
 * meses and the number of stored records.
 */
#include "verification/ParametrosVerificacao.h"

#include "model/estrutura/E_ListaPendencias.h"

namespace zezav {

std::vector<std::string> listagemParametros(const E_ListaPendencias& lista, int meses) {
    std::vector<std::string> textos;
    for (int m = 1; m <= meses && m <= lista.Parametros().Count(); ++m) {
        const std::string& flags = lista.Parametros().Item(m)->ListaParametros();
        // The last 14 positions are reserved: a string of 180 flags gives 180 - 14 = 166, so 167
        // to 180 must stay '0' and are reported otherwise.
        const int ultimaUsada = static_cast<int>(flags.size()) - 14;
        std::string listagem = "Parâmetros - Mês: " + std::to_string(m) + "\r\n";
        int marcados = 0;
        for (int k = 1; k <= ultimaUsada; ++k)
            if (flags[static_cast<std::size_t>(k - 1)] == '1') {
                listagem += "[" + std::to_string(k) + "] ";
                if (++marcados % 20 == 0) listagem += "\r\n";
            }
        for (int k = ultimaUsada + 1; k <= static_cast<int>(flags.size()); ++k)
            if (flags[static_cast<std::size_t>(k - 1)] != '0')
                textos.push_back("Parâmetro " + std::to_string(k) + " setado indevidamente!");
        textos.push_back(std::move(listagem));
    }
    return textos;
}

}  // namespace zezav
