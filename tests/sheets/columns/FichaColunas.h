#pragma once
// A sheet of a statement of the shipped tables opened in its monthly grid as the window holds
// it, without the window: for the grid tests over real statements and for the benchmark.

#include <memory>
#include <stdexcept>
#include <string>

#include "comum/ChavesDemonstrativo.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/estrutura/Ficha.h"
#include "servicos/F_Servicos.h"
#include "sheets/columns/ControladorColunas.h"
#include "sheets/columns/GradeColunas.h"
#include "statement/Demonstrativo.h"

namespace zezav::teste {

namespace T = Tecla;

// The controller without its window.
class ControladorSemFormulario : public ControladorColunas {
public:
    using ControladorColunas::ControladorColunas;
    bool Abrir() override { return localizarFicha(); }
    void fechar() override {}
    bool confirmarEdicao() override { return true; }
};

// The statement tests' key (monthly or semiannual) with another classification.
inline V_DemonstrativoChave chaveClassificacao(const std::string& qualificacao, const std::string& entidade,
                                              const std::string& regime, const std::string& importacao, bool semestral) {
    V_DemonstrativoChave c = semestral ? chaveSemestral() : chaveDemonstrativo();
    c.QualificacaoPJ(qualificacao);
    c.TipoEntidade(entidade);
    c.RegimeApuracao(regime);
    c.RegimeApuracaoCreditosImportacao(importacao);
    return c;
}

// A sheet of a statement opened in its grid, as the form holds it.
struct FichaAberta {
    std::unique_ptr<ControladorSemFormulario> controlador;
    std::unique_ptr<GradeColunas> grade;

    FichaAberta(Demonstrativo& d, const std::string& numero) {
        const auto variante = varianteDaFicha(numero);
        if (!variante) throw std::logic_error("ficha sem grade: " + numero);
        controlador = std::make_unique<ControladorSemFormulario>(*variante);
        controlador->Demonstrativo(&d);
        controlador->NumeroFicha(numero);
        if (!controlador->Abrir()) throw std::logic_error("ficha fora do perfil: " + numero);
        grade = std::make_unique<GradeColunas>(*variante, *controlador, controlador->dadosGrade(),
                                               F_Servicos().Mensagem());
        grade->areaVisivel(1, 25);
        grade->carregar();
        grade->ativar();
    }
    GradeColunas& g() { return *grade; }
    E_FichaGenericoColunas& loja() { return dynamic_cast<E_FichaGenericoColunas&>(*controlador->Ficha()->conteudo()); }
    // Types a text into a line's cell and ends the edit with Tab.
    void digitar(int linha, int coluna, const std::string& texto) {
        grade->cliqueCelula(grade->linhaDoNumero(linha), coluna);
        if (!grade->iniciarEdicao()) throw std::logic_error("célula não editável");
        grade->editor(EstadoEditorValor{true, true, texto, static_cast<int>(texto.size()), 0});
        grade->KeyDown(T::cTAB, 0);
    }
    // "" when every cell the grid loads shows what the store holds, else the first difference.
    std::string diferencaGradeLoja() {
        const int k = grade->colunasPorMes();
        for (int m = 1; m <= grade->meses(); ++m)
            for (int c = 1; c <= k; ++c)
                for (int l = 1; l <= loja().Linhas(); ++l) {
                    const int r = grade->linhaDoNumero(l);
                    if (r == 0 || grade->estado(r, k * (m - 1) + c + 1) == "LNC") continue;
                    const std::string naGrade = grade->textoCelula(r, k * (m - 1) + c + 1);
                    if (naGrade != loja().Valores(m, c, l))
                        return "M" + std::to_string(m) + "C" + std::to_string(c) + "L" + std::to_string(l) + ": " + naGrade +
                               " <> " + loja().Valores(m, c, l);
                }
        return {};
    }
};

}  // namespace zezav::teste
