#include "core/ui/CaixaMensagemQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <map>

#include "core/EstiloCaixa.h"

namespace zezav {

int CaixaMensagemQt::exibir(const std::string& texto, int estilo, const std::string& titulo) {
    const EstiloCaixa e = decodificarEstiloCaixa(estilo);
    // The box belongs to the window the user works in: a modal window open over the main
    // window (a list that printed, a dialog). Owned by the main window, it would raise that
    // window over the one the user works in until it closed.
    QWidget* dono = QApplication::activeModalWidget();
    if (!dono || !dono->isVisible()) dono = mDono;
    QMessageBox caixa(dono);
    caixa.setWindowTitle(QString::fromStdString(titulo));
    // A line break is CR LF, or a carriage return alone (the INI message uses it).
    caixa.setText(QString::fromStdString(texto)
                      .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                      .replace(QLatin1Char('\r'), QLatin1Char('\n')));
    switch (e.icone) {
        case IconeCaixa::Critico: caixa.setIcon(QMessageBox::Critical); break;
        case IconeCaixa::Pergunta: caixa.setIcon(QMessageBox::Question); break;
        case IconeCaixa::Exclamacao: caixa.setIcon(QMessageBox::Warning); break;
        case IconeCaixa::Informacao: caixa.setIcon(QMessageBox::Information); break;
        case IconeCaixa::Nenhum: caixa.setIcon(QMessageBox::NoIcon); break;
    }
    static const std::map<int, std::pair<QString, QMessageBox::ButtonRole>> botoes = {
        {Botao::cOK, {QStringLiteral("OK"), QMessageBox::AcceptRole}},
        {Botao::cCANCELAR, {QStringLiteral("Cancelar"), QMessageBox::RejectRole}},
        {Botao::cABORTAR, {QStringLiteral("&Anular"), QMessageBox::RejectRole}},
        {Botao::cREPETIR, {QStringLiteral("&Repetir"), QMessageBox::AcceptRole}},
        {Botao::cIGNORAR, {QStringLiteral("&Ignorar"), QMessageBox::AcceptRole}},
        {Botao::cSIM, {QStringLiteral("&Sim"), QMessageBox::YesRole}},
        {Botao::cNAO, {QStringLiteral("&Não"), QMessageBox::NoRole}},
    };
    std::map<QAbstractButton*, int> respostas;
    for (int b : e.botoes) {
        const auto& [rotulo, papel] = botoes.at(b);
        QPushButton* botao = caixa.addButton(rotulo, papel);
        respostas[botao] = b;
        if (b == e.padrao) caixa.setDefaultButton(botao);
        if (b == Botao::cCANCELAR || (e.botoes.size() == 1)) caixa.setEscapeButton(botao);
    }
    caixa.exec();
    auto it = respostas.find(caixa.clickedButton());
    // Closing the box without a button answers Cancel when it has one, else its first button.
    if (it == respostas.end()) {
        for (int b : e.botoes)
            if (b == Botao::cCANCELAR) return b;
        return e.botoes.front();
    }
    return it->second;
}

}  // namespace zezav
