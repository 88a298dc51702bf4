#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Depuracao.h"
#include "core/Programa.h"
#include "core/S_Depuracao.h"
#include "shell/Inicio.h"

namespace {

TEST(Inicio, AbreAJanelaEAoFecharLiberaOsServicos) {
    std::vector<std::string> rastro;
    auto anterior = zezav::definirDestinoDepuracao([&](std::string_view l) { rastro.emplace_back(l); });

    const auto pasta = std::filesystem::temp_directory_path() / ("zezav-inicio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(pasta);
    QString titulo;
    bool depuracaoAtiva = false;
    zezav::OpcoesInicio opcoes;
    opcoes.pastaPrograma = pasta;
    opcoes.aoExibirJanela = [&](QMainWindow& janela) {
        titulo = janela.windowTitle();
        depuracaoAtiva = zezav::S_Depuracao::Atual() != nullptr;
        EXPECT_TRUE(janela.isVisible());
        QTimer::singleShot(10, &janela, &QMainWindow::close);
    };
    int argc = 1;
    char nome[] = "zezav";
    char* argv[] = {nome, nullptr};
    EXPECT_EQ(zezav::executarPrograma(argc, argv, opcoes), 0);
    zezav::definirDestinoDepuracao(std::move(anterior));

    EXPECT_EQ(titulo, QStringLiteral("Zezav Mensal-Semestral 2.4"));
    EXPECT_TRUE(depuracaoAtiva);
    EXPECT_EQ(zezav::S_Depuracao::Atual(), nullptr);
    EXPECT_EQ(zezav::Programa::pasta(), pasta);
    auto posicao = [&](const std::string& linha) {
        return std::find(rastro.begin(), rastro.end(), linha) - rastro.begin();
    };
    const auto fim = static_cast<std::ptrdiff_t>(rastro.size());
    // Debug log first, then the services; at the end the services go before the debug log.
    EXPECT_LT(posicao(">>>>> S_Depuracao INÍCIO"), posicao(">>>>> S_UF INÍCIO"));
    EXPECT_LT(posicao("<<<<< S_Linha FIM"), fim);
    EXPECT_LT(posicao("<<<<< S_Linha FIM"), posicao("<<<<< S_Depuracao FIM"));
    EXPECT_LT(posicao("<<<<< S_Depuracao FIM"), fim);
    // The delivered build writes no debug file.
    EXPECT_EQ(std::filesystem::exists(pasta / "DEBUG.TXT"), zezav::Programa::tipoCompilacao() != "Produção");
    std::filesystem::remove_all(pasta);
}

}  // namespace
