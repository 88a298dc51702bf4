/*
 * Converts text between UTF-8 and Windows-1252 and offers helpers that count, cut, pad and
 * upper-case by character rather than by byte. Those that need character boundaries go through
 * lerUtf8, which moves forward on malformed input too, so their loops end. Writing back goes
 * through anexarUtf8. The remaining helpers work on plain bytes and keep no state.
 */
#include "core/Texto.h"

#include <charconv>

namespace zezav {

namespace {

// Unicode code points of bytes 0x80..0x9F of Windows-1252; the undefined ones keep their
// own number.
constexpr char32_t cFAIXA_80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The lead byte's high bits give the length and each further byte carries six bits: U+20AC is
// written as E2 82 AC.
void anexarUtf8(std::string& s, char32_t cp) {
    if (cp < 0x80) {
        s.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        s.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        s.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        s.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        s.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Reads one code point at i and advances i; a malformed sequence gives U+FFFD and advances
// one byte.
char32_t lerUtf8(std::string_view s, std::size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    // n is the number of continuation bytes. Bytes 0x80 to 0xC1 can't start a sequence: they are
    // continuations or would begin an overlong form.
    int n = (c >= 0xF0 && c < 0xF8) ? 3 : (c >= 0xE0) ? 2 : (c >= 0xC2 && c < 0xE0) ? 1 : -1;
    if (n < 0 || i + n >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask drops the length bits of the lead byte: 0x1F for one continuation byte, 0x0F for
    // two, 0x07 for three.
    char32_t cp = c & (0x3F >> n);
    for (int k = 1; k <= n; ++k) {
        unsigned char d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xC0) != 0x80) {
            // Moving one byte, not n, lets a valid character that follows a broken lead byte still
            // be read.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (d & 0x3F);
    }
    i += n + 1;
    return cp;
}

char32_t maiuscula(char32_t cp) {
    if (cp >= 'a' && cp <= 'z') return cp - 32;
    // In this range capitals lie 32 below their small letters; 0xF7 is the division sign and has
    // none. The capital of 0xFF lies outside the range, hence the separate case. Other characters
    // are returned unchanged.
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 32;
    if (cp == 0xFF) return 0x178;
    if (cp == 0x161 || cp == 0x153 || cp == 0x17E) return cp - 1;
    return cp;
}

}  // namespace

std::string deWindows1252(std::string_view bytes) {
    std::string r;
    r.reserve(bytes.size() + bytes.size() / 8);
    for (char ch : bytes) {
        unsigned char b = static_cast<unsigned char>(ch);
        if (b < 0x80) r.push_back(ch);
        else if (b < 0xA0) anexarUtf8(r, cFAIXA_80[b - 0x80]);
        else anexarUtf8(r, b);
    }
    return r;
}

std::string paraWindows1252(std::string_view utf8) {
    std::string r;
    r.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = lerUtf8(utf8, i);
        // U+0080 to U+009F are kept out of this shortcut because those bytes mean other
        // characters. They go through the table, where 0x81 finds itself and U+0080 finds nothing
        // and becomes the substitute.
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            r.push_back(static_cast<char>(cp));
            continue;
        }
        char saida = cCARACTER_SUBSTITUTO;
        for (int k = 0; k < 32; ++k) {
            if (cFAIXA_80[k] == cp) {
                saida = static_cast<char>(0x80 + k);
                break;
            }
        }
        r.push_back(saida);
    }
    return r;
}

// Each malformed byte that lerUtf8 skips counts as one character.
std::size_t contarCaracteres(std::string_view utf8) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        lerUtf8(utf8, i);
        ++n;
    }
    return n;
}

// The cut falls between characters, and the bytes before it are copied unchanged, malformed ones
// included. A shorter text comes back whole.
std::string cortarCaracteres(std::string_view utf8, std::size_t n) {
    std::size_t i = 0, k = 0;
    while (i < utf8.size() && k < n) {
        lerUtf8(utf8, i);
        ++k;
    }
    return std::string(utf8.substr(0, i));
}

std::string ajustarLargura(std::string_view utf8, std::size_t n, char preenchimento, bool aEsquerda) {
    std::size_t atual = contarCaracteres(utf8);
    // Text that is too long loses its end, whichever side the filling would go on. "ab" at width 5
    // with '0' on the left gives "000ab".
    if (atual >= n) return cortarCaracteres(utf8, n);
    std::string enchimento(n - atual, preenchimento);
    return aEsquerda ? enchimento + std::string(utf8) : std::string(utf8) + enchimento;
}

std::string_view aparar(std::string_view texto) {
    while (!texto.empty() && (texto.front() == ' ' || texto.front() == '\t')) texto.remove_prefix(1);
    while (!texto.empty() && (texto.back() == ' ' || texto.back() == '\t')) texto.remove_suffix(1);
    return texto;
}

// Malformed bytes come out as U+FFFD, since the text is decoded and encoded anew.
std::string maiusculas(std::string_view utf8) {
    std::string r;
    r.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) anexarUtf8(r, maiuscula(lerUtf8(utf8, i)));
    return r;
}

std::string substituirTodos(std::string texto, std::string_view de, std::string_view para) {
    // An empty search text would match at each position and the loop would not end.
    if (de.empty()) return texto;
    // The search resumes after the inserted text, so replacing "a" by "aa" does not find its own
    // output again.
    for (auto p = texto.find(de); p != std::string::npos; p = texto.find(de, p + para.size()))
        texto.replace(p, de.size(), para);
    return texto;
}

std::optional<int> inteiroDoTexto(std::string_view texto) {
    int valor = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    // The whole text must be the number: blanks, a leading "+", trailing characters or a value
    // outside int give no result.
    if (texto.empty() || erro != std::errc() || fim != texto.data() + texto.size()) return std::nullopt;
    return valor;
}

}  // namespace zezav
