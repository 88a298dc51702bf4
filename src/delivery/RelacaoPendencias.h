#pragma once
// The pending-item list window's rules without its window: the statement's key texts at its
// top, the counts, one row per pending item with the text of its place, and the fixed order of
// the rows (folder, sheet, product, month, column, line, order of detection), which the print
// follows too.
//
// Every item of the list gets a row, whatever the type of its message: an item the counts leave
// out (a message type that is neither error nor warning) is still a finding and stays visible.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Depuracao.h"

namespace zezav {

class Demonstrativo;
class E_ListaPendencias;
class E_Pendencia;
class S_CNPJ;
class S_Calendario;
class S_Credito;
class S_Ficha;
class S_Mensagem;

// One row of the window: the three texts shown and the keys of the order.
struct LinhaRelacaoPendencias {
    std::string local;      // place of the item, lines joined by CR LF
    std::string tipo;       // "ERRO" or "AVISO"
    std::string descricao;  // code, " - " and the message's text
    std::int16_t pasta = 0;       // folder number, 1 "CADASTRO" to 4 "INFORMAÇÕES"
    std::string ficha;            // sheet number
    long long produto = 0;        // product code read as a number; 0 without a product
    int mes = 0;                  // month number 1 to 12; 0 without a month
    int coluna = 0, linha = 0;
    int numero = 0;               // position in the list (order of detection)
};

class RelacaoPendencias {
public:
    // Width (twips) of the description column: narrower when a scroll bar will be needed.
    static constexpr int cLARGURA_DESCRICAO_COM_ROLAGEM = 5360;
    static constexpr int cLARGURA_DESCRICAO = 5600;

    // The services the place and key texts come from; the registry's when not given.
    RelacaoPendencias(std::shared_ptr<S_Ficha> ficha = nullptr, std::shared_ptr<S_Credito> credito = nullptr,
                      std::shared_ptr<S_CNPJ> cnpj = nullptr, std::shared_ptr<S_Calendario> calendario = nullptr);

    // The place of an item, its lines joined by CR LF: the folder; the sheet's screen title on
    // one line; "Produto - " and the product code when it has a product; then, when it has a
    // line: without a month, the credit type's short caption and " - Linha n", or "Linha n";
    // with a month, the column's title (when it has a column; an empty line when the title is
    // empty) and "Linha n".
    std::string montarLocalPendencia(const E_Pendencia& pendencia);
    // The text of the description column: the code, " - " and the message's text, its
    // parameter marks (#1 to #4, which no pending item fills) shown as "…".
    static std::string descricaoPendencia(const E_Pendencia& pendencia);

    // Fills the rows, counts and order from the list.
    void atribuirListaPendencias(const E_ListaPendencias& lista);
    const std::vector<LinhaRelacaoPendencias>& linhas() const { return mLinhas; }
    // Positions in the list in display order: the order of the print.
    const std::vector<std::int16_t>& OrdenacaoListaPendencias() const { return mOrdem; }
    const std::string& textoErros() const { return mErros; }
    const std::string& textoAvisos() const { return mAvisos; }
    int larguraDescricao() const { return mLarguraDescricao; }

    // The three key labels of the window's top.
    std::string textoCNPJ(const Demonstrativo& d);
    std::string textoMesAno(const Demonstrativo& d);
    std::string textoSituacao(const Demonstrativo& d);

    // Orders rows by folder, sheet (as text), product, month, column, line and position.
    static void ordenar(std::vector<LinhaRelacaoPendencias>& linhas);

private:
    S_Ficha& ficha();
    S_Credito& credito();
    S_CNPJ& cnpj();
    S_Calendario& calendario();

    Rastro mRastro{"RelacaoPendencias"};
    std::shared_ptr<S_Ficha> mServicoFicha;
    std::shared_ptr<S_Credito> mServicoCredito;
    std::shared_ptr<S_CNPJ> mServicoCNPJ;
    std::shared_ptr<S_Calendario> mServicoCalendario;
    std::vector<LinhaRelacaoPendencias> mLinhas;
    std::vector<std::int16_t> mOrdem;
    std::string mErros = "Erros - 0", mAvisos = "Avisos - 0";
    int mLarguraDescricao = cLARGURA_DESCRICAO;
};

// The message of a verification that could not be completed ("005036"), naming the sheet being
// examined when the failure's item names one. lista may be nothing.
void avisarVerificacaoInterrompida(S_Mensagem& mensagem, const E_ListaPendencias* lista);

}  // namespace zezav
