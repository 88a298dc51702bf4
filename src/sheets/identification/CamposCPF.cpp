/*
 * Checks the text of two CPF fields on change and on leaving, and keeps for each the text that a
 * refusal puts back. receberFoco seeds that text, while alterar and validar replace it only after
 * valido accepts the value. An element other than 0 or 1 makes at() throw.
 */
#include "sheets/identification/CamposCPF.h"

#include "core/S_Form.h"
#include "core/Texto.h"
#include "reference/S_CPF.h"

namespace zezav {

bool CamposCPF::valido(std::string_view valor) {
    if (!S_Form::campoPreenchido(valor)) return true;
    return S_Form::campoTotalmentePreenchido(valor, S_CPF::Tamanho) && S_CPF::CriticaCPF(valor);
}

void CamposCPF::receberFoco(int elemento, std::string_view valor) {
    mRestauracao.at(static_cast<std::size_t>(elemento)) = std::string(aparar(valor));
}

CamposCPF::Resultado CamposCPF::recusar(int elemento) const {
    return {false, std::string(cMSG_CPF_INVALIDO), restauracao(elemento)};
}

CamposCPF::Resultado CamposCPF::alterar(int elemento, std::string_view valor) {
    // Ten digits pass unchecked here, so an unfinished number is not refused while it is being
    // typed.
    if (S_Form::quantidadeCaracteresPreenchidos(valor) != S_CPF::Tamanho) return {};
    if (!valido(valor)) return recusar(elemento);
    mRestauracao.at(static_cast<std::size_t>(elemento)) = std::string(valor);
    return {};
}

CamposCPF::Resultado CamposCPF::validar(int elemento, std::string_view valor, std::string_view cpfArmazenado) {
    if (!valido(valor)) return recusar(elemento);
    Resultado r;
    const std::string aparado(aparar(valor));
    // aceito stays true with this message, so nothing is put back and the new CPF becomes the
    // restore text.
    if (elemento == 0 && !aparado.empty() && valorArmazenado(valor) != cpfArmazenado)
        r.mensagem = std::string(cMSG_CPF_REPRESENTANTE_ALTERADO);
    mRestauracao.at(static_cast<std::size_t>(elemento)) = std::string(valor);
    return r;
}

std::string CamposCPF::valorArmazenado(std::string_view valor) { return S_Form::retiraEspacosEmBranco(valor); }

}  // namespace zezav
