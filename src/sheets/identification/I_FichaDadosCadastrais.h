#pragma once
// Controller of sheet "02", the company's registration data: between the open statement and the
// form FrmFicha02. Each field passes between the form and the content, written only when it
// differs from the stored text; a new company name also refreshes the main window's name panel.
// The form's recovery button runs the registration-data recovery command through it.

#include <memory>

#include "model/estrutura/E_FichaIdentificacao.h"
#include "sheets/identification/ControladorIdentificacao.h"

namespace zezav {

class I_FichaDadosCadastrais : public ControladorIdentificacao<E_FichaDadosCadastrais> {
public:
    using Criador = std::function<std::unique_ptr<IFormularioIdentificacao>(I_FichaDadosCadastrais&)>;

    I_FichaDadosCadastrais(VUZ& vuz, Criador criador);

    // Finds the sheet, then: the form, the statement's period and month of assessment, its
    // title, shown, its help context, filled.
    bool Abrir() override;
    // The registration-data recovery (action code -3). The command saves and closes the open
    // statement, this form with it, so it runs once the button's handler has returned.
    void recuperarDados();

    ZEZAV_CAMPOS_DADOS_CADASTRAIS(ZEZAV_PROPRIEDADE_CONTROLADOR)

protected:
    void gravado(std::string_view nome) override;
};

}  // namespace zezav
