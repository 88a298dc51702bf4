#include "core/ui/VisualizadorAjudaQt.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace zezav {

QString ancoraAjuda(int contexto) { return QStringLiteral("ctx-%1").arg(contexto); }

JanelaAjuda::JanelaAjuda(QWidget* dono) : QWidget(dono, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("ZEZAV - Ajuda"));
    navegador = new QTextBrowser(this);
    navegador->setOpenLinks(true);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(navegador);
    resize(640, 560);
}

void VisualizadorAjudaQt::abrir(const std::string& arquivoAjuda, int contexto) {
    if (!mJanela) mJanela = new JanelaAjuda;
    QFile arquivo(QString::fromStdString(arquivoAjuda));
    if (arquivo.open(QIODevice::ReadOnly)) {
        mJanela->navegador->setHtml(QString::fromUtf8(arquivo.readAll()));
    } else {
        mJanela->navegador->setHtml(QStringLiteral("<p>O arquivo de ajuda não foi encontrado.</p>"));
    }
    mJanela->navegador->scrollToAnchor(ancoraAjuda(contexto));
    mJanela->setProperty("contextoAjuda", contexto);
    mJanela->show();
    mJanela->raise();
    mJanela->activateWindow();
}

bool VisualizadorAjudaQt::aberto() const { return mJanela && mJanela->isVisible(); }

void VisualizadorAjudaQt::fechar() {
    if (mJanela) mJanela->close();
}

}  // namespace zezav
