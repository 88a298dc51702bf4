#include "core/OrigemAtualizacao.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/S_Drive.h"

namespace zezav {

namespace {

std::string minusculas(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

std::vector<ArquivoListado> montarListaArquivos(const Colecao<std::string>& textos) {
    std::vector<ArquivoListado> r;
    for (const auto& e : textos) {
        const std::string& t = e.valor;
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
    return criador() ? criador()(dados) : nullptr;
}

int BarraVaivem::passo() {
    if (mValor == cMAXIMO) mSubindo = false;
    if (mValor == cMINIMO) mSubindo = true;
    mValor += mSubindo ? cPASSO : -cPASSO;
    return mValor;
}

}  // namespace zezav
