#pragma once
// Content of sheet "30", the PIS/Pasep and Cofins retained at source.
//
// The user enters whole records (paying source, revenue code, base, PIS/Pasep and Cofins
// retained). The content keeps them in order of the trimmed CNPJ of the paying source followed
// by the revenue code, one record per such key, and mirrors them one row per record in an inner
// value store: base, PIS/Pasep and Cofins become columns 01 to 03 of the record's row in every
// month, written through the store's range check and listeners. The inner store exists while
// the sheet has records; its row count is the number of records.

#include <memory>
#include <string>

#include "core/Colecao.h"
#include "core/Depuracao.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/motor/E_FichaLista.h"
#include "reference/Receita.h"

namespace zezav {

class E_FichaRetido : public E_FichaLista {
public:
    E_FichaRetido();
    ~E_FichaRetido() override;

    std::string NomeClasse() const override { return "E_FichaRetido"; }
    // The months and columns are kept for the store's next change; the line count is the
    // number of records, whatever is written.
    int Linhas() const override { return mRetidosSelecionados->Count(); }
    void Linhas(int) override {}

    // The records in key order. One list object for the content's whole life (the inner store
    // shares it), so a caller may keep it across changes.
    const std::shared_ptr<ColecaoRetidos>& RetidosSelecionados() const { return mRetidosSelecionados; }
    // One line per record in list order: Item and Sequencial its position, Tela and Impressora
    // the revenue code, "-" and the revenue caption. While loading, the lines and the row
    // types of the inner store are brought up to date when loading ends.
    const ColecaoLinhas& LinhasRegistros() const { return mLinhasRegistros; }

    using E_FichaLista::Carregando;
    // Ending the loading mode types the rows of the records loaded meanwhile.
    void Carregando(bool carregando) override;
    // An import files record after record, each amount checked as it comes: between
    // CargaEmBloco(true) and CargaEmBloco(false) the rows are typed once, at the end, as while
    // loading. Nothing reads the row types in between.
    void CargaEmBloco(bool emBloco);

    // Files the record at its key place (the record object itself) and writes its amounts into
    // its row in every month. posicao receives the 1-based place. Outside loading every amount
    // goes through the range check and the listeners; when one is refused the record is taken
    // out again (its accepted amounts zeroed through the listeners) and the answer is False.
    // While loading the amounts are stored as they come. False, with nothing changed and
    // posicao 0, for no record, a key already listed, or a CNPJ longer than 14 or a revenue
    // code longer than 4 characters (or with characters the stored file cannot hold).
    bool InserirRetido(std::shared_ptr<E_Retido> retido, int& posicao);
    // The same in test mode: resultado tells whether every amount was accepted. A record whose
    // amounts were refused stays listed, with the refused cell and those after it at "0,00",
    // for the caller to take out (RemoverRetido with alterando True). A record refused before
    // it is listed (see InserirRetido) gives resultado False and posicao 0.
    void TestarRetido(std::shared_ptr<E_Retido> retido, int& posicao, bool& resultado);
    // Removes the first record with that sheet number and order. Unless alterando, its row is
    // zeroed first through the validated write, so what is derived from it falls back; a
    // refused zero leaves everything as it was. False when no such record is listed.
    bool RemoverRetido(const std::string& ficha, const std::string& ordem, bool alterando);

    // Keeps the sheet number and the key values (the lines are not kept).
    void definirTiposDasLinhasPorMesColuna(const ColecaoLinhas& linhas, const std::string& numeroFicha,
                                           const ChaveAspectoLinha& chave);
    void definirTiposDasLinhasPorMesColuna(const std::string& numeroFicha, const ChaveAspectoLinha& chave);

    // The inner store tells the listeners itself: always False.
    bool avisarOuvidores(int mes, int coluna, int linha) override { return false; }
    // Never filled: the listeners live in the inner store.
    Colecao<std::shared_ptr<E_ListaOuvidoresAltCel>> colOuvidoresAlteracaoCelulas;

    using E_FichaLista::Valores;
    // chave "": the row's amount "#0.00" ("0,00" without records; a blank cell is zero).
    // Eighteen characters (CNPJ and revenue code as stored): the sum of that column over the
    // records with that key. Any other key: the store's text as it is (throws
    // std::out_of_range without records). A text that is no number makes a sum throw
    // std::invalid_argument.
    std::string Valores(int mes, int coluna, int linha, const std::string& chave) const override;

    bool fichaEstaPreenchida() const override { return mRetidosSelecionados->Count() > 0; }
    // Removes every record and drops the statement.
    void fechar() override;

private:
    bool inserir(const std::shared_ptr<E_Retido>& retido, int& posicao, bool* resultado);
    void reconstruirLinhas();
    // Record lines rebuilt and the inner store's rows typed by them.
    void tiparLinhas();
    void removerLinha(int linha);

    Rastro mRastro{"E_FichaRetido"};
    std::shared_ptr<ColecaoRetidos> mRetidosSelecionados;
    ColecaoLinhas mLinhasRegistros;
    bool mLinhasPendentes = false;  // records loaded whose rows are not typed yet
    bool mEmBloco = false;
};

}  // namespace zezav
