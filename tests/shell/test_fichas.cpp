// The sheet dispatcher and the folder bar: which controller serves each sheet, opening and
// closing sheets, the command context's round trip, and the pane's layouts.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/IJanelaProgresso.h"
#include "core/S_Ajuda.h"
#include "core/TabelaXml.h"
#include "model/estrutura/Ficha.h"
#include "model/estrutura/Pasta.h"
#include "model/estrutura/Perfil.h"
#include "shell/Demonstrativos.h"
#include "shell/F_ControladorFicha.h"
#include "shell/TesteShell.h"
#include "shell/TreeView.h"

namespace fs = std::filesystem;
using namespace zezav;
using namespace zezav::teste;

namespace {

// ---------------------------------------------------------------- the controller table

TEST(TabelaControladores, CadaFichaDoCatalogoEmUmaLinha) {
    ProgramaDistribuido programa;
    DocumentoTabela fichas;
    ASSERT_TRUE(fichas.carregar(lerTextoTabela(Programa::caminhoTabela("Fichas.xml").string())));
    std::set<std::string> catalogo;
    for (const auto& l : fichas.linhas()) catalogo.insert(l.atributo("Numero"));
    EXPECT_EQ(catalogo.size(), 52u);
    std::multiset<std::string> naTabela;
    std::set<int> tipos;
    for (const auto& linha : F_ControladorFicha::linhas()) {
        tipos.insert(linha.tipo);
        for (auto n : linha.numeros) naTabela.insert(std::string(n));
    }
    EXPECT_EQ(std::set<std::string>(naTabela.begin(), naTabela.end()), catalogo);
    EXPECT_EQ(naTabela.size(), catalogo.size());  // none twice
    for (const auto& n : catalogo) {
        const auto* l = F_ControladorFicha::linhaPorNumero(n);
        ASSERT_NE(l, nullptr) << n;
        EXPECT_EQ(F_ControladorFicha::linhaPorTipo(l->tipo), l);
    }
    EXPECT_EQ(tipos.size(), 19u);
    EXPECT_EQ(tipos.count(7), 0u);
    EXPECT_EQ(*tipos.begin(), 1);
    EXPECT_EQ(*tipos.rbegin(), 20);
    for (const char* desconhecido : {"", "31", "04a", "15C", "F01", " 01", "1"})
        EXPECT_EQ(F_ControladorFicha::linhaPorNumero(desconhecido), nullptr) << desconhecido;
    const std::map<std::string, int> tipoDe = {{"15A", 6}, {"15B", 8}, {"14", 18}, {"24", 18}, {"27B", 15},
                                               {"30", 20}, {"20B", 11}, {"01", 1}};
    for (const auto& [n, tipo] : tipoDe) EXPECT_EQ(F_ControladorFicha::linhaPorNumero(n)->tipo, tipo) << n;
    // Leaving a one-column sheet, "14"/"24" or a product calculation sheet does not save.
    for (int tipo : {6, 18, 10, 11}) EXPECT_FALSE(F_ControladorFicha::linhaPorTipo(tipo)->salvaAoFechar) << tipo;
    for (int tipo : {1, 2, 3, 4, 5, 8, 9, 12, 13, 14, 15, 16, 17, 19, 20})
        EXPECT_TRUE(F_ControladorFicha::linhaPorTipo(tipo)->salvaAoFechar) << tipo;
}

// A controller that records what the dispatcher asked of it.
struct Chamadas {
    std::vector<std::string> lista;
    int vivos = 0;
};

class ControladorRoteiro : public ControladorFichaBase {
public:
    ControladorRoteiro(Chamadas& c, bool abre, bool fecharLanca = false) : mC(c), mAbre(abre), mFecharLanca(fecharLanca) {
        ++mC.vivos;
    }
    ~ControladorRoteiro() override { --mC.vivos; }
    bool Abrir() override {
        mC.lista.push_back("Abrir " + mNumeroFicha + (mDemonstrativo ? " com demonstrativo" : ""));
        return mAbre;
    }
    void fechar() override {
        mC.lista.push_back("fechar " + mNumeroFicha);
        if (mFecharLanca) throw std::runtime_error("fechar falhou");
    }
    void salvar() override {
        mC.lista.push_back("salvar " + mNumeroFicha);
        ControladorFichaBase::salvar();
    }
    bool confirmarEdicao() override {
        mC.lista.push_back("confirmar " + mNumeroFicha);
        return true;
    }

private:
    Chamadas& mC;
    bool mAbre, mFecharLanca;
};

TEST(Despachante, AbrirEFecharFichas) {
    TesteShell t;
    Chamadas c;
    RegistroControlador tres(9, [&](VUZ&) { return std::make_unique<ControladorRoteiro>(c, true); });
    RegistroControlador uma(6, [&](VUZ&) { return std::make_unique<ControladorRoteiro>(c, true); });
    t.vuz->abrirDemonstrativo(novoDemonstrativo());
    ASSERT_NE(t.vuz->DemonstrativoAberto(), nullptr);

    t.vuz->abrirFicha("06A");
    EXPECT_EQ(t.vuz->tipoFichaAtiva(), 9);
    EXPECT_EQ(t.vuz->NumeroFichaAtiva(), "06A");
    // 06A to 06B: a new controller of the same class; leaving 06A commits and saves first.
    t.vuz->abrirFicha("06B");
    // 06B to 08B: saves; 08B to 02 (the bare window of a sheet without its form): no save.
    t.vuz->abrirFicha("08B");
    EXPECT_EQ(t.vuz->tipoFichaAtiva(), 6);
    t.vuz->abrirFicha("02");
    EXPECT_EQ(t.vuz->tipoFichaAtiva(), 2);
    ASSERT_EQ(t.janela.janelasFilhas.size(), 1u);
    EXPECT_NE(t.janela.janelasFilhas.begin()->second.find("Ficha 02"), std::string::npos);
    EXPECT_EQ(c.lista, (std::vector<std::string>{
                           "Abrir 06A com demonstrativo", "confirmar 06A", "salvar 06A", "fechar 06A",
                           "Abrir 06B com demonstrativo", "confirmar 06B", "salvar 06B", "fechar 06B",
                           "Abrir 08B com demonstrativo", "fechar 08B"}));
    EXPECT_EQ(c.vivos, 0);
    // The same sheet again is closed and opened again.
    t.vuz->abrirFicha("02");
    EXPECT_EQ(t.janela.janelasFilhas.size(), 1u);
    // A number of no row: the active sheet is closed, none opens.
    for (const char* n : {"", "31", "15c"}) {
        t.vuz->abrirFicha(n);
        EXPECT_FALSE(t.vuz->existeFichaAberta()) << n;
        EXPECT_EQ(t.vuz->NumeroFichaAtiva(), "") << n;
    }
    EXPECT_TRUE(t.janela.janelasFilhas.empty());
    t.vuz->fecharFichaAtiva();
    t.vuz->fecharFichaAtiva();
    EXPECT_EQ(t.vuz->tipoFichaAtiva(), 0);
}

TEST(Despachante, FichaQueNaoAbreNaoFicaAtivaEFecharSempreLibera) {
    TesteShell t;
    Chamadas c;
    bool abre = false, lanca = false;
    RegistroControlador r(9, [&](VUZ&) { return std::make_unique<ControladorRoteiro>(c, abre, lanca); });
    t.vuz->abrirDemonstrativo(novoDemonstrativo());
    t.vuz->abrirFicha("07A");
    EXPECT_FALSE(t.vuz->existeFichaAberta());
    EXPECT_EQ(c.vivos, 0);
    EXPECT_EQ(c.lista, (std::vector<std::string>{"Abrir 07A com demonstrativo", "fechar 07A"}));
    // A controller whose fechar fails is released all the same.
    abre = true;
    lanca = true;
    t.vuz->abrirFicha("07B");
    EXPECT_TRUE(t.vuz->existeFichaAberta());
    t.vuz->abrirFicha("02");
    EXPECT_EQ(c.vivos, 0);
    EXPECT_EQ(t.vuz->tipoFichaAtiva(), 2);
    // A sheet the profile lacks opens nothing (cumulative statement without sheet 06A).
    t.vuz->fecharDemonstrativo();
    t.vuz->abrirDemonstrativo(novoDemonstrativo(chaveComRegime("3", "07")));
    ASSERT_NE(t.vuz->DemonstrativoAberto(), nullptr);
    ASSERT_EQ(t.vuz->DemonstrativoAberto()->Perfil()->ObterFichaPorNumero("06A"), nullptr);
    RegistroControlador sem(9, nullptr);
    t.vuz->abrirFicha("06A");
    EXPECT_FALSE(t.vuz->existeFichaAberta());
}

TEST(Despachante, SairSalvaODemonstrativoMesmoSemFichaAtiva) {
    TesteShell t;
    t.vuz->abrirDemonstrativo(novoDemonstrativo());
    const std::string arquivo = t.vuz->DemonstrativoAberto()->nomeArquivo();
    t.vuz->abrirFicha("31");  // nothing active now, the statement still held
    ASSERT_FALSE(t.vuz->existeDemonstrativoAberto());
    t.vuz->DemonstrativoAberto()->NomeEmpresarial("EMPRESA ALTERADA LTDA");
    t.vuz->Sair();
    auto relido = F_Servicos().Demonstrativo()->obtemDemonstrativo(arquivo);
    ASSERT_NE(relido, nullptr);
    EXPECT_EQ(relido->NomeEmpresarial(), "EMPRESA ALTERADA LTDA");
    EXPECT_TRUE(t.janela.descarregada);
}

TEST(Despachante, DemonstrativoQueNaoGravaContinuaAberto) {
    TesteShell t;
    t.vuz->abrirDemonstrativo(novoDemonstrativo());
    const std::string arquivo = t.vuz->DemonstrativoAberto()->nomeArquivo();
    // The stored file's place is taken by a folder: nothing can be written there.
    fs::remove(arquivo);
    fs::create_directory(arquivo);
    for (int i = 0; i < 20; ++i) t.caixa->respostas.push_back(Botao::cCANCELAR);
    EXPECT_FALSE(t.vuz->fecharDemonstrativo());
    EXPECT_FALSE(t.caixa->exibidas.empty());  // the user was told
    ASSERT_NE(t.vuz->DemonstrativoAberto(), nullptr);
    EXPECT_TRUE(t.vuz->existeDemonstrativoAberto());
    EXPECT_TRUE(t.janela.painelVisivel);
    // A command that would close it for a while keeps no context: nothing older is reopened.
    t.vuz->SalvaContexto();
    EXPECT_EQ(t.vuz->DemonstrativoAbertoNoContexto(), "");
    EXPECT_NE(t.vuz->DemonstrativoAberto(), nullptr);
    // The end of the program closes it all the same.
    t.vuz->Sair();
    EXPECT_EQ(t.vuz->DemonstrativoAberto(), nullptr);
    EXPECT_TRUE(t.janela.descarregada);
}

// ---------------------------------------------------------------- the folder bar

TEST(BarraDePastas, AbrirPastaEFicha) {
    TesteShell t;
    t.vuz->abrirDemonstrativo(novoDemonstrativo());
    Perfil* perfil = t.vuz->DemonstrativoAberto()->Perfil();
    const auto& pastas = perfil->Pastas();
    ASSERT_EQ(pastas.Count(), 4);
    EXPECT_TRUE(t.janela.painelVisivel);
    EXPECT_TRUE(t.janela.painelHabilitado);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(t.janela.botoesPasta[static_cast<std::size_t>(i - 1)].titulo, pastas.Item(i)->Nome());
        EXPECT_TRUE(t.janela.botoesPasta[static_cast<std::size_t>(i - 1)].visivel);
    }
    // Folder 1 selected, its first sheet open.
    const Pasta* cadastro = pastas.Item(1);
    EXPECT_EQ(t.janela.quantidadeNos(), cadastro->Fichas().Count());
    EXPECT_EQ(t.janela.nos[0].chave, "F" + cadastro->Fichas().Item(1)->Numero());
    EXPECT_EQ(t.janela.nos[0].texto, cadastro->Fichas().Item(1)->TreeView());
    EXPECT_EQ(t.vuz->NumeroFichaAtiva(), cadastro->Fichas().Item(1)->Numero());
    EXPECT_EQ(t.janela.noSelecionado, 1);
    // Status panels: punctuated CNPJ, month abbreviation and year, company name.
    EXPECT_EQ(t.janela.paineis.at(Painel::CNPJ), "11.222.333/0001-81");
    EXPECT_EQ(t.janela.paineis.at(Painel::MesAno), "JUN/2009");
    EXPECT_EQ(t.janela.paineis.count(Painel::NomeEmpresa), 1u);

    // Folder 3: the tree rebuilt, its first sheet open; the menus and pane back on.
    t.vuz->Arvore().cmdPasta_Click(t.janela, 3);
    const Pasta* p3 = pastas.Item(3);
    EXPECT_EQ(t.janela.nos.size(), static_cast<std::size_t>(p3->Fichas().Count()));
    EXPECT_EQ(t.vuz->NumeroFichaAtiva(), p3->Fichas().Item(1)->Numero());
    EXPECT_TRUE(t.janela.painelHabilitado);
    EXPECT_TRUE(t.janela.menuHabilitado(MenuOpcoes::cFECHAR_DEMONSTRATIVO));
    EXPECT_EQ(t.janela.ampulhetas, (std::vector<bool>{true, false, true, false}));
    // A node click opens that sheet; the same node again only gives the focus back.
    t.vuz->Arvore().tvFichas_NodeClick(t.janela, 2);
    EXPECT_EQ(t.vuz->NumeroFichaAtiva(), p3->Fichas().Item(2)->Numero());
    const int janelaId = t.janela.janelasFilhas.begin()->first;
    t.vuz->Arvore().tvFichas_NodeClick(t.janela, 2);
    EXPECT_EQ(t.janela.janelasFilhas.begin()->first, janelaId);
    EXPECT_EQ(t.janela.focos, 1);
    t.vuz->Arvore().cmdPasta_Click(t.janela, 3);
    EXPECT_EQ(t.janela.focos, 2);
    EXPECT_EQ(t.vuz->NumeroFichaAtiva(), p3->Fichas().Item(2)->Numero());
    // Closing empties and hides the pane.
    t.vuz->fecharDemonstrativo();
    EXPECT_FALSE(t.janela.painelVisivel);
    EXPECT_TRUE(t.janela.nos.empty());
    EXPECT_EQ(t.vuz->Arvore().PastaSelecionada(), 0);
    EXPECT_EQ(t.vuz->Arvore().FichaSelecionada(), 0);
    EXPECT_TRUE(t.janela.paineis.empty());
}

TEST(BarraDePastas, PerfilDeTresPastas) {
    // Every shipped profile has four folders: a statement over a profile of three, made here.
    TesteShell t;
    auto perfil = std::make_unique<Perfil>();
    for (auto [numero, pasta] : {std::pair{"01", "CADASTRO"}, {"02", "CADASTRO"}, {"06A", "PIS/PASEP"}, {"16A", "COFINS"}}) {
        auto f = std::make_unique<Ficha>();
        f->Numero(numero);
        f->Pasta(pasta);
        f->TreeView(std::string("Ficha ") + numero);
        f->Tela(std::string("Ficha ") + numero);
        perfil->adicionarFicha(std::move(f));
    }
    auto d = std::make_unique<Demonstrativo>();
    d->Perfil(std::move(perfil));
    t.vuz->abrirDemonstrativo(std::move(d));
    EXPECT_EQ(t.vuz->Arvore().quantidadePastas(), 3);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(t.janela.botoesPasta[static_cast<std::size_t>(i - 1)].visivel);
    EXPECT_FALSE(t.janela.botoesPasta[3].visivel);
    EXPECT_EQ(t.janela.botoesPasta[2].titulo, "COFINS");
    EXPECT_EQ(t.vuz->Arvore().PastaSelecionada(), 1);
    EXPECT_EQ(t.vuz->NumeroFichaAtiva(), "01");
    EXPECT_EQ(t.janela.quantidadeNos(), 2);
    // The last folder: the tree reaches the bottom line of the pane.
    t.vuz->Arvore().cmdPasta_Click(t.janela, 3);
    EXPECT_EQ(t.vuz->NumeroFichaAtiva(), "16A");
    EXPECT_EQ(t.janela.layout.topoArvore + *t.janela.layout.alturaArvore, t.janela.alturaPainel - 60);
    t.vuz->DemonstrativoAberto()->liberar();
}

struct CasoLayout {
    const char* nome;
    int k, n;
    int alturaPainel;
    LayoutPainel atual;
    LayoutPainel esperado;
};

TEST(BarraDePastas, LayoutAoEscolherPasta) {
    const std::array<int, 4> h{315, 315, 315, 315};
    const CasoLayout casos[] = {
        // Folder 2 of 4: buttons 1 and 2 at the top, 3 and 4 at the bottom ending 60 above the
        // pane's bottom (7000), the tree between button 2 and button 3.
        {"Pasta2De4", 2, 4, 7000, {}, {{0, 315, 6310, 6625}, 630, 6310 - 630}},
        {"Pasta1De4", 1, 4, 7000, {}, {{0, 5995, 6310, 6625}, 315, 5995 - 315}},
        // The last folder: the tree reaches the bottom line.
        {"UltimaDe3", 3, 3, 7000, {}, {{0, 315, 630, 960}, 945, 6940 - 945}},
        // No room: the tree keeps its height.
        {"SemEspaco", 1, 4, 1000, {}, {{0, -5, 310, 625}, 315, std::nullopt}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TreeView::layoutSelecionaPasta(c.atual, c.k, c.n, h, c.alturaPainel), c.esperado) << c.nome;
}

TEST(BarraDePastas, LayoutAoRedimensionar) {
    const std::array<int, 4> h{315, 315, 315, 315};
    LayoutPainel atual{{0, 315, 6310, 6625}, 630, 5680};
    // The buttons after the selected one end 1170 twips above the window's bottom edge; those
    // above stay.
    EXPECT_EQ(TreeView::layoutRedimensiona(atual, 2, 4, h, 9000.4), (LayoutPainel{{0, 315, 7200, 7515}, 630, 7200 - 630}));
    EXPECT_EQ(TreeView::layoutRedimensiona(atual, 4, 4, h, 9000.6), (LayoutPainel{{0, 315, 6310, 6625}, 6940, 7831 - 6940}));
    EXPECT_EQ(TreeView::layoutRedimensiona(atual, 2, 4, h, 1500), (LayoutPainel{{0, 315, -300, 15}, 630, std::nullopt}));
}

TEST(Fachada, PassaAoServicoDoDemonstrativo) {
    TesteShell t;
    const auto chave = chaveDemonstrativo();
    EXPECT_FALSE(t.vuz->existeDemonstrativo(chave));
    EXPECT_FALSE(t.vuz->existeAlgumDemonstrativoArmazenado());
    auto d = t.vuz->criarDemonstrativo(chave);
    ASSERT_NE(d, nullptr);
    std::string nome;
    EXPECT_TRUE(t.vuz->existeDemonstrativo(chave, nome));
    EXPECT_EQ(nome, d->nomeArquivo());
    EXPECT_TRUE(t.vuz->existeAlgumDemonstrativoArmazenado());
    // The verification always works on the open statement; with none open it gives False.
    JanelaProgressoNula progresso;
    std::shared_ptr<E_ListaPendencias> lista;
    EXPECT_EQ(t.vuz->verificarPendencias(progresso, lista), ResultadoVerificacao::Falhou);
    d.reset();
    t.vuz->excluirDemonstrativo(nome);
    EXPECT_FALSE(fs::exists(nome));
    EXPECT_FALSE(t.vuz->existeAlgumDemonstrativoArmazenado());
}

// ---------------------------------------------------------------- the context's round trip

TEST(Contexto, IdaEVoltaReabreNaPastaENaFicha) {
    TesteShell t;
    t.vuz->abrirDemonstrativo(novoDemonstrativo());
    t.vuz->Arvore().cmdPasta_Click(t.janela, 4);
    t.vuz->Arvore().tvFichas_NodeClick(t.janela, 2);
    const std::string ficha = t.vuz->NumeroFichaAtiva();
    const std::string arquivo = t.vuz->DemonstrativoAberto()->nomeArquivo();
    t.vuz->DemonstrativoAberto()->NomeEmpresarial("NOME NOVO SA");

    t.vuz->SalvaContexto();
    EXPECT_EQ(t.vuz->DemonstrativoAberto(), nullptr);
    EXPECT_EQ(t.vuz->DemonstrativoAbertoNoContexto(), arquivo);
    EXPECT_EQ(t.vuz->numPastaNoContexto(), 4);
    EXPECT_EQ(t.vuz->numFichaNoContexto(), 2);
    t.vuz->SalvaContexto();  // nothing open: the context stays
    EXPECT_EQ(t.vuz->DemonstrativoAbertoNoContexto(), arquivo);

    t.vuz->RestauraContexto();
    ASSERT_NE(t.vuz->DemonstrativoAberto(), nullptr);
    EXPECT_EQ(t.vuz->DemonstrativoAberto()->NomeEmpresarial(), "NOME NOVO SA");  // saved when closed
    EXPECT_EQ(t.vuz->NumeroFichaAtiva(), ficha);
    EXPECT_EQ(t.vuz->Arvore().PastaSelecionada(), 4);
    EXPECT_EQ(t.vuz->Arvore().FichaSelecionada(), 2);
    EXPECT_EQ(t.vuz->DemonstrativoAbertoNoContexto(), "");
    EXPECT_EQ(t.janela.paineis.at(Painel::NomeEmpresa), "NOME NOVO SA");
}

}  // namespace
