#include "shell/ui/SeletorPasta.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyledItemDelegate>
#include <filesystem>
#include <functional>

#include "core/ICaixaMensagem.h"
#include "core/OrigemAtualizacao.h"
#include "core/S_Drive.h"
#include "core/S_Mensagem.h"
#include "servicos/F_Servicos.h"
#include "shell/ui/EstiloDialogos.h"
#include "shell/ui/MarcaFoco.h"
#include "shell/ui/Qt.h"

namespace zezav {

namespace fs = std::filesystem;

namespace {

// The folder list as the drive service sees it.
class ListaPastasSeletor : public IListaPastas {
public:
    ListaPastasSeletor(std::function<std::string()> ler, std::function<void(const std::string&)> escrever)
        : mLer(std::move(ler)), mEscrever(std::move(escrever)) {}
    std::string Path() const override { return mLer(); }
    // A folder that cannot be listed throws, as the service expects.
    void Path(const std::string& caminho) override {
        fs::directory_iterator teste(caminho);
        mEscrever(caminho);
    }

private:
    std::function<std::string()> mLer;
    std::function<void(const std::string&)> mEscrever;
};

// The row's folder, as the file system's bytes (a QByteArray): a name that is not UTF-8 would not
// come back whole from a QString.
constexpr int cPAPEL_CAMINHO = Qt::UserRole;
constexpr int cPAPEL_NIVEL = Qt::UserRole + 1;
// Indentation of one level of the folder list, in pixels.
constexpr int cRECUO = 12;

// Each row stands in by its level, as a tree of the path would.
class DelegadoNivel : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
        QStyleOptionViewItem o(opcao);
        o.rect.setLeft(o.rect.left() + recuo(indice));
        QStyledItemDelegate::paint(pintor, o, indice);
    }
    QSize sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
        return QStyledItemDelegate::sizeHint(opcao, indice) + QSize(recuo(indice), 0);
    }

private:
    static int recuo(const QModelIndex& indice) { return indice.data(cPAPEL_NIVEL).toInt() * cRECUO; }
};

QByteArray bytesDoCaminho(const std::string& caminho) {
    return QByteArray(caminho.data(), static_cast<qsizetype>(caminho.size()));
}

std::string caminhoDaLinha(const QModelIndex& indice) {
    const QByteArray b = indice.data(cPAPEL_CAMINHO).toByteArray();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

}  // namespace

SeletorPasta::SeletorPasta(QComboBox* drive, QListView* pastas, Opcoes opcoes, QObject* pai)
    : QObject(pai),
      mDrive(drive),
      mPastas(pastas),
      mOpcoes(std::move(opcoes)),
      mServicoDrive(F_Servicos().Drive()),
      mServicoMensagem(F_Servicos().Mensagem()) {
    mModelo = new QStandardItemModel(this);
    mPastas->setModel(mModelo);
    mPastas->setItemDelegate(new DelegadoNivel(mPastas));
    mPastas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mPastas->setSelectionMode(QAbstractItemView::SingleSelection);
    mPastas->setUniformItemSizes(true);
    // Every row one height: the style's closed-folder icon may come larger than its open one.
    const int icone = mPastas->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, mPastas);
    mPastas->setIconSize(QSize(icone, icone));
    mPastas->installEventFilter(this);
    mPastas->viewport()->installEventFilter(this);
    marcarFoco(mDrive);
    marcarFoco(mPastas);

    for (const auto& d : mServicoDrive->IncluirDrives()) mDrive->addItem(qt(d));
    // The drive list starts on the drive of the process's current folder.
    std::error_code ec;
    mostrarDrive(mServicoDrive->extrairDriveDoPath(fs::current_path(ec).string()));

    connect(mDrive, &QComboBox::activated, this, &SeletorPasta::trocarDrive);
    connect(mPastas, &QListView::clicked, this, [this](const QModelIndex& indice) {
        clicar(indice);
        mUltimoClique.start();
    });
}

SeletorPasta::~SeletorPasta() = default;

void SeletorPasta::mostrarDrive(const std::string& raiz) {
    if (mDrive->findText(qt(raiz)) < 0) mDrive->addItem(qt(raiz));
    mDrive->setCurrentIndex(mDrive->findText(qt(raiz)));
}

std::string SeletorPasta::caminho() const { return mServicoDrive->incluiBarraFinalCaminho(mPasta); }

void SeletorPasta::pasta(const std::string& caminho) {
    std::error_code ec;
    const fs::path p = fs::weakly_canonical(fs::path(caminho), ec);
    mPasta = ec ? caminho : p.string();
    listar();
    Q_EMIT pastaAlterada();
}

void SeletorPasta::listar() {
    mModelo->clear();
    const QIcon aberta = mPastas->style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon fechada = mPastas->style()->standardIcon(QStyle::SP_DirIcon);
    QModelIndex atual;
    for (const LinhaPasta& l : montarListaPastas(mServicoDrive->extrairDriveDoPath(mPasta), mPasta, listarSubpastas(mPasta))) {
        auto* item = new QStandardItem(l.tipo == LinhaPasta::Tipo::Subpasta ? fechada : aberta, qt(l.nome));
        item->setData(bytesDoCaminho(l.caminho), cPAPEL_CAMINHO);
        item->setData(l.nivel, cPAPEL_NIVEL);
        // A name the list's width cuts shows whole here.
        item->setToolTip(qt(l.nome));
        if (l.tipo == LinhaPasta::Tipo::Aberta) {
            QFont negrito = mPastas->font();
            negrito.setBold(true);
            item->setFont(negrito);
        }
        mModelo->appendRow(item);
        if (l.tipo == LinhaPasta::Tipo::Aberta) atual = item->index();
    }
    // Letters typed before this folder opened do not lead the next name typed: an empty search
    // starts a new one (it moves the current row, which the open folder takes back below).
    mPastas->keyboardSearch(QString());
    // The open folder is the current row: the keys walk on from it.
    mAberta = atual;
    mPastas->setCurrentIndex(atual);
    mPastas->scrollTo(atual, QAbstractItemView::PositionAtCenter);
}

void SeletorPasta::voltarParaAberta() {
    if (mAberta.isValid() && mPastas->currentIndex() != mAberta) mPastas->setCurrentIndex(mAberta);
}

bool SeletorPasta::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == mPastas->viewport()) {
        // A double click is its first click, which opened the folder and laid the list out
        // again: its second press (Qt's double click, or a press as quick), the moves with the
        // button held and the release would choose, drag over and click whatever row the new
        // listing put under the pointer, and the list would name another folder than the open one.
        switch (evento->type()) {
            case QEvent::MouseButtonDblClick:
                mSegundoClique = true;
                return true;
            case QEvent::MouseButtonPress:
                mSegundoClique =
                    mUltimoClique.isValid() && mUltimoClique.elapsed() < QApplication::doubleClickInterval();
                return mSegundoClique;
            case QEvent::MouseMove:
                return mSegundoClique;
            case QEvent::MouseButtonRelease:
                if (!mSegundoClique) break;
                if (static_cast<QMouseEvent*>(evento)->buttons() == Qt::NoButton) mSegundoClique = false;
                return true;
            default:
                break;
        }
    }
    // The arrow keys walk the rows without opening them; once the keys go elsewhere the list names
    // the folder that Ok would use, not the row they were last on.
    if (objeto == mPastas && evento->type() == QEvent::FocusOut) voltarParaAberta();
    if (objeto == mPastas && evento->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(evento)->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Space:
                // As a click on the current row; the key goes no further (no default button).
                clicar(mPastas->currentIndex());
                return true;
            default:
                break;
        }
    }
    return QObject::eventFilter(objeto, evento);
}

int SeletorPasta::irParaRaiz(const std::string& raiz) {
    ListaPastasSeletor lista([this] { return mPasta; }, [this](const std::string& c) { pasta(c); });
    return mServicoDrive->trocarDriveDoDiretorio(raiz, lista);
}

void SeletorPasta::inicializarNaRaiz() { irParaRaiz(mServicoDrive->extrairDriveDoPath(utf8(mDrive->currentText()))); }

void SeletorPasta::inicializarEm(const std::string& inicio) {
    const std::string raiz = mServicoDrive->extrairDriveDoPath(inicio);
    if (raiz.empty()) {
        // A network folder has no drive of its own: the program's drive.
        mostrarDrive(mServicoDrive->cDriveAplicacao());
        inicializarNaRaiz();
        return;
    }
    mostrarDrive(raiz);
    if (irParaRaiz(raiz) != 0) return;
    std::error_code ec;
    fs::directory_iterator teste(inicio, ec);
    if (!ec) pasta(inicio);
}

void SeletorPasta::trocarDrive(int indice) {
    const std::string novo = mServicoDrive->extrairDriveDoPath(utf8(mDrive->itemText(indice)));
    const std::string atual = mServicoDrive->extrairDriveDoPath(mPasta);
    if (qt(novo).toUpper() == qt(atual).toUpper()) return;
    if (mOpcoes.recusar && mOpcoes.recusar(novo)) {
        // Refused with its own message; the folder list stays where it was.
    } else if (!novo.empty() && mServicoDrive->validarAcessoAoDrive(novo) && irParaRaiz(novo) == 0) {
        return;
    } else {
        mServicoMensagem->exibeMensagemErro(mOpcoes.codigoFalhaDrive, Botao::cCRITICO);
    }
    // Back to the drive of the folder shown, or to the program's drive when that one is gone
    // too; the folder list follows to that drive's root, and a failure there is told as it is.
    const std::string volta = driveDeRetorno(*mServicoDrive, mPasta);
    mostrarDrive(volta);
    if (mServicoDrive->extrairDriveDoPath(mPasta) == volta) return;
    const int erro = irParaRaiz(volta);
    if (erro != 0) mServicoMensagem->exibeMensagemErro(S_Mensagem::obtemCodigoErroPorNumeroErroVB(erro), Botao::cOK_APENAS);
}

void SeletorPasta::clicar(const QModelIndex& indice) {
    if (!indice.isValid()) return;
    const std::string destino = caminhoDaLinha(indice);
    // The open folder's own row, or one that leads to it (a link), opens nothing new.
    std::error_code ec;
    if (!destino.empty() && fs::equivalent(destino, mPasta, ec)) {
        voltarParaAberta();
        return;
    }
    ec.clear();
    fs::directory_iterator teste(destino, ec);
    if (ec == std::errc::permission_denied) {
        mServicoMensagem->exibeMensagemErro("005440", Botao::cCRITICO);
        inicializarNaRaiz();
        return;
    }
    // Any other failure (a folder gone since it was listed) leaves the list where it was.
    if (ec || destino.empty()) {
        voltarParaAberta();
        return;
    }
    pasta(destino);
}

void disporSeletorPasta(const QWidget& instrucao, QLabel* rotuloDrive, QComboBox* drive, QLabel* rotuloPastas,
                        QListView* pastas, int direita) {
    using estilo::px;
    // As the dialogs' first row stands: a label 240 twips above its control, 120 between columns.
    const int rotulo = px(240), intervalo = px(120);
    const QRect coluna = instrucao.geometry();
    rotuloDrive->move(coluna.left(), coluna.bottom() + 1 + intervalo);
    drive->setGeometry(coluna.left(), rotuloDrive->y() + rotulo, coluna.width(), 22);
    const int x = coluna.right() + 1 + intervalo;
    rotuloPastas->move(x, coluna.top() - rotulo);
    pastas->setGeometry(x, coluna.top(), direita - x, px(SeletorPasta::cALTURA_LISTA));
}

}  // namespace zezav
