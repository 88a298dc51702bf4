/*
 * Looks up one sheet of a statement by number and relays cell reads and writes to the sheet's
 * content. localizarFicha has to succeed first, because the relaying methods reach the content
 * through conteudo(), which throws while mFicha is null. dadosGrade instead copies what it finds
 * into a plain structure and tolerates a sheet that is not open.
 */
#include "sheets/columns/ControladorColunas.h"

#include <stdexcept>

#include "core/Depuracao.h"
#include "model/motor/E_FichaGenericoColunas.h"
#include "model/estrutura/Ficha.h"
#include "model/estrutura/Perfil.h"
#include "reference/S_Credito.h"
#include "servicos/F_Servicos.h"
#include "statement/Demonstrativo.h"

namespace zezav {

namespace {
constexpr int cTENTATIVAS = 4;
}

ControladorColunas::ControladorColunas(VarianteGrade variante) : mConfig(configuracaoGrade(variante)) {
    depurar(">>>>> " + std::string(mConfig.classeControlador) + " INÍCIO");
}

ControladorColunas::~ControladorColunas() { depurar("<<<<< " + std::string(mConfig.classeControlador) + " FIM"); }

bool ControladorColunas::localizarFicha() {
    // Cleared first so that a failed search leaves no sheet from an earlier call; it is set again
    // only after all three checks pass.
    mFicha = nullptr;
    try {
        if (!mDemonstrativo || !mDemonstrativo->Perfil()) throw std::runtime_error("demonstrativo sem perfil");
        zezav::Ficha* f = mDemonstrativo->Perfil()->ObterFichaPorNumero(mNumeroFicha);
        if (!f) throw std::runtime_error("ficha fora do perfil");
        if (!dynamic_cast<E_FichaGenericoColunas*>(f->conteudo())) throw std::runtime_error("ficha sem linhas e colunas");
        mFicha = f;
        return true;
    } catch (const std::exception& e) {
        depurar(rotuloErro(std::string(mConfig.rotuloAbrir) + mNumeroFicha + " - ERRO:", 91, e.what(), "zezav"));
        return false;
    }
}

E_FichaGenericoColunas& ControladorColunas::conteudo() const {
    auto* c = mFicha ? dynamic_cast<E_FichaGenericoColunas*>(mFicha->conteudo()) : nullptr;
    if (!c) throw std::logic_error("controlador sem ficha aberta");
    return *c;
}

DadosGrade ControladorColunas::dadosGrade() const {
    DadosGrade d;
    d.numeroFicha = mNumeroFicha;
    if (!mFicha || !mDemonstrativo) return d;
    d.titulo = mFicha->Tela();
    // Without a month list the sheet counts as having one month.
    d.meses = mDemonstrativo->Meses() ? mDemonstrativo->Meses()->Count() : 1;
    d.regimeApuracao = mDemonstrativo->RegimeApuracao();
    if (mFicha->Linhas())
        for (const auto& e : *mFicha->Linhas())
            d.linhas.push_back({e.valor->Sequencial(), e.valor->Item(), e.valor->Tela()});
    // The order kept here is the order selecionarTipoCredito indexes by position. Each code has to
    // begin with a number, since std::stoi throws otherwise.
    if (mConfig.blocosTipoCredito)
        if (auto tipos = F_Servicos().Credito()->obterTodosTiposCredito())
            for (const auto& e : *tipos)
                if (e.valor->RegimeApuracao() != "Cumulativo")
                    d.tiposCredito.push_back({e.valor->Selecao(), std::stoi(e.valor->codigo())});
    return d;
}

int ControladorColunas::Linhas() const { return conteudo().Linhas(); }

std::string ControladorColunas::NumeroLinhaConteudo(int linha) const { return conteudo().NumeroLinhaConteudo(linha); }

std::string ControladorColunas::tipoLinha(int linha, int indice) const { return conteudo().tipoLinha(linha, indice); }

std::string ControladorColunas::Valores(int mes, int coluna, int linha) const { return conteudo().Valores(mes, coluna, linha); }

void ControladorColunas::Valores(int mes, int coluna, int linha, const std::string& valor, bool& resultado) {
    E_FichaGenericoColunas& c = conteudo();
    mRestauracaoFalhou = false;
    mTentativas = 0;
    resultado = true;
    // Read before the write, since the write-back below needs the old value.
    const std::string anterior = c.Valores(mes, coluna, linha);
    c.Valores(mes, coluna, linha, valor, resultado);
    if (resultado) return;
    bool restaurado = false;
    // restaurado goes in as true on each pass and a refusal clears it. If the first write-back is
    // taken, mTentativas ends at 1; after four refusals it ends at 4 and the failure flag is set.
    // resultado stays false either way.
    while (!restaurado && mTentativas < cTENTATIVAS) {
        restaurado = true;
        c.Valores(mes, coluna, linha, anterior, restaurado);
        ++mTentativas;
    }
    if (!restaurado) {
        mRestauracaoFalhou = true;
        depurar(std::string(mConfig.classeControlador) + " - Valores - valor anterior recusado M" + std::to_string(mes) +
                "C" + std::to_string(coluna) + "L" + std::to_string(linha) + " da ficha " + mNumeroFicha);
    }
}

}  // namespace zezav
