// The statement service's backup, restore and recovery: one row of a list each, with the
// questions and failures that reach the user. The files themselves are P_Demonstrativo's.

#include <filesystem>

#include "core/ErroArquivo.h"
#include "core/ICaixaMensagem.h"
#include "core/IJanelaProgresso.h"
#include "core/S_Arquivo.h"
#include "core/S_Drive.h"
#include "core/S_Mensagem.h"
#include "reference/S_CNPJ.h"
#include "statement/P_Demonstrativo.h"
#include "statement/P_DemonstrativoInterno.h"
#include "statement/S_Demonstrativo.h"

namespace fs = std::filesystem;

namespace zezav {

int S_Demonstrativo::mensagem(std::string_view codigo, int estilo, std::optional<std::string> p1) {
    if (!mServicoMensagem) return CaixaMensagemRoteiro::respostaPadrao(estilo);
    return mServicoMensagem->exibeMensagemErro(std::string(codigo), estilo, {}, p1);
}

P_Demonstrativo& S_Demonstrativo::persistencia() {
    if (!mPersistenciaDemonstrativo) mPersistenciaDemonstrativo = std::make_shared<P_Demonstrativo>();
    return *mPersistenciaDemonstrativo;
}

S_Drive& S_Demonstrativo::drive() {
    if (!mServicoDrive) mServicoDrive = std::make_shared<S_Drive>();
    return *mServicoDrive;
}

template <class Corpo, class AoCancelar>
bool S_Demonstrativo::comRepeticao(std::string_view rotulo, Corpo&& corpo, AoCancelar&& aoCancelar) {
    for (;;) {
        int numero = 5;  // an unexpected failure: "invalid procedure call"
        try {
            return corpo();
        } catch (const fs::filesystem_error& e) {
            numero = numeroErroArquivo(e.code());
            depurar(rotuloErro(rotulo, numero, e.what(), "S_Demonstrativo"));
        } catch (const std::exception& e) {
            depurar(rotuloErro(rotulo, numero, e.what(), "S_Demonstrativo"));
        } catch (...) {
            depurar(rotuloErro(rotulo, numero, "erro desconhecido", "S_Demonstrativo"));
        }
        // Only the low 16 bits of a failure number name its message.
        const auto baixo = static_cast<std::int16_t>(numero & 0xFFFF);
        if (mensagem(S_Mensagem::obtemCodigoErroPorNumeroErroVB(baixo), Botao::cREPETIR_CANCELAR | Botao::cCRITICO) ==
            Botao::cREPETIR)
            continue;
        protegido(rotulo, [&] { aoCancelar(); });
        return false;
    }
}

// ---------------------------------------------------------------- backup copy

bool S_Demonstrativo::gravarCopiaSeguranca(const V_DemonstrativoLista& linha, const std::string& destino,
                                           bool& cancelar) {
    return comRepeticao(
        "S_Demonstrativo - gravarCopiaSeguranca", [&] { return gravarCopia(linha, destino, cancelar); },
        [&] {
            if (mensagem(cMSG_COPIA_INTERROMPIDA, Botao::cOK_CANCELAR | Botao::cEXCLAMACAO) == Botao::cCANCELAR)
                cancelar = true;
        });
}

bool S_Demonstrativo::gravarCopia(const V_DemonstrativoLista& linha, const std::string& destino, bool& cancelar) {
    P_Demonstrativo& p = persistencia();
    S_Drive& unidade = drive();
    const std::string& armazenado = linha.NomeArquivoArmazenamento();
    if (armazenado.empty() || unidade.arquivoExistenteNoDisco(armazenado) != -1) {
        mensagem(cMSG_ARMAZENADO_AUSENTE, Botao::cOK_APENAS | Botao::cCRITICO);
        return false;
    }
    // A stored file that fails its own check is refused before anything is asked; one that
    // cannot be read now is left to the writer, which offers Retry.
    std::string texto, versao;
    if (interno::arquivo(mServicoArquivo).lerArquivo(armazenado, texto) == 0 &&
        !p.validaArquivoDemonstrativoArmazenado(armazenado, texto, versao)) {
        mensagem(cMSG_ARMAZENADO_DANIFICADO, Botao::cOK_APENAS | Botao::cCRITICO, montarDescricaoDemonstrativo(linha));
        return false;
    }

    // The copy goes into the destination's folder named by the CNPJ root, under its own name.
    const std::string raiz = S_CNPJ::obterNucleoCNPJ(linha.CNPJ());
    const std::string nome = p.definirNomeArquivo(linha.CNPJ(), linha.Periodicidade(), linha.MesAno(), linha.Tipo(),
                                                  linha.SituacaoEspecial(),
                                                  std::string(P_Demonstrativo::cTIPO_ARQUIVO_COPIA_SEGURANCA));
    if (raiz.size() != 8 || !interno::parteDeNomeSegura(raiz) || nome.empty() || !interno::parteDeNomeSegura(nome)) {
        mensagem(cMSG_ARMAZENADO_DANIFICADO, Botao::cOK_APENAS | Botao::cCRITICO, montarDescricaoDemonstrativo(linha));
        return false;
    }
    const std::string pasta = unidade.incluiBarraFinalCaminho(destino) + raiz;
    const std::string copia = unidade.concatenaCaminhoComArquivo(pasta, nome);

    for (;;) {
        const int existe = unidade.arquivoExistenteNoDisco(copia);
        if (existe == -1) {
            // Yes replaces this copy alone, and only once the new one is complete: the writer
            // writes beside it and renames over it, and touches no other file.
            if (mensagem(cMSG_SUBSTITUIR_COPIA, Botao::cSIM_NAO | Botao::cPERGUNTA, montarDescricaoDemonstrativo(linha)) !=
                Botao::cSIM) {
                cancelar = true;
                return false;
            }
            break;
        }
        if (existe == 0) break;
        if (mensagem(S_Mensagem::obtemCodigoErroPorNumeroErroVB(existe), Botao::cREPETIR_CANCELAR | Botao::cCRITICO) !=
            Botao::cREPETIR)
            return false;
    }

    for (;;) {
        const int resultado = p.gravarCopiaDeSeguranca(linha, armazenado, copia);
        if (resultado == 0) return true;
        if (resultado == P_Demonstrativo::cARQUIVO_INVALIDO) {
            mensagem(cMSG_ARMAZENADO_DANIFICADO, Botao::cOK_APENAS | Botao::cCRITICO, montarDescricaoDemonstrativo(linha));
            return false;
        }
        if (resultado == -1 && mensagem(cMSG_SEM_ESPACO_COPIA, Botao::cSIM_NAO | Botao::cPERGUNTA,
                                        unidade.extrairDriveDoPath(pasta)) == Botao::cSIM)
            continue;
        // No room and No, or a failure the user gave up in its Retry/Cancel message.
        cancelar = true;
        return false;
    }
}

// ---------------------------------------------------------------- restore

bool S_Demonstrativo::restaurarCopiaSeguranca(const V_DemonstrativoLista& linha, bool& cancelar) {
    return comRepeticao(
        "S_Demonstrativo - restaurarCopiaSeguranca", [&] { return restaurarCopia(linha, cancelar); },
        [&] { cancelar = true; });
}

bool S_Demonstrativo::restaurarCopia(const V_DemonstrativoLista& linha, bool& cancelar) {
    P_Demonstrativo& p = persistencia();
    const std::string& copia = linha.NomeArquivoArmazenamento();
    if (copia.empty() || drive().arquivoExistenteNoDisco(copia) != -1) {
        mensagem(cMSG_COPIA_AUSENTE, Botao::cOK_APENAS | Botao::cCRITICO);
        return false;
    }
    // The stored file is named from the copy as it is now, checked whole, never from the row
    // alone: the fields that name it are not part of the copy's own name.
    int erro = 0;
    auto daCopia = p.obterLinhaCopiaSeguranca(copia, erro);
    if (!daCopia) {
        if (erro == P_Demonstrativo::cARQUIVO_INVALIDO)
            mensagem(cMSG_COPIA_RECUSADA, Botao::cOK_APENAS | Botao::cCRITICO, fs::path(copia).filename().string());
        return false;
    }
    std::string existente;
    if (p.existeDemonstrativoArmazenadoComMesmasCaracteristicas(copia, existente)) {
        cancelar = mensagem(cMSG_RESTAURACAO_EXISTENTE, Botao::cOK_CANCELAR | Botao::cPERGUNTA,
                            drive().extrairDriveDoPath(copia)) != Botao::cOK;
        return false;
    }
    const std::string armazenado = p.gerarNomeArquivoArmazenamento(
        daCopia->CNPJ(), daCopia->Periodicidade(), daCopia->MesAno(), daCopia->SituacaoEspecial(),
        daCopia->DataSituacaoEspecial(), daCopia->Desenquadramento(), daCopia->DataDesenquadramento());
    const int resultado = armazenado.empty() ? P_Demonstrativo::cARQUIVO_INVALIDO
                                             : p.restaurarCopiaDeSeguranca(*daCopia, copia, armazenado);
    if (resultado == P_Demonstrativo::cARQUIVO_INVALIDO)
        mensagem(cMSG_COPIA_RECUSADA, Botao::cOK_APENAS | Botao::cCRITICO, fs::path(copia).filename().string());
    return resultado == 0;
}

// ---------------------------------------------------------------- recovery

bool S_Demonstrativo::recuperarDadosCadastrais(const V_DemonstrativoLista& linha, const std::string& destino) {
    JanelaProgressoNula semJanela;
    return recuperarDadosCadastrais(linha, destino, semJanela);
}

bool S_Demonstrativo::recuperarDadosCadastrais(const V_DemonstrativoLista& linha, const std::string& destino,
                                               IJanelaProgresso& progresso) {
    return comRepeticao(
        "S_Demonstrativo - recuperarDadosCadastrais",
        [&] {
            const std::string& origem = linha.NomeArquivoArmazenamento();
            if (origem.empty() || drive().arquivoExistenteNoDisco(origem) != -1) {
                mensagem(cMSG_ORIGEM_AUSENTE, Botao::cOK_APENAS | Botao::cCRITICO);
                return false;
            }
            return persistencia().recuperarDadosCadastrais(linha, origem, destino, progresso);
        },
        [] {});
}

}  // namespace zezav
