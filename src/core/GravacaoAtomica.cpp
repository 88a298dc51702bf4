#include "core/GravacaoAtomica.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "core/ErroArquivo.h"

namespace fs = std::filesystem;

namespace zezav {

namespace {

// Between the target's name and the six characters mkstemp puts in place of the X's.
constexpr std::string_view cMARCA_TEMPORARIO = ".zezav-";
constexpr std::string_view cSUFIXO_MKSTEMP = "XXXXXX";

std::error_code erroAtual() { return std::error_code(errno, std::generic_category()); }

bool letraOuDigito(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// The process's file-creation mask, read without changing it (umask() would change it for a
// moment for every thread); the usual 022 when it cannot be read.
mode_t mascaraCriacao() {
    std::ifstream status("/proc/self/status");
    std::string linha;
    while (std::getline(status, linha)) {
        if (linha.rfind("Umask:", 0) == 0) {
            try {
                return static_cast<mode_t>(std::stoul(linha.substr(6), nullptr, 8));
            } catch (...) {
                break;
            }
        }
    }
    return 022;
}

}  // namespace

std::string alvoDoTemporarioDeGravacao(std::string_view nome) {
    const std::size_t cauda = cMARCA_TEMPORARIO.size() + cSUFIXO_MKSTEMP.size();
    if (nome.size() <= 1 + cauda || nome.front() != '.' ||
        nome.substr(nome.size() - cauda, cMARCA_TEMPORARIO.size()) != cMARCA_TEMPORARIO)
        return {};
    for (char c : nome.substr(nome.size() - cSUFIXO_MKSTEMP.size()))
        if (!letraOuDigito(c)) return {};
    return std::string(nome.substr(1, nome.size() - 1 - cauda));
}

std::string alvoDoTemporario(std::string_view nome, bool importacao) {
    std::string alvo = alvoDoTemporarioDeGravacao(nome);
    if (!importacao) return alvo;
    // The import's own temporary, or the writer's temporary of it.
    const std::string_view importado = alvo.empty() ? nome : std::string_view(alvo);
    if (importado.size() <= cSUFIXO_TEMPORARIO_IMPORTACAO.size() ||
        importado.substr(importado.size() - cSUFIXO_TEMPORARIO_IMPORTACAO.size()) != cSUFIXO_TEMPORARIO_IMPORTACAO)
        return alvo;
    return std::string(importado.substr(0, importado.size() - cSUFIXO_TEMPORARIO_IMPORTACAO.size()));
}

bool ehArquivoComum(const fs::directory_entry& entrada) {
    std::error_code ec;
    return entrada.is_regular_file(ec) && !entrada.is_symlink(ec);
}

int removerTemporarios(const fs::path& pasta, const std::function<bool(const std::string&)>& doPrograma,
                       bool importacao) {
    int removidos = 0;
    std::error_code ec;
    fs::directory_iterator it(pasta.empty() ? fs::path(".") : pasta, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string alvo = alvoDoTemporario(it->path().filename().string(), importacao);
        if (alvo.empty() || !ehArquivoComum(*it) || !doPrograma(alvo)) continue;
        std::error_code ecRemover;
        if (fs::remove(it->path(), ecRemover)) ++removidos;
    }
    return removidos;
}

int gravarAtomico(const fs::path& destino, std::string_view bytes, TemporariosNaPasta temporarios) {
    fs::path pasta = destino.parent_path();
    if (pasta.empty()) pasta = ".";
    // A write of this same file killed earlier left its temporary here: it goes before this one
    // makes its own. Temporaries of other files are not this write's to judge.
    const std::string nome = destino.filename().string();
    if (temporarios == TemporariosNaPasta::Remover)
        removerTemporarios(pasta, [&](const std::string& alvo) { return alvo == nome; });
    std::string modelo = (pasta / ("." + nome + std::string(cMARCA_TEMPORARIO) +
                                   std::string(cSUFIXO_MKSTEMP)))
                             .string();
    std::vector<char> nomeTemp(modelo.begin(), modelo.end());
    nomeTemp.push_back('\0');
    int fd = ::mkstemp(nomeTemp.data());
    if (fd < 0) return numeroErroArquivo(erroAtual());
    auto falhar = [&](std::error_code ec) {
        if (fd >= 0) ::close(fd);
        ::unlink(nomeTemp.data());
        return numeroErroArquivo(ec);
    };
    // A new file gets the usual permissions, not the owner-only ones of a temporary file.
    ::fchmod(fd, 0666 & ~mascaraCriacao());
    const char* p = bytes.data();
    std::size_t resta = bytes.size();
    while (resta > 0) {
        ssize_t n = ::write(fd, p, resta);
        if (n < 0) {
            if (errno == EINTR) continue;
            return falhar(erroAtual());
        }
        p += n;
        resta -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) return falhar(erroAtual());
    if (::close(fd) != 0) {
        fd = -1;
        return falhar(erroAtual());
    }
    fd = -1;
    if (::rename(nomeTemp.data(), destino.c_str()) != 0) return falhar(erroAtual());
    // Make the rename itself durable; a failure here does not undo the write.
    int fdPasta = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY);
    if (fdPasta >= 0) {
        ::fsync(fdPasta);
        ::close(fdPasta);
    }
    return 0;
}

}  // namespace zezav
