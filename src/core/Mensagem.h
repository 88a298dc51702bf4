#pragma once
// One row of the message table: a six-digit code, its type (2 and 3 error, 4 and 5 warning),
// its text ("##" a line break, "#1".."#4" the places of parameters), the sheet line it refers to
// by default and a parameter copied into import pending items.

#include <cstdint>
#include <string>

#include "core/Depuracao.h"

namespace zezav {

class Mensagem {
public:
    Mensagem() { depurar(">>>>> Mensagem INÍCIO - " + std::to_string(valorDepuracao())); }
    Mensagem(const Mensagem& o)
        : mCodigo(o.mCodigo), mTipo(o.mTipo), mDescricao(o.mDescricao), mLinha(o.mLinha), mParametro(o.mParametro) {
        depurar(">>>>> Mensagem INÍCIO - " + std::to_string(valorDepuracao()));
    }
    Mensagem& operator=(const Mensagem&) = default;
    ~Mensagem() { depurar("<<<<< Mensagem FIM - " + std::to_string(valorDepuracao())); }

    const std::string& codigo() const { return mCodigo; }
    void codigo(std::string v) { mCodigo = std::move(v); }
    std::int16_t Tipo() const { return mTipo; }
    void Tipo(std::int16_t v) { mTipo = v; }
    const std::string& Descricao() const { return mDescricao; }
    void Descricao(std::string v) { mDescricao = std::move(v); }
    std::int16_t Linha() const { return mLinha; }
    void Linha(std::int16_t v) { mLinha = v; }
    std::int16_t Parametro() const { return mParametro; }
    void Parametro(std::int16_t v) { mParametro = v; }

private:
    std::string mCodigo;
    std::int16_t mTipo = 0;
    std::string mDescricao;
    std::int16_t mLinha = 0;
    std::int16_t mParametro = 0;
};

}  // namespace zezav
