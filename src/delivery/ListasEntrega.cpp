// Delivery files on disk: the list of delivery files and the existence test.
#include <algorithm>
#include <filesystem>

#include "core/ICaixaMensagem.h"
#include "core/S_Arquivo.h"

#include "core/S_Drive.h"
#include "delivery/P_DemonstrativoEntrega.h"
#include "statement/P_Demonstrativo.h"

namespace fs = std::filesystem;

namespace zezav {

// Looks one level deep only. On False, pastas may already hold the folders found before the
// failure, so a caller must drop it, as the list routine does.
bool P_DemonstrativoEntrega::pastasEntrega(const std::string& pasta, std::vector<std::string>& pastas) {
    pastas.clear();
    std::error_code ec;
    fs::directory_iterator it(pasta, ec);
    if (ec) return false;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) return false;
        // The entry's type has an error code of its own: an entry whose type cannot be read is
        // passed over, and ec keeps speaking for the listing alone.
        std::error_code ecTipo;
        // Any folder whose name is a delivery folder's, whatever its marks.
        if (it->is_directory(ecTipo) &&
            persistencia().validaNomeDiretorioArquivo(it->path().filename().string(),
                                                      std::string(P_Demonstrativo::cDIRETORIO),
                                                      std::string(P_Demonstrativo::cTIPO_ARQUIVO_DEMONSTRATIVO), false))
            pastas.push_back(it->path().string());
    }
    // A failed increment turns the iterator into the end one, so the loop simply stops; this test
    // is what tells a broken listing from a complete one.
    return !ec;
}

// Stops at the first valid file. Unlike the list, it does not test folder names and shows no
// message: a folder that cannot be listed counts as holding nothing, so False does not prove that
// the folder was read.
bool P_DemonstrativoEntrega::ExisteDemonstrativoGravado(const std::string& pastaEntrega) {
    return protegido("P_DemonstrativoEntrega - ExisteDemonstrativoGravado", false, [&] {
        std::error_code ec;
        for (fs::directory_iterator pastas(pastaEntrega, ec), fim; !ec && pastas != fim; pastas.increment(ec)) {
            std::error_code ecTipo;
            if (!pastas->is_directory(ecTipo)) continue;
            std::error_code ecArquivos;
            for (fs::directory_iterator a(pastas->path(), ecArquivos); !ecArquivos && a != fim; a.increment(ecArquivos)) {
                const std::string caminho = a->path().string();
                std::string versao, cnpj, nome;
                // The cheap tests come first, so that only a regular file with a delivery file's
                // name is opened and validated.
                if (a->is_regular_file(ecTipo) &&
                    nomeEntregaValido(caminho) &&
                    ValidaDemonstrativoGravadoZOV(caminho, versao, cnpj, nome))
                    return true;
            }
        }
        return false;
    });
}

namespace {
constexpr std::string_view cTRANSMITIDO = "Sim";
constexpr std::string_view cNAO_TRANSMITIDO = "Não";
}  // namespace

std::shared_ptr<ColecaoDemonstrativosLista> P_DemonstrativoEntrega::obterListaDemonstrativosGravadosEntregaZOV(
    const std::string& pasta, bool qualquerVersaoVUZ) {
    // A removable drive holds its delivery file in its root; the delivery folder, in folders.
    const auto removiveis = drive().unidadesRemoviveis();
    // The texts are compared whole, once pasta has its final separator. A sub-folder of a
    // removable drive is therefore no root, and is searched through its own folders.
    const bool raiz =
        std::find(removiveis.begin(), removiveis.end(), drive().incluiBarraFinalCaminho(pasta)) != removiveis.end();
    return obterListaDemonstrativosGravadosEntregaZOV(pasta, qualquerVersaoVUZ, raiz);
}

// Gathers the folders, then the files of each, and makes a row of each file that passes the name
// check, the validator and the reading. A null result means failure, after the message; an empty
// list is a success.
std::shared_ptr<ColecaoDemonstrativosLista> P_DemonstrativoEntrega::obterListaDemonstrativosGravadosEntregaZOV(
    const std::string& pasta, bool qualquerVersaoVUZ, bool somenteRaiz) {
    auto lista = std::make_shared<ColecaoDemonstrativosLista>();
    // A folder that cannot be listed is told as such, never as "no delivery file".
    auto falha = [&] {
        mensagem("005040", Botao::cINFORMACAO);
        return std::shared_ptr<ColecaoDemonstrativosLista>();
    };
    try {
        std::vector<std::string> pastas;
        if (somenteRaiz) pastas.push_back(pasta);
        else if (!pastasEntrega(pasta, pastas)) return falha();
        // The file system promises no order of entries; sorting the folders here, and the files of
        // each below, makes the rows come out the same way every time.
        std::sort(pastas.begin(), pastas.end());
        for (const auto& p : pastas) {
            std::vector<std::string> arquivos;
            std::error_code ec;
            for (fs::directory_iterator a(p, ec), fim; !ec && a != fim; a.increment(ec)) {
                std::error_code ecTipo;
                if (a->is_regular_file(ecTipo)) arquivos.push_back(a->path().string());
            }
            // One folder that fails discards the rows already made, so a partial list is never
            // taken for the whole.
            if (ec) return falha();
            std::sort(arquivos.begin(), arquivos.end());
            for (const auto& caminho : arquivos) {
                // qualquerVersaoVUZ loosens or tightens this file-name check only: the folder
                // names were checked without it, and the validator below is not told of it.
                if (!persistencia().validaNomeDiretorioArquivo(caminho, std::string(P_Demonstrativo::cARQUIVO),
                                                               std::string(P_Demonstrativo::cTIPO_ARQUIVO_DEMONSTRATIVO),
                                                               qualquerVersaoVUZ))
                    continue;
                std::string versao, cnpj, nome, texto;
                // A file refused here, one that cannot be read or one that gives no row is left
                // out without a message; the other files still count.
                if (!ValidaDemonstrativoGravadoZOV(caminho, versao, cnpj, nome)) continue;
                if (arquivo().lerArquivo(caminho, texto) != 0) continue;
                auto linha = persistencia().obterDadosDemonstrativoLista(texto, versao, caminho);
                if (!linha) continue;
                std::string encontrado;
                // Only the presence of the receipt is tested, not its content: a damaged receipt
                // still reads as "Sim" until ValidarArquivoRecibo is run on it.
                const std::string recibo = P_Demonstrativo::ConverteExtensaoArquivo(
                    caminho, std::string(P_Demonstrativo::cTIPO_ARQUIVO_RECIBO));
                linha->Transmitido(std::string(arquivo().existeArquivoArmazenado(recibo, encontrado) ? cTRANSMITIDO
                                                                                                     : cNAO_TRANSMITIDO));
                lista->Add(linha);
            }
        }
    } catch (const std::exception& e) {
        depurar(rotuloErro("P_DemonstrativoEntrega - obterListaDemonstrativosGravadosEntregaZOV", 5, e.what(), "zezav"));
        return falha();
    }
    return lista;
}

}  // namespace zezav
