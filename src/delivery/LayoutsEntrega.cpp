/*
 * Describes the fixed-width records of delivery and receipt files as tables of named fields, each
 * with a zero-based offset, a width and a kind, and hands a table out by its family. The builder
 * functions run once, on the first request, and later requests share the same constant objects. In
 * the tables written out here each field starts where the one before it ends, and the last one
 * ends at the record width, so widening a field means moving all that follow it. A separate reader
 * cuts a field out of raw bytes by looking its name up in such a table.
 */
#include "delivery/LayoutsEntrega.h"

#include <vector>

#include "statement/LayoutsDemonstrativo.h"

namespace zezav {

namespace {

using T = TipoCampo;

// The company name appears twice: 60 characters at 39 and 150 characters at 202. The second ends
// at 352, where RegimeApuracao begins, and the last field ends at 361 + 3 = 364, the record width.
// The two blank fillers carry different names because fields are looked up by name.
LayoutRegistro cabecalho() {
    return LayoutRegistro("DEC", 364,
                          {{"Sigla", 0, 8, T::Texto},
                           {"Brancos1", 8, 4, T::Fixo, " "},
                           {"Ano", 12, 4, T::Texto},
                           {"CodigoDemonstrativo", 16, 4, T::Texto},
                           {"Tipo", 20, 1, T::Texto},
                           {"CNPJ", 21, 14, T::Texto},
                           {"TipoNI", 35, 1, T::Texto},
                           {"Versao", 36, 3, T::Texto},
                           {"NomeEmpresarialResumido", 39, 60, T::Texto},
                           {"UF", 99, 2, T::Texto},
                           {"NumeroRecibo", 101, 10, T::Texto},
                           {"IndicadorCertificacao", 111, 1, T::Texto},
                           {"SituacaoEspecial", 112, 2, T::Texto},
                           {"CPFRepresentante", 114, 11, T::Texto},
                           {"MesAno", 125, 6, T::Texto},  // MMAAAA
                           {"NumeroReciboRetificado", 131, 10, T::Zeros},
                           {"DataSituacaoEspecial", 141, 8, T::Texto},  // DDMMAAAA
                           {"PeriodoInicial", 149, 8, T::Texto},        // DDMMAAAA
                           {"PeriodoFinal", 157, 8, T::Texto},          // DDMMAAAA
                           {"BCM", 165, 14, T::Valor},
                           {"NumeroNotificacaoMulta", 179, 14, T::Texto},
                           {"DataVersao", 193, 8, T::Texto},  // ddMMyyyy
                           {"FormulaBCM", 201, 1, T::Texto},
                           {"NomeEmpresarial", 202, 150, T::Texto},
                           {"RegimeApuracao", 352, 1, T::Texto},
                           {"DVRecibo", 353, 2, T::Texto},
                           {"Brancos2", 355, 6, T::Fixo, " "},
                           {"VersaoDesenvolvimento", 361, 3, T::Texto}});
}

LayoutRegistro parametros() {
    return LayoutRegistro("RPAR", 186,
                          {{cCampoTipo, 0, 4, T::Texto}, {"Mes", 4, 2, T::Zeros}, {"ListaParametros", 6, 180, T::Texto}});
}

LayoutRegistro encerramento() {
    return LayoutRegistro("T9", 233,
                          {{cCampoTipo, 0, 2, T::Texto},
                           {"QuantidadeRegistros", 2, 5, T::Zeros},
                           {"Brancos", 7, 226, T::Fixo, " "}});
}

// The count has three digits here against five in the other T9 table, and the filler is two
// characters longer, so both records stay 233 wide. Length therefore can't tell them apart, and
// the caller must choose the right one: a count stored as 00123 would be read through this table
// as 001.
LayoutRegistro encerramentoAntes200() {
    return LayoutRegistro("T9", 233,
                          {{cCampoTipo, 0, 2, T::Texto},
                           {"QuantidadeRegistros", 2, 3, T::Zeros},
                           {"Brancos", 5, 228, T::Fixo, " "}});
}

// The type takes four characters, so CNPJ starts at 4. In R9, HC, RC and TC the type takes two and
// CNPJ starts at 2.
LayoutRegistro reciboCabecalho() {
    return LayoutRegistro("REC1", 211,
                          {{cCampoTipo, 0, 4, T::Texto},
                           {"CNPJ", 4, 14, T::Texto},
                           {"Periodicidade", 18, 1, T::Texto},
                           {"NomeEmpresarial", 19, 150, T::Texto},
                           {"AnoTrimestre", 169, 6, T::Texto},
                           {"TipoDemonstrativo", 175, 1, T::Texto},
                           {"SituacaoEspecial", 176, 2, T::Texto},
                           {"DataDoEvento", 178, 8, T::Texto},
                           {"Desenquadramento", 186, 1, T::Texto},
                           {"DataDoDesenquadramento", 187, 8, T::Texto},
                           {"PeriodoInicial", 195, 8, T::Texto},
                           {"PeriodoFinal", 203, 8, T::Texto}});
}

// The offsets are computed from the order of cCamposValoresRecibo, so reordering that list moves
// the amounts within the record. Starting after the four-character type, they fall at 4, 18, 32
// and so on. The width of 130 fits nine of them, since 4 + 9 * 14 = 130, and must change along
// with the length of the list.
LayoutRegistro reciboValores() {
    std::vector<CampoRegistro> c{{cCampoTipo, 0, 4, T::Texto}};
    int posicao = 4;
    // Amounts are copied from the summary records as they stand: text fields.
    for (auto nome : cCamposValoresRecibo) {
        c.push_back({nome, posicao, 14, T::Texto});
        posicao += 14;
    }
    return LayoutRegistro("REC2", 130, std::move(c));
}

// REC3 is R03 with another type: the representative's and the accountant's fields at R03's
// offsets, so the two can never disagree.
LayoutRegistro reciboRepresentante() {
    const LayoutRegistro& r03 = layoutRegistro(FamiliaRegistro::RepresentanteResponsavel);
    std::vector<CampoRegistro> c;
    // Only the type field is replaced, taking the name this family uses for it. The other fields
    // are copied with their offsets, so a change to R03 carries over here without an edit.
    for (const auto& campo : r03.campos()) c.push_back(campo.nome == cCampoTipoRegistro ? CampoRegistro{cCampoTipo, 0, 4, T::Texto} : campo);
    return LayoutRegistro("REC3", r03.largura(), std::move(c));
}

LayoutRegistro reciboTrailler() {
    return LayoutRegistro("R9", 29,
                          {{cCampoTipo, 0, 2, T::Texto},
                           {"CNPJ", 2, 14, T::Texto},
                           {"QuantidadeRegistrosRecibo", 16, 3, T::Zeros},
                           {"ValorAcumulado", 19, 10, T::Texto}});
}

// HC, RC, NC and TC all keep the verification value in their last ten characters and under the
// same name, so one lookup by name works for the four of them even though the offset differs: 16,
// 121, 252 and 48.
LayoutRegistro hc() {
    return LayoutRegistro("HC", 26,
                          {{cCampoTipo, 0, 2, T::Texto}, {"CNPJ", 2, 14, T::Texto}, {cCampoValorVerificacao, 16, 10, T::Texto}});
}

LayoutRegistro rc() {
    return LayoutRegistro("RC", 131,
                          {{cCampoTipo, 0, 2, T::Texto},
                           {"CNPJ", 2, 14, T::Texto},
                           {"DataRecepcao", 16, 8, T::Texto},  // DDMMAAAA
                           {"HoraRecepcao", 24, 6, T::Texto},  // HHMMSS
                           {"LocalRecepcao", 30, 25, T::Texto},
                           {"NumeroRemessa", 55, 4, T::Texto},
                           {"AssinaturaEletronica", 59, 10, T::Texto},
                           {"Reservado1", 69, 8, T::Texto},
                           {"NIAssinaturaDeclaracao", 77, 14, T::Texto},
                           {"Reservado2", 91, 30, T::Texto},
                           {cCampoValorVerificacao, 121, 10, T::Texto}});
}

// Unlike HC, RC and TC, this record has no CNPJ field, so asking campoBruto for one gives an empty
// string.
LayoutRegistro nc() {
    return LayoutRegistro("NC", 262,
                          {{cCampoTipo, 0, 2, T::Texto},
                           {"ModeloMulta", 2, 1, T::Texto},
                           {"QtdMesesAtraso", 3, 2, T::Texto},
                           {"ValorMulta", 5, 14, T::Texto},
                           {"MultaMinima", 19, 1, T::Texto},
                           {"DataVencimentoMulta", 20, 8, T::Texto},
                           {"ValorMultaDARF", 28, 14, T::Texto},
                           {"DataApuracao", 42, 8, T::Texto},
                           {"DataFinalEntrega", 50, 8, T::Texto},
                           {"MatriculaAuditor", 58, 8, T::Texto},
                           {"MunicipioAuditor", 66, 50, T::Texto},
                           {"NomeAuditor", 116, 60, T::Texto},
                           {"FuncaoAuditor", 176, 50, T::Texto},
                           {"CodigoDelegaciaCNPJ", 226, 7, T::Texto},
                           {"CodigoMunicipioCNPJ", 233, 4, T::Texto},
                           {"Reservado", 237, 15, T::Texto},
                           {cCampoValorVerificacao, 252, 10, T::Texto}});
}

LayoutRegistro tc() {
    return LayoutRegistro("TC", 58,
                          {{cCampoTipo, 0, 2, T::Texto},
                           {"CNPJ", 2, 14, T::Texto},
                           {"Reservado", 16, 32, T::Texto},
                           {cCampoValorVerificacao, 48, 10, T::Texto}});
}

}  // namespace

// The returned reference stays valid until the program ends, so callers may keep it. Building on
// first call also means that the R03 layout, which REC3 copies, is requested only then and not
// during program start.
const LayoutRegistro& layoutEntrega(FamiliaEntrega familia) {
    static const LayoutRegistro dec = cabecalho(), rpar = parametros(), t9 = encerramento(), t9Antes200 = encerramentoAntes200(), rec1 = reciboCabecalho(),
                                rec2 = reciboValores(), rec3 = reciboRepresentante(), r9 = reciboTrailler(),
                                regHC = hc(), regRC = rc(), regNC = nc(), regTC = tc();
    switch (familia) {
    case FamiliaEntrega::Cabecalho: return dec;
    case FamiliaEntrega::Parametros: return rpar;
    case FamiliaEntrega::Encerramento: return t9;
    case FamiliaEntrega::EncerramentoAntes200: return t9Antes200;
    case FamiliaEntrega::ReciboCabecalho: return rec1;
    case FamiliaEntrega::ReciboValores: return rec2;
    case FamiliaEntrega::ReciboRepresentante: return rec3;
    case FamiliaEntrega::ReciboTrailler: return r9;
    case FamiliaEntrega::HC: return regHC;
    case FamiliaEntrega::RC: return regRC;
    case FamiliaEntrega::NC: return regNC;
    case FamiliaEntrega::TC: return regTC;
    }
    // Reached only by a value without a case above, which then gets the header layout. A new
    // family needs both a static object and a case, or its records would be cut at the header's
    // offsets.
    return dec;
}

// Gives the field's characters as they stand, without trimming or conversion, at the field's full
// width even when the record is short. With RPAR and a record of five bytes, Mes (offset 4, width
// 2) comes back as the fifth byte followed by one blank.
std::string campoBruto(const LayoutRegistro& layout, std::string_view bytes, std::string_view nome) {
    const CampoRegistro* c = layout.campo(nome);
    // An unknown name gives an empty string, which differs from a known field missing from the
    // bytes: that one gives blanks.
    if (!c) return {};
    std::string r(c->largura > 0 ? static_cast<std::size_t>(c->largura) : 0, ' ');
    const auto inicio = static_cast<std::size_t>(c->posicao);
    // substr throws when the start lies beyond the end, so a record that stops before the field
    // skips the copy and leaves the blanks.
    if (inicio < bytes.size()) {
        std::string_view parte = bytes.substr(inicio, r.size());
        // substr may return fewer characters than the width. Replacing just that many keeps the
        // result's length and the blanks on the right.
        r.replace(0, parte.size(), parte);
    }
    return r;
}

}  // namespace zezav
