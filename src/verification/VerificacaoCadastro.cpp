// The checks of the identification sheets: their rule rows and the checkers that apply them.

#include "verification/VerificacaoCadastro.h"

#include <array>

#include "core/S_Form.h"
#include "core/Texto.h"
#include "model/estrutura/E_FichaIdentificacao.h"
#include "model/estrutura/Ficha.h"
#include "reference/CarregadorTabela.h"
#include "reference/Classificacao.h"
#include "reference/S_CNPJ.h"
#include "reference/S_CPF.h"
#include "verification/ContextoVerificacao.h"
#include "verification/ErroVerificacao.h"
#include "verification/S_Verificacao.h"
#include "verification/VerificadoresFicha.h"

namespace zezav {

namespace teste_campo {

bool preenchido(std::string_view texto) { return S_Form::campoPreenchido(texto); }
bool completo(std::string_view texto, int n) { return S_Form::campoTotalmentePreenchido(texto, n); }
// Narrowed to int so that it compares with the int limits of the rules without mixing signed and
// unsigned values.
int comprimento(std::string_view texto) { return static_cast<int>(contarCaracteres(texto)); }

// True when the text has at most largura characters and each one is '0'. An empty text also gives
// true, because the loop finds nothing to object to, so rules that mean "zeros were typed" test
// for emptiness first. With width 8, "0000" is true, while nine zeros or a single space are false.
bool todosZeros(std::string_view texto, int largura) {
    const int n = comprimento(texto);
    if (n > largura) return false;
    for (char c : texto)
        if (c != '0') return false;
    return true;
}

bool naoZero(std::string_view texto, int largura) { return preenchido(texto) && !todosZeros(texto, largura); }

// Tells whether the whole text reads as one number, which is how the name rules catch a number
// typed as a name. After trimming, one leading sign is dropped, then digits and at most one comma
// or point are accepted. "-12,5" is numeric; "1.234,56" is not, because of its second separator,
// nor is "12 34".
bool numerico(std::string_view texto) {
    std::string_view t = aparar(texto);
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) t.remove_prefix(1);
    bool digito = false, separador = false;
    for (char c : t) {
        if (c >= '0' && c <= '9') {
            digito = true;
        } else if ((c == ',' || c == '.') && !separador) {
            separador = true;
        } else {
            return false;
        }
    }
    // Without a digit there is no number, so an empty text, a lone sign or a lone comma gives
    // false.
    return digito;
}

// Asks only that both characters occur somewhere, in whatever order: "a.b@c" passes, "a@b" does
// not.
bool correioValido(std::string_view texto) {
    return texto.find('@') != std::string_view::npos && texto.find('.') != std::string_view::npos;
}

}  // namespace teste_campo

namespace {

using namespace teste_campo;
using Cad = CamposCadastrais;
using Pes = CamposPessoa;

// May return null. Rule 5 turns that into an item, and rules 6 and 7 use the result unchecked
// because they run only after rule 5 has passed.
std::shared_ptr<NaturezaJuridica> natureza(const Cad& c) {
    return c.cnpj.obtemNaturezaJuridicaPorCodigo(c.ficha.NaturezaJuridica());
}

// The telephone or fax pair of a person or of the company: area code (4) and number (8).
bool numeroSemDDD(std::string_view ddd, std::string_view numero) { return naoZero(numero, 8) && !preenchido(ddd); }
// An unfilled area code is not invalid, so a missing one is left to numeroSemDDD. "1" fails for
// its length and "00" for its zeros; "11" passes.
bool dddInvalido(std::string_view ddd) { return preenchido(ddd) && (comprimento(ddd) < 2 || todosZeros(ddd, 4)); }
// Same pattern for the number: "12345" is too short, "000000" is all zeros, "123456" passes.
bool numeroInvalido(std::string_view numero) {
    return preenchido(numero) && (comprimento(numero) < 6 || todosZeros(numero, 8));
}
// An area code of zeros is left out because dddInvalido already reports it; without that test the
// same entry would give two items.
bool dddSemNumero(std::string_view ddd, std::string_view numero) {
    return preenchido(ddd) && !todosZeros(ddd, 4) && !preenchido(numero);
}

// Applies a group of rules; the items name no month, no column and take their message's line.
template <class Campos>
void aplicar(const std::vector<RegraCadastro<Campos>>& regras, const Campos& campos, bool segundoCodigo,
             Ficha& ficha, ContextoVerificacao& contexto) {
    enum : char { NaoRodou, Passou, Disparou };
    // The braces set each slot to 0, which is NaoRodou. Orders start at 1, because a senaoDe of 0
    // means that a rule depends on none, and must stay below 64, since at() throws beyond that.
    std::array<char, 64> estado{};  // by order
    for (const auto& regra : regras) {
        const std::string_view codigo = segundoCodigo ? regra.codigo2 : regra.codigo;
        // A rule without a code for this pass is skipped and stays NaoRodou, so a rule hanging on
        // it would be skipped too.
        if (codigo.empty()) continue;
        // A dependent rule runs only if its predecessor ran and passed, so the predecessor must
        // come earlier in the vector. A skip carries down the chain: for an empty company name
        // rule 1 fires, rule 2 is skipped and stays NaoRodou, and rule 3 is skipped in turn,
        // leaving one item instead of three.
        if (regra.senaoDe && estado.at(static_cast<std::size_t>(regra.senaoDe)) != Passou) continue;
        const bool falhou = regra.falha(campos);
        estado.at(static_cast<std::size_t>(regra.ordem)) = falhou ? Disparou : Passou;
        if (falhou) contexto.registrar(codigo, ficha, 0, 0, 0);
    }
}

template <class Conteudo>
const Conteudo& conteudoDe(Ficha& ficha) {
    // The pointer form of the cast gives null both for content of another class and for no
    // content, so one test covers both. The result refers to the sheet's own content; no copy is
    // made.
    auto* c = dynamic_cast<const Conteudo*>(ficha.conteudo());
    if (!c) throw ErroVerificacao("ficha " + ficha.Numero() + ": o conteúdo não é da classe da ficha");
    return *c;
}

}  // namespace

// The initial-data sheet: the receipt of a rectifying statement and the credit method the regime
// asks for. The two method rules exclude each other by the regime.
const std::vector<RegraCadastro<E_FichaDadosIniciais>>& regrasDadosIniciais() {
    using I = E_FichaDadosIniciais;
    static const std::vector<RegraCadastro<I>> regras{
        {1, "010010", "", 0,
         [](const I& f) {
             // Applies to Tipo "1" only. The second test catches ten zeros, which are complete in
             // length but name no receipt.
             return f.Tipo() == "1" && (!completo(f.NumeroReciboRetificador(), 10) ||
                                        valorNumerico(f.NumeroReciboRetificador()) == 0);
         }},
        {2, "010030", "", 0,
         [](const I& f) {
             const auto& m = f.MetodoDeterminacaoCreditos();
             // Regime "2" accepts methods 2 and 3, so method 1 fires here but not in the next
             // rule, where regime "1" accepts 1, 2 and 3. An empty method fires under either
             // regime.
             return f.RegimeApuracao() == "2" && m != "2" && m != "3";
         }},
        {3, "010030", "", 0,
         [](const I& f) {
             const auto& m = f.MetodoDeterminacaoCreditos();
             return f.RegimeApuracao() == "1" && m != "1" && m != "2" && m != "3";
         }},
    };
    return regras;
}

// The registration-data sheet. Rules 1-3, 4-7 and 13-14 are else-chains; 6 and 7 both hang on
// 5 (a legal nature found may be not yet valid and no longer valid at once). Every other rule
// stands alone, so one field can give several items.
const std::vector<RegraCadastro<CamposCadastrais>>& regrasDadosCadastrais() {
    static const std::vector<RegraCadastro<Cad>> regras{
        {1, "020010", "", 0, [](const Cad& c) { return !preenchido(c.ficha.NomeEmpresarial()); }},
        {2, "020020", "", 1, [](const Cad& c) { return comprimento(c.ficha.NomeEmpresarial()) < 4; }},
        {3, "020030", "", 2, [](const Cad& c) { return numerico(c.ficha.NomeEmpresarial()); }},
        {4, "020040", "", 0, [](const Cad& c) { return !preenchido(c.ficha.NaturezaJuridica()); }},
        {5, "020050", "", 4, [](const Cad& c) { return !natureza(c); }},
        {6, "020046", "", 5, [](const Cad& c) { return natureza(c)->InicioValidade() > c.mesAno; }},
        {7, "020045", "", 5,
         [](const Cad& c) {
             auto n = natureza(c);
             // An end of 0 means that no end is set; without that test 0 would count as earlier
             // than mesAno and the rule would fire. An end equal to mesAno is still valid.
             return n->FimValidade() != 0 && n->FimValidade() < c.mesAno;
         }},
        {8, "020085", "", 0, [](const Cad& c) { return !preenchido(c.ficha.TipoLogradouro()); }},
        {9, "020090", "", 0, [](const Cad& c) { return !preenchido(c.ficha.Logradouro()); }},
        {10, "020100", "", 0, [](const Cad& c) { return !preenchido(c.ficha.Municipio()); }},
        {11, "020110", "", 0, [](const Cad& c) { return !preenchido(c.ficha.UF()); }},
        {12, "020125", "", 0,
         [](const Cad& c) { return !aparar(c.ficha.CEP()).empty() && todosZeros(c.ficha.CEP(), 8); }},
        {13, "020130", "", 0, [](const Cad& c) { return !preenchido(c.ficha.CEP()); }},
        {14, "020120", "", 13, [](const Cad& c) { return !completo(c.ficha.CEP(), 8); }},
        // The post-office box: number, state and postal code together or not at all.
        {15, "020145", "", 0,
         [](const Cad& c) {
             const auto& f = c.ficha;
             return !aparar(f.CaixaPostal()).empty() && todosZeros(f.CaixaPostal(), 8) &&
                    (preenchido(f.UFCaixaPostal()) || naoZero(f.CEPCaixaPostal(), 8));
         }},
        {16, "020140", "", 0,
         [](const Cad& c) {
             const auto& f = c.ficha;
             // This rule and the two after it each look for one missing part while another is
             // present, so a single entry can give two items. With only the state filled, 020140
             // and 020160 are reported; with all three parts empty, none is.
             return !preenchido(f.CaixaPostal()) && (preenchido(f.UFCaixaPostal()) || naoZero(f.CEPCaixaPostal(), 8));
         }},
        {17, "020150", "", 0,
         [](const Cad& c) {
             const auto& f = c.ficha;
             return !preenchido(f.UFCaixaPostal()) && (naoZero(f.CaixaPostal(), 8) || naoZero(f.CEPCaixaPostal(), 8));
         }},
        {18, "020160", "", 0,
         [](const Cad& c) {
             const auto& f = c.ficha;
             return !preenchido(f.CEPCaixaPostal()) && (preenchido(f.UFCaixaPostal()) || naoZero(f.CaixaPostal(), 8));
         }},
        {19, "020170", "", 0,
         [](const Cad& c) { return preenchido(c.ficha.CEPCaixaPostal()) && comprimento(c.ficha.CEPCaixaPostal()) < 8; }},
        {20, "020180", "", 0, [](const Cad& c) { return numeroSemDDD(c.ficha.DDDTelefone(), c.ficha.Telefone()); }},
        {21, "020190", "", 0, [](const Cad& c) { return dddInvalido(c.ficha.DDDTelefone()); }},
        {22, "020200", "", 0, [](const Cad& c) { return numeroInvalido(c.ficha.Telefone()); }},
        {23, "020210", "", 0, [](const Cad& c) { return dddSemNumero(c.ficha.DDDTelefone(), c.ficha.Telefone()); }},
        {24, "020220", "", 0, [](const Cad& c) { return numeroSemDDD(c.ficha.DDDFax(), c.ficha.Fax()); }},
        {25, "020230", "", 0, [](const Cad& c) { return dddInvalido(c.ficha.DDDFax()); }},
        {26, "020240", "", 0, [](const Cad& c) { return numeroInvalido(c.ficha.Fax()); }},
        {27, "020250", "", 0, [](const Cad& c) { return dddSemNumero(c.ficha.DDDFax(), c.ficha.Fax()); }},
        {28, "020260", "", 0,
         [](const Cad& c) { return preenchido(c.ficha.CorreioEletronico()) && !correioValido(c.ficha.CorreioEletronico()); }},
    };
    return regras;
}

// One person of the representative sheet: the representative's code first, the person
// responsible's second. Only the person responsible has the accountant's registration. The fax
// area-code rule nests the fax-without-number rule; the telephone rules do not nest. A CPF
// that is filled is also checked for its check digits: the form leaves a stored invalid CPF
// to the verification.
const std::vector<RegraCadastro<CamposPessoa>>& regrasPessoa() {
    // Rules 6 and 7 have an empty first code, so they run only in the pass for the person
    // responsible. Rule 15 needs no zero test of its own, as rule 14 has already ruled zeros out.
    // For the representative, an area code "5" without a number gives 030080 and 030090 for the
    // telephone, but only 030130 for the fax.
    static const std::vector<RegraCadastro<Pes>> regras{
        {1, "030010", "030160", 0, [](const Pes& p) { return !preenchido(p.nome); }},
        {2, "030020", "030170", 1, [](const Pes& p) { return comprimento(p.nome) < 4; }},
        {3, "030030", "030180", 2, [](const Pes& p) { return numerico(p.nome); }},
        {4, "030040", "030200", 0, [](const Pes& p) { return !preenchido(p.cpf); }},
        {5, "030045", "030205", 4, [](const Pes& p) { return !S_CPF::CriticaCPF(p.cpf); }},
        {6, "", "030210", 0, [](const Pes& p) { return !preenchido(p.ufCrc) && preenchido(p.crc); }},
        {7, "", "030220", 0, [](const Pes& p) { return preenchido(p.ufCrc) && !preenchido(p.crc); }},
        {8, "030070", "030230", 0, [](const Pes& p) { return numeroSemDDD(p.dddTelefone, p.telefone); }},
        {9, "030080", "030240", 0, [](const Pes& p) { return dddInvalido(p.dddTelefone); }},
        {10, "030090", "030250", 0, [](const Pes& p) { return dddSemNumero(p.dddTelefone, p.telefone); }},
        {11, "030100", "030260", 0, [](const Pes& p) { return numeroInvalido(p.telefone); }},
        {12, "030110", "030270", 0, [](const Pes& p) { return numeroSemDDD(p.dddFax, p.fax); }},
        {13, "030120", "030280", 0, [](const Pes& p) { return numeroInvalido(p.fax); }},
        {14, "030130", "030290", 0, [](const Pes& p) { return dddInvalido(p.dddFax); }},
        {15, "030140", "030300", 14, [](const Pes& p) { return preenchido(p.dddFax) && !preenchido(p.fax); }},
        {16, "030150", "030310", 0, [](const Pes& p) { return preenchido(p.correio) && !correioValido(p.correio); }},
    };
    return regras;
}

void verificarFichaDadosIniciais(Ficha& ficha, ContextoVerificacao& contexto) {
    // The false selects the first code of each row. These rows have no second code, so true would
    // skip them all and report nothing.
    aplicar(regrasDadosIniciais(), conteudoDe<E_FichaDadosIniciais>(ficha), false, ficha, contexto);
}

void verificarFichaDadosCadastrais(Ficha& ficha, ContextoVerificacao& contexto) {
    // Holds its own shared pointer, which keeps the service alive while the rules use it. Unlike
    // the message and month services in criarPendencia, a missing one is not created here: the
    // check throws.
    auto cnpj = contexto.servico().ServicoCNPJ();
    if (!cnpj) throw ErroVerificacao("serviço de CNPJ ausente");
    const CamposCadastrais campos{conteudoDe<E_FichaDadosCadastrais>(ficha), *cnpj,
                                  valorNumerico(contexto.chave().MesAno)};
    aplicar(regrasDadosCadastrais(), campos, false, ficha, contexto);
}

void verificarFichaDadosRepresentanteResponsavel(Ficha& ficha, ContextoVerificacao& contexto) {
    const auto& f = conteudoDe<E_FichaDadosRepresResp>(ficha);
    // The values are matched to the fields by position: name, CPF, telephone pair, fax pair,
    // e-mail, CRC and its state. Swapping two texts would still compile and make the rules report
    // the wrong field. The last two stay empty for the representative.
    const CamposPessoa representante{f.NomeRepresentante(),        f.CPFRepresentante(),
                                      f.DDDTelefoneRepresentante(), f.TelefoneRepresentante(),
                                      f.DDDFaxRepresentante(),      f.FaxRepresentante(),
                                      f.CorrreioEletronicoRepresentante(), {}, {}};
    const CamposPessoa responsavel{f.NomeResponsavel(),        f.CPFResponsavel(),     f.DDDTelefoneResponsavel(),
                                   f.TelefoneResponsavel(),    f.DDDFaxResponsavel(),  f.FaxResponsavel(),
                                   f.CorrreioEletronicoResponsavel(), f.CRCResponsavel(), f.UFCRCResponsavel()};
    // Each call starts with its own state array, so a rule that fired for the representative does
    // not hold back the chain of the person responsible. The representative's items are registered
    // first.
    aplicar(regrasPessoa(), representante, false, ficha, contexto);
    aplicar(regrasPessoa(), responsavel, true, ficha, contexto);
}

}  // namespace zezav
