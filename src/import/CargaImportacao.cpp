// The import's record loader: one record that passed its check, written into its sheet of the
// statement being imported, with the statement's loading flag off.

#include "import/CargaImportacao.h"

#include <array>
#include <optional>
#include <stdexcept>

#include "core/Texto.h"
#include "import/ArquivoImportacao.h"
#include "import/ChecagensDriver.h"
#include "import/LeiturasImportacao.h"
#include "import/P_DemonstrativoImportacao.h"
#include "model/motor/E_FichaCredito.h"
#include "model/motor/E_FichaGenColsProduto.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/estrutura/E_FichaIdentificacao.h"
#include "model/motor/E_FichaRetido.h"
#include "model/motor/E_FichaSelecaoProdutos.h"
#include "model/estrutura/S_Ficha.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Calendario.h"
#include "reference/S_Credito.h"
#include "reference/S_Produto.h"
#include "reference/S_Receita.h"
#include "statement/Demonstrativo.h"
#include "statement/FichasProduto.h"
#include "statement/LayoutsDemonstrativo.h"

namespace zezav {

namespace {

std::vector<int> linhasAntigas(std::initializer_list<std::pair<int, int>> faixas) {
    // Each pair: a run of lines starting at a value (value 0: the lines take zero).
    std::vector<int> v;
    for (auto [quantas, valor] : faixas)
        for (int i = 0; i < quantas; ++i) v.push_back(valor == 0 ? 0 : valor + i);
    return v;
}

const std::vector<LeiauteLinhasImportacao>& leiautesAntes200() {
    static const std::vector<LeiauteLinhasImportacao> t = {
        // Lines 1 to 12 from values 1 to 12, line 13 zero, lines 14 to 18 from values 13 to 17.
        {S_Ficha::cApuracaoPISNaoCumulativoImportacao, linhasAntigas({{12, 1}, {1, 0}, {5, 13}})},
        {S_Ficha::cApuracaoCofinsNaoCumulativoImportacao, linhasAntigas({{12, 1}, {1, 0}, {5, 13}})},
        // Lines 3 and 5 after line 22 (15A) or 21 (25A).
        {S_Ficha::cResumoPisCumulativo, linhasAntigas({{2, 1}, {1, 21}, {1, 3}, {1, 22}, {17, 4}, {2, 23}})},
        {S_Ficha::cResumoCofinsCumulativo, linhasAntigas({{2, 1}, {1, 20}, {1, 3}, {1, 21}, {16, 4}, {2, 22}})},
        // Lines 3 and 5, then the last lines, after line 29; line 5 of column 1 from the
        // column-2 record of the month.
        {S_Ficha::cResumoPisNaoCumulativo,
         linhasAntigas({{2, 1}, {1, 29}, {1, 3}, {1, 30}, {24, 4}, {1, 28}, {2, 31}}), 5},
        {S_Ficha::cResumoCofinsNaoCumulativo,
         linhasAntigas({{2, 1}, {1, 28}, {1, 3}, {1, 29}, {24, 4}, {2, 30}}), 5},
    };
    return t;
}

constexpr std::string_view cZERO_REGISTRO = "00000000000000";

// The state that leaves a line to the statement: computed, carried or unused in that column.
bool linhaDoDemonstrativo(const std::string& estado) {
    return estado == S_Ficha::cLCNA || estado == S_Ficha::cLTNA || estado == S_Ficha::cLNC;
}

// The whole number a field holds (blanks around allowed); nothing when it holds none.
std::optional<int> inteiroCampo(std::string_view t) {
    t = apararBrancos(t);
    if (!ehTextoNumerico(t) || t.size() > 9) return std::nullopt;
    return std::stoi(std::string(t));
}

// One record being loaded.
class CargaRegistro {
public:
    CargaRegistro(const P_DemonstrativoImportacao& p, Demonstrativo& d, std::string_view registro, int versao,
                  const ArquivoImportacao& arquivo, int numero, int contadorRetidos, E_ListaPendenciasImportacao& lista)
        : mP(p), mD(d), mRegistro(registro), mVersao(versao), mArquivo(arquivo), mNumero(numero),
          mContadorRetidos(contadorRetidos), mLista(lista) {
        mTipo = std::string(campoRegistro(registro, 0, 4));
        mTipo.resize(4, ' ');
        mFicha = std::string(apararBrancos(std::string_view(mTipo).substr(1)));
        const std::string texto = mD.MesAno();
        const std::string_view mesAno = apararBrancos(texto);
        mAnoMes = ehTextoNumerico(mesAno) && mesAno.size() <= 9 ? std::stol(std::string(mesAno)) : -1;
        if (mD.Meses() && mD.Meses()->Count() > 0) mPrimeiroMes = mD.Meses()->Item(1)->NumeroMes();
    }

    void carregar() {
        switch (familiaRegistroPorFicha(mFicha)) {
        case FamiliaRegistro::DadosIniciais: dadosIniciais(); break;
        case FamiliaRegistro::DadosCadastrais: dadosCadastrais(); break;
        case FamiliaRegistro::RepresentanteResponsavel: representante(); break;
        case FamiliaRegistro::CadastroProduto: cadastroProduto(); break;
        case FamiliaRegistro::CalculoProduto: calculoProduto(); break;
        case FamiliaRegistro::ListaCredito: credito(); break;
        case FamiliaRegistro::ControleCredito: controleCredito(); break;
        case FamiliaRegistro::Retido:
        case FamiliaRegistro::RetidoAte210: retido(); break;
        case FamiliaRegistro::LinhaFicha: linhaFicha(); break;
        case FamiliaRegistro::Nenhuma: break;
        }
    }

private:
    void item(std::string_view codigo, const std::string& ordem) {
        mP.inserirPendenciaImportacao(mLista, std::string(codigo), mNumero, mTipo, ordem);
    }
    static std::string ordemDe(const LayoutRegistro& l, std::string_view campo) {
        const int i = l.indice(campo);
        return i < 0 ? std::string() : (i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
    }
    template <class C>
    C* conteudo(std::string_view numero) const {
        return dynamic_cast<C*>(mD.ConteudoFicha(numero));
    }
    // A sheet the statement does not hold: its classification does not admit the record.
    void semFicha() { item("900080", ""); }

    // The position (1 = the period's first month) of a record's month among the statement's
    // months; nothing, with the month field's item, outside them.
    std::optional<int> indiceMes(std::string_view campoMes, int meses, const std::string& ordem) {
        const auto m = inteiroCampo(campoMes);
        const int indice = m ? *m - mPrimeiroMes + 1 : 0;
        if (!m || indice < 1 || indice > meses) {
            item("900120", ordem);
            return std::nullopt;
        }
        return indice;
    }

    // A validated write; a value the statement refuses (its range or a dependent cell's) is an
    // item on the field it came from.
    bool gravar(E_FichaGenericoColunas& loja, int mes, int coluna, int linha, const std::string& valor,
                const std::string& ordem) {
        bool aceito = true;
        loja.Valores(mes, coluna, linha, valor, aceito);
        if (!aceito) item("900140", ordem);
        return aceito;
    }
    // A record amount as the model's text; nothing, with an item on the field, when it holds no
    // number (the checks have refused such records: this guards a record loaded unchecked).
    std::optional<std::string> valor(std::string_view campo, TipoCampo tipo, const std::string& ordem) {
        auto v = converterNumeroRegistro(campo, tipo);
        if (!v) item("900140", ordem);
        return v;
    }

    // ------------------------------------------------ identification

    void dadosIniciais() {
        const LayoutRegistro& l = layoutRegistro(FamiliaRegistro::DadosIniciais);
        RegistroLido r = RegistroLido::deBytes(l, mRegistro);
        auto* c = conteudo<E_FichaDadosIniciais>(S_Ficha::cDadosIniciais);
        if (!c) return semFicha();
        const auto gravarCampo = [&](std::string_view campo, bool (E_FichaDadosIniciais::*escrever)(std::string),
                                     std::string v) {
            if (!(c->*escrever)(std::move(v))) item("900140", ordemDe(l, campo));
        };
        gravarCampo("CNPJ", &E_FichaDadosIniciais::CNPJ, r.texto("CNPJ"));
        gravarCampo("Periodicidade", &E_FichaDadosIniciais::Periodicidade, r.texto("Periodicidade"));
        gravarCampo("MesAno", &E_FichaDadosIniciais::MesAno, r.texto("MesAno"));
        // On the content itself: the month list stays the one the key built.
        gravarCampo("PeriodoInicial", &E_FichaDadosIniciais::PeriodoInicial, r.texto("PeriodoInicial"));
        gravarCampo("PeriodoFinal", &E_FichaDadosIniciais::PeriodoFinal, r.texto("PeriodoFinal"));
        gravarCampo("Tipo", &E_FichaDadosIniciais::Tipo, r.texto("Tipo"));
        gravarCampo("SituacaoEspecial", &E_FichaDadosIniciais::SituacaoEspecial,
                    r.inteiro("SituacaoEspecial").value_or(r.texto("SituacaoEspecial")));
        gravarCampo("DataSituacaoEspecial", &E_FichaDadosIniciais::DataSituacaoEspecial, r.texto("DataSituacaoEspecial"));
        gravarCampo("InclusaoSimples", &E_FichaDadosIniciais::InclusaoSimples, r.texto("InclusaoSimples"));
        gravarCampo("DataInclusao", &E_FichaDadosIniciais::DataInclusao, r.texto("DataInclusao"));
        gravarCampo("Desenquadramento", &E_FichaDadosIniciais::Desenquadramento, r.texto("Desenquadramento"));
        gravarCampo("DataDesenquadramento", &E_FichaDadosIniciais::DataDesenquadramento, r.texto("DataDesenquadramento"));
        gravarCampo("NumeroReciboRetificador", &E_FichaDadosIniciais::NumeroReciboRetificador,
                    r.texto("NumeroReciboRetificador"));
        gravarCampo("MetodoDeterminacaoCreditos", &E_FichaDadosIniciais::MetodoDeterminacaoCreditos,
                    r.aparado("MetodoDeterminacaoCreditos"));
    }

    void dadosCadastrais() {
        const LayoutRegistro& l = layoutRegistro(FamiliaRegistro::DadosCadastrais);
        RegistroLido r = RegistroLido::deBytes(l, mRegistro);
        auto* c = conteudo<E_FichaDadosCadastrais>(S_Ficha::cDadosCadastrais);
        if (!c) return semFicha();
        for (const auto& campo : E_FichaDadosCadastrais::campos()) {
            std::string v;
            if (campo.nome == "NaturezaJuridica") v = naturezaJuridica(r.texto(campo.nome));
            // The economic activity is not kept by the program.
            else if (campo.nome == "AtividadeEconomica") v = "0000000";
            else v = r.aparado(campo.nome);
            if (!(c->*campo.gravar)(v)) item("900140", ordemDe(l, campo.nome));
        }
    }

    // The legal nature's code while its table row is in force in the statement's month;
    // otherwise nothing, announced when a code was given.
    std::string naturezaJuridica(const std::string& campo) {
        const std::string codigo(aparar(campo));
        if (codigo.empty()) return {};
        auto cnpj = mP.ServicoCNPJ();
        auto natureza = cnpj ? cnpj->obtemNaturezaJuridicaPorCodigo(codigo) : nullptr;
        if (!natureza) {
            avisoNatureza(campo);
            return {};
        }
        if (!natureza->validade().valeEm(mAnoMes)) {
            avisoNatureza(natureza->codigo() + " - " + natureza->Descricao());
            return {};
        }
        return natureza->codigo();
    }
    void avisoNatureza(const std::string& nome) const {
        mP.avisarRemocaoImportacao("Natureza Jurídica \"" + nome +
                                   "\" anteriormente cadastrada será removida pois sua vigência está inválida.");
    }
    void avisoProduto(const std::string& nome) const {
        mP.avisarRemocaoImportacao("Produto \"" + nome +
                                   "\" anteriormente cadastrado será removido pois sua vigência está inválida.");
    }

    void representante() {
        const LayoutRegistro& l = layoutRegistro(FamiliaRegistro::RepresentanteResponsavel);
        RegistroLido r = RegistroLido::deBytes(l, mRegistro);
        auto* c = conteudo<E_FichaDadosRepresResp>(S_Ficha::cDadosRepresentanteResponsavel);
        if (!c) return semFicha();
        for (const auto& campo : E_FichaDadosRepresResp::campos())
            if (!(c->*campo.gravar)(r.aparado(campo.nome))) item("900140", ordemDe(l, campo.nome));
    }

    // ------------------------------------------------ products

    std::shared_ptr<Produto> produtoDaTabela(const FichasProduto& f, const std::string& codigo) const {
        auto servico = mP.ServicoProduto();
        return servico ? servico->obterProdutoPorCodigo(f.tabela, codigo, mAnoMes) : nullptr;
    }

    void cadastroProduto() {
        const LayoutRegistro& l = layoutRegistro(FamiliaRegistro::CadastroProduto);
        RegistroLido r = RegistroLido::deBytes(l, mRegistro);
        const FichasProduto* f = fichasProduto(mFicha);
        auto* cadastro = conteudo<E_FichaSelecaoProdutos>(mFicha);
        if (!f || !cadastro) return semFicha();
        const std::string codigo = r.texto("Codigo");
        auto produto = produtoDaTabela(*f, codigo);
        if (!produto) return avisoProduto(codigo);
        if (!produto->validade().valeEm(mAnoMes)) return avisoProduto(produto->codigo() + " - " + produto->Descricao());
        // A product registered twice keeps its first registration.
        if (!cadastro->CarregarProdutoOrdenado(produto)) item("900060", ordemDe(l, "Codigo"));
    }

    void calculoProduto() {
        const LayoutRegistro& l = layoutRegistro(FamiliaRegistro::CalculoProduto);
        RegistroLido r = RegistroLido::deBytes(l, mRegistro);
        const FichasProduto* f = fichasProduto(mFicha);
        auto* calculo = conteudo<E_FichaGenColsProduto>(mFicha);
        if (!f || !calculo) return semFicha();
        const std::string codigo = r.texto("Codigo");
        auto daTabela = produtoDaTabela(*f, codigo);
        // A product the register left out (out of force) leaves out its values too.
        if (!daTabela || !daTabela->validade().valeEm(mAnoMes)) return;
        // The sheet takes its lines from the register when it lacks the record's product, however
        // the records before this one came.
        if (!calculo->fichaProduto(daTabela->codigo()))
            if (auto* cadastro = conteudo<E_FichaSelecaoProdutos>(f->cadastro)) cadastro->AtualizarOuvidores(mFicha);
        auto produto = calculo->fichaProduto(daTabela->codigo());
        if (!produto || calculo->ObjetoUnicoTela().Count() == 0) return item("900090", ordemDe(l, "Codigo"));
        auto& loja = *calculo->ObjetoUnicoTela().Item(1);
        int linha = 0;
        for (int k = 1; k <= loja.Produtos()->Count() && linha == 0; ++k)
            if (loja.Produtos()->Item(k)->codigo() == produto->codigo()) linha = k;
        // The store keeps the record's month where the statement has it; a month before the
        // product's validity is none of the product's.
        const int inicio = S_Produto::determinaMesInicialProduto(std::to_string(produto->InicioValidade()),
                                                                 S_Calendario::ObterAnoMesDeData(mD.PeriodoInicial()));
        const auto mes = indiceMes(r.texto("Mes"), loja.Meses(), ordemDe(l, "Mes"));
        if (!mes) return;
        if (*mes < inicio) return item("900120", ordemDe(l, "Mes"));
        const std::string_view meio = f->porUnidade() ? "VendasQuantidade" : "BaseCalculo";
        const std::pair<std::string_view, TipoCampo> colunas[] = {
            {"VendasValor", TipoCampo::Valor},
            {meio, f->porUnidade() ? TipoCampo::Quantidade : TipoCampo::Valor},
            {"Aliquota", TipoCampo::Aliquota}};
        // The computed amount (column 04) is the sheet's own.
        for (int c = 1; c <= loja.Colunas() && c <= 3; ++c) {
            const auto& [campo, tipo] = colunas[c - 1];
            const std::string ordem = ordemDe(l, campo);
            if (auto v = valor(r.texto(campo), tipo, ordem)) gravar(loja, *mes, c, linha, *v, ordem);
        }
    }

    // ------------------------------------------------ credits and retained amounts

    // The field of the first amount a refused row did not take, in the order the row was
    // written; "" when none can be told.
    template <class Registro, class Valores>
    static std::string campoRecusado(const E_FichaGenericoColunas& loja, int linha, const Registro& registro,
                                     const Valores& valores, const LayoutRegistro& l) {
        for (int m = 1; m <= loja.Meses(); ++m)
            for (std::size_t i = 0; i < std::size(valores); ++i) {
                const int coluna = static_cast<int>(i) + 1;
                if (coluna > loja.Colunas()) continue;
                const std::string esperado = E_FichaGenericoColunas::normalizarValor((registro.*valores[i].ler)());
                if (loja.Valores(m, coluna, linha) != esperado) return ordemDe(l, valores[i].campo);
            }
        return {};
    }

    void credito() {
        const LayoutRegistro& l = layoutRegistro(FamiliaRegistro::ListaCredito);
        RegistroLido r = RegistroLido::deBytes(l, mRegistro);
        auto* lista = conteudo<E_FichaCredito>(mFicha);
        if (!lista) return semFicha();
        auto c = std::make_shared<E_Credito>();
        c->Ficha(mFicha);
        c->Ano(r.texto("Ano"));
        c->CNPJSucedida(r.aparado("CNPJSucedida"));
        bool valores = true;
        for (const auto& v : cValoresCredito()) {
            auto n = valor(r.texto(v.campo), TipoCampo::Valor, ordemDe(l, v.campo));
            if (!n) valores = false;
            else ((*c).*v.gravar)(*n);
        }
        if (!valores) return;
        c->DataEvento(r.texto("DataEvento"));
        // An event the list of succession events lacks has no caption.
        const std::string evento = r.texto("IDEvento");
        if (!evento.empty()) {
            auto id = r.inteiro("IDEvento");
            c->IDEvento(id.value_or(evento));
            auto cnpj = mP.ServicoCNPJ();
            if (id && cnpj) c->Evento(cnpj->obterDescricaoSituacaoEspecialCreditoPorID(std::stoi(*id)));
        }
        c->Mes(r.texto("Mes"));
        // An order that is no number takes the next place of the sheet's list.
        const int quantos = lista->CreditosSelecionados() ? lista->CreditosSelecionados()->Count() : 0;
        c->Ordem(r.inteiro("Ordem").value_or(std::to_string(quantos + 1)));
        c->CodTipoCredito(r.aparado("CodTipoCredito"));
        if (auto servico = mP.ServicoCredito())
            if (auto tipo = servico->obterTipoCreditoPorCodigo(c->CodTipoCredito())) {
                c->TipoCredito(tipo->Descricao());
                c->OrigemCredito(tipo->Origem());
                c->RegimeApuracao(tipo->RegimeApuracao());
            }
        int posicao = 0;
        bool aceito = true;
        lista->TestarCredito(c, posicao, aceito);
        if (posicao < 1) return item("900060", "");
        if (aceito) return;
        item("900140", campoRecusado(*lista->ObjetoUnicoTela().Item(1), posicao, *c, cValoresCredito(), l));
        removerCredito(*lista, *c);
    }

    void removerCredito(E_FichaCredito& lista, E_Credito& c) {
        // By an order no other record of the sheet holds, so that only this one goes.
        c.Ordem("#importacao-recusado");
        lista.RemoverCredito(c.Ficha(), c.Ordem(), false);
    }

    void retido() {
        const bool antigo = mVersao <= 210;
        const LayoutRegistro& l = layoutRegistro(antigo ? FamiliaRegistro::RetidoAte210 : FamiliaRegistro::Retido);
        RegistroLido r = RegistroLido::deBytes(l, mRegistro);
        auto* lista = conteudo<E_FichaRetido>(mFicha);
        if (!lista) return semFicha();
        auto ret = std::make_shared<E_Retido>();
        ret->Ficha(mFicha);
        // Older layouts number the records by their count in the file; an order that is no
        // number takes the count too.
        const std::string contagem = std::to_string(mContadorRetidos);
        ret->Ordem(antigo ? contagem : r.inteiro("Ordem").value_or(contagem));
        ret->CNPJPagadora(r.texto("CNPJPagadora"));
        // The revenue code as the table writes it, when it is a number ("123 " is 0123).
        const std::string codigo = r.texto("CodReceita");
        ret->CodReceita(codigoReceitaImportacao(codigo).value_or(codigo));
        if (auto servico = mP.ServicoReceita())
            if (auto receita = servico->obterReceitaPorCodigo(ret->CodReceita()))
                ret->TipoReceita(receita->codigo() + " - " + receita->Descricao());
        bool valores = true;
        for (const auto& v : cValoresRetido()) {
            auto n = valor(r.texto(v.campo), TipoCampo::Valor, ordemDe(l, v.campo));
            if (!n) valores = false;
            else ((*ret).*v.gravar)(*n);
        }
        if (!valores) return;
        int posicao = 0;
        bool aceito = true;
        lista->TestarRetido(ret, posicao, aceito);
        if (posicao < 1) return item("900060", "");
        if (aceito) return;
        item("900140", campoRecusado(*lista->ObjetoUnicoTela().Item(1), posicao, *ret, cValoresRetido(), l));
        ret->Ordem("#importacao-recusado");
        lista->RemoverRetido(ret->Ficha(), ret->Ordem(), false);
    }

    // ------------------------------------------------ line sheets and credit control

    void controleCredito() {
        const LayoutRegistro& l = layoutRegistro(FamiliaRegistro::ControleCredito);
        auto* loja = conteudo<E_FichaGenericoColunas>(mFicha);
        if (!loja) return semFicha();
        const auto bloco = inteiroCampo(campo(l, "Bloco"));
        if (!bloco || *bloco < 1 || *bloco > 8) return item("900140", ordemDe(l, "Bloco"));
        const auto mes = indiceMes(campo(l, "Mes"), loja->Meses(), ordemDe(l, "Mes"));
        const auto coluna = colunaRegistro(*loja, campo(l, "Coluna"), ordemDe(l, "Coluna"));
        if (!mes || !coluna) return;
        // Each line of the block has its own state in the record's month and column.
        for (int k = 1; k <= cLINHAS_BLOCO_CONTROLE; ++k) {
            const int linha = *bloco * 100 + k;
            if (linha > loja->Linhas() || linhaDoDemonstrativo(loja->tipoLinhaImportacao(linha, colunaEstado(*loja, *mes, *coluna))))
                continue;
            const std::string ordem = ordemDe(l, campoLinha(k));
            if (auto v = valor(campo(l, campoLinha(k)), TipoCampo::Valor, ordem)) gravar(*loja, *mes, *coluna, linha, *v, ordem);
        }
    }

    void linhaFicha() {
        const LayoutRegistro& l = layoutRegistro(FamiliaRegistro::LinhaFicha);
        // A line sheet the statement's profile does not hold takes nothing.
        auto* loja = conteudo<E_FichaGenericoColunas>(mFicha);
        if (!loja) return;
        const auto mes = indiceMes(campo(l, "Mes"), loja->Meses(), ordemDe(l, "Mes"));
        const auto coluna = colunaRegistro(*loja, campo(l, "Coluna"), ordemDe(l, "Coluna"));
        if (!mes || !coluna) return;
        const LeiauteLinhasImportacao* antigo = leiauteLinhasImportacao(mFicha, mVersao);
        const int linhas = antigo ? static_cast<int>(antigo->valores.size()) : std::min(loja->Linhas(), cLINHAS_REGISTRO_FICHA);
        const int estado = colunaEstado(*loja, *mes, *coluna);
        for (int linha = 1; linha <= linhas && linha <= loja->Linhas(); ++linha) {
            // The state of the line in the record's own month and column.
            if (linhaDoDemonstrativo(loja->tipoLinhaImportacao(linha, estado))) continue;
            const int n = antigo ? antigo->valores[static_cast<std::size_t>(linha - 1)] : linha;
            std::string_view texto = n == LeiauteLinhasImportacao::cZERO ? cZERO_REGISTRO : valorLinha(mRegistro, n);
            if (antigo && linha == antigo->linhaColuna2Seguinte) texto = linhaColuna2Seguinte(l, *coluna, texto, n);
            const std::string ordem = n == LeiauteLinhasImportacao::cZERO ? std::string() : ordemDe(l, campoLinha(n));
            if (auto v = valor(texto, TipoCampo::Valor, ordem)) gravar(*loja, *mes, *coluna, linha, *v, ordem);
        }
    }

    // The line-5 value of the older non-cumulative summaries: column 2 takes zero; column 1 the
    // value of the record that follows when it is the column-2 record of the same sheet and
    // month, else its own.
    std::string_view linhaColuna2Seguinte(const LayoutRegistro& l, int coluna, std::string_view proprio, int n) {
        if (coluna == 2) return cZERO_REGISTRO;
        if (coluna != 1) return proprio;
        const std::string_view seguinte = mArquivo.Registro(mNumero + 1);
        const CampoRegistro* mes = l.campo("Mes");
        const CampoRegistro* col = l.campo("Coluna");
        const bool par = campoRegistro(seguinte, 0, 4) == mTipo &&
                         campoRegistro(seguinte, mes->posicao, mes->largura) == campo(l, "Mes") &&
                         campoRegistro(seguinte, col->posicao, col->largura) == "02";
        return par ? valorLinha(seguinte, n) : proprio;
    }

    static std::string_view valorLinha(std::string_view registro, int n) {
        const CampoRegistro* c = layoutRegistro(FamiliaRegistro::LinhaFicha).campo(campoLinha(n));
        return c ? campoRegistro(registro, static_cast<std::size_t>(c->posicao), static_cast<std::size_t>(c->largura))
                 : std::string_view();
    }
    std::string_view campo(const LayoutRegistro& l, std::string_view nome) const {
        const CampoRegistro* c = l.campo(nome);
        return campoRegistro(mRegistro, static_cast<std::size_t>(c->posicao), static_cast<std::size_t>(c->largura));
    }
    std::optional<int> colunaRegistro(const E_FichaGenericoColunas& loja, std::string_view campoColuna,
                                      const std::string& ordem) {
        const auto c = inteiroCampo(campoColuna);
        if (!c || *c < 1 || *c > loja.Colunas()) {
            item("900140", ordem);
            return std::nullopt;
        }
        return c;
    }
    static int colunaEstado(const E_FichaGenericoColunas& loja, int mes, int coluna) {
        return (mes - 1) * loja.Colunas() + coluna;
    }

    // The amounts of the list records, each with its field.
    template <class Registro>
    struct ValorLista {
        std::string_view campo;
        const std::string& (Registro::*ler)() const;
        void (Registro::*gravar)(std::string);
    };
    static const std::array<ValorLista<E_Credito>, 9>& cValoresCredito() {
        static const std::array<ValorLista<E_Credito>, 9> v{{
            {"ContribuicaoAdicionada", &E_Credito::ContribuicaoAdicionada, &E_Credito::ContribuicaoAdicionada},
            {"ContribuicaoDiferida", &E_Credito::ContribuicaoDiferida, &E_Credito::ContribuicaoDiferida},
            {"CreditoAdicionado", &E_Credito::CreditoAdicionado, &E_Credito::CreditoAdicionado},
            {"CreditoApuradoMes", &E_Credito::CreditoApuradoMes, &E_Credito::CreditoApuradoMes},
            {"CreditoApuradoTotal", &E_Credito::CreditoApuradoTotal, &E_Credito::CreditoApuradoTotal},
            {"CreditoDescontado", &E_Credito::CreditoDescontado, &E_Credito::CreditoDescontado},
            {"CreditoDiferidoMesesAnteriores", &E_Credito::CreditoDiferidoMesesAnteriores,
             &E_Credito::CreditoDiferidoMesesAnteriores},
            {"CreditoDiferidoMes", &E_Credito::CreditoDiferidoMes, &E_Credito::CreditoDiferidoMes},
            {"SaldoDisponivel", &E_Credito::SaldoDisponivel, &E_Credito::SaldoDisponivel},
        }};
        return v;
    }
    static const std::array<ValorLista<E_Retido>, 3>& cValoresRetido() {
        static const std::array<ValorLista<E_Retido>, 3> v{{
            {"BaseCalculo", &E_Retido::BaseCalculo, &E_Retido::BaseCalculo},
            {"PisPasepRetido", &E_Retido::PisPasepRetido, &E_Retido::PisPasepRetido},
            {"CofinsRetida", &E_Retido::CofinsRetida, &E_Retido::CofinsRetida},
        }};
        return v;
    }

    const P_DemonstrativoImportacao& mP;
    Demonstrativo& mD;
    std::string_view mRegistro;
    int mVersao;
    const ArquivoImportacao& mArquivo;
    int mNumero;
    int mContadorRetidos;
    E_ListaPendenciasImportacao& mLista;
    std::string mTipo;   // the record's four characters, as the items carry them
    std::string mFicha;  // the sheet number ("01", "13A")
    long mAnoMes = -1;
    int mPrimeiroMes = 1;
};

}  // namespace

const LeiauteLinhasImportacao* leiauteLinhasImportacao(std::string_view ficha, int versao) {
    if (versao >= 200) return nullptr;
    for (const auto& l : leiautesAntes200())
        if (l.ficha == ficha) return &l;
    return nullptr;
}

void P_DemonstrativoImportacao::carregarRegistroFichaImportacao(std::string_view registro, Demonstrativo& demonstrativo,
                                                                int versao, const ArquivoImportacao& arquivo,
                                                                int numeroRegistro, int contadorRetidos,
                                                                E_ListaPendenciasImportacao& lista) const {
    CargaRegistro(*this, demonstrativo, registro, versao, arquivo, numeroRegistro, contadorRetidos, lista).carregar();
}

namespace {

void cargaEmBlocoRetidos(Demonstrativo& demonstrativo, bool emBloco) {
    if (auto* retidos = dynamic_cast<E_FichaRetido*>(demonstrativo.ConteudoFicha(S_Ficha::cDemonstrativoPisCofinsRetidosFonte)))
        retidos->CargaEmBloco(emBloco);
}

}  // namespace

void P_DemonstrativoImportacao::iniciarCargaImportacao(Demonstrativo& demonstrativo) const {
    cargaEmBlocoRetidos(demonstrativo, true);
}

void P_DemonstrativoImportacao::concluirCargaImportacao(Demonstrativo& demonstrativo) const {
    cargaEmBlocoRetidos(demonstrativo, false);
    for (const auto& f : cFICHAS_PRODUTO) {
        auto* cadastro = dynamic_cast<E_FichaSelecaoProdutos*>(demonstrativo.ConteudoFicha(f.cadastro));
        if (!cadastro || cadastro->ProdutosSelecionados().Count() == 0) continue;
        for (auto numero : {f.calculoPis, f.calculoCofins}) {
            auto* calculo = dynamic_cast<E_FichaGenColsProduto*>(demonstrativo.ConteudoFicha(numero));
            if (!calculo) continue;
            bool falta = false;
            for (const auto& e : cadastro->ProdutosSelecionados())
                if (!calculo->fichaProduto(e.valor->codigo())) falta = true;
            if (falta) cadastro->AtualizarOuvidores(std::string(numero));
        }
    }
}

}  // namespace zezav
