/*
 * Builds the field lists of the three identification contents by expanding the property lists of
 * the header. The same lists declare the properties there, so one added to a list appears in both
 * places, in the same order. Each vector is built on the first call and shared by later ones.
 */
#include "model/estrutura/E_FichaIdentificacao.h"

namespace zezav {

// The property lists pass only a name and a width, so these wrappers add the class: X(CNPJ, 14)
// becomes ZEZAV_ENTRADA_CAMPO_FICHA(E_FichaDadosIniciais, CNPJ, 14).
#define ZEZAV_ENTRADA_INICIAIS(nome, largura) ZEZAV_ENTRADA_CAMPO_FICHA(E_FichaDadosIniciais, nome, largura)
#define ZEZAV_ENTRADA_CADASTRAIS(nome, largura) ZEZAV_ENTRADA_CAMPO_FICHA(E_FichaDadosCadastrais, nome, largura)
#define ZEZAV_ENTRADA_REPRES_RESP(nome, largura) ZEZAV_ENTRADA_CAMPO_FICHA(E_FichaDadosRepresResp, nome, largura)

const std::vector<E_FichaDadosIniciais::Campo>& E_FichaDadosIniciais::campos() {
    static const std::vector<Campo> lista{ZEZAV_CAMPOS_DADOS_INICIAIS(ZEZAV_ENTRADA_INICIAIS)};
    return lista;
}

const std::vector<E_FichaDadosCadastrais::Campo>& E_FichaDadosCadastrais::campos() {
    static const std::vector<Campo> lista{ZEZAV_CAMPOS_DADOS_CADASTRAIS(ZEZAV_ENTRADA_CADASTRAIS)};
    return lista;
}

const std::vector<E_FichaDadosRepresResp::Campo>& E_FichaDadosRepresResp::campos() {
    static const std::vector<Campo> lista{ZEZAV_CAMPOS_DADOS_REPRES_RESP(ZEZAV_ENTRADA_REPRES_RESP)};
    return lista;
}

}  // namespace zezav
