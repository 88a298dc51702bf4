#pragma once
// A program a test starts beside itself (an X server, a window manager, another application),
// ended as the test is done with it, or by the system as the test program dies; and an X server
// of the test's own: Xvfb on the first free display (it writes the display's number to a pipe
// once it takes connections, so tests side by side never meet).

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace zezav::teste {

class ProcessoTeste {
public:
    ProcessoTeste() = default;
    // Starts programa (looked up on PATH) with its arguments; each of ambiente ("NOME=valor") is
    // set in its environment over the test's. manter: a descriptor left open in the child.
    ProcessoTeste(const std::string& programa, const std::vector<std::string>& argumentos,
                  const std::vector<std::string>& ambiente = {}, int manter = -1) {
        // Everything the child needs is made before the fork: the test program runs threads (the
        // toolkit's), and the child only starts the program.
        std::vector<std::string> argv{programa};
        argv.insert(argv.end(), argumentos.begin(), argumentos.end());
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string atual(*e);
            const std::string nome = atual.substr(0, atual.find('=') + 1);
            bool trocada = false;
            for (const auto& a : ambiente) trocada = trocada || a.rfind(nome, 0) == 0;
            if (!trocada) env.push_back(atual);
        }
        env.insert(env.end(), ambiente.begin(), ambiente.end());
        std::vector<char*> pArgv, pEnv;
        for (auto& a : argv) pArgv.push_back(a.data());
        pArgv.push_back(nullptr);
        for (auto& e : env) pEnv.push_back(e.data());
        pEnv.push_back(nullptr);
        const pid_t pai = getpid();
        mPid = fork();
        if (mPid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != pai) _exit(1);
            if (manter >= 0) fcntl(manter, F_SETFD, 0);
            execvpe(programa.c_str(), pArgv.data(), pEnv.data());
            _exit(127);
        }
        if (mPid < 0) mErro = std::string("fork: ") + std::strerror(errno);
    }
    ~ProcessoTeste() { encerrar(); }
    ProcessoTeste(ProcessoTeste&& outro) noexcept
        : mPid(std::exchange(outro.mPid, -1)), mErro(std::move(outro.mErro)) {}
    ProcessoTeste& operator=(ProcessoTeste&& outro) noexcept {
        if (this != &outro) {
            encerrar();
            mPid = std::exchange(outro.mPid, -1);
            mErro = std::move(outro.mErro);
        }
        return *this;
    }
    ProcessoTeste(const ProcessoTeste&) = delete;
    ProcessoTeste& operator=(const ProcessoTeste&) = delete;

    bool iniciado() const { return mPid > 0; }
    const std::string& erro() const { return mErro; }
    // Whether it has ended; and then how: 127 when the program could not be started at all.
    bool terminou(int* codigo = nullptr) {
        if (mPid <= 0) return true;
        int estado = 0;
        if (waitpid(mPid, &estado, WNOHANG) != mPid) return false;
        mPid = -1;
        if (codigo) *codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
        return true;
    }
    // Waits until it ends by itself; how it ended (as terminou tells).
    int aguardarFim() {
        int estado = 0;
        if (mPid <= 0 || waitpid(mPid, &estado, 0) != mPid) return -1;
        mPid = -1;
        return WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
    }
    // Asks it to end and waits until it has.
    void encerrar() {
        if (mPid <= 0) return;
        kill(mPid, SIGTERM);
        waitpid(mPid, nullptr, 0);
        mPid = -1;
    }

private:
    pid_t mPid = -1;
    std::string mErro;
};

// It does not reset as its last client leaves: the program keeps the atoms it has asked for by
// name, and a test program that starts the program several times keeps its connection.
class Xvfb {
public:
    explicit Xvfb(const std::string& tela = "640x480x24") {
        int canal[2];
        if (pipe2(canal, O_CLOEXEC) != 0) {
            mErro = std::string("pipe: ") + std::strerror(errno);
            return;
        }
        mProcesso = ProcessoTeste("Xvfb",
                                  {"-displayfd", std::to_string(canal[1]), "-screen", "0", tela, "-nolisten", "tcp",
                                   "-noreset"},
                                  {}, canal[1]);
        close(canal[1]);
        if (!mProcesso.iniciado()) {
            mErro = mProcesso.erro();
            close(canal[0]);
            return;
        }
        std::string lido;
        bool fechado = false;  // the server closed the pipe: it has gone, or never started
        const auto prazo = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (lido.find('\n') == std::string::npos) {
            const auto resta =
                std::chrono::duration_cast<std::chrono::milliseconds>(prazo - std::chrono::steady_clock::now());
            pollfd p{canal[0], POLLIN, 0};
            if (resta.count() <= 0 || poll(&p, 1, static_cast<int>(resta.count())) <= 0) break;
            char parte[16];
            const ssize_t n = read(canal[0], parte, sizeof parte);
            fechado = n <= 0;
            if (fechado) break;
            lido.append(parte, static_cast<std::size_t>(n));
        }
        close(canal[0]);
        if (const auto fim = lido.find('\n'); fim != std::string::npos && fim > 0) {
            mExibicao = ":" + lido.substr(0, fim);
            return;
        }
        int codigo = 0;
        if (fechado)
            codigo = mProcesso.aguardarFim();
        else
            mProcesso.encerrar();
        mErro = !fechado       ? "o Xvfb não abriu uma tela em 30 s"
                : codigo == 127 ? "o Xvfb não está instalado (pacote xvfb, que scripts/setup.sh instala)"
                                : "o Xvfb terminou sem abrir uma tela";
    }

    const std::string& erro() const { return mErro; }
    const std::string& exibicao() const { return mExibicao; }

private:
    ProcessoTeste mProcesso;
    std::string mExibicao, mErro;
};

}  // namespace zezav::teste
