#pragma once
// Ordered container with optional unique text keys, addressed by 1-based position or by key.
//
// Elements are held by value: T is a shared_ptr for objects (the collection shares them, it does
// not own them alone) or a plain value. A collection uses a key for every element or for none.
// Reading an absent key gives T{} (nothing) without error; reading a position outside
// 1..Count() throws std::out_of_range to the caller. Changing routines never throw: a repeated
// key, or a position out of range, leaves the collection as it was.
//
// Besides the elements it keeps the product/credit key list, a "|k|" text that the callers
// pairing unkeyed elements with product or credit keys maintain themselves.

#include <charconv>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Depuracao.h"

namespace zezav {

template <class T>
class Colecao {
public:
    Colecao() = default;

    // Appends an element, under a key when one is given. A key already present is refused.
    void Add(T elemento, std::string_view chave = {}) {
        if (!chave.empty()) {
            if (mPosicao.count(std::string(chave))) {
                depurar(rotuloErro("Colecao - Add", 457, "Esta chave já está associada a um elemento desta coleção", "Colecao"));
                return;
            }
            mPosicao.emplace(std::string(chave), mItens.size());
        }
        mItens.push_back({std::string(chave), std::move(elemento)});
    }

    // Inserts an element under a key before position antes (1..Count()).
    void AddOrdenado(T elemento, std::string_view chave, int antes) {
        if (antes < 1 || antes > Count() || mPosicao.count(std::string(chave))) {
            depurar(rotuloErro("Colecao - AddOrdenado", 5, "Argumento ou chamada de procedimento inválida", "Colecao"));
            return;
        }
        mItens.insert(mItens.begin() + (antes - 1), {std::string(chave), std::move(elemento)});
        reindexar(antes - 1);
    }

    // Removes the element at a position; a position out of range changes nothing.
    void Remove(int posicao) {
        if (posicao < 1 || posicao > Count()) {
            depurar(rotuloErro("Colecao - Remove", 5, "Argumento ou chamada de procedimento inválida", "Colecao"));
            return;
        }
        if (!mItens[posicao - 1].chave.empty()) mPosicao.erase(mItens[posicao - 1].chave);
        mItens.erase(mItens.begin() + (posicao - 1));
        reindexar(posicao - 1);
    }
    // Removes by key, or by position when the text reads as a number. An absent key changes nothing.
    void Remove(std::string_view indice) {
        if (int p; comoPosicao(indice, p)) return Remove(p);
        auto it = mPosicao.find(std::string(indice));
        if (it == mPosicao.end()) return;
        Remove(static_cast<int>(it->second) + 1);
    }

    // Element at a position (throws std::out_of_range outside 1..Count()).
    const T& Item(int posicao) const {
        if (posicao < 1 || posicao > Count()) throw std::out_of_range("Subscrito fora do intervalo");
        return mItens[posicao - 1].valor;
    }
    T& Item(int posicao) {
        return const_cast<T&>(static_cast<const Colecao&>(*this).Item(posicao));
    }
    // Element under a key (or at a position when the text reads as a number); T{} when absent.
    T Item(std::string_view indice) const {
        if (int p; comoPosicao(indice, p)) return Item(p);
        auto it = mPosicao.find(std::string(indice));
        return it == mPosicao.end() ? T{} : mItens[it->second].valor;
    }
    bool Existe(std::string_view chave) const { return mPosicao.count(std::string(chave)) > 0; }

    int Count() const { return static_cast<int>(mItens.size()); }

    // Key of the element at a position ("" when unkeyed).
    const std::string& Chave(int posicao) const { return mItens.at(posicao - 1).chave; }
    // The key registry: "|k1||k2|..." in element order.
    std::string RegistroChaves() const {
        std::string r;
        for (const auto& e : mItens)
            if (!e.chave.empty()) r += "|" + e.chave + "|";
        return r;
    }

    std::string obtemChaveProdutoCredito() const { return mChavesProdutoCredito; }
    void atribuiChaveProdutoCredito(std::string_view chave, bool adicionando) {
        std::string entrada = "|" + std::string(chave) + "|";
        if (adicionando) {
            mChavesProdutoCredito += entrada;
            return;
        }
        for (auto p = mChavesProdutoCredito.find(entrada); p != std::string::npos; p = mChavesProdutoCredito.find(entrada))
            mChavesProdutoCredito.erase(p, entrada.size());
    }

    void Limpar() {
        mItens.clear();
        mPosicao.clear();
    }

    // Iteration over the elements in order.
    struct Entrada {
        std::string chave;
        T valor;
    };
    auto begin() const { return mItens.begin(); }
    auto end() const { return mItens.end(); }
    auto begin() { return mItens.begin(); }
    auto end() { return mItens.end(); }

private:
    static bool comoPosicao(std::string_view texto, int& posicao) {
        if (texto.empty()) return false;
        auto [p, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), posicao);
        return ec == std::errc{} && p == texto.data() + texto.size();
    }
    void reindexar(std::size_t desde) {
        for (std::size_t i = desde; i < mItens.size(); ++i)
            if (!mItens[i].chave.empty()) mPosicao[mItens[i].chave] = i;
    }

    std::vector<Entrada> mItens;
    std::unordered_map<std::string, std::size_t> mPosicao;  // key -> 0-based index in mItens
    std::string mChavesProdutoCredito;
};

}  // namespace zezav
