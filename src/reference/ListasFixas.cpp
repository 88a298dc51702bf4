/*
 * Builds the fixed lists of months, years and special situations from constants in the code, with
 * no table read. Each call creates fresh objects, so a caller that changes one does not affect
 * later lists. Both situation lists go through the same helper, which keeps the order in which the
 * entries are written.
 */
#include "reference/ListasFixas.h"

namespace zezav {

ColecaoMeses F_Meses::Construir() {
    // Names and abbreviations are paired by index, so both arrays must keep calendar order: index
    // 2 gives "Março", number 3 and "MAR".
    static constexpr const char* cNOMES[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                             "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    static constexpr const char* cSIGLAS[] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN",
                                              "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
    ColecaoMeses r;
    for (int i = 0; i < 12; ++i) {
        auto m = std::make_shared<E_Mes>();
        m->Mes(cNOMES[i]);
        m->NumeroMes(i + 1);
        m->SiglaMes(cSIGLAS[i]);
        r.Add(m);
    }
    return r;
}

ColecaoAnos F_Ano::Construir() {
    ColecaoAnos r;
    // The range is fixed here, so offering another year means adding it to this list.
    for (const char* a : {"2008", "2009", "2010", "2011", "2012"}) {
        auto ano = std::make_shared<Ano>();
        ano->ano(a);
        r.Add(ano);
    }
    return r;
}

namespace {
struct Situacao {
    int id;
    const char* legenda;
    const char* chave;
};

ColecaoSituacoes construir(std::initializer_list<Situacao> itens) {
    ColecaoSituacoes r;
    for (const auto& s : itens) {
        auto e = std::make_shared<SituacaoEspecial>();
        e->ID(s.id);
        e->situacaoEspecial(s.legenda);
        e->SituacaoEspecialSemFormatacao(s.chave);
        r.Add(e);
    }
    return r;
}
}  // namespace

ColecaoSituacoes F_SituacaoEspecial::Construir() {
    return construir({{1, "Extinção", "EXTINCAO"},
                      {2, "Fusão", "FUSAO"},
                      {3, "Incorporação/ Incorporada", "INCORPORADA"},
                      {4, "Incorporação/ Incorporadora", "INCORPORADORA"},
                      {5, "Cisão Total", "CISAOTOTAL"},
                      {6, "Cisão Parcial", "CISAOPARCIAL"}});
}

// IDs are not interchangeable with those of the general list: "CISAOTOTAL" is 3 here but 5 there,
// and "INCORPORACAO" stands where the general list has two separate entries.
ColecaoSituacoes F_SituacaoEspecial::ConstruirSitEspeciaisCredito() {
    return construir({{1, "Incorporação", "INCORPORACAO"},
                      {2, "Fusão", "FUSAO"},
                      {3, "Cisão Total", "CISAOTOTAL"},
                      {4, "Cisão Parcial", "CISAOPARCIAL"}});
}

}  // namespace zezav
