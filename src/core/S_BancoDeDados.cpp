/*
 * Handles the stored statement files, mostly by passing calls on to the S_Arquivo service. Only
 * the listing reads the folder directly. The file service must be set before the other calls, or
 * arquivo() throws; the message service is optional.
 */
#include "core/S_BancoDeDados.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "core/ICaixaMensagem.h"
#include "core/Programa.h"
#include "core/S_Arquivo.h"
#include "core/S_Drive.h"
#include "core/S_Mensagem.h"
#include "core/Texto.h"

namespace fs = std::filesystem;

namespace zezav {

namespace {
constexpr const char* cMSG_SEM_ESPACO = "990061";

std::string pastaArmazenados() {
    return (Programa::pasta() / std::string(Programa::cPASTA_DEMONSTRATIVOS)).string() + S_Drive::cSEPARADOR;
}
}  // namespace

S_Arquivo& S_BancoDeDados::arquivo() const {
    if (!mServicoArquivo) throw std::logic_error("S_BancoDeDados sem serviço de arquivos");
    return *mServicoArquivo;
}

bool S_BancoDeDados::existeArquivoArmazenado(const std::string& nomeArquivo, std::string& arqEncontrado) {
    return arquivo().existeArquivoArmazenado(nomeArquivo, arqEncontrado);
}

void S_BancoDeDados::deletaArquivoArmazenado(const std::string& nomeArquivo) { arquivo().excluirArquivo(nomeArquivo); }

bool S_BancoDeDados::obterListaDemonstrativosArmazenados(std::vector<std::string>& vetlistaArquivos,
                                                         const std::string& TipoArquivo) {
    // Position 0 is a blank placeholder, so the paths start at 1 and a size of 1 means nothing was
    // found.
    vetlistaArquivos.assign(1, std::string());
    const std::string pasta = pastaArmazenados();
    const std::string sufixo = maiusculas("." + TipoArquivo);
    std::vector<std::string> nomes;
    std::error_code ec;
    fs::directory_iterator it(pasta, ec);
    // A folder that does not exist yet counts as an empty list; other errors throw.
    if (ec && ec.value() != ENOENT) throw fs::filesystem_error("lista de demonstrativos", pasta, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code ecTipo;
        if (!it->is_regular_file(ecTipo)) continue;
        std::string nome = it->path().filename().string();
        std::string chave = maiusculas(nome);
        // The comparison ignores case, and the strict size test leaves out a file named only by
        // the suffix.
        if (chave.size() > sufixo.size() && chave.compare(chave.size() - sufixo.size(), sufixo.size(), sufixo) == 0)
            nomes.push_back(std::move(nome));
    }
    // Directory order is not defined, so sorting makes the list repeatable.
    std::sort(nomes.begin(), nomes.end());
    for (const auto& nome : nomes) vetlistaArquivos.push_back(pasta + nome);
    return vetlistaArquivos.size() > 1;
}

std::string S_BancoDeDados::lerArquivo(const std::string& nomeArquivo) {
    std::string conteudo;
    arquivo().lerArquivo(nomeArquivo, conteudo);
    return conteudo;
}

int S_BancoDeDados::gravarArquivo(const std::string& strArquivo) {
    int resultado = arquivo().gravarArquivo(strArquivo, mArquivoCorrente);
    // Only -1 brings up the message, and the code is returned to the caller either way.
    if (resultado == -1 && mServicoMensagem)
        mServicoMensagem->exibeMensagemErro(cMSG_SEM_ESPACO, Botao::cOK_APENAS | Botao::cCRITICO);
    return resultado;
}

}  // namespace zezav
