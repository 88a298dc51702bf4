#pragma once
// What the hand-over to the transmission program needs of the platform, as the logic sees it:
// the loader of the transmission library, the opener of web pages and the "not installed"
// window. The real loader is dlopen (CarregadorBibliotecaDl, here in the logic: it needs no
// display); the page opener and the window are desktop classes; tests use the scripted ones.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zezav {

// EnviarDeclaracaoEx of the transmission library: window handle, delivery file path (native
// encoding), certification flag 1 or 0, message buffer of 1024 characters and a second buffer
// of 128 characters, both passed filled with blanks. 0 means that the file was sent.
using FuncaoEnviarDeclaracaoEx = std::int32_t (*)(std::int32_t hwnd, const char* caminho, std::int32_t certificacao,
                                                  char* mensagem, char* complemento);

inline constexpr std::size_t cTAMANHO_MENSAGEM_TRANSMISSAO = 1024;
inline constexpr std::size_t cTAMANHO_COMPLEMENTO_TRANSMISSAO = 128;

// A loaded transmission library; unloaded when the object goes.
class IBibliotecaTransmissao {
public:
    virtual ~IBibliotecaTransmissao() = default;
    virtual std::int32_t EnviarDeclaracaoEx(std::int32_t hwnd, const char* caminho, std::int32_t certificacao,
                                            char* mensagem, char* complemento) = 0;
};

class ICarregadorBiblioteca {
public:
    virtual ~ICarregadorBiblioteca() = default;
    // Loads the library at the absolute path and finds its EnviarDeclaracaoEx. Nothing, with
    // the reason in erro, when the file cannot be loaded or lacks the function. The caller owns
    // what comes back.
    virtual std::unique_ptr<IBibliotecaTransmissao> carregar(const std::string& caminhoAbsoluto, std::string& erro) = 0;
};

// dlopen by absolute path: the current folder and the library search path play no part, so a
// library of the same name elsewhere is never taken in its place.
class CarregadorBibliotecaDl final : public ICarregadorBiblioteca {
public:
    std::unique_ptr<IBibliotecaTransmissao> carregar(const std::string& caminhoAbsoluto, std::string& erro) override;
};

class IAbridorPaginaWeb {
public:
    virtual ~IAbridorPaginaWeb() = default;
    // Opens the address with the desktop's default program.
    virtual void abrir(const std::string& endereco) = 0;
};

class IJanelaZivudaNaoInstalado {
public:
    virtual ~IJanelaZivudaNaoInstalado() = default;
    // Shows the window modally until the user presses "&Ok".
    virtual void exibir() = 0;
};

// ---------------------------------------------------------------- scripted stand-ins for tests

// Records each call of the library and answers with a fixed result and message.
class BibliotecaTransmissaoRoteiro final : public IBibliotecaTransmissao {
public:
    struct Chamada {
        std::int32_t hwnd;
        std::string caminho;
        std::int32_t certificacao;
        // The buffers as the program handed them over (blank-filled).
        std::string mensagem, complemento;
    };
    std::int32_t resultado = 0;
    // Written into the message buffer as raw bytes (no NUL is added: the test writes its own).
    std::string mensagem;
    std::shared_ptr<std::vector<Chamada>> chamadas = std::make_shared<std::vector<Chamada>>();

    std::int32_t EnviarDeclaracaoEx(std::int32_t hwnd, const char* caminho, std::int32_t certificacao, char* msg,
                                    char* complemento) override {
        chamadas->push_back({hwnd, caminho, certificacao, std::string(msg, cTAMANHO_MENSAGEM_TRANSMISSAO),
                             std::string(complemento, cTAMANHO_COMPLEMENTO_TRANSMISSAO)});
        for (std::size_t i = 0; i < mensagem.size() && i < cTAMANHO_MENSAGEM_TRANSMISSAO; ++i) msg[i] = mensagem[i];
        return resultado;
    }
};

// Answers every load with a copy of its library, or with a failure when falha is set.
class CarregadorBibliotecaRoteiro final : public ICarregadorBiblioteca {
public:
    BibliotecaTransmissaoRoteiro biblioteca;
    std::string falha;
    std::vector<std::string> carregados;

    std::unique_ptr<IBibliotecaTransmissao> carregar(const std::string& caminho, std::string& erro) override {
        carregados.push_back(caminho);
        if (!falha.empty()) {
            erro = falha;
            return nullptr;
        }
        return std::make_unique<BibliotecaTransmissaoRoteiro>(biblioteca);
    }
};

class AbridorPaginaWebRoteiro final : public IAbridorPaginaWeb {
public:
    std::vector<std::string> abertas;
    void abrir(const std::string& endereco) override { abertas.push_back(endereco); }
};

class JanelaZivudaNaoInstaladoRoteiro final : public IJanelaZivudaNaoInstalado {
public:
    int exibicoes = 0;
    void exibir() override { ++exibicoes; }
};

}  // namespace zezav
