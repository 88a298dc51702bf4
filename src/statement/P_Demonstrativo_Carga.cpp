// Loading a stored statement: the statement is built again from its first record, then every
// record is replayed into the content of its sheet while the contents are in loading mode (no
// range check, no listener, no recalculation: calculated lines keep the values saved).

#include <filesystem>
#include <map>

#include "core/Decimal.h"
#include "core/ICaixaMensagem.h"
#include "core/S_Mensagem.h"
#include "core/Texto.h"
#include "model/motor/E_FichaCredito.h"
#include "model/estrutura/E_FichaIdentificacao.h"
#include "model/motor/E_FichaGenColsProduto.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/motor/E_FichaRetido.h"
#include "model/motor/E_FichaSelecaoProdutos.h"
#include "model/estrutura/S_Ficha.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Calendario.h"
#include "reference/S_Credito.h"
#include "reference/S_Produto.h"
#include "reference/S_Receita.h"
#include "statement/FichasProduto.h"
#include "statement/LayoutsDemonstrativo.h"
#include "statement/P_Demonstrativo.h"
#include "statement/P_DemonstrativoInterno.h"

namespace fs = std::filesystem;

namespace zezav {

namespace {

// A record that cannot be loaded as it stands; the load stops and names it.
struct RegistroRecusado {
    std::string motivo;
};

[[noreturn]] void recusar(std::string motivo) { throw RegistroRecusado{std::move(motivo)}; }

std::string numeroObrigatorio(const RegistroLido& r, std::string_view campo) {
    auto n = r.numero(campo);
    if (!n) recusar("o campo " + std::string(campo) + " não traz um número");
    return *n;
}

int inteiroObrigatorio(const RegistroLido& r, std::string_view campo) {
    auto n = r.inteiro(campo);
    if (!n) recusar("o campo " + std::string(campo) + " não traz um número");
    return std::stoi(*n);
}

// Why a line that begins as a record is not one as the program writes it: a CR or LF inside
// it, or more characters than the layout of its family ("" when it is one). A sheet of no
// family is read as a line sheet.
std::string foraDoLeiaute(const std::string& registro, const std::string& tipo) {
    if (registro.find_first_of("\r\n") != std::string::npos)
        return "o registro traz uma quebra de linha no meio";
    FamiliaRegistro familia = familiaRegistroPorFicha(aparar(std::string_view(tipo).substr(1)));
    if (familia == FamiliaRegistro::Nenhuma) familia = FamiliaRegistro::LinhaFicha;
    const auto largura = static_cast<std::size_t>(layoutRegistro(familia).largura());
    const std::size_t caracteres = contarCaracteres(registro);
    if (caracteres > largura)
        return "o registro tem " + std::to_string(caracteres) + " caracteres, mais que os " + std::to_string(largura) +
               " do seu leiaute";
    return {};
}

}  // namespace

// The replay of one file's records into a statement being loaded.
class P_Demonstrativo::Carga {
public:
    Carga(P_Demonstrativo& p, Demonstrativo& d, bool calado) : mP(p), mD(d), mCalado(calado) {
        mAnoMes = interno::valorInteiro(d.MesAno());
        if (d.Meses() && d.Meses()->Count() > 0) mPrimeiroMes = d.Meses()->Item(1)->NumeroMes();
    }

    // The record at line numeroRegistro of the file.
    void registro(int numeroRegistro, const std::string& tipo, const std::string& texto, const std::string& anterior) {
        mRegistro = numeroRegistro;
        const std::string numero(aparar(std::string_view(tipo).substr(1)));
        const FamiliaRegistro familia = familiaRegistroPorFicha(numero);
        switch (familia) {
        case FamiliaRegistro::DadosIniciais: dadosIniciais(texto); break;
        case FamiliaRegistro::DadosCadastrais: dadosCadastrais(texto); break;
        case FamiliaRegistro::RepresentanteResponsavel: representante(texto); break;
        case FamiliaRegistro::CadastroProduto: cadastroProduto(numero, texto); break;
        case FamiliaRegistro::CalculoProduto: calculoProduto(numero, texto, anterior); break;
        case FamiliaRegistro::ListaCredito: credito(numero, texto); break;
        case FamiliaRegistro::ControleCredito: controleCredito(numero, texto); break;
        // Read by the layout of the family: the older retained layout puts every field after
        // the order one place to the left.
        case FamiliaRegistro::Retido:
        case FamiliaRegistro::RetidoAte210: retido(numero, texto, layoutRegistro(familia)); break;
        case FamiliaRegistro::LinhaFicha:
        case FamiliaRegistro::Nenhuma: linhaFicha(numero, texto); break;
        }
    }

private:
    template <class C>
    C& conteudo(const std::string& numero) {
        auto* c = dynamic_cast<C*>(mD.ConteudoFicha(numero));
        if (!c) recusar("o demonstrativo não tem a ficha " + numero);
        return *c;
    }

    // Month index (1 = the period's first month) of a record's month, inside the content's months.
    int indiceMes(int numeroMes, int mesesConteudo) const {
        const int m = numeroMes - mPrimeiroMes + 1;
        if (m < 1 || m > mesesConteudo) recusar("o mês " + std::to_string(numeroMes) + " está fora do período");
        return m;
    }

    static void gravar(E_FichaGenericoColunas& loja, int mes, int coluna, int linha, const std::string& valor) {
        if (mes < 1 || mes > loja.Meses() || coluna < 1 || coluna > loja.Colunas() || linha < 1 || linha > loja.Linhas())
            recusar("a célula " + chaveCelula(mes, coluna, linha) + " não existe na ficha");
        bool ok = true;
        loja.Valores(mes, coluna, linha, valor, ok);
    }

    // The content keeps one set of values per key (a sheet's record, a month and column of a
    // value store, a product's month): a second record of the same key would overwrite the
    // first, and the next save would write one record fewer.
    void unico(const std::string& chave, const std::string& oQue) {
        const auto [primeiro, novo] = mChaves.emplace(chave, mRegistro);
        if (!novo) recusar(oQue + " já vieram no registro " + std::to_string(primeiro->second));
    }

    // A list holds as many records as its order field numbers: one more would be saved under an
    // order number already taken.
    static void caberNaLista(const std::string& numero, int quantos, FamiliaRegistro familia) {
        const int maximo = maximoRegistrosLista(familia);
        if (quantos >= maximo)
            recusar("a lista da ficha " + numero + " admite no máximo " + Decimal::deUnidades(maximo, 0).formatar(0, true) +
                    " registros");
    }

    // A text field of an identification record, as it stands (blanks and all), passes the rule
    // the sheet's own fields apply (CampoFicha.h): a character the sheet refuses would leave
    // the property as it was, and the next save would write the field blank.
    static void conferirCampo(const RegistroLido& r, std::string_view nome) {
        const CampoRegistro* noRegistro = r.layout().campo(nome);
        if (!noRegistro) recusar("o registro não tem o campo " + std::string(nome));
        if (!textoCabeNoCampo(r.texto(nome), static_cast<std::size_t>(noRegistro->largura)))
            recusar("o campo " + std::string(nome) + " traz um caractere que a ficha não aceita");
    }
    // Writes the property of that name from the field so checked.
    template <class C>
    static void atribuir(C& conteudo, const RegistroLido& r, std::string_view nome, std::string valor) {
        conferirCampo(r, nome);
        gravar(conteudo, nome, std::move(valor));
    }
    // Writes the property of that name from a field already checked.
    template <class C>
    static void gravar(C& conteudo, std::string_view nome, std::string valor) {
        const auto* campo = procurarCampo(C::campos(), nome);
        if (!campo || !(conteudo.*campo->gravar)(std::move(valor)))
            recusar("o campo " + std::string(nome) + " traz um texto que a ficha não aceita");
    }

    void informar(std::string_view codigo, const std::string& texto) const {
        if (mP.mServicoMensagem && !mCalado)
            mP.mServicoMensagem->exibeMensagemErro(std::string(codigo), Botao::cOK_APENAS | Botao::cINFORMACAO, {}, texto);
    }

    void dadosIniciais(const std::string& texto) {
        // The statement was built from the first R01: a second one would put another key under
        // the file's name, and the next save would write a file that no longer opens.
        unico(std::string(S_Ficha::cDadosIniciais), "os dados iniciais");
        RegistroLido r(layoutRegistro(FamiliaRegistro::DadosIniciais), texto);
        auto& c = conteudo<E_FichaDadosIniciais>(std::string(S_Ficha::cDadosIniciais));
        auto situacao = r.inteiro("SituacaoEspecial");
        if (!situacao) recusar("o campo SituacaoEspecial não traz um número");
        // PeriodoInicial and PeriodoFinal are written on the content itself: the month list
        // stays the one the build made.
        for (const char* nome : {"CNPJ", "Periodicidade", "MesAno", "PeriodoInicial", "PeriodoFinal", "Tipo",
                                 "DataSituacaoEspecial", "InclusaoSimples", "DataInclusao", "Desenquadramento",
                                 "DataDesenquadramento", "NumeroReciboRetificador"})
            atribuir(c, r, nome, r.texto(nome));
        atribuir(c, r, "SituacaoEspecial", *situacao);
        atribuir(c, r, "MetodoDeterminacaoCreditos", r.aparado("MetodoDeterminacaoCreditos"));
        mAnoMes = interno::valorInteiro(c.MesAno());
    }

    void dadosCadastrais(const std::string& texto) {
        unico(std::string(S_Ficha::cDadosCadastrais), "os dados cadastrais");
        RegistroLido r(layoutRegistro(FamiliaRegistro::DadosCadastrais), texto);
        auto& c = conteudo<E_FichaDadosCadastrais>(std::string(S_Ficha::cDadosCadastrais));
        for (const auto& campo : E_FichaDadosCadastrais::campos()) {
            if (campo.nome == "AtividadeEconomica") {
                // Not kept by the program: its field is not read.
                (c.*campo.gravar)("0000000");
            } else if (campo.nome == "NaturezaJuridica") {
                // Checked before the table is asked, which may show a message about the code.
                conferirCampo(r, campo.nome);
                gravar(c, campo.nome, naturezaJuridica(r.texto(campo.nome)));
            } else {
                atribuir(c, r, campo.nome, r.aparado(campo.nome));
            }
        }
    }

    // The legal nature's code when the table still holds it valid at the statement's month;
    // otherwise "" and, for a code that was given, the information message.
    std::string naturezaJuridica(const std::string& campo) {
        const std::string codigo(aparar(campo));
        if (codigo.empty()) return {};
        auto natureza = interno::cnpj(mP.mServicoCNPJ).obtemNaturezaJuridicaPorCodigo(codigo);
        if (!natureza) {
            informar(cMSG_NATUREZA_INVALIDA, campo);
            return {};
        }
        if (!natureza->validade().valeEm(mAnoMes)) {
            informar(cMSG_NATUREZA_INVALIDA, natureza->codigo() + " - " + natureza->Descricao());
            return {};
        }
        return natureza->codigo();
    }

    void representante(const std::string& texto) {
        unico(std::string(S_Ficha::cDadosRepresentanteResponsavel), "os dados do representante e do responsável");
        RegistroLido r(layoutRegistro(FamiliaRegistro::RepresentanteResponsavel), texto);
        auto& c = conteudo<E_FichaDadosRepresResp>(std::string(S_Ficha::cDadosRepresentanteResponsavel));
        for (const auto& campo : E_FichaDadosRepresResp::campos()) atribuir(c, r, campo.nome, r.aparado(campo.nome));
    }

    std::shared_ptr<Produto> produtoDaTabela(const FichasProduto& p, const std::string& codigo) {
        if (!mP.mServicoProdutos) mP.mServicoProdutos = std::make_shared<S_Produto>();
        // The row in force in the statement's month, where the table lists the code more than once.
        return mP.mServicoProdutos->obterProdutoPorCodigo(p.tabela, codigo, mAnoMes);
    }

    void cadastroProduto(const std::string& numero, const std::string& texto) {
        RegistroLido r(layoutRegistro(FamiliaRegistro::CadastroProduto), texto);
        const std::string codigo = r.texto("Codigo");
        auto produto = produtoDaTabela(*fichasProduto(numero), codigo);
        if (!produto) {
            informar(cMSG_PRODUTO_INVALIDO, codigo);
            return;
        }
        if (!produto->validade().valeEm(mAnoMes)) {
            informar(cMSG_PRODUTO_INVALIDO, produto->codigo() + " - " + produto->Descricao());
            return;
        }
        if (!conteudo<E_FichaSelecaoProdutos>(numero).CarregarProduto(produto))
            recusar("o produto " + codigo + " aparece duas vezes na ficha");
    }

    void calculoProduto(const std::string& numero, const std::string& texto, const std::string& anterior) {
        const FichasProduto& ligacao = *fichasProduto(numero);
        auto& calculo = conteudo<E_FichaGenColsProduto>(numero);
        if (anterior != numero) {
            // First record of the sheet: its rows come from the registered products.
            if (auto* cadastro = dynamic_cast<E_FichaSelecaoProdutos*>(mD.ConteudoFicha(ligacao.cadastro)))
                cadastro->AtualizarOuvidores(numero);
        }
        RegistroLido r(layoutRegistro(FamiliaRegistro::CalculoProduto), texto);
        const std::string codigo = r.texto("Codigo");
        auto daTabela = produtoDaTabela(ligacao, codigo);
        // A product no longer valid was dropped from its registration sheet: so are its values.
        if (!daTabela || !daTabela->validade().valeEm(mAnoMes)) return;
        if (calculo.ObjetoUnicoTela().Count() == 0) recusar("o produto " + codigo + " não está registrado na ficha");
        auto& loja = *calculo.ObjetoUnicoTela().Item(1);
        auto produto = calculo.fichaProduto(daTabela->codigo());
        if (!produto) recusar("o produto " + codigo + " não está registrado na ficha");
        int linha = 0;
        for (int k = 1; k <= loja.Produtos()->Count(); ++k)
            if (loja.Produtos()->Item(k)->codigo() == produto->codigo()) {
                linha = k;
                break;
            }
        const int inicio = S_Produto::determinaMesInicialProduto(std::to_string(produto->InicioValidade()),
                                                                 S_Calendario::ObterAnoMesDeData(mD.PeriodoInicial()));
        // The record's month is the statement's month it belongs to, and the store keeps it there;
        // a month before the product's validity is none of the product's.
        const int numeroMes = inteiroObrigatorio(r, "Mes");
        const int mes = indiceMes(numeroMes, loja.Meses());
        if (mes < inicio) recusar("o mês " + std::to_string(numeroMes) + " está fora da vigência do produto " + codigo);
        unico(numero + "/" + produto->codigo() + "/" + std::to_string(mes),
              "os valores do produto " + codigo + " no mês " + std::to_string(numeroMes));
        const char* campos[] = {"VendasValor", ligacao.porUnidade() ? "VendasQuantidade" : "BaseCalculo", "Aliquota",
                                "ValorApurado"};
        for (int c = 1; c <= loja.Colunas() && c <= 4; ++c)
            gravar(loja, mes, c, linha, numeroObrigatorio(r, campos[c - 1]));
    }

    void credito(const std::string& numero, const std::string& texto) {
        RegistroLido r(layoutRegistro(FamiliaRegistro::ListaCredito), texto);
        auto& lista = conteudo<E_FichaCredito>(numero);
        caberNaLista(numero, lista.CreditosSelecionados() ? lista.CreditosSelecionados()->Count() : 0,
                     FamiliaRegistro::ListaCredito);
        auto c = std::make_shared<E_Credito>();
        c->Ficha(numero);
        c->Ano(r.texto("Ano"));
        c->CNPJSucedida(r.aparado("CNPJSucedida"));
        for (const auto& v : interno::cVALORES_CREDITO) ((*c).*v.gravar)(numeroObrigatorio(r, v.campo));
        c->DataEvento(r.texto("DataEvento"));
        const std::string evento = r.texto("IDEvento");
        if (!evento.empty()) {
            auto id = r.inteiro("IDEvento");
            if (!id) recusar("o campo IDEvento não traz um número");
            c->IDEvento(*id);
            c->Evento(interno::cnpj(mP.mServicoCNPJ).obterDescricaoSituacaoEspecialCreditoPorID(std::stoi(*id)));
        }
        c->Mes(r.texto("Mes"));
        c->Ordem(std::to_string(inteiroObrigatorio(r, "Ordem")));
        c->CodTipoCredito(r.aparado("CodTipoCredito"));
        if (!mP.mServicoCreditos) mP.mServicoCreditos = std::make_shared<S_Credito>();
        if (auto tipo = mP.mServicoCreditos->obterTipoCreditoPorCodigo(c->CodTipoCredito())) {
            c->TipoCredito(tipo->Descricao());
            c->OrigemCredito(tipo->Origem());
            c->RegimeApuracao(tipo->RegimeApuracao());
        }
        int posicao = 1;
        lista.InserirCredito(c, posicao);
        if (posicao < 1) recusar("a ficha " + numero + " já tem um crédito com a mesma chave");
    }

    void retido(const std::string& numero, const std::string& texto, const LayoutRegistro& layout) {
        RegistroLido r(layout, texto);
        auto& lista = conteudo<E_FichaRetido>(numero);
        caberNaLista(numero, lista.RetidosSelecionados()->Count(), FamiliaRegistro::Retido);
        auto c = std::make_shared<E_Retido>();
        c->Ficha(numero);
        c->Ordem(std::to_string(inteiroObrigatorio(r, "Ordem")));
        c->CNPJPagadora(r.texto("CNPJPagadora"));
        c->CodReceita(r.texto("CodReceita"));
        if (!mP.mServicoReceitas) mP.mServicoReceitas = std::make_shared<S_Receita>();
        if (auto receita = mP.mServicoReceitas->obterReceitaPorCodigo(c->CodReceita()))
            c->TipoReceita(receita->codigo() + " - " + receita->Descricao());
        for (const auto& v : interno::cVALORES_RETIDO) ((*c).*v.gravar)(numeroObrigatorio(r, v.campo));
        int posicao = 1;
        lista.InserirRetido(c, posicao);
        if (posicao < 1) recusar("a ficha " + numero + " recusou o registro");
    }

    void controleCredito(const std::string& numero, const std::string& texto) {
        RegistroLido r(layoutRegistro(FamiliaRegistro::ControleCredito), texto);
        auto& loja = conteudo<E_FichaGenericoColunas>(numero);
        const int bloco = inteiroObrigatorio(r, "Bloco");
        const int numeroMes = inteiroObrigatorio(r, "Mes");
        const int mes = indiceMes(numeroMes, loja.Meses());
        const int coluna = inteiroObrigatorio(r, "Coluna");
        if (bloco < 1 || bloco > 8) recusar("o bloco " + std::to_string(bloco) + " não existe na ficha");
        unico(numero + "/" + std::to_string(bloco) + "/" + std::to_string(mes) + "/" + std::to_string(coluna),
              "os valores do bloco " + std::to_string(bloco) + ", mês " + std::to_string(numeroMes) + " e coluna " +
                  std::to_string(coluna));
        for (int k = 1; k <= cLINHAS_BLOCO_CONTROLE; ++k)
            gravar(loja, mes, coluna, bloco * 100 + k, numeroObrigatorio(r, campoLinha(k)));
    }

    void linhaFicha(const std::string& numero, const std::string& texto) {
        // A line sheet the profile does not hold (the profile tables changed) is left out.
        auto* loja = dynamic_cast<E_FichaGenericoColunas*>(mD.ConteudoFicha(numero));
        if (!loja) return;
        RegistroLido r(layoutRegistro(FamiliaRegistro::LinhaFicha), texto);
        const int numeroMes = inteiroObrigatorio(r, "Mes");
        const int mes = indiceMes(numeroMes, loja->Meses());
        const int coluna = inteiroObrigatorio(r, "Coluna");
        unico(numero + "/" + std::to_string(mes) + "/" + std::to_string(coluna),
              "os valores do mês " + std::to_string(numeroMes) + " e da coluna " + std::to_string(coluna));
        const int linhas = loja->Linhas();
        for (int l = 1; l <= cLINHAS_REGISTRO_FICHA; ++l) {
            const std::string valor = numeroObrigatorio(r, campoLinha(l));
            if (l <= linhas) {
                gravar(*loja, mes, coluna, l, valor);
            } else if (Decimal::ler(valor).value_or(Decimal()) != Decimal()) {
                // An amount in a line the sheet does not have would be lost without a word.
                recusar("a linha " + std::to_string(l) + " traz valor, mas a ficha tem " + std::to_string(linhas) +
                        " linhas");
            }
        }
    }

    P_Demonstrativo& mP;
    Demonstrativo& mD;
    const bool mCalado;
    int mRegistro = 0;                   // line of the record being replayed
    std::map<std::string, int> mChaves;  // the keys replayed so far, and the line of each
    long mAnoMes = 0;
    int mPrimeiroMes = 1;
};

std::unique_ptr<Demonstrativo> P_Demonstrativo::montarDosRegistros(const std::string& texto, bool calado,
                                                                   RecusaCarga& recusa) {
    recusa = {};
    // The records end where the file's check takes its check value from, whether or not a
    // line end follows that value: otherwise the value itself would be read as a stray line.
    const std::string corpo = interno::arquivo(mServicoArquivo).retirarHashcodeArquivo(texto);
    // The records: every piece of that text that ends in CR LF; the first is the header.
    std::vector<std::string> registros;
    for (std::size_t inicio = 0;;) {
        auto fim = corpo.find(S_Arquivo::cFIM_LINHA, inicio);
        if (fim == std::string::npos) break;
        registros.push_back(corpo.substr(inicio, fim - inicio));
        inicio = fim + S_Arquivo::cFIM_LINHA.size();
    }
    if (registros.size() < 2) {
        recusa = {2, "", "o arquivo não traz os dados iniciais", true};
        return nullptr;
    }

    RegistroLido r01(layoutRegistro(FamiliaRegistro::DadosIniciais), registros[1]);
    auto semZeros = [&](std::string_view campo) { return r01.inteiro(campo).value_or(r01.texto(campo)); };
    auto demonstrativo = fabricaDemonstrativo(!calado).Construir(
        r01.texto("PeriodoInicial"), r01.texto("PeriodoFinal"), semZeros("QualificacaoPJ"), semZeros("TipoEntidade"),
        r01.texto("RegimeApuracao"), r01.texto("RegimeApuracaoCreditosImportacao"),
        r01.texto("AliquotasDiferenciadasContribuinte"), r01.texto("AliquotasDiferenciadasSubstituto"),
        r01.texto("AliquotasUnidadeProdutoContribuinte"), r01.texto("AliquotasUnidadeProdutoSubstituto"),
        r01.texto("AdicaoContribuicaoDiferida"), r01.texto("DiferimentoContribuicao"),
        r01.texto("CreditosTransferidosSucedidas"), r01.texto("ContribuicoesCreditosDifSucedidas"),
        r01.texto("DescontoCreditosTransferidosSucedidas"));
    if (!demonstrativo) {
        recusa = {2, std::string(aparar(std::string_view(registros[1]).substr(0, 4))),
                  "o período, a qualificação e as opções não formam um demonstrativo", true};
        return nullptr;
    }

    demonstrativo->Carregando(true);
    Carga carga(*this, *demonstrativo, calado);
    std::string anterior;
    for (std::size_t n = 1; n < registros.size(); ++n) {
        // Every line before the check value is a record. A line that is not (an empty or stray
        // line put there outside the program) would end the replay early, and the next save
        // would write only the records read before it.
        if (registros[n].empty() || registros[n][0] != 'R') {
            const std::string linha = registros[n].empty() ? std::string("em branco")
                                                           : "\"" + cortarCaracteres(registros[n], 8) + "\"";
            recusa = {static_cast<int>(n + 1), linha, "a linha não é um registro", false};
            return nullptr;
        }
        const std::string tipo = registros[n].substr(0, 4);
        // A record is read to its layout's width and the rest of its line is dropped: two
        // records joined by a lone CR or LF, or anything past the width, would open without a
        // word and be gone at the next save.
        if (const std::string motivo = foraDoLeiaute(registros[n], tipo); !motivo.empty()) {
            const std::string_view antesDaQuebra = std::string_view(tipo).substr(0, tipo.find_first_of("\r\n"));
            recusa = {static_cast<int>(n + 1), std::string(aparar(antesDaQuebra)), motivo, false};
            return nullptr;
        }
        try {
            carga.registro(static_cast<int>(n + 1), tipo, registros[n], anterior);
        } catch (const RegistroRecusado& r) {
            recusa = {static_cast<int>(n + 1), std::string(aparar(tipo)), r.motivo, false};
            return nullptr;
        }
        anterior = std::string(aparar(std::string_view(tipo).substr(1)));
    }
    demonstrativo->Carregando(false);
    return demonstrativo;
}

std::unique_ptr<Demonstrativo> P_Demonstrativo::carregar(const std::string& nomeArquivo) {
    return protegido<std::unique_ptr<Demonstrativo>>("P_Demonstrativo - carregar", nullptr, [&]() -> std::unique_ptr<Demonstrativo> {
        std::error_code ec;
        if (!fs::is_regular_file(nomeArquivo, ec)) {
            if (mServicoMensagem)
                mServicoMensagem->exibeMensagemErro(std::string(cMSG_ARQUIVO_NAO_ENCONTRADO),
                                                    Botao::cOK_APENAS | Botao::cCRITICO);
            return nullptr;
        }
        S_BancoDeDados& banco = interno::banco(mServicoBancoDeDados, mServicoArquivo);
        const std::string texto = banco.lerArquivo(nomeArquivo);
        if (texto.empty()) return nullptr;
        std::string versao;
        if (!validaArquivoDemonstrativoArmazenado(nomeArquivo, texto, versao)) return nullptr;

        RecusaCarga recusa;
        auto demonstrativo = montarDosRegistros(texto, false, recusa);
        if (!demonstrativo) {
            // A key that builds no statement has had the build's own message.
            if (!recusa.chave) {
                depurar("P_Demonstrativo - carregar - registro " + std::to_string(recusa.registro) + " " + recusa.tipo +
                        ": " + recusa.motivo);
                if (mServicoMensagem)
                    mServicoMensagem->exibeMensagemErro(std::string(cMSG_REGISTRO_RECUSADO),
                                                        Botao::cOK_APENAS | Botao::cCRITICO, {},
                                                        fs::path(nomeArquivo).filename().string(),
                                                        std::to_string(recusa.registro), recusa.tipo, recusa.motivo);
            }
            return nullptr;
        }
        demonstrativo->nomeArquivo(nomeArquivo);
        banco.abrirArquivo(nomeArquivo);
        return demonstrativo;
    });
}

}  // namespace zezav
