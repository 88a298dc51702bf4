/*
 * Turns folder contents into the sorted rows that the file dialogs show. File names read from the
 * disk go through the drive service, which filters them by type and adds dates, and come back as
 * texts that are cut into name and date. Folder rows are computed from the path text alone, with
 * subfolder names supplied by the caller. The one shared state is the dialog maker, which must be
 * set before a dialog is asked for.
 */
#include "core/OrigemAtualizacao.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/S_Drive.h"

namespace zezav {

namespace {

std::string minusculas(std::string s) {
    // The cast to unsigned char matters: tolower is undefined for negative values, which accented
    // bytes can be.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

std::vector<ArquivoListado> montarListaArquivos(const Colecao<std::string>& textos) {
    std::vector<ArquivoListado> r;
    for (const auto& e : textos) {
        const std::string& t = e.valor;
        // Also keeps the subtractions below from wrapping. "tab.xml*15/03/2009" has 18 characters:
        // the name is the first 7, the date starts at 8, and the separator at 7 is dropped.
        if (t.size() < 11) continue;
        r.push_back({t.substr(0, t.size() - 11), t.substr(t.size() - 10)});
    }
    std::stable_sort(r.begin(), r.end(), [](const ArquivoListado& a, const ArquivoListado& b) {
        return minusculas(a.nome) < minusculas(b.nome);
    });
    return r;
}

std::vector<ArquivoListado> listarArquivosPasta(const S_Drive& drive, const std::string& pasta,
                                                const std::vector<std::string>& tipos) {
    std::vector<std::string> nomes;
    std::error_code ec;
    // An unreadable folder sets ec and the loop never runs. increment resets ec, so an entry whose
    // kind cannot be read is skipped without ending the listing.
    for (std::filesystem::directory_iterator it(pasta, ec), fim; !ec && it != fim; it.increment(ec))
        if (it->is_regular_file(ec)) nomes.push_back(it->path().filename().string());
    Colecao<std::string> textos;
    try {
        for (const auto& tipo : tipos)
            for (const auto& e : drive.extrairArquivosDiretorio(pasta, nomes, tipo)) textos.Add(e.valor);
    } catch (const std::exception&) {
        return {};
    }
    return montarListaArquivos(textos);
}

namespace {

// Upper and lower case alike, a tie in byte order: the order of every list of these dialogs.
bool antesNaLista(const std::string& a, const std::string& b) {
    const std::string x = minusculas(a), y = minusculas(b);
    return x != y ? x < y : a < b;
}

// A folder without a final separator ("/" stays the root).
std::filesystem::path semSeparadorFinal(std::filesystem::path p) {
    p = p.lexically_normal();
    // "/dados/" has an empty last element, so its parent "/dados" is taken; "/" has no relative
    // part and stays.
    if (!p.has_filename() && p.has_relative_path()) p = p.parent_path();
    return p;
}

}  // namespace

std::vector<LinhaPasta> montarListaPastas(const std::string& raiz, const std::string& pasta,
                                          std::vector<std::string> subpastas) {
    namespace fs = std::filesystem;
    const fs::path aberta = semSeparadorFinal(pasta);
    fs::path inicio = raiz.empty() ? fs::path() : semSeparadorFinal(raiz);
    std::string nomeInicio = raiz;
    // The path below the root, level by level; a folder outside the drive starts at the top.
    fs::path abaixo = inicio.empty() ? fs::path() : aberta.lexically_relative(inicio);
    // From "/mnt/c", the folder "/mnt/d/x" gives "../d/x", so the rows start at "/" instead. The
    // empty test must come before begin() is read.
    if (inicio.empty() || abaixo.empty() || *abaixo.begin() == "..") {
        inicio = aberta.root_path().empty() ? fs::path("/") : aberta.root_path();
        nomeInicio = inicio.string();
        abaixo = aberta.lexically_relative(inicio);
    }
    std::vector<LinhaPasta> linhas;
    linhas.push_back({inicio.string(), nomeInicio, 0, LinhaPasta::Tipo::Nivel});
    fs::path atual = inicio;
    for (const fs::path& parte : abaixo) {
        // The open folder being the root itself gives ".", which adds no row.
        if (parte.empty() || parte == ".") continue;
        atual /= parte;
        // The row count before the push is the level: under root "/mnt/c", "dados" gets 1 and
        // "dados/2009" gets 2, so subfolders get 3.
        linhas.push_back({atual.string(), parte.string(), static_cast<int>(linhas.size()), LinhaPasta::Tipo::Nivel});
    }
    linhas.back().tipo = LinhaPasta::Tipo::Aberta;
    const int nivel = static_cast<int>(linhas.size());
    std::sort(subpastas.begin(), subpastas.end(), antesNaLista);
    for (const auto& nome : subpastas) linhas.push_back({(atual / nome).string(), nome, nivel, LinhaPasta::Tipo::Subpasta});
    return linhas;
}

std::vector<std::string> listarSubpastas(const std::string& pasta) {
    std::vector<std::string> nomes;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(pasta, ec), fim; !ec && it != fim; it.increment(ec)) {
        std::string nome = it->path().filename().string();
        // A separate code, so that one unreadable entry does not disturb the walk's own.
        std::error_code e;
        if (!nome.empty() && nome.front() != '.' && it->is_directory(e)) nomes.push_back(std::move(nome));
    }
    return nomes;
}

std::string driveDeRetorno(const S_Drive& drive, const std::string& pastaAtual) {
    const std::string atual = drive.extrairDriveDoPath(pastaAtual);
    if (!atual.empty() && drive.validarAcessoAoDrive(atual)) return atual;
    return drive.cDriveAplicacao();
}

namespace {
CriadorDialogoOrigem& criador() {
    static CriadorDialogoOrigem c;
    return c;
}
}  // namespace

void definirCriadorDialogoOrigem(CriadorDialogoOrigem criar) { criador() = std::move(criar); }

std::unique_ptr<IDialogoOrigemAtualizacao> criarDialogoOrigem(const DadosOrigemAtualizacao& dados) {
    // Calling an empty std::function would throw, hence the test.
    return criador() ? criador()(dados) : nullptr;
}

int BarraVaivem::passo() {
    // Turning is decided before the step, so the value stays within the limits: 90, 100, 90. The
    // first tick finds 0 and goes up to 10.
    if (mValor == cMAXIMO) mSubindo = false;
    if (mValor == cMINIMO) mSubindo = true;
    mValor += mSubindo ? cPASSO : -cPASSO;
    return mValor;
}

}  // namespace zezav
