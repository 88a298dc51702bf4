// The persistence service's frame, the stored-file writer and the names of stored files.

#include "statement/P_Demonstrativo.h"

#include <charconv>
#include <filesystem>

#include "core/ICaixaMensagem.h"
#include "core/Programa.h"
#include "core/S_Arquivo.h"
#include "core/S_BancoDeDados.h"
#include "core/S_Mensagem.h"
#include "core/TabelasReferencia.h"
#include "core/Texto.h"
#include "core/ValorVerificacao.h"
#include "model/motor/E_FichaCredito.h"
#include "model/estrutura/E_FichaIdentificacao.h"
#include "model/motor/E_FichaGenColsProduto.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/motor/E_FichaRetido.h"
#include "model/motor/E_FichaSelecaoProdutos.h"
#include "model/estrutura/S_Ficha.h"
#include "model/estrutura/S_Perfil.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Calendario.h"
#include "reference/S_Meses.h"
#include "reference/S_Produto.h"
#include "statement/Demonstrativo.h"
#include "statement/FichasProduto.h"
#include "statement/LayoutsDemonstrativo.h"
#include "statement/P_DemonstrativoInterno.h"
#include "statement/S_Demonstrativo.h"

namespace fs = std::filesystem;

namespace zezav {

P_Demonstrativo::P_Demonstrativo() = default;
P_Demonstrativo::~P_Demonstrativo() = default;

// Picks the services that new statements will carry. With avisar false the message service is
// null, and a separate S_Perfil is built, because the shared one may hold a message service of its
// own. The months come from the calendar service and are null when no calendar is set.
F_Demonstrativo P_Demonstrativo::fabricaDemonstrativo(bool avisar) {
    std::shared_ptr<S_Meses> meses = mServicoCalendario ? mServicoCalendario->Meses() : nullptr;
    // The statements made here save through this very service. It is held by the registry;
    // one made on the stack (a test) hands out a pointer that does not own it.
    std::shared_ptr<P_Demonstrativo> eu = weak_from_this().lock();
    // The aliasing constructor with an empty owner gives a pointer that is not null but counts no
    // references. Such a service must outlive the factory and every statement that saves through
    // it.
    if (!eu) eu = std::shared_ptr<P_Demonstrativo>(std::shared_ptr<P_Demonstrativo>{}, this);
    if (!avisar) {
        // A profile service of its own, over the same sheets, that warns no one either.
        auto perfil = std::make_shared<S_Perfil>();
        // The sheet service already held by the shared profile service comes first. This object's
        // own is the fallback when there is no profile service or it has no sheets.
        perfil->ServicoFicha(mServicoPerfil && mServicoPerfil->ServicoFicha() ? mServicoPerfil->ServicoFicha() : mServicoFicha);
        return F_Demonstrativo(mServicoFicha, perfil, nullptr, eu, meses);
    }
    return F_Demonstrativo(mServicoFicha, mServicoPerfil, mServicoMensagem, eu, meses);
}

std::string P_Demonstrativo::pastaDemonstrativosArmazenados() {
    // The closing slash is part of the result, since gerarNomeArquivoArmazenamento appends the
    // file name directly to it.
    return (Programa::pasta() / std::string(Programa::cPASTA_DEMONSTRATIVOS)).string() + "/";
}

// ---------------------------------------------------------------- names

std::optional<std::string> P_Demonstrativo::chaveSituacao(const std::string& situacao) {
    // Turns the text of a special situation id into the form used in file names. The trimmed text
    // must be a whole number to its last character: "3" is looked up, while "3x" stops at the x
    // and gives nullopt, as do blank text, a number too large for int and an id the service does
    // not know. The name builders below answer nullopt with an empty name.
    int id = 0;
    auto t = aparar(situacao);
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), id);
    if (t.empty() || ec != std::errc{} || p != t.data() + t.size()) return std::nullopt;
    auto s = interno::cnpj(mServicoCNPJ).obterSituacaoEspecialPorID(id);
    if (!s) return std::nullopt;
    return s->SituacaoEspecialSemFormatacao();
}

// Builds the full path under which a statement is stored: program prefix, CNPJ, periodicity,
// month, situation key, the date of the situation when there is one, then the desenquadramento
// answer and the extension, joined by hyphens. An empty result means no name could be formed, and
// callers must not use it as a path.
std::string P_Demonstrativo::gerarNomeArquivoArmazenamento(const std::string& CNPJ, const std::string& Periodicidade,
                                                           const std::string& MesAno,
                                                           const std::string& SituacaoEspecial,
                                                           const std::string& DataSituacaoEspecial,
                                                           const std::string& Desenquadramento,
                                                           const std::string& DataDesenquadramento) {
    return protegido<std::string>("P_Demonstrativo - gerarNomeArquivoArmazenamento", {}, [&]() -> std::string {
        auto chave = chaveSituacao(SituacaoEspecial);
        if (!chave) return {};
        const bool normal = interno::valorInteiro(SituacaoEspecial) == 0;
        // "Not informed" is written as "no", so a statement in either state maps to the same
        // stored file.
        const std::string desenquadramento =
            Desenquadramento == S_Demonstrativo::cNAO_INFORMADO ? std::string(S_Demonstrativo::cNAO) : Desenquadramento;
        // Every part comes from a key or a file: none may carry a separator that would put the
        // file outside the folder of stored statements.
        for (const std::string* parte : {&CNPJ, &Periodicidade, &MesAno, &DataSituacaoEspecial, &desenquadramento})
            if (!interno::parteDeNomeSegura(*parte)) return {};
        // This order of parts identifies the stored file. Changing it, or the test that adds the
        // date, would make files already on disk unreachable under the names computed here. A
        // normal statement has one part fewer, because the date is added just for a situation
        // other than 0.
        std::string nome = std::string(Programa::cSIGLA) + "-" + CNPJ + "-" + Periodicidade + "-" + MesAno + "-" + *chave;
        if (!normal) nome += "-" + DataSituacaoEspecial;
        nome += "-" + desenquadramento + "." + std::string(cTIPO_ARQUIVO_DEMONSTRATIVO_ARMAZENADO);
        return pastaDemonstrativosArmazenados() + nome;
    });
}

// A type that matches neither constant comes back unchanged and goes into the file name as it is.
std::string P_Demonstrativo::obterSiglaTipoDemonstrativo(const std::string& tipo) {
    if (tipo == S_Demonstrativo::cDemonstrativoOriginal) return "ORIGI";
    if (tipo == S_Demonstrativo::cDemonstrativoRetificador) return "RETIF";
    return tipo;
}

// Gives the name without folder or extension. Unlike the stored name it starts with the CNPJ and
// includes the statement type, so an original and a rectifying statement of the same month get
// different names.
std::string P_Demonstrativo::definirNomeArquivoSemExtensao(const std::string& CNPJ, const std::string& Periodicidade,
                                                           const std::string& MesAno, const std::string& Tipo,
                                                           const std::string& SituacaoEspecial) {
    return protegido<std::string>("P_Demonstrativo - definirNomeArquivoSemExtensao", {}, [&]() -> std::string {
        std::string nome = CNPJ + "-" + std::string(Programa::cSIGLA) + "-" + Periodicidade + "-" +
                           S_Calendario::converteAAAAMMemMMAAAA(MesAno) + "-" + obterSiglaTipoDemonstrativo(Tipo);
        // The text "0" skips the lookup and the name ends with the type. Other text must resolve
        // to a known situation, or the whole name is returned empty.
        if (SituacaoEspecial != "0") {
            auto chave = chaveSituacao(SituacaoEspecial);
            if (!chave) return {};
            nome += "-" + *chave;
        }
        return nome;
    });
}

std::string P_Demonstrativo::definirNomeArquivo(const std::string& CNPJ, const std::string& Periodicidade,
                                                const std::string& MesAno, const std::string& Tipo,
                                                const std::string& SituacaoEspecial,
                                                const std::string& indTipoArquivo) {
    return protegido<std::string>("P_Demonstrativo - definirNomeArquivo", {}, [&]() -> std::string {
        // Here the lookup comes first even for situation 0, so an id that cannot be resolved
        // yields an empty name in every case. The key itself is appended just for a situation
        // other than 0.
        auto chave = chaveSituacao(SituacaoEspecial);
        if (!chave) return {};
        std::string nome = CNPJ + "-" + std::string(Programa::cSIGLA) + "-" + Periodicidade + "-" +
                           S_Calendario::converteAAAAMMemMMAAAA(MesAno) + "-" + obterSiglaTipoDemonstrativo(Tipo);
        if (interno::valorInteiro(SituacaoEspecial) != 0) nome += "-" + *chave;
        return nome + "." + indTipoArquivo;
    });
}

std::string P_Demonstrativo::ConverteExtensaoArquivo(const std::string& Arquivo, const std::string& TipoArquivoDesejado) {
    // Only the file name's own suffix changes: a dot in a folder name ("App.v2") or earlier in
    // the name stays, and a name without one keeps its folder and gains the extension.
    const auto barra = Arquivo.find_last_of("/\\");
    const std::size_t inicioNome = barra == std::string::npos ? 0 : barra + 1;
    const auto ponto = Arquivo.rfind('.');
    // For "App.v2/dados" the slash is at 6, so the name starts at 7. The last dot is at 3, before
    // the name, and the extension is appended: "App.v2/dados.TXT" when TXT is wanted. In
    // "pasta/a.b.DEM" the last dot lies inside the name, so just "DEM" is replaced and "a.b"
    // stays.
    if (ponto == std::string::npos || ponto < inicioNome) return Arquivo + "." + TipoArquivoDesejado;
    return Arquivo.substr(0, ponto + 1) + TipoArquivoDesejado;
}

bool P_Demonstrativo::excluirDemonstrativo(const std::string& NomeChave) {
    return protegido("P_Demonstrativo - excluirDemonstrativo", false, [&] {
        // Success is judged by looking at the disk afterwards, not by an answer from the storage
        // call. A file that was already absent therefore counts as deleted.
        interno::banco(mServicoBancoDeDados, mServicoArquivo).deletaArquivoArmazenado(NomeChave);
        std::error_code ec;
        return !fs::exists(NomeChave, ec);
    });
}

// ---------------------------------------------------------------- writing

bool P_Demonstrativo::criar(const std::string& strNomeArquivo) {
    // Refuses blank text and a path that ends in a separator, such as "pasta/", whose file name
    // part is empty. An accepted name becomes the storage's current file, which salvar
    // deliberately does not use as its destination.
    if (aparar(strNomeArquivo).empty() || fs::path(strNomeArquivo).filename().empty()) return false;
    interno::banco(mServicoBancoDeDados, mServicoArquivo).abrirArquivo(strNomeArquivo);
    return true;
}

void P_Demonstrativo::fechar() { interno::banco(mServicoBancoDeDados, mServicoArquivo).abrirArquivo({}); }

std::string P_Demonstrativo::gerarRegistroCabecalho(std::string_view tipo) const {
    // Two file types have a header. Another type gives empty text, which gerarTextoArquivo treats
    // as a failure of the whole file.
    if (tipo != cTIPO_ARQUIVO_DEMONSTRATIVO_ARMAZENADO && tipo != cTIPO_ARQUIVO_COPIA_SEGURANCA) return {};
    const auto& c = contextoTabelas();
    // The compilation type is brought to 30 characters so that the version fields after it start
    // at a fixed distance from it, whatever its length.
    return std::string(tipo) + c.siglaNomeArquivo + ajustarLargura(c.tipoCompilacao, 30) + c.dataVersao +
           c.versaoDesenvolvimento + std::string(S_Arquivo::cFIM_LINHA);
}

namespace {

constexpr std::string_view cFIM = S_Arquivo::cFIM_LINHA;

// Closes one record: its field failures are copied to the common list, labelled with the sheet
// they came from, and the record is appended with its line end. It is appended even when it has
// failures, because gerarTextoArquivo discards the complete text once the list is not empty.
void anexar(std::string& saida, MontadorRegistro& m, std::vector<FalhaCampo>& falhas, std::string_view numeroFicha) {
    for (auto f : m.falhas()) {
        f.familia = "R" + std::string(numeroFicha);
        falhas.push_back(std::move(f));
    }
    saida += m.registro();
    saida += cFIM;
}

// Month number ("07") of month index m (1-based) of the statement; nothing past its months.
std::optional<std::string> numeroMes(const ColecaoMeses& meses, int m) {
    // The check precedes Item, so a month index outside the statement becomes nullopt and the
    // caller can report it with its sheet.
    if (m < 1 || m > meses.Count()) return std::nullopt;
    return S_Calendario::transformarMes(meses.Item(m)->NumeroMes());
}

// One record from a content's text properties, each into the field of the same name; ajustar
// may change a value before it is written, and the record's CNPJ field takes the statement's.
template <class Conteudo, class Ajuste>
void registroDePropriedades(std::string& saida, const Conteudo& c, FamiliaRegistro familia, const std::string& numero,
                            const std::string& cnpj, std::vector<FalhaCampo>& falhas, Ajuste ajustar) {
    const LayoutRegistro& layout = layoutRegistro(familia);
    MontadorRegistro m(layout);
    m.campo(cCampoTipoRegistro, tipoRegistroFicha(numero));
    // Each name listed by Conteudo::campos() must exist in the family's layout, because the field
    // found is dereferenced without a test. Adding a property to a content therefore means adding
    // the field to its layout too.
    for (const auto& campo : Conteudo::campos()) {
        std::string valor = (c.*campo.ler)();
        ajustar(campo.nome, valor);
        // The economic activity is a constant of the record, not a value of the content.
        if (layout.campo(campo.nome)->tipo != TipoCampo::Fixo) m.campo(campo.nome, valor);
    }
    // Set after the properties, so the statement's CNPJ replaces whatever the content held.
    // Layouts without that field skip the step.
    if (layout.campo("CNPJ")) m.campo("CNPJ", cnpj);
    anexar(saida, m, falhas, numero);
}

// The concrete class of the content, not the sheet number, selects the layout. Content of another
// class adds nothing and reports no failure. The adjustments act on copies of the values, so
// writing a file does not change the model.
void registrosIdentificacao(std::string& saida, const Ficha& ficha, const std::string& cnpj,
                            std::vector<FalhaCampo>& falhas) {
    const std::string& numero = ficha.Numero();
    IConteudoValor* conteudo = ficha.conteudo();
    if (auto* c = dynamic_cast<E_FichaDadosIniciais*>(conteudo)) {
        const bool retificador = c->Tipo() == S_Demonstrativo::cDemonstrativoRetificador;
        registroDePropriedades(saida, *c, FamiliaRegistro::DadosIniciais, numero, cnpj, falhas,
                               [&](std::string_view nome, std::string& valor) {
                                   // An original statement rectifies nothing: its receipt field is zeros.
                                   if (nome == "NumeroReciboRetificador" && !retificador) valor.clear();
                               });
    } else if (auto* c = dynamic_cast<E_FichaDadosCadastrais*>(conteudo)) {
        registroDePropriedades(saida, *c, FamiliaRegistro::DadosCadastrais, numero, cnpj, falhas,
                               [&](std::string_view nome, std::string& valor) {
                                   if (nome == "TipoLogradouro") valor = std::string(aparar(valor));
                               });
    } else if (auto* c = dynamic_cast<E_FichaDadosRepresResp*>(conteudo)) {
        registroDePropriedades(saida, *c, FamiliaRegistro::RepresentanteResponsavel, numero, cnpj, falhas,
                               [](std::string_view, std::string&) {});
    }
}

void registrosCadastroProduto(std::string& saida, const E_FichaSelecaoProdutos& cadastro, const std::string& numero,
                              std::vector<FalhaCampo>& falhas) {
    const auto& produtos = cadastro.ProdutosSelecionados();
    // Records follow the order of the selection, one per product. An empty selection gives no
    // record, which is not a failure.
    for (const auto& e : produtos) {
        MontadorRegistro m(layoutRegistro(FamiliaRegistro::CadastroProduto));
        m.campo(cCampoTipoRegistro, tipoRegistroFicha(numero)).campo("Codigo", e.valor->codigo());
        anexar(saida, m, falhas, numero);
    }
}

void registrosLinhaFicha(std::string& saida, const E_FichaGenericoColunas& loja, const std::string& numero,
                         const ColecaoMeses& meses, std::vector<FalhaCampo>& falhas) {
    const LayoutRegistro& layout = layoutRegistro(FamiliaRegistro::LinhaFicha);
    const int base = layout.indice(campoLinha(1));
    const int linhas = loja.Linhas();
    // A sheet with more than 35 lines is rejected before its first record, because the extra
    // amounts would have no field and would be lost.
    if (linhas > cLINHAS_REGISTRO_FICHA) {
        falhas.push_back({"R" + numero, "Linha" + std::to_string(linhas), "",
                          "a ficha tem mais linhas do que o registro comporta"});
        return;
    }
    // Months run outside and columns inside, so a sheet of 3 months and 2 columns gives 6 records,
    // both columns of month 1 first. A month outside the statement ends the sheet at once, as the
    // failure already prevents the file from being written.
    for (int m = 1; m <= loja.Meses(); ++m) {
        auto mes = numeroMes(meses, m);
        if (!mes) {
            falhas.push_back({"R" + numero, "Mes", std::to_string(m), "mês fora do período do demonstrativo"});
            return;
        }
        for (int c = 1; c <= loja.Colunas(); ++c) {
            MontadorRegistro r(layout);
            r.campo(0, tipoRegistroFicha(numero)).campo("Mes", *mes).campo("Coluna", std::to_string(c));
            for (int l = 1; l <= linhas; ++l) r.campo(base + l - 1, loja.Valores(m, c, l));
            anexar(saida, r, falhas, numero);
        }
    }
}

void registrosControleCredito(std::string& saida, const E_FichaGenericoColunas& loja, const std::string& numero,
                              const ColecaoMeses& meses, std::vector<FalhaCampo>& falhas) {
    const LayoutRegistro& layout = layoutRegistro(FamiliaRegistro::ControleCredito);
    const int base = layout.indice(campoLinha(1));
    const int blocos = loja.Linhas() / 100;
    for (int m = 1; m <= loja.Meses(); ++m) {
        auto mes = numeroMes(meses, m);
        if (!mes) {
            falhas.push_back({"R" + numero, "Mes", std::to_string(m), "mês fora do período do demonstrativo"});
            return;
        }
        for (int c = 1; c <= loja.Colunas(); ++c)
            for (int b = 1; b <= blocos; ++b) {
                MontadorRegistro r(layout);
                r.campo(0, tipoRegistroFicha(numero))
                    .campo("Bloco", std::to_string(b))
                    .campo("Mes", *mes)
                    .campo("Coluna", std::to_string(c));
                // Stops at the 14 fields of a block or at the store's last line, whichever comes
                // first. With 207 lines, block 1 fills 101 to 114 and block 2 just 201 to 207.
                for (int k = 1; k <= cLINHAS_BLOCO_CONTROLE && b * 100 + k <= loja.Linhas(); ++k)
                    r.campo(base + k - 1, loja.Valores(m, c, b * 100 + k));
                anexar(saida, r, falhas, numero);
            }
    }
}

void registrosCalculoProduto(std::string& saida, E_FichaGenColsProduto& conteudo, const std::string& numero,
                             const ColecaoMeses& meses, const std::string& periodoInicial,
                             std::vector<FalhaCampo>& falhas) {
    // A content without a store object has nothing to write. Otherwise the first object holds the
    // values for all products, told apart by their position.
    if (conteudo.ObjetoUnicoTela().Count() == 0) return;
    const auto& loja = conteudo.ObjetoUnicoTela().Item(1);
    const LayoutRegistro& layout = layoutRegistro(FamiliaRegistro::CalculoProduto);
    const FichasProduto* fichas = fichasProduto(numero);
    // A sheet for which fichasProduto returns nothing is handled as one that is not calculated per
    // unit, so its second column goes to BaseCalculo.
    const bool unidade = fichas && fichas->porUnidade();
    const std::string anoMesInicial = S_Calendario::ObterAnoMesDeData(periodoInicial);
    const auto& produtos = *loja->Produtos();
    // The content and its store can report different column counts. The smaller one keeps the
    // reads inside both, and the loop below also stops at 4, the number of columns with a field in
    // the record.
    const int colunas = std::min(conteudo.Colunas(), loja->Colunas());
    for (int k = 1; k <= produtos.Count(); ++k) {
        const auto& produto = produtos.Item(k);
        const int f = S_Produto::determinaMesInicialProduto(std::to_string(produto->InicioValidade()), anoMesInicial);
        // The store keeps month m of the statement in its month m, as every sheet does; a product
        // valid from a later month gives records from that month on, none for the months before.
        const int ultimo = std::min(loja->Meses(), meses.Count());
        for (int m = f; m <= ultimo; ++m) {
            auto mes = numeroMes(meses, m);
            // Because ultimo never exceeds the statement's months, this case arises when the first
            // month f is below 1. The break leaves this product and the loop goes on to the next.
            // When f lies beyond ultimo the loop does not run and the product gives no record.
            if (!mes) {
                falhas.push_back({"R" + numero, "Mes", produto->codigo(), "mês do produto fora do período do demonstrativo"});
                break;
            }
            MontadorRegistro r(layout);
            r.campo(cCampoTipoRegistro, tipoRegistroFicha(numero)).campo("Codigo", produto->codigo()).campo("Mes", *mes);
            for (int c = 1; c <= colunas && c <= 4; ++c) {
                // The product's position k in Produtos is also its line in the store. Both must
                // keep the same order, or amounts would be written under another product's code.
                const std::string valor = loja->Valores(m, c, k);
                switch (c) {
                case 1: r.campo("VendasValor", valor); break;
                // Column 2 holds a quantity on sheets calculated per unit and a calculation base
                // on the others. One of the two fields is set in each record, never both.
                case 2: r.campo(unidade ? "VendasQuantidade" : "BaseCalculo", valor); break;
                case 3: r.campo("Aliquota", valor); break;
                case 4: r.campo("ValorApurado", valor); break;
                }
            }
            anexar(saida, r, falhas, numero);
        }
    }
}

void registrosCredito(std::string& saida, const E_FichaCredito& conteudo, const std::string& numero,
                      std::vector<FalhaCampo>& falhas) {
    // A missing list means the sheet has no credits and adds nothing.
    if (!conteudo.CreditosSelecionados()) return;
    const LayoutRegistro& layout = layoutRegistro(FamiliaRegistro::ListaCredito);
    for (const auto& e : *conteudo.CreditosSelecionados()) {
        const E_Credito& c = *e.valor;
        MontadorRegistro r(layout);
        // The record type comes from the credit's own sheet, while numero just labels failures.
        r.campo(cCampoTipoRegistro, tipoRegistroFicha(c.Ficha()))
            .campo("Mes", c.Mes())
            .campo("Ano", c.Ano())
            .campo("Ordem", c.Ordem())
            .campo("CNPJSucedida", c.CNPJSucedida())
            .campo("IDEvento", std::string(aparar(c.IDEvento())))
            .campo("DataEvento", c.DataEvento())
            .campo("CodTipoCredito", c.CodTipoCredito());
        // The amounts are driven by a table that pairs a field name with the getter to read. A new
        // amount needs an entry there and a field of the same name in the ListaCredito layout.
        for (const auto& v : interno::cVALORES_CREDITO) r.campo(v.campo, (c.*v.ler)());
        anexar(saida, r, falhas, numero);
    }
}

void registrosRetido(std::string& saida, const E_FichaRetido& conteudo, const std::string& numero,
                     std::vector<FalhaCampo>& falhas) {
    if (!conteudo.RetidosSelecionados()) return;
    const LayoutRegistro& layout = layoutRegistro(FamiliaRegistro::Retido);
    // Works like the credit list: each retained record supplies its own sheet for the record type,
    // its key fields are set by name, and the amounts follow from the table cVALORES_RETIDO.
    for (const auto& e : *conteudo.RetidosSelecionados()) {
        const E_Retido& r = *e.valor;
        MontadorRegistro m(layout);
        m.campo(cCampoTipoRegistro, tipoRegistroFicha(r.Ficha()))
            .campo("Ordem", r.Ordem())
            .campo("CNPJPagadora", r.CNPJPagadora())
            .campo("CodReceita", r.CodReceita());
        for (const auto& v : interno::cVALORES_RETIDO) m.campo(v.campo, (r.*v.ler)());
        anexar(saida, m, falhas, numero);
    }
}

}  // namespace

// Produces all records of one sheet. The number selects the family and the cast then confirms that
// the content has the expected class. Both tests are needed: line sheets and credit-control sheets
// share E_FichaGenericoColunas, so the class alone could not tell them apart. Empty text means the
// sheet contributes no records; problems are reported through falhas.
std::string P_Demonstrativo::gerarRegistroFicha(const Ficha& ficha, const std::string& cnpj, const ColecaoMeses& meses,
                                                const std::string& periodoInicial, std::vector<FalhaCampo>& falhas) {
    std::string saida;
    const std::string& numero = ficha.Numero();
    IConteudoValor* conteudo = ficha.conteudo();
    if (!conteudo) return saida;
    switch (familiaRegistroPorFicha(numero)) {
    case FamiliaRegistro::DadosIniciais:
    case FamiliaRegistro::DadosCadastrais:
    case FamiliaRegistro::RepresentanteResponsavel:
        registrosIdentificacao(saida, ficha, cnpj, falhas);
        break;
    case FamiliaRegistro::CadastroProduto:
        if (auto* c = dynamic_cast<E_FichaSelecaoProdutos*>(conteudo)) registrosCadastroProduto(saida, *c, numero, falhas);
        break;
    case FamiliaRegistro::LinhaFicha:
        if (auto* c = dynamic_cast<E_FichaGenericoColunas*>(conteudo)) registrosLinhaFicha(saida, *c, numero, meses, falhas);
        break;
    case FamiliaRegistro::ControleCredito:
        if (auto* c = dynamic_cast<E_FichaGenericoColunas*>(conteudo))
            registrosControleCredito(saida, *c, numero, meses, falhas);
        break;
    case FamiliaRegistro::CalculoProduto:
        if (auto* c = dynamic_cast<E_FichaGenColsProduto*>(conteudo))
            registrosCalculoProduto(saida, *c, numero, meses, periodoInicial, falhas);
        break;
    case FamiliaRegistro::ListaCredito:
        if (auto* c = dynamic_cast<E_FichaCredito*>(conteudo)) registrosCredito(saida, *c, numero, falhas);
        break;
    case FamiliaRegistro::Retido:
    case FamiliaRegistro::RetidoAte210:
        // A stored file is always written in the current layout; the older retained layout
        // only comes in through the import.
        if (auto* c = dynamic_cast<E_FichaRetido*>(conteudo)) registrosRetido(saida, *c, numero, falhas);
        break;
    case FamiliaRegistro::Nenhuma:
        break;
    }
    return saida;
}

// Assembles the complete file in memory: header, the records of the profile's sheets in profile
// order, then the check value. It returns text just when no failure was collected, so a caller
// never receives a partial file.
std::optional<std::string> P_Demonstrativo::gerarTextoArquivo(Demonstrativo& demonstrativo, std::string_view tipo,
                                                              std::vector<FalhaCampo>* falhasSaida) {
    std::vector<FalhaCampo> falhas;
    std::string texto = gerarRegistroCabecalho(tipo);
    if (texto.empty() || !demonstrativo.Perfil() || !demonstrativo.Meses()) {
        falhas.push_back({std::string(tipo), "Perfil", "", "demonstrativo sem perfil ou sem período"});
    } else {
        // Read once before the loop, so records of all sheets carry the same CNPJ and are measured
        // against the same initial period.
        const std::string cnpj = demonstrativo.CNPJ();
        const std::string periodoInicial = demonstrativo.PeriodoInicial();
        for (const auto& e : demonstrativo.Perfil()->Fichas()) {
            // The try surrounds a single sheet. One that throws leaves texto as it was, because
            // its records were still in a local string, and the loop continues so that one run
            // collects the failures of the other sheets too.
            try {
                texto += gerarRegistroFicha(*e.valor, cnpj, *demonstrativo.Meses(), periodoInicial, falhas);
            } catch (const std::exception& erro) {
                // A content whose shape breaks its own sizes (a cell outside its store).
                falhas.push_back({"R" + e.valor->Numero(), "", "", erro.what()});
            }
        }
    }
    // The caller's list is replaced on success as well, which clears failures left from an earlier
    // call.
    if (falhasSaida) *falhasSaida = falhas;
    if (!falhas.empty()) return std::nullopt;
    // The CRC covers the header and all records with their line ends, computed on their
    // Windows-1252 bytes rather than on the text in memory. It must come last: text added after it
    // would not be covered, and a reader has to compute it over the same bytes.
    texto += formatarValorVerificacao(crc32Bytes(paraWindows1252(texto)));
    return texto;
}

bool P_Demonstrativo::salvar(Demonstrativo& objDemonstrativo) {
    return protegido("P_Demonstrativo - salvar", false, [&] {
        // Each statement goes to its own stored file. The storage's current file is whichever
        // file was created or loaded last: writing there would put this statement over another
        // one as soon as a second statement was created or loaded.
        const std::string& destino = objDemonstrativo.nomeArquivo();
        if (aparar(destino).empty() || fs::path(destino).filename().empty()) {
            depurar(rotuloErro("P_Demonstrativo - salvar", 52, "demonstrativo sem arquivo armazenado", "P_Demonstrativo"));
            if (mServicoMensagem)
                mServicoMensagem->exibeMensagemErro(std::string(cMSG_GRAVACAO_RECUSADA), Botao::cOK_APENAS | Botao::cCRITICO,
                                                    {}, std::string("-"), std::string("arquivo não definido"));
            return false;
        }
        std::vector<FalhaCampo> falhas;
        // The text is complete before the destination is touched, so a value that does not fit its
        // field is found while the old file is still whole.
        auto texto = gerarTextoArquivo(objDemonstrativo, cTIPO_ARQUIVO_DEMONSTRATIVO_ARMAZENADO, &falhas);
        if (!texto) {
            // Nothing is written: the stored file keeps its previous contents, and the user
            // learns which value could not be written.
            for (const auto& f : falhas) depurar("P_Demonstrativo - salvar - " + f.descricao());
            if (mServicoMensagem) {
                // front() is valid here because gerarTextoArquivo returns no text just when its
                // list has an entry. The user sees the first failure, while the loop above logs
                // them all.
                const FalhaCampo& f = falhas.front();
                mServicoMensagem->exibeMensagemErro(std::string(cMSG_GRAVACAO_RECUSADA), Botao::cOK_APENAS | Botao::cCRITICO,
                                                    {}, f.familia.substr(1), f.campo + " (\"" + f.valor + "\")");
            }
            return false;
        }
        // Zero means the file was written. The result -1 is reported to the user as lack of space;
        // another nonzero result also makes salvar return false, but no message is shown here.
        const int resultado = interno::arquivo(mServicoArquivo).gravarArquivo(*texto, destino);
        if (resultado == -1) mensagem(cMSG_SEM_ESPACO, Botao::cOK_APENAS | Botao::cCRITICO);
        return resultado == 0;
    });
}

}  // namespace zezav
