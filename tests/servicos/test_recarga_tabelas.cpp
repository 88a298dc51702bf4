// A table update through the registry's file service reloads the table-backed services.
#include <gtest/gtest.h>

#include "core/PastaProgramaTeste.h"
#include "core/S_Arquivo.h"
#include "core/S_Mensagem.h"
#include "core/VerificacaoTabelas.h"
#include "servicos/F_Servicos.h"

namespace {

using namespace zezav;

TEST(RecargaTabelas, AtualizacaoRecarregaAsMensagens) {
    teste::PastaProgramaTeste p;
    ASSERT_TRUE(verificarTabelasNaPartida());
    F_Servicos().inicializarServicos();
    auto mensagem = F_Servicos().Mensagem();
    EXPECT_NE(mensagem->obtemTextoMensagemErro("000010").find("versão 1"), std::string::npos);

    std::vector<std::string> elementos;
    for (const auto& t : Tabelas::todas()) {
        std::string bytes, erro;
        Tabelas::prepararTabela(teste::fonteTabela(t.arquivo, "2"), bytes, erro);
        elementos.push_back(Tabelas::elementoDaTabela(bytes, t.elemento, erro));
    }
    const std::string cabecalho = Tabelas::montarCabecalho("VERIRUZ24", "15/01/2027", "   ", contextoTabelas().tipoCompilacao);
    const auto caminho = p.pasta() / "NovasTabelas.xml";
    teste::gravarBytes(caminho, Tabelas::montarArquivoAtualizacao(cabecalho, "Nova versão", elementos));
    ASSERT_TRUE(F_Servicos().Arquivo()->atualizarTabelasBase(caminho.string()));
    EXPECT_NE(mensagem->obtemTextoMensagemErro("000010").find("versão 2"), std::string::npos);
    F_Servicos().finalizarServicos();
}

}  // namespace
