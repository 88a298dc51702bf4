/*
 * Describes the text fields of two forms as constant tables and converts between what a control
 * shows and what the sheet stores. A form finds its row with campoTexto and passes the row's saida
 * to textoAoSair to get the text to write. The two list fields work by position:
 * indiceTipoLogradouro and indiceUF turn a stored value into an index, with -1 for no match. No
 * state is kept apart from the two tables.
 */
#include "sheets/identification/CamposFormulario.h"

#include "core/S_Form.h"
#include "core/Texto.h"
#include "reference/S_TipoLogradouro.h"
#include "reference/S_UF.h"

namespace zezav {

namespace {

constexpr int cTEXTO = S_Form::cTIPO_CAMPO_TEXTO(), cNUMERO = S_Form::cTIPO_CAMPO_NUMERO();
using S = SaidaCampo;

}  // namespace

const std::vector<CampoTextoFicha>& camposTextoFicha02() {
    // Built on the first call and kept until the program ends, so a pointer that campoTexto
    // returns into this table stays valid.
    static const std::vector<CampoTextoFicha> c = {
        {"txtNome", "NomeEmpresarial", "Nome Empresarial", 150, cTEXTO, S::Aparado},
        {"txtLogradouro", "Logradouro", "Logradouro", 150, cTEXTO, S::Aparado},
        {"txtNumero", "Numero", "Número", 6, cTEXTO, S::Aparado},
        {"txtComplemento", "Complemento", "Complemento", 50, cTEXTO, S::Aparado},
        {"txtBairro", "Bairro", "Bairro/Distrito", 50, cTEXTO, S::Aparado},
        {"txtMunicipio", "Municipio", "Município", 50, cTEXTO, S::Aparado},
        {"txtDDDTel", "DDDTelefone", "DDD", 4, cNUMERO, S::Inalterado},
        {"txtTelefone", "Telefone", "Telefone", 8, cNUMERO, S::Inalterado},
        {"txtDDDFax", "DDDFax", "DDD", 4, cNUMERO, S::Inalterado},
        {"txtFax", "Fax", "Fax", 8, cNUMERO, S::Inalterado},
        {"txtCxPostal", "CaixaPostal", "Caixa Postal", 6, cNUMERO, S::Inalterado},
        {"txtEmail", "CorreioEletronico", "Correio Eletrônico", 115, cTEXTO, S::Aparado},
    };
    return c;
}

const std::vector<CampoTextoFicha>& camposTextoFicha03() {
    // txtCRCResp takes the text filter yet is Inalterado, so blanks typed around it reach the
    // property, unlike in the other text fields here.
    static const std::vector<CampoTextoFicha> c = {
        {"txtNomePJ", "NomeRepresentante", "Nome", 150, cTEXTO, S::Aparado},
        {"txtDDDTelPJ", "DDDTelefoneRepresentante", "DDD", 4, cNUMERO, S::Inalterado},
        {"txtTelefonePJ", "TelefoneRepresentante", "Telefone", 8, cNUMERO, S::Inalterado},
        {"txtRamalPJ", "RamalRepresentante", "Ramal", 5, cNUMERO, S::Inalterado},
        {"txtDDDFaxPJ", "DDDFaxRepresentante", "DDD", 4, cNUMERO, S::Inalterado},
        {"txtFaxPJ", "FaxRepresentante", "Fax", 8, cNUMERO, S::Inalterado},
        {"txtEmailPJ", "CorrreioEletronicoRepresentante", "Correio Eletrônico", 115, cTEXTO, S::Aparado},
        {"txtNomeResp", "NomeResponsavel", "Nome", 150, cTEXTO, S::Aparado},
        {"txtCRCResp", "CRCResponsavel", "CRC", 15, cTEXTO, S::Inalterado},
        {"txtDDDResp", "DDDTelefoneResponsavel", "DDD", 4, cNUMERO, S::Inalterado},
        {"txtTelefoneResp", "TelefoneResponsavel", "Telefone", 8, cNUMERO, S::Inalterado},
        {"txtRamalResp", "RamalResponsavel", "Ramal", 5, cNUMERO, S::Inalterado},
        {"txtDDDFaxResp", "DDDFaxResponsavel", "DDD", 4, cNUMERO, S::Inalterado},
        {"txtFaxResp", "FaxResponsavel", "Fax", 8, cNUMERO, S::Inalterado},
        {"txtEmailResp", "CorrreioEletronicoResponsavel", "Correio Eletrônico", 115, cTEXTO, S::Aparado},
    };
    return c;
}

const CampoTextoFicha* campoTexto(const std::vector<CampoTextoFicha>& campos, std::string_view controle) {
    // The match is exact, case included. The result points into campos, so the vector must outlive
    // it and must not be a temporary.
    for (const auto& c : campos)
        if (c.controle == controle) return &c;
    return nullptr;
}

std::string textoAoSair(SaidaCampo saida, std::string_view texto) {
    switch (saida) {
        case SaidaCampo::Aparado: return std::string(aparar(texto));
        case SaidaCampo::SemBrancos: return S_Form::retiraEspacosEmBranco(texto);
        // Leaves the switch for the return below, which hands the text back as it came.
        case SaidaCampo::Inalterado: break;
    }
    return std::string(texto);
}

int indiceTipoLogradouro(const std::vector<std::string>& nomes, std::string_view armazenado) {
    // Only the table's name is converted, never the stored text: "Praça" becomes "PRACA" and
    // matches a stored "PRACA", but a stored "Praça" gives -1.
    for (std::size_t i = 0; i < nomes.size(); ++i)
        if (S_TipoLogradouro::TiraAcentos(nomes[i]) == armazenado) return static_cast<int>(i);
    return -1;
}

std::string tipoLogradouroAoSair(std::string_view nomeSelecionado) {
    return S_TipoLogradouro::TiraAcentos(nomeSelecionado);
}

std::vector<std::string> listaUF(S_UF& ufs) {
    // The blank entry takes index 0, so the collection's Item(1) lands at index 1 and positions
    // agree in both.
    std::vector<std::string> lista{""};
    // When the service returns nothing, the list still has its blank entry and a stored "" can be
    // selected.
    if (auto todas = ufs.obterTodos())
        for (int i = 1; i <= todas->Count(); ++i) lista.push_back(todas->Item(i)->uf());
    return lista;
}

int indiceUF(const std::vector<std::string>& lista, std::string_view armazenado) {
    // With a list from listaUF, "" gives 0 and not -1, so an empty state counts as a selection.
    for (std::size_t i = 0; i < lista.size(); ++i)
        if (lista[i] == armazenado) return static_cast<int>(i);
    return -1;
}

}  // namespace zezav
