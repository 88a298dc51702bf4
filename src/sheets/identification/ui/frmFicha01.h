#pragma once
// The window of sheet "01", the initial data: the statement's key, classification and options as
// read-only lines (RegrasFicha01 says which show and what), the box "Demonstrativo Retificador"
// with the receipt number of the statement rectified, and, in the non-cumulative regimes, the
// method of determining credits. Every value goes through the controller I_FichaDadosIniciais.

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "sheets/identification/RegrasFicha01.h"
#include "sheets/identification/ui/FormularioFichaQt.h"

class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace zezav {

class CampoMascara;
class I_FichaDadosIniciais;

class frmFicha01 : public FormularioFichaQt {
    Q_OBJECT
public:
    // The receipt number's display: twelve digits in pairs, the last pair after a dash.
    static constexpr std::string_view cMASCARA_RECIBO = "99.99.99.99.99-99";

    explicit frmFicha01(I_FichaDadosIniciais& controlador, QWidget* pai = nullptr);

    void atribuirTitulo(const std::string& titulo) override;
    void CarregaConteudo() override;

    // The read-only line of a control name ("lblCNPJ"), or nullptr.
    QLabel* linha(std::string_view controle) const;

    QLabel* lblCaption = nullptr;
    QCheckBox* chkIn_Retificador = nullptr;
    QGroupBox* fraRetificador = nullptr;
    QLabel* lblNumeroRecibo = nullptr;
    CampoMascara* TDBMNumeroRecibo = nullptr;
    QGroupBox* FraMetodoDeterminacaoCreditos = nullptr;
    std::array<QRadioButton*, 3> optMetodDetCred{};
    QLabel* lblIncidenciaNaoCumulativa = nullptr;
    QFrame* FraMsgMetodoDeterminacaoCreditos = nullptr;
    QLabel* lblMensagem = nullptr;

private:
    // The box's handler: marked, a rectifying statement with the receipt field shown and empty;
    // cleared, an original one without receipt number.
    void retificador(bool marcado);
    // The receipt field's check; a refusal shows "010020" when asked.
    bool validarNumeroRecibo(bool mostrar);
    void confirmarNumeroRecibo();
    void clicarOpcao(int n);
    void limparOpcoes();

    I_FichaDadosIniciais& mControlador;
    CampoRecibo mRecibo;
    std::map<std::string, QLabel*, std::less<>> mLinhas;
    QButtonGroup* mGrupoMetodo = nullptr;
};

}  // namespace zezav
