#pragma once
// The running program (offscreen) with a statement open, for the list forms on the desktop:
// opening a list sheet through the dispatcher, choosing in its lists, typing into its fields and
// pressing its buttons as the user does, and saving images into capturas/ (a sheet's grid also
// with the main window at 1024x768).

#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "comum/ChavesDemonstrativo.h"
#include "comum/DialogosQt.h"
#include "core/ICaixaMensagem.h"
#include "core/S_Mensagem.h"
#include "core/ui/CampoDecimal.h"
#include "core/ui/CampoMascara.h"
#include "servicos/F_Servicos.h"
#include "sheets/credits/ControladorLista.h"
#include "sheets/credits/ui/FormulariosCreditoQt.h"
#include "sheets/credits/ui/FrmListaQt.h"
#include "shell/ProgramaComFichas.h"
#include "shell/VUZ.h"
#include "shell/ui/mdiVUZ.h"
#include "statement/Demonstrativo.h"

namespace zezav::teste {

inline const std::filesystem::path cCAPTURAS = std::filesystem::path(ZEZAV_PROGRAMA).parent_path() / "capturas";

struct ProgramaListas : ProgramaComFichas {
    explicit ProgramaListas(std::function<void()> registrar = [] { registrarControladoresCreditos(); })
        : ProgramaComFichas(std::move(registrar)) {}
    // The body runs with the main window active, so the forms' focus moves are real.
    bool executar(const V_DemonstrativoChave& c, const std::function<void(mdiVUZ&, VUZ&)>& corpo) {
        return ProgramaComFichas::executar(c, [&](mdiVUZ& j, VUZ& v) {
            QApplication::setActiveWindow(&j);
            corpo(j, v);
        });
    }
    // The whole texts of the boxes shown since the last call.
    std::vector<std::string> exibidas() {
        std::vector<std::string> r;
        for (const auto& e : caixa->exibidas) r.push_back(e.texto);
        caixa->exibidas.clear();
        return r;
    }
};

inline std::string textoMensagem(const std::string& codigo) {
    return F_Servicos().Mensagem()->obtemTextoMensagemErro(codigo);
}

// The form of the active list sheet.
inline FrmLista* formularioLista(VUZ& vuz) {
    auto* c = dynamic_cast<ControladorLista*>(vuz.ControladorAtivo());
    auto* f = c ? dynamic_cast<FormularioListaQt*>(c->formulario()) : nullptr;
    return f ? f->formulario() : nullptr;
}

inline FrmLista& abrirLista(VUZ& vuz, const std::string& numero) {
    vuz.abrirFicha(numero);
    QApplication::processEvents();
    FrmLista* f = formularioLista(vuz);
    if (!f) throw std::logic_error("ficha não abriu: " + numero);
    return *f;
}

// Images of a list sheet as it stands and with the main window at 1024x768 (nome_1024x768): at
// both sizes its grid wraps no caption and cuts no text beside room to spare.
inline void capturarLista(FrmLista& f, const std::string& nome) {
    capturarTambemA1024x768(f, nome, [&] { verificarNadaCortadoAoLadoDeSobra(*f.grade()); });
}

inline void clicar(FrmLista& f, std::string_view botao) {
    QPushButton* b = f.botao(botao);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << botao;
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
}

// Chooses an item of a list with the arrow keys, as the user does (a typed choice: the focus
// stays in the list).
inline void escolher(FrmLista& f, std::string_view nome, const QString& texto) {
    auto* lista = qobject_cast<QComboBox*>(f.controle(nome));
    ASSERT_NE(lista, nullptr) << nome;
    ASSERT_TRUE(lista->isEnabled() && f.recipiente(nome)->isEnabled()) << nome;
    const int alvo = lista->findText(texto);
    ASSERT_GE(alvo, 0) << texto.toStdString();
    lista->setFocus();
    for (int passos = 0; lista->currentIndex() != alvo && passos < 200; ++passos) {
        QTest::keyClick(lista, lista->currentIndex() < alvo ? Qt::Key_Down : Qt::Key_Up);
        QApplication::processEvents();
    }
    ASSERT_EQ(lista->currentIndex(), alvo);
}

// Chooses an item in the open list, as a click on it (or Enter in the open list) does: the
// choice is final, and the form's focus step follows it.
inline void escolherAberta(FrmLista& f, std::string_view nome, const QString& texto) {
    auto* lista = qobject_cast<QComboBox*>(f.controle(nome));
    ASSERT_NE(lista, nullptr) << nome;
    ASSERT_TRUE(lista->isEnabled() && f.recipiente(nome)->isEnabled()) << nome;
    const int alvo = lista->findText(texto);
    ASSERT_GE(alvo, 0) << texto.toStdString();
    escolherNoMenuDaLista(lista, alvo);
    // The offscreen platform leaves the closed list's window active; the window system would give
    // the main window its activation (and its focus) back.
    QApplication::setActiveWindow(f.window());
    QApplication::processEvents();
    ASSERT_EQ(lista->currentIndex(), alvo);
}

// Types an amount and Enter.
inline void digitarValor(FrmLista& f, std::string_view nome, const QString& texto) {
    auto* campo = qobject_cast<CampoDecimal*>(f.controle(nome));
    ASSERT_NE(campo, nullptr) << nome;
    ASSERT_TRUE(f.recipiente(nome)->isEnabled()) << nome;
    campo->setFocus();
    campo->selectAll();
    QTest::keyClicks(campo, texto);
    QTest::keyClick(campo, Qt::Key_Return);
    QApplication::processEvents();
}

// Types the digits of a masked field and leaves it.
inline void digitarMascara(FrmLista& f, std::string_view nome, const QString& digitos) {
    auto* campo = qobject_cast<CampoMascara*>(f.controle(nome));
    ASSERT_NE(campo, nullptr) << nome;
    campo->setFocus();
    QTest::keyClicks(campo, digitos);
    campo->clearFocus();
    QApplication::processEvents();
}

}  // namespace zezav::teste
