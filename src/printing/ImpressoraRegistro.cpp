/*
 * Records what is sent to a printer instead of printing it, and can be told to fail at a chosen
 * call. The printer calls, KillDoc apart, go first through chamar, which counts them by kind and
 * throws at the planned one; then they change the position, font or pen, or add output to the page
 * that paginaAtual returns. Documents and pages open only when output needs them, and EndDoc or
 * KillDoc closes the open one. The two functions at the end turn the record back into plain text.
 */
#include "printing/ImpressoraRegistro.h"

#include <algorithm>
#include <cmath>

namespace zezav {

// The width of the longest line, with every character equally wide. UTF-8 continuation bytes are
// skipped, so "Mês\r\nAno 1" counts 3 and 5 and measures five characters.
double MetricaFonte::larguraTexto(std::string_view utf8, double pontos) {
    std::size_t maior = 0, atual = 0;
    for (unsigned char c : utf8) {
        if (c == '\n') {
            maior = std::max(maior, atual);
            atual = 0;
        } else if (c != '\r' && (c & 0xC0) != 0x80) {
            ++atual;
        }
    }
    return static_cast<double>(std::max(maior, atual)) * larguraCaractere(pontos);
}

// The occurrence counts from now: after three Print calls, 1 makes the fourth fail. A second plan
// for the same kind of call replaces the first.
void ImpressoraRegistro::falharEm(Chamada chamada, int ocorrencia) {
    mFalhas[indice(chamada)] = mChamadas[indice(chamada)] + ocorrencia;
}

void ImpressoraRegistro::chamar(Chamada chamada) {
    int n = ++mChamadas[indice(chamada)];
    // The failing call is counted too, so the next one of its kind gets through. Callers run this
    // before changing anything, which leaves the state as it was when it throws.
    if (mFalhas[indice(chamada)] == n) throw ErroImpressora("falha simulada da impressora");
}

// The reference lasts only until another page or document is added, since both live in vectors
// that may move.
ImpressoraRegistro::Pagina& ImpressoraRegistro::paginaAtual() {
    if (!mAberto) {
        mDocumentos.push_back({EstadoDocumento::Aberto, {Pagina{}}, mNomeDocumento});
        mAberto = true;
        mPaginasPendentes = 0;
    }
    // A page ended by NewPage begins with the next output.
    for (; mPaginasPendentes > 0; --mPaginasPendentes) mDocumentos.back().paginas.push_back(Pagina{});
    return mDocumentos.back().paginas.back();
}

void ImpressoraRegistro::TrackDefault(bool valor) {
    chamar(Chamada::Configuracao);
    mTrackDefault = valor;
}
void ImpressoraRegistro::PaperSize(int papel) {
    chamar(Chamada::Configuracao);
    mPapel = papel;
}
void ImpressoraRegistro::Orientation(int orientacao) {
    chamar(Chamada::Configuracao);
    mOrientacao = orientacao;
}
void ImpressoraRegistro::ScaleMode(int escala) {
    chamar(Chamada::Configuracao);
    mEscala = escala;
}
void ImpressoraRegistro::CurrentX(double x) {
    chamar(Chamada::Posicao);
    mX = x;
}
void ImpressoraRegistro::CurrentY(double y) {
    chamar(Chamada::Posicao);
    mY = y;
}
void ImpressoraRegistro::FontName(const std::string& nome) {
    chamar(Chamada::Fonte);
    mFonte = nome;
}
void ImpressoraRegistro::FontSize(double pontos) {
    chamar(Chamada::Fonte);
    mTamanho = pontos;
}
void ImpressoraRegistro::FontBold(bool negrito) {
    chamar(Chamada::Fonte);
    mNegrito = negrito;
}
void ImpressoraRegistro::DrawWidth(int largura) {
    chamar(Chamada::Espessura);
    mEspessura = largura;
}
double ImpressoraRegistro::TextWidth(std::string_view texto) {
    chamar(Chamada::Medida);
    return MetricaFonte::larguraTexto(texto, mTamanho);
}
double ImpressoraRegistro::TextHeight(std::string_view) {
    chamar(Chamada::Medida);
    return MetricaFonte::alturaLinha(mTamanho);
}

void ImpressoraRegistro::Print(std::string_view texto) {
    chamar(Chamada::Print);
    Pagina& pagina = paginaAtual();
    // The context marks all lines of this one Print and is then cleared. A planned failure is
    // thrown earlier and leaves it in place.
    const ContextoTexto contexto = mContexto;
    mContexto = ContextoTexto{};
    // Each line of a text with CR LF inside is a line of its own, from column 0.
    std::size_t inicio = 0;
    while (true) {
        std::size_t fim = texto.find('\n', inicio);
        std::string_view parte = texto.substr(inicio, fim == std::string_view::npos ? std::string_view::npos : fim - inicio);
        if (!parte.empty() && parte.back() == '\r') parte.remove_suffix(1);
        // Empty parts are recorded as well: "A\r\n" gives "A" and an empty text, and moves down
        // two lines.
        pagina.textos.push_back({mX, mY, std::string(parte), mFonte, mTamanho, mNegrito, contexto});
        mX = 0;
        mY += MetricaFonte::alturaLinha(mTamanho);
        if (fim == std::string_view::npos) break;
        inicio = fim + 1;
    }
}

void ImpressoraRegistro::Line(double x1, double y1, double x2, double y2) {
    chamar(Chamada::Line);
    paginaAtual().linhas.push_back({x1, y1, x2, y2, mEspessura});
    mX = x2;
    mY = y2;
}

void ImpressoraRegistro::LineCaixa(double x1, double y1, double x2, double y2) {
    chamar(Chamada::Caixa);
    paginaAtual().caixas.push_back({x1, y1, x2, y2, mEspessura});
    mX = x2;
    mY = y2;
}

void ImpressoraRegistro::NewPage() {
    chamar(Chamada::NewPage);
    // Makes sure the page being ended exists, so two calls in a row leave a blank page on record.
    paginaAtual();
    ++mPaginasPendentes;
}

void ImpressoraRegistro::EndDoc() {
    chamar(Chamada::EndDoc);
    if (!mAberto) return;
    mDocumentos.back().estado = EstadoDocumento::Encerrado;
    mAberto = false;
    // A page still pending is dropped, so NewPage just before EndDoc adds no empty last page.
    mPaginasPendentes = 0;
    mX = mY = 0;
}

// Does not go through chamar, whose exception would end the program from a noexcept function.
// Discards are counted even with no document open.
void ImpressoraRegistro::KillDoc() noexcept {
    ++mDescartes;
    if (!mAberto) return;
    mDocumentos.back().estado = EstadoDocumento::Descartado;
    mAberto = false;
    mPaginasPendentes = 0;
    mX = mY = 0;
}

int ImpressoraRegistro::QuantidadeImpressoras() {
    chamar(Chamada::Quantidade);
    return impressoras;
}

bool ImpressoraRegistro::Configurar(const std::string& titulo, int contextoAjuda) {
    chamar(Chamada::Configuracao);
    configuracoes.emplace_back(titulo, contextoAjuda);
    return respostaConfigurar;
}

std::vector<std::string> ImpressoraRegistro::linhasDaPagina(const Pagina& pagina) {
    std::vector<const Texto*> textos;
    for (const auto& t : pagina.textos) textos.push_back(&t);
    // Tops are compared in tenths of a line, so that sums of fractional advances meet.
    auto faixa = [](const Texto* t) { return std::lround(t->y * 10); };
    // Texts in the same band and at the same x keep the order they were printed in.
    std::stable_sort(textos.begin(), textos.end(), [&](const Texto* a, const Texto* b) {
        if (faixa(a) != faixa(b)) return faixa(a) < faixa(b);
        return a->x < b->x;
    });
    std::vector<std::string> linhas;
    long faixaLinha = 0;
    for (const Texto* t : textos) {
        // An empty text can open a line but is never joined to one, so it adds no separator.
        if (linhas.empty() || faixa(t) != faixaLinha) {
            linhas.push_back(t->texto);
            faixaLinha = faixa(t);
        } else if (!t->texto.empty()) {
            linhas.back() += linhas.back().empty() ? t->texto : " | " + t->texto;
        }
    }
    return linhas;
}

// Keeps the order of printing, unlike linhasDaPagina, which sorts by position.
std::vector<std::string> ImpressoraRegistro::textosDoDocumento(const Documento& documento) {
    std::vector<std::string> r;
    for (const auto& p : documento.paginas)
        for (const auto& t : p.textos) r.push_back(t.texto);
    return r;
}

}  // namespace zezav
