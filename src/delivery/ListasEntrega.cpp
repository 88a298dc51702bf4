// Delivery files on disk: the folders of the delivery folder and the existence test.
#include <filesystem>

#include "core/S_Drive.h"
#include "delivery/P_DemonstrativoEntrega.h"

namespace fs = std::filesystem;

namespace zezav {

bool P_DemonstrativoEntrega::pastasEntrega(const std::string& pasta, std::vector<std::string>& pastas) {
    pastas.clear();
    std::error_code ec;
    fs::directory_iterator it(pasta, ec);
    if (ec) return false;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) return false;
        std::error_code ecTipo;
        // Any folder whose name is a delivery folder's, whatever its marks.
        if (it->is_directory(ecTipo) &&
            validaNomeDiretorioArquivo(it->path().filename().string(), cDIRETORIO, cTIPO_ARQUIVO_DEMONSTRATIVO, false))
            pastas.push_back(it->path().string());
    }
    return !ec;
}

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
                if (a->is_regular_file(ecTipo) &&
                    validaNomeDiretorioArquivo(caminho, cARQUIVO, cTIPO_ARQUIVO_DEMONSTRATIVO, false) &&
                    ValidaDemonstrativoGravadoZOV(caminho, versao, cnpj, nome))
                    return true;
            }
        }
        return false;
    });
}

}  // namespace zezav
