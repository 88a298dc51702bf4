/*
 * Reaches the inner value store on behalf of the list sheets: the loading flag and other sheets'
 * listeners pass through to it. Without a store, registering a listener is logged and dropped, and
 * removing one does nothing.
 */
#include "model/motor/E_FichaLista.h"

#include <stdexcept>

namespace zezav {

E_FichaLista::~E_FichaLista() = default;

// The pointer is borrowed and may be null. Look it up again after a row removal, since
// E_FichaRetido drops the store with its last record.
E_FichaGenericoColunas* E_FichaLista::loja() const {
    return mObjetoUnicoTela.Count() > 0 ? mObjetoUnicoTela.Item(1).get() : nullptr;
}

// Reaches only stores that exist now; one created later must be given mCarregando by its creator,
// as E_FichaRetido::inserir does.
void E_FichaLista::Carregando(bool carregando) {
    mCarregando = carregando;
    for (const auto& e : mObjetoUnicoTela) e.valor->Carregando(carregando);
}

void E_FichaLista::inserirOuvidorAlteracaoCelula(int mes, int coluna, int linha,
                                                 std::shared_ptr<E_OuvidorAlteracaoCelula> ouvidor) {
    E_FichaGenericoColunas* store = loja();
    if (!store || !ouvidor || !ouvidor->ConteudoFicha()) {
        depurar(rotuloErro(NomeClasse() + " - inserirOuvidorAlteracaoCelula", 91, "folha sem linhas: " + mNumeroFicha,
                           NomeClasse()));
        return;
    }
    // The key is taken before std::move because argument evaluation order is unspecified.
    const std::string chave = ouvidor->chaveRegistro(mes, coluna, linha);
    store->inserirOuvidorComChave(mes, coluna, linha, std::move(ouvidor), chave);
}

void E_FichaLista::removerOuvidorAlteracaoCelula(int mes, int coluna, int linha,
                                                 const E_OuvidorAlteracaoCelula* ouvidor) {
    if (E_FichaGenericoColunas* store = loja()) store->removerOuvidorAlteracaoCelula(mes, coluna, linha, ouvidor);
}

std::string E_FichaLista::Valores(int mes, int coluna, int linha) const { return Valores(mes, coluna, linha, ""); }

void E_FichaLista::fecharLoja() {
    // Counting down keeps the remaining positions valid while items are removed.
    for (int i = mObjetoUnicoTela.Count(); i >= 1; --i) {
        mObjetoUnicoTela.Item(i)->fechar();
        mObjetoUnicoTela.Remove(i);
    }
}

Decimal valorParaSoma(const std::string& texto, const std::string& numeroFicha) {
    auto valor = E_FichaGenericoColunas::lerValorCelula(texto);
    if (!valor) throw std::invalid_argument("valor não numérico em " + numeroFicha + ": \"" + texto + "\"");
    return *valor;
}

const E_FichaGenericoColunas* armazemDaFicha(const IConteudoValor* conteudo) {
    if (auto* lista = dynamic_cast<const E_FichaLista*>(conteudo))
        return lista->ObjetoUnicoTela().Count() > 0 ? lista->ObjetoUnicoTela().Item(1).get() : nullptr;
    // A null content ends here too, as dynamic_cast of null gives null.
    return dynamic_cast<const E_FichaGenericoColunas*>(conteudo);
}

}  // namespace zezav
