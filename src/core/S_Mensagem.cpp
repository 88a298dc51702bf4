/*
 * Turns a message code into finished text and shows it through a box handed in from outside.
 * exibeMensagemErro asks obtemTextoMensagemErro for the text, which takes the raw text from
 * textoDoCodigo and then puts in line breaks and substitutes. The table behind them is shared by
 * the lookups and loaded by the first one that needs it. Without a box or dialog the call is
 * traced and still gives a button value, so callers can carry on.
 */
#include "core/S_Mensagem.h"

#include <charconv>
#include <map>

#include "core/Programa.h"
#include "core/TabelasReferencia.h"
#include "core/Texto.h"

namespace zezav {

namespace {

const std::string cCRLF = "\r\n";

std::string apararBrancos(const std::string& t) { return std::string(Tabelas::apararBrancos(t)); }

}  // namespace

std::string S_Mensagem::descricaoErroExecucao(long numero) {
    // The run-time errors a routine of the program can meet, in the platform's words.
    static const std::map<long, std::string> descricoes = {
        {3, "Return sem GoSub"},
        {5, "Chamada de procedimento ou argumento inválido"},
        {6, "Estouro"},
        {7, "Memória insuficiente"},
        {9, "Subscrito fora do intervalo"},
        {11, "Divisão por zero"},
        {13, "Tipos incompatíveis"},
        {28, "Espaço de pilha insuficiente"},
        {48, "Erro ao carregar a biblioteca"},
        {52, "Nome ou número de arquivo inválido"},
        {53, "Arquivo não encontrado"},
        {55, "O arquivo já está aberto"},
        {57, "Erro de E/S no dispositivo"},
        {58, "O arquivo já existe"},
        {61, "Disco cheio"},
        {62, "Entrada após o final do arquivo"},
        {64, "Nome de arquivo inválido"},
        {67, "Arquivos demais"},
        {68, "Dispositivo não disponível"},
        {70, "Permissão negada"},
        {71, "O disco não está pronto"},
        {75, "Erro de acesso ao caminho/arquivo"},
        {76, "Caminho não encontrado"},
        {91, "Variável de objeto ou variável de bloco With não definida"},
        {94, "Uso inválido de Null"},
        {380, "Valor de propriedade inválido"},
        {424, "Objeto necessário"},
        {438, "O objeto não dá suporte para esta propriedade ou método"},
        {457, "Esta chave já está associada a um elemento desta coleção"},
        {482, "Erro de impressora"},
    };
    auto it = descricoes.find(numero);
    return it == descricoes.end() ? std::string() : it->second;
}

// mTabela takes whatever Construir gives, even nothing, so after a failed load the next lookup
// tries the file again.
bool S_Mensagem::carregar() {
    F_Mensagem f;
    f.XMLMensagens(mXMLMensagens.empty() ? Programa::caminhoTabela("mensagens.xml").string() : mXMLMensagens);
    mTabela = f.Construir();
    return mTabela != nullptr;
}

void S_Mensagem::recarregarMensagens() {
    mTabela.reset();
    carregar();
}

std::shared_ptr<const Mensagem> S_Mensagem::obterMensagemPorCodigo(std::string CodigoErro) {
    if (!mTabela && !carregar()) return nullptr;
    // Keys in the table carry an "M" before the code: "005040" is looked up as "M005040".
    return mTabela->Item("M" + CodigoErro);
}

std::string S_Mensagem::textoDoCodigo(const std::string& codigo) {
    if (auto m = obterMensagemPorCodigo(codigo)) return m->Descricao();
    // Not in the table (or no table): the run-time error of that number, when the code is one.
    unsigned long numero = 0;
    auto [p, ec] = std::from_chars(codigo.data(), codigo.data() + codigo.size(), numero);
    // The whole code must be digits: "13" gives the text of error 13, while "12a" stops from_chars
    // before the end and is refused. "005040" reads as 5040, which has no description, and ends in
    // the generic text.
    if (!codigo.empty() && ec == std::errc{} && p == codigo.data() + codigo.size() && numero <= 65535) {
        std::string d = descricaoErroExecucao(static_cast<long>(numero));
        if (!d.empty()) return d;
    }
    depurar("S_Mensagem - mensagem não encontrada: " + codigo);
    return "ERRO: Mensagem não encontrada";
}

std::string S_Mensagem::obtemTextoMensagemErro(const std::string& CodigoErro, const Substituto& Substituto1,
                                               const Substituto& Substituto2, const Substituto& Substituto3,
                                               const Substituto& Substituto4) {
    std::string texto = textoDoCodigo(CodigoErro);
    // Line breaks go in before substitutes are looked for. "##1" therefore becomes a break
    // followed by "1", and a "##" inside a substitute is left alone.
    texto = substituirTodos(std::move(texto), "##", cCRLF);
    const Substituto* subs[] = {&Substituto1, &Substituto2, &Substituto3, &Substituto4};
    // Counts the substitutes up to the first gap: with only the first and third given, tomados is
    // 1 and "#3" stays in the text as written.
    int tomados = 0;
    while (tomados < 4 && subs[tomados]->has_value()) ++tomados;
    if (tomados == 0) return texto;
    // One pass from left to right over the table's text: a substitute's own text is never
    // searched again, so a value holding "#2" (a company name, say) is shown as it is.
    std::string r;
    r.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size(); ++i) {
        // With tomados at 2 only "#1" and "#2" match, so the index below never reaches a
        // substitute without a value. A single digit is read: "#12" is substitute 1 followed by
        // "2".
        if (texto[i] == '#' && i + 1 < texto.size() && texto[i + 1] >= '1' && texto[i + 1] < '1' + tomados) {
            r += **subs[texto[i + 1] - '1'];
            ++i;
        } else {
            r += texto[i];
        }
    }
    return r;
}

int S_Mensagem::exibeMensagemErro(const std::string& CodigoErro, int Botoes, const Substituto& Titulo,
                                  const Substituto& s1, const Substituto& s2, const Substituto& s3,
                                  const Substituto& s4) {
    std::string texto = obtemTextoMensagemErro(CodigoErro, s1, s2, s3, s4);
    // A title given as an empty text still counts as given. Only a missing one falls back to the
    // caption, or to the context's name when no caption source was set.
    std::string titulo = Titulo ? *Titulo : (mTituloPadrao ? mTituloPadrao() : contextoTabelas().nome);
    if (!mCaixa) {
        depurar("S_Mensagem - exibeMensagemErro - sem caixa: " + CodigoErro);
        return CaixaMensagemRoteiro::respostaPadrao(Botoes);
    }
    return mCaixa->exibir(texto, Botoes, titulo);
}

std::string S_Mensagem::obtemCodigoErroPorNumeroErroVB(std::int32_t n) {
    switch (n) {
        case 48: return "999991";
        case 52:
        case 53:
        case 68:
        case 70:
        case 71:
        case 75:
        case -2147024873: return "005040";
        case 61: return "005160";
        case 64: return "990064";
        case 482: return "990482";
        case 1000: return "991000";
        default: return std::to_string(n);
    }
}

int S_Mensagem::ExibeMensagemZivuda(const std::string& Identificacao, const std::string& Mensagem,
                                    const std::string& ComplementoMensagem, bool Botoes, const std::string& Titulo) {
    ConteudoDialogoZivuda c;
    c.titulo = apararBrancos(Titulo);
    if (!Identificacao.empty()) {
        std::string id = apararBrancos(Identificacao);
        c.mostrarIdentificacao = true;
        c.cnpj = cortarCaracteres(id, 18);
        // size() is the byte length of the characters just cut, so the name starts right after
        // them; an identification of 18 characters or fewer gives an empty name.
        c.nome = apararBrancos(id.substr(c.cnpj.size()));
    }
    std::string m = apararBrancos(Mensagem);
    if (ComplementoMensagem.empty()) {
        c.mensagem = m;
    } else {
        // The message's last character (its closing mark) gives way to the complement.
        std::size_t n = contarCaracteres(m);
        // "Enviado." with the complement "Recibo 5" becomes "Enviado", a line break and "Recibo
        // 5". The test on n keeps an empty message from wrapping below zero.
        c.mensagem = cortarCaracteres(m, n > 0 ? n - 1 : 0) + cCRLF + ComplementoMensagem;
    }
    c.simNao = Botoes;
    if (!mDialogoZivuda) {
        depurar("S_Mensagem - ExibeMensagemZivuda - sem diálogo");
        return Botoes ? Botao::cSIM : Botao::cOK;
    }
    return mDialogoZivuda->exibir(c);
}

}  // namespace zezav
