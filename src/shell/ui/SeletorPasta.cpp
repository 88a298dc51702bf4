#include "shell/ui/SeletorPasta.h"

#include <QComboBox>
#include <QFileSystemModel>
#include <QListView>
#include <filesystem>
#include <functional>

#include "core/ICaixaMensagem.h"
#include "core/OrigemAtualizacao.h"
#include "core/S_Drive.h"
#include "core/S_Mensagem.h"
#include "servicos/F_Servicos.h"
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

}  // namespace

SeletorPasta::SeletorPasta(QComboBox* drive, QListView* pastas, Opcoes opcoes, QObject* pai)
    : QObject(pai),
      mDrive(drive),
      mPastas(pastas),
      mOpcoes(std::move(opcoes)),
      mServicoDrive(F_Servicos().Drive()),
      mServicoMensagem(F_Servicos().Mensagem()) {
    // Folders only, with ".." to go up.
    mModelo = new QFileSystemModel(this);
    mModelo->setFilter(QDir::AllDirs | QDir::NoDot);
    mModelo->setRootPath(QString());
    mPastas->setModel(mModelo);

    for (const auto& d : mServicoDrive->IncluirDrives()) mDrive->addItem(qt(d));
    // The drive list starts on the drive of the process's current folder.
    std::error_code ec;
    mostrarDrive(mServicoDrive->extrairDriveDoPath(fs::current_path(ec).string()));

    connect(mDrive, &QComboBox::activated, this, &SeletorPasta::trocarDrive);
    connect(mPastas, &QListView::clicked, this, &SeletorPasta::clicar);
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
    mPastas->setRootIndex(mModelo->index(qt(mPasta)));
    Q_EMIT pastaAlterada();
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
    std::string destino = utf8(mModelo->filePath(indice));
    if (mModelo->fileName(indice) == QStringLiteral("..")) destino = fs::path(mPasta).parent_path().string();
    std::error_code ec;
    fs::directory_iterator teste(destino, ec);
    if (ec == std::errc::permission_denied) {
        mServicoMensagem->exibeMensagemErro("005440", Botao::cCRITICO);
        inicializarNaRaiz();
        return;
    }
    // Any other failure leaves the list where it was.
    if (ec || destino.empty()) return;
    pasta(destino);
}

}  // namespace zezav
