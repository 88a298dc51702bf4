#pragma once
// The service registry: the one process-wide instance of each of the program's twenty-five
// services. A F_Servicos object holds nothing of its own; it is a door to process-wide slots,
// which exist before any registry object and outlive them all. Callers create one, read the
// services they need, keep the references and drop the registry object.

#include <memory>
#include <string>

#include "core/Depuracao.h"

namespace zezav {

class P_Demonstrativo;
class S_Arquivo;
class S_BancoDeDados;
class S_CNPJ;
class S_CPF;
class S_Calculo;
class S_Calendario;
class S_Credito;
class S_Demonstrativo;
class S_Drive;
class S_Ficha;
class S_Form;
class S_FormLista;
class S_Impressao;
class S_Linha;
class S_Mensagem;
class S_Meses;
class S_Pasta;
class S_Perfil;
class S_Produto;
class S_Receita;
class S_Retido;
class S_TipoLogradouro;
class S_UF;
class S_Zivuda;

class F_Servicos;

// Layers above the registry (verification, delivery, printing, import) cannot be linked by it.
// Each registers, before inicializarServicos, one routine that makes its services and wires
// them into the registry's slots and into the services below (the upward doors of
// S_Demonstrativo), or hands its registry-made service the services it works with (printing). The executable registers every layer at start; a test
// registers the layers it links.
using InicializadorCamada = void (*)(F_Servicos&);

class F_Servicos {
public:
    // Registers a layer's routine under its name; registering a name again replaces its routine.
    // inicializarServicos runs them in registration order, after wiring its own services.
    static void registrarCamada(const std::string& nome, InicializadorCamada inicializar);

    F_Servicos();
    ~F_Servicos();
    F_Servicos(const F_Servicos&) = delete;
    F_Servicos& operator=(const F_Servicos&) = delete;

    // Creates a new instance of every service in the fixed order, replacing whatever the slots
    // held, then hands each service the services it works with. Called once at start-up.
    void inicializarServicos();
    // Empties every slot. References that services and other objects hold are not touched.
    void finalizarServicos();

    // Each getter returns the instance of its slot; an empty slot first gets a new instance,
    // with no services injected.
    std::shared_ptr<S_Arquivo> Arquivo() const;
    std::shared_ptr<S_Calculo> Calculo() const;
    std::shared_ptr<S_Calendario> Calendario() const;
    std::shared_ptr<S_CNPJ> CNPJ() const;
    std::shared_ptr<S_CPF> CPF() const;
    std::shared_ptr<S_Demonstrativo> Demonstrativo() const;
    std::shared_ptr<P_Demonstrativo> PerDemonstrativo() const;
    std::shared_ptr<S_Drive> Drive() const;
    std::shared_ptr<S_Ficha> Ficha() const;
    std::shared_ptr<S_Form> Form() const;
    std::shared_ptr<S_FormLista> FormLista() const;
    // The printing service is made by the printing layer: it registers its maker, which the
    // registry calls in its place of the creation order, and wires the service's own services
    // from its layer routine (registrarCamada). Without a maker the slot stays empty.
    using CriadorImpressao = std::shared_ptr<S_Impressao> (*)();
    static void registrarCriadorImpressao(CriadorImpressao criar);
    std::shared_ptr<S_Impressao> Impressao() const;
    std::shared_ptr<S_Mensagem> Mensagem() const;
    std::shared_ptr<S_Meses> Meses() const;
    std::shared_ptr<S_Pasta> Pasta() const;
    std::shared_ptr<S_Perfil> Perfil() const;
    std::shared_ptr<S_Produto> Produto() const;
    std::shared_ptr<S_Credito> Credito() const;
    std::shared_ptr<S_Retido> Retido() const;
    std::shared_ptr<S_Receita> Receita() const;
    std::shared_ptr<S_Zivuda> Zivuda() const;
    std::shared_ptr<S_UF> UF() const;
    std::shared_ptr<S_Linha> Linhas() const;
    std::shared_ptr<S_BancoDeDados> BancoDeDados() const;
    std::shared_ptr<S_TipoLogradouro> TipoLogradouro() const;

private:
    long mValorDepuracao;
};

}  // namespace zezav
