/*
 * Walks a table file row by row for the concrete loaders and turns whatever goes wrong into one
 * recorded fault. percorrer reads and parses the text, then hands each row to the loader's
 * callback, which uses the conversion functions below. These report a bad value by throwing, and
 * percorrer catches it, adds the row number and passes it to falhar, which both stores and traces
 * it.
 */
#include "reference/CarregadorTabela.h"

#include <charconv>
#include <filesystem>

#include "core/Decimal.h"
#include "core/Depuracao.h"
#include "core/Texto.h"

namespace zezav {

namespace {
std::string nomeArquivo(const std::string& caminho) { return std::filesystem::path(caminho).filename().string(); }
}  // namespace

// The trace reads like "997030 tabela.xml linha 3 (Cod)"; row 0 and an empty item are left out.
// item is moved into mFalha, so only mFalha.Item may be read afterwards.
void CarregadorTabela::falhar(std::string_view rotulo, std::string_view codigo, int linha, std::string item) {
    mFalha = {std::string(codigo), nomeArquivo(mCaminho), linha, std::move(item)};
    std::string descricao = mFalha.Tabela;
    if (linha > 0) descricao += " linha " + std::to_string(linha);
    if (!mFalha.Item.empty()) descricao += " (" + mFalha.Item + ")";
    depurar(rotuloErro(rotulo, 0, std::string(codigo) + " " + descricao, "zezav"));
}

bool CarregadorTabela::percorrer(std::string_view rotulo,
                                 const std::function<void(const LinhaTabela&, int)>& porLinha) {
    // Clears the fault of an earlier load, so a loader object can be used again.
    mFalha = {};
    std::string texto = lerTextoTabela(mCaminho);
    // An empty file and an unreadable one look the same here and give the same code.
    if (texto.empty()) {
        falhar(rotulo, MensagemTabela::cILEGIVEL, 0, {});
        return false;
    }
    DocumentoTabela documento;
    if (!documento.carregar(texto)) {
        falhar(rotulo, MensagemTabela::cMAL_FORMADA, 0, {});
        return false;
    }
    int numero = 0;
    try {
        // numero goes up before the callback runs, so the handlers below see the number of the row
        // that failed. The first fault ends the walk, with the earlier rows already handed over;
        // the caller has to drop them.
        for (const auto& linha : documento.linhas()) porLinha(linha, ++numero);
    } catch (const ErroLinhaTabela& e) {
        falhar(rotulo, e.codigo(), numero, e.item());
        return false;
    } catch (const ErroAritmetico& e) {
        falhar(rotulo, MensagemTabela::cNUMERO_INVALIDO, numero, e.what());
        return false;
    } catch (const std::exception& e) {
        // A missing attribute read through LinhaTabela, or any other fault of the row.
        static constexpr std::string_view cAUSENTE = "atributo ausente: ";
        // The missing attribute is recognised by the start of the message, so cAUSENTE has to
        // match the text thrown by the row reader; otherwise the fault is told as an invalid
        // number.
        std::string_view oque = e.what();
        if (oque.rfind(cAUSENTE, 0) == 0)
            falhar(rotulo, MensagemTabela::cATRIBUTO_AUSENTE, numero, std::string(oque.substr(cAUSENTE.size())));
        else
            falhar(rotulo, MensagemTabela::cNUMERO_INVALIDO, numero, std::string(oque));
        return false;
    }
    return true;
}

int inteiro16(std::string_view texto, const char* item) {
    texto = aparar(texto);
    int v = 0;
    auto [p, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), v);
    // from_chars stops at the first character it cannot use, so p must reach the end: "12a" is
    // refused, and so are "+5" and 40000, while "-5" passes.
    if (texto.empty() || ec != std::errc{} || p != texto.data() + texto.size() || v < -32768 || v > 32767)
        throw ErroLinhaTabela(MensagemTabela::cNUMERO_INVALIDO, item);
    return v;
}

int atributoInteiro16(const LinhaTabela& linha, const char* nome) {
    // Tested first so that an absent attribute is told as missing and not as an invalid number.
    if (!linha.temAtributo(nome)) throw ErroLinhaTabela(MensagemTabela::cATRIBUTO_AUSENTE, nome);
    return inteiro16(linha.atributo(nome), nome);
}

long anoMesValidade(std::string_view texto, const char* item) {
    auto d = [&](std::size_t i) { return texto[i] >= '0' && texto[i] <= '9'; };
    // A one-digit month or a year-first text would otherwise read as a wrong number.
    bool forma = texto.size() == 7 && texto[2] == '/' && d(0) && d(1) && d(3) && d(4) && d(5) && d(6);
    // The length is tested first in forma, which keeps the indexes in range. "13/2015" passes this
    // test and fails on the month below.
    if (!forma) throw ErroLinhaTabela(MensagemTabela::cVALIDADE_INVALIDA, item);
    int mes = (texto[0] - '0') * 10 + (texto[1] - '0');
    if (mes < 1 || mes > 12) throw ErroLinhaTabela(MensagemTabela::cVALIDADE_INVALIDA, item);
    return converterAnoMesValidade(texto);
}

long valorNumerico(std::string_view texto) {
    std::size_t i = 0;
    while (i < texto.size() && (texto[i] == ' ' || texto[i] == '\t')) ++i;
    long v = 0;
    // "012a" gives 12 and "-5" gives 0. A long run of digits is left once v passes 999999999, so
    // the result is then only its leading part.
    for (; i < texto.size() && texto[i] >= '0' && texto[i] <= '9'; ++i) {
        v = v * 10 + (texto[i] - '0');
        if (v > 999999999L) break;
    }
    return v;
}

pugi::xml_node filhoElemento(const LinhaTabela& linha, const char* nome) {
    // The loop does not stop at a match, so a later child of the same name replaces an earlier
    // one.
    pugi::xml_node r;
    for (auto c : linha.no().children())
        if (c.type() == pugi::node_element && std::string_view(c.name()) == nome) r = c;
    return r;
}

}  // namespace zezav
