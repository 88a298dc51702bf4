/*
 * Checks a news feed for a newer program version or newer tables and, when the user agrees, opens
 * the download link. verificarRSS reads the feed address and the installed table date, then passo
 * issues the request; from there timer ticks drive the work, tique calling passo until the
 * response is complete. mEstado carries the progress: 0 idle, 1 feed requested, 2 link accepted
 * and waiting to be opened. avaliar judges the response, and terminar puts the state back to 0 and
 * stops the timer. An exception in a step is logged and ends the check.
 */
#include "shell/VerificacaoRSS.h"

#include <pugixml.hpp>

#include <cctype>
#include <stdexcept>

#include "core/ICaixaMensagem.h"

namespace zezav {

namespace {

std::string minusculas(std::string_view t) {
    std::string r(t);
    // The cast matters: tolower is undefined for the negative values a signed char gives to
    // accented bytes.
    for (auto& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

// The whole text as a number; throws when it is not one.
long numero(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    // Nine digits at most, so the sum below fits even a 32-bit long; blank text throws too.
    if (t.empty() || t.size() > 9) throw std::invalid_argument("número inválido");
    long v = 0;
    for (char c : t) {
        if (!std::isdigit(static_cast<unsigned char>(c))) throw std::invalid_argument("número inválido");
        v = v * 10 + (c - '0');
    }
    return v;
}

// The value of the leading digits (after blanks); 0 when there are none: "   " and "000" are 0.
long valorInicial(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    long v = 0;
    for (char c : t) {
        // Stops at the first non-digit or after nine significant digits, so "3b" gives 3 and v
        // cannot overflow.
        if (!std::isdigit(static_cast<unsigned char>(c)) || v > 99999999) break;
        v = v * 10 + (c - '0');
    }
    return v;
}

// yyyymmdd of a date dd/mm/yyyy: its last four characters, then characters 4-5, then 1-2.
long dataNumerica(std::string_view d) {
    if (d.size() < 10) throw std::invalid_argument("data inválida");
    // "05/03/2024" becomes 20240000 + 300 + 5 = 20240305, so dates compare in calendar order as
    // plain numbers.
    return numero(d.substr(d.size() - 4)) * 10000 + numero(d.substr(3, 2)) * 100 + numero(d.substr(0, 2));
}

// Takes the first match in the document. A missing element throws, while an empty one gives an
// empty text.
std::string textoDe(const pugi::xml_document& doc, const char* caminho) {
    auto n = doc.select_node(caminho);
    if (!n) throw std::runtime_error(std::string("elemento ausente: ") + caminho);
    return n.node().text().get();
}

}  // namespace

bool enderecoWebValido(std::string_view endereco) {
    const std::string m = minusculas(endereco);
    std::size_t inicio;
    if (m.rfind("http://", 0) == 0)
        inicio = 7;
    else if (m.rfind("https://", 0) == 0)
        inicio = 8;
    else
        return false;
    // Rejects blanks and control characters anywhere in the address; as unsigned values, bytes
    // above 0x7f pass.
    for (unsigned char c : endereco)
        if (c <= ' ' || c == 0x7f) return false;
    const std::size_t fimHost = m.find_first_of("/?#", inicio);
    std::string_view autoridade = std::string_view(m).substr(inicio, fimHost == std::string::npos ? std::string::npos : fimHost - inicio);
    // No user part: "http://site@outro" would name another host than the one shown.
    if (autoridade.empty() || autoridade.find('@') != std::string_view::npos) return false;
    // Drops the port: "site:80" leaves "site", and ":80" leaves nothing and is refused. An
    // authority ending in ']' is a bracketed IPv6 address without a port, so its colons stay.
    std::string_view host =
        autoridade.substr(0, autoridade.rfind(':') != std::string_view::npos && autoridade.back() != ']'
                                 ? autoridade.rfind(':')
                                 : std::string_view::npos);
    return !host.empty();
}

void VerificacaoRSS::terminar(std::string_view texto) {
    mEstado = 0;
    if (mD.visor) {
        mD.visor->status(std::string(texto));
        mD.visor->temporizador(false);
    }
}

void VerificacaoRSS::verificarRSS() {
    try {
        mEndereco = mD.lerIni ? mD.lerIni("URLRSS") : std::string();
        mDataInstalada = mD.lerIni ? mD.lerIni("DATAVERSAO") : std::string();
        // State 0 makes passo issue a new request. With no address nothing starts and no status is
        // shown.
        mEstado = 0;
        if (!mEndereco.empty()) passo();
    } catch (const std::exception& e) {
        depurar(rotuloErro("FrmVerificando - verificarRSS", 5, e.what(), "zezav"));
        terminar(cINTERROMPIDA);
    }
}

void VerificacaoRSS::passo() {
    if (mAvaliando) return;
    try {
        if (mEstado == 0) {
            if (!mD.http) return;
            mD.http->iniciar(mEndereco);
            mEstado = 1;
            if (mD.visor) {
                mD.visor->status(std::string(cOBTENDO_RSS));
                mD.visor->temporizador(true);
            }
        } else if (mEstado == 2) {
            if (mD.visor) mD.visor->status(std::string(cOBTENDO_TABELAS));
        }
        // Also reached right after the request is issued, so a response already complete is
        // evaluated in the same call. In state 2 no second request is made: the feed's finished
        // response still satisfies this test.
        if (mEstado != 0 && mD.http && mD.http->estadoPronto() == 4) {
            if (mD.http->status() != 200) {
                terminar(cINTERROMPIDA);
                return;
            }
            if (mEstado == 1) {
                avaliar();
            } else if (mEstado == 2) {
                // Ends the check before opening the link, so a later tick finds state 0 and cannot
                // open it again.
                terminar(cOBTENDO_TABELAS);
                // The link came from outside: only a web address is ever opened.
                if (enderecoWebValido(mEndereco) && mD.abrirEndereco) mD.abrirEndereco(mEndereco);
            }
        }
    } catch (const std::exception& e) {
        // Any failure ends the check; it is not retried at every tick.
        mAvaliando = false;
        depurar(rotuloErro("FrmVerificando - passo", 5, e.what(), "zezav"));
        terminar(cINTERROMPIDA);
    }
}

void VerificacaoRSS::avaliar() {
    pugi::xml_document doc;
    const std::string texto = mD.http->resposta();
    if (!doc.load_buffer(texto.data(), texto.size())) throw std::runtime_error("o retorno não é um documento XML");
    const std::string publicacao = textoDe(doc, "//channel/item/pubDate");
    const std::string comentarios = textoDe(doc, "//channel/item/comments");
    mLink = textoDe(doc, "//channel/item/link");
    const auto hifen = comentarios.find('-');
    if (hifen == std::string::npos) throw std::runtime_error("versões sem hífen");
    const std::string versaoFeed = comentarios.substr(0, hifen);
    const std::string resto = comentarios.substr(hifen + 1);
    // The comments element holds hyphen-separated versions: "12-3-x" gives program version 12 and
    // development version 3. Without a second hyphen the whole remainder is taken.
    const std::string desenvolvimentoFeed = resto.substr(0, resto.find('-'));

    // While a box of this evaluation is open, a tick must not start another.
    mAvaliando = true;
    if (numero(mD.versao) < numero(versaoFeed)) {
        if (mD.caixa)
            mD.caixa->exibir("Existe nova versão do VUZ disponível no site da Zevalia do Brasil.", Botao::cOK_APENAS,
                             "Atualizar Zezav");
        mAvaliando = false;
        terminar(cINTERROMPIDA);
        return;
    }
    // Tables published for another development version are not offered; the check just ends as
    // read.
    if (valorInicial(desenvolvimentoFeed) != valorInicial(mD.versaoDesenvolvimento)) {
        mAvaliando = false;
        terminar(cLIDO);
        return;
    }
    // Equal dates count as up to date.
    if (dataNumerica(mDataInstalada) >= dataNumerica(publicacao)) {
        mAvaliando = false;
        terminar(cLIDO);
        return;
    }
    // Without a message box the answer stays no, so nothing is opened unasked.
    int resposta = Botao::cNAO;
    if (mD.caixa)
        resposta = mD.caixa->exibir("Existem novas Tabelas Base do Zezav disponíveis.\r\n(Data:" + publicacao +
                                        " URL:" + mLink +
                                        ").\r\nDeseja fazer o download da nova versão? Após o download você deverá "
                                        "utilizar a opção Atualizar Tabelas do menu Ferramentas para efetuar a "
                                        "atualização.",
                                    Botao::cSIM_NAO | Botao::cPERGUNTA, "Atualizar Tabelas Base Zezav");
    mAvaliando = false;
    if (resposta == Botao::cSIM && enderecoWebValido(mLink)) {
        // The next tick opens the link.
        mEndereco = mLink;
        // The timer is left running on this path, since the next tick has to finish the work.
        mEstado = 2;
        return;
    }
    terminar(cINTERROMPIDA);
}

void VerificacaoRSS::tique() {
    if (mEstado <= 0 || mAvaliando) return;
    try {
        // Writes the connected text once the response starts arriving, unless the status already
        // contains it.
        if (mD.http && mD.http->estadoPronto() >= 3 && mD.visor &&
            mD.visor->status().find(cCONECTADO) == std::string::npos)
            mD.visor->status(std::string(cCONECTADO));
        if (mEstado == 1 || mEstado == 2)
            passo();
        else
            mEstado = 0;
    } catch (const std::exception& e) {
        depurar(rotuloErro("FrmVerificando - tmrContinuarOperacao_Timer", 5, e.what(), "zezav"));
        terminar(cINTERROMPIDA);
    }
}

void VerificacaoRSS::cancelar() {
    try {
        // A failing abort is swallowed so that the state and the timer are still reset below.
        if (mD.http) mD.http->abortar();
    } catch (...) {
    }
    mEstado = 0;
    if (mD.visor) mD.visor->temporizador(false);
}

}  // namespace zezav
