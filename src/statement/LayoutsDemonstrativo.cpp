/*
 * Holds the column tables of the statement's record families and finds the family of a sheet.
 * layoutRegistro() builds the tables once, on its first call, and returns references that last
 * until the program ends. In each table a field starts where the one before it ends, and the last
 * ends at the record's width, so changing one width moves every later offset and the total.
 * familiaRegistroPorFicha() leads from a sheet number to the family whose layout to ask for, and
 * tipoRegistroFicha() gives the text for the four characters that open each record.
 */
#include "statement/LayoutsDemonstrativo.h"

#include <array>
#include <vector>

namespace zezav {

namespace {

using T = TipoCampo;

// CampoRegistro keeps only a view of its name, so the generated names need storage that outlives
// the layouts; the static array gives it. Entry 0 stays empty so that the line number is the
// index, and a number below 10 gets a zero, as in "Linha01".
const std::array<std::string, cLINHAS_REGISTRO_FICHA + 1>& nomesLinhas() {
    static const auto nomes = [] {
        std::array<std::string, cLINHAS_REGISTRO_FICHA + 1> n;
        for (int i = 1; i <= cLINHAS_REGISTRO_FICHA; ++i) n[static_cast<std::size_t>(i)] = (i < 10 ? "Linha0" : "Linha") + std::to_string(i);
        return n;
    }();
    return nomes;
}

// quantidade amount fields from posicao on, then a filler of "0" to the end of the record.
void areaValores(std::vector<CampoRegistro>& campos, int posicao, int quantidade, int largura) {
    for (int i = 1; i <= quantidade; ++i) campos.push_back({campoLinha(i), posicao + 14 * (i - 1), 14, T::Valor});
    // The filler takes what is left up to the record's width: 30 amounts from 8 would end at 428
    // and leave 80 of 508. At most 35 fit there, since 36 would need 512.
    const int fim = posicao + 14 * quantidade;
    campos.push_back({"Preenchimento", fim, largura - fim, T::Fixo, "0"});
}

// The two period limits are Texto, so they stay blank when empty and read back as they stand,
// while the Data fields are written as "00000000" when empty and read back as "".
LayoutRegistro dadosIniciais() {
    return LayoutRegistro("R01", 96,
                          {{cCampoTipoRegistro, 0, 4, T::Texto},
                           {"CNPJ", 4, 14, T::Texto},
                           {"Periodicidade", 18, 1, T::Texto},
                           {"MesAno", 19, 6, T::Texto},
                           {"PeriodoInicial", 25, 8, T::Texto},
                           {"PeriodoFinal", 33, 8, T::Texto},
                           {"Tipo", 41, 1, T::Texto},
                           {"SituacaoEspecial", 42, 2, T::Zeros},
                           {"DataSituacaoEspecial", 44, 8, T::Data},
                           {"Desenquadramento", 52, 1, T::Texto},
                           {"DataDesenquadramento", 53, 8, T::Data},
                           {"NumeroReciboRetificador", 61, 10, T::Zeros},
                           {"QualificacaoPJ", 71, 2, T::Zeros},
                           {"TipoEntidade", 73, 2, T::Zeros},
                           {"InclusaoSimples", 75, 1, T::Texto},
                           {"DataInclusao", 76, 8, T::Data},
                           {"RegimeApuracao", 84, 1, T::Texto},
                           {"RegimeApuracaoCreditosImportacao", 85, 1, T::Texto},
                           {"AliquotasDiferenciadasContribuinte", 86, 1, T::Texto},
                           {"AliquotasDiferenciadasSubstituto", 87, 1, T::Texto},
                           {"AliquotasUnidadeProdutoContribuinte", 88, 1, T::Texto},
                           {"AliquotasUnidadeProdutoSubstituto", 89, 1, T::Texto},
                           {"AdicaoContribuicaoDiferida", 90, 1, T::Texto},
                           {"DiferimentoContribuicao", 91, 1, T::Texto},
                           {"CreditosTransferidosSucedidas", 92, 1, T::Texto},
                           {"ContribuicoesCreditosDifSucedidas", 93, 1, T::Texto},
                           {"DescontoCreditosTransferidosSucedidas", 94, 1, T::Texto},
                           {"MetodoDeterminacaoCreditos", 95, 1, T::Texto}});
}

// Postal codes and telephone numbers are texts here, at the left of the field with blanks after
// them. A text longer than its field is cut without a failure: a CorreioEletronico of 120
// characters loses its last 5.
LayoutRegistro dadosCadastrais() {
    return LayoutRegistro("R02", 670,
                          {{cCampoTipoRegistro, 0, 4, T::Texto},
                           {"CNPJ", 4, 14, T::Texto},
                           {"NomeEmpresarial", 18, 150, T::Texto},
                           {"NaturezaJuridica", 168, 4, T::Texto},
                           // The economic activity is not kept by the program: always zeros.
                           {"AtividadeEconomica", 172, 7, T::Fixo, "0"},
                           {"TipoLogradouro", 179, 20, T::Texto},
                           {"Logradouro", 199, 150, T::Texto},
                           {"Numero", 349, 6, T::Texto},
                           {"Complemento", 355, 50, T::Texto},
                           {"Bairro", 405, 50, T::Texto},
                           {"UF", 455, 2, T::Texto},
                           {"Municipio", 457, 50, T::Texto},
                           {"CEP", 507, 8, T::Texto},
                           {"DDDTelefone", 515, 4, T::Texto},
                           {"Telefone", 519, 8, T::Texto},
                           {"DDDFax", 527, 4, T::Texto},
                           {"Fax", 531, 8, T::Texto},
                           {"CaixaPostal", 539, 6, T::Texto},
                           {"UFCaixaPostal", 545, 2, T::Texto},
                           {"CEPCaixaPostal", 547, 8, T::Texto},
                           {"CorreioEletronico", 555, 115, T::Texto}});
}

// Two runs of person data, from 4 and from 309. The second has 17 more characters after the CPF,
// for CRCResponsavel and UFCRCResponsavel, so names and CPFs lie 305 apart but the fields from the
// telephone code on lie 322 apart.
LayoutRegistro representanteResponsavel() {
    return LayoutRegistro("R03", 631,
                          {{cCampoTipoRegistro, 0, 4, T::Texto},
                           {"NomeRepresentante", 4, 150, T::Texto},
                           {"CPFRepresentante", 154, 11, T::Texto},
                           {"DDDTelefoneRepresentante", 165, 4, T::Texto},
                           {"TelefoneRepresentante", 169, 8, T::Texto},
                           {"RamalRepresentante", 177, 5, T::Texto},
                           {"DDDFaxRepresentante", 182, 4, T::Texto},
                           {"FaxRepresentante", 186, 8, T::Texto},
                           {"CorrreioEletronicoRepresentante", 194, 115, T::Texto},
                           {"NomeResponsavel", 309, 150, T::Texto},
                           {"CPFResponsavel", 459, 11, T::Texto},
                           {"CRCResponsavel", 470, 15, T::Texto},
                           {"UFCRCResponsavel", 485, 2, T::Texto},
                           {"DDDTelefoneResponsavel", 487, 4, T::Texto},
                           {"TelefoneResponsavel", 491, 8, T::Texto},
                           {"RamalResponsavel", 499, 5, T::Texto},
                           {"DDDFaxResponsavel", 504, 4, T::Texto},
                           {"FaxResponsavel", 508, 8, T::Texto},
                           {"CorrreioEletronicoResponsavel", 516, 115, T::Texto}});
}

LayoutRegistro cadastroProduto() {
    return LayoutRegistro("CadastroProduto", 13, {{cCampoTipoRegistro, 0, 4, T::Texto}, {"Codigo", 4, 9, T::Zeros}});
}

LayoutRegistro linhaFicha() {
    std::vector<CampoRegistro> c{{cCampoTipoRegistro, 0, 4, T::Texto}, {"Mes", 4, 2, T::Zeros}, {"Coluna", 6, 2, T::Zeros}};
    areaValores(c, 8, cLINHAS_REGISTRO_FICHA, 508);
    return LayoutRegistro("LinhaFicha", 508, std::move(c));
}

// Bloco takes two characters more than a LinhaFicha record has before its amounts, so they start
// at 10 instead of 8 in the same width of 508. cLINHAS_BLOCO_CONTROLE must not exceed
// cLINHAS_REGISTRO_FICHA, or campoLinha() returns empty names.
LayoutRegistro controleCredito() {
    std::vector<CampoRegistro> c{{cCampoTipoRegistro, 0, 4, T::Texto},
                                 {"Bloco", 4, 2, T::Zeros},
                                 {"Mes", 6, 2, T::Zeros},
                                 {"Coluna", 8, 2, T::Zeros}};
    areaValores(c, 10, cLINHAS_BLOCO_CONTROLE, 508);
    return LayoutRegistro("ControleCredito", 508, std::move(c));
}

// Column 02 has two fields, one per kind of sheet, because an amount has 2 decimals in 14 places
// and a quantity 3 in 12. A field left unwritten stays at zero, the form the builder starts with.
LayoutRegistro calculoProduto() {
    return LayoutRegistro("CalculoProduto", 76,
                          {{cCampoTipoRegistro, 0, 4, T::Texto},
                           {"Codigo", 4, 9, T::Zeros},
                           {"Mes", 13, 2, T::Zeros},
                           {"VendasValor", 15, 14, T::Valor},        // column 01
                           {"BaseCalculo", 29, 14, T::Valor},        // column 02 of the differentiated-rate sheets
                           {"VendasQuantidade", 43, 12, T::Quantidade},  // column 02 of the per-unit sheets
                           {"Aliquota", 55, 7, T::Aliquota},         // column 03
                           {"ValorApurado", 62, 14, T::Valor}});     // column 04
}

// IDEvento is ZerosOuBrancos, so no event leaves two blanks where a Zeros field would show "00";
// an empty DataEvento next to it becomes eight zeros instead. The width of Ordem also sets the
// limit that maximoRegistrosLista() gives for this family.
LayoutRegistro listaCredito() {
    return LayoutRegistro("ListaCredito", 164,
                          {{cCampoTipoRegistro, 0, 4, T::Texto},
                           {"Mes", 4, 2, T::Zeros},
                           {"Ano", 6, 4, T::Zeros},
                           {"Ordem", 10, 3, T::Zeros},
                           {"CNPJSucedida", 13, 14, T::Texto},
                           {"IDEvento", 27, 2, T::ZerosOuBrancos},
                           {"DataEvento", 29, 8, T::Data},
                           {"CodTipoCredito", 37, 1, T::Texto},
                           {"ContribuicaoAdicionada", 38, 14, T::Valor},
                           {"ContribuicaoDiferida", 52, 14, T::Valor},
                           {"CreditoAdicionado", 66, 14, T::Valor},
                           {"CreditoApuradoMes", 80, 14, T::Valor},
                           {"CreditoApuradoTotal", 94, 14, T::Valor},
                           {"CreditoDescontado", 108, 14, T::Valor},
                           {"CreditoDiferidoMesesAnteriores", 122, 14, T::Valor},
                           {"CreditoDiferidoMes", 136, 14, T::Valor},
                           {"SaldoDisponivel", 150, 14, T::Valor}});
}

LayoutRegistro retido() {
    return LayoutRegistro("Retido", 68,
                          {{cCampoTipoRegistro, 0, 4, T::Texto},
                           {"Ordem", 4, 4, T::Zeros},
                           {"CNPJPagadora", 8, 14, T::Texto},
                           {"CodReceita", 22, 4, T::Zeros},
                           {"BaseCalculo", 26, 14, T::Valor},
                           {"PisPasepRetido", 40, 14, T::Valor},
                           {"CofinsRetida", 54, 14, T::Valor}});
}

// The same fields as Retido, but Ordem has 3 digits instead of 4, so every later field starts one
// character earlier. familiaRegistroPorFicha() gives Retido for "30" and does not return this
// family, so RetidoAte210 must be asked for explicitly.
LayoutRegistro retidoAte210() {
    return LayoutRegistro("RetidoAte210", 67,
                          {{cCampoTipoRegistro, 0, 4, T::Texto},
                           {"Ordem", 4, 3, T::Zeros},
                           {"CNPJPagadora", 7, 14, T::Texto},
                           {"CodReceita", 21, 4, T::Zeros},
                           {"BaseCalculo", 25, 14, T::Valor},
                           {"PisPasepRetido", 39, 14, T::Valor},
                           {"CofinsRetida", 53, 14, T::Valor}});
}

struct FamiliaFichas {
    FamiliaRegistro familia;
    std::vector<std::string_view> fichas;
};

// Sheet numbers of each family, in the order the stored-file writer tests them.
const std::vector<FamiliaFichas>& familiasFichas() {
    static const std::vector<FamiliaFichas> f{
        {FamiliaRegistro::DadosIniciais, {"01"}},
        {FamiliaRegistro::DadosCadastrais, {"02"}},
        {FamiliaRegistro::RepresentanteResponsavel, {"03"}},
        {FamiliaRegistro::CadastroProduto, {"04A", "04B", "05A", "05B"}},
        {FamiliaRegistro::LinhaFicha,
         {"06A", "06B", "07A", "07B", "08A", "08B", "08C", "15A", "15B", "16A", "16B", "17A", "17B", "18A", "18B",
          "18C", "25A", "25B"}},
        {FamiliaRegistro::ControleCredito, {"14", "24"}},
        {FamiliaRegistro::CalculoProduto, {"09A", "09B", "10A", "10B", "19A", "19B", "20A", "20B"}},
        {FamiliaRegistro::ListaCredito,
         {"11", "12", "13A", "13B", "21", "22", "23A", "23B", "26A", "26B", "27A", "27B", "28A", "28B", "29A",
          "29B"}},
        {FamiliaRegistro::Retido, {"30"}},
    };
    return f;
}

}  // namespace

const LayoutRegistro& layoutRegistro(FamiliaRegistro familia) {
    // Nenhuma gets a layout of width 0 without fields, so a reference can be returned in every
    // case. A builder made from it holds an empty record, and campo() reports a failure for each
    // name.
    static const LayoutRegistro vazio("Nenhuma", 0, {});
    static const LayoutRegistro r01 = dadosIniciais(), r02 = dadosCadastrais(), r03 = representanteResponsavel(),
                                cadastro = cadastroProduto(), linha = linhaFicha(), controle = controleCredito(),
                                calculo = calculoProduto(), credito = listaCredito(), ret = retido(),
                                retAte210 = retidoAte210();
    switch (familia) {
    case FamiliaRegistro::DadosIniciais: return r01;
    case FamiliaRegistro::DadosCadastrais: return r02;
    case FamiliaRegistro::RepresentanteResponsavel: return r03;
    case FamiliaRegistro::CadastroProduto: return cadastro;
    case FamiliaRegistro::LinhaFicha: return linha;
    case FamiliaRegistro::ControleCredito: return controle;
    case FamiliaRegistro::CalculoProduto: return calculo;
    case FamiliaRegistro::ListaCredito: return credito;
    case FamiliaRegistro::Retido: return ret;
    case FamiliaRegistro::RetidoAte210: return retAte210;
    case FamiliaRegistro::Nenhuma: break;
    }
    return vazio;
}

// The whole text must match: "04A" gives CadastroProduto, while "04" or "4A" gives Nenhuma.
FamiliaRegistro familiaRegistroPorFicha(std::string_view numeroFicha) {
    for (const auto& f : familiasFichas())
        for (auto n : f.fichas)
            if (n == numeroFicha) return f.familia;
    return FamiliaRegistro::Nenhuma;
}

// Blanks bring a short type to 4 characters: "01" gives "R01 " and "04A" gives "R04A". The
// trailing blank belongs to it, so it compares equal to texto() of the field and not to aparado().
std::string tipoRegistroFicha(std::string_view numeroFicha) {
    std::string tipo = "R" + std::string(numeroFicha);
    if (tipo.size() < 4) tipo.append(4 - tipo.size(), ' ');
    return tipo;
}

int maximoRegistrosLista(FamiliaRegistro familia) {
    // RetidoAte210 answers with the limit of Retido, whose Ordem has 4 digits, and not with that
    // of its own 3.
    if (familia == FamiliaRegistro::RetidoAte210) familia = FamiliaRegistro::Retido;
    const CampoRegistro* ordem = layoutRegistro(familia).campo("Ordem");
    if (!ordem) return 0;
    int maximo = 0;
    // One 9 is added per digit of Ordem: 3 digits give 9, 99, 999, and the 4 of Retido give 9999.
    // Families without the field have returned 0 before.
    for (int i = 0; i < ordem->largura; ++i) maximo = maximo * 10 + 9;
    return maximo;
}

std::string_view campoLinha(int linha) {
    // An invalid line gives an empty name, which the builder reports as an unknown field, and the
    // array is not read outside its bounds.
    if (linha < 1 || linha > cLINHAS_REGISTRO_FICHA) return {};
    return nomesLinhas()[static_cast<std::size_t>(linha)];
}

}  // namespace zezav
