#pragma once
// One fault found in an import file: which record (line) of the file, which record type, which
// field of the record, and which message. The item owns its own copy of the message, so a check
// may rewrite the text with parameters without touching the message table or any other item.
//
// Every import item is an error: Tipo is always "ERRO", whatever the type of its message.

#include <memory>
#include <string>
#include <string_view>

#include "core/Depuracao.h"
#include "core/Mensagem.h"

namespace zezav {

class E_PendenciaImportacao {
public:
    static constexpr std::string_view cTIPO_ERRO = "ERRO";
    static constexpr std::string_view cTIPO_AVISO = "AVISO";

    E_PendenciaImportacao();
    ~E_PendenciaImportacao();
    E_PendenciaImportacao(const E_PendenciaImportacao&) = delete;
    E_PendenciaImportacao& operator=(const E_PendenciaImportacao&) = delete;

    // The item's message: its own copy (never the table's shared row). A new item holds none.
    const std::shared_ptr<zezav::Mensagem>& Mensagem() const { return mMensagem; }
    void Mensagem(std::shared_ptr<zezav::Mensagem> valor) { mMensagem = std::move(valor); }
    // Line of the file the item refers to, counted from 1 (the header). Wider than the 16 bits
    // of a record counter so that the "record count + 2" of a missing closing record never wraps.
    int Registro() const { return mRegistro; }
    void Registro(int valor) { mRegistro = valor; }
    // "HEADER" for the header; otherwise the record's first four characters as the file holds
    // them ("R01 ", "T9  ", "T9"); "" for an unexpected failure.
    const std::string& TipoRegistro() const { return mTipoRegistro; }
    void TipoRegistro(std::string valor) { mTipoRegistro = std::move(valor); }
    // Two-digit order of the field at fault ("01", "02", ...), a list of them ("02, 03 e 08"),
    // or "" for the record as a whole.
    const std::string& OrdemCampo() const { return mOrdemCampo; }
    void OrdemCampo(std::string valor) { mOrdemCampo = std::move(valor); }
    // Always cTIPO_ERRO.
    std::string_view Tipo() const { return cTIPO_ERRO; }

private:
    std::shared_ptr<zezav::Mensagem> mMensagem;
    int mRegistro = 0;
    std::string mTipoRegistro;
    std::string mOrdemCampo;
};

}  // namespace zezav
