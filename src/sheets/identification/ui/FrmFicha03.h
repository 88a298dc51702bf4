#pragma once
// The window of sheet "03": the company's legal representative and the person responsible for
// the statement. The two CPF fields are checked when their eleventh digit is typed and when they
// are left (CamposCPF); the CRC's state is written the moment it is chosen; every other field is
// written through the controller I_FichaDadosRepresResp when it is left.

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "sheets/identification/CamposCPF.h"
#include "sheets/identification/CamposFormulario.h"
#include "sheets/identification/ui/FormularioFichaQt.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace zezav {

class CampoMascara;
class I_FichaDadosRepresResp;

class FrmFicha03 : public FormularioFichaQt {
    Q_OBJECT
public:
    static constexpr std::string_view cMASCARA_CPF = "999.999.999-99";

    explicit FrmFicha03(I_FichaDadosRepresResp& controlador, QWidget* pai = nullptr);

    void atribuirTitulo(const std::string& titulo) override;
    void CarregaConteudo() override;
    // Fills a state list: a blank entry, then the 27 state codes.
    static void CarregaListaUF(QComboBox* lista);

    // The text field of a control name ("txtNomePJ"), or nullptr.
    QLineEdit* campo(std::string_view controle) const;

    QLabel* lblCaption = nullptr;
    QGroupBox* fraRepresentante = nullptr;
    QGroupBox* fraResponsavel = nullptr;
    // Element 0: the representative's CPF; element 1: that of the person responsible.
    std::array<CampoMascara*, 2> tdbmCPF{};
    QComboBox* cboUFResp = nullptr;

private:
    void alterarCPF(int elemento);
    bool validarCPF(int elemento, bool mostrar);
    void confirmarCPF(int elemento);
    // Shows a message of the CPF rules, titled with the main window's caption.
    static void mensagem(const std::string& codigo);

    I_FichaDadosRepresResp& mControlador;
    CamposCPF mCPF;
    std::map<std::string, QLineEdit*, std::less<>> mCampos;
};

}  // namespace zezav
