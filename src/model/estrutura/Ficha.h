#pragma once
// One sheet: a catalogue template (no content) or a sheet of a statement (owning its content).
// A sheet built for a statement shares its line collection with the template it came from;
// the lines are never changed after loading.

#include <cstdint>
#include <memory>
#include <string>

#include "core/Depuracao.h"
#include "core/IConteudoValor.h"
#include "model/estrutura/Linha.h"

namespace zezav {

class Ficha {
public:
    Ficha();
    // Closes the content first (IConteudoValor::fechar breaks its cycles), then releases it.
    ~Ficha();
    Ficha(const Ficha&) = delete;
    Ficha& operator=(const Ficha&) = delete;

    // "01" to "30", with a variant letter where the sheet has variants ("04A", "08C").
    const std::string& Numero() const { return mNumero; }
    void Numero(std::string valor) { mNumero = std::move(valor); }
    // Caption in the sheet tree.
    const std::string& TreeView() const { return mTreeView; }
    void TreeView(std::string valor) { mTreeView = std::move(valor); }
    // Screen title; may hold a CR LF line break.
    const std::string& Tela() const { return mTela; }
    void Tela(std::string valor) { mTela = std::move(valor); }
    // Print title; "##" marks the printed line break.
    const std::string& Impressora() const { return mImpressora; }
    void Impressora(std::string valor) { mImpressora = std::move(valor); }
    // Name of the sheet's folder.
    const std::string& Pasta() const { return mPasta; }
    void Pasta(std::string valor) { mPasta = std::move(valor); }
    // The sheet's lines keyed "L" & Sequencial; nothing when the line table has none for it.
    const std::shared_ptr<const ColecaoLinhas>& Linhas() const { return mLinhas; }
    void Linhas(std::shared_ptr<const ColecaoLinhas> valor) { mLinhas = std::move(valor); }
    // Value columns per month; 0 when the table gives none.
    std::int16_t Colunas() const { return mColunas; }
    void Colunas(std::int16_t valor) { mColunas = valor; }
    // The object holding the sheet's values; nothing on a catalogue template. The sheet owns it.
    IConteudoValor* conteudo() const { return mConteudo.get(); }
    void conteudo(std::unique_ptr<IConteudoValor> valor);

private:
    Rastro mRastro{"Ficha"};
    std::string mNumero;
    std::string mTreeView;
    std::string mTela;
    std::string mImpressora;
    std::string mPasta;
    std::shared_ptr<const ColecaoLinhas> mLinhas;
    std::int16_t mColunas = 0;
    std::unique_ptr<IConteudoValor> mConteudo;
};

}  // namespace zezav
