/*
 * Decides what a typed key does to an amount cell or a field, and turns typed amounts into plain
 * decimal text. For a cell, filtrar takes the editor state, drops the thousands dots, tests the
 * key against the room left on each side of the comma, and returns a key (0 when swallowed)
 * together with the new state. That state can differ from the one received even when the key is
 * swallowed. The S_Form functions work on their arguments alone; CliqueCampoValor remembers
 * earlier presses.
 */
#include "core/S_Form.h"

#include <algorithm>

#include "core/Decimal.h"
#include "core/Texto.h"

namespace zezav {

namespace {

constexpr int cENTER = 13, cESCAPE = 27, cBACKSPACE = 8, cVIRGULA = 44, cPONTO = 46;

int tamanho(const std::string& t) { return static_cast<int>(t.size()); }

std::string semBrancos(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return std::string(t);
}

std::string semPontos(std::string_view t) {
    std::string r;
    for (char c : t)
        if (c != '.') r.push_back(c);
    return r;
}

// Characters other than dots among the first n of t.
int semPontosAte(const std::string& t, int n) {
    // For "1.234.567" and n = 5 the result is 4, the cursor's place once the dots are gone. An n
    // beyond the end counts the whole text.
    int r = 0;
    for (int k = 0; k < n && k < tamanho(t); ++k)
        if (t[static_cast<std::size_t>(k)] != '.') ++r;
    return r;
}

// Integer digits of a model number text ("-1234,56" has 4).
int digitosInteiros(std::string_view t) {
    int r = 0;
    for (char c : t) {
        if (c == ',') break;
        if (c >= '0' && c <= '9') ++r;
    }
    return r;
}

std::optional<std::string> formatar(std::string_view valorComMascara, int casas, bool limiteInteiro) {
    std::string t = semPontos(valorComMascara);
    if (t == ",") t = "0";
    if (limiteInteiro) {
        auto v = t.find(',');
        // Without a comma, v is npos and the whole text is the integer part. The sign is not
        // counted but leading zeros are, so thirteen zeros are refused here although the value is
        // small.
        std::string inteira = t.substr(0, v);
        if (!inteira.empty() && (inteira.front() == '-' || inteira.front() == '+')) inteira.erase(0, 1);
        if (semBrancos(inteira).size() > 12) return std::nullopt;
    }
    auto d = Decimal::ler(t);
    if (!d) return std::nullopt;
    std::string r = d->formatar(casas);
    // Rounding can carry into a thirteenth digit ("999.999.999.999,995"): checked on the result.
    if (limiteInteiro && digitosInteiros(r) > 12) return std::nullopt;
    return r;
}

DecisaoTecla filtrar(int tecla, EstadoEditorValor e, std::string_view tipoLinha, int parteInteira, int parteDecimal) {
    DecisaoTecla engolir{0, e};
    if (!e.temLinhaAtual) return engolir;
    if (tipoLinha != S_Form::cLTA && tipoLinha != S_Form::cLCA && tipoLinha != S_Form::cLC) return engolir;

    // Thousands dots leave the cell on every key that gets here; the cursor and the
    // selection keep their place among the other characters. The blanks around the text go
    // with the dots, and the cursor and the selection stay within the text left.
    const std::string original = e.texto;
    // Positions outside the text are pulled into it, because they serve as indexes further down.
    const int s0 = std::clamp(e.inicioSelecao, 0, tamanho(original));
    const int l0 = std::clamp(e.tamanhoSelecao, 0, tamanho(original) - s0);
    int S = s0, L = l0;
    if (original.find('.') != std::string::npos) {
        const std::string semPonto = semPontos(original);
        const auto primeiro = semPonto.find_first_not_of(' ');
        const int brancosAntes = primeiro == std::string::npos ? tamanho(semPonto) : static_cast<int>(primeiro);
        e = S_Form::RetiraMascara(e);
        const int len = tamanho(e.texto);
        // For "  1.234" with the cursor at 7, six characters other than dots precede it, two of
        // them leading blanks, so S = 4, the end of "1234". RetiraMascara only caps the start and
        // clears the selection, so both values are worked out here from the original text.
        S = std::clamp(semPontosAte(original, s0) - brancosAntes, 0, len);
        L = std::clamp(semPontosAte(original, s0 + l0) - brancosAntes, 0, len) - S;
    }
    e.inicioSelecao = S;
    e.tamanhoSelecao = L;
    // From here on a swallowed key still returns the text without dots.
    engolir.estado = e;

    const std::string& T = e.texto;
    const int len = tamanho(T);
    const auto virgula = T.find(',');
    const int P = virgula == std::string::npos ? 0 : static_cast<int>(virgula) + 1;
    const int I = P - 1;
    const std::string selecionado = T.substr(std::min<std::size_t>(static_cast<std::size_t>(S), T.size()),
                                             static_cast<std::size_t>(std::max(L, 0)));
    const bool virgulaNaSelecao = selecionado.find(',') != std::string::npos;

    if (tecla == cENTER || tecla == cESCAPE) return {tecla, e};
    if (tecla == cBACKSPACE) {
        // A selection is what Backspace deletes: with the comma among it, the two parts join.
        if (L > 0) {
            if (virgulaNaSelecao && len - L > parteInteira) return engolir;
            return {tecla, e};
        }
        // Deleting the comma joins both parts into one integer part of len - 1 characters. With
        // parteInteira = 4, "12,34" may become "1234", but "123,45" would leave five digits and
        // the key is swallowed. A full integer part can lose its comma only when no decimals
        // follow.
        if (S > 0 && S <= len && T[static_cast<std::size_t>(S - 1)] == ',') {
            if (I >= parteInteira) {
                if (len - P > 0) return engolir;
            } else if (len - 1 > parteInteira) {
                return engolir;
            }
        }
        return {tecla, e};
    }
    if (tecla == cVIRGULA || tecla == cPONTO) {
        if (S == 0) {
            // The comma at the start: the cell becomes "0," with the cursor after the comma.
            e.editando = true;
            e.texto = "0,";
            e.inicioSelecao = 2;
            e.tamanhoSelecao = 0;
            return {0, e};
        }
        if (P > 0 && !virgulaNaSelecao) return engolir;  // one comma only
        // The text right of the new comma becomes the decimals, so it must fit parteDecimal. With
        // two decimals, "12345" accepts a comma at cursor 3, giving "123,45", but not at 2. Over a
        // selection, the characters kept on each side are checked separately.
        if (L > 0) {
            if (S > parteInteira || len - S - L > parteDecimal) return engolir;
        } else if (S < tamanho(semBrancos(T)) - parteDecimal) {
            return engolir;
        }
        return {cVIRGULA, e};  // a full stop becomes the decimal comma
    }
    if (tecla >= '0' && tecla <= '9') {
        // The lone zero of the integer part gives its place to the digit typed before or after it.
        const bool zeroSo = !T.empty() && T[0] == '0' && (len == 1 || T[1] == ',');
        // Typing 7 in "0,50" gives "7,50" instead of "07,50". The text is already changed here, so
        // the key returned is 0 to keep the digit from being entered twice.
        if (e.editando && L == 0 && zeroSo && S <= 1) {
            e.texto[0] = static_cast<char>(tecla);
            e.inicioSelecao = 1;
            return {0, e};
        }
        if (e.editando && L == 0) {
            // Without a comma the whole text counts as integer part. Otherwise the cursor picks
            // the side: in "123,45" with two decimals, a digit at cursor 5 is swallowed, while at
            // cursor 3 the integer limit decides.
            if (P == 0) {
                if (len >= parteInteira) return engolir;
            } else if (S > I) {
                if (len - P >= parteDecimal) return engolir;
            } else if (I >= parteInteira) {
                return engolir;
            }
            return {tecla, e};
        }
        if (len == 15 && P > 0 && S == I) return engolir;
        // A digit over a selection that takes in the comma leaves one integer part of every
        // character that stays, whatever the text's length.
        if (virgulaNaSelecao && len + 1 - L > parteInteira) return engolir;
        return {tecla, e};
    }
    // Everything else, the minus sign among them: amounts are typed without sign.
    return engolir;
}

}  // namespace

bool CliqueCampoValor::pressionar(bool textoTodoSelecionado, bool segundoDeDuplo) {
    // Tested first: the second press of a double click would otherwise fail the next test, since
    // the first is already taken, and fall through to the restart. Three separate presses on a
    // wholly selected text give true, false, true, provided recomecar clears the marks.
    if (segundoDeDuplo && mRetido) return true;
    if (textoTodoSelecionado && !mPrimeiroTomado) {
        mPrimeiroTomado = true;
        mRetido = true;
        return true;
    }
    // The caret is placed: the selection goes, and the next whole selection starts over.
    recomecar();
    return false;
}

EstadoEditorValor S_Form::RetiraMascara(EstadoEditorValor editor) {
    // A text without dots keeps its outer blanks and its selection; trimming happens only along
    // with the removal of dots.
    if (editor.texto.find('.') == std::string::npos) return editor;
    int inicio = editor.inicioSelecao;
    editor.texto = semBrancos(semPontos(editor.texto));
    editor.inicioSelecao = std::min(inicio, tamanho(editor.texto));
    editor.tamanhoSelecao = 0;
    return editor;
}

DecisaoTecla S_Form::validaPreenchimentoCelulaGrid(int KeyAscii, const EstadoEditorValor& grdFicha,
                                                   std::string_view tipoLinha, int intParteInteira,
                                                   int intParteDecimal) {
    return protegido("validaPreenchimentoCelulaGrid ", DecisaoTecla{0, grdFicha},
                     [&] { return filtrar(KeyAscii, grdFicha, tipoLinha, intParteInteira, intParteDecimal); });
}

DecisaoCampo S_Form::filtraPreenchimento_SimulaTABComEnter(int KeyAscii, int tipoCampo, bool campoTextoPadrao) {
    DecisaoCampo d;
    d.tecla = KeyAscii;
    // The flags are set before the key is filtered, so Enter moves on from a text or number field
    // even though its key becomes 0 below.
    if (KeyAscii == cENTER) d.proximoCampo = true;
    if (KeyAscii == cESCAPE && campoTextoPadrao) d.limparTexto = true;
    if (KeyAscii == vbMenuButton()) {
        d.tecla = 0;
        return d;
    }
    if (tipoCampo == cTIPO_CAMPO_TEXTO()) {
        if (KeyAscii < 32 && KeyAscii != cBACKSPACE) d.tecla = 0;
    } else if (tipoCampo == cTIPO_CAMPO_NUMERO()) {
        // Digits and Backspace pass. For a tipoCampo that matches neither kind, the key goes
        // through unchanged.
        if (!((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == cBACKSPACE)) d.tecla = 0;
    }
    return d;
}

int S_Form::desabilitaTeclasDeAtalhoInvalidas(int KeyCode, int Shift) {
    if (KeyCode == 45 && Shift == 1) return 0;   // Shift+Insert: paste
    if (KeyCode == 115 && Shift == 4) return 0;  // Alt+F4
    if (KeyCode == 18 && Shift == 4) return 0;   // Alt
    // F4 is 115 and falls in this range, so it is swallowed with any Shift value; F1, 112, passes.
    // The tests above compare Shift for equality, so a further modifier held down makes them fail.
    if (KeyCode >= 113 && KeyCode <= 123) return 0;  // F2..F12
    return KeyCode;
}

std::optional<std::string> S_Form::FormataMoedaEmStringSemMascara(std::string_view valorComMascara) {
    // Money is the only one of the three formats with the limit of twelve integer digits;
    // quantities and rates differ in their decimals, 3 and 4.
    return formatar(valorComMascara, 2, true);
}

std::optional<std::string> S_Form::FormataQuantidadeEmStringSemMascara(std::string_view valorComMascara) {
    return formatar(valorComMascara, 3, false);
}

std::optional<std::string> S_Form::FormataAliquotaEmStringSemMascara(std::string_view valorComMascara) {
    return formatar(valorComMascara, 4, false);
}

std::optional<std::string> S_Form::completarComBrancos(std::string_view strCampo, int intTamanho) {
    auto n = static_cast<int>(contarCaracteres(strCampo));
    // A longer text is refused, not cut. The test must precede the subtraction, whose negative
    // result would become a huge count of blanks; an exact fit adds none.
    if (n > intTamanho) return std::nullopt;
    return std::string(strCampo) + std::string(static_cast<std::size_t>(intTamanho - n), ' ');
}

std::string S_Form::retiraEspacosEmBranco(std::string_view texto) { return TiraCaracter(texto, " "); }

std::string S_Form::TiraCaracter(std::string_view cString, std::string_view cChar) {
    // An empty cChar would be found at the same place again and again while nothing is erased, so
    // the loop below must not see it.
    if (contarCaracteres(cChar) != 1) return std::string(cString);
    std::string r(cString);
    // The search resumes at p, not after it, because the erase moves the next character there;
    // both blanks of "a  b" go.
    for (auto p = r.find(cChar); p != std::string::npos; p = r.find(cChar, p)) r.erase(p, cChar.size());
    return r;
}

std::int16_t S_Form::quantidadeCaracteresPreenchidos(std::string_view strValor) {
    return static_cast<std::int16_t>(contarCaracteres(retiraEspacosEmBranco(strValor)));
}

bool S_Form::campoPreenchido(std::string_view strCodigo) { return quantidadeCaracteresPreenchidos(strCodigo) > 0; }

bool S_Form::campoTotalmentePreenchido(std::string_view strValor, int Tamanho) {
    // Blanks inside the text do not count: "12 34" has 4 filled characters and is not complete for
    // a Tamanho of 5.
    return quantidadeCaracteresPreenchidos(strValor) == Tamanho;
}

std::string S_Form::formataCampoSimNao(std::string_view strValor) {
    if (strValor == "1") return "SIM";
    if (strValor == "2") return "NÃO";
    return {};
}

DivisaoTitulo S_Form::atribuirTitulo(std::string_view strTitulo, int TipoIdentacao) {
    DivisaoTitulo d;
    // The whole text, line breaks included, goes to titulo1, and alteraTitulo2 keeps its initial
    // value.
    if (TipoIdentacao == 0) {
        d.titulo1 = std::string(strTitulo);
        return d;
    }
    d.alteraTitulo2 = true;
    // Only the first line break divides: "A\r\nB\r\nC" gives "A" and "B\r\nC". Without one,
    // titulo2 is not assigned although alteraTitulo2 is set.
    auto p = strTitulo.find("\r\n");
    if (p == std::string_view::npos) {
        d.titulo1 = std::string(strTitulo);
    } else {
        d.titulo1 = std::string(strTitulo.substr(0, p));
        d.titulo2 = std::string(strTitulo.substr(p + 2));
    }
    if (TipoIdentacao == 2) d.esquerdaTitulo2Twips = 1080;
    if (TipoIdentacao == 3) d.esquerdaTitulo2Twips = 1215;
    return d;
}

}  // namespace zezav
