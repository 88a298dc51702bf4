/*
 * Runs one list sheet from opening to closing, between a form made by a supplied factory and
 * records kept in the sheet's content. A table row, found by type number, fixes the record kind
 * and the order of the opening calls. Abrir() needs the statement and the sheet number set
 * beforehand; it finds the sheet, checks its content, then builds and fills the form, and closes
 * it again if a step throws. Record calls pass straight to the content, directly or through two
 * adapters that give credits and withheld amounts one common interface.
 */
#include "sheets/credits/ControladorLista.h"

#include <stdexcept>

#include "core/ICaixaMensagem.h"
#include "core/Programa.h"
#include "core/S_Mensagem.h"
#include "model/motor/E_FichaCredito.h"
#include "model/motor/E_FichaRetido.h"
#include "model/estrutura/Ficha.h"
#include "servicos/F_Servicos.h"
#include "shell/VUZ.h"
#include "statement/Demonstrativo.h"

namespace zezav {

// Built on the first call and kept until the program ends, so the row pointers handed out by
// linhaControladorLista() stay valid. Several rows share the same opening label; the sheet number
// added in Abrir() tells their messages apart.
const std::vector<LinhaControladorLista>& linhasControladorLista() {
    static const std::vector<LinhaControladorLista> t = {
        {12, "I_FichaGenCincoCols", {"13A", "23A"}, "FrmGenericoCincoColunas", "G5C", RegistroLista::Credito, true,
         "Abrir - Ficha G2C "},
        {19, "I_FichaGenSeisColsSucedida", {"13B", "23B"}, "FrmGenericoSeisColSucedida", "G6CS",
         RegistroLista::Credito, true, "Abrir - Ficha G6CS "},
        {20, "I_FichaGenSeisColsRetidos", {"30"}, "FrmGenericoSeisColRetidos", "G6CR", RegistroLista::Retido, true,
         "Abrir - Ficha G6CR "},
        {15, "I_FichaGenOitoColunas", {"11", "21", "27B", "29B"}, "FrmGenericoOitoColunas", "G8C",
         RegistroLista::Credito, false, "Abrir - Ficha G2C "},
        {17, "I_FichaGenOnzeColunas", {"27A", "29A"}, "FrmGenericoOnzeColunas", "G11C", RegistroLista::Credito,
         false, "Abrir - Ficha G2C "},
        {13, "I_FichaGenSeisColCDif", {"12", "22"}, "FrmGenericoSeisColunasControleDiferimento", "G6CD",
         RegistroLista::Credito, false, "Abrir - Ficha G2C "},
        {14, "I_FichaGenSeisColCd", {"26B", "28B"}, "FrmGenericoSeisColunasSaldosCreditos", "G6SD",
         RegistroLista::Credito, true, "Abrir - Ficha G2C "},
        {16, "I_FichaGenNoveColunas", {"26A", "28A"}, "FrmGenericoNoveColunas", "G9C", RegistroLista::Credito, false,
         "Abrir - Ficha G2C "},
    };
    return t;
}

// The rows are not in numeric order, so the number is searched for, not used as an index. An
// unknown number gives null, which the caller must test.
const LinhaControladorLista* linhaControladorLista(std::uint8_t tipo) {
    for (const auto& l : linhasControladorLista())
        if (l.tipo == tipo) return &l;
    return nullptr;
}

// ---------------------------------------------------------------- the record kinds

class ControladorLista::Creditos : public IRegistrosLista<E_Credito> {
public:
    explicit Creditos(ControladorLista& c) : mC(c) {}
    std::shared_ptr<ColecaoCreditos> selecionados() override {
        auto lista = mC.CreditosSelecionados();
        // Throws instead of returning null, so users of the interface, remover() below among them,
        // can use the list without a test.
        if (!lista) throw std::logic_error("a ficha " + mC.NumeroFicha() + " não guarda créditos");
        return lista;
    }
    void testar(std::shared_ptr<E_Credito> registro, int& posicao, bool& aceito) override {
        mC.TestarCredito(std::move(registro), posicao, aceito);
    }
    bool remover(const std::string& ficha, const std::string& ordem, bool alterando) override {
        auto lista = selecionados();
        // RemoverCredito() reports nothing, so success is read from the count: 5 before and 4
        // after is true, 5 and 5 is false. The count is taken first because the list held here may
        // be the very one that shrinks.
        const int antes = lista->Count();
        mC.RemoverCredito(ficha, ordem, alterando);
        return mC.CreditosSelecionados()->Count() < antes;
    }

private:
    ControladorLista& mC;
};

class ControladorLista::Retidos : public IRegistrosLista<E_Retido> {
public:
    explicit Retidos(ControladorLista& c) : mC(c) {}
    std::shared_ptr<ColecaoRetidos> selecionados() override {
        auto lista = mC.RetidosSelecionados();
        if (!lista) throw std::logic_error("a ficha " + mC.NumeroFicha() + " não guarda valores retidos");
        return lista;
    }
    void testar(std::shared_ptr<E_Retido> registro, int& posicao, bool& aceito) override {
        mC.TestarRetido(std::move(registro), posicao, aceito);
    }
    bool remover(const std::string& ficha, const std::string& ordem, bool alterando) override {
        // Withheld amounts need no counting: the content itself says whether a record was removed.
        return mC.RemoverRetido(ficha, ordem, alterando);
    }

private:
    ControladorLista& mC;
};

// ---------------------------------------------------------------- the controller

ControladorLista::ControladorLista(VUZ& vuz, const LinhaControladorLista& linha, CriadorFormulario criador)
    : mRastro(std::string(linha.classe)),
      mVUZ(vuz),
      mLinha(linha),
      mCriador(std::move(criador)),
      mCreditos(std::make_unique<Creditos>(*this)),
      mRetidos(std::make_unique<Retidos>(*this)) {}

ControladorLista::~ControladorLista() { fechar(); }

// Both adapters exist whatever the sheet keeps. Using the wrong one throws at its first record
// call, when the content proves to be of the other kind.
IRegistrosLista<E_Credito>& ControladorLista::registrosCredito() { return *mCreditos; }
IRegistrosLista<E_Retido>& ControladorLista::registrosRetido() { return *mRetidos; }

bool ControladorLista::Abrir() {
    try {
        if (!mDemonstrativo || !mDemonstrativo->Perfil()) throw std::runtime_error("não há demonstrativo aberto");
        mFicha = mDemonstrativo->Perfil()->ObterFichaPorNumero(mNumeroFicha);
        if (!mFicha) throw std::runtime_error("o perfil não tem a ficha " + mNumeroFicha);
        // Called only for the check: content of the wrong kind throws here, before any form is
        // created.
        if (mLinha.registro == RegistroLista::Credito)
            conteudoCredito();
        else
            conteudoRetido();
        mFormulario = mCriador ? mCriador() : nullptr;
        if (!mFormulario) throw std::runtime_error("o formulário da ficha " + mNumeroFicha + " não está disponível");
        // The form gets its controller before any other call, so whatever it does from here on can
        // already reach the records.
        mFormulario->Interface(*this);
        mFormulario->atribuirTitulo(mFicha->Tela());
        // The row decides whether the form knows its sheet number when it appears. In both orders
        // the number is set before CarregarConteudo() runs.
        if (mLinha.numeroAntesDeExibir) {
            mFormulario->AtribuirNumeroFicha(mNumeroFicha);
            mFormulario->exibir();
        } else {
            mFormulario->exibir();
            mFormulario->AtribuirNumeroFicha(mNumeroFicha);
        }
        mFormulario->CarregarConteudo();
        return true;
    } catch (const std::exception& e) {
        // For sheet "11" this gives "Abrir - Ficha G2C 11 - ERRO:"; the blank that ends the
        // table's label separates the number.
        const std::string rotulo = std::string(mLinha.rotuloAbrir) + mNumeroFicha + " - ERRO:";
        depurar(rotuloErro(rotulo, 5, e.what(), "zezav"));
        // Nothing half-open stays: the sheet does not become active, and the user is told.
        fechar();
        // Cleared only after fechar(), so a form that asks for records while unloading still finds
        // its sheet.
        mFicha = nullptr;
        // This build shows the technical text in a box of its own first; the general message below
        // follows in every build.
        if (mVUZ.tipoCompilacao() == Programa::cVERSAO_REQUISITOS_VANTOR)
            if (auto caixa = mVUZ.caixa()) caixa->exibir(rotulo + "5 - " + e.what(), Botao::cOK_APENAS, mVUZ.getSigla());
        protegido(rotulo, [&] {
            F_Servicos().Mensagem()->exibeMensagemErro(std::string(cMSG_FICHA_NAO_ABERTA), Botao::cEXCLAMACAO, {},
                                                       mNumeroFicha);
        });
        return false;
    }
}

void ControladorLista::fechar() {
    // The member is emptied before the form unloads, so a second fechar(), from the destructor or
    // from the unloading itself, finds nothing to do.
    auto formulario = std::move(mFormulario);
    if (formulario) protegido(std::string(mLinha.classe) + " - fechar", [&] { formulario->descarregar(); });
}

void ControladorLista::travarJanela(bool travar) {
    // A lock function that has been set replaces the shell's lock entirely, and it runs outside
    // protegido(), so what it throws reaches the caller.
    if (mTrava) return mTrava(travar);
    protegido(std::string(mLinha.classe) + " - travarJanela", [&] { mVUZ.registroEmEdicao(travar); });
}

E_FichaCredito& ControladorLista::conteudoCredito() const {
    // No open sheet, a sheet without content and content of another kind all end in the same
    // exception. The reference returned belongs to the sheet, so it must not be kept past it.
    auto* c = mFicha ? dynamic_cast<E_FichaCredito*>(mFicha->conteudo()) : nullptr;
    if (!c) throw std::logic_error("a ficha " + mNumeroFicha + " não guarda créditos");
    return *c;
}

E_FichaRetido& ControladorLista::conteudoRetido() const {
    auto* c = mFicha ? dynamic_cast<E_FichaRetido*>(mFicha->conteudo()) : nullptr;
    if (!c) throw std::logic_error("a ficha " + mNumeroFicha + " não guarda valores retidos");
    return *c;
}

// Like the other record calls below, this throws when no sheet of the right kind is open; it does
// not return an empty list.
std::shared_ptr<ColecaoCreditos> ControladorLista::CreditosSelecionados() const {
    return conteudoCredito().CreditosSelecionados();
}

void ControladorLista::InserirCredito(std::shared_ptr<E_Credito> credito, int& posicao) {
    conteudoCredito().InserirCredito(std::move(credito), posicao);
}

// posicao and resultado are handed on by reference, so what the content writes in them is what the
// caller, or the adapter's testar(), receives.
void ControladorLista::TestarCredito(std::shared_ptr<E_Credito> credito, int& posicao, bool& resultado) {
    conteudoCredito().TestarCredito(std::move(credito), posicao, resultado);
}

void ControladorLista::RemoverCredito(const std::string& ficha, const std::string& ordem, bool alterando) {
    conteudoCredito().RemoverCredito(ficha, ordem, alterando);
}

std::shared_ptr<ColecaoRetidos> ControladorLista::RetidosSelecionados() const {
    return conteudoRetido().RetidosSelecionados();
}

// Unlike InserirCredito(), this has a result of its own, passed on unchanged; a caller that
// ignores it misses a refusal.
bool ControladorLista::InserirRetido(std::shared_ptr<E_Retido> retido, int& posicao) {
    return conteudoRetido().InserirRetido(std::move(retido), posicao);
}

void ControladorLista::TestarRetido(std::shared_ptr<E_Retido> retido, int& posicao, bool& resultado) {
    conteudoRetido().TestarRetido(std::move(retido), posicao, resultado);
}

// The result goes back as the content gave it, and Retidos::remover() relies on it as its only
// sign of success.
bool ControladorLista::RemoverRetido(const std::string& ficha, const std::string& ordem, bool alterando) {
    return conteudoRetido().RemoverRetido(ficha, ordem, alterando);
}

}  // namespace zezav
