#pragma once
// The statement: one company's statement for one month or one half-year, a facade over its
// profile (Perfil), which owns the folders, the sheets and each sheet's content.
//
// The statement keeps no key value of its own: its identification, classification and option
// values are the properties of the same name of the initial-data content (sheet "01"), and the
// company name that of the registration-data content (sheet "02"), so they are saved, loaded,
// printed and verified with those sheets. Of its own it keeps the month list, the path of its
// stored file and the profile.
//
// The recalculation engine reads its sheets through IFichasDemonstrativo; the credit and
// retained-at-source services read its record lists through IRegistrosFicha.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/Depuracao.h"
#include "model/estrutura/IFichasDemonstrativo.h"
#include "model/estrutura/Perfil.h"
#include "reference/IRegistrosFicha.h"
#include "reference/ListasFixas.h"

namespace zezav {

class E_FichaDadosCadastrais;
class E_FichaDadosIniciais;
class P_Demonstrativo;
class S_Meses;

// A property kept on a sheet was asked of a statement whose profile is gone (after fechar) or
// lacks the sheet.
class ErroDemonstrativo : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class Demonstrativo : public IFichasDemonstrativo, public IRegistrosFicha {
public:
    // persistencia writes the stored file on salvar; meses gives the month list (a service of
    // its own when none is given).
    explicit Demonstrativo(std::shared_ptr<P_Demonstrativo> persistencia = nullptr,
                           std::shared_ptr<S_Meses> meses = nullptr);
    ~Demonstrativo() override;
    Demonstrativo(const Demonstrativo&) = delete;
    Demonstrativo& operator=(const Demonstrativo&) = delete;

    // Writes the whole stored file to the statement's own file, nomeArquivo
    // (P_Demonstrativo::salvar). False when the statement could not be written; the file then
    // keeps its previous contents and the user has been told why.
    bool salvar();
    // Saves, then releases the profile with every sheet and content. When the save fails the
    // profile is kept, so nothing typed is lost, and the answer is False; liberar() drops it
    // without saving.
    bool fechar();
    void liberar();

    std::string NomeClasse() const { return "Demonstrativo"; }
    // Sets the loading flag of the content of every sheet, in profile order. While it is set
    // the value stores take values without range checks and without telling their listeners.
    void Carregando(bool carregando);

    // ------------------------------------------------------------ properties kept on sheet "01"
    // (NomeEmpresarial on sheet "02"). A value written is read back unchanged. They throw
    // ErroDemonstrativo when the profile is gone or lacks the sheet.
    std::string CNPJ() const;
    void CNPJ(const std::string& valor);
    std::string Periodicidade() const;
    void Periodicidade(const std::string& valor);
    std::string MesAno() const;
    void MesAno(const std::string& valor);
    std::string NomeEmpresarial() const;
    void NomeEmpresarial(const std::string& valor);
    // Writing either end of the period rebuilds the month list once the other end is not blank.
    std::string PeriodoInicial() const;
    void PeriodoInicial(const std::string& valor);
    std::string PeriodoFinal() const;
    void PeriodoFinal(const std::string& valor);
    std::string SituacaoEspecial() const;
    void SituacaoEspecial(const std::string& valor);
    std::string DataSituacaoEspecial() const;
    void DataSituacaoEspecial(const std::string& valor);
    std::string Tipo() const;
    void Tipo(const std::string& valor);
    std::string QualificacaoPJ() const;
    void QualificacaoPJ(const std::string& valor);
    std::string TipoEntidade() const;
    void TipoEntidade(const std::string& valor);
    std::string Desenquadramento() const;
    void Desenquadramento(const std::string& valor);
    std::string DataDesenquadramento() const;
    void DataDesenquadramento(const std::string& valor);
    std::string InclusaoSimples() const;
    void InclusaoSimples(const std::string& valor);
    std::string DataInclusao() const;
    void DataInclusao(const std::string& valor);
    std::string RegimeApuracao() const;
    void RegimeApuracao(const std::string& valor);
    std::string RegimeApuracaoCreditosImportacao() const;
    void RegimeApuracaoCreditosImportacao(const std::string& valor);
    std::string AliquotasDiferenciadasContribuinte() const;
    void AliquotasDiferenciadasContribuinte(const std::string& valor);
    std::string AliquotasDiferenciadasSubstituto() const;
    void AliquotasDiferenciadasSubstituto(const std::string& valor);
    std::string AliquotasUnidadeProdutoContribuinte() const;
    void AliquotasUnidadeProdutoContribuinte(const std::string& valor);
    std::string AliquotasUnidadeProdutoSubstituto() const;
    void AliquotasUnidadeProdutoSubstituto(const std::string& valor);
    std::string AdicaoContribuicaoDiferida() const;
    void AdicaoContribuicaoDiferida(const std::string& valor);
    std::string DiferimentoContribuicao() const;
    void DiferimentoContribuicao(const std::string& valor);
    std::string CreditosTransferidosSucedidas() const;
    void CreditosTransferidosSucedidas(const std::string& valor);
    std::string ContribuicoesCreditosDifSucedidas() const;
    void ContribuicoesCreditosDifSucedidas(const std::string& valor);
    std::string DescontoCreditosTransferidosSucedidas() const;
    void DescontoCreditosTransferidosSucedidas(const std::string& valor);

    // ------------------------------------------------------------ kept by the statement
    // The months of the period in calendar order; nothing until both ends are set.
    const std::shared_ptr<ColecaoMeses>& Meses() const { return mMeses; }
    // Full path of the stored file.
    const std::string& nomeArquivo() const { return mNomeArquivo; }
    void nomeArquivo(std::string valor) { mNomeArquivo = std::move(valor); }
    // The profile; nothing after fechar. The statement owns it.
    zezav::Perfil* Perfil() const { return mPerfil.get(); }
    void Perfil(std::unique_ptr<zezav::Perfil> perfil) { mPerfil = std::move(perfil); }

    // The content of the sheet with that number; nullptr when there is no profile or it lacks
    // the sheet.
    IConteudoValor* ConteudoFicha(std::string_view numero) const override;
    // The initial-data and registration-data contents (nullptr when missing).
    E_FichaDadosIniciais* DadosIniciais() const;
    E_FichaDadosCadastrais* DadosCadastrais() const;

    // The record lists of a credit or retained-at-source sheet (nullptr when the profile lacks
    // the sheet or its content keeps no such records).
    std::shared_ptr<ColecaoCreditos> CreditosSelecionados(std::string_view numeroFicha) override;
    std::shared_ptr<ColecaoRetidos> RetidosSelecionados(std::string_view numeroFicha) override;

    const std::shared_ptr<P_Demonstrativo>& PersistenciaDemonstrativo() const { return mPersistencia; }

private:
    E_FichaDadosIniciais& dadosIniciais() const;
    E_FichaDadosCadastrais& dadosCadastrais() const;
    void reconstruirMeses();

    Rastro mRastro{"Demonstrativo"};
    std::shared_ptr<P_Demonstrativo> mPersistencia;
    std::shared_ptr<S_Meses> mServicoMeses;
    std::unique_ptr<zezav::Perfil> mPerfil;
    std::shared_ptr<ColecaoMeses> mMeses;
    std::string mNomeArquivo;
};

}  // namespace zezav
