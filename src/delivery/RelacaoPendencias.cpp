/*
 * Turns a list of pending items into sorted rows, count texts and the print order, and builds the
 * statement's key labels. atribuirListaPendencias drives the work: it makes the rows, taking place
 * and description from montarLocalPendencia and descricaoPendencia, sorts them and derives the
 * print order from the result. Services not given to the constructor are fetched from F_Servicos
 * on first use and kept, so the code reaches them through the private accessors.
 * avisarVerificacaoInterrompida stands apart and uses none of this state.
 */
#include "delivery/RelacaoPendencias.h"

#include <algorithm>
#include <tuple>

#include "core/ICaixaMensagem.h"
#include "core/Mensagem.h"
#include "core/S_Mensagem.h"
#include "core/Texto.h"
#include "model/estrutura/E_ListaPendencias.h"
#include "model/estrutura/E_Pendencia.h"
#include "model/estrutura/Pasta.h"
#include "model/estrutura/S_Ficha.h"
#include "reference/Credito.h"
#include "reference/ListasFixas.h"
#include "reference/Produto.h"
#include "reference/S_CNPJ.h"
#include "reference/S_Calendario.h"
#include "reference/S_Credito.h"
#include "reference/S_Produto.h"
#include "servicos/F_Servicos.h"
#include "statement/Demonstrativo.h"
#include "statement/S_Demonstrativo.h"

namespace zezav {

namespace {

constexpr std::string_view cCRLF = "\r\n";

// The digits of a product code as a number (0 when there are none).
long long numeroProduto(std::string_view codigo) {
    long long n = 0;
    bool algum = false;
    for (char c : codigo) {
        if (c < '0' || c > '9') continue;
        algum = true;
        // Digits are no longer taken once n has 18 of them: from below 10^17 one more step gives
        // at most 999999999999999999, which fits a long long. Other characters are skipped, so
        // "1234-01" becomes 123401.
        if (n < 100000000000000000LL) n = n * 10 + (c - '0');
    }
    return algum ? n : 0;
}

}  // namespace

RelacaoPendencias::RelacaoPendencias(std::shared_ptr<S_Ficha> ficha, std::shared_ptr<S_Credito> credito,
                                     std::shared_ptr<S_CNPJ> cnpj, std::shared_ptr<S_Calendario> calendario)
    : mServicoFicha(std::move(ficha)),
      mServicoCredito(std::move(credito)),
      mServicoCNPJ(std::move(cnpj)),
      mServicoCalendario(std::move(calendario)) {}

S_Ficha& RelacaoPendencias::ficha() {
    // A service given to the constructor is kept; only an empty pointer is filled, and before it
    // is dereferenced.
    if (!mServicoFicha) mServicoFicha = F_Servicos().Ficha();
    return *mServicoFicha;
}

S_Credito& RelacaoPendencias::credito() {
    if (!mServicoCredito) mServicoCredito = F_Servicos().Credito();
    return *mServicoCredito;
}

S_CNPJ& RelacaoPendencias::cnpj() {
    if (!mServicoCNPJ) mServicoCNPJ = F_Servicos().CNPJ();
    return *mServicoCNPJ;
}

S_Calendario& RelacaoPendencias::calendario() {
    if (!mServicoCalendario) mServicoCalendario = F_Servicos().Calendario();
    return *mServicoCalendario;
}

std::string RelacaoPendencias::montarLocalPendencia(const E_Pendencia& pendencia) {
    std::vector<std::string> linhas;
    const FichaPendencia* f = pendencia.Ficha();
    if (f) {
        linhas.push_back(f->Pasta());
        // CR LF separates the lines of the place, so breaks inside the title would read as extra
        // lines.
        linhas.push_back(substituirTodos(f->Tela(), cCRLF, " - "));
    }
    if (const auto& produto = pendencia.Produto())
        linhas.push_back("Produto - " + S_Produto::formataCodigoProduto(produto->codigo()));
    if (pendencia.Linha() != 0) {
        const std::string linha = "Linha " + std::to_string(pendencia.Linha());
        if (!pendencia.Mes()) {
            if (pendencia.TipoCredito() != 0) {
                auto tipo = credito().obterTipoCreditoPorCodigo(std::to_string(pendencia.TipoCredito()));
                linhas.push_back((tipo ? tipo->Selecao() : std::string()) + " - " + linha);
            } else {
                linhas.push_back(linha);
            }
        } else {
            // The column's title has a line of its own, left empty when the title is.
            if (pendencia.Coluna() != 0)
                linhas.push_back(f ? ficha().obterNomeColuna(f->Numero(), pendencia.Coluna()) : std::string());
            linhas.push_back(linha);
        }
    }
    std::string texto;
    // The separator goes before each line but the first, so an empty entry still takes up a line.
    for (std::size_t i = 0; i < linhas.size(); ++i) texto += (i ? std::string(cCRLF) : std::string()) + linhas[i];
    return texto;
}

std::string RelacaoPendencias::descricaoPendencia(const E_Pendencia& pendencia) {
    const auto& m = pendencia.Mensagem();
    // Without a message the code is empty and the text starts with " - ".
    return (m ? m->codigo() : std::string()) + " - " + pendencia.DescricaoMensagem();
}

void RelacaoPendencias::ordenar(std::vector<LinhaRelacaoPendencias>& linhas) {
    // The first key that differs decides. Sheets compare as text, so "10" comes before "9".
    // std::sort does not keep the order of equal rows, so numero comes last to settle them.
    std::sort(linhas.begin(), linhas.end(), [](const LinhaRelacaoPendencias& a, const LinhaRelacaoPendencias& b) {
        return std::tie(a.pasta, a.ficha, a.produto, a.mes, a.coluna, a.linha, a.numero) <
               std::tie(b.pasta, b.ficha, b.produto, b.mes, b.coluna, b.linha, b.numero);
    });
}

void RelacaoPendencias::atribuirListaPendencias(const E_ListaPendencias& lista) {
    mErros = "Erros - " + std::to_string(lista.QuantidadeErros());
    mAvisos = "Avisos - " + std::to_string(lista.QuantidadeAvisos());
    // Two errors and two warnings make 4 and take the narrower width; three in all still get the
    // wider one.
    mLarguraDescricao = lista.QuantidadeErros() + lista.QuantidadeAvisos() > 3 ? cLARGURA_DESCRICAO_COM_ROLAGEM
                                                                              : cLARGURA_DESCRICAO;
    mLinhas.clear();
    const auto& itens = lista.Pendencias();
    // Items are numbered from 1 to Count() inclusive; an empty entry gives no row.
    for (int i = 1; i <= itens.Count(); ++i) {
        const auto& p = itens.Item(i);
        if (!p) continue;
        LinhaRelacaoPendencias l;
        l.local = montarLocalPendencia(*p);
        l.tipo = p->Tipo();
        l.descricao = descricaoPendencia(*p);
        // A key the item lacks keeps its default, 0 or empty text, so within a sheet an item
        // without a product sorts before those with a product number above 0.
        if (const Pasta* pasta = p->Pasta()) l.pasta = pasta->ID();
        if (const FichaPendencia* f = p->Ficha()) l.ficha = f->Numero();
        if (const auto& produto = p->Produto()) l.produto = numeroProduto(produto->codigo());
        if (const auto& mes = p->Mes()) l.mes = mes->NumeroMes();
        l.coluna = p->Coluna();
        l.linha = p->Linha();
        // An item without a number of its own takes its place in the list, counted over empty
        // entries too.
        l.numero = p->Numero() != 0 ? p->Numero() : i;
        mLinhas.push_back(std::move(l));
    }
    ordenar(mLinhas);
    // Must follow ordenar: rows detected as 1, 2, 3 and sorted to 3, 1, 2 give the order 3, 1, 2.
    mOrdem.clear();
    for (const auto& l : mLinhas) mOrdem.push_back(static_cast<std::int16_t>(l.numero));
}

std::string RelacaoPendencias::textoCNPJ(const Demonstrativo& d) { return S_CNPJ::formataCNPJ(d.CNPJ()); }

std::string RelacaoPendencias::textoMesAno(const Demonstrativo& d) {
    std::string prefixo;
    if (d.Periodicidade() == S_Demonstrativo::cPeriodicidade_MENSAL) prefixo = "Mensal - ";
    else if (d.Periodicidade() == S_Demonstrativo::cPeriodicidade_SEMESTRAL) prefixo = "Semestral - ";
    // The month is turned round before formatting, "202403" to "032024". A periodicity other than
    // the two above gets no prefix.
    return prefixo + calendario().formataMesAno(S_Calendario::converteAAAAMMemMMAAAA(d.MesAno()),
                                                std::stoi(std::string(S_Calendario::cFORMATO_M_SiglaMes_AAAA)));
}

std::string RelacaoPendencias::textoSituacao(const Demonstrativo& d) {
    const std::string codigo(aparar(d.SituacaoEspecial()));
    int id = 0;
    // At most three digits reach std::stoi, so it cannot throw: "12" gives 12, while "1A", "1234"
    // and blank text leave id at 0.
    if (!codigo.empty() && codigo.size() <= 3 && codigo.find_first_not_of("0123456789") == std::string::npos)
        id = std::stoi(codigo);
    auto situacao = cnpj().obterSituacaoEspecialPorID(id);
    std::string texto = situacao ? situacao->situacaoEspecial() : std::string();
    // The date is added even when no situation was found for the id.
    if (codigo != S_CNPJ::cSITUACAO_ESPECIAL_NORMAL)
        texto += " - " + S_Calendario::formataDataAAAAMMDD(d.DataSituacaoEspecial(),
                                                           std::stoi(std::string(S_Calendario::cFORMATO_DDMMAAAA)));
    return texto;
}

void avisarVerificacaoInterrompida(S_Mensagem& mensagem, const E_ListaPendencias* lista) {
    std::string onde = "os dados do demonstrativo";
    if (lista) {
        const auto& itens = lista->Pendencias();
        // Goes backwards to the last item that has a sheet: if item 5 of 5 has none and item 4 has
        // one, item 4's sheet is named. With no such item, or no list, onde keeps its general
        // wording.
        for (int i = itens.Count(); i >= 1; --i) {
            const FichaPendencia* f = itens.Item(i) ? itens.Item(i)->Ficha() : nullptr;
            if (!f) continue;
            onde = "a ficha " + f->Numero() + " (" + substituirTodos(f->Tela(), cCRLF, " - ") + ")";
            break;
        }
    }
    mensagem.exibeMensagemErro("005036", Botao::cEXCLAMACAO, {}, onde);
}

}  // namespace zezav
