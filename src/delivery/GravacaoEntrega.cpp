/*
 * Takes the stored statements a user picks and writes each one as a delivery file on a chosen
 * drive. An action shows the list and hands the picked lines to a confirmation dialog, whose
 * sequence walks them one by one. For each it loads and verifies the statement, sets the buttons
 * by the verdict and, when asked to write, calls back into the action. The action prepares the
 * destination, clears the earlier file and has VUZ write the new one. Its result steers the walk:
 * true moves to the next statement, false stays on the current one.
 */
#include "delivery/GravacaoEntrega.h"

#include <filesystem>
#include <stdexcept>

#include "core/ErroArquivo.h"
#include "core/ICaixaMensagem.h"
#include "core/IJanelaProgresso.h"
#include "core/S_Arquivo.h"
#include "core/S_Drive.h"
#include "core/S_Mensagem.h"
#include "core/Texto.h"
#include "delivery/DialogosEntrega.h"
#include "delivery/P_DemonstrativoEntrega.h"
#include "delivery/RelacaoPendencias.h"
#include "model/estrutura/E_ListaPendencias.h"
#include "reference/ListasFixas.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Calendario.h"
#include "servicos/F_Servicos.h"
#include "shell/VUZ.h"
#include "statement/Demonstrativo.h"
#include "statement/P_Demonstrativo.h"
#include "statement/S_Demonstrativo.h"

namespace zezav {

namespace fs = std::filesystem;

namespace {

// Breaks lines in the texts shown to the user; no file record is built with it here.
constexpr std::string_view cCRLF = "\r\n";

// Falls back on its own instance when there is no message service, so callers need no null check.
// It is static because the reference returned has to outlive the call.
S_Mensagem& mensagens() {
    static S_Mensagem propria;
    auto m = F_Servicos().Mensagem();
    return m ? *m : propria;
}

// Trimmed so that the empty test and the comparison with the program's drive in gravar are not
// upset by blanks around the dialog's value.
std::string textoUnidade(std::string unidade) { return std::string(aparar(unidade)); }

}  // namespace

// ==================================================================== code 6

A_GravarDemonstrativoEntregaZOV::A_GravarDemonstrativoEntregaZOV(VUZ& vuz, std::shared_ptr<IFabricaDialogosEntrega> fabrica)
    : AcaoBase("A_GravarDemonstrativoEntregaZOV", true, true), mVUZ(vuz), mFabrica(std::move(fabrica)) {}

void A_GravarDemonstrativoEntregaZOV::executa() {
    protegido("A_GravarDemonstrativoEntregaZOV - executa", [&] {
        if (!mFabrica) return;
        auto lista = F_Servicos().Demonstrativo()->obtemVisaoListaDemonstrativos(
            S_Demonstrativo::cTipoListaDemonstrativoArmazenado, "", false, "");
        auto dialogo = mFabrica->criarGravarEntrega();
        if (!dialogo) return;
        // A missing list is shown as an empty one. The dialog gets this action so that it can
        // return the user's choice through gravarSelecionados.
        dialogo->exibir(lista ? *lista : ColecaoDemonstrativosLista{}, *this);
    });
}

void A_GravarDemonstrativoEntregaZOV::gravarSelecionados(const ColecaoDemonstrativosLista& selecionados) {
    protegido("A_GravarDemonstrativoEntregaZOV - gravarSelecionados", [&] {
        // With nothing selected no dialog opens, so the sequence starts with at least one
        // statement.
        if (!mFabrica || selecionados.Count() == 0) return;
        if (auto dialogo = mFabrica->criarConfirmaGravar()) dialogo->exibir(selecionados, *this);
    });
}

int A_GravarDemonstrativoEntregaZOV::caixa(const std::string& texto, int estilo) const {
    auto c = mVUZ.caixa();
    // Without a message box the answer is the default one for the style, so the caller still gets
    // a usable result.
    if (!c) return CaixaMensagemRoteiro::respostaPadrao(estilo);
    const std::string titulo = mVUZ.getMDI() ? mVUZ.getMDI()->titulo() : mVUZ.titulo();
    return c->exibir(texto, estilo, titulo);
}

bool A_GravarDemonstrativoEntregaZOV::executaOperacao(const V_DemonstrativoLista& linha, IDialogoGravacao& dialogo,
                                                      IJanelaProgresso& escala,
                                                      const Colecao<std::shared_ptr<E_Parametros>>& parametros) {
    // Nothing thrown while writing gets past this method: it is logged, shown and turned into
    // false, which keeps the sequence on the same statement with its buttons back. The second
    // handler is for exceptions not derived from std::exception.
    try {
        return gravar(linha, dialogo, escala, parametros);
    } catch (const std::exception& e) {
        depurar(rotuloErro("A_GravarDemonstrativoEntregaZOV - executaOperacao - ERRO:", 5, e.what(), "zezav"));
        mensagens().exibeMensagemErro("998010", Botao::cCRITICO, {}, std::string(e.what()));
    } catch (...) {
        depurar(rotuloErro("A_GravarDemonstrativoEntregaZOV - executaOperacao - ERRO:", 5, "erro desconhecido", "zezav"));
        mensagens().exibeMensagemErro("998010", Botao::cCRITICO, {}, std::string("erro desconhecido"));
    }
    return false;
}

bool A_GravarDemonstrativoEntregaZOV::gravar(const V_DemonstrativoLista& linha, IDialogoGravacao& dialogo,
                                             IJanelaProgresso& escala,
                                             const Colecao<std::shared_ptr<E_Parametros>>& parametros) {
    // The result tells whether the walk may go on, not whether a file was written. It is true
    // after a write, but also when the user keeps the existing file, when the receipt is already
    // there, or when the user will not clear the folder. It is false when the same statement
    // should stay on screen for another try.
    F_Servicos servicos;
    S_Drive& drive = *servicos.Drive();
    S_Arquivo& arquivo = *servicos.Arquivo();
    P_Demonstrativo& persistencia = *servicos.PerDemonstrativo();
    S_Mensagem& mensagem = mensagens();

    dialogo.tituloQuadro(cTITULO_GRAVANDO);
    const std::string unidade = textoUnidade(dialogo.unidade());
    // The delivery and receipt names come from the same five values and differ only in the
    // extension asked for, which lets the receipt of this very statement be recognised below.
    const std::string nome = persistencia.definirNomeArquivo(linha.CNPJ(), linha.Periodicidade(), linha.MesAno(),
                                                             linha.Tipo(), linha.SituacaoEspecial(), "DEC");
    const std::string nomeRecibo = persistencia.definirNomeArquivo(linha.CNPJ(), linha.Periodicidade(), linha.MesAno(),
                                                                   linha.Tipo(), linha.SituacaoEspecial(), "REC");
    // Caught by executaOperacao, which shows the text and returns false.
    if (nome.empty() || nomeRecibo.empty() || unidade.empty())
        throw std::runtime_error("o demonstrativo não tem nome de arquivo de entrega");

    const std::string origem = linha.NomeArquivoArmazenamento();
    std::error_code ec;
    // The error_code form does not throw, so a path that cannot be examined is treated like a
    // missing file.
    if (origem.empty() || !fs::is_regular_file(origem, ec)) {
        mensagem.exibeMensagemErro("005185", Botao::cCRITICO);
        return false;
    }

    // The program's drive writes into the statement's own folder of the delivery folder; any
    // other drive into its root.
    const bool driveAplicacao = unidade == drive.cDriveAplicacao();
    std::string pasta, destino, recibo;
    // The outer loop prepares the destination and the inner one checks it. The outer loop runs
    // again only if the folder has vanished by the time the user answers: preparar is then set,
    // and the folder is made afresh before the next check.
    for (;;) {
        // Preparing the destination.
        if (driveAplicacao) {
            const std::string entrega = mVUZ.getPathDemonstrativosGravadosEntregaZOV();
            const std::string pastaPropria = persistencia.definirNomeArquivoSemExtensao(
                linha.CNPJ(), linha.Periodicidade(), linha.MesAno(), linha.Tipo(), linha.SituacaoEspecial());
            pasta = drive.concatenaCaminhoComArquivo(entrega, pastaPropria);
            // A folder that cannot be made is told by the disk check below.
            fs::create_directories(pasta, ec);
            dialogo.destino(std::string(cTEXTO_DESTINO) + std::string(cCRLF) + entrega + std::string(cCRLF) +
                            pastaPropria + std::string(cCRLF) + S_Drive::cSEPARADOR + nome);
        } else {
            pasta = unidade;
            dialogo.destino(std::string(cTEXTO_DESTINO) + std::string(cCRLF) +
                            drive.concatenaCaminhoComArquivo(pasta, nome));
        }
        destino = drive.concatenaCaminhoComArquivo(pasta, nome);
        // Used only to look for an existing receipt; this method does not write one.
        recibo = drive.concatenaCaminhoComArquivo(pasta, nomeRecibo);

        // Checking it: writable, and empty or holding this statement's earlier file only. A
        // temporary left by a killed write of a delivery file is the program's own, not one of
        // the other files the user is asked to remove (on a medium no start-up clears it).
        auto doPrograma = [&](const fs::directory_entry& e) { return ehTemporarioDeArquivoEntrega(e, persistencia); };
        bool preparar = false;
        for (;;) {
            int quantidade = 0;
            const int resultado = drive.VerificarDisco(pasta, quantidade, doPrograma);
            // Result 0 accepts the folder as it is and 1 means that it holds files, counted in
            // quantidade. Anything else is taken as a disk problem and offers a retry.
            if (resultado == 0) break;
            if (resultado != 1) {
                // Cancelling here returns false, so the user can choose another drive for the same
                // statement.
                if (mensagem.exibeMensagemErro("005040", Botao::cREPETIR_CANCELAR | Botao::cPERGUNTA) == Botao::cCANCELAR)
                    return false;
                continue;
            }
            std::string encontrado, reciboEncontrado;
            const bool temDestino = arquivo.existeArquivoArmazenado(destino, encontrado);
            // The only file there is this statement's earlier delivery file. Declining to replace
            // it returns true and the walk moves on; agreeing leaves both loops, and the file is
            // deleted further down.
            if (quantidade == 1 && temDestino) {
                if (mensagem.exibeMensagemErro("005050", Botao::cSIM_NAO | Botao::cPERGUNTA) != Botao::cSIM) return true;
                break;
            }
            // A delivery file that already has its receipt beside it is not replaced: the user is
            // told and the walk goes on.
            if (quantidade == 2 && temDestino && arquivo.existeArquivoArmazenado(recibo, reciboEncontrado)) {
                mensagem.exibeMensagemErro("005150", Botao::cOK_APENAS);
                return true;
            }
            const int resposta =
                driveAplicacao
                    ? mensagem.exibeMensagemErro("005080", Botao::cOK_CANCELAR | Botao::cEXCLAMACAO, {},
                                                 std::string(cCRLF) + pasta)
                    : mensagem.exibeMensagemErro("005090", Botao::cOK_CANCELAR | Botao::cEXCLAMACAO, {}, unidade);
            // The folder holds other files. After OK the check runs again, so the user can clear
            // them in the meantime; cancelling passes over this statement.
            if (resposta == Botao::cCANCELAR) return true;
            if (!fs::is_directory(pasta, ec)) {
                preparar = true;
                break;
            }
        }
        if (!preparar) break;
    }

    // The earlier delivery file of this statement, and nothing else, makes room for the new one.
    std::string encontrado;
    // Looked up again because the name found inside the loop is out of scope here, and an accepted
    // folder may not hold the file at all.
    if (arquivo.existeArquivoArmazenado(destino, encontrado)) {
        const std::string anterior = drive.concatenaCaminhoComArquivo(pasta, encontrado);
        for (;;) {
            // Deletes under the name the lookup returned. A failed deletion can be retried as
            // often as the user likes; cancelling returns false before anything new is written.
            const int erro = drive.excluirArquivo(anterior);
            if (erro == 0) break;
            if (mensagem.exibeMensagemErro(S_Mensagem::obtemCodigoErroPorNumeroErroVB(erro),
                                           Botao::cREPETIR_CANCELAR | Botao::cCRITICO) == Botao::cCANCELAR)
                return false;
        }
    }

    // The parameters are those of the verification just done; the writer makes one record of each.
    if (!mVUZ.gravarDemonstrativo(origem, destino, escala, parametros)) return false;

    // Where it went, with the information icon of the program's other messages of success.
    caixa(substituirTodos(dialogo.destino(), "será", "foi"), Botao::cOK_APENAS | Botao::cINFORMACAO);
    dialogo.tituloQuadro(cTITULO_VERIFICANDO);
    return true;
}

// ==================================================================== code 100

A_GravarDemonstrativoCorrente::A_GravarDemonstrativoCorrente(VUZ& vuz, std::shared_ptr<IFabricaDialogosEntrega> fabrica)
    : AcaoBase("A_GravarDemonstrativoCorrente", true, true), mVUZ(vuz), mFabrica(std::move(fabrica)) {}

void A_GravarDemonstrativoCorrente::executa() {
    protegido("A_GravarDemonstrativoCorrente - executa", [&] {
        // Uses the lines already held by this action and so skips the list dialog; without any
        // line it does nothing.
        if (mLinhas.Count() == 0) return;
        // The action is a local object handed to the confirmation dialog by reference, so the
        // dialog must be done with it before this method returns.
        A_GravarDemonstrativoEntregaZOV acao(mVUZ, mFabrica);
        acao.gravarSelecionados(mLinhas);
    });
}

// ==================================================================== the dialog's walk

SequenciaConfirmaGravar::SequenciaConfirmaGravar(ColecaoDemonstrativosLista selecionados,
                                                 A_GravarDemonstrativoEntregaZOV& acao, IVisaoConfirmaGravar& visao)
    : mSelecionados(std::move(selecionados)), mAcao(acao), mVisao(visao) {}

// Does nothing after finalizar, which has already emptied the pointer, so a statement is not
// released twice.
SequenciaConfirmaGravar::~SequenciaConfirmaGravar() { liberarDemonstrativo(); }

void SequenciaConfirmaGravar::liberarDemonstrativo() {
    if (mDemonstrativo) mDemonstrativo->liberar();
    mDemonstrativo.reset();
}

// Sends the whole state to the view. Changes to mEstado do not show until this is called.
void SequenciaConfirmaGravar::aplicar() { mVisao.estado(mEstado); }

void SequenciaConfirmaGravar::carregar() {
    mEstado = EstadoConfirmaGravar{};
    if (mSelecionados.Count() == 1) {
        // One statement: "&Encerrar" falls outside the narrowed panel.
        mEstado.encerrar = false;
        mEstado.encerrarVisivel = false;
    }
    // Positions count from 1, as Item does; the walk is over once the position passes Count.
    mPosicao = 1;
    aplicar();
    // Shows the first statement's data at once; its verification waits for iniciar.
    exibirDadosDemonstrativo();
}

void SequenciaConfirmaGravar::iniciar() {
    if (mEncerrada) return;
    protegido("FrmDemonstrativoConfirmaGravar - Timer1_Timer", [&] {
        std::vector<std::string> unidades;
        // Without a factory the view receives an empty list of drives. The verification below
        // stands outside this guarded block.
        if (auto* f = mAcao.fabrica()) unidades = f->unidades();
        mVisao.unidades(unidades);
    });
    verificarPendenciasDemonstrativo();
}

void SequenciaConfirmaGravar::exibirDadosDemonstrativo() {
    if (mPosicao < 1 || mPosicao > mSelecionados.Count()) return;
    protegido("FrmDemonstrativoConfirmaGravar - exibirDadosDemonstrativo", [&] {
        const V_DemonstrativoLista& l = *mSelecionados.Item(mPosicao);
        F_Servicos servicos;
        DadosConfirmaGravar d;
        d.nome = l.NomeEmpresarial();
        d.cnpj = S_CNPJ::formataCNPJ(l.CNPJ());
        // The month is stored year first (AAAAMM) and is turned to MMAAAA for the formatter.
        d.periodo = servicos.Calendario()->formataMesAno(
            S_Calendario::converteAAAAMMemMMAAAA(l.MesAno()), std::stoi(std::string(S_Calendario::cFORMATO_M_SiglaMes_AAAA)));
        d.tipo = S_Demonstrativo::obterTipoDemonstrativoPorID(l.Tipo());
        const std::string codigo(aparar(l.SituacaoEspecial()));
        // Guards the stoi below: up to three digits can neither throw nor overflow. "12" gives 12,
        // while an empty code or "A1" is looked up as 0.
        const bool numero = !codigo.empty() && codigo.size() <= 3 && codigo.find_first_not_of("0123456789") == std::string::npos;
        if (auto s = servicos.CNPJ()->obterSituacaoEspecialPorID(numero ? std::stoi(codigo) : 0)) d.situacao = s->situacaoEspecial();
        if (!aparar(l.DataSituacaoEspecial()).empty())
            d.dataEvento = S_Calendario::formataDataAAAAMMDD(l.DataSituacaoEspecial(),
                                                             std::stoi(std::string(S_Calendario::cFORMATO_DDMMAAAA)));
        mVisao.exibirDados(d);
    });
}

void SequenciaConfirmaGravar::verificarPendenciasDemonstrativo() {
    exibirDadosDemonstrativo();
    mEstado.cancelar = true;
    // Hidden and disabled while the verification runs; cancelar and encerrar test this flag and so
    // do nothing until the verdict is in.
    mEstado.botoesVisiveis = mEstado.botoesHabilitados = false;
    aplicar();

    liberarDemonstrativo();
    // Without a list, gravar and exibirPendencias refuse to act, so the findings of the previous
    // statement cannot serve for this one.
    mLista.reset();
    // Set before anything can fail: each early return below leaves this value, and the switch then
    // blocks writing.
    mVeredito = Veredito::NaoVerificado;
    protegido("FrmDemonstrativoConfirmaGravar - verificarPendenciasDemonstrativo", [&] {
        F_Servicos servicos;
        auto servico = servicos.Demonstrativo();
        S_Mensagem& mensagem = mensagens();
        const std::string arquivo = mSelecionados.Item(mPosicao)->NomeArquivoArmazenamento();
        std::error_code ec;
        if (!fs::is_regular_file(arquivo, ec)) {
            mensagem.exibeMensagemErro("005185", Botao::cCRITICO);
            return;
        }
        mDemonstrativo = servico->obtemDemonstrativo(arquivo);
        if (!mDemonstrativo) {
            // Loading tells nothing of a damaged file: the user must know why it is not written.
            mensagem.exibeMensagemErro("005037", Botao::cEXCLAMACAO, {}, arquivo);
            return;
        }
        std::shared_ptr<E_ListaPendencias> lista;
        const ResultadoVerificacao r = servico->verificarPendencias(*mDemonstrativo, mVisao.escala(), lista);
        if (r == ResultadoVerificacao::Falhou || !lista) {
            // What a verification that stopped halfway found is no verdict: it is dropped.
            avisarVerificacaoInterrompida(mensagem, lista.get());
            return;
        }
        // Stored only after a complete verification, so a list in mLista always stands beside one
        // of the three real verdicts.
        mLista = std::move(lista);
        // Errors outweigh warnings: one error among ten warnings still blocks the write.
        if (mLista->QuantidadeErros() > 0)
            mVeredito = Veredito::ComErros;
        else if (mLista->QuantidadeAvisos() > 0)
            mVeredito = Veredito::ComAvisos;
        else
            mVeredito = Veredito::SemPendencias;
    });

    // Stands outside the guarded block, so the buttons are set whether or not the statement could
    // be verified. With errors, writing is off but the findings can be opened.
    switch (mVeredito) {
        case Veredito::ComErros:
            mEstado.gravar = false, mEstado.pendencias = true, mEstado.unidade = false;
            mEstado.mensagem = cMENSAGEM_ERROS;
            break;
        case Veredito::ComAvisos:
            mEstado.gravar = true, mEstado.pendencias = true, mEstado.unidade = true;
            mEstado.mensagem = cMENSAGEM_AVISOS;
            break;
        case Veredito::SemPendencias:
            mEstado.gravar = true, mEstado.pendencias = false, mEstado.unidade = true;
            mEstado.mensagem = cMENSAGEM_SEM_PENDENCIAS;
            break;
        // Not verified: neither writing nor the findings are offered, and the user can only pass
        // over the statement or end the walk.
        default:
            mEstado.gravar = false, mEstado.pendencias = false, mEstado.unidade = false;
            mEstado.mensagem = cMENSAGEM_NAO_VERIFICADO;
            break;
    }
    mEstado.botoesVisiveis = mEstado.botoesHabilitados = true;
    aplicar();
}

void SequenciaConfirmaGravar::gravar() {
    if (mEncerrada || !mEstado.gravar || !mLista) return;
    // Tests the verdict itself as well as the button state, so a state set wrongly elsewhere could
    // not let a statement with errors through.
    if (mVeredito != Veredito::ComAvisos && mVeredito != Veredito::SemPendencias) return;
    // Turned off during the write, so cancelar and encerrar cannot move the walk or drop the
    // statement while it is in use.
    mEstado.botoesVisiveis = mEstado.botoesHabilitados = false;
    aplicar();
    const bool seguir = mAcao.executaOperacao(*mSelecionados.Item(mPosicao), mVisao, mVisao.escala(), mLista->Parametros());
    mEstado.botoesVisiveis = mEstado.botoesHabilitados = true;
    aplicar();
    // On false the position stays, and the user can change the drive and try again or pass over
    // the statement.
    if (seguir) processarProximoDemonstrativo();
}

void SequenciaConfirmaGravar::cancelar() {
    if (mEncerrada || !mEstado.cancelar || !mEstado.botoesHabilitados) return;
    // Cancelling skips only the current statement. After the last one this ends the walk and
    // closes the dialog.
    processarProximoDemonstrativo();
}

void SequenciaConfirmaGravar::encerrar() {
    if (mEncerrada || !mEstado.encerrar || !mEstado.botoesHabilitados) return;
    terminar();
}

void SequenciaConfirmaGravar::exibirPendencias() {
    if (mEncerrada || !mEstado.pendencias || !mLista || !mDemonstrativo) return;
    protegido("FrmDemonstrativoConfirmaGravar - cmdExibirpendencias_Click", [&] {
        if (auto* f = mAcao.fabrica())
            if (auto janela = f->criarRelacaoPendencias()) janela->exibir(*mDemonstrativo, mLista);
    });
}

void SequenciaConfirmaGravar::processarProximoDemonstrativo() {
    ++mPosicao;
    if (mPosicao > mSelecionados.Count()) {
        terminar();
        return;
    }
    // Clears the destination text of the previous statement before the next one is verified.
    mVisao.destino("");
    verificarPendenciasDemonstrativo();
}

void SequenciaConfirmaGravar::terminar() {
    // Finalized before the view closes; if closing calls finalizar again, mEncerrada makes that
    // second call do nothing.
    finalizar();
    mVisao.fechar();
}

void SequenciaConfirmaGravar::finalizar() {
    if (mEncerrada) return;
    // Set before the clean-up, so a call that comes back in during it returns at once, and the
    // public steps of the walk stop acting from here on.
    mEncerrada = true;
    protegido("FrmDemonstrativoConfirmaGravar - Form_Unload", [&] {
        if (mDemonstrativo) mDemonstrativo->fechar();
    });
    // Dropped after the guarded close, which leaves the destructor nothing to release.
    mDemonstrativo.reset();
    mLista.reset();
}

}  // namespace zezav
