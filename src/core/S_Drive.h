#pragma once
// Service: drives and paths. One process-wide instance, reached through F_Servicos.
//
// A "drive" is the file system that holds a path: its root is the mount point, written with a
// final separator ("/", "/media/usuario/PENDRIVE/"). The program's drive is the file system of
// the program folder; the removable drives are mounted removable volumes. Paths use the native
// separator "/"; a path that begins with "//" is a network path, which has no drive root here.
// The service keeps no state; every operation works on its arguments.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Colecao.h"
#include "core/Depuracao.h"

namespace zezav {

// The folder list of a dialog, as the drive service sees it.
class IListaPastas {
public:
    virtual ~IListaPastas() = default;
    virtual std::string Path() const = 0;
    // Points the list at a folder and refreshes it; throws when the folder cannot be shown.
    virtual void Path(const std::string& caminho) = 0;
};

class S_Drive {
public:
    static constexpr char cSEPARADOR = '/';

    virtual ~S_Drive() = default;

    // Root of the program's drive (the file system holding the program folder).
    std::string cDriveAplicacao() const;
    // Root of the first removable volume mounted, or "" when there is none.
    std::string cDriveDisquete() const;

    // Deletes the file when it exists: 0 (deleted or not there) or the file-failure number.
    int excluirArquivo(const std::string& strNomeArquivo) const;
    // True when the drive's file system is an optical disc (iso9660, udf).
    bool driveCDROM(const std::string& strDrive) const;
    // Root of the drive holding the path, with a final separator; "" for a network path, "/"
    // for an empty text.
    std::string extrairDriveDoPath(const std::string& strPath) const;
    // The part after the last separator (the whole text when it has none).
    std::string extrairNomeArquivo(const std::string& strNomeArquivo) const;
    // True when the free space of the drive of strDrive can be read. Shows nothing.
    bool validarAcessoAoDrive(const std::string& strDrive) const;
    // Points a folder list at the root of the drive of strDrive: 0, or the failure number with
    // the list put back where it was.
    int trocarDriveDoDiretorio(const std::string& strDrive, IListaPastas& DirDiretorio) const;
    // Free and total bytes of the drive of caminho; False (outputs untouched) when they cannot
    // be read. Virtual so that a full disk can be simulated.
    virtual bool obterEspacoEmDisco(const std::string& caminho, std::uintmax_t& Total_Bytes_Livres,
                                    std::uintmax_t& Total_Bytes) const;
    std::string concatenaCaminhoComArquivo(const std::string& strCaminho, const std::string& strNomeArquivo) const;
    std::string incluiBarraFinalCaminho(const std::string& strCaminho) const;
    // -1 when the file exists, 0 when it does not, the failure number when it cannot be told.
    int arquivoExistenteNoDisco(const std::string& nomeArquivo) const;
    // The part before the last separator; throws std::invalid_argument when there is none.
    std::string extrairDiretorio(const std::string& strNomeArquivo) const;
    // "nome*dd/MM/yyyy" for each name of the list (files of pasta) of the type Tipo
    // (arquivoDoTipo), or for every name when Tipo is empty. Throws when the date of a listed
    // file cannot be read.
    Colecao<std::string> extrairArquivosDiretorio(const std::string& pasta, const std::vector<std::string>& arquivos,
                                                  const std::string& Tipo) const;
    // True when the name ends in a dot and the extension, in any letter case, after at least
    // one character ("tabelas.XML" is of type "xml"; "tabelasxml" and ".xml" are not); every
    // name is of the empty type. The one test of a file's type, for listing and for accepting.
    static bool arquivoDoTipo(std::string_view nome, std::string_view extensao);
    // The drives a drive choice offers: the program's drive, then the removable volumes.
    std::vector<std::string> IncluirDrives() const;
    // Write test and emptiness check of a drive or folder: 0 writable and empty, 1 writable and
    // holding entries (Quantidade increased by their number), otherwise the failure number.
    // The test file has a unique name, so no file of the user is touched. An entry that
    // foraDaConta accepts (a leftover of the program's own) is not counted.
    int VerificarDisco(const std::string& Unidade, int& Quantidade,
                       const std::function<bool(const std::filesystem::directory_entry&)>& foraDaConta = {}) const;

    // Mount points of the removable volumes, in mount order.
    std::vector<std::string> unidadesRemoviveis() const;

private:
    int testarGravacaoNoDisco(const std::string& caminho) const;

    Rastro mRastro{"S_Drive"};
};

}  // namespace zezav
