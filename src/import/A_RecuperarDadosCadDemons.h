#pragma once
// The registration-data recovery (codes -3 and -33): copies sheets "02" and "03", and the
// registered products where both statements have them, from another stored statement of the
// same CNPJ root into the statement that was open when the command started.
//
// The dispatcher closes the open statement before the command and reopens it afterwards, so the
// copy goes straight into its stored file and the copied data show at once. Code -3 comes from
// the menu and from sheet 02's button; the dialog stays open after a copy. Code -33 comes right
// after a new statement; its dialog closes after a successful copy.

#include <memory>
#include <string>

#include "import/DialogosUtilitarios.h"
#include "shell/AcoesSimples.h"

namespace zezav {

class Demonstrativo;
class S_Demonstrativo;
class S_Mensagem;
class VUZ;

class A_RecuperarDadosCadDemons : public AcaoBase {
public:
    // The two explanations across the top of the dialog.
    static const std::string& textoNovo();
    static const std::string& textoAberto();

    A_RecuperarDadosCadDemons(VUZ& vuz, std::shared_ptr<IFabricaDialogosUtilitarios> fabrica);

    // Nothing to stop once the copy is confirmed.
    bool Cancelar() const override { return false; }
    void Cancelar(bool) override {}
    bool IAcao_Novo() const { return mNovo; }
    void IAcao_Novo(bool novo) { mNovo = novo; }

    // Shows the dialog over the folder of stored statements, listing the statements of the
    // destination's root. Nothing without a remembered statement; a destination that does not
    // load shows why and opens no dialog.
    void executa() override;
    // The copy from the one selected row into the remembered statement: another root "005290";
    // the question "005312" (code -33) or "005310" (code -3), No copying nothing; then the
    // statement service's copy and its messages. True when the dialog should close (a copy
    // made under code -33). A destination that no longer loads shows why and copies nothing.
    bool executaOperacao(const ColecaoDemonstrativosLista& selecao);

private:
    // The remembered statement, loaded; nothing (after its message) when it does not load.
    std::unique_ptr<Demonstrativo> destino(const std::string& arquivo);

    VUZ& mVUZ;
    std::shared_ptr<IFabricaDialogosUtilitarios> mFabrica;
    std::shared_ptr<S_Mensagem> mServicoMensagem;
    std::shared_ptr<S_Demonstrativo> mServicoDemonstrativo;
    std::unique_ptr<IDialogoRecuperarDados> mDialogo;
    bool mNovo = false;
};

}  // namespace zezav
