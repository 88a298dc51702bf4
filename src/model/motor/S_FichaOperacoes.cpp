// Operations of the sheet service: recording calculations and carried values, line states, the
// listener wiring of a store and the search for cycles of operations.

#include <algorithm>
#include <charconv>
#include <map>
#include <string_view>
#include <sstream>
#include <unordered_map>

#include "model/motor/E_FichaGenericoColunas.h"
#include "model/motor/E_FichaLista.h"
#include "model/estrutura/IFichasDemonstrativo.h"
#include "model/estrutura/S_Ficha.h"

namespace zezav {

namespace {

// Separators of the line lists: the white space a stream read splits words on.
constexpr bool separador(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// True when the list (blank-separated line numbers) holds the entry itself as one of its words.
// Scanned in place: the states of every row of every month and column are looked up here, so
// the search builds nothing.
bool listaContem(std::string_view lista, std::string_view entrada) {
    // No word of a list holds a separator.
    if (entrada.empty() || std::any_of(entrada.begin(), entrada.end(), separador)) return false;
    for (std::size_t p = lista.find(entrada); p != std::string_view::npos; p = lista.find(entrada, p + 1)) {
        const std::size_t fim = p + entrada.size();
        if ((p == 0 || separador(lista[p - 1])) && (fim == lista.size() || separador(lista[fim]))) return true;
    }
    return false;
}

// The line number written with as many digits as formato has zeros ("7" with "00" is "07");
// a text that is not a whole number stays as it is.
std::string formatarLinha(const std::string& linha, const std::string& formato) {
    int numero = 0;
    auto [p, ec] = std::from_chars(linha.data(), linha.data() + linha.size(), numero);
    if (linha.empty() || ec != std::errc{} || p != linha.data() + linha.size() || numero < 0) return linha;
    std::string texto = std::to_string(numero);
    if (texto.size() < formato.size()) texto.insert(0, formato.size() - texto.size(), '0');
    return texto;
}

// Target line of a calculation or carried value; 0 for any other operation.
int linhaAlvo(const IOperacao& operacao) {
    if (auto* c = dynamic_cast<const E_Calculo*>(&operacao)) return c->LinhaResultado();
    if (auto* t = dynamic_cast<const E_Transporte*>(&operacao)) return t->LinhaDestino();
    return 0;
}

}  // namespace

void S_Ficha::adicionarCalculo(ColecaoOperacoes& colCalculos, int linha, const std::string& tipo,
                               const std::string& formula, bool positivo) {
    auto calculo = std::make_shared<E_Calculo>();
    calculo->CalculoSimples(linha, tipo, formula, positivo);
    colCalculos.Add(std::move(calculo));
}

void S_Ficha::adicionarTransporte(ColecaoOperacoes& colCalculos, const std::string& listaLinhas,
                                  const std::string& tipo, const std::string& linhaDestino,
                                  const std::string& linhaOrigem, bool formula, bool positivo) {
    if (linhaOrigem.empty() || !listaContem(listaLinhas, linhaDestino)) return;
    int destino = 0;
    auto [p, ec] = std::from_chars(linhaDestino.data(), linhaDestino.data() + linhaDestino.size(), destino);
    if (ec != std::errc{} || p != linhaDestino.data() + linhaDestino.size()) {
        depurar(rotuloErro("S_Ficha - adicionarTransporte", 13, "linha de destino inválida: " + linhaDestino, "S_Ficha"));
        return;
    }
    auto transporte = std::make_shared<E_Transporte>();
    transporte->Transporte(destino, linhaOrigem, tipo, formula, positivo);
    colCalculos.Add(std::move(transporte));
}

std::string S_Ficha::PesquisarLinha(const std::string& linha, const std::string& linhasLC,
                                    const std::string& linhasLNC, const std::string& linhasLCA,
                                    const std::string& linhasLCNA, const std::string& linhasLTA,
                                    const std::string& linhasLTNA, const std::string& formato) {
    const std::string entrada = formatarLinha(linha, formato);
    if (listaContem(linhasLC, entrada)) return "LC";
    if (listaContem(linhasLNC, entrada)) return "LNC";
    if (listaContem(linhasLCA, entrada)) return "LCA";
    if (listaContem(linhasLCNA, entrada)) return "LCNA";
    if (listaContem(linhasLTA, entrada)) return "LTA";
    if (listaContem(linhasLTNA, entrada)) return "LTNA";
    return "ERRO";
}

std::string S_Ficha::PesquisarLinha(const std::string& linha, const ListasLinhas& l, const std::string& formato) {
    return PesquisarLinha(linha, l.LC, l.LNC, l.LCA, l.LCNA, l.LTA, l.LTNA, formato);
}

std::vector<std::string> S_Ficha::PesquisarLinhas(const std::vector<std::string>& linhas, const ListasLinhas& l,
                                                  const std::string& formato) {
    // Every entry of the lists with the state of the first list that holds it.
    std::unordered_map<std::string, std::string> estados;
    const std::pair<const std::string*, const char*> listas[] = {{&l.LC, "LC"},     {&l.LNC, "LNC"}, {&l.LCA, "LCA"},
                                                                 {&l.LCNA, "LCNA"}, {&l.LTA, "LTA"}, {&l.LTNA, "LTNA"}};
    for (const auto& [lista, estado] : listas) {
        std::istringstream in(*lista);
        for (std::string item; in >> item;) estados.emplace(item, estado);
    }
    std::vector<std::string> r;
    r.reserve(linhas.size());
    for (const auto& linha : linhas) {
        const std::string entrada = formatarLinha(linha, formato);
        auto it = entrada.empty() ? estados.end() : estados.find(entrada);
        r.push_back(it == estados.end() ? "ERRO" : it->second);
    }
    return r;
}

void S_Ficha::ligarOperacao(E_FichaGenericoColunas& conteudo, int mes, int coluna,
                            const std::shared_ptr<IOperacao>& operacao, IFichasDemonstrativo* demonstrativo,
                            bool estrito) {
    if (!operacao) return;
    // A sum over lists has its terms read already.
    if (auto* soma = dynamic_cast<E_TransporteSoma*>(operacao.get())) {
        soma->observacaoReiniciada();
        for (const auto& ref : soma->termos()) ligarReferencia(conteudo, mes, coluna, operacao, ref, demonstrativo, estrito);
        return;
    }
    std::vector<ReferenciaCelula> refs;
    try {
        refs = referenciasDaFormula(operacao->Formula());
    } catch (const ErroFormula& e) {
        if (estrito) throw;
        depurar(rotuloErro("S_Ficha - associarOuvidoresDeAlteracaoDeValor", 13, e.what(), "S_Ficha"));
        return;
    }
    for (const auto& ref : refs) ligarReferencia(conteudo, mes, coluna, operacao, ref, demonstrativo, estrito);
}

void S_Ficha::ligarReferencia(E_FichaGenericoColunas& conteudo, int mes, int coluna,
                              const std::shared_ptr<IOperacao>& operacao, const ReferenciaCelula& ref,
                              IFichasDemonstrativo* demonstrativo, bool estrito) {
    auto* soma = dynamic_cast<E_TransporteSoma*>(operacao.get());
    IConteudoValor* alvo = &conteudo;
    if (!ref.propria()) alvo = demonstrativo ? demonstrativo->ConteudoFicha(ref.ficha) : nullptr;
    if (!alvo) {
        // A sheet the statement does not hold has no cell to watch.
        if (estrito) throw ErroFormula("a ficha " + ref.ficha + " não está no demonstrativo");
        if (soma) soma->termoObservadoEm(ref.ficha, 0);
        return;
    }
    const EnderecoCelula celula = ref.resolver(conteudo.NumeroFicha(), mes, coluna);
    auto ouvidor = std::make_shared<E_OuvidorAlteracaoCelula>();
    ouvidor->Mes(mes);
    ouvidor->Coluna(coluna);
    ouvidor->ConteudoFicha(&conteudo);
    ouvidor->Operacao(operacao);
    ouvidor->Demonstrativo(demonstrativo);
    conteudo.registrarOuvidor(*alvo, celula.mes, celula.coluna, celula.linha, std::move(ouvidor));
    if (!soma) return;
    // The store the listener went to, when the cell lies in it (a content ignores a cell
    // outside its store, and a list sheet without rows has no store).
    const E_FichaGenericoColunas* loja = armazemDaFicha(alvo);
    const bool dentro = loja && celula.mes >= 1 && celula.mes <= loja->Meses() && celula.coluna >= 1 &&
                        celula.coluna <= loja->Colunas() && celula.linha >= 1 && celula.linha <= loja->Linhas();
    soma->termoObservadoEm(ref.ficha, dentro ? loja->Identidade() : 0);
}

void S_Ficha::associarOuvidoresDeAlteracaoDeValor(E_FichaGenericoColunas& conteudo,
                                                  IFichasDemonstrativo* demonstrativo) {
    protegido("S_Ficha - associarOuvidoresDeAlteracaoDeValor", [&] {
        conteudo.desligarOuvidores();
        for (int m = 1; m <= conteudo.Meses(); ++m)
            for (int c = 1; c <= conteudo.Colunas(); ++c)
                for (const auto& entrada : conteudo.obterCalculosTransportes(m, c))
                    ligarOperacao(conteudo, m, c, entrada.valor, demonstrativo);
    });
}

std::vector<EnderecoCelula> S_Ficha::procurarCicloOperacoes(const std::vector<E_FichaGenericoColunas*>& conteudos) {
    // Graph of cells: an edge from every cell an operation reads to the cell it writes.
    std::map<std::string, EnderecoCelula> celulas;
    std::map<std::string, std::vector<std::string>> arestas;
    for (auto* conteudo : conteudos) {
        if (!conteudo) continue;
        for (int m = 1; m <= conteudo->Meses(); ++m)
            for (int c = 1; c <= conteudo->Colunas(); ++c) {
                ColecaoOperacoes* operacoes = nullptr;
                try {
                    operacoes = &conteudo->obterCalculosTransportes(m, c);
                } catch (const std::out_of_range&) {
                    continue;  // line states not defined: no operations
                }
                for (const auto& entrada : *operacoes) {
                    const EnderecoCelula alvo{conteudo->NumeroFicha(), m, c, linhaAlvo(*entrada.valor)};
                    celulas[alvo.chave()] = alvo;
                    std::vector<ReferenciaCelula> refs;
                    try {
                        refs = referenciasDaFormula(entrada.valor->Formula());
                    } catch (const ErroFormula&) {
                        continue;
                    }
                    for (const auto& ref : refs) {
                        const EnderecoCelula lida = ref.resolver(conteudo->NumeroFicha(), m, c);
                        celulas[lida.chave()] = lida;
                        arestas[lida.chave()].push_back(alvo.chave());
                    }
                }
            }
    }

    // Iterative depth-first search: a node is white (absent), grey (on the path) or black (done).
    // Meeting a grey node closes a cycle made of the path from that node on.
    enum Cor { cCINZA = 1, cPRETO = 2 };
    std::map<std::string, int> cor;
    const std::vector<std::string> semArestas;
    for (const auto& [inicio, _] : celulas) {
        if (cor.count(inicio)) continue;
        std::vector<std::pair<std::string, std::size_t>> caminho{{inicio, 0}};
        cor[inicio] = cCINZA;
        while (!caminho.empty()) {
            auto& [no, proxima] = caminho.back();
            auto it = arestas.find(no);
            const auto& saidas = it == arestas.end() ? semArestas : it->second;
            if (proxima == saidas.size()) {
                cor[no] = cPRETO;
                caminho.pop_back();
                continue;
            }
            const std::string seguinte = saidas[proxima++];
            auto c = cor.find(seguinte);
            if (c == cor.end()) {
                cor[seguinte] = cCINZA;
                caminho.emplace_back(seguinte, 0);
            } else if (c->second == cCINZA) {
                std::vector<EnderecoCelula> ciclo;
                bool dentro = false;
                for (const auto& [passo, __] : caminho) {
                    dentro = dentro || passo == seguinte;
                    if (dentro) ciclo.push_back(celulas[passo]);
                }
                ciclo.push_back(celulas[seguinte]);
                return ciclo;
            }
        }
    }
    return {};
}

}  // namespace zezav
