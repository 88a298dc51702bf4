#pragma once
// Writing statements for delivery: the write-for-delivery command (code 6, Ctrl+G: a list of the
// stored statements), the write-the-open-statement command (code 100, toolbar button 6), the
// walk of the verify-before-writing dialog over the chosen statements, and the write operation
// for one statement.
//
// No statement is written unverified: the dialog loads each stored statement, verifies it, shows
// the verdict and lets the user write it (when it has no error), look at its pending items, pass
// it over or stop. The write operation prepares the destination on the chosen drive and hands
// the stored file and the verification's parameter flags to the delivery writer.
//
// Drives: the program's own drive (S_Drive::cDriveAplicacao) writes into a folder of the
// statement's own under the delivery folder "Demonstrativos Gravados"; any other drive (a
// removable volume) writes into its root. The process's current folder is never changed: every
// step works on absolute paths.

#include <memory>
#include <string>
#include <vector>

#include "core/Colecao.h"
#include "core/Depuracao.h"
#include "shell/AcoesSimples.h"
#include "statement/V_DemonstrativoLista.h"

namespace zezav {

class Demonstrativo;
class E_ListaPendencias;
class E_Parametros;
class IFabricaDialogosEntrega;
class IJanelaProgresso;
class VUZ;

// What the write operation uses of the dialog that calls it.
class IDialogoGravacao {
public:
    virtual ~IDialogoGravacao() = default;
    // The entry chosen in the drive box (a drive's root, with its final separator).
    virtual std::string unidade() const = 0;
    // The caption of the frame around the statement's key.
    virtual void tituloQuadro(const std::string& titulo) = 0;
    // The text that tells where the file goes.
    virtual void destino(const std::string& texto) = 0;
    virtual std::string destino() const = 0;
};

// Code 6: lists the stored statements; each selection goes through the verify-before-writing
// dialog. Also the holder of the write operation that dialog calls.
class A_GravarDemonstrativoEntregaZOV : public AcaoBase {
public:
    static constexpr const char* cTITULO_GRAVANDO = "Gravando Demonstrativo para Entrega à ZIZ";
    static constexpr const char* cTITULO_VERIFICANDO = "Verificando Pendências do demonstrativo";
    static constexpr const char* cTEXTO_DESTINO = "O demonstrativo será gravado no arquivo:";

    A_GravarDemonstrativoEntregaZOV(VUZ& vuz, std::shared_ptr<IFabricaDialogosEntrega> fabrica);
    void executa() override;
    // The verify-before-writing dialog over the rows, in their order (the list's "&Ok").
    void gravarSelecionados(const ColecaoDemonstrativosLista& selecionados);

    // Writes the delivery file of one listed statement on the drive chosen in the dialog, with
    // the parameter flags of the verification just run for it. Every question and failure goes
    // through the message service. True when the dialog may go on to its next statement (the
    // file was written, or the user chose to pass the statement over); False when the statement
    // stays current (the stored file is gone, the drive cannot be written and the user gave up,
    // deleting the earlier file failed, the writer failed).
    bool executaOperacao(const V_DemonstrativoLista& linha, IDialogoGravacao& dialogo, IJanelaProgresso& escala,
                         const Colecao<std::shared_ptr<E_Parametros>>& parametros);

    VUZ& vuz() const { return mVUZ; }
    IFabricaDialogosEntrega* fabrica() const { return mFabrica.get(); }

private:
    bool gravar(const V_DemonstrativoLista& linha, IDialogoGravacao& dialogo, IJanelaProgresso& escala,
                const Colecao<std::shared_ptr<E_Parametros>>& parametros);
    // A box with a fixed text, titled with the main window's caption.
    int caixa(const std::string& texto, int estilo) const;

    VUZ& mVUZ;
    std::shared_ptr<IFabricaDialogosEntrega> mFabrica;
};

// Code 100: the verify-before-writing dialog over the statement that was open when the command
// was built (the action factory hands it in before the statement is closed).
class A_GravarDemonstrativoCorrente : public AcaoBase {
public:
    A_GravarDemonstrativoCorrente(VUZ& vuz, std::shared_ptr<IFabricaDialogosEntrega> fabrica);
    void AtribuirDemonstrativo(ColecaoDemonstrativosLista linhas) { mLinhas = std::move(linhas); }
    void executa() override;

private:
    VUZ& mVUZ;
    std::shared_ptr<IFabricaDialogosEntrega> mFabrica;
    ColecaoDemonstrativosLista mLinhas;
};

// The key of the current statement as the dialog shows it.
struct DadosConfirmaGravar {
    std::string nome, cnpj, periodo, tipo, situacao, dataEvento;
};

// The state of the dialog's controls.
struct EstadoConfirmaGravar {
    bool botoesVisiveis = false;    // the button panel
    bool botoesHabilitados = false;
    bool gravar = false;            // "&Gravar"
    bool pendencias = false;        // "&Pendências"
    bool unidade = false;           // the drive frame and box
    bool cancelar = true;           // "&Cancelar"
    bool encerrar = true;           // "&Encerrar"
    bool encerrarVisivel = true;    // outside the narrowed panel with one statement
    std::string mensagem;           // the verdict
    bool operator==(const EstadoConfirmaGravar&) const = default;
};

// The dialog as its walk sees it.
class IVisaoConfirmaGravar : public IDialogoGravacao {
public:
    virtual void exibirDados(const DadosConfirmaGravar& dados) = 0;
    virtual void estado(const EstadoConfirmaGravar& estado) = 0;
    // Fills the drive box; the first entry is chosen.
    virtual void unidades(const std::vector<std::string>& unidades) = 0;
    // The progress bar of the verification and of the writing.
    virtual IJanelaProgresso& escala() = 0;
    // Closes the dialog.
    virtual void fechar() = 0;
};

// The walk of the verify-before-writing dialog over its statements, without its window.
class SequenciaConfirmaGravar {
public:
    enum class Veredito { Nenhum, ComErros, ComAvisos, SemPendencias, NaoVerificado };
    static constexpr const char* cMENSAGEM_ERROS =
        "O demonstrativo examinado apresenta erros que impedem a sua gravação para entrega à ZIZ.";
    static constexpr const char* cMENSAGEM_AVISOS =
        "O demonstrativo examinado apresenta pendências que não impedem sua entrega à ZIZ.";
    static constexpr const char* cMENSAGEM_SEM_PENDENCIAS =
        "Selecione a letra correspondente à unidade desejada para gravação do demonstrativo.";
    static constexpr const char* cMENSAGEM_NAO_VERIFICADO =
        "O demonstrativo não pôde ser verificado e não será gravado para entrega à ZIZ.";

    SequenciaConfirmaGravar(ColecaoDemonstrativosLista selecionados, A_GravarDemonstrativoEntregaZOV& acao,
                            IVisaoConfirmaGravar& visao);
    ~SequenciaConfirmaGravar();
    SequenciaConfirmaGravar(const SequenciaConfirmaGravar&) = delete;
    SequenciaConfirmaGravar& operator=(const SequenciaConfirmaGravar&) = delete;

    // The dialog loads: the panel for one statement or several, the first statement's key.
    void carregar();
    // The start timer's one tick: fills the drive box and verifies the first statement.
    void iniciar();
    // "&Gravar": the write operation; the next statement when it answers True.
    void gravar();
    // "&Cancelar" (also Esc): the next statement, this one unwritten.
    void cancelar();
    // "&Encerrar": closes at once.
    void encerrar();
    // "&Pendências": the pending-item window over the current list.
    void exibirPendencias();
    // The dialog closes: the statement loaded last is closed (saved again to its stored file).
    // Runs once; the walk ends.
    void finalizar();

    int posicao() const { return mPosicao; }
    int quantidade() const { return mSelecionados.Count(); }
    bool encerrada() const { return mEncerrada; }
    Veredito veredito() const { return mVeredito; }
    const EstadoConfirmaGravar& estado() const { return mEstado; }
    const std::shared_ptr<E_ListaPendencias>& ListaPendencias() const { return mLista; }
    Demonstrativo* demonstrativo() const { return mDemonstrativo.get(); }

private:
    void exibirDadosDemonstrativo();
    void verificarPendenciasDemonstrativo();
    void processarProximoDemonstrativo();
    void terminar();
    void aplicar();
    void liberarDemonstrativo();

    Rastro mRastro{"FrmDemonstrativoConfirmaGravar"};
    ColecaoDemonstrativosLista mSelecionados;
    A_GravarDemonstrativoEntregaZOV& mAcao;
    IVisaoConfirmaGravar& mVisao;
    int mPosicao = 0;
    bool mEncerrada = false;
    Veredito mVeredito = Veredito::Nenhum;
    EstadoConfirmaGravar mEstado;
    std::unique_ptr<Demonstrativo> mDemonstrativo;
    std::shared_ptr<E_ListaPendencias> mLista;
};

}  // namespace zezav
