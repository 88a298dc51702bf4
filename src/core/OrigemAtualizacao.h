#pragma once
// The file dialogs (table update, help update, import) without their window: the rows that
// tell the two twins apart, the list of a folder's files of one type, the drive fallback, the
// swinging bar of the progress window, and the dialog as the owning commands see it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Colecao.h"

namespace zezav {

class IAcao;
class IOperacaoArquivo;
class S_Drive;

// The opening text of the progress window for an update.
inline constexpr std::string_view cTEXTO_INICIO_ATUALIZACAO = "Iniciando a atualização...";

// What tells one file dialog from the others (table update, help update, import).
struct DadosOrigemAtualizacao {
    std::string_view titulo;
    int larguraTwips;
    int alturaTwips;
    std::string_view extensao;  // the type of the files listed and accepted (S_Drive::arquivoDoTipo)
    int contextoAjuda;
    std::string_view outraExtensao = {};  // a second type listed, after the first
    std::string_view informativo = "  Indique  a  unidade e  a  pasta  de origem     e  selecione o arquivo para atualização";
    std::string_view colunaArquivo = "Arquivo";
    std::string_view textoInicio = cTEXTO_INICIO_ATUALIZACAO;
    std::string_view codigoFalhaDrive = "005040";  // a drive that cannot be reached
    std::string_view nomeJanela = {};
};

inline constexpr DadosOrigemAtualizacao cORIGEM_TABELAS{"Atualizar Tabelas do Sistema", 8805, 5460, "xml", 55};
inline constexpr DadosOrigemAtualizacao cORIGEM_AJUDA{"Atualizar Ajuda do Sistema", 8805, 5475, "chm", 56};
inline constexpr DadosOrigemAtualizacao cORIGEM_IMPORTACAO{
    "Importar Demonstrativo", 8805, 5460, "imp", 53, "dec",
    "  Selecionar a unidade, a pasta e o arquivo    de origem dos dados:", "Nome do Arquivo de Origem",
    "Iniciando a importação do arquivo...", "900020", "FrmImportarDemonstrativo"};

// One listed file: its name and its date of last change as dd/MM/yyyy.
struct ArquivoListado {
    std::string nome;
    std::string data;
};

// The rows of a folder's listing ("nome*dd/MM/yyyy" texts of S_Drive::extrairArquivosDiretorio):
// the name is the text without its last 11 characters, the date its last 10; sorted by name,
// upper and lower case alike, a tie kept in listing order. A text shorter than 11 characters
// is no row.
std::vector<ArquivoListado> montarListaArquivos(const Colecao<std::string>& textos);

// The files of a folder of any of the types (S_Drive::arquivoDoTipo), with their dates, sorted
// as montarListaArquivos sorts. A folder that cannot be read, or a file gone before its date
// was read, lists nothing.
std::vector<ArquivoListado> listarArquivosPasta(const S_Drive& drive, const std::string& pasta,
                                                const std::vector<std::string>& tipos);

// One row of a folder list. The list shows where it stands: the open folder's path from its
// drive's root down, one row per level (the open folder marked), then the open folder's
// subfolders one level further in. A click on any row opens the folder it names.
struct LinhaPasta {
    enum class Tipo { Nivel, Aberta, Subpasta };
    std::string caminho;  // the folder the row opens
    std::string nome;     // what the row shows: the root as the drive list writes it, else the name
    int nivel = 0;        // indentation: 0 for the drive's root
    Tipo tipo = Tipo::Nivel;
    bool operator==(const LinhaPasta&) const = default;
};

// The rows for the folder pasta on the drive whose root is raiz (as the drive service writes
// them; a folder outside raiz, or an empty raiz, starts at the file system's root), with the
// open folder's subfolder names, sorted here as the file lists are.
std::vector<LinhaPasta> montarListaPastas(const std::string& raiz, const std::string& pasta,
                                          std::vector<std::string> subpastas);

// The names of a folder's subfolders that a folder list offers (hidden ones, with a leading
// dot, left out); nothing when the folder cannot be read.
std::vector<std::string> listarSubpastas(const std::string& pasta);

// The drive the drive list goes back to after a failed change: the drive of the folder shown
// when it can be reached, else the program's drive.
std::string driveDeRetorno(const S_Drive& drive, const std::string& pastaAtual);

// The progress window's bar: it swings from 0 to 100 and back by steps of 10, one step a tick,
// showing activity, not progress.
class BarraVaivem {
public:
    static constexpr int cMINIMO = 0, cMAXIMO = 100, cPASSO = 10;
    // One tick: at the top the bar turns down, at the bottom it turns up; then one step.
    int passo();
    int valor() const { return mValor; }

private:
    int mValor = cMINIMO;
    bool mSubindo = false;
};

// An update-source dialog as the owning command (table update, help update) sees it. The
// command loads it, points it at the drive's root, gives it itself and shows it; Ok runs the
// command's operation in the progress window on the chosen file, and the operation reads the
// folder back and, when it has finished or was cancelled, closes the dialog.
class IDialogoOrigemAtualizacao {
public:
    virtual ~IDialogoOrigemAtualizacao() = default;
    // Points the folder list at the root of the drive shown in the drive list.
    virtual void InicializarDiretorioOrigem() = 0;
    // The folder shown, with its final separator.
    virtual std::string caminhoOrigem() const = 0;
    // The owning command: its operation runs on the chosen file; Cancelar in the progress
    // window sets its cancel flag.
    virtual void Acao(IAcao* acao, IOperacaoArquivo* operacao) = 0;
    // Shows the dialog modally; returns when it is closed or cancelled.
    virtual void exibirModal() = 0;
    // Ends the modal show (the operation finished or was cancelled).
    virtual void fechar() = 0;
};

// The maker of the update-source dialogs: the desktop sets it at start, tests set scripted ones.
// The owning commands (table and help update) ask it for their dialog; nothing without a maker.
using CriadorDialogoOrigem = std::function<std::unique_ptr<IDialogoOrigemAtualizacao>(const DadosOrigemAtualizacao&)>;
void definirCriadorDialogoOrigem(CriadorDialogoOrigem criar);
std::unique_ptr<IDialogoOrigemAtualizacao> criarDialogoOrigem(const DadosOrigemAtualizacao& dados);

}  // namespace zezav
