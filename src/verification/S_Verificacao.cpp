/*
 * Runs the checks over the sheets of a profile and turns their outcome into a result and a list.
 * The overload taking a Demonstrativo only gathers the profile and key values, then passes them to
 * the one taking a Perfil. That one makes a new list, wraps it in a context and sends each sheet
 * through verificarPendenciasDaFicha, whose checker reports back through the context. An exception
 * on the way ends the loop and replaces the list by one with a single item made by criarPendencia.
 * conferirValorTransportado stands apart: it is static and touches neither list nor services.
 */
#include "verification/S_Verificacao.h"

#include <array>

#include "core/IJanelaProgresso.h"
#include "core/Mensagem.h"
#include "core/Programa.h"
#include "core/S_Depuracao.h"
#include "core/S_Mensagem.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/estrutura/E_ListaPendencias.h"
#include "model/estrutura/Ficha.h"
#include "model/motor/Operacoes.h"
#include "model/estrutura/Perfil.h"
#include "model/estrutura/S_Ficha.h"
#include "statement/Demonstrativo.h"
#include "reference/ListasFixas.h"
#include "reference/S_Calendario.h"
#include "reference/S_Meses.h"
#include "verification/DespachoVerificacao.h"
#include "verification/ParametrosVerificacao.h"

namespace zezav {

namespace {

// The period's first and last month numbers, as the flag records are keyed.
std::pair<int, int> mesesDoPeriodo(const ChaveVerificacao& chave) {
    const int inicial = S_Calendario::ObterMesDeAAAAMMDD(chave.PeriodoInicial);
    const int final_ = S_Calendario::ObterMesDeAAAAMMDD(chave.PeriodoFinal);
    // Both months must lie in 1 to 12 and in order, so a period cannot run over the turn of the
    // year: 10 and 12 pass, 11 and 2 throw.
    if (inicial < 1 || inicial > 12 || final_ < inicial || final_ > 12)
        throw ErroVerificacao("período do demonstrativo inválido: \"" + chave.PeriodoInicial + "\" a \"" +
                              chave.PeriodoFinal + "\"");
    return {inicial, final_};
}

// The builds in which the flags of a run are handed to the debug log.
bool compilacaoListaParametros() {
    static constexpr std::array<std::string_view, 3> tipos{"Testes Vantor", "Homologação", "Testes"};
    for (auto t : tipos)
        if (Programa::tipoCompilacao() == t) return true;
    return false;
}

}  // namespace

ResultadoVerificacao S_Verificacao::verificarPendencias(Demonstrativo& demonstrativo, IJanelaProgresso& progresso,
                                                        std::shared_ptr<E_ListaPendencias>& lista) {
    DadosVerificacao dados;
    Perfil* perfil = nullptr;
    try {
        perfil = demonstrativo.Perfil();
        if (!perfil) throw ErroVerificacao("demonstrativo sem perfil");
        dados = dadosDoDemonstrativo(demonstrativo);
    } catch (const std::exception& e) {
        depurar(rotuloErro("S_Verificacao - verificarPendencias", 5, e.what(), "zezav"));
        lista = std::make_shared<E_ListaPendencias>();
        lista->inserir(criarPendencia(cMSG_VERIFICACAO_INTERROMPIDA, nullptr, 0, 0, 0));
        return ResultadoVerificacao::Falhou;
    }
    // Called outside the try block because this overload does its own catching and fills lista
    // itself.
    return verificarPendencias(*perfil, dados, progresso, lista);
}

ResultadoVerificacao S_Verificacao::verificarPendencias(Perfil& perfil, const DadosVerificacao& dados,
                                                        IJanelaProgresso& progresso,
                                                        std::shared_ptr<E_ListaPendencias>& lista) {
    lista = std::make_shared<E_ListaPendencias>();
    // Declared before the try block so that the failure path can still read it. It stays null
    // until the first sheet is taken, so an invalid period gives an item and a log text without a
    // sheet.
    Ficha* emExame = nullptr;
    std::string motivo;
    try {
        const auto [inicial, final_] = mesesDoPeriodo(dados.chave);
        lista->atribuirMesInicialEFinal(std::to_string(inicial), std::to_string(final_));
        ContextoVerificacao contexto(*this, dados, *lista);
        const auto& fichas = perfil.Fichas();
        const int n = fichas.Count();
        // The bar counts sheets, so that its fraction between them is kept (1 of 40 is 2,5 %).
        progresso.progresso(0, n > 0 ? n : 100);
        // Item counts from 1, hence the bounds. emExame is set before the checker runs, so a
        // failure inside it is blamed on the right sheet.
        for (int i = 1; i <= n; ++i) {
            emExame = fichas.Item(i);
            verificarPendenciasDaFicha(*emExame, contexto);
            progresso.progresso(i, n);
        }
        if (compilacaoListaParametros())
            if (auto* log = S_Depuracao::Atual())
                for (const auto& texto : listagemParametros(*lista, static_cast<int>(dados.numerosMes.size())))
                    log->Log(texto);
        return lista->QuantidadeErros() + lista->QuantidadeAvisos() == 0 ? ResultadoVerificacao::SemPendencias
                                                                          : ResultadoVerificacao::ComPendencias;
    } catch (const std::exception& e) {
        // The text is copied because the exception object ends with its handler.
        motivo = e.what();
    } catch (...) {
        motivo = "erro desconhecido";
    }

    // The checks did not all run: what was found so far is no verdict on the statement. The
    // list keeps the period and one error item naming the sheet being checked, so a caller that
    // reads only the counts still refuses the statement.
    depurar(rotuloErro("S_Verificacao - verificarPendencias", 5,
                       (emExame ? "ficha " + emExame->Numero() + ": " : std::string()) + motivo, "zezav"));
    // The context, which was given a reference to the old list, was local to the try block and is
    // already destroyed, so the list can be replaced here.
    lista = std::make_shared<E_ListaPendencias>();
    try {
        // The period is worked out again because the new list starts empty. If the period itself
        // was the failure, this throws a second time and is caught just below.
        const auto [inicial, final_] = mesesDoPeriodo(dados.chave);
        lista->atribuirMesInicialEFinal(std::to_string(inicial), std::to_string(final_));
    } catch (const std::exception&) {
        // A period that cannot be read leaves the list without flag records.
    }
    lista->inserir(criarPendencia(cMSG_VERIFICACAO_INTERROMPIDA, emExame, 0, 0, 0));
    return ResultadoVerificacao::Falhou;
}

void S_Verificacao::verificarPendenciasDaFicha(Ficha& ficha, ContextoVerificacao& contexto) {
    const DespachoFicha* despacho = despachoDaFicha(ficha.Numero());
    // Both tests are needed: the first covers a number without a row, the second a row without a
    // routine.
    if (despacho && despacho->verificar) despacho->verificar(ficha, contexto);
}

std::shared_ptr<E_Pendencia> S_Verificacao::criarPendencia(std::string_view codigo, Ficha* ficha, int numeroMes,
                                                           int coluna, int linha,
                                                           std::shared_ptr<const Produto> produto, int tipoCredito) {
    // Services handed in through the setters are kept; a default is made only on first need and
    // then reused.
    if (!mServicoMensagem) mServicoMensagem = std::make_shared<S_Mensagem>();
    if (!mServicoMeses) mServicoMeses = std::make_shared<S_Meses>();
    std::shared_ptr<const Mensagem> mensagem = mServicoMensagem->obterMensagemPorCodigo(std::string(codigo));
    if (!mensagem) {
        mensagem = E_Pendencia::mensagemNaoEncontrada(std::string(codigo));
    } else if (mensagem->Tipo() < 2 || mensagem->Tipo() > 5) {
        // A type the list would count as neither error nor warning: the finding must not pass.
        auto erro = std::make_shared<Mensagem>(*mensagem);
        // The change is made on a copy because the message obtained is shared and const. A message
        // of type 1, for example, gives an item of type 2 with the same code, while the original
        // keeps type 1.
        erro->Tipo(2);
        if (erro->Descricao().empty()) erro->Descricao(E_Pendencia::mensagemNaoEncontrada(erro->codigo())->Descricao());
        mensagem = std::move(erro);
    }
    auto item = std::make_shared<E_Pendencia>();
    item->Mensagem(mensagem);
    item->Ficha(ficha);
    item->Mes(mServicoMeses->ObterPorNumero(numeroMes));
    item->TipoCredito(static_cast<std::int16_t>(tipoCredito));
    item->Coluna(static_cast<std::int16_t>(coluna));
    // A linha of 0 or below takes the line of the message, which is the path the registration
    // rules use.
    item->Linha(linha > 0 ? static_cast<std::int16_t>(linha) : mensagem->Linha());
    item->Produto(std::move(produto));
    return item;
}

bool S_Verificacao::conferirValorTransportado(int mes, int coluna, int linha, const E_FichaGenericoColunas& conteudo,
                                              const IFichasDemonstrativo* demonstrativo, std::string_view operador) {
    // A line without operation carries nothing; a calculation is not a carried value and is
    // held to its formula by the recomputation checks instead.
    auto transporte = std::dynamic_pointer_cast<E_Transporte>(conteudo.obterOperacaoDaLinha(mes, coluna, linha));
    if (!transporte) return true;
    auto transportado = transporte->valor(mes, coluna, conteudo, demonstrativo);
    if (!transportado)
        throw ErroVerificacao("ficha " + conteudo.NumeroFicha() + ": o valor transportado de \"" +
                              transporte->LinhaOrigem() + "\" para a linha " + std::to_string(linha) +
                              " não pôde ser avaliado (mês " + std::to_string(mes) + ", coluna " +
                              std::to_string(coluna) + ")");
    // Only the carried value is rounded; the stored one is compared as read. A carried 10,00004
    // becomes 10,0000, so a stored 10,0001 is above it and fails under ">".
    const Decimal carregado = transportado->arredondado(4);
    const Decimal gravado = lerMoeda(conteudo, mes, coluna, linha);
    // The operators do not read alike: "=" names the relation that must hold, while ">" and "<"
    // name the one that must not. With 12 stored and 10 carried, "=" and ">" answer false and "<"
    // answers true.
    if (operador == S_Ficha::cOperadorIgual) return gravado == carregado;
    if (operador == S_Ficha::cOperadorMaior) return !(gravado > carregado);
    if (operador == S_Ficha::cOperadorMenor) return !(gravado < carregado);
    return true;
}

}  // namespace zezav
