#pragma once
// The window shown when the transmission program is missing or too old: what to do, the
// authority's page (a click opens it), "&Ok" and "&Ajuda". Fixed size, no close box, centred
// on the screen. The window sees the keys first: Esc or O presses "&Ok", A presses "&Ajuda";
// "&Ajuda" sends F1, which opens the help.

#include <QDialog>
#include <QPointer>
#include <functional>
#include <string>

#include "core/ITransmissaoZivuda.h"

class QLabel;
class QPushButton;

namespace zezav {

class FrmZivudaNaoInstalado : public QDialog {
    Q_OBJECT
public:
    // abrirPagina receives the address of the link; ajuda runs on F1.
    FrmZivudaNaoInstalado(QWidget* dono, std::function<void(const std::string&)> abrirPagina,
                          std::function<void()> ajuda);

    // The authority's page, where the transmission program can be downloaded.
    static constexpr const char* cEnderecoPaginaZIZ = "https://www.ziz.gov.br/zivuda";

    QLabel* lblIcone;
    QLabel* lblTexto;
    QLabel* Label1;
    QPushButton* cmdOk;
    QPushButton* cmdAjuda;

    // Escape is handled by the key rule ("&Ok"), never as a plain rejection.
    void reject() override {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* e) override;

private:
    // Presses the button when it is enabled, after giving it the focus.
    static void pressionar(QPushButton* botao);

    std::function<void(const std::string&)> mAbrirPagina;
    std::function<void()> mAjuda;
};

// Opens a web page with the desktop's default program.
class AbridorPaginaWebQt final : public IAbridorPaginaWeb {
public:
    void abrir(const std::string& endereco) override;
};

// The window as the transmission service reaches it.
class JanelaZivudaNaoInstaladoQt final : public IJanelaZivudaNaoInstalado {
public:
    JanelaZivudaNaoInstaladoQt(QWidget* dono, std::function<void(const std::string&)> abrirPagina,
                               std::function<void()> ajuda)
        : mDono(dono), mAbrirPagina(std::move(abrirPagina)), mAjuda(std::move(ajuda)) {}
    void exibir() override;

private:
    QPointer<QWidget> mDono;
    std::function<void(const std::string&)> mAbrirPagina;
    std::function<void()> mAjuda;
};

}  // namespace zezav
