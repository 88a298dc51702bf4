#include "model/motor/E_FichaCredito.h"

#include <stdexcept>
#include <tuple>
#include <vector>

namespace zezav {

namespace {

std::string_view aparado(std::string_view texto) {
    auto inicio = texto.find_first_not_of(" \t");
    if (inicio == std::string_view::npos) return {};
    auto fim = texto.find_last_not_of(" \t");
    return texto.substr(inicio, fim - inicio + 1);
}

// List key: trimmed CNPJ of the succeeded company, type, year, month.
std::string chaveOrdem(const E_Credito& c) {
    return std::string(aparado(c.CNPJSucedida())) + c.CodTipoCredito() + c.Ano() + c.Mes();
}

// Order of two records: field by field, so that a record without a succeeded company (empty
// CNPJ) comes before every record with one, whatever its type; comparing the joined key as one
// text would put "3..." after "1111...". Views, not copies: a long list is walked at every
// insertion.
bool antes(const E_Credito& a, const E_Credito& b) {
    using V = std::string_view;
    return std::make_tuple(aparado(a.CNPJSucedida()), V(a.CodTipoCredito()), V(a.Ano()), V(a.Mes())) <
           std::make_tuple(aparado(b.CNPJSucedida()), V(b.CodTipoCredito()), V(b.Ano()), V(b.Mes()));
}

// Versions of the record lists: each change takes a number no list has had.
std::uint64_t proximaVersao() {
    static std::uint64_t contador = 0;
    return ++contador;
}

}  // namespace

E_FichaCredito::E_FichaCredito() : mCreditosSelecionados(std::make_shared<ColecaoCreditos>()), mVersao(proximaVersao()) {}

void E_FichaCredito::listaMudou() { mVersao = proximaVersao(); }

void E_FichaCredito::contar(const E_Credito& credito, int quantos) {
    auto it = mPorTipo.emplace(credito.CodTipoCredito(), 0).first;
    it->second += quantos;
    if (it->second <= 0) mPorTipo.erase(it);
}

int E_FichaCredito::QuantosDoTipo(const std::string& codTipoCredito) const {
    auto it = mPorTipo.find(codTipoCredito);
    return it == mPorTipo.end() ? 0 : it->second;
}

E_FichaCredito::~E_FichaCredito() {
    if (mCreditosSelecionados) mCreditosSelecionados->Limpar();
    fecharLoja();
}

void E_FichaCredito::reconstruirLinhas() const {
    montarLinhas(mLinhasRegistros, mCreditosSelecionados->Count(), [&](int p) {
        const auto& c = *mCreditosSelecionados->Item(p);
        return c.CodTipoCredito() + c.Ano() + c.Mes();
    });
    mLinhasDesatualizadas = false;
}

const ColecaoLinhas& E_FichaCredito::LinhasRegistros() const {
    if (mLinhasDesatualizadas) reconstruirLinhas();
    return mLinhasRegistros;
}

bool E_FichaCredito::concluirSomasPendentes() {
    if (!mSomasPendentes) return true;
    mSomasPendentes = false;
    if (!mInserirCalculosCreditos || mInserirCalculosCreditos(*this, "")) return true;
    depurar(rotuloErro("Carregando ", 5, "somas não refeitas na ficha " + mNumeroFicha, "E_FichaCredito"));
    return false;
}

void E_FichaCredito::Carregando(bool carregando) {
    if (!carregando) concluirSomasPendentes();
    E_FichaLista::Carregando(carregando);
}

void E_FichaCredito::inserir(std::shared_ptr<E_Credito> credito, int& posicao, bool* aceito) {
    if (!credito) throw std::invalid_argument("registro de crédito ausente");
    if (mObjetoUnicoTela.Count() == 0) {
        auto nova = std::make_shared<E_FichaGenericoColunas>();
        mObjetoUnicoTela.Add(nova);
    }
    E_FichaGenericoColunas& store = *loja();
    auto lista = store.Creditos();

    const std::string chave = chaveOrdem(*credito);
    if (lista->Existe("C" + chave)) {
        // Two records with one identity would share a key; the callers look the identity up
        // first, so this is a caller's fault: refuse it without touching rows or counts.
        depurar(rotuloErro("InserirCredito ", 457, "crédito repetido: " + chave, "E_FichaCredito"));
        posicao = 0;
        if (aceito) *aceito = false;  // a test of a refused record must not read as accepted
        if (lista->Count() == 0) mObjetoUnicoTela.Remove(1);
        return;
    }
    // The list is in order: a record not before the last one goes after it, as the records of a
    // file being loaded or imported come.
    int p = lista->Count() + 1;
    if (lista->Count() > 0 && antes(*credito, *lista->Item(lista->Count())))
        for (int i = 1; i <= lista->Count(); ++i)
            if (antes(*credito, *lista->Item(i))) {
                p = i;
                break;
            }
    if (p <= lista->Count())
        lista->AddOrdenado(credito, "C" + chave, p);
    else
        lista->Add(credito, "C" + chave);
    mCreditosSelecionados = lista;
    contar(*credito, 1);
    const std::uint64_t versaoAnterior = mVersao;
    listaMudou();
    // The record lines are built when next read: a load inserts record after record.
    mLinhasDesatualizadas = true;

    store.NumeroFicha(mNumeroFicha);
    // Only the counts that change are given again: a resize may lay out the whole store anew.
    if (store.Colunas() != mColunas) store.ColunasProdutoCredito(mColunas);
    ++mLinhas;
    store.LinhasProdutoCredito(mLinhas);
    if (store.Meses() != mMeses) store.MesesProdutoCredito(mMeses);
    store.Carregando(mCarregando);

    // The later rows move down and the new one starts at zero before the sums are rebuilt, so
    // the new sums read every earlier record at its new row and nothing yet of this one; its
    // amounts reach them as the row is filled below.
    store.inserirNovaLinha(p);
    store.zerarValoresNovaLinha(p);
    // A load rebuilds the sums over the whole list once, when it ends (Carregando(false)): each
    // rebuild walks every record, and while loading it only wires. The first record rebuilds at
    // once, so that sums that cannot be planned refuse it as before.
    // A record appended at the end lets the sums built over the list take its one term.
    const AcrescimoLista acrescimo{this, versaoAnterior, mVersao, credito.get(), p};
    struct Acrescendo {
        const AcrescimoLista*& atual;
        ~Acrescendo() { atual = nullptr; }
    } acrescendo{mAcrescimo};
    if (p == lista->Count()) mAcrescimo = &acrescimo;
    if (mCarregando && lista->Count() > 1 && mInserirCalculosCreditos) {
        mSomasPendentes = true;
    } else if (mInserirCalculosCreditos && !mInserirCalculosCreditos(*this, "")) {
        // The sums could not be rebuilt: they stay as they were, and so does the list.
        depurar(rotuloErro("InserirCredito ", 5, "somas não refeitas na ficha " + mNumeroFicha, "E_FichaCredito"));
        store.removerValoresProdutoCredito(p);
        --mLinhas;
        store.LinhasProdutoCredito(mLinhas);
        lista->Remove(p);
        contar(*credito, -1);
        listaMudou();
        mLinhasDesatualizadas = true;
        if (lista->Count() == 0) mObjetoUnicoTela.Remove(1);
        posicao = 0;
        if (aceito) *aceito = false;
        return;
    }
    if (aceito)
        store.testarNovaLinhaCredito(p, *credito, *aceito);
    else
        store.preencherNovaLinhaCredito(p, *credito);
    posicao = p;
}

void E_FichaCredito::InserirCredito(std::shared_ptr<E_Credito> credito, int& posicao) {
    protegido("InserirCredito ", [&] { inserir(std::move(credito), posicao, nullptr); });
}

void E_FichaCredito::TestarCredito(std::shared_ptr<E_Credito> credito, int& posicao, bool& aceito) {
    protegido("TestarCredito ", [&] {
        bool resultado = aceito;
        inserir(std::move(credito), posicao, &resultado);
        aceito = resultado;
    });
}

void E_FichaCredito::RemoverCredito(const std::string& ficha, const std::string& ordem, bool alterando) {
    protegido("RemoverCredito ", [&] {
        concluirSomasPendentes();  // the removal's rebuild starts from the sums the list has
        const int r = posicaoPorOrdem(*mCreditosSelecionados, ficha, ordem);
        E_FichaGenericoColunas* store = loja();
        if (r == 0 || !store) {
            depurar(rotuloErro("RemoverCredito ", 5, "crédito não encontrado: " + ficha + "/" + ordem, "E_FichaCredito"));
            return;
        }
        const auto credito = mCreditosSelecionados->Item(r);
        const std::string chave = mCreditosSelecionados->Chave(r);
        const std::string codTipo = credito->CodTipoCredito();
        // The row as it stands, to put back should the sums fail to be rebuilt.
        std::vector<std::string> linha;
        for (int m = 1; m <= store->Meses(); ++m)
            for (int c = 1; c <= store->Colunas(); ++c) linha.push_back(store->Valores(m, c, r));
        mCreditosSelecionados->Remove(r);
        contar(*credito, -1);
        listaMudou();

        if (!alterando) store->zerarNovaLinha(r);
        store->removerValoresProdutoCredito(r);
        mLinhas = store->Linhas() - 1;
        store->LinhasProdutoCredito(mLinhas);
        reconstruirLinhas();
        store->definirTiposDasLinhasPorMesColuna(mLinhasRegistros, mNumeroFicha, mChave);
        store->removerOuvidoresDaFicha(mNumeroFicha);
        if (mInserirCalculosCreditos && !mInserirCalculosCreditos(*this, codTipo)) {
            // The old sums stay, and they name the rows as they were: the record and its row
            // come back, its amounts told to those sums again.
            depurar(rotuloErro("RemoverCredito ", 5, "somas não refeitas na ficha " + mNumeroFicha, "E_FichaCredito"));
            if (r <= mCreditosSelecionados->Count())
                mCreditosSelecionados->AddOrdenado(credito, chave, r);
            else
                mCreditosSelecionados->Add(credito, chave);
            contar(*credito, 1);
            listaMudou();
            ++mLinhas;
            store->LinhasProdutoCredito(mLinhas);
            store->inserirNovaLinha(r);
            store->zerarValoresNovaLinha(r);
            reconstruirLinhas();
            store->definirTiposDasLinhasPorMesColuna(mLinhasRegistros, mNumeroFicha, mChave);
            std::size_t k = 0;
            for (int m = 1; m <= store->Meses(); ++m)
                for (int c = 1; c <= store->Colunas(); ++c) {
                    bool aceito = true;
                    store->Valores(m, c, r, linha[k++], aceito);
                }
            return;
        }
        if (mCreditosSelecionados->Count() == 0) mObjetoUnicoTela.Remove(1);
    });
}

void E_FichaCredito::definirTiposDasLinhasPorMesColuna(const std::string& numeroFicha, const ChaveAspectoLinha& chave) {
    mNumeroFicha = numeroFicha;
    mChave = chave;
}

std::string E_FichaCredito::Valores(int mes, int coluna, int linha, const std::string& chave) const {
    const E_FichaGenericoColunas* store = loja();
    if (chave.empty()) {
        Decimal soma;
        if (store) soma = valorParaSoma(store->Valores(mes, coluna, linha), mNumeroFicha);
        return soma.formatar(2);
    }
    if (chave.size() == 7) {
        Decimal soma;
        if (store) {
            const auto& lista = *store->Creditos();
            for (int r = 1; r <= lista.Count(); ++r) {
                const auto& c = *lista.Item(r);
                if (c.CodTipoCredito() + c.Ano() + c.Mes() == chave) soma += valorParaSoma(store->Valores(mes, coluna, r), mNumeroFicha);
            }
        }
        return soma.formatar(2);
    }
    if (!store) throw std::out_of_range("folha sem registros: " + mNumeroFicha);
    return store->Valores(mes, coluna, linha);
}

void E_FichaCredito::fechar() {
    mSomasPendentes = false;
    if (mCreditosSelecionados) {
        for (int i = mCreditosSelecionados->Count(); i >= 1; --i) mCreditosSelecionados->Remove(i);
    }
    mPorTipo.clear();
    listaMudou();
    mDemonstrativo = nullptr;
}

}  // namespace zezav
