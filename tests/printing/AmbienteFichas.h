#pragma once
// The printing service over a program folder of its own (the build's tables, an empty folder of
// stored statements), printing on the recording printer: statements are built from the shipped
// tables, typed into, and printed sheet by sheet.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AmbienteImpressao.h"
#include "comum/ChavesDemonstrativo.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/estrutura/Ficha.h"
#include "model/estrutura/Perfil.h"
#include "statement/Demonstrativo.h"
#include "statement/F_Demonstrativo.h"
#include "statement/P_Demonstrativo.h"
#include "statement/S_Demonstrativo.h"

namespace zezav::teste {

class AmbienteFichas : public AmbienteImpressao {
protected:
    // A new statement of the key, built from the shipped tables and stored in the folder.
    std::unique_ptr<Demonstrativo> construir(const V_DemonstrativoChave& chave = chaveDemonstrativo()) {
        return F_Servicos().Demonstrativo()->criar(chave);
    }
    // The value store of a line-and-column sheet.
    static E_FichaGenericoColunas& loja(Demonstrativo& d, const std::string& numero) {
        return dynamic_cast<E_FichaGenericoColunas&>(*d.Perfil()->ObterFichaPorNumero(numero)->conteudo());
    }
    // Writes a value as the user types it (range check and listeners); fails the test when refused.
    static void digitar(Demonstrativo& d, const std::string& numero, int mes, int coluna, int linha, const std::string& v) {
        bool ok = true;
        loja(d, numero).Valores(mes, coluna, linha, v, ok);
        EXPECT_TRUE(ok) << numero << " " << mes << "/" << coluna << "/" << linha << " " << v;
    }
    // Prints one sheet in a job of its own and ends it.
    bool imprimir(Demonstrativo& d, const std::string& numero) {
        impressao->InicializarImpressora();
        const bool ok = impressao->ImprimirFicha(d, numero);
        if (ok) impressao->FinalizarImpressao();
        return ok;
    }
    // The recorded texts of a page, with their positions.
    const std::vector<ImpressoraRegistro::Texto>& textos(std::size_t pagina, std::size_t doc = 0) const {
        return documento(doc).paginas.at(pagina).textos;
    }
    // The first text of the page that equals t (nullptr when none).
    const ImpressoraRegistro::Texto* texto(const std::string& t, std::size_t pagina = 0, std::size_t doc = 0) const {
        for (const auto& x : textos(pagina, doc))
            if (x.texto == t) return &x;
        return nullptr;
    }
    // Where a recorded text ends, in columns.
    static double fim(const ImpressoraRegistro::Texto& t) { return t.x + MetricaFonte::larguraTexto(t.texto, t.tamanho); }
    // Whether a page holds a line that contains the text.
    bool contem(const std::string& t, std::size_t pagina = 0, std::size_t doc = 0) const {
        for (const auto& l : linhas(doc, pagina))
            if (l.find(t) != std::string::npos) return true;
        return false;
    }
    // The page number the header of a page shows ("Página: 03").
    std::string paginaImpressa(std::size_t pagina, std::size_t doc = 0) const {
        for (const auto& x : textos(pagina, doc))
            if (x.texto.rfind("Página: ", 0) == 0) return x.texto.substr(std::string("Página: ").size());
        return {};
    }
    // The month the header of a page shows ("Mês/Ano: JUNHO/2009").
    std::string mesImpresso(std::size_t pagina, std::size_t doc = 0) const {
        for (const auto& x : textos(pagina, doc))
            if (x.texto.rfind("Mês/Ano: ", 0) == 0) return x.texto.substr(std::string("Mês/Ano: ").size());
        return {};
    }

    // Set as the program folder after the build's own (declared after the base's).
    ProgramaTemporario pastaPropria{ProgramaTemporario::Conteudo::ProgramaConstruido};
};

}  // namespace zezav::teste
