#pragma once
// The logic of the three forms of the credit and retained-at-source sheets, each the list-sheet
// frame plus its own fields and tables:
//   - QuadroCreditosMes ("13A"/"23A", "G5C"): origin, type, year and month; the credit computed
//     and deferred come from the prefill (in the statement's month; kept as stored when another
//     period's record is altered) and their total; the discounted credit is typed;
//   - QuadroCreditosSucedidas ("13B"/"23B", "G6CS"): the succeeded company's CNPJ, the same
//     cascade, the credit computed (typed, in the statement's month only) and discounted;
//   - QuadroRetidos ("30", "G6CR"): the paying source's CNPJ, the revenue code (which may lock
//     the PIS/Pasep or the Cofins amount), base, PIS/Pasep and Cofins, with the sums as footers.

#include <memory>
#include <optional>
#include <string>

#include "reference/S_Receita.h"
#include "reference/S_Retido.h"
#include "sheets/credits/QuadroCascata.h"

namespace zezav {

class QuadroCreditosMes : public QuadroCascata {
public:
    QuadroCreditosMes(IControladorLista& controlador, S_Credito& creditos);

protected:
    void mostrarLinha(const std::vector<std::string>& linha) override;
    void aoEscolher(std::string_view nome) override;
    void aoAlterar() override;
    void limpaCampos() override;
    bool okPermitido() const override { return !mTotalRecusado; }
    std::vector<std::string> colunasRegistro(const E_Credito& c) const override;

private:
    // The prefill of the computed and deferred credits for the type and period chosen.
    void preencher();
    // An amount written by the form (the total follows unless a row is being shown).
    void escreverCalculado(std::string_view nome, const Decimal& valor);
    void calculaTotal(std::string_view origem);

    std::optional<Decimal> mApuradoAnterior;
    bool mTotalRecusado = false;
};

class QuadroCreditosSucedidas : public QuadroCascata {
public:
    QuadroCreditosSucedidas(IControladorLista& controlador, S_Credito& creditos);

protected:
    void mostrarLinha(const std::vector<std::string>& linha) override;
    void aoIncluir() override { pedirFoco(std::string(campo::cCNPJ)); }
    void aoSair(std::string_view nome) override;
    std::vector<std::string> colunasRegistro(const E_Credito& c) const override;
};

class QuadroRetidos : public QuadroRegistros<E_Retido> {
public:
    QuadroRetidos(IControladorLista& controlador, S_Receita& receitas, S_Retido& retidos);

    std::string rodape(int coluna) const override;

protected:
    void mostrarLinha(const std::vector<std::string>& linha) override;
    void aoIncluir() override { pedirFoco(std::string(campo::cCNPJ)); }
    void aoSair(std::string_view nome) override;
    std::shared_ptr<E_Retido> montaRegistro(const CamposEntrada& entrada) const override;
    std::vector<std::string> colunasRegistro(const E_Retido& r) const override;

private:
    std::shared_ptr<ColecaoReceitas> mReceitas;
    S_Retido& mRetidos;
};

// The texts both CNPJ forms show: the digits laid into the mask, "" for none.
std::string textoCNPJGrade(std::string_view cnpj);

}  // namespace zezav
