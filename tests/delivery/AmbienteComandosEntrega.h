#pragma once
// The delivery commands over a running application object without a desktop: the verification
// and delivery layers wired, a scripted verification when a test wants one, scripted windows,
// a temporary folder standing in for a removable drive, and statements the writer accepts.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "comum/DemonstrativoEntregavel.h"
#include "comum/JanelaProgressoRoteiro.h"
#include "core/IJanelaProgresso.h"
#include "core/Mensagem.h"
#include "core/S_Drive.h"
#include "delivery/DialogosEntrega.h"
#include "delivery/GravacaoEntrega.h"
#include "delivery/ImpressaoEntrega.h"
#include "delivery/LigacaoEntrega.h"
#include "model/estrutura/E_ListaPendencias.h"
#include "model/estrutura/E_Pendencia.h"
#include "reference/S_Calendario.h"
#include "shell/Demonstrativos.h"
#include "shell/TesteShell.h"
#include "statement/CamadasDemonstrativo.h"
#include "statement/Demonstrativo.h"
#include "statement/P_Demonstrativo.h"
#include "statement/S_Demonstrativo.h"
#include "verification/CamadaVerificacao.h"

namespace zezav::teste {

// The layers the commands reach, registered before the services are made.
struct CamadasEntrega {
    CamadasEntrega() {
        registrarCamadaVerificacao();
        registrarCamadaEntrega();
    }
};

// A pending item of a message of the shipped table, on a sheet of the statement (or none).
inline std::shared_ptr<E_Pendencia> pendencia(const std::string& codigo, Ficha* ficha = nullptr) {
    auto p = std::make_shared<E_Pendencia>();
    p->Mensagem(F_Servicos().Mensagem()->obterMensagemPorCodigo(codigo));
    p->Ficha(ficha);
    return p;
}

// A verification that answers as the test says: its result, and a list for the statement's
// months holding the items the test names (an error "020010", a warning "070010").
class VerificacaoRoteiro : public IVerificacaoDemonstrativo {
public:
    ResultadoVerificacao resultado = ResultadoVerificacao::SemPendencias;
    int erros = 0, avisos = 0;
    // The list has no month: its parameters are an empty collection.
    bool semMeses = false;
    int chamadas = 0;
    std::vector<std::string> verificados;  // stored files of the statements verified
    std::function<void()> aoVerificar;     // runs as the verification starts

    ResultadoVerificacao verificarPendencias(Demonstrativo& d, IJanelaProgresso& progresso,
                                             std::shared_ptr<E_ListaPendencias>& lista) override {
        ++chamadas;
        verificados.push_back(d.nomeArquivo());
        if (aoVerificar) aoVerificar();
        lista = std::make_shared<E_ListaPendencias>();
        if (!semMeses)
            lista->atribuirMesInicialEFinal(std::to_string(S_Calendario::ObterMesDeAAAAMMDD(d.PeriodoInicial())),
                                            std::to_string(S_Calendario::ObterMesDeAAAAMMDD(d.PeriodoFinal())));
        progresso.progresso(0, 100);
        for (int i = 0; i < erros; ++i) lista->inserir(pendencia("020010", d.Perfil()->ObterFichaPorNumero("02")));
        for (int i = 0; i < avisos; ++i) lista->inserir(pendencia("070010", d.Perfil()->ObterFichaPorNumero("07A")));
        if (resultado == ResultadoVerificacao::Falhou) lista->inserir(pendencia("005035", d.Perfil()->ObterFichaPorNumero("15B")));
        progresso.progresso(100, 100);
        return resultado;
    }
};

// The delivery commands' windows, scripted: each records what it was given and runs what the
// test puts in its hook while it is "shown".
struct FabricaEntregaRoteiro : IFabricaDialogosEntrega {
    std::vector<std::string> drives;
    JanelaProgressoRoteiro progresso;
    int verificando = 0;
    struct ListaExibida {
        std::string cnpj;
        std::shared_ptr<const E_ListaPendencias> lista;
    };
    std::vector<ListaExibida> listas;
    std::function<void(const ColecaoDemonstrativosLista&, A_GravarDemonstrativoEntregaZOV&)> aoGravar;
    std::function<void(const ColecaoDemonstrativosLista&, A_GravarDemonstrativoEntregaZOV&)> aoConfirmar;
    struct Gravados {
        IDialogoSelecionarGravados::Configuracao configuracao;
        ColecaoDemonstrativosLista lista;
    };
    std::vector<Gravados> gravados;
    std::function<void(IOperacaoGravados&)> aoSelecionarGravados;

    struct Verificando : IJanelaVerificandoPendencias {
        FabricaEntregaRoteiro& f;
        explicit Verificando(FabricaEntregaRoteiro& x) : f(x) {}
        void exibir(std::function<void(IJanelaProgresso&)> operacao) override {
            ++f.verificando;
            operacao(f.progresso);
        }
    };
    struct Relacao : IJanelaRelacaoPendencias {
        FabricaEntregaRoteiro& f;
        explicit Relacao(FabricaEntregaRoteiro& x) : f(x) {}
        void exibir(const Demonstrativo& d, std::shared_ptr<const E_ListaPendencias> lista) override {
            f.listas.push_back({d.CNPJ(), std::move(lista)});
        }
    };
    struct Gravar : IDialogoGravarEntrega {
        FabricaEntregaRoteiro& f;
        explicit Gravar(FabricaEntregaRoteiro& x) : f(x) {}
        void exibir(const ColecaoDemonstrativosLista& l, A_GravarDemonstrativoEntregaZOV& a) override {
            if (f.aoGravar) f.aoGravar(l, a);
        }
    };
    struct Confirma : IDialogoConfirmaGravar {
        FabricaEntregaRoteiro& f;
        explicit Confirma(FabricaEntregaRoteiro& x) : f(x) {}
        void exibir(const ColecaoDemonstrativosLista& l, A_GravarDemonstrativoEntregaZOV& a) override {
            if (f.aoConfirmar) f.aoConfirmar(l, a);
        }
    };
    struct SelecionarGravados : IDialogoSelecionarGravados {
        FabricaEntregaRoteiro& f;
        explicit SelecionarGravados(FabricaEntregaRoteiro& x) : f(x) {}
        void exibir(const Configuracao& c, const ColecaoDemonstrativosLista& l, IOperacaoGravados& a) override {
            f.gravados.push_back({c, l});
            if (f.aoSelecionarGravados) f.aoSelecionarGravados(a);
        }
    };

    std::unique_ptr<IJanelaVerificandoPendencias> criarVerificandoPendencias() override {
        return std::make_unique<Verificando>(*this);
    }
    std::unique_ptr<IJanelaRelacaoPendencias> criarRelacaoPendencias() override { return std::make_unique<Relacao>(*this); }
    std::unique_ptr<IDialogoGravarEntrega> criarGravarEntrega() override { return std::make_unique<Gravar>(*this); }
    std::unique_ptr<IDialogoConfirmaGravar> criarConfirmaGravar() override { return std::make_unique<Confirma>(*this); }
    std::unique_ptr<IDialogoSelecionarGravados> criarSelecionarGravados() override {
        return std::make_unique<SelecionarGravados>(*this);
    }
    std::vector<std::string> unidades() override { return drives; }
};

// The verify-before-writing dialog as its walk sees it: records what it shows, answers with the
// drive the test chose.
struct VisaoConfirmaRoteiro : IVisaoConfirmaGravar {
    std::string unidadeEscolhida;
    std::vector<std::string> unidadesOferecidas;
    std::vector<std::string> titulos;
    std::string textoDestino;
    std::vector<DadosConfirmaGravar> dados;
    EstadoConfirmaGravar ultimo;
    JanelaProgressoRoteiro barra;
    bool fechada = false;

    std::string unidade() const override { return unidadeEscolhida; }
    void tituloQuadro(const std::string& t) override { titulos.push_back(t); }
    void destino(const std::string& t) override { textoDestino = t; }
    std::string destino() const override { return textoDestino; }
    void exibirDados(const DadosConfirmaGravar& d) override { dados.push_back(d); }
    void estado(const EstadoConfirmaGravar& e) override { ultimo = e; }
    void unidades(const std::vector<std::string>& u) override {
        unidadesOferecidas = u;
        if (!u.empty() && unidadeEscolhida.empty()) unidadeEscolhida = u.front();
    }
    IJanelaProgresso& escala() override { return barra; }
    void fechar() override { fechada = true; }
};

// The print of the delivery commands, recorded.
struct ImpressaoEntregaRoteiro : IImpressaoEntrega {
    std::vector<std::vector<std::int16_t>> relacoes;
    std::vector<std::vector<std::string>> recibos;
    void imprimirRelacaoPendencias(const Demonstrativo&, const E_ListaPendencias&, std::vector<std::int16_t> o) override {
        relacoes.push_back(std::move(o));
    }
    void imprimirRecibos(const Colecao<std::string>& a) override {
        std::vector<std::string> v;
        for (int i = 1; i <= a.Count(); ++i) v.push_back(a.Item(i));
        recibos.push_back(v);
    }
};

// A running program with the delivery layers, a removable drive in a temporary folder and the
// scripted windows; the program's own drive is the first drive offered.
class AmbienteComandosEntrega : public testing::Test {
protected:
    AmbienteComandosEntrega() {
        removivel = shell.pasta().string() + "-removivel/";
        std::filesystem::create_directories(removivel);
        fabrica->drives = {F_Servicos().Drive()->cDriveAplicacao(), removivel};
        definirImpressaoEntrega(impressao);
    }
    ~AmbienteComandosEntrega() override {
        definirImpressaoEntrega(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(removivel, ec);
    }

    // Replaces the verification layer with the scripted one.
    void verificacaoRoteiro() { F_Servicos().Demonstrativo()->Verificacao(verificacao); }
    S_Demonstrativo& servico() { return *F_Servicos().Demonstrativo(); }
    std::string driveAplicacao() const { return F_Servicos().Drive()->cDriveAplicacao(); }
    // A stored statement the writer accepts, and its list row.
    std::shared_ptr<V_DemonstrativoLista> linhaArmazenada(const V_DemonstrativoChave& chave,
                                                          const std::string& nome = "Indústria de Ação São João Ltda") {
        const std::string arquivo = armazenarEntregavel(servico(), chave, nome);
        auto lista = servico().obtemVisaoListaDemonstrativos(S_Demonstrativo::cTipoListaDemonstrativoArmazenado, "",
                                                             false, "");
        for (int i = 1; lista && i <= lista->Count(); ++i)
            if (lista->Item(i)->NomeArquivoArmazenamento() == arquivo) return lista->Item(i);
        ADD_FAILURE() << "demonstrativo não listado: " << arquivo;
        return std::make_shared<V_DemonstrativoLista>();
    }
    // The delivery file name and folder of a row.
    std::string nomeEntrega(const V_DemonstrativoLista& l, const char* extensao = "DEC") {
        return F_Servicos().PerDemonstrativo()->definirNomeArquivo(l.CNPJ(), l.Periodicidade(), l.MesAno(), l.Tipo(),
                                                                   l.SituacaoEspecial(), extensao);
    }
    std::string pastaEntrega(const V_DemonstrativoLista& l) {
        return shell.pasta().string() + "/Demonstrativos Gravados/" +
               F_Servicos().PerDemonstrativo()->definirNomeArquivoSemExtensao(l.CNPJ(), l.Periodicidade(), l.MesAno(),
                                                                             l.Tipo(), l.SituacaoEspecial());
    }
    // The delivery file of a statement written by the writer into its folder of the delivery
    // folder (or into pasta when given); its path. The boxes shown so far are forgotten.
    std::string entregar(const V_DemonstrativoChave& chave, const std::string& pasta = {},
                         const std::string& nome = "Indústria de Ação São João Ltda") {
        auto l = linhaArmazenada(chave, nome);
        const std::string destino = (pasta.empty() ? pastaEntrega(*l) + "/" : pasta) + nomeEntrega(*l);
        std::filesystem::create_directories(std::filesystem::path(destino).parent_path());
        E_ListaPendencias lista;
        lista.atribuirMesInicialEFinal(std::to_string(S_Calendario::ObterMesDeAAAAMMDD(chave.PeriodoInicial())),
                                       std::to_string(S_Calendario::ObterMesDeAAAAMMDD(chave.PeriodoFinal())));
        JanelaProgressoNula nula;
        EXPECT_TRUE(servico().gravarArquivoEntregaZOV(l->NomeArquivoArmazenamento(), destino, nula, lista.Parametros()));
        shell.caixa->exibidas.clear();
        return destino;
    }
    // The text of a message of the shipped table, and whether a box showed it.
    static std::string texto(const std::string& codigo, std::optional<std::string> p1 = {}) {
        return F_Servicos().Mensagem()->obtemTextoMensagemErro(codigo, p1);
    }
    int exibicoes(const std::string& textoBox) const {
        int n = 0;
        for (const auto& e : shell.caixa->exibidas) n += e.texto == textoBox;
        return n;
    }
    bool mostrou(const std::string& codigo, std::optional<std::string> p1 = {}) const {
        return exibicoes(texto(codigo, p1)) > 0;
    }

    CamadasEntrega camadas;
    TesteShell shell;
    std::string removivel;
    std::shared_ptr<FabricaEntregaRoteiro> fabrica = std::make_shared<FabricaEntregaRoteiro>();
    std::shared_ptr<VerificacaoRoteiro> verificacao = std::make_shared<VerificacaoRoteiro>();
    std::shared_ptr<ImpressaoEntregaRoteiro> impressao = std::make_shared<ImpressaoEntregaRoteiro>();
};

}  // namespace zezav::teste
