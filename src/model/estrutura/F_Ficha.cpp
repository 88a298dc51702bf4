/*
 * Builds sheets in two stages. Construir reads the sheet table into templates, each with the lines
 * the line service gives for its number; construirNovaFichaParaPreenchimento then copies a
 * template and attaches a new content sized to fit it. Set the table path and the line service
 * before calling Construir.
 */
#include "model/estrutura/F_Ficha.h"

#include "core/TabelaXml.h"
#include "core/Texto.h"
#include "model/estrutura/ConteudoFicha.h"
#include "model/estrutura/Inteiro16.h"
#include "model/estrutura/S_Linha.h"

namespace zezav {

std::unique_ptr<Colecao<std::shared_ptr<const Ficha>>> F_Ficha::Construir() const {
    using Resultado = std::unique_ptr<Colecao<std::shared_ptr<const Ficha>>>;
    return protegido<Resultado>("F_Ficha - Construir", nullptr, [&]() -> Resultado {
        DocumentoTabela doc;
        if (!doc.carregar(lerTextoTabela(mXMLFichas))) return nullptr;
        auto r = std::make_unique<Colecao<std::shared_ptr<const Ficha>>>();
        for (const auto& linha : doc.linhas()) {
            auto f = std::make_shared<Ficha>();
            f->Numero(linha.atributo("Numero"));
            f->Pasta(linha.filho("PASTA"));
            f->TreeView(linha.filho("TREEVIEW"));
            // Only the screen title gets real line breaks: "A##B" becomes A and B on two lines,
            // while the print title keeps its "##".
            f->Tela(substituirTodos(linha.filho("TELA"), "##", "\r\n"));
            f->Impressora(linha.filho("IMPRESSORA"));
            if (linha.temFilho("COLUNAS")) f->Colunas(converterInteiro16(linha.filho("COLUNAS")));
            f->Linhas(mServicoLinha ? mServicoLinha->obterLinhasDaFicha(f->Numero()) : nullptr);
            // The key is built first because the move in the next line leaves f empty.
            std::string chave = "F" + f->Numero();
            r->Add(std::move(f), chave);
        }
        return r;
    });
}

std::unique_ptr<Ficha> F_Ficha::construirNovaFichaParaPreenchimento(const Ficha& modelo) const {
    auto f = std::make_unique<Ficha>();
    f->Numero(modelo.Numero());
    f->Pasta(modelo.Pasta());
    f->Tela(modelo.Tela());
    f->Impressora(modelo.Impressora());
    f->TreeView(modelo.TreeView());
    f->Linhas(modelo.Linhas());
    f->Colunas(modelo.Colunas());

    // The content is sized by the highest item number, not by how many lines there are: items 1, 2
    // and 5 need 5 lines. A template without lines, or with no item above 0, leaves this at 0 and
    // the content's line count unset.
    int maiorLinha = 0;
    if (const auto& linhas = f->Linhas())
        for (const auto& e : *linhas)
            if (e.valor->Item() > maiorLinha) maiorLinha = e.valor->Item();

    auto conteudo = construirConteudoFicha(f->Numero());
    // A sheet whose number has no content class cannot take values: no sheet at all, so that
    // the profile skips it instead of holding a sheet every caller would trip over.
    if (!conteudo) return nullptr;
    if (maiorLinha > 0) {
        conteudo->Linhas(maiorLinha);
        // Contents of this class, such as that of "09A", get the line count but not the sheet
        // number.
        if (conteudo->NomeClasse() != "E_FichaGenColsProduto") conteudo->NumeroFicha(f->Numero());
    }
    if (f->Colunas() > 0) conteudo->Colunas(f->Colunas());
    f->conteudo(std::move(conteudo));
    return f;
}

std::unique_ptr<IConteudoValor> F_Ficha::construirConteudoFicha(std::string_view numero) {
    // The zezav:: prefix is needed: without it the name would find this member first and the call
    // would recurse without end.
    return zezav::construirConteudoFicha(numero);
}

}  // namespace zezav
