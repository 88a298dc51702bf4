#pragma once
// One pending item of a verification: an error or a warning about one place of one sheet. The
// month, product and message records are shared with it. The sheet is not: the statement owns
// its sheets and may be released while its list is still shown or printed (the write-for-delivery
// dialog loads, verifies and releases statements in turn), so the item keeps a copy of what its
// readers need of the sheet, taken when the sheet is set, and never the sheet itself.

#include <cstdint>
#include <memory>
#include <optional>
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

// What a pending item keeps of its sheet: copies, valid for the item's whole life.
class FichaPendencia {
public:
    explicit FichaPendencia(const zezav::Ficha& ficha);
    // "01" to "30", with the variant letter ("13A").
    const std::string& Numero() const { return mNumero; }
    // Name of the sheet's folder ("PIS/PASEP").
    const std::string& Pasta() const { return mPasta; }
    // Screen title; may hold a CR LF line break.
    const std::string& Tela() const { return mTela; }
    // Print title; "##" marks the printed line break.
    const std::string& Impressora() const { return mImpressora; }

private:
    std::string mNumero;
    std::string mPasta;
    std::string mTela;
    std::string mImpressora;
};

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
    // The sheet the item refers to, as copied when it was set; nullptr for none. Setting copies
    // what the item keeps of the sheet (FichaPendencia) and holds no reference to the sheet
    // itself, so the item stays readable after its statement is gone.
    const FichaPendencia* Ficha() const { return mFicha ? &*mFicha : nullptr; }
    void Ficha(const zezav::Ficha* valor);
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
    // The message's text as the pending-item list shows it and its report prints it: the
    // table's text with the parameter marks "#1" to "#4" (which no pending item fills) as "…";
    // "##", the table's line break, stays. Empty without a message record.
    std::string DescricaoMensagem() const;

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
    std::optional<FichaPendencia> mFicha;
    std::int16_t mColuna = 0;
    std::int16_t mLinha = 0;
    std::shared_ptr<const zezav::Produto> mProduto;
    std::shared_ptr<const zezav::Mensagem> mMensagem;
    std::shared_ptr<S_Pasta> mServicoPasta;
};

}  // namespace zezav
