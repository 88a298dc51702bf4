// The receipt file: its checks, the receipt record read from it and its delivery file, the
// receipt check with its messages, and the search of the removable drive.
#include <filesystem>

#include "core/ICaixaMensagem.h"
#include "core/S_Arquivo.h"
#include "core/S_Drive.h"
#include "core/S_Zivuda.h"
#include "core/Texto.h"
#include "delivery/E_Recibo.h"
#include "delivery/EntregaRegistros.h"
#include "delivery/LayoutsEntrega.h"
#include "delivery/P_DemonstrativoEntrega.h"
#include "reference/S_Meses.h"
#include "statement/LayoutsDemonstrativo.h"
#include "statement/P_Demonstrativo.h"

namespace fs = std::filesystem;

namespace zezav {

namespace {

constexpr int cESTILO_AVISO = Botao::cINFORMACAO;
// The program's acronym as the receipt messages name it.
constexpr std::string_view cSIGLA_MENSAGEM = "ZEZAV";

// The text of the penalty-base formula for the header's code.
std::string textoFormulaBCM(std::string_view codigo) {
    // These texts are for display: nothing here computes from them. A blank or unknown code gives
    // an empty text.
    if (codigo == "1") return "F25A/(L09-L16-L17-L18-L19+L22)";
    if (codigo == "2") return "F15A/(L09-L16-L17-L18-L19+L22+L23)";
    if (codigo == "3") return "F25B/(L17-L24-L25-L26-L27+L30)(col. Regime Não-Cumulativo + col. Regime Cumulativo)";
    if (codigo == "4") return "F15B/(L17-L24-L25-L26-L27+L30+L31)(col. Regime Não-Cumulativo + col. Regime Cumulativo)";
    return {};
}

// A 14-character amount as the receipt shows it: a comma before the last two characters.
std::string valorComVirgula(std::string_view campo) {
    // The field's leading zeros are kept: "00000000012345" becomes "000000000123,45". A text of
    // one character or none comes back unchanged.
    if (campo.size() < 2) return std::string(campo);
    return std::string(campo.substr(0, campo.size() - 2)) + "," + std::string(campo.substr(campo.size() - 2));
}

// A whole number from a text of digits only; nothing otherwise.
std::optional<int> numero(std::string_view t) {
    // "07" gives 0 and then 0 * 10 + 7 = 7, while a blank or a sign gives nothing, so a field left
    // blank never passes for zero. There is no overflow test: the callers pass four characters at
    // most.
    if (t.empty()) return std::nullopt;
    int n = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// For an unknown kind the value returned is only a filler; the caller must look at conhecida
// before using it.
FamiliaEntrega familiaRecibo(std::string_view tipo, bool& conhecida) {
    conhecida = true;
    if (tipo == "HC") return FamiliaEntrega::HC;
    if (tipo == "RC") return FamiliaEntrega::RC;
    if (tipo == "NC") return FamiliaEntrega::NC;
    if (tipo == "TC") return FamiliaEntrega::TC;
    conhecida = false;
    return FamiliaEntrega::HC;
}

// The text of a field of a record held at its family's width, as the program's text.
std::string texto(FamiliaEntrega familia, std::string_view registro, std::string_view nome) {
    // For values that are shown or handed on as text. Comparisons between two records use
    // campoBruto directly and so stay on the bytes.
    return deWindows1252(campoBruto(layoutEntrega(familia), registro, nome));
}

}  // namespace

// Goes through the records in file order with one running check value, then asks for the required
// kinds and a single company number. The place of RC is not looked at here:
// ValidaParDemonstrativoRecibo is the one that wants it as record 2.
bool P_DemonstrativoEntrega::ValidaRecibo(const std::string& caminhoRecibo) {
    return protegido("P_DemonstrativoEntrega - ValidaRecibo", false, [&] {
        std::string bytes;
        if (!lerBytesArquivo(caminhoRecibo, bytes)) return false;
        const RegistrosEntrega registros = separarRegistros(bytes);
        // Each kind at most once: a repeated record would leave open which one was checked.
        int vistos[4] = {};
        // NC starts as verified because it may be absent; once present, it must pass like the
        // others. The other three start as False, so a missing record fails the receipt, and an
        // empty file fails too.
        bool verificados[4] = {false, false, true, false};  // HC, RC, NC, TC
        std::string cnpj[4];
        std::uint32_t acumulado = 0;
        std::string textoAcumulado;
        S_Zivuda zivuda;
        for (std::string_view r : registros.linhas) {
            // The first empty line ends the records; what follows it is not examined.
            if (r.empty()) break;
            bool conhecida = false;
            const FamiliaEntrega familia = familiaRecibo(r.substr(0, 2), conhecida);
            // A record of another kind is passed over and takes no part in the running check
            // value.
            if (!conhecida) continue;
            // The index is the distance from HC in the enumeration: HC 0, RC 1, NC 2, TC 3. The
            // four must stay together and in this order there, or the arrays above are read at the
            // wrong places.
            const int k = static_cast<int>(familia) - static_cast<int>(FamiliaEntrega::HC);
            // The length test must come before the subtraction below: sizes are unsigned, so a
            // record under ten bytes would wrap round to a huge length.
            if (++vistos[k] > 1 || r.size() < cTAMANHO_VALOR_VERIFICACAO) return false;
            const LayoutRegistro& layout = layoutEntrega(familia);
            // The check value is computed over the record as it stands, less its last ten bytes,
            // but the stored one is read at its layout position in a copy brought to the family's
            // width. For an HC of 26 bytes the computation covers the first 16, and for an RC of
            // 131 the first 121. acumulado and textoAcumulado pass from record to record, so the
            // records must be taken in file order.
            const std::string copia = ajustado(r, static_cast<std::size_t>(layout.largura()));
            const std::string calculado = zivuda.CalcHash10AcumuladoArquivoTexto(
                deWindows1252(r.substr(0, r.size() - cTAMANHO_VALOR_VERIFICACAO)), acumulado, textoAcumulado);
            const bool igual = calculado == campoBruto(layout, copia, cCampoValorVerificacao);
            verificados[k] = igual;
            // The notice is left out of the company comparison, which covers HC, RC and TC.
            if (familia != FamiliaEntrega::NC) cnpj[k] = campoBruto(layout, copia, "CNPJ");
        }
        const bool todos = verificados[0] && verificados[1] && verificados[2] && verificados[3];
        return todos && vistos[0] == 1 && vistos[1] == 1 && vistos[3] == 1 && cnpj[1] == cnpj[3] && cnpj[1] == cnpj[0];
    });
}

bool P_DemonstrativoEntrega::ValidaConteudoDiretorio(std::string& pasta, const std::string& caminhoEntrega,
                                                     const std::string& caminhoRecibo) {
    return protegido("P_DemonstrativoEntrega - ValidaConteudoDiretorio", false, [&] {
        // The separator is added to the caller's own text, which stays changed whatever the
        // result.
        if (pasta.empty() || pasta.back() != S_Drive::cSEPARADOR) pasta += S_Drive::cSEPARADOR;
        // Names compared as the existence search compares them: without regard to letter case.
        const std::string entrega = maiusculas(drive().extrairNomeArquivo(caminhoEntrega));
        const std::string recibo = maiusculas(drive().extrairNomeArquivo(caminhoRecibo));
        std::error_code ec;
        fs::directory_iterator it(pasta, ec);
        if (ec) return false;
        int outros = 0;
        // As in pastasEntrega, a failed increment ends the loop, hence the test of ec after it.
        for (; it != fs::directory_iterator(); it.increment(ec)) {
            if (ec) return false;
            // A temporary left by an interrupted write of a delivery file is the program's own,
            // not a file the user must remove; everything else counts, whatever its name.
            if (ehTemporarioDeArquivoEntrega(*it, persistencia())) continue;
            const std::string nome = maiusculas(it->path().filename().string());
            // Counts strangers only, sub-folders included. It does not prove that the delivery
            // file and the receipt are there; ValidarArquivoRecibo has established that before it
            // calls this.
            if (nome != entrega && nome != recibo) ++outros;
        }
        return !ec && outros == 0;
    });
}

// Ties two files that were each checked alone: first the program's acronym and the company number,
// then the signature, which joins data of both. It relies on ValidaRecibo and the delivery
// validator for the check values, which it does not compute again.
bool P_DemonstrativoEntrega::ValidaParDemonstrativoRecibo(const std::string& caminhoEntrega,
                                                          const std::string& caminhoRecibo) {
    return protegido("P_DemonstrativoEntrega - ValidaParDemonstrativoRecibo", false, [&] {
        std::string bytesRecibo, bytesEntrega;
        if (!lerBytesArquivo(caminhoRecibo, bytesRecibo) || !lerBytesArquivo(caminhoEntrega, bytesEntrega)) return false;
        const RegistrosEntrega registrosRecibo = separarRegistros(bytesRecibo);
        const RegistrosEntrega registrosEntrega = separarRegistros(bytesEntrega);
        // The records end at the first empty line, so an empty first line means that there is no
        // second record to trust as RC, even when more lines follow.
        if (registrosRecibo.linhas.size() < 2 || registrosEntrega.linhas.empty() || registrosRecibo.linhas[0].empty())
            return false;
        // Brought to the full RC width, as the header below is to its 364, so that every field
        // position exists even in a short record.
        const std::string rc = ajustado(registrosRecibo.linhas[1], 131);
        if (rc.substr(0, 2) != "RC") return false;
        const std::string cabecalho = ajustado(registrosEntrega.linhas[0], 364);
        const LayoutRegistro& dec = layoutEntrega(FamiliaEntrega::Cabecalho);
        // The field is padded to its width and must be trimmed before it can equal the acronym.
        if (aparar(campoBruto(dec, cabecalho, "Sigla")) != mIdentidade.sigla) return false;
        const std::string cnpj = campoBruto(dec, cabecalho, "CNPJ");
        if (cnpj != campoBruto(layoutEntrega(FamiliaEntrega::RC), rc, "CNPJ")) return false;
        const std::string data = texto(FamiliaEntrega::RC, rc, "DataRecepcao");
        const std::string hora = texto(FamiliaEntrega::RC, rc, "HoraRecepcao");
        // The date is cut as day, month and year and the time as hour, minute and second:
        // "05032010" gives 5, 3 and 2010, and "142530" gives 14, 25 and 30.
        const auto dia = numero(data.substr(0, 2)), mes = numero(data.substr(2, 2)), ano = numero(data.substr(4, 4));
        const auto h = numero(hora.substr(0, 2)), mi = numero(hora.substr(2, 2)), se = numero(hora.substr(4, 2));
        // One part that is blank or not made of digits is enough to refuse the pair, before the
        // signature is tested with it.
        if (!dia || !mes || !ano || !h || !mi || !se) return false;
        // The company and receipt numbers come from the delivery header, the moment of reception
        // and the signature from RC: a receipt of another delivery brings a signature made for
        // other values.
        return S_Zivuda::TestaAssinaturaZivuda(texto(FamiliaEntrega::RC, rc, "AssinaturaEletronica"), deWindows1252(cnpj),
                                               deWindows1252(campoBruto(dec, cabecalho, "NumeroRecibo")), *dia, *mes,
                                               *ano, *h, *mi, *se);
    });
}

// Reads both files before it makes the record, then fills it from the delivery file's own records
// and from the receipt's RC and NC. A record that is absent does not stop it: its fields come out
// blank.
std::shared_ptr<E_Recibo> P_DemonstrativoEntrega::carregarRecibo(const std::string& caminhoRecibo,
                                                                 const std::string& caminhoEntrega) {
    return protegido("P_DemonstrativoEntrega - carregarRecibo", std::shared_ptr<E_Recibo>(), [&] {
        std::string bytesEntrega, bytesRecibo;
        if (!lerBytesArquivo(caminhoEntrega, bytesEntrega) || !lerBytesArquivo(caminhoRecibo, bytesRecibo))
            return std::shared_ptr<E_Recibo>();
        auto r = std::make_shared<E_Recibo>();
        const RegistrosEntrega registros = separarRegistros(bytesEntrega);
        const LayoutRegistro& r01 = layoutRegistro(FamiliaRegistro::DadosIniciais);
        std::string cabecalho, rec1, rec2, rec3;
        // The header has no record type, so it is known by the start of the acronym: "VERIRUZ" is
        // looked for as "VERI", the same four characters that hold the type in the other records.
        const std::string inicioSigla = mIdentidade.sigla.substr(0, 4);
        for (std::string_view l : registros.linhas) {
            if (l.empty()) break;
            // Types are compared with their padding, hence "R01 " with a blank. The receipt model
            // follows the sheets met: an A sheet sets the one without the non-cumulative regime, a
            // B sheet the one with it, and the last one met decides.
            const std::string_view tipo = l.substr(0, 4);
            if (tipo == inicioSigla) cabecalho = ajustado(l, 364);
            else if (tipo == "R01 ") {
                // R01 is read from the line without adjusting it first, since campoBruto itself
                // reads past the end of a short record as blanks.
                r->Regime(deWindows1252(campoBruto(r01, l, "RegimeApuracao")));
                r->InclusaoSimples(deWindows1252(campoBruto(r01, l, "InclusaoSimples")));
                r->DataInclusao(deWindows1252(campoBruto(r01, l, "DataInclusao")));
            } else if (tipo == "R15A" || tipo == "R25A") r->ModeloRecibo(std::string(E_Recibo::cModeloSemNaoCumulativo));
            else if (tipo == "R15B" || tipo == "R25B") r->ModeloRecibo(std::string(E_Recibo::cModeloComNaoCumulativo));
            else if (tipo == S_Zivuda::cTipoHeaderRecibo) rec1 = ajustado(l, 211);
            else if (tipo == S_Zivuda::cTipoRegistro2Recibo) rec2 = ajustado(l, 130);
            else if (tipo == S_Zivuda::cTipoRegistro3Recibo) rec3 = ajustado(l, 631);
        }
        // Changes only the records that were not met: they are still empty and become blanks of
        // the full width.
        cabecalho = ajustado(cabecalho, 364);
        rec1 = ajustado(rec1, 211);
        rec2 = ajustado(rec2, 130);
        rec3 = ajustado(rec3, 631);

        // The statement's key data from REC1, the receipt numbers and penalty base from the header.
#define ZEZAV_DE(familia, registro, nome) r->nome(texto(FamiliaEntrega::familia, registro, #nome))
        // The macro uses one name twice, as the setter of E_Recibo and as the field of the layout:
        // this line becomes r->CNPJ(texto(FamiliaEntrega::ReciboCabecalho, rec1, "CNPJ")). Both
        // must therefore be spelled alike, odd spellings included. A wrong setter does not
        // compile, but a name that the layout lacks compiles and silently gives an empty text.
        ZEZAV_DE(ReciboCabecalho, rec1, CNPJ);
        ZEZAV_DE(ReciboCabecalho, rec1, Periodicidade);
        ZEZAV_DE(ReciboCabecalho, rec1, NomeEmpresarial);
        ZEZAV_DE(ReciboCabecalho, rec1, AnoTrimestre);
        ZEZAV_DE(ReciboCabecalho, rec1, TipoDemonstrativo);
        ZEZAV_DE(ReciboCabecalho, rec1, SituacaoEspecial);
        ZEZAV_DE(ReciboCabecalho, rec1, DataDoEvento);
        ZEZAV_DE(ReciboCabecalho, rec1, Desenquadramento);
        ZEZAV_DE(ReciboCabecalho, rec1, DataDoDesenquadramento);
        ZEZAV_DE(ReciboCabecalho, rec1, PeriodoInicial);
        ZEZAV_DE(ReciboCabecalho, rec1, PeriodoFinal);
        ZEZAV_DE(Cabecalho, cabecalho, NumeroRecibo);
        ZEZAV_DE(Cabecalho, cabecalho, NumeroReciboRetificado);
        ZEZAV_DE(Cabecalho, cabecalho, BCM);
        ZEZAV_DE(Cabecalho, cabecalho, NumeroNotificacaoMulta);
        r->FormulaBCM(textoFormulaBCM(campoBruto(layoutEntrega(FamiliaEntrega::Cabecalho), cabecalho, "FormulaBCM")));

        // One amount per month of the period. The delivery file carries the first month's
        // amounts only; the later months of a semiannual period are left empty.
        if (!mServicoMeses) mServicoMeses = std::make_shared<S_Meses>();
        // Needs the period set from REC1 above, so this must stay after those lines. The minimum
        // of 1 keeps the first month's amounts even when the period yields no months.
        const int meses = std::max<int>(1, mServicoMeses->ObterMesesDoPeriodo(r->PeriodoInicial(), r->PeriodoFinal()).Count());
        // Must keep the order of cCamposValoresRecibo: the same index picks the field and the
        // collection, so swapping two entries here would put one tax's amount under another
        // without any error.
        const std::shared_ptr<E_Recibo::ColecaoValores> colecoes[] = {
            r->ContribuicoesPISAPagarCumulativo(),   r->FolhaSalariosPISAPagar(),
            r->SubstTributarioADPISAPagar(),         r->SubstTributarioUMPISAPagar(),
            r->ContribuicoesPISAPagarNaoCumulativo(), r->ContribuicoesCOFINSAPagarCumulativo(),
            r->SubstTributarioADCOFINSAPagar(),      r->SubstTributarioUMCOFINSAPagar(),
            r->ContribuicoesCOFINSAPagarNaoCumulativo()};
        // For a period of six months each collection gains one amount and five empty texts, so a
        // position in it stands for the same month in all nine.
        for (int m = 1; m <= meses; ++m)
            for (std::size_t i = 0; i < std::size(colecoes); ++i)
                colecoes[i]->Add(m == 1 ? valorComVirgula(texto(FamiliaEntrega::ReciboValores, rec2, cCamposValoresRecibo[i]))
                                        : std::string());

        ZEZAV_DE(ReciboRepresentante, rec3, NomeRepresentante);
        ZEZAV_DE(ReciboRepresentante, rec3, CPFRepresentante);
        ZEZAV_DE(ReciboRepresentante, rec3, DDDTelefoneRepresentante);
        ZEZAV_DE(ReciboRepresentante, rec3, TelefoneRepresentante);
        ZEZAV_DE(ReciboRepresentante, rec3, RamalRepresentante);
        ZEZAV_DE(ReciboRepresentante, rec3, DDDFaxRepresentante);
        ZEZAV_DE(ReciboRepresentante, rec3, FaxRepresentante);
        ZEZAV_DE(ReciboRepresentante, rec3, CorrreioEletronicoRepresentante);
        ZEZAV_DE(ReciboRepresentante, rec3, NomeResponsavel);
        ZEZAV_DE(ReciboRepresentante, rec3, CPFResponsavel);
        ZEZAV_DE(ReciboRepresentante, rec3, CRCResponsavel);
        ZEZAV_DE(ReciboRepresentante, rec3, UFCRCResponsavel);
        ZEZAV_DE(ReciboRepresentante, rec3, DDDTelefoneResponsavel);
        ZEZAV_DE(ReciboRepresentante, rec3, TelefoneResponsavel);
        ZEZAV_DE(ReciboRepresentante, rec3, RamalResponsavel);
        ZEZAV_DE(ReciboRepresentante, rec3, DDDFaxResponsavel);
        ZEZAV_DE(ReciboRepresentante, rec3, FaxResponsavel);
        ZEZAV_DE(ReciboRepresentante, rec3, CorrreioEletronicoResponsavel);

        // The receipt: RC is its second record (the one the pair check tested); NC, when
        // there is one, makes it a late delivery. Without NC the penalty texts stay empty.
        const RegistrosEntrega registrosRecibo = separarRegistros(bytesRecibo);
        // On time is the starting assumption; finding an NC below replaces it.
        r->ModeloReciboPrazo(std::string(E_Recibo::cModeloPrazo));
        std::string rc, nc;
        // The index matters: RC is taken only as the second record, and one found elsewhere is
        // ignored. NC is accepted at any place, and the first one is kept.
        for (std::size_t i = 0; i < registrosRecibo.linhas.size() && !registrosRecibo.linhas[i].empty(); ++i) {
            const std::string_view l = registrosRecibo.linhas[i];
            if (i == 1 && l.substr(0, 2) == "RC") rc = ajustado(l, 131);
            else if (l.substr(0, 2) == "NC" && nc.empty()) {
                // Adjusting also makes nc non-empty, and that is what marks the notice as found,
                // both for the rest of this loop and for the penalty fields below.
                nc = ajustado(l, 262);
                r->ModeloReciboPrazo(std::string(E_Recibo::cModeloForaPrazo));
            }
        }
        // Without an RC in second place this is a record of blanks, and the reception fields come
        // out blank rather than stopping the load.
        rc = ajustado(rc, 131);
        ZEZAV_DE(RC, rc, DataRecepcao);
        ZEZAV_DE(RC, rc, HoraRecepcao);
        ZEZAV_DE(RC, rc, LocalRecepcao);
        ZEZAV_DE(RC, rc, NumeroRemessa);
        ZEZAV_DE(RC, rc, AssinaturaEletronica);
        ZEZAV_DE(RC, rc, NIAssinaturaDeclaracao);
        if (!nc.empty()) {
            ZEZAV_DE(NC, nc, ModeloMulta);
            ZEZAV_DE(NC, nc, QtdMesesAtraso);
            ZEZAV_DE(NC, nc, ValorMulta);
            ZEZAV_DE(NC, nc, MultaMinima);
            ZEZAV_DE(NC, nc, DataVencimentoMulta);
            ZEZAV_DE(NC, nc, ValorMultaDARF);
            ZEZAV_DE(NC, nc, DataApuracao);
            ZEZAV_DE(NC, nc, DataFinalEntrega);
            ZEZAV_DE(NC, nc, MatriculaAuditor);
            ZEZAV_DE(NC, nc, MunicipioAuditor);
            ZEZAV_DE(NC, nc, NomeAuditor);
            ZEZAV_DE(NC, nc, FuncaoAuditor);
            ZEZAV_DE(NC, nc, CodigoDelegaciaCNPJ);
            ZEZAV_DE(NC, nc, CodigoMunicipioCNPJ);
        }
#undef ZEZAV_DE
        return r;
    });
}

// ---------------------------------------------------------------- the receipt check and its messages

bool P_DemonstrativoEntrega::localizarRecibo(const std::string& caminhoEntrega, std::string& caminhoRecibo,
                                             bool& midiaLegivel) {
    // The existence search ignores letter case: the receipt is then read under the name found.
    std::string procurado =
        P_Demonstrativo::ConverteExtensaoArquivo(caminhoEntrega, std::string(P_Demonstrativo::cTIPO_ARQUIVO_RECIBO));
    // procurado goes in as the full path and comes back as the bare name found on the medium, or
    // empty when there is none.
    midiaLegivel = arquivo().existeArquivoEmMidia(procurado);
    caminhoRecibo.clear();
    // Both cases answer False; the caller tells them apart by midiaLegivel, which is already set.
    if (!midiaLegivel || procurado.empty()) return false;
    const auto barra = caminhoEntrega.rfind(S_Drive::cSEPARADOR);
    // Joins the delivery file's folder with the name as found: for "/d/A.DEC" and a receipt stored
    // as "a.rec" the result is "/d/a.rec". Without a separator the bare name is the path.
    caminhoRecibo = (barra == std::string::npos ? std::string() : caminhoEntrega.substr(0, barra + 1)) + procurado;
    return true;
}

// Each step stops at its first failure with one message, and the later ones count on the earlier:
// the folder check needs the receipt's true name, and the pair check needs two files already found
// whole.
bool P_DemonstrativoEntrega::ValidarArquivoRecibo(const std::string& caminhoEntrega) {
    return protegido("P_DemonstrativoEntrega - ValidarArquivoRecibo", false, [&] {
        if (!nomeEntregaValido(caminhoEntrega)) {
            mensagem("005340", cESTILO_AVISO, std::string(cSIGLA_MENSAGEM));
            return false;
        }
        std::string caminhoRecibo;
        bool legivel = false;
        if (!localizarRecibo(caminhoEntrega, caminhoRecibo, legivel)) {
            // The medium's own message has been shown by the search, so a second one would only
            // repeat it.
            if (!legivel) return false;
            const std::string disquete = drive().cDriveDisquete();
            // With no removable drive at all, the file counts as one of the delivery folder and
            // the message carries the statement's text.
            if (disquete.empty() || drive().extrairDriveDoPath(caminhoEntrega) != disquete)
                mensagem("005260", cESTILO_AVISO, persistencia().obterChaveDemonstrativo(caminhoEntrega));
            else
                mensagem("005330", cESTILO_AVISO, std::string(cSIGLA_MENSAGEM));
            return false;
        }
        // The validator must have somewhere to put these three; nothing here uses them afterwards.
        std::string versao, cnpj, nome;
        if (!ValidaDemonstrativoGravadoZOV(caminhoEntrega, versao, cnpj, nome)) {
            mensagem("005360", cESTILO_AVISO);
            return false;
        }
        if (!ValidaRecibo(caminhoRecibo)) {
            mensagem("005370", cESTILO_AVISO);
            return false;
        }
        const auto barra = caminhoEntrega.rfind(S_Drive::cSEPARADOR);
        // A bare name means the current folder.
        std::string pasta = barra == std::string::npos ? std::string(".") : caminhoEntrega.substr(0, barra + 1);
        if (!ValidaConteudoDiretorio(pasta, caminhoEntrega, caminhoRecibo)) {
            mensagem("005350", cESTILO_AVISO);
            return false;
        }
        if (!ValidaParDemonstrativoRecibo(caminhoEntrega, caminhoRecibo)) {
            mensagem("005380", cESTILO_AVISO);
            return false;
        }
        return true;
    });
}

// Searches for the receipt again, so one removed since the check gives null. Nothing is verified
// on the way: on an unchecked receipt this would load whatever the fields hold.
std::shared_ptr<E_Recibo> P_DemonstrativoEntrega::ObterReciboArmazenado(const std::string& caminhoEntrega) {
    std::string caminhoRecibo;
    bool legivel = false;
    if (!localizarRecibo(caminhoEntrega, caminhoRecibo, legivel)) return nullptr;
    return carregarRecibo(caminhoRecibo, caminhoEntrega);
}

// An empty answer has two causes: a drive given up, where nothing more is said, and a readable
// drive without a delivery file, which gets the message here.
std::string P_DemonstrativoEntrega::ObterArquivoReciboDisquete(const std::string& unidade) {
    std::string nome;
    if (!obterNomeArquivoGravadoEntregaZOVDisquete(nome, unidade)) return {};
    if (nome.empty()) mensagem("005340", cESTILO_AVISO, std::string(cSIGLA_MENSAGEM));
    return nome;
}

// True means that the drive was read, even when nome stays empty. nome is cleared before the
// guard, so a failure cannot leave an old path in it.
bool P_DemonstrativoEntrega::obterNomeArquivoGravadoEntregaZOVDisquete(std::string& nome, const std::string& unidade) {
    nome.clear();
    return protegido("P_DemonstrativoEntrega - obterNomeArquivoGravadoEntregaZOVDisquete", false, [&] {
        for (;;) {
            // Asked afresh on each turn, so a drive connected while the message was open is found
            // on retry. When unidade is given, the loop runs once.
            const std::string raiz = unidade.empty() ? drive().cDriveDisquete() : unidade;
            if (raiz.empty()) {
                // No removable drive: the same choice as a drive that cannot be read.
                if (mensagem("005040", Botao::cREPETIR_CANCELAR | Botao::cINFORMACAO) == Botao::cREPETIR) continue;
                // Any answer but retry ends the search.
                return false;
            }
            const std::string pasta = drive().incluiBarraFinalCaminho(raiz);
            std::string padrao = pasta + "*." + std::string(P_Demonstrativo::cTIPO_ARQUIVO_DEMONSTRATIVO);
            // As with the receipt, the text goes in as a full pattern and comes back as the bare
            // name of a match, or empty. Only the extension has been matched so far; the name
            // check is left to ValidarArquivoRecibo.
            if (!arquivo().existeArquivoEmMidia(padrao)) return false;
            if (!padrao.empty()) nome = pasta + padrao;
            return true;
        }
    });
}

}  // namespace zezav
