#pragma once
// One pending item of a verification: an error or a warning about one place of one sheet. The
// item refers to the statement's sheet, month, product and message record; it owns none of them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/Depuracao.h"
#include "core/Mensagem.h"

namespace zezav {

class E_Mes;
class Ficha;
class Pasta;
class Produto;
class S_Pasta;

class E_Pendencia {
public:
    static constexpr std::string_view cTIPO_ERRO = "ERRO";
    static constexpr std::string_view cTIPO_AVISO = "AVISO";

    // The item's number in its list, set by the list on insertion (1 for the first).
    std::int16_t Numero() const { return mNumero; }
    void Numero(std::int16_t valor) { mNumero = valor; }
    // Credit type the item refers to; 0 for none.
    std::int16_t TipoCredito() const { return mTipoCredito; }
    void TipoCredito(std::int16_t valor) { mTipoCredito = valor; }
    // Month of the statement the item refers to; nothing for none.
    const std::shared_ptr<const E_Mes>& Mes() const { return mMes; }
    void Mes(std::shared_ptr<const E_Mes> valor) { mMes = std::move(valor); }
    // The folder service's folder named by the sheet's folder; nullptr without a sheet or for a
    // folder name of no folder.
    zezav::Pasta* Pasta() const;
    // The statement's sheet the item refers to (owned by the statement's profile).
    zezav::Ficha* Ficha() const { return mFicha; }
    void Ficha(zezav::Ficha* valor) { mFicha = valor; }
    // Column and sheet line; 0 for none.
    std::int16_t Coluna() const { return mColuna; }
    void Coluna(std::int16_t valor) { mColuna = valor; }
    std::int16_t Linha() const { return mLinha; }
    void Linha(std::int16_t valor) { mLinha = valor; }
    // Product of the items of product sheets; nothing otherwise.
    const std::shared_ptr<const zezav::Produto>& Produto() const { return mProduto; }
    void Produto(std::shared_ptr<const zezav::Produto> valor) { mProduto = std::move(valor); }
    // The message record of the check's code.
    const std::shared_ptr<const zezav::Mensagem>& Mensagem() const { return mMensagem; }
    void Mensagem(std::shared_ptr<const zezav::Mensagem> valor) { mMensagem = std::move(valor); }
    // cTIPO_ERRO for message types 2 and 3, cTIPO_AVISO for 4 and 5, "" for any other type.
    // An item without a message record (its code is missing from the message table) reads as
    // an error: a check found something, and not knowing how grave it is must not let the
    // statement through.
    std::string Tipo() const;

    // The folder service that names the folder; a shared one of the program when none is set.
    void ServicoPasta(std::shared_ptr<S_Pasta> servico) { mServicoPasta = std::move(servico); }

    // A message record standing in for a code that the message table lacks: the code, type 2
    // (error) and the text "ERRO: Mensagem não encontrada", so that the item keeps its place
    // in the list and its text can be shown.
    static std::shared_ptr<const zezav::Mensagem> mensagemNaoEncontrada(const std::string& codigo);

private:
    Rastro mRastro{"E_Pendencia"};
    std::int16_t mNumero = 0;
    std::int16_t mTipoCredito = 0;
    std::shared_ptr<const E_Mes> mMes;
    zezav::Ficha* mFicha = nullptr;
    std::int16_t mColuna = 0;
    std::int16_t mLinha = 0;
    std::shared_ptr<const zezav::Produto> mProduto;
    std::shared_ptr<const zezav::Mensagem> mMensagem;
    std::shared_ptr<S_Pasta> mServicoPasta;
};

}  // namespace zezav
