#include "model/motor/E_FichaRetido.h"

#include <algorithm>
#include <stdexcept>

#include "core/Texto.h"
#include "model/estrutura/CampoFicha.h"

namespace zezav {

namespace {

// List key: trimmed CNPJ of the paying source, then the revenue code.
std::string chaveOrdem(const E_Retido& r) { return std::string(aparar(r.CNPJPagadora())) + r.CodReceita(); }

// Whether the record's key comes after chave, compared as the joined text without building it:
// a long list is walked at every insertion.
bool depoisDe(const E_Retido& r, std::string_view chave) {
    const std::string_view cnpj = aparar(r.CNPJPagadora());
    const std::string_view codigo = r.CodReceita();
    const std::size_t n = std::min(cnpj.size(), chave.size());
    if (int c = cnpj.substr(0, n).compare(chave.substr(0, n)); c != 0) return c > 0;
    if (n < cnpj.size()) return true;  // chave is a proper prefix of the CNPJ
    return codigo > chave.substr(n);
}

}  // namespace

E_FichaRetido::E_FichaRetido() : mRetidosSelecionados(std::make_shared<ColecaoRetidos>()) {}

E_FichaRetido::~E_FichaRetido() { fecharLoja(); }

void E_FichaRetido::reconstruirLinhas() {
    montarLinhas(mLinhasRegistros, mRetidosSelecionados->Count(), [&](int p) {
        const auto& r = *mRetidosSelecionados->Item(p);
        return r.CodReceita() + "-" + r.TipoReceita();
    });
}

bool E_FichaRetido::inserir(const std::shared_ptr<E_Retido>& retido, int& posicao, bool* resultado) {
    posicao = 0;
    // The CNPJ and the revenue code are written in fields of 14 and 4 characters of the stored
    // record, and the pair is the record's identity: a record that cannot keep them, or a
    // second record with one identity, is refused before anything changes.
    if (!retido || !textoCabeNoCampo(aparar(retido->CNPJPagadora()), 14) || !textoCabeNoCampo(retido->CodReceita(), 4) ||
        mRetidosSelecionados->Existe("R" + chaveOrdem(*retido))) {
        depurar(rotuloErro("InserirRetido ", 457, "registro recusado: " + (retido ? chaveOrdem(*retido) : "nenhum"),
                           "E_FichaRetido"));
        return false;
    }
    const std::string chave = chaveOrdem(*retido);
    auto& lista = *mRetidosSelecionados;
    // The list is in order: a record the last one does not follow goes after it, as the records
    // of a file being loaded or imported come.
    int p = lista.Count() + 1;
    if (lista.Count() > 0 && depoisDe(*lista.Item(lista.Count()), chave))
        for (int i = 1; i <= lista.Count(); ++i)
            if (depoisDe(*lista.Item(i), chave)) {
                p = i;
                break;
            }
    if (p <= lista.Count())
        lista.AddOrdenado(retido, "R" + chave, p);
    else
        lista.Add(retido, "R" + chave);

    if (!loja()) {
        auto nova = std::make_shared<E_FichaGenericoColunas>();
        nova->Retidos(mRetidosSelecionados);
        mObjetoUnicoTela.Add(std::move(nova));
    }
    E_FichaGenericoColunas& store = *loja();
    store.NumeroFicha(mNumeroFicha);
    // Every resize copies the whole store: only the counts that change are given again.
    if (const int colunas = std::max(mColunas, 3); store.Colunas() != colunas) store.ColunasProdutoCredito(colunas);
    store.LinhasProdutoCredito(lista.Count());
    if (const int meses = std::max(mMeses, 1); store.Meses() != meses) store.MesesProdutoCredito(meses);
    store.Carregando(mCarregando);
    store.inserirNovaLinha(p);
    store.zerarValoresNovaLinha(p);
    // Typing the rows walks every row of every month and column. A load inserts record after
    // record and nothing reads the types until it ends, so the rows are typed once then
    // (Carregando(false)) instead of again at each record.
    if (mCarregando || mEmBloco)
        mLinhasPendentes = true;
    else
        tiparLinhas();
    posicao = p;
    if (resultado && !mCarregando)
        store.testarNovaLinhaRetido(p, *retido, *resultado);
    else
        store.preencherNovaLinhaRetido(p, *retido);
    // The rows after it moved down a line.
    store.reanunciarLinhas(p + 1);
    return true;
}

bool E_FichaRetido::InserirRetido(std::shared_ptr<E_Retido> retido, int& posicao) {
    return protegido("InserirRetido ", false, [&] {
        bool aceito = true;
        if (!inserir(retido, posicao, &aceito)) return false;
        if (aceito) return true;
        // A refused amount: the record goes out again, and the amounts it had written before
        // the refusal are zeroed through the listeners first.
        depurar(rotuloErro("InserirRetido ", 380, "valor recusado: " + chaveOrdem(*retido), "E_FichaRetido"));
        loja()->zerarLinhaOuRestaurar(posicao);
        removerLinha(posicao);
        posicao = 0;
        return false;
    });
}

void E_FichaRetido::TestarRetido(std::shared_ptr<E_Retido> retido, int& posicao, bool& resultado) {
    protegido("TestarRetido ", [&] {
        bool aceito = resultado;
        if (!inserir(retido, posicao, &aceito)) {
            resultado = false;
            return;
        }
        resultado = aceito;
    });
}

void E_FichaRetido::tiparLinhas() {
    reconstruirLinhas();
    if (E_FichaGenericoColunas* store = loja())
        store->definirTiposDasLinhasPorMesColuna(mLinhasRegistros, mNumeroFicha, mChave);
    mLinhasPendentes = false;
}

void E_FichaRetido::Carregando(bool carregando) {
    E_FichaLista::Carregando(carregando);
    if (!carregando && !mEmBloco && mLinhasPendentes) tiparLinhas();
}

void E_FichaRetido::CargaEmBloco(bool emBloco) {
    mEmBloco = emBloco;
    if (!emBloco && !mCarregando && mLinhasPendentes) tiparLinhas();
}

void E_FichaRetido::removerLinha(int linha) {
    E_FichaGenericoColunas& store = *loja();
    mRetidosSelecionados->Remove(linha);
    store.removerValoresProdutoCredito(linha);
    store.LinhasProdutoCredito(mRetidosSelecionados->Count());
    tiparLinhas();
    store.removerOuvidoresDaFicha(mNumeroFicha);
    if (mRetidosSelecionados->Count() == 0)
        mObjetoUnicoTela.Remove(1);
    else
        store.reanunciarLinhas(linha);  // the rows after it moved up a line
}

bool E_FichaRetido::RemoverRetido(const std::string& ficha, const std::string& ordem, bool alterando) {
    return protegido("RemoverRetido ", false, [&] {
        const int r = posicaoPorOrdem(*mRetidosSelecionados, ficha, ordem);
        E_FichaGenericoColunas* store = loja();
        if (r == 0 || !store) {
            depurar(rotuloErro("RemoverRetido ", 5, "registro não encontrado: " + ficha + "/" + ordem, "E_FichaRetido"));
            return false;
        }
        if (!alterando && !store->zerarLinhaOuRestaurar(r)) return false;
        removerLinha(r);
        return true;
    });
}

void E_FichaRetido::definirTiposDasLinhasPorMesColuna(const ColecaoLinhas&, const std::string& numeroFicha,
                                                      const ChaveAspectoLinha& chave) {
    definirTiposDasLinhasPorMesColuna(numeroFicha, chave);
}

void E_FichaRetido::definirTiposDasLinhasPorMesColuna(const std::string& numeroFicha, const ChaveAspectoLinha& chave) {
    mNumeroFicha = numeroFicha;
    // Only the period start, qualification and entity type take part in this sheet's rules.
    mChave = ChaveAspectoLinha{};
    mChave.PeriodoInicial = chave.PeriodoInicial;
    mChave.QualificacaoPJ = chave.QualificacaoPJ;
    mChave.TipoEntidade = chave.TipoEntidade;
}

std::string E_FichaRetido::Valores(int mes, int coluna, int linha, const std::string& chave) const {
    const E_FichaGenericoColunas* store = loja();
    if (chave.empty()) {
        if (!store) return Decimal().formatar(2);
        const std::string& texto = store->Valores(mes, coluna, linha);
        auto valor = E_FichaGenericoColunas::lerValorCelula(texto);
        return valor ? E_FichaGenericoColunas::formatarValorCelula(*valor, 2) : texto;
    }
    if (chave.size() == 18) {
        Decimal soma;
        if (store) {
            const auto& lista = *store->Retidos();
            for (int k = 1; k <= lista.Count(); ++k) {
                const auto& r = *lista.Item(k);
                if (r.CNPJPagadora() + r.CodReceita() != chave) continue;
                soma += valorParaSoma(store->Valores(mes, coluna, k), mNumeroFicha);
            }
        }
        return E_FichaGenericoColunas::formatarValorCelula(soma, 2);
    }
    if (!store) throw std::out_of_range("folha sem registros: " + mNumeroFicha);
    return store->Valores(mes, coluna, linha);
}

void E_FichaRetido::fechar() {
    for (int i = mRetidosSelecionados->Count(); i >= 1; --i) mRetidosSelecionados->Remove(i);
    for (int i = colOuvidoresAlteracaoCelulas.Count(); i >= 1; --i) colOuvidoresAlteracaoCelulas.Remove(i);
    mDemonstrativo = nullptr;
}

}  // namespace zezav
