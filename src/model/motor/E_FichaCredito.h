#pragma once
// Content of the credit-list sheets ("11" to "13B", "21" to "23B", "26A" to "29B").
//
// The user enters whole credit records. The content keeps them in order (trimmed CNPJ of the
// succeeded company, then type, year and month) and mirrors them, one row per record, in an
// inner value store: the nine amounts of a record become columns 01 to 09 of its row in every
// month, written through the store's range check and listeners, so the sums of the summary and
// control sheets follow. The inner store exists while the sheet has records; the record list is
// one collection shared with it.

#include <functional>
#include <memory>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Colecao.h"
#include "core/Depuracao.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/motor/E_FichaLista.h"

namespace zezav {

class E_FichaCredito : public E_FichaLista {
public:
    // Rebuilds the carried sums fed by this sheet's records (the cross-sheet wiring), called on
    // every insertion (codTipoCredito "") and removal (the removed record's type), once the
    // rows of the inner store sit where the list says. False when the sums could not be
    // rebuilt: the insertion or removal is then undone. While loading, only the first record of
    // the list rebuilds at once (a rebuild that cannot be planned fails there as before); the
    // later ones leave one rebuild over the whole list for the end of the load.
    using InsercaoCalculosCreditos = std::function<bool(E_FichaCredito& ficha, const std::string& codTipoCredito)>;

    E_FichaCredito();
    ~E_FichaCredito() override;

    std::string NomeClasse() const override { return "E_FichaCredito"; }

    // The records in list order (the inner store's own list once a record exists).
    const std::shared_ptr<ColecaoCreditos>& CreditosSelecionados() const { return mCreditosSelecionados; }

    // Places the record by its order key, opens its row in the inner store and writes its
    // amounts in every month. posicao receives the 1-based position. A record whose order key
    // is already in the list, or whose sums cannot be rebuilt, is refused: nothing changes and
    // posicao is 0.
    void InserirCredito(std::shared_ptr<E_Credito> credito, int& posicao);
    // The same, writing the amounts in test mode: aceito tells whether every value was taken.
    // A refused record stays in the list (the caller removes it with RemoverCredito); a record
    // refused for its repeated order key is not listed and aceito is False.
    void TestarCredito(std::shared_ptr<E_Credito> credito, int& posicao, bool& aceito);
    // Removes the first record with that sheet and order. Unless alterando, its row is zeroed
    // first through the listeners; either way the rebuilt sums take the removed amounts out.
    // No such record, or sums that cannot be rebuilt: no change.
    void RemoverCredito(const std::string& ficha, const std::string& ordem, bool alterando);

    // Keeps the sheet number and the key values (the lines are not kept).
    void definirTiposDasLinhasPorMesColuna(const std::string& numeroFicha, const ChaveAspectoLinha& chave);
    void InserirCalculosCreditos(InsercaoCalculosCreditos funcao) { mInserirCalculosCreditos = std::move(funcao); }

    // The inner store tells the listeners itself: always False.
    bool avisarOuvidores(int mes, int coluna, int linha) override { return false; }

    using E_FichaLista::Valores;
    // chave "": the amount of the inner store's cell ("0,00" without records); seven
    // characters (type, year, month): the sum of that column over the matching records; any
    // other key: the store's text as it is (throws without a store).
    std::string Valores(int mes, int coluna, int linha, const std::string& chave) const override;

    bool fichaEstaPreenchida() const override { return mCreditosSelecionados && mCreditosSelecionados->Count() > 0; }
    // Removes every record and drops the statement.
    void fechar() override;
    // Leaving the load runs the rebuild the loaded records left pending, still as a load's
    // (wiring only), before the flag goes down.
    using E_FichaLista::Carregando;
    void Carregando(bool carregando) override;

    // One line per record in list order: Item and Sequencial its position, Tela and Impressora
    // the record's type, year and month. The inner store's rows when its rules are rebuilt.
    const ColecaoLinhas& LinhasRegistros() const;

    // Changes with every change of the record list, to a number no list has had: a sum built
    // over the list knows by it whether the list is still the one it was built from.
    std::uint64_t VersaoLista() const { return mVersao; }
    // How many records of the list have that credit type.
    int QuantosDoTipo(const std::string& codTipoCredito) const;
    // While the sums are being rebuilt after a record was appended at the end of the list:
    // what was appended; nothing otherwise.
    const AcrescimoLista* Acrescimo() const { return mAcrescimo; }

private:
    void inserir(std::shared_ptr<E_Credito> credito, int& posicao, bool* aceito);
    void reconstruirLinhas() const;
    // The rebuild left pending by a load, run now (still loading). False when it failed.
    bool concluirSomasPendentes();
    // The record list changed (a record placed, taken out or put back).
    void listaMudou();
    void contar(const E_Credito& credito, int quantos);

    Rastro mRastro{"E_FichaCredito"};
    std::shared_ptr<ColecaoCreditos> mCreditosSelecionados;
    mutable ColecaoLinhas mLinhasRegistros;
    mutable bool mLinhasDesatualizadas = false;
    InsercaoCalculosCreditos mInserirCalculosCreditos;
    bool mSomasPendentes = false;  // records loaded since the last rebuild
    std::uint64_t mVersao = 0;
    std::unordered_map<std::string, int> mPorTipo;  // records of each credit type in the list
    const AcrescimoLista* mAcrescimo = nullptr;
};

}  // namespace zezav
