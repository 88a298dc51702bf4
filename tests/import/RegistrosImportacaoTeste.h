#pragma once
// Test helpers of the import checks: records built with the record builder of the field
// description, raw edits for the faults a builder refuses to write, the statement values of the
// cases, and the items of a pending list as (code, field order) pairs.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comum/ProgramaTemporario.h"
#include "core/S_Mensagem.h"
#include "import/E_ListaPendenciasImportacao.h"
#include "import/P_DemonstrativoImportacao.h"
#include "import/ValoresDemonstrativo.h"
#include "statement/LayoutsDemonstrativo.h"

namespace zezav::teste {

// A record of a family, field by field; bruto() writes characters as they stand at a field's
// place (a malformed amount, blanks, a letter), so the faults a builder refuses can be made.
class RegistroTeste {
public:
    RegistroTeste(FamiliaRegistro familia, std::string_view tipo)
        : mLayout(layoutRegistro(familia)), mMontador(mLayout) {
        mMontador.campo(cCampoTipoRegistro, tipo);
        mBytes = mMontador.bytes();
    }
    // A field in the model's form ("1234,50" for an amount).
    RegistroTeste& campo(std::string_view nome, std::string_view valor) {
        mMontador.campo(nome, valor);
        EXPECT_TRUE(mMontador.valido()) << nome << " = " << valor;
        sincronizar(nome);
        return *this;
    }
    // An amount of a line-sheet record by field order (04 is line 1).
    RegistroTeste& valor(int ordem, std::string_view v) { return campo(campoLinha(ordem - 3), v); }
    // Characters as they stand from a field's first position (they may run into the next).
    RegistroTeste& bruto(std::string_view nome, std::string_view texto) {
        return brutoEm(mLayout.campo(nome)->posicao, texto);
    }
    RegistroTeste& brutoValor(int ordem, std::string_view texto) { return bruto(campoLinha(ordem - 3), texto); }
    RegistroTeste& brutoEm(int posicao, std::string_view texto) {
        mBytes.replace(static_cast<std::size_t>(posicao), texto.size(), texto);
        return *this;
    }
    // Cuts the record to n characters.
    RegistroTeste& cortar(std::size_t n) {
        mCorte = n;
        return *this;
    }
    // The record as the file holds it: the family's bytes and a check value of ten digits.
    std::string texto() const {
        std::string r = mBytes + "0123456789";
        return mCorte == std::string::npos ? r : r.substr(0, mCorte);
    }
    operator std::string() const { return texto(); }

private:
    // A builder write replaces the field; raw edits of other fields stay.
    void sincronizar(std::string_view nome) {
        const CampoRegistro* c = mLayout.campo(nome);
        mBytes.replace(static_cast<std::size_t>(c->posicao), static_cast<std::size_t>(c->largura),
                       mMontador.bytes().substr(static_cast<std::size_t>(c->posicao), static_cast<std::size_t>(c->largura)));
    }

    const LayoutRegistro& mLayout;
    MontadorRegistro mMontador;
    std::string mBytes;
    std::size_t mCorte = std::string::npos;
};

inline RegistroTeste registroLinha(std::string_view ficha, std::string_view mes, std::string_view coluna) {
    RegistroTeste r(FamiliaRegistro::LinhaFicha, tipoRegistroFicha(ficha));
    r.campo("Mes", mes).campo("Coluna", coluna);
    return r;
}

// A legal entity in general, non-cumulative regime, May 2009, every option "1".
inline ValoresDemonstrativo demonstrativoPadrao() {
    ValoresDemonstrativo d;
    d.CNPJ = "11222333000181";
    d.MesAno = "200905";
    d.PeriodoFinal = "20090531";
    d.QualificacaoPJ = "1";
    d.TipoEntidade = "0";
    d.RegimeApuracao = "1";
    d.RegimeApuracaoCreditosImportacao = "1";
    d.AdicaoContribuicaoDiferida = "1";
    d.DiferimentoContribuicao = "1";
    d.CreditosTransferidosSucedidas = "1";
    d.ContribuicoesCreditosDifSucedidas = "1";
    d.DescontoCreditosTransferidosSucedidas = "1";
    return d;
}

using Itens = std::vector<std::pair<std::string, std::string>>;

// (code, field order) of every item, in list order.
inline Itens itens(const E_ListaPendenciasImportacao& lista) {
    Itens r;
    for (const auto& e : lista.Pendencias()) r.emplace_back(e.valor->Mensagem()->codigo(), e.valor->OrdemCampo());
    return r;
}

inline std::string mostrar(const Itens& i) {
    std::string s;
    for (const auto& [c, o] : i) s += "(" + c + " \"" + o + "\") ";
    return s;
}

// The import routines over the build's message table.
class ChecagemImportacaoTeste : public ::testing::Test {
protected:
    ChecagemImportacaoTeste() { p.ServicoMensagem(std::make_shared<S_Mensagem>()); }
    ProgramaDistribuido programa;
    P_DemonstrativoImportacao p;
};

}  // namespace zezav::teste
