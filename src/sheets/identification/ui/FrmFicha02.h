#pragma once
// The window of sheet "02", the company's registration data: name, legal nature (a code behind
// the mask "999-9", or one picked in the drop-down tree of the natures of the statement's
// period), address, telephone and fax, post-office box and e-mail, and the button that copies
// registration data and registered products from another statement. Every value goes through
// the controller I_FichaDadosCadastrais when its field is left.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sheets/identification/CampoNaturezaJuridica.h"
#include "sheets/identification/CamposFormulario.h"
#include "sheets/identification/ui/FormularioFichaQt.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace zezav {

class CampoMascara;
class I_FichaDadosCadastrais;

class FrmFicha02 : public FormularioFichaQt {
    Q_OBJECT
public:
    static constexpr std::string_view cMASCARA_NATUREZA = "999-9";
    static constexpr std::string_view cMASCARA_CEP = "99999-999";
    // Height of the shown tree: 1900 twips.
    static constexpr int cALTURA_ARVORE = 1900 / 15;

    explicit FrmFicha02(I_FichaDadosCadastrais& controlador, QWidget* pai = nullptr);
    ~FrmFicha02() override;

    void AtribuirAnoMesInicial(const std::string& anoMes) override { mAnoMesInicial = anoMes; }
    void AtribuirAnoMesFinal(const std::string& anoMes) override { mAnoMesFinal = anoMes; }
    void AtribuirAnoMesApuracao(const std::string& anoMes) override;
    void atribuirTitulo(const std::string& titulo) override;
    void CarregaConteudo() override;

    // The text field of a control name ("txtNome"), or nullptr.
    QLineEdit* campo(std::string_view controle) const;
    // The tree's node of a key ("NJIT2062"), or nullptr.
    QTreeWidgetItem* noArvore(std::string_view chave) const;

    QLabel* lblCaption = nullptr;
    QPushButton* cmdRecupera = nullptr;
    QPushButton* cmdNaturezaJuridica = nullptr;
    CampoMascara* tdbmNaturezaJuridica = nullptr;
    QLabel* lblNaturezaJuridica = nullptr;
    QTreeWidget* trvNaturezaJuridica = nullptr;
    QGroupBox* fraEndereco = nullptr;
    QComboBox* cboTipoLogradouro = nullptr;
    QComboBox* cboUF = nullptr;
    CampoMascara* TDBMCEP = nullptr;
    QComboBox* cboUFCxPostal = nullptr;
    CampoMascara* TDBMCEPCxPostal = nullptr;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The form's load: state lists, the period's legal-nature tree, the street types.
    void carregar();
    void carregarArvoreNaturezaJuridica();
    void carregaListaTipoLogradouro();
    static void CarregaListaUF(QComboBox* lista);
    // The description label after a change of the code field.
    void localizarNaturezaJuridica();
    bool validarNaturezaJuridica(bool mostrar);
    void confirmarNaturezaJuridica();
    void exibirArvoreNaturezaJuridica();
    void ocultarArvoreNaturezaJuridica();
    void recolherArvoreNaturezaJuridica();
    void botaoNaturezaJuridica();
    // A nature chosen in the tree: its code in the field and written, unless it is not valid
    // in the statement's month (its message is shown and nothing changes).
    void escolherNaturezaJuridica(QTreeWidgetItem* no);
    const NoNaturezaJuridica* dadosNo(QTreeWidgetItem* no) const;

    I_FichaDadosCadastrais& mControlador;
    std::string mAnoMesInicial, mAnoMesFinal, mAnoMesApuracao;
    std::unique_ptr<CampoNaturezaJuridica> mNatureza;
    std::vector<NoNaturezaJuridica> mNos;
    std::map<std::string, QTreeWidgetItem*, std::less<>> mItens;
    std::map<std::string, QLineEdit*, std::less<>> mCampos;
    std::vector<std::string> mNomesTipoLogradouro;
    bool mCarregado = false;
};

}  // namespace zezav
