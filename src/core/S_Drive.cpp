/*
 * Answers questions about drives and paths from stat, /proc/self/mounts and /sys/block, and does
 * small file checks and deletions on them. A path becomes a drive in extrairDriveDoPath: climb to
 * the nearest existing folder, then to its mount point. Roots end in a separator on every side, so
 * they can be compared as plain text. Most failures come back as numbers made by
 * numeroErroArquivo, with 0 for success, while extrairDiretorio and extrairArquivosDiretorio
 * throw.
 */
#include "core/S_Drive.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "core/ErroArquivo.h"
#include "core/Programa.h"
#include "core/Texto.h"

namespace fs = std::filesystem;

namespace zezav {

namespace {

bool ehCaminhoRede(const std::string& caminho) { return caminho.rfind("//", 0) == 0; }

// The nearest folder of the path that exists, absolute.
fs::path ancestralExistente(const std::string& caminho) {
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(caminho), ec).lexically_normal();
    // The path may name something not created yet: "/media/x/novo/a.txt" with only "/media/x"
    // present gives "/media/x". The root is its own parent, so the inner test keeps the climb from
    // looping there forever.
    while (!p.empty() && !fs::exists(p, ec)) {
        if (p == p.parent_path()) break;
        p = p.parent_path();
    }
    return p;
}

// Mount point of the file system holding p: climb while the parent is on the same device.
fs::path pontoMontagem(fs::path p) {
    // The device number of the starting folder is the reference for the whole climb. For
    // "/media/usb/docs" on one device and "/media" on another, the climb stops at "/media/usb".
    struct stat atual {};
    if (::stat(p.c_str(), &atual) != 0) return p.root_path();
    while (p != p.root_path()) {
        fs::path pai = p.parent_path();
        struct stat sp {};
        if (::stat(pai.c_str(), &sp) != 0 || sp.st_dev != atual.st_dev) break;
        p = pai;
    }
    return p;
}

std::string comBarraFinal(std::string s) {
    // An empty text becomes "/"; a text that already ends in the separator is returned as it came,
    // so applying this twice is harmless.
    if (s.empty() || s.back() != S_Drive::cSEPARADOR) s.push_back(S_Drive::cSEPARADOR);
    return s;
}

struct Montagem {
    std::string dispositivo, ponto, tipo;
};

// "\040" and the other octal escapes of /proc/self/mounts.
std::string desescapar(const std::string& s) {
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Three characters must follow the backslash. In "PEN\040DRIVE" the digits 0, 4, 0 build 4
        // * 8 = 32, a blank, and i skips them. A backslash without three octal digits is copied as
        // it stands.
        if (s[i] == '\\' && i + 3 < s.size()) {
            int v = 0;
            bool ok = true;
            for (int k = 1; k <= 3; ++k) {
                char c = s[i + k];
                if (c < '0' || c > '7') ok = false;
                v = v * 8 + (c - '0');
            }
            if (ok) {
                r.push_back(static_cast<char>(v));
                i += 3;
                continue;
            }
        }
        r.push_back(s[i]);
    }
    return r;
}

std::vector<Montagem> montagens() {
    std::vector<Montagem> r;
    std::ifstream f("/proc/self/mounts");
    std::string linha;
    while (std::getline(f, linha)) {
        std::istringstream in(linha);
        Montagem m;
        // Splitting on blanks comes before the unescaping: a blank inside a mount point is still
        // written as an escape here, so it cannot break the field in two. If the file cannot be
        // opened the list is simply empty.
        if (in >> m.dispositivo >> m.ponto >> m.tipo) {
            m.ponto = desescapar(m.ponto);
            r.push_back(m);
        }
    }
    return r;
}

// The whole-disk name of a partition device: sdb1 -> sdb, mmcblk0p1 -> mmcblk0, nvme0n1p2 -> nvme0n1.
std::string discoDoDispositivo(std::string nome) {
    auto p = nome.find_last_not_of("0123456789");
    if (p == std::string::npos) return nome;
    // The "p" counts as a partition mark only after a digit. In "sdp1" it follows a "d", so it
    // belongs to the disk name and "sdp" is kept; "nvme0n1" has no mark and comes back whole.
    bool comP = nome[p] == 'p' && p > 0 && std::isdigit(static_cast<unsigned char>(nome[p - 1]));
    if (p + 1 < nome.size() && (comP || nome.rfind("sd", 0) == 0 || nome.rfind("hd", 0) == 0 || nome.rfind("vd", 0) == 0))
        return nome.substr(0, comP ? p : p + 1);
    return nome;
}

bool removivel(const std::string& dispositivo) {
    // Sources such as "tmpfs" or "proc" have no device file, hence no entry to look up under
    // /sys/block.
    if (dispositivo.rfind("/dev/", 0) != 0) return false;
    std::string disco = discoDoDispositivo(dispositivo.substr(5));
    std::ifstream f("/sys/block/" + disco + "/removable");
    char c = '0';
    // When the file is missing the read fails, and the device counts as not removable.
    return f >> c && c == '1';
}

std::string maiusculasAscii(std::string s) {
    // Only a to z change, whatever the locale; the bytes of accented UTF-8 letters stay as they
    // are, so their letter case still matters in a comparison.
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}

std::string dataLocal(fs::file_time_type quando) {
    auto sistema = fs::file_time_type::clock::to_sys(quando);
    std::time_t t = std::chrono::system_clock::to_time_t(sistema);
    std::tm tm {};
    localtime_r(&t, &tm);
    char buf[48];
    // tm_mon counts from 0 and tm_year from 1900, hence the two additions.
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
    return buf;
}

}  // namespace

std::string S_Drive::cDriveAplicacao() const { return extrairDriveDoPath(Programa::pasta().string()); }

std::string S_Drive::cDriveDisquete() const {
    auto r = unidadesRemoviveis();
    return r.empty() ? std::string() : r.front();
}

std::vector<std::string> S_Drive::unidadesRemoviveis() const {
    std::vector<std::string> r;
    for (const auto& m : montagens())
        if (removivel(m.dispositivo)) r.push_back(comBarraFinal(m.ponto));
    return r;
}

int S_Drive::excluirArquivo(const std::string& strNomeArquivo) const {
    std::error_code ec;
    // The link itself is examined, not its target: a broken link is still deleted, and a link to a
    // folder is removed without touching the folder.
    auto estado = fs::symlink_status(strNomeArquivo, ec);
    if (ec) return ec.value() == ENOENT || ec.value() == ENOTDIR ? 0 : numeroErroArquivo(ec);
    // A real folder is left in place and gives 0 as well.
    if (!fs::exists(estado) || fs::is_directory(estado)) return 0;
    fs::remove(strNomeArquivo, ec);
    return numeroErroArquivo(ec);
}

bool S_Drive::driveCDROM(const std::string& strDrive) const {
    std::string raiz = extrairDriveDoPath(strDrive);
    if (raiz.empty()) return false;
    for (const auto& m : montagens())
        if (comBarraFinal(m.ponto) == raiz && (m.tipo == "iso9660" || m.tipo == "udf")) return true;
    return false;
}

std::string S_Drive::extrairDriveDoPath(const std::string& strPath) const {
    if (strPath.empty()) return std::string(1, cSEPARADOR);
    // Callers have to test for this empty result before using it as a root, as driveCDROM,
    // trocarDriveDoDiretorio and obterEspacoEmDisco do.
    if (ehCaminhoRede(strPath)) return {};
    return comBarraFinal(pontoMontagem(ancestralExistente(strPath)).string());
}

std::string S_Drive::extrairNomeArquivo(const std::string& strNomeArquivo) const {
    auto p = strNomeArquivo.rfind(cSEPARADOR);
    return p == std::string::npos ? strNomeArquivo : strNomeArquivo.substr(p + 1);
}

bool S_Drive::validarAcessoAoDrive(const std::string& strDrive) const {
    std::uintmax_t livres = 0, total = 0;
    // The sizes are discarded. The call is virtual, so a derived class that simulates a disk also
    // decides the answer here.
    return obterEspacoEmDisco(strDrive, livres, total);
}

int S_Drive::trocarDriveDoDiretorio(const std::string& strDrive, IListaPastas& DirDiretorio) const {
    std::string anterior;
    try {
        anterior = DirDiretorio.Path();
        std::string raiz = extrairDriveDoPath(strDrive);
        // Returned before the list is changed, so nothing has to be put back.
        if (raiz.empty()) return ErroArquivo::cNOME_INVALIDO;
        DirDiretorio.Path(raiz);
        return 0;
    } catch (const fs::filesystem_error& e) {
        protegido("S_Drive - trocarDriveDoDiretorio", [&] { DirDiretorio.Path(anterior); });
        return numeroErroArquivo(e.code());
    } catch (...) {
        // Failures that carry no error code all get the same number.
        protegido("S_Drive - trocarDriveDoDiretorio", [&] { DirDiretorio.Path(anterior); });
        return ErroArquivo::cDISCO_NAO_PRONTO;
    }
}

bool S_Drive::obterEspacoEmDisco(const std::string& caminho, std::uintmax_t& Total_Bytes_Livres,
                                 std::uintmax_t& Total_Bytes) const {
    return protegido("S_Drive - obterEspacoEmDisco", false, [&] {
        std::string raiz = extrairDriveDoPath(caminho);
        if (raiz.empty()) return false;
        std::error_code ec;
        auto info = fs::space(raiz, ec);
        if (ec) return false;
        // The outputs are set only after the query succeeded. "available" is the space an ordinary
        // process may use, which can be less than the free space.
        Total_Bytes_Livres = info.available;
        Total_Bytes = info.capacity;
        return true;
    });
}

std::string S_Drive::concatenaCaminhoComArquivo(const std::string& strCaminho, const std::string& strNomeArquivo) const {
    return incluiBarraFinalCaminho(strCaminho) + strNomeArquivo;
}

std::string S_Drive::incluiBarraFinalCaminho(const std::string& strCaminho) const { return comBarraFinal(strCaminho); }

int S_Drive::arquivoExistenteNoDisco(const std::string& nomeArquivo) const {
    std::error_code ec;
    auto estado = fs::status(nomeArquivo, ec);
    if (ec && ec.value() != ENOENT && ec.value() != ENOTDIR) return numeroErroArquivo(ec);
    // Links are followed here, unlike in excluirArquivo; a folder of that name gives 0.
    return fs::is_regular_file(estado) ? -1 : 0;
}

std::string S_Drive::extrairDiretorio(const std::string& strNomeArquivo) const {
    auto p = strNomeArquivo.rfind(cSEPARADOR);
    if (p == std::string::npos) throw std::invalid_argument("caminho sem pasta: " + strNomeArquivo);
    return strNomeArquivo.substr(0, p);
}

Colecao<std::string> S_Drive::extrairArquivosDiretorio(const std::string& pasta, const std::vector<std::string>& arquivos,
                                                       const std::string& Tipo) const {
    Colecao<std::string> r;
    for (const auto& nome : arquivos) {
        // The type is tested before the date is read, so a vanished file of another type does not
        // make the call throw.
        if (!arquivoDoTipo(nome, Tipo)) continue;
        auto quando = fs::last_write_time(fs::path(concatenaCaminhoComArquivo(pasta, nome)));  // throws when gone
        r.Add(nome + "*" + dataLocal(quando));
    }
    return r;
}

bool S_Drive::arquivoDoTipo(std::string_view nome, std::string_view extensao) {
    if (extensao.empty()) return true;
    // Room for the dot and one character before it: "a.xml" has 5 and passes, ".xml" has 4 and
    // fails. The test also keeps the subtractions below from going under zero.
    if (nome.size() < extensao.size() + 2) return false;
    const std::string_view fim = nome.substr(nome.size() - extensao.size());
    return nome[nome.size() - extensao.size() - 1] == '.' &&
           maiusculasAscii(std::string(fim)) == maiusculasAscii(std::string(extensao));
}

std::vector<std::string> S_Drive::IncluirDrives() const {
    std::vector<std::string> r{cDriveAplicacao()};
    for (auto& u : unidadesRemoviveis()) r.push_back(u);
    return r;
}

int S_Drive::testarGravacaoNoDisco(const std::string& caminho) const {
    // Seeded once and shared by later calls, which therefore continue the same sequence of names.
    static std::mt19937_64 gerador{std::random_device{}()};
    for (int tentativa = 0; tentativa < 16; ++tentativa) {
        char nome[40];
        std::snprintf(nome, sizeof nome, "zezav-teste-%016llx.tmp", static_cast<unsigned long long>(gerador()));
        fs::path arquivo = fs::path(caminho) / nome;
        errno = 0;
        // "x": created only when no file of that name exists, so nothing of the user is touched.
        std::FILE* f = std::fopen(arquivo.c_str(), "wx");
        if (!f) {
            // The name is taken, so another one is tried; any other failure ends the test at once.
            if (errno == EEXIST) continue;
            return numeroErroArquivo(std::error_code(errno, std::generic_category()));
        }
        int erro = std::fclose(f) == 0 ? 0 : numeroErroArquivo(std::error_code(errno, std::generic_category()));
        std::error_code ec;
        fs::remove(arquivo, ec);
        // The file is removed even when closing failed, and the closing error is the one reported
        // first.
        return erro ? erro : numeroErroArquivo(ec);
    }
    return ErroArquivo::cACESSO;
}

int S_Drive::VerificarDisco(const std::string& Unidade, int& Quantidade,
                            const std::function<bool(const fs::directory_entry&)>& foraDaConta) const {
    // The working folder of the process is never changed: every step uses the path itself.
    std::error_code ec;
    if (!fs::is_directory(Unidade, ec)) return ec && ec.value() != ENOENT ? numeroErroArquivo(ec) : ErroArquivo::cDISCO_NAO_PRONTO;
    // Runs before the count and removes its own file, so that file does not appear among the
    // entries.
    if (int erro = testarGravacaoNoDisco(Unidade)) return erro;
    int contados = 0;
    fs::directory_iterator it(incluiBarraFinalCaminho(Unidade), ec);
    if (ec) return numeroErroArquivo(ec);
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) return numeroErroArquivo(ec);
        std::string nome(aparar(it->path().filename().string()));
        if (nome != "." && nome != ".." && !(foraDaConta && foraDaConta(*it))) ++contados;
    }
    // A failed increment can leave the iterator at the end, where the loop stops without looking
    // at ec; this catches that case.
    if (ec) return numeroErroArquivo(ec);
    // Added only after a complete listing. The result looks at the sum, so a caller asking about
    // this folder alone must pass Quantidade as 0.
    Quantidade += contados;
    return Quantidade == 0 ? 0 : 1;
}

}  // namespace zezav
