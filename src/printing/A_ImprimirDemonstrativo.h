#pragma once
// The four statement print commands, each behind the print engine's progress window
// ("Impressão"): the stored statements chosen in the print dialog (code 8), the sheet active in
// the open statement (code -11), every sheet of the open statement (code -12) and its filled
// sheets (code -16). IAcao::executa shows the window, whose step is IAcao::Imprimir.
//
// A print is one document. Pending window events run between sheets, so the window's Cancelar
// acts while the job runs; after a Cancelar or a failure the document is discarded, never
// ended. Stored statements are all loaded before the document starts: one that does not load
// is named in message "990483" and the others print, each from page 1.
//
// registrarComandosImpressao fills the four rows of the action factory; the executable hands
// it the desktop's print dialog (FrmDemonstrativoImprimir), tests a scripted one.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Colecao.h"
#include "shell/AcoesSimples.h"
#include "statement/V_DemonstrativoLista.h"

namespace zezav {

class Demonstrativo;
class Ficha;
class Pasta;
class S_Demonstrativo;
class S_Impressao;
class S_Mensagem;
class S_Pasta;
class VUZ;

// The print dialog as the command sees it: filled with the four folders and the stored
// statements, shown modally, then read. Both selections are nothing until Ok is pressed.
class IDialogoImprimirDemonstrativo {
public:
    virtual ~IDialogoImprimirDemonstrativo() = default;
    virtual void AtribuirPastas(const Colecao<Pasta*>& pastas) = 0;
    virtual void AtribuirLista(const ColecaoDemonstrativosLista& lista) = 0;
    virtual void exibirModal() = 0;
    // The chosen statements in the order the user selected them.
    virtual std::shared_ptr<ColecaoDemonstrativosLista> ObterSelecaoDemonstrativo() = 0;
    // The chosen folder names: every folder for a whole statement, else the selected ones in
    // the order selected.
    virtual std::shared_ptr<Colecao<std::string>> ObterSelecaoPasta() = 0;
};

using CriadorDialogoImprimir = std::function<std::unique_ptr<IDialogoImprimirDemonstrativo>()>;

// What the four commands share: the services, the progress window and the walk over a
// statement's sheets.
class A_ImpressaoDemonstrativo : public AcaoBase {
protected:
    A_ImpressaoDemonstrativo(std::string nome, bool contexto, VUZ& vuz);

    // The progress window, running Imprimir once painted.
    void imprimirComJanela();
    // IAcao::executa of the commands on the open statement: with one open, the window.
    void executaSobreOAberto(const char* rotulo);
    // ImprimirFicha for each sheet of the profile that filtro accepts, in profile order, with
    // the window's events run after each sheet. False when printing stopped (a sheet failed, or
    // Cancelar): the flag is then set.
    bool imprimirFichas(Demonstrativo& demonstrativo, const std::function<bool(const Ficha&)>& filtro);
    // Runs corpo as the printing step: a sheet that stopped or a Cancelar discards the document
    // (corpo answers false); a run-time failure shows the message of its number, sets the arrow
    // and discards the document.
    void passoDeImpressao(const char* rotulo, const std::function<bool()>& corpo);
    // IAcao::Imprimir of the commands over the open statement's sheets that filtro accepts.
    void imprimirAberto(const char* rotulo, const std::function<bool(const Ficha&)>& filtro);

    VUZ& mVUZ;
    std::shared_ptr<S_Impressao> mServicoImpressao;
    std::shared_ptr<S_Mensagem> mServicoMensagem;
};

// Code 8: the stored statements chosen in the dialog, whole or only the sheets of the folders
// chosen; the open statement is saved and closed before, and opened again after.
class A_ImprimirDemonstrativo : public A_ImpressaoDemonstrativo {
public:
    A_ImprimirDemonstrativo(VUZ& vuz, CriadorDialogoImprimir criarDialogo);
    ~A_ImprimirDemonstrativo() override;
    void executa() override;
    void Imprimir() override;

    // The joined folder names a sheet's folder is looked for in ("CADASTRO.COFINS.").
    static std::string juntarPastas(const Colecao<std::string>& pastas);
    // Whether the sheet's folder is among them (capitals and small letters alike).
    static bool fichaNasPastas(const Ficha& ficha, const std::string& pastasJuntas);

private:
    CriadorDialogoImprimir mCriarDialogo;
    std::shared_ptr<S_Demonstrativo> mServicoDemonstrativo;
    std::shared_ptr<S_Pasta> mServicoPasta;
    std::shared_ptr<ColecaoDemonstrativosLista> mSelecionados;
    std::shared_ptr<Colecao<std::string>> mPastas;
};

// Code -12: every sheet of the open statement.
class A_ImprimirDemonstrativoCorrente : public A_ImpressaoDemonstrativo {
public:
    explicit A_ImprimirDemonstrativoCorrente(VUZ& vuz);
    void executa() override;
    void Imprimir() override;
};

// Code -16: the sheets of the open statement whose content reports itself filled.
class A_ImprimirDemonstratCorrenteFP : public A_ImpressaoDemonstrativo {
public:
    explicit A_ImprimirDemonstratCorrenteFP(VUZ& vuz);
    void executa() override;
    void Imprimir() override;
};

// Code -11: the active sheet of the open statement.
class A_ImprimirFichaCorrenteDemons : public A_ImpressaoDemonstrativo {
public:
    explicit A_ImprimirFichaCorrenteDemons(VUZ& vuz);
    void executa() override;
    void Imprimir() override;
};

// Fills the action factory's rows of codes 8, -11, -12 and -16.
void registrarComandosImpressao(CriadorDialogoImprimir criarDialogo);

}  // namespace zezav
