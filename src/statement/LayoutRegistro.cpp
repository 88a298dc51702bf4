/*
 * Turns field values into a fixed-width record and a record back into values, both driven by one
 * table of rows. LayoutRegistro holds the table and confines its rows to the record;
 * MontadorRegistro starts from the empty record and overwrites one field at a time, collecting
 * failures; RegistroLido brings its input to the exact width and then cuts fields out of it. Both
 * work on Windows-1252 bytes and convert at the edges, so an offset is a plain byte index. Both
 * keep a reference to the layout, which must outlive them. The number routines also work without a
 * layout.
 */
#include "statement/LayoutRegistro.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "core/Decimal.h"
#include "core/Texto.h"

namespace zezav {

namespace {

// The cast matters where char is signed: a byte such as 0xE1 would be negative there and would
// pass a plain comparison with 0x80.
bool soAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// UTF-8 -> Windows-1252, without a pass when the text is plain ASCII (the common case).
std::string bytesDe(std::string_view utf8) { return soAscii(utf8) ? std::string(utf8) : paraWindows1252(utf8); }
std::string utf8De(std::string_view bytes) { return soAscii(bytes) ? std::string(bytes) : deWindows1252(bytes); }

bool soDigitos(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool ehNumerico(TipoCampo t) { return t == TipoCampo::Valor || t == TipoCampo::Quantidade || t == TipoCampo::Aliquota; }

// The empty form of a field: blanks for a text, zeros for codes, dates and numbers, the
// constant for a fixed field.
void preencherVazio(std::string& destino, const CampoRegistro& c) {
    if (c.tipo == TipoCampo::Fixo) {
        // A shorter constant is repeated by the modulo: "0" over 7 places gives "0000000". The
        // test for an empty one comes first because the modulo would otherwise divide by zero.
        for (int i = 0; i < c.largura; ++i)
            destino[c.posicao + i] = c.fixo.empty() ? ' ' : c.fixo[static_cast<std::size_t>(i) % c.fixo.size()];
        return;
    }
    std::fill_n(destino.begin() + c.posicao, c.largura, c.preenchimento());
}

}  // namespace

// ---------------------------------------------------------------- rows and layouts

char CampoRegistro::preenchimento() const {
    return tipo == TipoCampo::Texto || tipo == TipoCampo::Fixo || tipo == TipoCampo::ZerosOuBrancos ? ' ' : '0';
}

Alinhamento CampoRegistro::alinhamento() const {
    return tipo == TipoCampo::Texto || tipo == TipoCampo::Fixo ? Alinhamento::Esquerda : Alinhamento::Direita;
}

int CampoRegistro::casas() const {
    switch (tipo) {
    case TipoCampo::Valor: return casasDecimais(TipoValor::Valor);
    case TipoCampo::Quantidade: return casasDecimais(TipoValor::Quantidade);
    case TipoCampo::Aliquota: return casasDecimais(TipoValor::Aliquota);
    default: return 0;
    }
}

LayoutRegistro::LayoutRegistro(std::string familia, int largura, std::vector<CampoRegistro> campos)
    : mFamilia(std::move(familia)), mLargura(largura), mCampos(std::move(campos)) {
    // An unsound table is a programming fault of the layer that wrote it: its fields are kept
    // inside the record so that nothing writes past it, and verificar() names the fault.
    for (auto& c : mCampos) {
        // The offset is clamped first, so that the room left after it cannot be negative when the
        // width is computed. In a record of 96, a row at 90 with width 14 is cut to 6, and one at
        // 100 becomes offset 96 with width 0.
        c.posicao = std::clamp(c.posicao, 0, mLargura);
        c.largura = std::clamp(c.largura, 0, mLargura - c.posicao);
    }
}

int LayoutRegistro::indice(std::string_view nome) const {
    for (std::size_t i = 0; i < mCampos.size(); ++i)
        if (mCampos[i].nome == nome) return static_cast<int>(i);
    return -1;
}

const CampoRegistro* LayoutRegistro::campo(std::string_view nome) const {
    int i = indice(nome);
    return i < 0 ? nullptr : &mCampos[static_cast<std::size_t>(i)];
}

std::string LayoutRegistro::verificar() const {
    std::vector<const CampoRegistro*> ordem;
    for (const auto& c : mCampos) {
        if (c.nome.empty()) return mFamilia + ": campo sem nome na posição " + std::to_string(c.posicao);
        if (c.largura <= 0) return mFamilia + ": campo " + std::string(c.nome) + " sem largura ou fora do registro";
        // Two places beyond the decimals are one for the sign and one for a whole digit, so a rate
        // with 4 decimals needs at least 6. formatarNumeroRegistro() asks for the same minimum.
        if (ehNumerico(c.tipo) && c.largura < c.casas() + 2)
            return mFamilia + ": campo " + std::string(c.nome) + " estreito demais para o número";
        // indice() gives the first row of that name, so a later row with the same name finds a
        // position other than its own.
        if (indice(c.nome) != &c - mCampos.data()) return mFamilia + ": campo " + std::string(c.nome) + " repetido";
        ordem.push_back(&c);
    }
    // Pointers are sorted by offset so that mCampos keeps its order, which the positions from
    // indice() depend on. Comparing neighbours is then enough: a row that reached past the next
    // one into a third would already overlap the next.
    std::sort(ordem.begin(), ordem.end(), [](auto* a, auto* b) { return a->posicao < b->posicao; });
    for (std::size_t i = 1; i < ordem.size(); ++i)
        if (ordem[i - 1]->posicao + ordem[i - 1]->largura > ordem[i]->posicao)
            return mFamilia + ": campos " + std::string(ordem[i - 1]->nome) + " e " + std::string(ordem[i]->nome) +
                   " se sobrepõem";
    return {};
}

std::string LayoutRegistro::verificarCobertura() const {
    if (auto erro = verificar(); !erro.empty()) return erro;
    std::vector<bool> coberto(static_cast<std::size_t>(mLargura), false);
    for (const auto& c : mCampos)
        for (int i = 0; i < c.largura; ++i) coberto[static_cast<std::size_t>(c.posicao + i)] = true;
    for (int i = 0; i < mLargura; ++i)
        if (!coberto[static_cast<std::size_t>(i)]) return mFamilia + ": posição " + std::to_string(i) + " sem campo";
    return {};
}

std::string FalhaCampo::descricao() const {
    return familia + " / campo " + campo + ": " + motivo + " (\"" + valor + "\")";
}

// ---------------------------------------------------------------- builder

MontadorRegistro::MontadorRegistro(const LayoutRegistro& layout)
    : mLayout(layout), mBytes(static_cast<std::size_t>(layout.largura()), ' ') {
    // Each row gets its empty form now, so a field that no call writes still holds the blanks,
    // zeros or constant of its kind; places without a row stay blank.
    for (const auto& c : layout.campos()) preencherVazio(mBytes, c);
}

MontadorRegistro& MontadorRegistro::campo(std::string_view nome, std::string_view valorUtf8) {
    int i = mLayout.indice(nome);
    if (i < 0) {
        falha(nome, valorUtf8, "campo inexistente no registro");
        return *this;
    }
    return campo(i, valorUtf8);
}

MontadorRegistro& MontadorRegistro::campo(int indice, std::string_view valorUtf8) {
    if (indice < 0 || indice >= static_cast<int>(mLayout.campos().size())) {
        falha("#" + std::to_string(indice), valorUtf8, "campo inexistente no registro");
        return *this;
    }
    const CampoRegistro& c = mLayout.campos()[static_cast<std::size_t>(indice)];
    const auto largura = static_cast<std::size_t>(c.largura);
    char* destino = mBytes.data() + c.posicao;
    switch (c.tipo) {
    // The constant was placed by the constructor; a value given for it is ignored and is no
    // failure.
    case TipoCampo::Fixo:
        break;
    case TipoCampo::Texto: {
        // Encoding comes before the cut, so the width counts characters of the code page and no
        // UTF-8 sequence is split. The blanks go in first, because a shorter value written over a
        // longer one would leave its tail behind.
        std::string b = bytesDe(valorUtf8);
        std::fill_n(destino, largura, ' ');
        std::copy_n(b.data(), std::min(b.size(), largura), destino);
        break;
    }
    case TipoCampo::ZerosOuBrancos:
        if (aparar(valorUtf8).empty()) {
            std::fill_n(destino, largura, ' ');
            break;
        }
        [[fallthrough]];
    case TipoCampo::Zeros:
    case TipoCampo::Data: {
        std::string b = bytesDe(valorUtf8);
        // The length is tested before destino is touched, so a value that is too long leaves the
        // field with what it held.
        if (b.size() > largura) {
            falha(c.nome, valorUtf8, "valor maior que o campo de " + std::to_string(largura) + " posições");
            break;
        }
        std::fill_n(destino, largura - b.size(), '0');
        std::copy(b.begin(), b.end(), destino + (largura - b.size()));
        break;
    }
    case TipoCampo::Valor:
    case TipoCampo::Quantidade:
    case TipoCampo::Aliquota: {
        auto campoNumero = formatarNumeroRegistro(valorUtf8, c.tipo, c.largura);
        if (!campoNumero) {
            falha(c.nome, valorUtf8, "número inválido ou fora da faixa do campo");
            break;
        }
        std::copy(campoNumero->begin(), campoNumero->end(), destino);
        break;
    }
    }
    return *this;
}

// The result has largura() characters but can have more bytes, since an accented letter takes two
// in UTF-8; offsets of the layout apply to bytes() and not to this text.
std::string MontadorRegistro::registro() const { return utf8De(mBytes); }

void MontadorRegistro::falha(std::string_view campo, std::string_view valor, std::string motivo) {
    mFalhas.push_back({mLayout.familia(), std::string(campo), std::string(valor), std::move(motivo)});
}

// ---------------------------------------------------------------- reader

RegistroLido::RegistroLido(const LayoutRegistro& layout, std::string_view registroUtf8)
    : mLayout(layout), mBytes(bytesDe(registroUtf8)) {
    const auto largura = static_cast<std::size_t>(layout.largura());
    // Shortness is noted before resize(), which hides it. Resizing pads a short record and cuts a
    // long one, so that the offsets of the layout lie inside mBytes.
    mCurto = mBytes.size() < largura;
    mBytes.resize(largura, ' ');
}

RegistroLido::RegistroLido(const LayoutRegistro& layout, std::string bytes, Bytes) : mLayout(layout), mBytes(std::move(bytes)) {
    const auto largura = static_cast<std::size_t>(layout.largura());
    mCurto = mBytes.size() < largura;
    mBytes.resize(largura, ' ');
}

RegistroLido RegistroLido::deBytes(const LayoutRegistro& layout, std::string_view bytes) {
    return RegistroLido(layout, std::string(bytes), Bytes{});
}

std::string_view RegistroLido::bruto(int indice) const {
    if (indice < 0 || indice >= static_cast<int>(mLayout.campos().size())) return {};
    const CampoRegistro& c = mLayout.campos()[static_cast<std::size_t>(indice)];
    // The view points into mBytes, so it lasts only as long as this object; the public methods
    // return copies.
    return std::string_view(mBytes).substr(static_cast<std::size_t>(c.posicao), static_cast<std::size_t>(c.largura));
}

std::string RegistroLido::texto(int indice) const {
    std::string_view b = bruto(indice);
    if (indice < 0) return {};
    const TipoCampo tipo = mLayout.campos()[static_cast<std::size_t>(indice)].tipo;
    // Passing the field's own size makes the test cover the whole field: "00000000" reads as "",
    // while eight blanks come back as blanks.
    if (tipo == TipoCampo::Data) return utf8De(limparCampoZerado(b, static_cast<int>(b.size())));
    if (tipo == TipoCampo::ZerosOuBrancos && aparar(b).empty()) return {};
    return utf8De(b);
}

std::string RegistroLido::texto(std::string_view nome) const { return texto(mLayout.indice(nome)); }

std::string RegistroLido::aparado(std::string_view nome) const { return std::string(aparar(texto(nome))); }

std::optional<std::string> RegistroLido::numero(int indice) const {
    if (indice < 0) return std::nullopt;
    return converterNumeroRegistro(bruto(indice), mLayout.campos()[static_cast<std::size_t>(indice)].tipo);
}

std::optional<std::string> RegistroLido::numero(std::string_view nome) const { return numero(mLayout.indice(nome)); }

std::optional<std::string> RegistroLido::inteiro(std::string_view nome) const {
    int i = mLayout.indice(nome);
    if (i < 0) return std::nullopt;
    // The raw bytes go straight to the conversion, whatever the field's kind. The result is
    // limited to 16 bits: "0123" gives "123", but "000040000" gives nothing.
    return retirarZerosEsquerda(bruto(i));
}

// ---------------------------------------------------------------- number fields

std::optional<std::string> formatarNumeroRegistro(std::string_view valor, TipoCampo tipo, int largura) {
    const int casas = CampoRegistro{{}, 0, 0, tipo}.casas();
    if (!ehNumerico(tipo) || largura < casas + 2) return std::nullopt;
    if (aparar(valor).empty()) return std::string(static_cast<std::size_t>(largura), '0');
    std::optional<Decimal> numero;
    try {
        numero = Decimal::ler(valor);
    } catch (const std::exception&) {
        numero.reset();
    }
    if (!numero) return std::nullopt;
    std::string digitos;
    bool negativo = false;
    try {
        Decimal arredondado = numero->arredondado(casas);
        // Sign and digits are taken after rounding, so that both describe the number that is
        // stored.
        negativo = arredondado.negativo();
        digitos = arredondado.digitos(casas);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // The minus takes one place from the digits. "-1234,5" as an amount of 14 leaves 13, and its 6
    // digits 123450 get 7 zeros: "-0000000123450".
    const std::size_t espaco = static_cast<std::size_t>(largura) - (negativo ? 1 : 0);
    if (digitos.size() > espaco) return std::nullopt;
    std::string campo;
    campo.reserve(static_cast<std::size_t>(largura));
    if (negativo) campo.push_back('-');
    campo.append(espaco - digitos.size(), '0');
    campo += digitos;
    return campo;
}

std::optional<std::string> converterNumeroRegistro(std::string_view campo, TipoCampo tipo) {
    if (!ehNumerico(tipo)) return std::nullopt;
    const int casas = CampoRegistro{{}, 0, 0, tipo}.casas();
    bool negativo = !campo.empty() && campo.front() == '-';
    std::string_view digitos = negativo ? campo.substr(1) : campo;
    // Thirty digits keep the sum below 10^30, far within __int128, so the loop cannot overflow.
    if (!soDigitos(digitos) || digitos.size() > 30) return std::nullopt;
    __int128 unidades = 0;
    for (char c : digitos) unidades = unidades * 10 + (c - '0');
    if (negativo) unidades = -unidades;
    try {
        return Decimal::deUnidades(unidades, casas).formatar(casas);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The width bounds the value: an amount of 14 holds up to 12 whole digits, a quantity of 12 up to
// 9 and a rate of 7 up to 3, each one fewer when negative.
std::optional<std::string> formatarValorRegistro(std::string_view valor) {
    return formatarNumeroRegistro(valor, TipoCampo::Valor, 14);
}
std::optional<std::string> formatarValor3CasasRegistro(std::string_view valor) {
    return formatarNumeroRegistro(valor, TipoCampo::Quantidade, 12);
}
std::optional<std::string> formatarValor4CasasRegistro(std::string_view valor) {
    return formatarNumeroRegistro(valor, TipoCampo::Aliquota, 7);
}
std::optional<std::string> converterValorRegistro(std::string_view campo) {
    return converterNumeroRegistro(campo, TipoCampo::Valor);
}
std::optional<std::string> converterValor3CasasRegistro(std::string_view campo) {
    return converterNumeroRegistro(campo, TipoCampo::Quantidade);
}
std::optional<std::string> converterValor4CasasRegistro(std::string_view campo) {
    return converterNumeroRegistro(campo, TipoCampo::Aliquota);
}

std::optional<std::string> completarComZeros(std::string_view valor, int tamanho) {
    const std::size_t n = contarCaracteres(valor);
    // The negative test comes first, as the cast would turn a negative tamanho into a huge size.
    if (tamanho < 0 || n > static_cast<std::size_t>(tamanho)) return std::nullopt;
    return std::string(static_cast<std::size_t>(tamanho) - n, '0') + std::string(valor);
}

std::string limparCampoZerado(std::string_view valor, int tamanho) {
    if (tamanho >= 0 && valor.size() == static_cast<std::size_t>(tamanho) &&
        std::all_of(valor.begin(), valor.end(), [](char c) { return c == '0'; }))
        return {};
    return std::string(valor);
}

std::optional<std::string> retirarZerosEsquerda(std::string_view valor) {
    std::string_view t = aparar(valor);
    // The flag only says that a sign must be skipped and is set for "+" too; the minus is looked
    // up again below, so "+5" gives "5" and "-05" gives "-5".
    bool negativo = !t.empty() && (t.front() == '-' || t.front() == '+');
    std::string_view d = negativo ? t.substr(1) : t;
    if (!soDigitos(d)) return std::nullopt;
    long long n = 0;
    for (char c : d) {
        n = n * 10 + (c - '0');
        // Stopping here keeps n from overflowing on a long run of digits. 32768 itself passes
        // because "-32768" is a valid result; the range test after the sign refuses it when
        // positive.
        if (n > 32768) return std::nullopt;
    }
    if (!t.empty() && t.front() == '-') n = -n;
    if (n < std::numeric_limits<std::int16_t>::min() || n > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return std::to_string(n);
}

}  // namespace zezav
