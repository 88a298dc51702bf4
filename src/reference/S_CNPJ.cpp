/*
 * Checks and formats company numbers and answers lookups in classification tables. The number
 * routines are pure text functions, while most lookups pass through naturezas, atividades or
 * carregarSituacoes, which fill a shared collection when it is empty. The contributor types are
 * not kept and are built again for each request. A reload only empties the natures and activities,
 * and the next lookup fills them.
 */
#include "reference/S_CNPJ.h"

#include "core/Programa.h"
#include "core/Texto.h"
#include "reference/DigitoVerificador.h"
#include "reference/S_Calendario.h"

namespace zezav {

S_CNPJ::S_CNPJ()
    : mNaturezas(std::make_shared<ColecaoNaturezas>()),
      mAtividades(std::make_shared<ColecaoAtividades>()),
      mSituacoes(std::make_shared<ColecaoSituacoes>()),
      mSituacoesCredito(std::make_shared<ColecaoSituacoes>()) {}

// The mask is filled from the right, so thirteen digits such as 1234567000195 leave the first
// place blank and give " 1.234.567/0001-95".
std::string S_CNPJ::formataCNPJ(std::string_view cnpj) { return aplicarMascara(cnpj, "@@.@@@.@@@/@@@@-@@"); }

std::string S_CNPJ::obterNucleoCNPJ(std::string_view cnpj) {
    // Counts characters, not digits, so the number must come without punctuation:
    // "12.345.678/0001-95" would give "12.345.6". A shorter text comes back whole.
    return std::string(cnpj.substr(0, std::min<std::size_t>(TamanhoNucleo, cnpj.size())));
}

bool S_CNPJ::Valida(std::string_view cnpj) {
    std::string_view t = aparar(cnpj);
    if (t.size() != static_cast<std::size_t>(Tamanho)) return false;
    if (t.find(' ') != std::string_view::npos) return false;
    // All zeros has a weighted sum of 0 and so check digits of 0, which would satisfy both tests
    // below.
    if (t == "00000000000000") return false;
    // The digit tests read the untrimmed text and refuse any character that is not a digit.
    return TestaDVMod11(cnpj, 13, 9) && TestaDVMod11(cnpj, 14, 9);
}

void S_CNPJ::recarregarNaturezaAtividadeRegime() {
    if (mNaturezas) mNaturezas->Limpar();
    if (mAtividades) mAtividades->Limpar();
}

std::shared_ptr<ColecaoTiposContribuinte> S_CNPJ::TiposContribuinte() {
    F_TipoContribuinte f;
    f.caminho(Programa::caminhoTabela("TipoContribuinte.xml").string());
    f.XMLTipoEntidade(Programa::caminhoTabela("TipoEntidade.xml").string());
    return f.Construir();
}

std::shared_ptr<TipoContribuinte> S_CNPJ::obtemTipoContribuintePorCodigo(int codigo) {
    auto tipos = TiposContribuinte();
    if (!tipos) return nullptr;
    for (const auto& e : *tipos)
        if (e.valor->codigo() == codigo) return e.valor;
    return nullptr;
}

ColecaoNaturezas& S_CNPJ::naturezas() {
    // Empty means not loaded yet, emptied by a reload or a failed load, and each case leads to a
    // new attempt. The returned reference must not be kept across a reload, as the next load
    // replaces the collection behind it.
    if (mNaturezas->Count() == 0) {
        F_NaturezaJuridica f;
        f.caminho(Programa::caminhoTabela("NaturezasJuridicas.xml").string());
        // A list handed out before a reload stays empty; the new rows are a new collection.
        if (auto c = f.Construir()) mNaturezas = std::move(c);
    }
    return *mNaturezas;
}

ColecaoAtividades& S_CNPJ::atividades() {
    if (mAtividades->Count() == 0) {
        F_AtividadeEconomica f;
        f.caminho(Programa::caminhoTabela("AtividadesEconomicas.xml").string());
        if (auto c = f.Construir()) mAtividades = std::move(c);
    }
    return *mAtividades;
}

std::shared_ptr<ColecaoAtividades> S_CNPJ::obterTodasAtividadesEconomicas() {
    // The load comes first because it may replace mAtividades; copying the pointer earlier would
    // hand out the old empty collection.
    atividades();
    return mAtividades;
}

std::shared_ptr<ColecaoNaturezas> S_CNPJ::obterTodasNaturezasJuridicas() {
    naturezas();
    return mNaturezas;
}

ColecaoNaturezas S_CNPJ::obterNaturezaJuridicaPorPeriodo(long inicio, long fim) {
    ColecaoNaturezas r;
    for (const auto& e : naturezas())
        if (e.valor->validade().sobrepoe(inicio, fim)) r.Add(e.valor);
    return r;
}

bool S_CNPJ::validaNaturezaJuridica(std::string_view codigo) { return obtemNaturezaJuridicaPorCodigo(codigo) != nullptr; }

std::shared_ptr<NaturezaJuridica> S_CNPJ::obtemNaturezaJuridicaPorCodigo(std::string_view codigo) {
    auto& lista = naturezas();
    // The code goes into the key exactly as given, so "2062" looks for "Cod2062" and "206-2" for
    // "Cod206-2".
    if (valorNumerico(codigo) == 0) return nullptr;
    return lista.Item("Cod" + std::string(codigo));
}

std::string S_CNPJ::FormataNaturezaJuridica(std::string_view codigo) { return aplicarMascara(codigo, "@@@-@"); }

void S_CNPJ::carregarSituacoes() {
    // mSituacoes alone decides for both lists, so the two must be filled together. The contents
    // are assigned into the existing collections, so pointers handed out earlier see them too.
    if (mSituacoes->Count() > 0) return;
    *mSituacoes = F_SituacaoEspecial::Construir();
    *mSituacoesCredito = F_SituacaoEspecial::ConstruirSitEspeciaisCredito();
}

std::shared_ptr<ColecaoSituacoes> S_CNPJ::obterTodasSituacoesEspeciais() {
    carregarSituacoes();
    return mSituacoes;
}

std::shared_ptr<ColecaoSituacoes> S_CNPJ::obterSituacoesEspeciaisCredito() {
    carregarSituacoes();
    return mSituacoesCredito;
}

namespace {
std::shared_ptr<SituacaoEspecial> normal(std::string chave) {
    auto s = std::make_shared<SituacaoEspecial>();
    s->ID(0);
    s->situacaoEspecial("Normal");
    s->SituacaoEspecialSemFormatacao(std::move(chave));
    return s;
}
}  // namespace

std::shared_ptr<SituacaoEspecial> S_CNPJ::obterSituacaoEspecialPorDescricaoSemFormatacao(std::string_view chave) {
    carregarSituacoes();
    if (maiusculas(chave) == "NORMAL") return normal("");
    for (const auto& e : *mSituacoes)
        if (e.valor->SituacaoEspecialSemFormatacao() == chave) return e.valor;
    return nullptr;
}

std::shared_ptr<SituacaoEspecial> S_CNPJ::obterSituacaoEspecialPorID(int id) {
    carregarSituacoes();
    if (id == 0) return normal("NORMAL");
    for (const auto& e : *mSituacoes)
        if (e.valor->ID() == id) return e.valor;
    return nullptr;
}

std::string S_CNPJ::obterDescricaoSituacaoEspecialCreditoPorID(int id) {
    carregarSituacoes();
    for (const auto& e : *mSituacoesCredito)
        if (e.valor->ID() == id) return e.valor->situacaoEspecial();
    return {};
}

}  // namespace zezav
