/*
 * Lays out and prints text, rules and boxes on a page 90 columns wide, through an IImpressora that
 * may be absent. Text is broken into lines, placed by alignment and printed by Imprimir; larger
 * blocks are step lists (Roteiro) that executarRoteiro runs and medirRoteiro measures without
 * printing. Most printing methods run inside protegido, which turns an exception into a message, a
 * killed document and a false result. The flag mDescartado then makes later guarded calls do
 * nothing until InicializarImpressora clears it, so that method must start each new job.
 */
#include "printing/MotorPagina.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "core/IAcao.h"
#include "core/ICaixaMensagem.h"
#include "core/S_Mensagem.h"
#include "core/Texto.h"
#include "reference/S_CNPJ.h"

namespace zezav {

namespace {

constexpr std::string_view cFONTE = "Courier New";
constexpr int cESPESSURA_REGUA = 2;
constexpr double cLARGURA_PAGINA = 90;
// Widths are compared within this margin: limits computed from the printable width (the
// receipt's stamp) carry rounding that must not cost a text its last character.
constexpr double cTOLERANCIA = 1e-9;

// Limits of Imprimir: a left limit not above 0 is 0; a right limit not strictly between 0 and
// 90 is 90.
double limiteEsquerdo(double esquerdo) { return esquerdo > 0 ? esquerdo : 0; }
// Callers pass 0 as the right limit to mean the full width: limits 0 and 0 become columns 0 to 90.
double limiteDireito(double direito) { return direito > 0 && direito < cLARGURA_PAGINA ? direito : cLARGURA_PAGINA; }

// Rounds to the nearest whole number, a half going to the even one.
long arredondarPar(double v) {
    // 2.5 has floor 2, which is even, and stays 2; 3.5 has floor 3, which is odd, and becomes 4.
    // The test is "!= 0" because the remainder of a negative odd number is -1.
    double piso = std::floor(v);
    double resto = v - piso;
    long r = static_cast<long>(piso);
    if (resto > 0.5 || (resto == 0.5 && (r % 2 != 0))) ++r;
    return r;
}

// Leading and trailing spaces removed (spaces only: a tab that opens a paragraph stays).
std::string_view semEspacos(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Finally-style restore of a member.
template <class T>
class Restaurar {
public:
    // Holds a reference to the member, so the member must outlive this object. The old value comes
    // back on every way out of the scope, exceptions included.
    Restaurar(T& alvo, T valor) : mAlvo(alvo), mAnterior(alvo) { mAlvo = valor; }
    ~Restaurar() { mAlvo = mAnterior; }
    Restaurar(const Restaurar&) = delete;
    Restaurar& operator=(const Restaurar&) = delete;

private:
    T& mAlvo;
    T mAnterior;
};

}  // namespace

// A UTF-8 text with the byte offset where each character starts.
class MotorPagina::TextoPorCaracteres {
public:
    // Bytes of the form 10xxxxxx continue a character and start none. The extra last entry is the
    // end of the text, which lets trecho compute the length of the final character: "Mês" gives
    // offsets 0, 1, 3 and 4, so three characters in four bytes. Only a view is kept, so the text
    // must outlive this object.
    explicit TextoPorCaracteres(std::string_view texto) : mTexto(texto) {
        for (std::size_t i = 0; i < texto.size(); ++i)
            if ((static_cast<unsigned char>(texto[i]) & 0xC0) != 0x80) mInicio.push_back(i);
        mInicio.push_back(texto.size());
    }
    std::size_t tamanho() const { return mInicio.size() - 1; }
    // True when character j (from 1) is that ASCII character.
    bool eh(std::size_t j, char c) const {
        return j >= 1 && j <= tamanho() && mInicio[j] - mInicio[j - 1] == 1 && mTexto[mInicio[j - 1]] == c;
    }
    // n characters after the first inicio.
    std::string_view trecho(std::size_t inicio, std::size_t n) const {
        // The caller must keep inicio + n within tamanho(); the offsets are read without a range
        // check.
        return mTexto.substr(mInicio[inicio], mInicio[inicio + n] - mInicio[inicio]);
    }

private:
    std::string_view mTexto;
    std::vector<std::size_t> mInicio;
};

// 7 gives "07" and 12 stays "12"; a negative number gets no zero.
std::string MotorPagina::numeroComDoisDigitos(long numero) {
    std::string t = std::to_string(numero);
    return numero >= 0 && numero < 10 ? "0" + t : t;
}

// ------------------------------------------------------------------ printer and desktop

IImpressora& MotorPagina::impressora() {
    // Throwing here lets the layout code use the printer without null tests. Inside protegido the
    // exception ends the job as a failed print.
    if (!mImpressora) throw ErroImpressora("nenhuma impressora configurada");
    return *mImpressora;
}

// A failing query is logged and counts as no printers; unlike a failure in protegido, it shows no
// message and does not cancel the job.
int MotorPagina::QuantidadeImpressoras() {
    if (!mImpressora) return 0;
    try {
        return mImpressora->QuantidadeImpressoras();
    } catch (const std::exception& e) {
        depurar(rotuloErro("S_Impressao - QuantidadeImpressoras - ERRO:", 482, e.what(), "Printer"));
        return 0;
    }
}

void MotorPagina::processarEventos() {
    try {
        // An open print window takes precedence over the general callback, which runs only when no
        // window is active.
        if (mJanelaAtiva)
            mJanelaAtiva->processarEventos();
        else if (mProcessarEventos)
            mProcessarEventos();
    } catch (const std::exception& e) {
        depurar(rotuloErro("S_Impressao - processarEventos - ERRO:", 5, e.what(), "zezav"));
    }
}

void MotorPagina::ponteiroSeta() {
    if (!mPonteiroSeta) return;
    try {
        mPonteiroSeta();
    } catch (...) {
    }
}

std::unique_ptr<IJanelaImpressao> MotorPagina::novaJanelaImpressao(ModoJanelaImpressao modo) {
    std::unique_ptr<IJanelaImpressao> janela;
    if (mCriadorJanela) janela = mCriadorJanela(modo);
    // Covers both a missing factory and one that returns null, so callers always get a window.
    if (!janela) janela = std::make_unique<JanelaImpressaoDireta>();
    return janela;
}

void MotorPagina::executarComJanela(IAcao& acao, ModoJanelaImpressao modo, std::string_view titulo,
                                    const std::function<void()>& passo) {
    auto janela = novaJanelaImpressao(modo);
    if (!titulo.empty()) janela->Caption(titulo);
    // Declared after janela and therefore destroyed before it: mJanelaAtiva goes back to its
    // previous value while the window still exists, and never points to a destroyed one.
    Restaurar<IJanelaImpressao*> ativa(mJanelaAtiva, janela.get());
    janela->exibir(passo, [this, &acao] {
        // The document is discarded first, so printing stops even if the action's own cancellation
        // throws.
        CancelarImpressao();
        try {
            acao.Cancelar(true);
        } catch (...) {
        }
    });
}

// ------------------------------------------------------------------ job

void MotorPagina::InicializarImpressora() {
    // Clears the mark left by an earlier cancelled or failed job; without this, protegido would
    // refuse every call of the new one.
    mDescartado = false;
    if (mImpressora) {
        IImpressora& i = *mImpressora;
        // A setting the printer refuses is skipped; the next one is still made.
        auto passo = [](auto&& f) {
            try {
                f();
            } catch (...) {
            }
        };
        passo([&] { i.TrackDefault(true); });
        passo([&] { i.PaperSize(IImpressora::cPAPEL_A4); });
        passo([&] { i.Orientation(IImpressora::cRETRATO); });
        passo([&] { i.ScaleMode(IImpressora::cESCALA_CARACTERE); });
        passo([&] { i.CurrentY(0); });
    }
    mContadorDePagina = 1;
}

void MotorPagina::NomeDocumento(const std::string& nome) noexcept {
    if (!mImpressora) return;
    try {
        mImpressora->NomeDocumento(nome);
    } catch (...) {
    }
}

void MotorPagina::FinalizarImpressao() {
    // A discarded document is not sent.
    if (mDescartado) return;
    impressora().EndDoc();
}

// The number advances even for a discarded document, so a caller's page count goes on as usual
// while nothing reaches the printer.
std::int16_t MotorPagina::inserirQuebraDePagina(std::int16_t NumeroPagina) {
    if (!mDescartado) {
        impressora().NewPage();
        impressora().CurrentY(0);
    }
    return static_cast<std::int16_t>(NumeroPagina + 1);
}

void MotorPagina::CancelarImpressao() noexcept {
    if (mImpressora) mImpressora->KillDoc();
    // From here on protegido returns false at once and FinalizarImpressao sends nothing.
    mDescartado = true;
}

// Guarded calls nest, for example executarRoteiro, Imprimir and the printer. The innermost guard
// handles the exception and returns false, and the outer bodies pass that false on without
// throwing, so one failure shows one message. A body must therefore check the result of each
// guarded call it makes.
bool MotorPagina::protegido(std::string_view rotulo, const std::function<bool()>& corpo) {
    if (mDescartado) return false;
    try {
        // ErroImpressora is caught first so that the log keeps its own number; other exceptions
        // are logged with 5.
        return corpo();
    } catch (const ErroImpressora& e) {
        depurar(rotuloErro(rotulo, e.numero(), e.what(), "Printer"));
    } catch (const std::exception& e) {
        depurar(rotuloErro(rotulo, 5, e.what(), "zezav"));
    } catch (...) {
        depurar(rotuloErro(rotulo, 5, "erro desconhecido", "zezav"));
    }
    falharImpressao();
    return false;
}

void MotorPagina::falharImpressao() {
    // A message box that fails must not prevent the cancellation below, hence the catch that
    // swallows everything.
    try {
        if (mMensagem) mMensagem->exibeMensagemErro("990482", Botao::cCRITICO);
    } catch (...) {
    }
    ponteiroSeta();
    CancelarImpressao();
}

// ------------------------------------------------------------------ styles

void MotorPagina::aplicarEstilo(EstiloImpressao estilo) {
    double tamanho = 10;
    bool negrito = false;
    switch (estilo) {
        case EstiloImpressao::Titulo1: tamanho = 10, negrito = true; break;
        case EstiloImpressao::Titulo2: tamanho = 8, negrito = true; break;
        case EstiloImpressao::Titulo3: tamanho = 10, negrito = false; break;
        case EstiloImpressao::Texto1: tamanho = 8, negrito = false; break;
        case EstiloImpressao::Texto2: tamanho = 10, negrito = false; break;
    }
    IImpressora& i = impressora();
    i.FontName(std::string(cFONTE));
    i.FontSize(tamanho);
    i.FontBold(negrito);
    i.DrawWidth(cESPESSURA_REGUA);
    // Recorded only after the printer has accepted all the settings, because medirRoteiro uses
    // mEstilo to put the font back.
    mEstilo = estilo;
    mTemEstilo = true;
}

bool MotorPagina::CarregarEstilo(EstiloImpressao estilo) {
    // Texto2 leaves before the guard: it is applied even to a discarded document, and a printer
    // error reaches the caller as an exception. Within executarRoteiro the surrounding protegido
    // catches it.
    if (estilo == EstiloImpressao::Texto2) return CarregarEstiloTexto2();
    return protegido("S_Impressao - CarregarEstilo - ERRO:", [&] {
        aplicarEstilo(estilo);
        return true;
    });
}

bool MotorPagina::CarregarEstiloTitulo1() { return CarregarEstilo(EstiloImpressao::Titulo1); }
bool MotorPagina::CarregarEstiloTitulo2() { return CarregarEstilo(EstiloImpressao::Titulo2); }
bool MotorPagina::CarregarEstiloTitulo3() { return CarregarEstilo(EstiloImpressao::Titulo3); }
bool MotorPagina::CarregarEstiloTexto1() { return CarregarEstilo(EstiloImpressao::Texto1); }
bool MotorPagina::CarregarEstiloTexto2() {
    aplicarEstilo(EstiloImpressao::Texto2);
    return true;
}

// ------------------------------------------------------------------ text layout

std::size_t MotorPagina::ajustarQuebraPalavra(const TextoPorCaracteres& texto, std::size_t inicio, std::size_t posicao) {
    // Moves a break back to the end of a word. With one unit per character and width 4, "AB CD EF"
    // arrives with position 4, inside "CD", and the scan returns 2: the line is "AB" and the next
    // begins with the space, which Imprimir trims. If no word end is found the position stands and
    // the word is cut.
    const std::size_t tamanho = texto.tamanho() - inicio;
    if (posicao >= tamanho) return posicao;
    for (std::size_t i = posicao; i >= 1; --i) {
        if (!texto.eh(inicio + i, ' ') && texto.eh(inicio + i + 1, ' ')) return i;
        // A mark that straddles the position is not seen there: only one of its characters
        // belongs to the line.
        if (i < posicao && texto.eh(inicio + i, '#') && texto.eh(inicio + i + 1, '#')) return i + 1;
    }
    return posicao;
}

std::size_t MotorPagina::obterTamanhoLinha(const TextoPorCaracteres& texto, std::size_t inicio, double largura) {
    const std::size_t tamanho = texto.tamanho() - inicio;
    std::size_t n = tamanho;
    // The last character is never measured: a text whose characters but the last fit goes on
    // the line whole.
    for (std::size_t i = 1; i < tamanho; ++i) {
        // Tested before the width, so a mark just past the limit still closes its line: with width
        // 4, "ABCD##EF" gives 6 characters, "ABCD##". Otherwise the break would come after "ABCD"
        // and the mark would open the next line.
        if (texto.eh(inicio + i, '#') && texto.eh(inicio + i + 1, '#')) {
            n = i + 1;
            break;
        }
        if (impressora().TextWidth(texto.trecho(inicio, i)) > largura + cTOLERANCIA) {
            n = i - 1;
            break;
        }
    }
    n = ajustarQuebraPalavra(texto, inicio, n);
    // A width narrower than one character still places one per line, so the text always
    // advances.
    if (n == 0 && tamanho > 0) n = 1;
    return n;
}

// Always yields at least one line: an empty text gives one empty line, which still prints as a
// blank one. Marks and surrounding spaces stay in the pieces, and Imprimir removes them. A width
// that is zero, negative or not a number throws, which inside a guarded call cancels the job.
std::vector<std::string> MotorPagina::quebrarTexto(std::string_view texto, double largura) {
    if (!(largura > 0)) throw std::invalid_argument("limites de impressão sem largura");
    TextoPorCaracteres caracteres(texto);
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    std::size_t n = obterTamanhoLinha(caracteres, inicio, largura);
    while (n < caracteres.tamanho() - inicio) {
        linhas.emplace_back(caracteres.trecho(inicio, n));
        inicio += n;
        n = obterTamanhoLinha(caracteres, inicio, largura);
    }
    linhas.emplace_back(caracteres.trecho(inicio, caracteres.tamanho() - inicio));
    return linhas;
}

// The measured text must already be trimmed and set in the current font. Between 0 and 90, a text
// 20 wide starts at 70 when right-aligned and at 35 when centred. An unknown alignment keeps the
// printer's current column.
double MotorPagina::calcularPosicaoHorizontal(std::string_view linha, int alinhamento, double esquerdo, double direito) {
    switch (alinhamento) {
        case AlinhamentoTexto::cESQUERDA:
        case AlinhamentoTexto::cJUSTIFICADO: return esquerdo;
        case AlinhamentoTexto::cDIREITA: return direito - impressora().TextWidth(linha);
        case AlinhamentoTexto::cCENTRO: return (esquerdo + direito - impressora().TextWidth(linha)) / 2;
        default: return impressora().CurrentX();
    }
}

std::string MotorPagina::justificarLinha(std::string linha, double esquerdo, double direito) {
    const double largura = direito - esquerdo;
    IImpressora& imp = impressora();
    // Each pass doubles spaces from the left until k are added, then measures again. With unit
    // characters and width 10, "A B C" lacks 5: the first pass adds 2, the second adds the
    // remaining 3, and the gaps end as 4 and 3 spaces.
    while (imp.TextWidth(linha) < largura - cTOLERANCIA) {
        const double espaco = imp.TextWidth(" ");
        // A space without width would make the division below meaningless.
        if (!(espaco > 0)) break;
        long k = arredondarPar((largura - imp.TextWidth(linha)) / espaco);
        // A line without spaces, or a gap under half a space, cannot be widened: it prints as
        // it stands.
        if (k <= 0 || linha.find(' ') == std::string::npos) break;
        std::string r;
        r.reserve(linha.size() + static_cast<std::size_t>(k));
        for (char c : linha) {
            r += c;
            if (c == ' ' && k > 0) {
                r += ' ';
                --k;
            }
        }
        linha = std::move(r);
    }
    return linha;
}

bool MotorPagina::Imprimir(std::string_view strTexto, double dblLimiteEsquerdo, double dblLimiteDireito,
                           int intAlinhamento) {
    return protegido("S_Impressao - Imprimir - ERRO:", [&] {
        const double esquerdo = limiteEsquerdo(dblLimiteEsquerdo);
        const double direito = limiteDireito(dblLimiteDireito);
        IImpressora& imp = impressora();
        auto linhas = quebrarTexto(strTexto, direito - esquerdo);
        for (std::size_t i = 0; i < linhas.size(); ++i) {
            std::string_view linha = linhas[i];
            // Only the mark that ended the line goes: a "#" elsewhere is printed.
            if (linha.size() >= 2 && linha.substr(linha.size() - 2) == "##") linha.remove_suffix(2);
            // Trimming follows the removal of the mark, so a space before "##" goes too and does
            // not shift right-aligned or centred text.
            std::string texto(semEspacos(linha));
            const bool ultima = i + 1 == linhas.size();
            const double x = calcularPosicaoHorizontal(texto, intAlinhamento, esquerdo, direito);
            // The last line keeps its natural spacing, as usual in justified text. The column x
            // was computed before the widening, which is harmless because a justified line starts
            // at the left limit.
            if (intAlinhamento == AlinhamentoTexto::cJUSTIFICADO && !ultima) texto = justificarLinha(std::move(texto), esquerdo, direito);
            imp.contextoTexto({esquerdo, direito, intAlinhamento});
            imp.CurrentX(x);
            imp.Print(texto);
        }
        return true;
    });
}

bool MotorPagina::imprimirLinhaTexto(std::string_view texto, int alinhamento) {
    return protegido("S_Impressao - imprimirLinhaTexto - ERRO:", [&] { return Imprimir(texto, 0, 0, alinhamento); });
}

bool MotorPagina::imprimirSemAvancarLinha(std::string_view texto, int alinhamento, double limiteEsq) {
    return protegido("S_Impressao - imprimirSemAvancarLinha - ERRO:", [&] {
        // Taken before printing, because Imprimir moves down by each line it prints. A text that
        // wraps still returns to the height of its first line, so the next text can share that
        // row.
        const double y = impressora().CurrentY();
        if (!Imprimir(texto, limiteEsq, 0, alinhamento)) return false;
        impressora().CurrentY(y);
        return true;
    });
}

// Breaks the text exactly as Imprimir does, so the line count matches the print only if the same
// style and width are in force.
double MotorPagina::calcularAlturaTexto(std::string_view texto, double largura) {
    const auto linhas = quebrarTexto(texto, largura);
    return impressora().TextHeight(texto) * static_cast<double>(linhas.size());
}

bool MotorPagina::imprimirLinhaHorizontal(int colunaInicial, int colunaFinal) {
    return protegido("S_Impressao - imprimirLinhaHorizontal - ERRO:", [&] {
        IImpressora& imp = impressora();
        // Leaves 0.3 of a line on both sides of the rule: from height 10 it is drawn at 10.3 and
        // printing goes on at 10.6.
        const double y = imp.CurrentY() + 0.3;
        imp.CurrentY(y);
        imp.Line(colunaInicial, y, colunaFinal, y);
        imp.CurrentY(y + 0.3);
        return true;
    });
}

bool MotorPagina::imprimirCabecalhoFicha(std::string_view legenda, std::string_view cnpj, std::string_view mesAno,
                                         std::int16_t numeroPagina, std::string_view nomePrograma) {
    return protegido("S_Impressao - imprimirCabecalhoFicha - ERRO:", [&] {
        using namespace passo;
        // A caption shorter than its label part prints as it is, with nothing after it.
        const std::string rotulo = cortarCaracteres(legenda, 11);
        // The size is in bytes, as substr needs: the label "Ficha 13A –" has 11 characters but 13
        // bytes, since the dash takes three.
        const std::string resto(legenda.substr(rotulo.size()));
        Roteiro r;
        autoridades(r, {"DEMONSTRATIVO## ZEZAV"});
        blocoRegua(r);
        r.push_back(linha(maiusculas(nomePrograma), AlinhamentoTexto::cCENTRO));
        blocoRegua(r);
        r.push_back(estilo(EstiloImpressao::Titulo2));
        // Mark 2 holds the height of one row shared by three texts: CNPJ at the left, month and
        // year in the centre, page at the right. Mark 3 does the same for the label and the rest
        // of the caption.
        r.push_back(lembrar(2));
        r.push_back(linha("CNPJ: " + S_CNPJ::formataCNPJ(cnpj)));
        r.push_back(voltar(2));
        r.push_back(linha("Mês/Ano: " + maiusculas(mesAno), AlinhamentoTexto::cCENTRO));
        r.push_back(voltar(2));
        r.push_back(linha("Página: " + numeroComDoisDigitos(numeroPagina), AlinhamentoTexto::cDIREITA));
        blocoRegua(r);
        r.push_back(lembrar(3));
        r.push_back(linha(rotulo));
        r.push_back(voltar(3));
        if (!executarRoteiro(r)) return false;
        // The rest starts at column 9 with whatever blanks open it ("Ficha 13A –" is followed by
        // " Créditos"): a printed line begins at its first letter, so the blanks become room of
        // their width in the caption's font instead of being lost.
        const std::size_t letra = std::min(resto.find_first_not_of(' '), resto.size());
        // Measured only after the first step list has run, because the width of the blanks depends
        // on the font that list leaves set. With no blanks the text starts at column 9 exactly.
        const double esquerda = 9 + (letra > 0 ? impressora().TextWidth(std::string(letra, ' ')) : 0.0);
        return executarRoteiro({texto(resto.substr(letra), esquerda, 90), descer(0.25), regua()});
    });
}

// ------------------------------------------------------------------ step tables

bool MotorPagina::executarRoteiro(const Roteiro& roteiro) {
    return protegido("S_Impressao - executarRoteiro - ERRO:", [&] {
        IImpressora& imp = impressora();
        // Marks live for one call only. A step that returns to a mark not remembered earlier in
        // the same list reads 0, the top of the page.
        std::map<int, double> marcas;
        for (const Passo& p : roteiro) {
            switch (p.tipo) {
                case Passo::Tipo::Estilo:
                    if (!CarregarEstilo(p.estilo)) return false;
                    break;
                case Passo::Tipo::Texto:
                    if (!Imprimir(p.texto, p.esquerda, p.direita, p.alinhamento)) return false;
                    break;
                case Passo::Tipo::MesmaLinha: {
                    // With apos given, the text starts where that string would end if printed from
                    // column 0 in the current font; esquerda is then ignored.
                    const double x = p.apos.empty() ? p.esquerda : imp.TextWidth(p.apos);
                    if (!imprimirSemAvancarLinha(p.texto, p.alinhamento, x)) return false;
                    break;
                }
                case Passo::Tipo::Lembrar: marcas[p.marca] = imp.CurrentY(); break;
                case Passo::Tipo::Voltar: imp.CurrentY(marcas[p.marca]); break;
                // Never moves up, so after two columns side by side printing continues below the
                // longer one.
                case Passo::Tipo::Abaixo: imp.CurrentY(std::max(imp.CurrentY(), marcas[p.marca])); break;
                case Passo::Tipo::Descer: imp.CurrentY(imp.CurrentY() + p.linhas); break;
                case Passo::Tipo::Regua: {
                    const double y = imp.CurrentY();
                    imp.Line(p.esquerda, y, p.direita, y);
                    break;
                }
                case Passo::Tipo::Caixa: {
                    const double y = imp.CurrentY();
                    // For a box, direita is a width and linhas a height, whereas for a rule
                    // direita is the end column. With esquerda 10, direita 30, linhas 4 and height
                    // 5, the box runs from (10, 5) to (40, 9). The current height stays where it
                    // was.
                    imp.LineCaixa(p.esquerda, y, p.esquerda + p.direita, y + p.linhas);
                    break;
                }
            }
        }
        return true;
    });
}

// A dry run of executarRoteiro: it follows the height in a local variable and prints nothing. Both
// switches must treat each step alike, or blocks will break across pages in the wrong place. It
// has no guard of its own, so errors go to the caller's.
double MotorPagina::medirRoteiro(const Roteiro& roteiro) {
    IImpressora& imp = impressora();
    const bool tinhaEstilo = mTemEstilo;
    const EstiloImpressao estiloAntes = mEstilo;
    const double inicio = imp.CurrentY();
    // y can go back up at a mark, so the deepest point is kept apart. From height 10, a three-line
    // text of unit height, a return to the mark and a one-line text leave y at 11 but maximo at
    // 13, and the result is 3.
    double y = inicio, maximo = inicio;
    std::map<int, double> marcas;
    for (const Passo& p : roteiro) {
        switch (p.tipo) {
            // The style is really set on the printer, since text widths, and with them the line
            // breaks, depend on it.
            case Passo::Tipo::Estilo: aplicarEstilo(p.estilo); break;
            case Passo::Tipo::Texto:
                y += calcularAlturaTexto(p.texto, limiteDireito(p.direita) - limiteEsquerdo(p.esquerda));
                break;
            case Passo::Tipo::MesmaLinha: {
                const double x = p.apos.empty() ? p.esquerda : imp.TextWidth(p.apos);
                // A text on the same line leaves y alone, yet its wrapped lines still count
                // towards the depth of the block.
                maximo = std::max(maximo, y + calcularAlturaTexto(p.texto, cLARGURA_PAGINA - limiteEsquerdo(x)));
                break;
            }
            case Passo::Tipo::Lembrar: marcas[p.marca] = y; break;
            case Passo::Tipo::Voltar: y = marcas[p.marca]; break;
            case Passo::Tipo::Abaixo: y = std::max(y, marcas[p.marca]); break;
            case Passo::Tipo::Descer: y += p.linhas; break;
            case Passo::Tipo::Regua: break;
            case Passo::Tipo::Caixa: maximo = std::max(maximo, y + p.linhas); break;
        }
        maximo = std::max(maximo, y);
    }
    // Gives back the style in force before measuring, so that steps printed before the list's
    // first style step look the same as without the measurement.
    if (tinhaEstilo) aplicarEstilo(estiloAntes);
    return maximo - inicio;
}

bool MotorPagina::executarRoteiroNaPagina(const Roteiro& roteiro) {
    return protegido("S_Impressao - executarRoteiroNaPagina - ERRO:", [&] {
        IImpressora& imp = impressora();
        // With a page height of 70, a block 12 high at height 60 moves to a new page, while one 10
        // high ends exactly at the bottom and stays. At height 0 the measurement is skipped
        // altogether.
        const double y = imp.CurrentY();
        // A block that would pass the bottom starts a new page, unless the page is still empty
        // (a block taller than a page prints from the top all the same).
        if (y > 0 && y + medirRoteiro(roteiro) > imp.ScaleHeight()) {
            imp.NewPage();
            imp.CurrentY(0);
        }
        return executarRoteiro(roteiro);
    });
}

}  // namespace zezav
