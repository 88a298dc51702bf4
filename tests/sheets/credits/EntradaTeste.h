#pragma once
// Entries of the list forms for the entry-check tables: a valid entry of each family, changed
// case by case, and the runner that checks a table of cases on a sheet and on its twin.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <set>

#include "comum/ProgramaTemporario.h"
#include "core/Decimal.h"
#include "core/S_Mensagem.h"
#include "sheets/credits/RegrasEntrada.h"

namespace zezav::teste {

inline Decimal valor(const char* texto) { return *Decimal::ler(texto); }

// The statement of the examples: December 2009 of company 11.222.333/0001-81.
inline ContextoEntrada contextoDezembro2009() { return {"200912", "11222333000181", "20091231"}; }

inline void periodo(CamposEntrada& c, long ano, long mes) {
    static const char* nomes[] = {"", "Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho",
                                  "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
    c.ano = {std::to_string(ano), ano};
    c.mes = {nomes[mes], mes};
}

// The texts and the numbers of a list's items.
inline std::vector<std::string> textos(const std::vector<ItemLista>& itens) {
    std::vector<std::string> r;
    for (const auto& i : itens) r.push_back(i.texto);
    return r;
}
inline std::vector<long> dados(const std::vector<ItemLista>& itens) {
    std::vector<long> r;
    for (const auto& i : itens) r.push_back(i.dado);
    return r;
}

struct CasoEntrada {
    std::string descricao;
    std::function<void(CamposEntrada&)> ajuste;
    // The code on the PIS/Pasep sheet; its twin's has the twin's first two digits.
    std::optional<std::string> codigo;
    // The field the refusal sends the focus to (not checked when empty).
    std::string campo = {};
};

// The code of the twin sheet: "13..." -> "23...", "11..." -> "21...", "27..." -> "29...",
// "26..." -> "28...".
inline std::optional<std::string> codigoGemeo(const std::optional<std::string>& codigo) {
    if (!codigo || codigo->size() != 6) return codigo;
    std::string c = *codigo;
    if (c[0] == '1') c[0] = '2';
    else if (c.compare(0, 2, "27") == 0) c[1] = '9';
    else if (c.compare(0, 2, "26") == 0) c[1] = '8';
    return c;
}

// Runs every case on the sheet and, when given, on its twin.
inline void conferir(const ConjuntoRegras& regras, const std::function<CamposEntrada()>& base,
                     const std::vector<CasoEntrada>& casos, const std::string& ficha, const std::string& gemeo,
                     const ContextoEntrada& contexto = contextoDezembro2009()) {
    for (const auto& caso : casos)
        for (const std::string& f : {ficha, gemeo}) {
            if (f.empty()) continue;
            CamposEntrada c = base();
            c.ficha = f;
            if (caso.ajuste) caso.ajuste(c);
            const auto esperado = f == ficha ? caso.codigo : codigoGemeo(caso.codigo);
            EXPECT_EQ(criticar(regras, c, contexto), esperado) << f << ": " << caso.descricao;
            if (caso.campo.empty()) continue;
            const auto recusa = recusarEntrada(regras, c, contexto);
            EXPECT_EQ(recusa ? recusa->campo : "", caso.campo) << f << ": " << caso.descricao;
        }
}

// Every rule of every sheet names its code for both regimes, the code carries the sheet's two
// digits, and the shipped message table has it.
inline void conferirMensagens(const std::vector<const ConjuntoRegras*>& conjuntos) {
    ProgramaDistribuido programa;
    S_Mensagem mensagens;
    std::set<std::string> codigos;
    for (const auto* conjunto : conjuntos)
        for (const auto& regra : conjunto->regras)
            for (auto ficha : conjunto->fichas)
                for (auto regime : {RegimeEntrada::NaoCumulativo, RegimeEntrada::Cumulativo}) {
                    auto codigo = regra.codigo(ficha, regime);
                    ASSERT_TRUE(codigo) << ficha << ": " << regra.descricao;
                    EXPECT_EQ(codigo->substr(0, 2), std::string(ficha).substr(0, 2)) << regra.descricao;
                    codigos.insert(*codigo);
                }
    for (const auto& c : codigos) EXPECT_TRUE(mensagens.obterMensagemPorCodigo(c)) << c;
}

}  // namespace zezav::teste
