#pragma once
// Controller of sheet "03", the legal representative and the person responsible for the
// statement: between the open statement and the form FrmFicha03. Each field passes between the
// form and the content, written only when it differs from the stored text.

#include <memory>

#include "model/estrutura/E_FichaIdentificacao.h"
#include "sheets/identification/ControladorIdentificacao.h"

namespace zezav {

class I_FichaDadosRepresResp : public ControladorIdentificacao<E_FichaDadosRepresResp> {
public:
    using Criador = std::function<std::unique_ptr<IFormularioIdentificacao>(I_FichaDadosRepresResp&)>;

    I_FichaDadosRepresResp(VUZ& vuz, Criador criador);

    // Finds the sheet, then: the form, its title, its help context, filled, shown.
    bool Abrir() override;

    ZEZAV_CAMPOS_DADOS_REPRES_RESP(ZEZAV_PROPRIEDADE_CONTROLADOR)
};

}  // namespace zezav
