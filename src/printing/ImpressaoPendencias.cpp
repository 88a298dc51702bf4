// The pending-item reports of a verification and of an import: the header repeated on every
// page, and the item printer that decides the page breaks.
#include <string>

#include "core/Mensagem.h"
#include "core/Texto.h"
#include "model/estrutura/E_Pendencia.h"
#include "model/estrutura/S_Ficha.h"
#include "printing/ImpressaoPendencias.h"
#include "reference/CarregadorTabela.h"
#include "reference/Credito.h"
#include "reference/Produto.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Calendario.h"
#include "reference/S_Credito.h"
#include "reference/S_Produto.h"
#include "statement/Demonstrativo.h"
#include "statement/S_Demonstrativo.h"

namespace zezav {

namespace {

// "Situação: " and the caption of the situation; an unknown code prints without caption.
std::string textoSituacao(S_CNPJ& cnpj, long codigo) {
    auto situacao = cnpj.obterSituacaoEspecialPorID(static_cast<int>(codigo));
    return "Situação: " + (situacao ? situacao->situacaoEspecial() : std::string());
}

}  // namespace

// Builds the header of both reports as numbered entries, printed in list order. The numbers serve
// as keys: the import header replaces entries 16, 20 to 22, 24 to 26 and 28 by them, so
// renumbering here must be carried over there, and a number may stand only once.
ImpressaoPendencias::LinhasCabecalho ImpressaoPendencias::linhasCabecalhoPendencias(
    const std::string& cnpj, const std::string& nome, const std::string& mesAno, const std::string& situacao,
    const std::string& tipo, std::int16_t pagina, int erros, int avisos) {
    using namespace passo;
    using E = EstiloImpressao;
    constexpr int esq = AlinhamentoTexto::cESQUERDA, dir = AlinhamentoTexto::cDIREITA,
                  centro = AlinhamentoTexto::cCENTRO;
    // The rule of the reports: down 0.3 line, a full-width rule, down 0.3 line.
    const std::vector<Passo> reguaRelatorio{descer(0.3), regua(), descer(0.3)};
    // A style step stays in force for the entries after it: 24 prints in the Texto1 set by 22, and
    // 28 in that of 26. mesmaLinha and mesmaLinhaApos stay on their line, so the empty linha of
    // 23, 27 and 31 is what moves on. The second argument of mesmaLinhaApos repeats the text
    // already on the line, such as "ERRO = IMPEDE " in 22, and must change with it, or the pieces
    // no longer join.
    return {
        {1, {estilo(E::Titulo1)}},
        {2, {mesmaLinha("MINISTÉRIO DA TESMORA", 0)}},
        {3, {linha("SECRETARIA DA ZEVALIA DO BRASIL", dir)}},
        {4, reguaRelatorio},
        {5, {estilo(E::Titulo3)}},
        {6, {linha("DEMONSTRATIVO ZEZAV - ZEZAV", centro)}},
        {7, {linha("", esq)}},
        {8, {linha("CNPJ: " + S_CNPJ::formataCNPJ(cnpj), esq)}},
        {9, {linha("Nome Empresarial: " + nome, esq)}},
        {10, {linha("Mês/Ano:  " + mesAno, esq)}},
        {11, {linha(situacao, esq)}},
        {12, {linha("Tipo: " + tipo, esq)}},
        {13, {estilo(E::Titulo1)}},
        {14, reguaRelatorio},
        {15, {linha("", esq)}},
        {16, {mesmaLinha("RELATÓRIO DE VERIFICAÇÃO DE PENDÊNCIAS DO " + mMotor.NomePrograma(), 0)}},
        {17, {linha("Página " + MotorPagina::numeroComDoisDigitos(pagina), dir)}},
        {18, {linha("", esq)}},
        {19, reguaRelatorio},
        {20, {estilo(E::Texto1), mesmaLinha("ERRO = ", 0)}},
        {21, {estilo(E::Titulo2), mesmaLinhaApos("IMPEDE ", "ERRO = ")}},
        {22, {estilo(E::Texto1), mesmaLinhaApos("a gravação do demonstrativo.", "ERRO = IMPEDE ")}},
        {23, {linha("", esq)}},
        {24, {mesmaLinha("AVISO = ", 0)}},
        {25, {estilo(E::Titulo2), mesmaLinhaApos("NÃO IMPEDE ", "AVISO = ")}},
        {26, {estilo(E::Texto1),
              mesmaLinhaApos("a gravação do demonstrativo. Além disso, não contempla todas as possibilidades de verificação",
                             "AVISO = NÃO IMPEDE ")}},
        {27, {linha("", esq)}},
        {28, {linha("e pode, inclusive, não se aplicar à situação da pessoa jurídica.", esq)}},
        {29, {estilo(E::Titulo2), mesmaLinha("ERROS = " + std::to_string(erros), 30)}},
        {30, {mesmaLinha("AVISOS = " + std::to_string(avisos), 50)}},
        {31, {linha("", esq)}},
        {32, reguaRelatorio},
    };
}

bool ImpressaoPendencias::imprimirCabecalho(const LinhasCabecalho& linhas) {
    Roteiro r;
    // The numbers are dropped here: the steps are joined into one Roteiro in list order, and an
    // entry with no steps, like 28 of the import header, adds nothing.
    for (const auto& [numero, passos] : linhas) r.insert(r.end(), passos.begin(), passos.end());
    return mMotor.executarRoteiro(r);
}

// Prints the header alone, from the current position. It does no counting, so the caller brings
// the page number and both totals.
bool ImpressaoPendencias::ImprimirCabecalhoRelacaoPendencias(const Demonstrativo& demonstrativo, std::int16_t NumeroPagina,
                                                             std::int16_t QuantidadeErros, std::int16_t QuantidadeAvisos) {
    return mMotor.protegido("S_Impressao - ImprimirCabecalhoRelacaoPendencias - ERRO:", [&] {
        S_Calendario& calendario = servicoImpressao(mCalendario);
        // The code is read as a number, as the import header reads its own.
        const long codigo = valorNumerico(demonstrativo.SituacaoEspecial());
        std::string situacao = textoSituacao(servicoImpressao(mCNPJ), codigo);
        if (codigo != 0)
            situacao += " - Data do Evento: " +
                        S_Calendario::formataDataAAAAMMDD(demonstrativo.DataSituacaoEspecial(),
                                                          valorNumerico(S_Calendario::cFORMATO_DDMMAAAA));
        const std::string mesAno = calendario.formataMesAno(S_Calendario::converteAAAAMMemMMAAAA(demonstrativo.MesAno()),
                                                            valorNumerico(S_Calendario::cFORMATO_M_MesExtenso_AAAA));
        return imprimirCabecalho(linhasCabecalhoPendencias(
            demonstrativo.CNPJ(), demonstrativo.NomeEmpresarial(), mesAno, situacao,
            S_Demonstrativo::obterTipoDemonstrativoPorID(demonstrativo.Tipo()), NumeroPagina, QuantidadeErros,
            QuantidadeAvisos));
    });
}

// Takes as texts what the other header reads from a Demonstrativo, builds the same numbered
// entries and exchanges eight of them before printing, so a change to the entries it keeps shows
// in both reports.
bool ImpressaoPendencias::ImprimirCabecalhoRelacaoPendenciasImportacao(std::string_view sCNPJ, std::string_view sNome,
                                                                       std::string_view sMesAno, std::string_view sSituacao,
                                                                       std::string_view sDataSituacao, std::string_view sTipo,
                                                                       std::int16_t NumeroPagina, int QuantidadeErros,
                                                                       int QuantidadeAvisos) {
    return mMotor.protegido("S_Impressao - ImprimirCabecalhoRelacaoPendenciasImportacao - ERRO:", [&] {
        using namespace passo;
        using E = EstiloImpressao;
        S_Calendario& calendario = servicoImpressao(mCalendario);
        // The window hands the situation's code ("0" to "6", or the file's two digits): its
        // caption is printed, and the event date only for a situation other than the normal.
        const long codigo = valorNumerico(sSituacao);
        std::string situacao = textoSituacao(servicoImpressao(mCNPJ), codigo);
        if (codigo != 0)
            situacao += " - Data do Evento: " +
                        S_Calendario::formataDataAAAAMMDD(sDataSituacao, valorNumerico(S_Calendario::cFORMATO_DDMMAAAA));
        const std::string mesAno = calendario.formataMesAno(S_Calendario::converteAAAAMMemMMAAAA(sMesAno),
                                                            valorNumerico(S_Calendario::cFORMATO_M_MesExtenso_AAAA));
        auto linhas = linhasCabecalhoPendencias(std::string(sCNPJ), std::string(sNome), mesAno, situacao,
                                                S_Demonstrativo::obterTipoDemonstrativoPorID(sTipo), NumeroPagina,
                                                QuantidadeErros, QuantidadeAvisos);
        // Each of these two texts serves twice, as the printed caption and as the measure of where
        // "IMPEDEM " and the rest of the sentence begin, so the pieces still join when the wording
        // changes.
        const std::string estrutura = "ERROS DE ESTRUTURA OU NO REGISTRO TIPO R01 = ";
        const std::string consistencia = "ERROS DE CONSISTÊNCIA NOS DEMAIS REGISTROS = ";
        const std::vector<std::pair<int, std::vector<Passo>>> proprias = {
            {16, {mesmaLinha("RELATÓRIO DE PENDÊNCIAS DE IMPORTAÇÃO DO " + mMotor.NomePrograma(), 0)}},
            {20, {estilo(E::Texto1), mesmaLinha(estrutura, 0)}},
            {21, {estilo(E::Titulo2), mesmaLinhaApos("IMPEDEM ", estrutura)}},
            {22, {estilo(E::Texto1), mesmaLinhaApos("a importação da declaração.", estrutura + "IMPEDEM ")}},
            {24, {mesmaLinha(consistencia, 0)}},
            {25, {estilo(E::Titulo2), mesmaLinhaApos("IMPEDEM ", consistencia)}},
            {26, {estilo(E::Texto1), mesmaLinhaApos("a importação do registro indicado.", consistencia + "IMPEDEM ")}},
            {28, {}},
        };
        // Replaces the whole step list of an entry, its style steps included, so a replacement has
        // to set the styles that later entries count on. The entry keeps its place, and a number
        // with no match in linhas changes nothing. Entry 28 is emptied because the sentence it
        // continues in the other report is not printed here.
        for (const auto& [numero, passos] : proprias)
            for (auto& [n, p] : linhas)
                if (n == numero) p = passos;
        return imprimirCabecalho(linhas);
    });
}

// The two results are separate: the return value tells whether printing succeeded, booQuebraPagina
// whether the item needs a new page. When the fit test sets the flag nothing has been printed, and
// the caller has to pass the item again after starting a page. forcar skips the test; without it
// an item taller than the space below a header would ask for a new page each time.
bool ImpressaoPendencias::imprimirItemRelatorio(const std::string& local, const std::string& mensagem, const std::string& tipo,
                                                bool& booQuebraPagina, bool forcar) {
    IImpressora& imp = mMotor.impressora();
    // The message prints from the column of the type's length to column 90; the fit test
    // measures it in that same width.
    const double colunaMensagem = static_cast<double>(contarCaracteres(tipo));
    // For the type "ERRO - ", 7 characters, the message has 83 columns, from 7 to 90, while local
    // has the full 90. Measuring the message over 90 could count too few lines when it wraps.
    const double altura = mMotor.calcularAlturaTexto(local, 90) + mMotor.calcularAlturaTexto(mensagem, 90 - colunaMensagem);
    if (!forcar && imp.CurrentY() + altura > cULTIMA_LINHA_RELATORIO) {
        booQuebraPagina = true;
        return true;
    }
    // Cleared as well as set, so that a true left by an earlier call does not make the caller
    // break the page after an item that was printed.
    booQuebraPagina = false;
    using namespace passo;
    // The type is printed without leaving its line; the message then starts on that same line at
    // colunaMensagem and keeps to the columns from there to 90, so its further lines do not run
    // under the type.
    return mMotor.executarRoteiro({linha(""), estilo(EstiloImpressao::Titulo2), linha(local), mesmaLinha(tipo, 0),
                            estilo(EstiloImpressao::Texto1), texto(mensagem, colunaMensagem, 90)});
}

namespace {
// "code - text" of a report item; the table's line breaks go back to the engine's mark, so that
// they count in the fit.
std::string textoMensagem(const std::string& codigo, const std::string& descricao) {
    return codigo + " - " + substituirTodos(descricao, "\r\n", "##");
}
// A null message yields " - ", so the item still prints with its place and type.
std::string textoMensagem(const Mensagem* msg) {
    return msg ? textoMensagem(msg->codigo(), msg->Descricao()) : std::string(" - ");
}
}  // namespace

// The place reads like "12 - R01 - 3", and the type is fixed as an error. booQuebraPagina is
// written only inside imprimirItemRelatorio: a failure before that leaves the caller's old value
// in it, so the return value has to be looked at first.
bool ImpressaoPendencias::ImprimirPendenciaImportacao(int Registro, std::string_view TipoRegistro, std::string_view OrdemCampo,
                                                      const Mensagem* mensagem, bool& booQuebraPagina, bool forcar) {
    return mMotor.protegido("S_Impressao - ImprimirPendenciaImportacao - ERRO:", [&] {
        const std::string local =
            std::to_string(Registro) + " - " + std::string(TipoRegistro) + " - " + std::string(OrdemCampo);
        return imprimirItemRelatorio(local, textoMensagem(mensagem), "ERRO - ", booQuebraPagina, forcar);
    });
}

// Builds the place from up to three parts divided by the mark "##": the sheet, the product, and
// the line with its credit type or column. The finished text goes to imprimirItemRelatorio, whose
// flag and result reach the caller unchanged.
bool ImpressaoPendencias::ImprimirPendencia(const E_Pendencia& objPendencia, bool& booQuebraPagina, bool forcar) {
    return mMotor.protegido("S_Impressao - ImprimirPendencia - ERRO:", [&] {
        const FichaPendencia* ficha = objPendencia.Ficha();
        // The sheet's print title stays on one line: its breaks print as " - ".
        std::string local = ficha ? ficha->Pasta() + " - " + substituirTodos(ficha->Impressora(), "##", " - ") : "";
        if (const auto& produto = objPendencia.Produto())
            local += "##" + S_Produto::formataCodigoProduto(produto->codigo()) + " - " + produto->Descricao();
        if (objPendencia.Mes() || objPendencia.Linha() != 0) {
            local += "##";
            if (objPendencia.TipoCredito() != 0) {
                auto tipo = servicoImpressao(mCreditos).obterTipoCreditoPorCodigo(std::to_string(objPendencia.TipoCredito()));
                local += (tipo ? tipo->Selecao() : std::string()) + " - Linha " + std::to_string(objPendencia.Linha());
            } else if (objPendencia.Linha() > 0) {
                if (objPendencia.Coluna() != 0 && ficha)
                    local += servicoImpressao(mFicha).obterNomeColuna(ficha->Numero(), objPendencia.Coluna()) + " - ";
                local += "Linha " + std::to_string(objPendencia.Linha());
            }
        }
        // The message's text as the pending-item list shows it (its parameter marks as "…").
        const auto& msg = objPendencia.Mensagem();
        // The code comes from the message but the text from the item, whereas the import printer
        // takes both from its Mensagem.
        const std::string mensagem = msg ? textoMensagem(msg->codigo(), objPendencia.DescricaoMensagem()) : " - ";
        // The type also decides the message's column: with " - " added, a type of four letters
        // gives column 7 and one of five gives column 8.
        return imprimirItemRelatorio(local, mensagem, objPendencia.Tipo() + " - ", booQuebraPagina, forcar);
    });
}

}  // namespace zezav
