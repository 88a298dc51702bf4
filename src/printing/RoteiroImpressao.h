#pragma once
// A printed block written as a table of steps: styles, texts between column limits, texts on
// the line of the previous one, remembered and restored vertical positions, advances, rules and
// boxes. Headers, the receipt and the penalty notice are such tables; S_Impressao runs them
// (executarRoteiro) and measures them before printing (medirRoteiro).

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace zezav {

// The five text styles of every print (Courier New, which the desktop prints in Liberation
// Mono): Titulo1 10 pt bold, Titulo2 8 pt bold, Titulo3 10 pt, Texto1 8 pt, Texto2 10 pt.
enum class EstiloImpressao { Titulo1, Titulo2, Titulo3, Texto1, Texto2 };

// Alignment codes of Imprimir.
namespace AlinhamentoTexto {
inline constexpr int cESQUERDA = 1, cDIREITA = 2, cCENTRO = 3, cJUSTIFICADO = 4;
}

struct Passo {
    enum class Tipo {
        Estilo,      // loads estilo
        Texto,       // Imprimir(texto, esquerda, direita, alinhamento): the position moves below it
        MesmaLinha,  // the text from column esquerda to the right edge, then back to its line
        Lembrar,     // remembers the vertical position under marca
        Voltar,      // the vertical position becomes the one remembered under marca
        Abaixo,      // the vertical position becomes the lower of itself and the one under marca
        Descer,      // the vertical position moves down by linhas
        Regua,       // a rule from column esquerda to column direita at the vertical position
        Caixa,       // a box from (esquerda, the vertical position), direita wide and linhas high
    };
    Tipo tipo = Tipo::Texto;
    EstiloImpressao estilo = EstiloImpressao::Texto2;
    std::string texto;
    double esquerda = 0;
    double direita = 0;
    int alinhamento = AlinhamentoTexto::cESQUERDA;
    // MesmaLinha: when not empty, the left limit is the printed width of this text in the style
    // loaded at that step (a text that continues another on the same line).
    std::string apos;
    int marca = 0;
    double linhas = 0;
};

using Roteiro = std::vector<Passo>;

// Builders of the steps, so a table reads as the layout does.
namespace passo {
inline Passo estilo(EstiloImpressao e) {
    Passo p;
    p.tipo = Passo::Tipo::Estilo;
    p.estilo = e;
    return p;
}
inline Passo texto(std::string t, double esquerda, double direita, int alinhamento = AlinhamentoTexto::cESQUERDA) {
    Passo p;
    p.tipo = Passo::Tipo::Texto;
    p.texto = std::move(t);
    p.esquerda = esquerda;
    p.direita = direita;
    p.alinhamento = alinhamento;
    return p;
}
// Over the whole width (limits 0 and 0).
inline Passo linha(std::string t, int alinhamento = AlinhamentoTexto::cESQUERDA) {
    return texto(std::move(t), 0, 0, alinhamento);
}
inline Passo mesmaLinha(std::string t, double esquerda = 0, int alinhamento = AlinhamentoTexto::cESQUERDA) {
    Passo p;
    p.tipo = Passo::Tipo::MesmaLinha;
    p.texto = std::move(t);
    p.esquerda = esquerda;
    p.alinhamento = alinhamento;
    return p;
}
inline Passo mesmaLinhaApos(std::string t, std::string anterior) {
    Passo p = mesmaLinha(std::move(t));
    p.apos = std::move(anterior);
    return p;
}
inline Passo lembrar(int marca) {
    Passo p;
    p.tipo = Passo::Tipo::Lembrar;
    p.marca = marca;
    return p;
}
inline Passo voltar(int marca) {
    Passo p;
    p.tipo = Passo::Tipo::Voltar;
    p.marca = marca;
    return p;
}
// Where the deeper of two columns ends: the position stays when it is below the mark, else
// goes down to it.
inline Passo abaixo(int marca) {
    Passo p;
    p.tipo = Passo::Tipo::Abaixo;
    p.marca = marca;
    return p;
}
inline Passo descer(double linhas) {
    Passo p;
    p.tipo = Passo::Tipo::Descer;
    p.linhas = linhas;
    return p;
}
inline Passo regua(double de = 0, double ate = 90) {
    Passo p;
    p.tipo = Passo::Tipo::Regua;
    p.esquerda = de;
    p.direita = ate;
    return p;
}
inline Passo caixa(double x, double largura, double altura) {
    Passo p;
    p.tipo = Passo::Tipo::Caixa;
    p.esquerda = x;
    p.direita = largura;
    p.linhas = altura;
    return p;
}
// The authority's two lines at the top left of a document, in bold, with the document's own
// lines at the right of the same lines; the position ends below the longer side.
inline void autoridades(Roteiro& r, std::initializer_list<std::string> aDireita) {
    r.push_back(estilo(EstiloImpressao::Titulo1));
    r.push_back(lembrar(0));
    r.push_back(linha("MINISTÉRIO DA TESMORA"));
    r.push_back(linha("SECRETARIA DA ZEVALIA DO BRASIL"));
    r.push_back(voltar(0));
    for (const auto& t : aDireita) r.push_back(linha(t, AlinhamentoTexto::cDIREITA));
}
// Down k, a full-width rule, down k.
inline void blocoRegua(Roteiro& r, double k = 0.25) {
    r.push_back(descer(k));
    r.push_back(regua());
    r.push_back(descer(k));
}
}  // namespace passo

}  // namespace zezav
