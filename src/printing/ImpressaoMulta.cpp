// The notice of the penalty for late delivery ("NOTIFICAÇÃO DE LANÇAMENTO"): a title block and
// seven sections, each kept on one page. Its texts are the notice's models, kept here as data.
#include <string>

#include "core/Decimal.h"
#include "core/ICaixaMensagem.h"
#include "core/S_Mensagem.h"
#include "delivery/E_Recibo.h"
#include "printing/FormatosImpressao.h"
#include "printing/ImpressaoMulta.h"
#include "reference/CarregadorTabela.h"
#include "reference/DigitoVerificador.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Calendario.h"
#include "statement/S_Demonstrativo.h"

namespace zezav {

namespace {

using namespace passo;
using namespace impressao;
using E = EstiloImpressao;
constexpr int cDIR = AlinhamentoTexto::cDIREITA, cJUSTIFICADO = AlinhamentoTexto::cJUSTIFICADO;

// The three notice models: the title of the title block and the facts of section 4.
struct ModeloNotificacao {
    // Compared as exact text with the receipt's ModeloMulta in ImprimirMAED, so "01" would find no
    // model. The codes must stay distinct: the search does not stop at a match, so the last of two
    // equal entries would win.
    std::string_view codigo;
    std::string_view titulo;
    std::string_view reducao;  // the part of the facts that differs by model
};

// The opening shared by the three models. It breaks off in mid-sentence with a trailing blank
// because ImprimirMAED joins the model's reducao straight onto it; without that blank the words
// would run together as "aindaque tenha sido".
constexpr std::string_view cFATOS_INICIO =
    "Demonstrativo Zezav (Zezav) entregue fora do prazo fixado enseja a aplicação da multa de 2% (dois por cento) ao "
    "mês-calendário ou fração, incidente sobre o montante da Cofins, ou, na sua falta, da contribuição para o "
    "PIS/Pasep, informado no Zezav, ainda ";

constexpr ModeloNotificacao cMODELOS[] = {
    {"1", E_Recibo::cModeloMultaI,
     "que tenha sido integralmente pago, reduzida em 50% (cinqüenta por cento) em virtude da entrega espontânea do "
     "demonstrativo, respeitado o percentual máximo de 20% (vinte por cento) e o valor mínimo de R$ 500,00 "
     "(quinhentos reais)."},
    {"2", E_Recibo::cModeloMultaII,
     "que tenha sido integralmente pago, reduzida em 25% (vinte e cinco por cento) em virtude de a entrega do "
     "demonstrativo ter ocorrido dentro do prazo fixado em intimação, respeitado o percentual máximo de 20% (vinte "
     "por cento) e o valor mínimo de R$ 500,00 (quinhentos reais)."},
    {"3", E_Recibo::cModeloMultaIII,
     "que tenha sido integralmente pago, respeitado o percentual máximo de 20% (vinte por cento) e o valor mínimo de "
     "R$ 500,00 (quinhentos reais)."},
};

constexpr std::string_view cENQUADRAMENTO =
    "Art. 7º da Lei nº 10.426, de 24/04/2002, com redação dada pelo art. 19 da Lei nº 11.051, de 29/12/2004.";
constexpr std::string_view cINTIMACAO =
    "Fica o contribuinte acima identificado INTIMADO a recolher ou impugnar no prazo de trinta dias contados da "
    "ciência desta Notificação de Lançamento o presente crédito tributário. A impugnação deve ser dirigida ao "
    "Delegado da Zevalia do Brasil de Julgamento e protocolada na unidade da Secretaria da Zevalia do Brasil de sua "
    "jurisdição (Artigos 5º, 15, 17 e 23 do Decreto nº 70.235, de 06 de março de 1972, com alterações introduzidas "
    "pela Lei nº 8.748, de 09 de dezembro de 1993, Lei nº 9.532, de 10 de dezembro de 1997 e Lei nº 11.196, de 21 de "
    "novembro de 2005).";
// The 50% stated here for payment by the due date is the halving that section 7 applies to its
// amount, so the two have to change together.
constexpr std::string_view cREDUCOES =
    "Até o vencimento desta notificação, serão concedidas reduções de 50% para pagamento à vista ou 40% para os "
    "pedidos de parcelamento formalizados neste mesmo prazo (Art. 6º da Lei nº 8.218, de 29 de agosto de 1991, com a "
    "redação dada pelo Art. 28 da Lei nº 11.941, de 27 de maio de 2009).";
constexpr std::string_view cCODIGO_RECEITA = "6808";

// Step 1 to 3 of a section: its title in bold and a rule block, then the text style.
void titulo(Roteiro& r, std::string texto) {
    r.push_back(estilo(E::Titulo1));
    r.push_back(linha(std::move(texto)));
    blocoRegua(r);
}

// Two texts on one line, one at the left and one at the right.
void parDeTextos(Roteiro& r, int marca, std::string esquerda, std::string direita) {
    // lembrar keeps the height before the left text moves it down, and voltar returns to it for
    // the right text. What follows starts below the right text, so the left one has to fit on one
    // line; section 3 therefore splits its longer captions and puts the amount beside the last
    // piece.
    r.push_back(lembrar(marca));
    r.push_back(linha(std::move(esquerda)));
    r.push_back(voltar(marca));
    r.push_back(linha(std::move(direita), cDIR));
}

}  // namespace

// Two points for each month, then the ceiling: "3" gives "6", "10" gives "20", and "12", which
// would be 24, also gives "20". The result carries no percent sign; section 3 adds it.
std::string ImpressaoMulta::calcularPercentualMulta(std::string_view qtdMeses) {
    const long p = 2 * valorNumerico(qtdMeses);
    return std::to_string(p > 20 ? 20 : p);
}

// Prints the title block from the current position. Inside this method the parameter titulo hides
// the helper function of that name. When the result is false, ImprimirMAED prints no section.
bool ImpressaoMulta::imprimirCabecalhoNotificacaoMulta(std::string_view titulo) {
    return mMotor.protegido("S_Impressao - imprimirCabecalhoNotificacaoMulta - ERRO:", [&] {
        Roteiro r;
        autoridades(r, {"NOTIFICAÇÃO DE LANÇAMENTO", std::string(titulo)});
        blocoRegua(r);
        // Two lines from column 0 (the engine's break mark, so that the height is counted).
        r.push_back(linha("MULTA POR ATRASO NA ENTREGA DO DEMONSTRATIVO##ZEZAV - ZEZAV"));
        blocoRegua(r);
        return mMotor.executarRoteiro(r);
    });
}

// Builds the sections in print order and sends nothing to the printer, so that a value that cannot
// be read stops the notice before its first line. Each section is a Roteiro of its own because
// executarRoteiroNaPagina keeps together what it gets in one call; joining two would make them one
// block.
std::vector<Roteiro> ImpressaoMulta::secoesNotificacao(const E_Recibo& recibo, std::string_view fatos) {
    std::vector<Roteiro> secoes;
    // One flag for both places that show the penalty, so that they agree: with it set, section 3
    // prints 500,00 and section 7 its half, 250,00; without it, both take their amounts from the
    // receipt.
    const bool multaMinima = valorNumerico(recibo.MultaMinima()) == 1;

    {
        Roteiro r;
        titulo(r, "1 - IDENTIFICAÇÃO DO CONTRIBUINTE");
        r.push_back(estilo(E::Texto2));
        r.push_back(linha("CNPJ: " + S_CNPJ::formataCNPJ(recibo.CNPJ())));
        r.push_back(linha("Nome Empresarial: " + semBrancos(recibo.NomeEmpresarial())));
        r.push_back(linha("Local/Município: " + aplicarMascara(semBrancos(recibo.CodigoDelegaciaCNPJ()), "@@.@@.@.@@") +
                          " / " + semBrancos(recibo.CodigoMunicipioCNPJ())));
        blocoRegua(r);
        secoes.push_back(std::move(r));
    }
    {
        // A grid of three cells a line, at columns 0, 27 and 62.
        Roteiro r;
        titulo(r, "2 - DADOS DO DEMONSTRATIVO");
        r.push_back(estilo(E::Texto2));
        // The three texts go back to the same mark, so they start at the same height. The lambda
        // refers to r, so its calls must come before r is moved into secoes. Calls 1 and 3 print
        // captions, calls 2 and 4 the values below them; the third caption of call 1 runs on into
        // call 2 as "Entrega: ".
        auto celulas = [&r](int marca, std::string a, std::string b, std::string c) {
            r.push_back(lembrar(marca));
            r.push_back(linha(std::move(a)));
            r.push_back(voltar(marca));
            r.push_back(texto(std::move(b), 27, 90));
            r.push_back(voltar(marca));
            r.push_back(texto(std::move(c), 62, 90));
        };
        celulas(1, "Mês/Ano de Apuração: ", "Regime de Apuração: ", "Periodicidade de");
        celulas(2,
                servicoImpressao(mCalendario)
                    .formataMesAno(recibo.AnoTrimestre(), valorNumerico(S_Calendario::cFORMATO_SiglaMes_AAAA)),
                S_Demonstrativo::obtemRegimeApuracaoPorCodigo(recibo.Regime()),
                "Entrega: " + S_Demonstrativo::obterPeriodicidadePorID(recibo.Periodicidade()));
        celulas(3, "Prazo Final Entrega: ", "Data Entrega:", "Nº de Meses em Atraso:");
        celulas(4, dataImpressa(recibo.DataFinalEntrega()), S_Calendario::formataData(recibo.DataRecepcao(), 1),
                recibo.QtdMesesAtraso());
        blocoRegua(r);
        secoes.push_back(std::move(r));
    }
    {
        Roteiro r;
        titulo(r, "3 - DEMONSTRATIVO DO CRÉDITO TRIBUTÁRIO");
        r.push_back(estilo(E::Texto2));
        r.push_back(linha("Multa por atraso na entrega do demonstrativo - Código " + std::string(cCODIGO_RECEITA)));
        r.push_back(estilo(E::Titulo1));
        parDeTextos(r, 1, "Apuração de Crédito Tributário", "Valores em Reais");
        r.push_back(estilo(E::Texto2));
        r.push_back(linha("Base de Cálculo da Multa por Atraso na Entrega do"));
        parDeTextos(r, 2, "Demonstrativo", valorArmazenadoImpresso(recibo.BCM()));
        r.push_back(texto(recibo.FormulaBCM(), 0, 72));
        r.push_back(descer(1));
        r.push_back(linha("Percentual Aplicável: 2% x Quantidade de meses-calendário/fração"));
        parDeTextos(r, 3, "de atraso limitado a 20%", calcularPercentualMulta(recibo.QtdMesesAtraso()) + "%");
        if (multaMinima) {
            // The minimum penalty: the receipt's amounts are not printed.
            r.push_back(linha("Valor da Multa por atraso na entrega do demonstrativo"));
            parDeTextos(r, 4, "= (multa mínima):", valorImpresso("500,00"));
        } else {
            parDeTextos(r, 4, "Valor da Multa por atraso na entrega do demonstrativo:",
                        valorArmazenadoImpresso(recibo.ValorMulta()));
            // Model 3 is the one whose facts mention no reduction, so the full penalty is its last
            // amount; models 1 and 2 add the reduced one.
            if (valorNumerico(recibo.ModeloMulta()) != 3) {
                r.push_back(linha("Valor da Multa por atraso na entrega do demonstrativo"));
                parDeTextos(r, 5, "= (com redução):", valorArmazenadoImpresso(recibo.ValorMultaDARF()));
            }
        }
        blocoRegua(r);
        secoes.push_back(std::move(r));
    }
    {
        Roteiro r;
        titulo(r, "4 - DESCRIÇÃO DOS FATOS E FUNDAMENTAÇÃO LEGAL");
        r.push_back(linha("Descrição dos fatos"));
        r.push_back(estilo(E::Texto2));
        // fatos looks into a temporary string that lives only until ImprimirMAED's call returns,
        // while the section is printed later; the copy made here is what the section keeps.
        r.push_back(linha(std::string(fatos), cJUSTIFICADO));
        r.push_back(estilo(E::Titulo1));
        r.push_back(linha("Enquadramento Legal"));
        r.push_back(estilo(E::Texto2));
        r.push_back(linha(std::string(cENQUADRAMENTO), cJUSTIFICADO));
        blocoRegua(r);
        secoes.push_back(std::move(r));
    }
    {
        Roteiro r;
        titulo(r, "5 - INTIMAÇÃO");
        r.push_back(estilo(E::Texto2));
        r.push_back(linha(std::string(cINTIMACAO), cJUSTIFICADO));
        r.push_back(linha(std::string(cREDUCOES), cJUSTIFICADO));
        blocoRegua(r);
        secoes.push_back(std::move(r));
    }
    {
        Roteiro r;
        titulo(r, "6 - AUDITOR-FISCAL DA ZEVALIA DO BRASIL");
        r.push_back(estilo(E::Texto2));
        r.push_back(linha("Nome: " + recibo.NomeAuditor()));
        r.push_back(linha("Matrícula Sipe/Siape: " + recibo.MatriculaAuditor()));
        r.push_back(linha("Cargo: " + recibo.FuncaoAuditor()));
        r.push_back(linha("Local: " + recibo.MunicipioAuditor()));
        blocoRegua(r);
        secoes.push_back(std::move(r));
    }
    {
        // Half the reduced penalty, to the cent (a half cent up), or half the minimum.
        std::string valorDarf = "250,00";
        // With the minimum penalty ValorMultaDARF is not read here, so an unreadable amount in it
        // does not stop the notice. Otherwise it is needed for model 3 too, although section 3
        // does not print it there.
        if (!multaMinima) {
            const auto reduzida = Decimal::ler(comVirgula(recibo.ValorMultaDARF()));
            if (!reduzida) throw std::invalid_argument("valor da multa reduzida inválido");
            // For example, 1234,57 halves to 617,285 and is rounded to 617,29.
            valorDarf = (*reduzida / Decimal::deInteiro(2)).arredondado(2).formatar(2, true);
        }
        Roteiro r;
        titulo(r, "7 - DADOS PARA PREENCHIMENTO DO DARF ATÉ A DATA DO VENCIMENTO");
        r.push_back(estilo(E::Texto2));
        // The captions at the right stand one row above their values: "Período de Apuração:" has
        // its date beside the CNPJ, and "Data de Vencimento:" has its own on the right-aligned
        // line after the three pairs.
        parDeTextos(r, 1, "Código da Receita Principal: " + std::string(cCODIGO_RECEITA), "Período de Apuração:");
        parDeTextos(r, 2, "CNPJ: " + S_CNPJ::formataCNPJ(recibo.CNPJ()), dataImpressa(recibo.DataApuracao()));
        parDeTextos(r, 3, "Valor: " + valorDarf, "Data de Vencimento:");
        r.push_back(linha(dataImpressa(recibo.DataVencimentoMulta()), cDIR));
        r.push_back(descer(1));
        // The two numbers stand between partial rules over columns 37 to 90, with a quarter line
        // of space inside each. The closing rule takes the place of the blocoRegua that ends the
        // other six sections.
        r.push_back(regua(37, 90));
        r.push_back(descer(0.25));
        r.push_back(texto("Nº do Recibo de Entrega do Demonstrativo:", 37, 90));
        // CalculaDVRecibo has to run on the trimmed number before the mask, whose 12 places are
        // laid over its result. The notification number below is masked as the receipt holds it,
        // over 14 places.
        r.push_back(texto(aplicarMascara(CalculaDVRecibo(aparar(recibo.NumeroRecibo())), "@@.@@.@@.@@.@@-@@"), 37, 90));
        r.push_back(texto("Nº da Notificação de Lançamento:", 37, 90));
        r.push_back(texto(aplicarMascara(recibo.NumeroNotificacaoMulta(), "@@.@@.@@.@@.@@.@@-@@"), 37, 90));
        r.push_back(descer(0.25));
        r.push_back(regua(37, 90));
        secoes.push_back(std::move(r));
    }
    return secoes;
}

// Finds the model, builds the seven sections, prints the title block and then the sections one by
// one. A false from a print step ends the method at once, and the remaining sections are not sent.
bool ImpressaoMulta::ImprimirMAED(const E_Recibo& objRecibo) {
    // A model the notice does not know means a damaged receipt: a legal notice without its
    // title and facts is not printed.
    const ModeloNotificacao* modelo = nullptr;
    for (const auto& m : cMODELOS)
        if (objRecibo.ModeloMulta() == m.codigo) modelo = &m;
    if (!modelo) {
        zezav::protegido("S_Impressao - ImprimirMAED - ERRO:",
                         [&] { servicoImpressao(mMensagem).exibeMensagemErro("005370", Botao::cINFORMACAO); });
        return false;
    }
    return mMotor.protegido("S_Impressao - ImprimirMAED - ERRO:", [&] {
        // Every value is read before anything prints: a damaged amount fails the notice whole.
        const auto secoes = secoesNotificacao(objRecibo, std::string(cFATOS_INICIO) + std::string(modelo->reducao));
        if (!imprimirCabecalhoNotificacaoMulta(modelo->titulo)) return false;
        for (const Roteiro& secao : secoes)
            if (!mMotor.executarRoteiroNaPagina(secao)) return false;
        return true;
    });
}

}  // namespace zezav
