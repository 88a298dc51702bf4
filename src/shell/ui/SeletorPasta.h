#pragma once
// The drive list and folder list of the file and folder dialogs (update sources, import, backup,
// restore, registration-data recovery), as one piece of behaviour over the two widgets a dialog
// lays out.
//
// The drive list offers the program's drive and the removable volumes. Choosing a drive moves
// the folder list to its root; a drive that cannot be reached shows the dialog's message and
// the drive list goes back to the drive of the folder shown, or to the program's drive when that
// one is gone too (never to a fixed letter).
//
// The folder list shows where it stands: the open folder's path from the drive's root, one row
// per level with the open folder marked (bold, current), then its subfolders one level in
// (core/OrigemAtualizacao, montarListaPastas). A single click on a row opens that folder, and so
// do Enter and Space on the current row; a double click does what its first click did (the open
// folder stays the current row, whatever row the new listing put under the pointer). A folder
// that refuses access shows "005440" and the folder list goes back to the drive's root. Every
// change of folder is announced by pastaAlterada.
//
// The list names one folder, the open one, wherever the user pointed before: a row that opens
// nothing new (a link to the open folder, a folder gone since it was listed) and a row the arrow
// keys reached before the list lost the keyboard give the current row back to the open folder.
// Each row keeps its folder's path as the file system's bytes, so a name that is not UTF-8
// (shown with its undecodable bytes replaced) opens like any other; a row's tip is its name,
// whole where the list cuts it.
//
// Letters typed in the folder list move the current row to the first row whose name starts with
// them, as in any list; each listing starts a new search, so a name typed right after Enter
// opened a folder is looked for alone. Both lists show a frame while they have the keyboard
// (shell/ui/MarcaFoco).

#include <QElapsedTimer>
#include <QObject>
#include <QPersistentModelIndex>
#include <functional>
#include <memory>
#include <string>

class QComboBox;
class QLabel;
class QStandardItemModel;
class QListView;
class QModelIndex;
class QWidget;

namespace zezav {

class S_Drive;
class S_Mensagem;

class SeletorPasta : public QObject {
    Q_OBJECT
public:
    struct Opcoes {
        // The message of a drive that cannot be reached.
        std::string codigoFalhaDrive = "005040";
        // A drive refused before it is tried (the backup refuses optical discs): shows its own
        // message and answers true to refuse.
        std::function<bool(const std::string& raiz)> recusar;
    };

    // Height (twips) of the folder list at its dialog's smallest size: ten rows, so the path from
    // a drive's root down to a folder some levels deep shows whole, its subfolders below. The
    // list grows with its dialog.
    static constexpr int cALTURA_LISTA = 3300;
    // What the list gains over its laid-out five rows: the controls below it stand lower by as
    // much (twips).
    static constexpr int cACRESCIMO_LISTA = cALTURA_LISTA - 1440;
    // Width (twips) of the column at a folder dialog's left: its instruction, and the drive list
    // under it.
    static constexpr int cLARGURA_COLUNA = 2400;

    SeletorPasta(QComboBox* drive, QListView* pastas, Opcoes opcoes, QObject* pai = nullptr);
    ~SeletorPasta() override;

    // Points the folder list at the root of the drive shown in the drive list.
    void inicializarNaRaiz();
    // Points the drive and folder lists at a start folder (the drive's root when the folder
    // cannot be shown).
    void inicializarEm(const std::string& pasta);
    // The folder shown, with its final separator.
    std::string caminho() const;
    // Shows a folder (tests, and the moves above).
    void pasta(const std::string& caminho);
    // What a click on a row does (tests click through here as well); Enter and Space on the
    // current row do the same.
    void clicar(const QModelIndex& indice);
    // What choosing the drive list's entry does.
    void trocarDrive(int indice);

Q_SIGNALS:
    void pastaAlterada();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Lists the rows of the folder shown.
    void listar();
    // Moves the folder list to the root of raiz: 0, or the failure number with the list where it was.
    int irParaRaiz(const std::string& raiz);
    void mostrarDrive(const std::string& raiz);
    // The open folder's row becomes the current and selected one again.
    void voltarParaAberta();

    QComboBox* mDrive;
    QListView* mPastas;
    QStandardItemModel* mModelo;
    Opcoes mOpcoes;
    std::shared_ptr<S_Drive> mServicoDrive;
    std::shared_ptr<S_Mensagem> mServicoMensagem;
    std::string mPasta;
    // The open folder's row of the listing shown.
    QPersistentModelIndex mAberta;
    // Since the last click on a row, and from a double click's second press to its release (the
    // mouse does nothing in the list then).
    QElapsedTimer mUltimoClique;
    bool mSegundoClique = false;
};

// Lays out the top of a folder dialog around its instruction, placed by the dialog at its left
// (cLARGURA_COLUNA wide): the drive list under the instruction, as wide as it, and the folder list
// beside that column, from the instruction's top to cALTURA_LISTA down and across to direita (the
// x, in pixels, where the list ends), each list with its label above it. The folder list so takes
// the dialog's width that the column leaves.
void disporSeletorPasta(const QWidget& instrucao, QLabel* rotuloDrive, QComboBox* drive, QLabel* rotuloPastas,
                        QListView* pastas, int direita);

}  // namespace zezav
