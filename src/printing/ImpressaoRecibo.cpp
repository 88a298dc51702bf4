// The delivery receipt: a title block and eight blocks of steps, each kept on one page.
#include <string>

#include "core/S_Form.h"
#include "delivery/E_Recibo.h"
#include "printing/FormatosImpressao.h"
#include "printing/ImpressaoRecibo.h"
#include "reference/CarregadorTabela.h"
#include "reference/DigitoVerificador.h"
#include "reference/S_CNPJ.h"
#include "reference/S_CPF.h"
#include "reference/S_Calendario.h"
#include "reference/S_Meses.h"
#include "statement/S_Demonstrativo.h"

namespace zezav {

namespace {

using namespace passo;
using namespace impressao;
using E = EstiloImpressao;
constexpr int cESQ = AlinhamentoTexto::cESQUERDA, cDIR = AlinhamentoTexto::cDIREITA,
              cCENTRO = AlinhamentoTexto::cCENTRO, cJUSTIFICADO = AlinhamentoTexto::cJUSTIFICADO;

// A paragraph of the closing block: a tab, then the sentence, justified.
Passo paragrafo(const std::string& frase) { return linha("\t" + frase, cJUSTIFICADO); }

// An item of an amount collection as printed; blank for a month the file carries no amount of.
std::string valorDoMes(const std::shared_ptr<E_Recibo::ColecaoValores>& valores, int mes) {
    // Months count from 1. A missing collection, or one shorter than the period, gives blanks
    // instead of a read past its end: with Count() 1, month 2 returns an empty string.
    if (!valores || mes > valores->Count()) return {};
    const std::string& v = valores->Item(mes);
    // The empty result tells blocosRecibo to skip the cell. An amount stored as zero is not empty
    // text, so it still goes through valorImpresso.
    return aparar(v).empty() ? std::string() : valorImpresso(v);
}

// One row of the contributions block. The amounts are named by a pointer to the E_Recibo getter,
// so that a single loop can read a different collection for each row; linhaAntes asks for one
// blank row above the label.
struct LinhaContribuicao {
    const char* rotulo;
    const std::shared_ptr<E_Recibo::ColecaoValores>& (E_Recibo::*valores)() const;
    bool linhaAntes;
};

}  // namespace

// Runs its steps with executarRoteiro, while the blocks after it go through
// executarRoteiroNaPagina. The result of the lambda is what tells ImprimirRecibo whether to go on.
bool ImpressaoRecibo::imprimirCabecalhoRecibo(std::string_view periodicidade) {
    return mMotor.protegido("S_Impressao - imprimirCabecalhoRecibo - ERRO:", [&] {
        Roteiro r;
        autoridades(r, {"RECIBO DE ENTREGA DO DEMONSTRATIVO ## ZEZAV"});
        blocoRegua(r);
        // The mark is set before the left text and returned to after it, so the right-aligned
        // periodicity lands on the same row. The blocks below use lembrar and voltar the same way;
        // a voltar needs its lembrar earlier in the steps.
        r.push_back(lembrar(2));
        r.push_back(linha("ZEZAV Mensal/Semestral"));
        r.push_back(voltar(2));
        r.push_back(linha("Periodicidade de Entrega: " + S_Demonstrativo::obterPeriodicidadePorID(periodicidade), cDIR));
        blocoRegua(r);
        return mMotor.executarRoteiro(r);
    });
}

// Only builds the steps, in the order they are to be printed; nothing reaches the printer here.
// Mark numbers are used again from block to block, which works because each block sets a mark
// before it returns to it. Styles do carry over: the contributions and the closing paragraphs set
// none and print in the Texto2 left by the heading block.
std::vector<Roteiro> ImpressaoRecibo::blocosRecibo(const E_Recibo& recibo) {
    std::vector<Roteiro> blocos;

    // Identification, with its conditional lines.
    {
        Roteiro r{lembrar(1), linha("CNPJ: " + S_CNPJ::formataCNPJ(recibo.CNPJ())), voltar(1),
                  linha("Mês/Ano de Apuração: " +
                            servicoImpressao(mCalendario)
                                .formataMesAno(recibo.AnoTrimestre(), valorNumerico(S_Calendario::cFORMATO_SiglaMes_AAAA)),
                        cDIR),
                  linha("Nome Empresarial: " + semBrancos(recibo.NomeEmpresarial()))};
        // Any type other than the rectifying one prints "NÃO" and has no line for an earlier
        // receipt.
        const bool retificador = recibo.TipoDemonstrativo() == S_Demonstrativo::cDemonstrativoRetificador;
        r.push_back(lembrar(2));
        r.push_back(linha(std::string("Demonstrativo Retificador: ") + (retificador ? "SIM" : "NÃO")));
        if (retificador) {
            r.push_back(voltar(2));
            // The number goes through CalculaDVRecibo before the mask, which has twelve places;
            // the reception stamp at the end prints its number without that call, in ten.
            r.push_back(linha("Nº Recibo do Demonstrativo Retificado: " +
                                  aplicarMascara(CalculaDVRecibo(aparar(recibo.NumeroReciboRetificado())), "@@.@@.@@.@@.@@.@@"),
                              cDIR));
        }
        // An unknown situation prints without caption; the receipt goes on.
        const long situacao = valorNumerico(recibo.SituacaoEspecial());
        const auto caption = servicoImpressao(mCNPJ).obterSituacaoEspecialPorID(static_cast<int>(situacao));
        r.push_back(lembrar(3));
        r.push_back(linha("Situação: " + (caption ? caption->situacaoEspecial() : std::string())));
        // Both codes are compared as numbers, unlike the two options below, whose codes are
        // compared as text. An unknown situation differs from the normal one, so it has a blank
        // caption but still shows its event date.
        if (situacao != valorNumerico(S_Demonstrativo::cSITUACAO_NORMAL)) {
            r.push_back(voltar(3));
            r.push_back(linha("Data do Evento: " + dataImpressa(recibo.DataDoEvento()), cDIR));
        }
        // Prints an optional yes/no field in one of three ways: nothing when the code is
        // cNAO_INFORMADO, label and answer with the date on the same row when it is cSIM, and
        // label and answer alone for any other code. It appends to r by reference, so it must be
        // called before r is moved into blocos.
        auto opcao = [&](int marca, const std::string& codigo, const std::string& rotulo, const std::string& rotuloData,
                         const std::string& data) {
            r.push_back(lembrar(marca));
            if (codigo != S_Demonstrativo::cNAO_INFORMADO) r.push_back(linha(rotulo + S_Form::formataCampoSimNao(codigo)));
            if (codigo == S_Demonstrativo::cSIM) {
                r.push_back(voltar(marca));
                r.push_back(linha(rotuloData + dataImpressa(data), cDIR));
            }
        };
        opcao(4, recibo.Desenquadramento(), "Desenquadramento: ", "Data do Desenquadramento: ",
              recibo.DataDoDesenquadramento());
        opcao(5, recibo.InclusaoSimples(), "Inclusão no Simples: ", "Data da Inclusão: ", recibo.DataInclusao());
        r.push_back(regua());
        blocos.push_back(std::move(r));
    }

    // Heading of the statement's data.
    blocos.push_back({estilo(E::Titulo1), linha("Dados do Demonstrativo", cCENTRO), regua(), estilo(E::Texto2), descer(1)});

    // Contributions, one amount per month of the period.
    {
        // Rows print in table order. The flag sits on the first Cofins row, so that a gap parts
        // the PIS/Pasep rows from the Cofins ones; a row added above it must take the flag over.
        static const LinhaContribuicao modeloA[] = {
            {"PIS/Pasep a Pagar - Regime Cumulativo", &E_Recibo::ContribuicoesPISAPagarCumulativo, false},
            {"PIS/Pasep a Pagar - Folha de Salários", &E_Recibo::FolhaSalariosPISAPagar, false},
            {"Cofins a Pagar - Regime Cumulativo", &E_Recibo::ContribuicoesCOFINSAPagarCumulativo, true},
        };
        static const LinhaContribuicao modeloB[] = {
            {"PIS/Pasep a Pagar - Regime Não-Cumulativo", &E_Recibo::ContribuicoesPISAPagarNaoCumulativo, false},
            {"PIS/Pasep a Pagar - Regime Cumulativo", &E_Recibo::ContribuicoesPISAPagarCumulativo, false},
            {"PIS/Pasep a Pagar - Folha de Salários", &E_Recibo::FolhaSalariosPISAPagar, false},
            {"Cofins a Pagar - Regime Não-Cumulativo", &E_Recibo::ContribuicoesCOFINSAPagarNaoCumulativo, true},
            {"Cofins a Pagar - Regime Cumulativo", &E_Recibo::ContribuicoesCOFINSAPagarCumulativo, false},
        };
        std::vector<LinhaContribuicao> linhas;
        // A model that is neither of the two leaves linhas empty, and the whole block is then left
        // out, heading included, rather than printed without rows.
        if (recibo.ModeloRecibo() == E_Recibo::cModeloSemNaoCumulativo)
            linhas.assign(std::begin(modeloA), std::end(modeloA));
        else if (recibo.ModeloRecibo() == E_Recibo::cModeloComNaoCumulativo)
            linhas.assign(std::begin(modeloB), std::end(modeloB));
        if (!linhas.empty()) {
            const ColecaoMeses meses = servicoImpressao(mMeses).ObterMesesDoPeriodo(recibo.PeriodoInicial(), recibo.PeriodoFinal());
            const int n = meses.Count();
            // The year is the first four characters of the initial period and is repeated beside
            // each month, so the labels hold for a period inside one calendar year.
            const std::string ano = recibo.PeriodoInicial().substr(0, 4);
            Roteiro r{linha("Contribuições"), regua(), descer(1)};
            for (const auto& l : linhas) {
                if (l.linhaAntes) r.push_back(descer(1));
                const auto& valores = (recibo.*l.valores)();
                r.push_back(lembrar(1));
                r.push_back(linha(l.rotulo));
                // With no months at all this branch is taken too, and only the labels print.
                if (n <= 2) {
                    // One or two months: each amount on the label's line, the last ending at
                    // column 90 and the one before 22 columns to its left.
                    for (int i = 1; i <= n; ++i) {
                        // A month without an amount leaves its own columns empty; the other amount
                        // does not move into them.
                        const std::string v = valorDoMes(valores, i);
                        if (v.empty()) continue;
                        r.push_back(voltar(1));
                        // With two months, the first takes columns 46 to 68 and the second 68 to
                        // 90; with a single month, i equals n and it takes 68 to 90.
                        r.push_back(texto(v, 68 - 22 * (n - i), 90 - 22 * (n - i), cDIR));
                    }
                } else {
                    // Three months or more cannot share the label's line: the months go in rows
                    // of three cells of 30 columns under it, each its month at the left and its
                    // amount ending two columns before the next cell (room for 18 characters).
                    for (int i = 1; i <= n; ++i) {
                        // The mark is renewed only at the first cell, so three months share a row.
                        // In a semester, month 4 gives column 0 and opens the second row, and
                        // month 5 gives column 1: its name starts at 30 and its amount ends at 58.
                        const int coluna = (i - 1) % 3;
                        if (coluna == 0) r.push_back(lembrar(2));
                        const double inicio = 30.0 * coluna;
                        r.push_back(voltar(2));
                        r.push_back(texto(meses.Item(i)->SiglaMes() + "/" + ano, inicio, inicio + 30));
                        // Here the month's name is already in the steps, so a blank amount leaves
                        // the name standing alone in its cell.
                        const std::string v = valorDoMes(valores, i);
                        if (!v.empty()) {
                            r.push_back(voltar(2));
                            r.push_back(texto(v, inicio, inicio + 28, cDIR));
                        }
                    }
                }
            }
            blocos.push_back(std::move(r));
        }
    }

    // Closing paragraphs.
    {
        Roteiro r{descer(1), regua(), descer(1),
                  paragrafo("O presente Recibo de Entrega do ZEZAV contém a transcrição dos saldos apurados na Ficha "
                            "Resumo do referido demonstrativo."),
                  descer(1)};
        // The semester reminder and the late-delivery notice are independent, so a receipt can
        // carry both, either or neither. Each brings its own spacing after it, which keeps the
        // closing rule one row below the last paragraph.
        if (recibo.Periodicidade() == S_Demonstrativo::cPeriodicidade_SEMESTRAL) {
            r.push_back(paragrafo("A obrigação acessória somente será considerada cumprida com a entrega de todos os "
                                  "meses que compõem o semestre."));
            r.push_back(descer(1));
        }
        // The notification number is read only for this model; its mask has fourteen places, the
        // last two after a hyphen.
        if (recibo.ModeloReciboPrazo() == E_Recibo::cModeloForaPrazo) {
            r.push_back(regua());
            r.push_back(descer(1));
            r.push_back(paragrafo("Este demonstrativo foi entregue fora de prazo. Foi emitida a Notificação de "
                                  "Lançamento número " +
                                  aplicarMascara(recibo.NumeroNotificacaoMulta(), "@@.@@.@@.@@.@@.@@-@@") +
                                  " conforme previsto no art. 23 do Decreto nº 70.235, de 6 de março de 1972, com "
                                  "redação dada pelo art. 113 da Lei nº 11.196, de 21 de novembro de 2005."));
            r.push_back(descer(1));
        }
        r.push_back(regua());
        blocos.push_back(std::move(r));
    }

    // The person responsible for filling in the statement.
    blocos.push_back({estilo(E::Titulo1), linha("Dados do Responsável pelo Preenchimento", cCENTRO), regua(),
                      estilo(E::Texto2), linha("Nome: " + semBrancos(recibo.NomeResponsavel())), lembrar(1),
                      linha("CPF: " + S_CPF::formataCPF(recibo.CPFResponsavel())), voltar(1),
                      texto("Inscrição no CRC: " + recibo.CRCResponsavel(), 30, 90), voltar(1),
                      texto("UF: " + recibo.UFCRCResponsavel(), 67, 90), lembrar(2),
                      linha("Telefone: (" + recibo.DDDTelefoneResponsavel() + ") " + recibo.TelefoneResponsavel()),
                      voltar(2), texto("Ramal: " + recibo.RamalResponsavel(), 30, 90), voltar(2),
                      texto("Fax: (" + recibo.DDDFaxResponsavel() + ") " + recibo.FaxResponsavel(), 67, 90),
                      // Trailing blanks of the stored address would print as empty lines.
                      linha("Correio Eletrônico: " + semBrancos(recibo.CorrreioEletronicoResponsavel())), descer(1),
                      regua()});

    // The company's representative.
    blocos.push_back({estilo(E::Titulo1), linha("Dados do Representante da Pessoa Jurídica", cCENTRO), regua(),
                      estilo(E::Texto2), linha("Nome: " + semBrancos(recibo.NomeRepresentante())),
                      texto("CPF: " + S_CPF::formataCPF(recibo.CPFRepresentante()), 0, 67), lembrar(3),
                      texto("Telefone: (" + recibo.DDDTelefoneRepresentante() + ") " + recibo.TelefoneRepresentante(), 0, 67),
                      voltar(3), texto("Ramal: " + recibo.RamalRepresentante(), 30, 90), voltar(3),
                      texto("Fax: (" + recibo.DDDFaxRepresentante() + ") " + recibo.FaxRepresentante(), 67, 90),
                      linha("Correio Eletrônico: " + semBrancos(recibo.CorrreioEletronicoRepresentante())), descer(1),
                      regua(), descer(2)});

    // Warning, certificate and version, with the reception stamp at their right.
    {
        // Mark 9 holds the top of the block. The left column is laid out in full first, then the
        // steps return to the mark to draw the stamp beside it.
        Roteiro r{lembrar(9),
                  estilo(E::Titulo1),
                  linha("ATENÇÃO:"),
                  estilo(E::Texto2),
                  linha("Para retificar este demonstrativo será##exigido este número de recibo:"),
                  linha(aplicarMascara(CalculaDVRecibo(aparar(recibo.NumeroRecibo())), "@@.@@.@@.@@.@@.@@")),
                  estilo(E::Texto2)};
        const std::string ni = semBrancos(recibo.NIAssinaturaDeclaracao());
        if (!ni.empty()) {
            r.push_back(descer(1));
            r.push_back(estilo(E::Texto2));
            r.push_back(linha("Essa declaração foi assinada com o certificado"));
            // The length decides the format: 14 characters print as a CNPJ and 11 as a CPF. With
            // any other length the sentence stops after its first line, without the number.
            if (contarCaracteres(ni) == 14)
                r.push_back(linha("digital do NI " + S_CNPJ::formataCNPJ(ni) + "."));
            else if (contarCaracteres(ni) == 11)
                r.push_back(linha("digital do NI " + S_CPF::formataCPF(ni) + "."));
            r.push_back(descer(1));
        } else {
            // Makes up for the absent certificate text: one row down, two lines and one row down
            // come to four, counting a row for each line, so the version stays at the same height
            // either way.
            r.push_back(descer(4));
        }
        r.push_back(linha("Versão: " + aplicarMascara(mMotor.VersaoPrograma(), "@.@@")));

        // Read while the steps are built, so the printer's scale must be set by then. A width of
        // 90 gives x = 49: the box starts there, 34 wide, and the text runs from 53 to 79, four
        // columns in from each side.
        const double x = mMotor.impressora().ScaleWidth() * 5 / 9 - 1;
        r.push_back(voltar(9));
        r.push_back(caixa(x, 34, 8.6));
        // Drawing the box moves the position, so the text has to start again from the mark.
        r.push_back(voltar(9));
        r.push_back(descer(2.1));
        r.push_back(texto("Demonstrativo recebido via##Internet pelo Agente##Receptor VANTOR##em " +
                              aplicarMascara(recibo.DataRecepcao(), "@@/@@/@@@@") + " às " +
                              aplicarMascara(recibo.HoraRecepcao(), "@@:@@:@@") + "##" + recibo.AssinaturaEletronica(),
                          x + 4, x + 30, cCENTRO));
        r.push_back(descer(2.5));
        // The stored number as it stands, in ten places; the one under "ATENÇÃO:" has passed
        // through CalculaDVRecibo and fills twelve.
        r.push_back(texto(aplicarMascara(recibo.NumeroRecibo(), "@@.@@.@@.@@.@@"), x + 4, x + 30, cCENTRO));
        blocos.push_back(std::move(r));
    }
    return blocos;
}

// Stops at the first block that fails and returns false; what was printed before it stays in the
// open document, for the caller to end or discard.
bool ImpressaoRecibo::ImprimirRecibo(const E_Recibo& objRecibo) {
    return mMotor.protegido("S_Impressao - ImprimirRecibo - ERRO:", [&] {
        if (!imprimirCabecalhoRecibo(objRecibo.Periodicidade())) return false;
        // The identification block has no style step of its own and depends on this one.
        mMotor.CarregarEstiloTexto2();
        // The complete list of blocks is built before the first is printed, so an exception while
        // building leaves only the title on the page.
        for (const Roteiro& bloco : blocosRecibo(objRecibo))
            if (!mMotor.executarRoteiroNaPagina(bloco)) return false;
        return true;
    });
}

}  // namespace zezav
