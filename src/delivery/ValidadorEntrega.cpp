// The delivery file validator.
#include "core/S_Arquivo.h"
#include "core/S_Zivuda.h"
#include "core/Texto.h"
#include "core/ValorVerificacao.h"
#include "delivery/EntregaRegistros.h"
#include "delivery/LayoutsEntrega.h"
#include "delivery/P_DemonstrativoEntrega.h"
#include "reference/S_Calendario.h"
#include "statement/LayoutsDemonstrativo.h"

namespace zezav {

namespace {

// The records a complete file must hold, each at least once.
enum Visto { R01, R02, R03, RPAR, T9, REC1, REC2, REC3, R9, cVISTOS };

// Pads on the left: 7 at width 5 gives "00007". A wider number is returned whole, never cut, so
// 123456 at width 5 keeps its six digits.
std::string comZeros(std::size_t valor, std::size_t largura) {
    std::string t = std::to_string(valor);
    return t.size() < largura ? std::string(largura - t.size(), '0') + t : t;
}

// Empty text counts as blank too. The optional state fields use this to tell "not filled in" from
// a wrong value.
bool branco(std::string_view t) { return t.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

// Checks the header against the file's name, then walks the records once, testing each one's
// width, the fields that repeat the key and the check value; the first mismatch gives false. The
// output texts are written along the way, VersaoCompilacao from the header and the other two from
// R02, so they may already hold values when the result is false. Use them only after true.
bool P_DemonstrativoEntrega::ValidaDemonstrativoGravadoZOV(const std::string& caminho, std::string& VersaoCompilacao,
                                                           std::string& CNPJ, std::string& NomeEmpresarial) {
    return protegido("P_DemonstrativoEntrega - ValidaDemonstrativoGravadoZOV", false, [&] {
        // The name first: a file of any other name is simply not a delivery file.
        const auto chave = obterChaveNomeArquivoEntrega(caminho);
        if (!chave) return false;
        std::string bytes;
        if (!lerBytesArquivo(caminho, bytes)) return false;
        const RegistrosEntrega registros = separarRegistros(bytes);

        // The header.
        constexpr std::size_t cCABECALHO = 364, cVALOR = cTAMANHO_VALOR_VERIFICACAO;
        // The exact size is tested first because the cuts at cCABECALHO below rely on it.
        if (registros.linhas.empty() || registros.linhas[0].size() != cCABECALHO + cVALOR) return false;
        const std::string_view registro1 = registros.linhas[0];
        const std::string cabecalho(registro1.substr(0, cCABECALHO));
        std::uint32_t descartavel = 0;
        // The header's value covers the name from NomeArquivoDOS, in Windows-1252, followed by the
        // 364 header characters, so it ties the header to the file's name. The running value goes
        // to descartavel and is dropped: the records start their own chain from 0.
        if (registro1.substr(cCABECALHO) !=
            S_Zivuda::calculaHashcodeBytes(paraWindows1252(S_Zivuda::NomeArquivoDOS(caminho)) + cabecalho, descartavel))
            return false;
        const LayoutRegistro& dec = layoutEntrega(FamiliaEntrega::Cabecalho);
        // Filled before the identity checks, so the caller gets the version even when the program
        // or layout version differs.
        VersaoCompilacao = deWindows1252(campoBruto(dec, cabecalho, "VersaoDesenvolvimento"));
        if (aparar(campoBruto(dec, cabecalho, "Sigla")) != mIdentidade.sigla) return false;
        if (campoBruto(dec, cabecalho, "Versao") != mIdentidade.versao) return false;
        // From here the header must repeat what the file's name says, field by field; a rectifying
        // statement is "1" and any other "0".
        if (campoBruto(dec, cabecalho, "CNPJ") != chave->CNPJ) return false;
        if (campoBruto(dec, cabecalho, "Tipo") != (chave->Retificador ? "1" : "0")) return false;
        if (campoBruto(dec, cabecalho, "SituacaoEspecial") != chave->SituacaoEspecial) return false;
        if (campoBruto(dec, cabecalho, "MesAno") != chave->MMAAAA) return false;
        if (!ufValida(campoBruto(dec, cabecalho, "UF"))) return false;
        // Kept until REC1, because the value it must equal is only known once the records before
        // that one have been chained.
        const std::string numeroRecibo = campoBruto(dec, cabecalho, "NumeroRecibo");

        // The records, each sealed on one chain that starts after the header.
        const LayoutRegistro& r01 = layoutRegistro(FamiliaRegistro::DadosIniciais);
        const LayoutRegistro& r02 = layoutRegistro(FamiliaRegistro::DadosCadastrais);
        const LayoutRegistro& r03 = layoutRegistro(FamiliaRegistro::RepresentanteResponsavel);
        // Starts all false; each recognised record type sets its own mark, and the marks are read
        // after the loop.
        bool vistos[cVISTOS] = {};
        // acumulado carries the chain from record to record and textoAcumulado is its text form,
        // so both live outside the loop.
        std::uint32_t acumulado = 0;
        std::string textoAcumulado;
        // Two separate counts: demonstrativo is checked by T9 and recibo by R9. Neither closing
        // record counts itself.
        std::size_t demonstrativo = 0, recibo = 0;
        // Starts at 1 because record 0 is the header, already checked.
        for (std::size_t i = 1; i < registros.linhas.size(); ++i) {
            const std::string_view r = registros.linhas[i];
            // An empty record ends the file.
            if (r.empty()) break;
            const std::string_view tipo = r.substr(0, 4);
            auto largura = [&](std::size_t semValor) { return r.size() == semValor + cVALOR; };
            if (tipo == "R01 ") {
                // The width test comes first so that the fields are read only from a record of
                // full length. R01 holds the month year first, unlike the name and the header:
                // "202403" must become "032024" before it is compared.
                if (!largura(r01.largura()) || campoBruto(r01, r, "CNPJ") != chave->CNPJ ||
                    campoBruto(r01, r, "Periodicidade") != chave->Periodicidade ||
                    campoBruto(r01, r, "Tipo") != (chave->Retificador ? "1" : "0") ||
                    campoBruto(r01, r, "SituacaoEspecial") != chave->SituacaoEspecial ||
                    S_Calendario::converteAAAAMMemMMAAAA(campoBruto(r01, r, "MesAno")) != chave->MMAAAA)
                    return false;
                ++demonstrativo;
                vistos[R01] = true;
            } else if (tipo == "R02 ") {
                if (!largura(r02.largura()) || campoBruto(r02, r, "CNPJ") != chave->CNPJ || !ufValida(campoBruto(r02, r, "UF")))
                    return false;
                // The post-box state is optional: blank passes, anything else must be a valid
                // state. The state of the address itself, tested above, may not be blank.
                const std::string ufCaixa = campoBruto(r02, r, "UFCaixaPostal");
                if (!branco(ufCaixa) && !ufValida(ufCaixa)) return false;
                // The file is in Windows-1252, so the texts are converted before they go to the
                // caller.
                CNPJ = deWindows1252(campoBruto(r02, r, "CNPJ"));
                NomeEmpresarial = deWindows1252(campoBruto(r02, r, "NomeEmpresarial"));
                ++demonstrativo;
                vistos[R02] = true;
            } else if (tipo == "R03 ") {
                // The state of the CRC registration is optional in the same way.
                const std::string ufCRC = campoBruto(r03, r, "UFCRCResponsavel");
                if (!largura(r03.largura()) || (!branco(ufCRC) && !ufValida(ufCRC))) return false;
                ++demonstrativo;
                vistos[R03] = true;
            } else if (tipo == S_Zivuda::cTipoParametro) {
                // The parameter record is counted with the statement's records, so T9's quantity
                // includes it.
                if (!largura(layoutEntrega(FamiliaEntrega::Parametros).largura())) return false;
                ++demonstrativo;
                vistos[RPAR] = true;
            } else if (tipo == S_Zivuda::cTipoHeaderRecibo) {
                // REC1 follows T9: the chain up to here is the header's receipt number.
                if (!largura(layoutEntrega(FamiliaEntrega::ReciboCabecalho).largura()) || textoAcumulado != numeroRecibo)
                    return false;
                // Receipt records have their own count: one each of REC1, REC2 and REC3 makes R9
                // expect "003".
                ++recibo;
                vistos[REC1] = true;
            } else if (tipo == S_Zivuda::cTipoRegistro2Recibo) {
                if (!largura(layoutEntrega(FamiliaEntrega::ReciboValores).largura())) return false;
                ++recibo;
                vistos[REC2] = true;
            } else if (tipo == S_Zivuda::cTipoRegistro3Recibo) {
                if (!largura(layoutEntrega(FamiliaEntrega::ReciboRepresentante).largura())) return false;
                ++recibo;
                vistos[REC3] = true;
            } else if (FamiliaRegistro f = tipo.size() == 4 && tipo[0] == 'R'
                                               ? familiaRegistroPorFicha(aparar(tipo.substr(1)))
                                               : FamiliaRegistro::Nenhuma;
                       f != FamiliaRegistro::Nenhuma && f != FamiliaRegistro::DadosIniciais &&
                       f != FamiliaRegistro::DadosCadastrais && f != FamiliaRegistro::RepresentanteResponsavel &&
                       tipo == tipoRegistroFicha(aparar(tipo.substr(1)))) {
                // A sheet record, at its family's width.
                if (!largura(layoutRegistro(f).largura())) return false;
                // Sheet records enter T9's quantity but have no mark in vistos, so a file without
                // any can still be complete. The last condition above accepts a type only when it
                // is written exactly as tipoRegistroFicha writes it.
                ++demonstrativo;
            } else if (r.substr(0, 2) == S_Zivuda::cCodigoEncerramento) {
                // The quantity covers the records read so far: R01, R02, R03, the parameter record
                // and two sheet records need "00006".
                const LayoutRegistro& t9 = layoutEntrega(FamiliaEntrega::Encerramento);
                if (!largura(t9.largura()) || campoBruto(t9, r, "QuantidadeRegistros") != comZeros(demonstrativo, 5))
                    return false;
                vistos[T9] = true;
            } else if (r.substr(0, 2) == S_Zivuda::cTipoTraillerRecibo) {
                // textoAcumulado has not yet taken in R9 itself, so ValorAcumulado must equal the
                // chain as it stood after the record before it.
                const LayoutRegistro& r9 = layoutEntrega(FamiliaEntrega::ReciboTrailler);
                if (!largura(r9.largura()) || campoBruto(r9, r, "QuantidadeRegistrosRecibo") != comZeros(recibo, 3) ||
                    campoBruto(r9, r, "ValorAcumulado") != textoAcumulado)
                    return false;
                vistos[R9] = true;
            } else {
                // An unknown type fails the whole file; nothing is skipped.
                return false;
            }
            // The record's own check value; the chain goes on over it.
            const std::string_view semValor = r.substr(0, r.size() - cVALOR);
            // Each branch that gets here has confirmed the width, so taking cVALOR off the size
            // cannot go below zero. acumulado is both read and updated by the call, so a record's
            // value depends on all the records before it as well as its own text.
            if (r.substr(r.size() - cVALOR) != S_Zivuda::calculaHashcodeBytes(semValor, acumulado)) return false;
            // Updated only after the record has passed, so that the next one, REC1 or R9 in
            // particular, compares against the chain without itself.
            textoAcumulado = formatarValorVerificacao(acumulado);
        }
        // Catches a file that stops early: if it ends before R9, every record read may be right
        // and the result is still false.
        for (bool v : vistos)
            if (!v) return false;
        return true;
    });
}

}  // namespace zezav
