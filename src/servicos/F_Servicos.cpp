/*
 * Builds the program's services, connects them to one another and hands them out from a single
 * static set of shared pointers. At start-up the layers and the printing maker are registered
 * first; inicializarServicos then creates the services, injects them into each other, ties table
 * reloads to the file service and at last runs the layer routines. The getters read the same set
 * and fill an empty slot on demand, but without the injected services, so initialisation has to
 * come before ordinary use. finalizarServicos drops the registry's references and keeps the
 * registrations.
 */
#include "servicos/F_Servicos.h"

#include <string>
#include <utility>
#include <vector>

#include "core/S_Arquivo.h"
#include "core/S_BancoDeDados.h"
#include "core/S_Drive.h"
#include "core/S_Form.h"
#include "core/S_Mensagem.h"
#include "core/S_Zivuda.h"
#include "model/motor/S_Calculo.h"
#include "model/estrutura/S_Ficha.h"
#include "model/estrutura/S_Linha.h"
#include "model/estrutura/S_Pasta.h"
#include "model/estrutura/S_Perfil.h"
#include "reference/S_CNPJ.h"
#include "reference/S_CPF.h"
#include "reference/S_Calendario.h"
#include "reference/S_Credito.h"
#include "reference/S_Meses.h"
#include "reference/S_Produto.h"
#include "reference/S_Receita.h"
#include "reference/S_Retido.h"
#include "reference/S_TipoLogradouro.h"
#include "reference/S_UF.h"
#include "statement/P_Demonstrativo.h"
#include "statement/S_Demonstrativo.h"
#include "statement/S_FormLista.h"

namespace zezav {

namespace {

// The process-wide slots, one per service.
struct Slots {
    // A new service takes a line here, its creation and wiring in inicializarServicos, a reset in
    // finalizarServicos and a getter.
    std::shared_ptr<S_UF> uf;
    std::shared_ptr<S_CPF> cpf;
    std::shared_ptr<S_CNPJ> cnpj;
    std::shared_ptr<S_Drive> drive;
    std::shared_ptr<S_Mensagem> mensagem;
    std::shared_ptr<S_Pasta> pasta;
    std::shared_ptr<S_Perfil> perfil;
    std::shared_ptr<S_Meses> meses;
    std::shared_ptr<S_Form> form;
    std::shared_ptr<S_Impressao> impressao;
    std::shared_ptr<S_Calculo> calculo;
    std::shared_ptr<S_Zivuda> zivuda;
    std::shared_ptr<S_Arquivo> arquivo;
    std::shared_ptr<S_BancoDeDados> bancoDeDados;
    std::shared_ptr<S_Calendario> calendario;
    std::shared_ptr<P_Demonstrativo> perDemonstrativo;
    std::shared_ptr<S_Demonstrativo> demonstrativo;
    std::shared_ptr<S_Ficha> ficha;
    std::shared_ptr<S_Produto> produto;
    std::shared_ptr<S_Credito> credito;
    std::shared_ptr<S_Retido> retido;
    std::shared_ptr<S_Receita> receita;
    std::shared_ptr<S_Linha> linha;
    std::shared_ptr<S_FormLista> formLista;
    std::shared_ptr<S_TipoLogradouro> tipoLogradouro;
};

// A static inside a function is built at the first call, so the slots are ready even when another
// file's static initialiser asks for a service.
Slots& slots() {
    static Slots s;
    return s;
}

// Built on first use as well, so layers can register before main. It is a vector because the order
// of registration is the order in which the routines run.
std::vector<std::pair<std::string, InicializadorCamada>>& camadas() {
    static std::vector<std::pair<std::string, InicializadorCamada>> c;
    return c;
}

// Returned by reference so that registrarCriadorImpressao can assign through it; null until then.
F_Servicos::CriadorImpressao& criadorImpressao() {
    static F_Servicos::CriadorImpressao c = nullptr;
    return c;
}

std::shared_ptr<S_Impressao> novaImpressao() {
    return criadorImpressao() ? criadorImpressao()() : nullptr;
}

// Takes the slot itself, not a copy, so that the instance made here stays in the registry and the
// next caller gets the same one.
template <class T>
const std::shared_ptr<T>& obter(std::shared_ptr<T>& slot) {
    if (!slot) slot = std::make_shared<T>();
    return slot;
}

}  // namespace

// A repeated name keeps its place in the order: registering A, B and then A again leaves two
// entries, A with the new routine and then B, so a replaced layer still runs before those that
// came after it.
void F_Servicos::registrarCamada(const std::string& nome, InicializadorCamada inicializar) {
    for (auto& [n, rotina] : camadas()) {
        if (n == nome) {
            rotina = inicializar;
            return;
        }
    }
    camadas().emplace_back(nome, inicializar);
}

// Affects only later creations: an S_Impressao already in its slot stays there until
// inicializarServicos replaces it or finalizarServicos empties the slot.
void F_Servicos::registrarCriadorImpressao(CriadorImpressao criar) { criadorImpressao() = criar; }

// The number is read once and kept, so the destructor's trace line carries the same one and the
// two lines can be paired.
F_Servicos::F_Servicos() : mValorDepuracao(valorDepuracao()) {
    depurar(">>>>> F_Servicos INÍCIO - " + std::to_string(mValorDepuracao));
}

F_Servicos::~F_Servicos() { depurar("<<<<< F_Servicos FIM - " + std::to_string(mValorDepuracao)); }

void F_Servicos::inicializarServicos() {
    Slots& s = slots();
    // All instances exist before the first injection because some services refer to each other:
    // S_Meses and S_Calendario, S_Zivuda and S_Arquivo, S_Form and S_Ficha, S_Demonstrativo and
    // P_Demonstrativo. Wiring each one as it is made would pass an empty pointer to one side of
    // such a pair.
    s.uf = std::make_shared<S_UF>();
    s.cpf = std::make_shared<S_CPF>();
    s.cnpj = std::make_shared<S_CNPJ>();
    s.drive = std::make_shared<S_Drive>();
    s.mensagem = std::make_shared<S_Mensagem>();
    s.pasta = std::make_shared<S_Pasta>();
    s.perfil = std::make_shared<S_Perfil>();
    s.meses = std::make_shared<S_Meses>();
    s.form = std::make_shared<S_Form>();
    // Empty when no maker is registered, so nothing below calls through this slot; the printing
    // layer's own routine does its wiring in the loop at the end.
    s.impressao = novaImpressao();
    s.calculo = std::make_shared<S_Calculo>();
    s.zivuda = std::make_shared<S_Zivuda>();
    s.arquivo = std::make_shared<S_Arquivo>();
    s.bancoDeDados = std::make_shared<S_BancoDeDados>();
    s.calendario = std::make_shared<S_Calendario>();
    s.perDemonstrativo = std::make_shared<P_Demonstrativo>();
    s.demonstrativo = std::make_shared<S_Demonstrativo>();
    s.ficha = std::make_shared<S_Ficha>();
    s.produto = std::make_shared<S_Produto>();
    s.credito = std::make_shared<S_Credito>();
    s.retido = std::make_shared<S_Retido>();
    s.receita = std::make_shared<S_Receita>();
    s.linha = std::make_shared<S_Linha>();
    s.formLista = std::make_shared<S_FormLista>();
    s.tipoLogradouro = std::make_shared<S_TipoLogradouro>();

    s.meses->ServicoCalendario(s.calendario);

    s.form->ServicoProdutos(s.produto);
    s.form->ServicoCreditos(s.credito);
    s.form->ServicoFicha(s.ficha);

    s.calculo->ServicoFicha(s.ficha);

    s.zivuda->ServicoArquivo(s.arquivo);
    s.zivuda->ServicoMensagem(s.mensagem);

    // The file service works with the transmission, drive and message services.
    s.arquivo->ServicoZivuda(s.zivuda);
    s.arquivo->ServicoDrive(s.drive);
    s.arquivo->ServicoMensagem(s.mensagem);

    s.bancoDeDados->ServicoArquivo(s.arquivo);
    s.bancoDeDados->ServicoDrive(s.drive);
    s.bancoDeDados->ServicoMensagem(s.mensagem);

    s.calendario->ServicoMeses(s.meses);

    s.perDemonstrativo->ServicoBancoDeDados(s.bancoDeDados);
    s.perDemonstrativo->ServicoCNPJ(s.cnpj);
    s.perDemonstrativo->ServicoCPF(s.cpf);
    s.perDemonstrativo->ServicoTipoLogradouro(s.tipoLogradouro);
    s.perDemonstrativo->ServicoDrive(s.drive);
    s.perDemonstrativo->ServicoCalendario(s.calendario);
    s.perDemonstrativo->ServicoArquivo(s.arquivo);
    s.perDemonstrativo->ServicoDemonstrativo(s.demonstrativo);
    s.perDemonstrativo->ServicoProdutos(s.produto);
    s.perDemonstrativo->ServicoCreditos(s.credito);
    s.perDemonstrativo->ServicoFicha(s.ficha);
    s.perDemonstrativo->ServicoForm(s.form);
    s.perDemonstrativo->ServicoMensagem(s.mensagem);
    s.perDemonstrativo->ServicoUF(s.uf);
    s.perDemonstrativo->ServicoZivuda(s.zivuda);
    s.perDemonstrativo->ServicoCalculo(s.calculo);
    s.perDemonstrativo->ServicoRetidos(s.retido);
    s.perDemonstrativo->ServicoReceitas(s.receita);

    s.demonstrativo->ServicoCalendario(s.calendario);
    s.demonstrativo->PersistenciaDemonstrativo(s.perDemonstrativo);
    s.demonstrativo->ServicoMensagem(s.mensagem);
    s.demonstrativo->ServicoDrive(s.drive);
    s.demonstrativo->ServicoCNPJ(s.cnpj);
    s.demonstrativo->ServicoArquivo(s.arquivo);

    s.ficha->ServicoCNPJ(s.cnpj);
    s.ficha->ServicoCredito(s.credito);
    s.ficha->ServicoRetido(s.retido);
    s.ficha->ServicoDemonstrativo(s.demonstrativo);
    s.ficha->ServicoForm(s.form);
    s.ficha->ServicoMensagem(s.mensagem);
    s.ficha->ServicoMeses(s.meses);
    s.ficha->ServicoCPF(s.cpf);
    s.ficha->ServicoCalendario(s.calendario);
    s.ficha->ServicoProdutos(s.produto);
    // The model cannot reach the registry, so the services it looks up take them here.
    s.ficha->ServicoLinha(s.linha);
    s.perfil->ServicoFicha(s.ficha);
    s.perfil->ServicoMensagem(s.mensagem);

    s.produto->ServicoCalendario(s.calendario);

    s.formLista->ServicoDemonstrativo(s.demonstrativo);
    s.formLista->ServicoCNPJ(s.cnpj);
    s.formLista->ServicoCalendario(s.calendario);

    // After a table update the file service reloads the table-backed services, in its order.
    // The callbacks hold the services weakly: the file service must not keep them alive.
    auto recarga = [&s](RecargaTabela qual, auto servico, auto rotina) {
        std::weak_ptr fraco = servico;
        s.arquivo->registrarRecarga(qual, [fraco, rotina] {
            // lock gives a strong reference that lasts through the reload, so the service cannot
            // be destroyed in the middle of it; when its last owner is already gone the callback
            // does nothing.
            if (auto forte = fraco.lock()) ((*forte).*rotina)();
        });
    };
    // Each callback is bound to the instance present now and does not follow the slot. That is why
    // a new set of services needs these registrations again, on the new file service.
    recarga(RecargaTabela::Linhas, s.linha, &S_Linha::recarregarLinhas);
    recarga(RecargaTabela::Fichas, s.ficha, &S_Ficha::recarregarFichas);
    recarga(RecargaTabela::Produtos, s.produto, &S_Produto::recarregarProdutos);
    recarga(RecargaTabela::NaturezaAtividadeRegime, s.cnpj, &S_CNPJ::recarregarNaturezaAtividadeRegime);
    recarga(RecargaTabela::Perfil, s.perfil, &S_Perfil::recarregarPerfil);
    recarga(RecargaTabela::OrigemTipoCredito, s.credito, &S_Credito::recarregarOrigemTipoCredito);
    recarga(RecargaTabela::TipoLogradouro, s.tipoLogradouro, &S_TipoLogradouro::recarregarTipoLogradouro);
    recarga(RecargaTabela::Mensagens, s.mensagem, &S_Mensagem::recarregarMensagens);
    recarga(RecargaTabela::Receita, s.receita, &S_Receita::recarregarReceita);

    // Last, so that a layer finds the slots filled and wired when it calls the getters. A routine
    // must not register a new layer itself: growing the vector while the loop walks it can
    // invalidate the iterators.
    for (const auto& [nome, inicializar] : camadas()) inicializar(*this);
}

void F_Servicos::finalizarServicos() {
    // Resetting a slot destroys the service only when no one else holds it. The layer list and the
    // printing maker are left alone, so a later inicializarServicos runs the same layers again.
    Slots& s = slots();
    s.arquivo.reset();
    s.calculo.reset();
    s.calendario.reset();
    s.cnpj.reset();
    s.cpf.reset();
    s.demonstrativo.reset();
    s.drive.reset();
    s.ficha.reset();
    s.form.reset();
    s.formLista.reset();
    s.impressao.reset();
    s.mensagem.reset();
    s.meses.reset();
    s.pasta.reset();
    s.perfil.reset();
    s.produto.reset();
    s.credito.reset();
    s.retido.reset();
    s.receita.reset();
    s.zivuda.reset();
    s.uf.reset();
    s.perDemonstrativo.reset();
    s.linha.reset();
    s.bancoDeDados.reset();
    s.tipoLogradouro.reset();
}

// Returned by value, so the caller's copy keeps the service alive after finalizarServicos. An
// instance taken before inicializarServicos is not the one the registry holds afterwards.
std::shared_ptr<S_Arquivo> F_Servicos::Arquivo() const { return obter(slots().arquivo); }
std::shared_ptr<S_Calculo> F_Servicos::Calculo() const { return obter(slots().calculo); }
std::shared_ptr<S_Calendario> F_Servicos::Calendario() const { return obter(slots().calendario); }
std::shared_ptr<S_CNPJ> F_Servicos::CNPJ() const { return obter(slots().cnpj); }
std::shared_ptr<S_CPF> F_Servicos::CPF() const { return obter(slots().cpf); }
std::shared_ptr<S_Demonstrativo> F_Servicos::Demonstrativo() const { return obter(slots().demonstrativo); }
std::shared_ptr<P_Demonstrativo> F_Servicos::PerDemonstrativo() const { return obter(slots().perDemonstrativo); }
std::shared_ptr<S_Drive> F_Servicos::Drive() const { return obter(slots().drive); }
std::shared_ptr<S_Ficha> F_Servicos::Ficha() const { return obter(slots().ficha); }
std::shared_ptr<S_Form> F_Servicos::Form() const { return obter(slots().form); }
std::shared_ptr<S_FormLista> F_Servicos::FormLista() const { return obter(slots().formLista); }
std::shared_ptr<S_Impressao> F_Servicos::Impressao() const {
    auto& slot = slots().impressao;
    // Does not go through obter, since the registered maker has to build this service. While there
    // is none, each call tries again and returns an empty pointer, so callers must test the
    // result.
    if (!slot) slot = novaImpressao();
    return slot;
}
std::shared_ptr<S_Mensagem> F_Servicos::Mensagem() const { return obter(slots().mensagem); }
std::shared_ptr<S_Meses> F_Servicos::Meses() const { return obter(slots().meses); }
std::shared_ptr<S_Pasta> F_Servicos::Pasta() const { return obter(slots().pasta); }
std::shared_ptr<S_Perfil> F_Servicos::Perfil() const { return obter(slots().perfil); }
std::shared_ptr<S_Produto> F_Servicos::Produto() const { return obter(slots().produto); }
std::shared_ptr<S_Credito> F_Servicos::Credito() const { return obter(slots().credito); }
std::shared_ptr<S_Retido> F_Servicos::Retido() const { return obter(slots().retido); }
std::shared_ptr<S_Receita> F_Servicos::Receita() const { return obter(slots().receita); }
std::shared_ptr<S_Zivuda> F_Servicos::Zivuda() const { return obter(slots().zivuda); }
std::shared_ptr<S_UF> F_Servicos::UF() const { return obter(slots().uf); }
std::shared_ptr<S_Linha> F_Servicos::Linhas() const { return obter(slots().linha); }
std::shared_ptr<S_BancoDeDados> F_Servicos::BancoDeDados() const { return obter(slots().bancoDeDados); }
std::shared_ptr<S_TipoLogradouro> F_Servicos::TipoLogradouro() const { return obter(slots().tipoLogradouro); }

}  // namespace zezav
