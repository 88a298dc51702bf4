#pragma once
// Contents of the identification sheets: "01" initial data (E_FichaDadosIniciais), "02"
// registration data (E_FichaDadosCadastrais) and "03" representative and person responsible
// (E_FichaDadosRepresResp).
//
// Each is a plain record of texts, every one empty in a new content. The statement keeps its
// key, classification and options in sheet "01" and its company name in sheet "02"; the
// stored file, the import, the verification and the prints read and write the properties by
// these names. The contents check nothing about a value's meaning (the forms and the
// verification do); they only refuse a text that the stored record could not hold unchanged
// (CampoFicha.h), answering False from the writer and keeping the old text.
//
// Of the content interface they answer the class name, the loading flag (kept, nothing else),
// "filled" (always: the print of filled sheets always includes them) and fechar (nothing).

#include <string>
#include <vector>

#include "core/Depuracao.h"
#include "core/IConteudoValor.h"
#include "model/estrutura/CampoFicha.h"

namespace zezav {

// Property, width in record "R01". Codes are held without leading zeros and dates as AAAAMMDD
// (empty when not set); the record pads them.
#define ZEZAV_CAMPOS_DADOS_INICIAIS(X)            \
    X(CNPJ, 14)                                   \
    X(Periodicidade, 1)                           \
    X(MesAno, 6)                                  \
    X(SituacaoEspecial, 2)                        \
    X(DataSituacaoEspecial, 8)                    \
    X(PeriodoInicial, 8)                          \
    X(PeriodoFinal, 8)                            \
    X(Tipo, 1)                                    \
    X(NumeroReciboRetificador, 10)                \
    X(MetodoDeterminacaoCreditos, 1)              \
    X(QualificacaoPJ, 2)                          \
    X(TipoEntidade, 2)                            \
    X(RegimeApuracao, 1)                          \
    X(RegimeApuracaoCreditosImportacao, 1)        \
    X(AliquotasDiferenciadasContribuinte, 1)      \
    X(AliquotasDiferenciadasSubstituto, 1)        \
    X(AliquotasUnidadeProdutoContribuinte, 1)     \
    X(AliquotasUnidadeProdutoSubstituto, 1)       \
    X(AdicaoContribuicaoDiferida, 1)              \
    X(CreditosTransferidosSucedidas, 1)           \
    X(ContribuicoesCreditosDifSucedidas, 1)       \
    X(DescontoCreditosTransferidosSucedidas, 1)   \
    X(DiferimentoContribuicao, 1)                 \
    X(Desenquadramento, 1)                        \
    X(DataDesenquadramento, 8)                    \
    X(InclusaoSimples, 1)                         \
    X(DataInclusao, 8)

// Property, width in record "R02".
#define ZEZAV_CAMPOS_DADOS_CADASTRAIS(X) \
    X(NomeEmpresarial, 150)              \
    X(NaturezaJuridica, 4)               \
    X(AtividadeEconomica, 7)             \
    X(Logradouro, 150)                   \
    X(TipoLogradouro, 20)                \
    X(Numero, 6)                         \
    X(Complemento, 50)                   \
    X(Bairro, 50)                        \
    X(Municipio, 50)                     \
    X(UF, 2)                             \
    X(CEP, 8)                            \
    X(DDDTelefone, 4)                    \
    X(Telefone, 8)                       \
    X(DDDFax, 4)                         \
    X(Fax, 8)                            \
    X(CaixaPostal, 6)                    \
    X(UFCaixaPostal, 2)                  \
    X(CEPCaixaPostal, 8)                 \
    X(CorreioEletronico, 115)

// Property, width in record "R03". The two e-mail properties are spelled with three r.
#define ZEZAV_CAMPOS_DADOS_REPRES_RESP(X)    \
    X(NomeRepresentante, 150)                \
    X(CPFRepresentante, 11)                  \
    X(DDDTelefoneRepresentante, 4)           \
    X(TelefoneRepresentante, 8)              \
    X(RamalRepresentante, 5)                 \
    X(DDDFaxRepresentante, 4)                \
    X(FaxRepresentante, 8)                   \
    X(CorrreioEletronicoRepresentante, 115)  \
    X(NomeResponsavel, 150)                  \
    X(CPFResponsavel, 11)                    \
    X(CRCResponsavel, 15)                    \
    X(UFCRCResponsavel, 2)                   \
    X(DDDTelefoneResponsavel, 4)             \
    X(TelefoneResponsavel, 8)                \
    X(RamalResponsavel, 5)                   \
    X(DDDFaxResponsavel, 4)                  \
    X(FaxResponsavel, 8)                     \
    X(CorrreioEletronicoResponsavel, 115)

// What the three contents share: the four content members.
class E_FichaIdentificacao : public IConteudoValor {
public:
    bool Carregando() const override { return mCarregando; }
    void Carregando(bool carregando) override { mCarregando = carregando; }
    // Always True, whatever the properties hold.
    bool fichaEstaPreenchida() const override { return true; }
    void fechar() override {}

private:
    bool mCarregando = false;
};

class E_FichaDadosIniciais : public E_FichaIdentificacao {
public:
    using Campo = CampoFicha<E_FichaDadosIniciais>;
    std::string NomeClasse() const override { return "E_FichaDadosIniciais"; }
    ZEZAV_CAMPOS_DADOS_INICIAIS(ZEZAV_CAMPO_FICHA)
    // The twenty-seven properties in the order above, with their record widths.
    static const std::vector<Campo>& campos();

private:
    Rastro mRastro{"E_FichaDadosIniciais"};
    ZEZAV_CAMPOS_DADOS_INICIAIS(ZEZAV_MEMBRO_CAMPO_FICHA)
};

class E_FichaDadosCadastrais : public E_FichaIdentificacao {
public:
    using Campo = CampoFicha<E_FichaDadosCadastrais>;
    std::string NomeClasse() const override { return "E_FichaDadosCadastrais"; }
    ZEZAV_CAMPOS_DADOS_CADASTRAIS(ZEZAV_CAMPO_FICHA)
    // The nineteen properties in the order above, with their record widths.
    static const std::vector<Campo>& campos();

private:
    Rastro mRastro{"E_FichaDadosCadastrais"};
    ZEZAV_CAMPOS_DADOS_CADASTRAIS(ZEZAV_MEMBRO_CAMPO_FICHA)
};

class E_FichaDadosRepresResp : public E_FichaIdentificacao {
public:
    using Campo = CampoFicha<E_FichaDadosRepresResp>;
    std::string NomeClasse() const override { return "E_FichaDadosRepresResp"; }
    ZEZAV_CAMPOS_DADOS_REPRES_RESP(ZEZAV_CAMPO_FICHA)
    // The eighteen properties in the order above, with their record widths.
    static const std::vector<Campo>& campos();

private:
    Rastro mRastro{"E_FichaDadosRepresResp"};
    ZEZAV_CAMPOS_DADOS_REPRES_RESP(ZEZAV_MEMBRO_CAMPO_FICHA)
};

}  // namespace zezav
