// The statement service's receipt numbers, value texts, extension swaps and the receipt checks
// of the delivery layer.

#include "core/Decimal.h"
#include "core/ICaixaMensagem.h"
#include "core/S_Mensagem.h"
#include "core/Texto.h"
#include "reference/DigitoVerificador.h"
#include "statement/P_Demonstrativo.h"
#include "statement/S_Demonstrativo.h"

namespace zezav {

namespace {

// The number through a display mask with thousands dots and the kind's decimals; a text that
// holds no number is shown as it stands.
std::string formatarComMilhares(std::string_view valor, int casas) {
    auto numero = Decimal::ler(valor);
    return numero ? numero->formatar(casas, true) : std::string(valor);
}

}  // namespace

bool S_Demonstrativo::TestaDVMod11(std::string_view valor, int posicao, int pesoMaximo) {
    return zezav::TestaDVMod11(valor, posicao, pesoMaximo);
}

// A receipt number passes only with the exact length, no inner blank and both check digits right.
// The twelve zeros are refused by name, before any check digit is computed.
bool S_Demonstrativo::CriticaRecibo(std::string_view numero) {
    if (numero == "000000000000") return false;
    // Blanks around the number are tolerated here, and every test below works on the trimmed text.
    const std::string_view aparado = aparar(numero);
    if (aparado.size() != static_cast<std::size_t>(TamanhoRecibo())) return false;
    // A blank still present after trimming stands inside the number. "12345 789012" has twelve
    // characters, so a length test alone would not catch it.
    if (aparado.find(' ') != std::string_view::npos) return false;
    // The digit at position 11 is tested first, then the one at position 12, which is not looked
    // at when the first fails.
    return zezav::TestaDVMod11(aparado, 11, 11) && zezav::TestaDVMod11(aparado, 12, 12);
}

// Trimmed as in CriticaRecibo, so that both work on the same digits when the text carries outer
// blanks.
std::string S_Demonstrativo::CalculaDVRecibo(std::string_view numero) { return zezav::CalculaDVRecibo(aparar(numero)); }

std::string S_Demonstrativo::FormataRecibo(std::string_view numero) {
    // Nothing is trimmed here: a text of another length, or with anything but digits, comes back
    // unchanged. A number already formatted holds a dash, so formatting it twice does no harm.
    if (numero.size() != static_cast<std::size_t>(TamanhoRecibo()) ||
        numero.find_first_not_of("0123456789") != std::string_view::npos)
        return std::string(numero);
    // "123456789012" becomes "1234567890-12". The two digits after the dash are the ones
    // CriticaRecibo checks.
    return std::string(numero.substr(0, 10)) + "-" + std::string(numero.substr(10, 2));
}

std::string S_Demonstrativo::gerarNumeroNotificacao(std::string_view numeroRecibo, std::string_view cnpj) {
    return zezav::gerarNumeroNotificacao(numeroRecibo, cnpj);
}

bool S_Demonstrativo::CriticaCampoXN(std::string_view texto) {
    // Digits, full stops and blanks, wherever they stand; the empty text passes.
    return texto.find_first_not_of("0123456789. ") == std::string_view::npos;
}

// Values show two decimals and quantities three; the mask is otherwise the same.
std::string S_Demonstrativo::FormataValor(std::string_view valor) { return formatarComMilhares(valor, 2); }

std::string S_Demonstrativo::FormataQuantidade(std::string_view valor) { return formatarComMilhares(valor, 3); }

// The three extension swaps share one conversion and differ only in the file type they pass.
std::string S_Demonstrativo::ConverteExtensaoParaRecibo(const std::string& arquivo) {
    return P_Demonstrativo::ConverteExtensaoArquivo(arquivo, std::string(P_Demonstrativo::cTIPO_ARQUIVO_RECIBO));
}

std::string S_Demonstrativo::ConverteExtensaoParaDemonstrativo(const std::string& arquivo) {
    return P_Demonstrativo::ConverteExtensaoArquivo(arquivo, std::string(P_Demonstrativo::cTIPO_ARQUIVO_DEMONSTRATIVO));
}

std::string S_Demonstrativo::ConverteExtensaoParaDemonstrativoArmazenado(const std::string& arquivo) {
    return P_Demonstrativo::ConverteExtensaoArquivo(arquivo,
                                                    std::string(P_Demonstrativo::cTIPO_ARQUIVO_DEMONSTRATIVO_ARMAZENADO));
}

std::string S_Demonstrativo::obterChaveDemonstrativoMensagem(const std::string& arquivo) {
    // The empty text is the result given for a failure, so a caller has to treat an empty key as
    // no key.
    return protegido<std::string>("S_Demonstrativo - obterChaveDemonstrativoMensagem", {},
                                  [&] { return persistencia().obterChaveDemonstrativo(arquivo); });
}

bool S_Demonstrativo::ValidarArquivoRecibo(const std::string& caminhoEntrega) {
    return protegido("S_Demonstrativo - ValidarArquivoRecibo", false, [&] {
        // The delivery layer is optional. Without it the user of this method gets false, the same
        // answer as for a refused receipt.
        if (!mEntrega) {
            avisarIndisponivel("ValidarArquivoRecibo");
            return false;
        }
        return mEntrega->ValidarArquivoRecibo(caminhoEntrega);
    });
}

std::shared_ptr<E_Recibo> S_Demonstrativo::ObterReciboArmazenado(const std::string& caminhoEntrega) {
    using R = std::shared_ptr<E_Recibo>;
    // The lambda's return type is spelled out because nullptr and the shared pointer returned
    // below would otherwise deduce to different types.
    return protegido<R>("S_Demonstrativo - ObterReciboArmazenado", nullptr, [&]() -> R {
        if (!mEntrega) {
            avisarIndisponivel("ObterReciboArmazenado");
            return nullptr;
        }
        return mEntrega->ObterReciboArmazenado(caminhoEntrega);
    });
}

std::string S_Demonstrativo::ObterArquivoReciboDisquete(const std::string& unidade) {
    // The return type has to be stated here too, since a bare {} gives the compiler nothing to
    // deduce from.
    return protegido<std::string>("S_Demonstrativo - ObterArquivoReciboDisquete", {}, [&]() -> std::string {
        if (!mEntrega) {
            avisarIndisponivel("ObterArquivoReciboDisquete");
            return {};
        }
        return mEntrega->ObterArquivoReciboDisquete(unidade);
    });
}

}  // namespace zezav
