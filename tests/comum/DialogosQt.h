#pragma once
// What the desktop tests share: an image of a window into capturas/ under the build folder, once
// nothing of it is seen cut at its edge (also with its window at 1024x768), a grid whose every
// column shows whole or that cuts nothing beside room to spare, a drag of a column's edge, a step
// that runs on a modal dialog once it shows (the dialog's own event loop is running), an entry of a
// drop-down list picked with the keyboard or in its popup, a watch over dialogs left open, a key as
// the window system gives it, and a measure of a frame drawn round a control.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/teclado/ui/GuardaPerguntaQt.h"
#include "core/teclado/ui/MensagemUnica.h"

namespace zezav::teste {

inline const std::filesystem::path& pastaCapturas() {
    static const std::filesystem::path pasta = std::filesystem::path(ZEZAV_PROGRAMA).parent_path() / "capturas";
    return pasta;
}

// Nothing of the window is cut at its edge: every control it shows lies inside it (a scrolled
// area's contents are the area's own), and a window its layout fills is as large as the layout's
// least size.
inline void verificarNadaCortado(QWidget& w, const std::string& nome) {
    SCOPED_TRACE(nome);
    if (w.isWindow() && w.layout()) {
        const QSize minimo = w.layout()->totalMinimumSize();
        EXPECT_GE(w.width(), minimo.width());
        EXPECT_GE(w.height(), minimo.height());
    }
    std::function<void(QWidget&)> percorrer = [&](QWidget& pai) {
        for (QObject* o : pai.children()) {
            auto* f = qobject_cast<QWidget*>(o);
            if (!f || f->isWindow() || !f->isVisibleTo(&w)) continue;
            const QRect r(f->mapTo(&w, QPoint(0, 0)), f->size());
            EXPECT_TRUE(w.rect().contains(r))
                << f->metaObject()->className() << " " << f->objectName().toStdString() << " em " << r.x() << ","
                << r.y() << " " << r.width() << "x" << r.height();
            if (!qobject_cast<QAbstractScrollArea*>(f)) percorrer(*f);
        }
    };
    percorrer(w);
}

// The font a grid's caption is drawn in: the model's for its section or the header's, bold where
// the header marks the sections of the selection and the column holds a selected cell (as the
// style draws it).
inline QFont fonteDoTitulo(const QTableView& grade, int coluna) {
    const QHeaderView& cabecalho = *grade.horizontalHeader();
    QFont f = cabecalho.font();
    const QVariant v = grade.model()->headerData(coluna, Qt::Horizontal, Qt::FontRole);
    if (v.isValid() && v.canConvert<QFont>()) f = v.value<QFont>();
    if (cabecalho.highlightSections() && grade.selectionModel())
        for (const QModelIndex& i : grade.selectionModel()->selectedIndexes())
            if (i.column() == coluna) {
                f.setBold(true);
                break;
            }
    return f;
}

// What a caption's text has of its section: the section less the header's margins.
inline int larguraTextoTitulo(const QTableView& grade, int coluna) {
    const QHeaderView& cabecalho = *grade.horizontalHeader();
    return grade.columnWidth(coluna) - 2 * cabecalho.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &cabecalho);
}

// A caption as drawn in its section: the lines it takes there.
inline QRect linhasDoTitulo(const QTableView& grade, int coluna) {
    const QFontMetrics metrica(fonteDoTitulo(grade, coluna));
    return metrica.boundingRect(QRect(0, 0, larguraTextoTitulo(grade, coluna), 1 << 20), Qt::AlignCenter | Qt::TextWordWrap,
                                grade.model()->headerData(coluna, Qt::Horizontal).toString());
}

// True when the caption takes more than one line in its section.
inline bool tituloQuebrado(const QTableView& grade, int coluna) {
    const QFontMetrics metrica(fonteDoTitulo(grade, coluna));
    const QRect umaLinha = metrica.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignCenter,
                                                grade.model()->headerData(coluna, Qt::Horizontal).toString());
    return linhasDoTitulo(grade, coluna).height() > umaLinha.height();
}

// Every shown column of the grid has its cells' texts (as the grid itself measures them) and its
// caption whole in the font it is drawn in, its caption's lines within the header's height, and
// the columns stand side by side within the grid's width: no horizontal scroll bar.
inline void verificarColunasInteiras(QTableView& grade) {
    const QHeaderView& cabecalho = *grade.horizontalHeader();
    const int margem = 2 * cabecalho.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &cabecalho);
    int soma = 0;
    for (int c = 0; c < grade.model()->columnCount(); ++c) {
        if (grade.isColumnHidden(c)) continue;
        const QString titulo = grade.model()->headerData(c, Qt::Horizontal).toString();
        SCOPED_TRACE(titulo.toStdString());
        const int largura = grade.columnWidth(c);
        soma += largura;
        EXPECT_GE(largura, static_cast<const QAbstractItemView&>(grade).sizeHintForColumn(c));
        const QRect linhas = linhasDoTitulo(grade, c);
        EXPECT_LE(linhas.width(), largura - margem);
        EXPECT_LE(linhas.height() + margem, cabecalho.height());
    }
    EXPECT_LE(soma, grade.viewport()->width());
    EXPECT_FALSE(grade.horizontalScrollBar()->isVisible());
}

// The widest of a column's cell texts on one line (each line of a text of several), in the font
// its cell is drawn in, with the cell's margins.
inline int larguraTextos(const QTableView& grade, int coluna) {
    const QAbstractItemModel& m = *grade.model();
    const int margem = 2 * (grade.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grade) + 1);
    int maior = 0;
    for (int r = 0; r < m.rowCount(); ++r) {
        const QModelIndex i = m.index(r, coluna);
        const QVariant fonte = i.data(Qt::FontRole);
        const QFontMetrics metrica(fonte.isValid() && fonte.canConvert<QFont>() ? fonte.value<QFont>() : grade.font());
        for (const QString& linha : i.data(Qt::DisplayRole).toString().split(QLatin1Char('\n')))
            maior = std::max(maior, metrica.horizontalAdvance(linha) + margem);
    }
    return maior;
}

// No caption wraps and no text is cut while another column has room to spare: a text column
// (its cells not on the right) wider than its caption on one line and its longest cell need by
// more than a few pixels keeps room that a wrapped caption or a cut text beside it lacks. The
// amount columns keep the width of their largest amount by design and give nothing. Where the
// grid wraps its cells, a wrapped cell is no cut.
inline void verificarNadaCortadoAoLadoDeSobra(QTableView& grade) {
    const QAbstractItemModel& m = *grade.model();
    const auto& vista = static_cast<const QAbstractItemView&>(grade);
    const int margem =
        2 * grade.horizontalHeader()->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grade.horizontalHeader());
    constexpr int cFOLGA = 12;
    std::vector<std::string> faltas;
    std::vector<std::string> sobras;
    for (int c = 0; c < m.columnCount(); ++c) {
        if (grade.isColumnHidden(c)) continue;
        const QString titulo = m.headerData(c, Qt::Horizontal).toString();
        const QFontMetrics metrica(fonteDoTitulo(grade, c));
        const int umaLinha = metrica.horizontalAdvance(titulo) + margem;
        const int celulas = m.rowCount() == 0 ? 0 : grade.wordWrap() ? larguraTextos(grade, c) : vista.sizeHintForColumn(c);
        const int largura = grade.columnWidth(c);
        if (tituloQuebrado(grade, c)) faltas.push_back("título quebrado: " + titulo.toStdString());
        if (!grade.wordWrap() && largura < celulas) faltas.push_back("texto cortado: " + titulo.toStdString());
        const bool valor = m.rowCount() > 0 && (m.index(0, c).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
        if (!valor && m.rowCount() > 0 && largura > std::max(umaLinha, celulas) + cFOLGA)
            sobras.push_back(titulo.toStdString() + " sobra " + std::to_string(largura - std::max(umaLinha, celulas)));
    }
    if (!faltas.empty() && !sobras.empty()) {
        std::string texto;
        for (const auto& f : faltas) texto += f + "; ";
        for (const auto& s : sobras) texto += s + "; ";
        ADD_FAILURE() << texto;
    }
}

// The user drags the right edge of a column's caption by dx pixels, as with the mouse.
inline void arrastarBordaColuna(QTableView& grade, int coluna, int dx) {
    QHeaderView* cabecalho = grade.horizontalHeader();
    const QPoint borda(cabecalho->sectionViewportPosition(coluna) + cabecalho->sectionSize(coluna) - 1, cabecalho->height() / 2);
    QTest::mousePress(cabecalho->viewport(), Qt::LeftButton, {}, borda);
    QTest::mouseMove(cabecalho->viewport(), borda + QPoint(dx / 2, 0));
    QTest::mouseMove(cabecalho->viewport(), borda + QPoint(dx, 0));
    QTest::mouseRelease(cabecalho->viewport(), Qt::LeftButton, {}, borda + QPoint(dx, 0));
    QApplication::processEvents();
}

// Saves an image of the window as capturas/<nome>.png, once its controls are seen whole.
inline void capturar(QWidget& w, const std::string& nome) {
    std::filesystem::create_directories(pastaCapturas());
    QApplication::processEvents();
    w.grab().save(QString::fromStdString((pastaCapturas() / (nome + ".png")).string()));
    verificarNadaCortado(w, nome);
}

// Images of a form as it stands (nome) and with its window at 1024x768 (nome_1024x768), verificar
// run after each (traced with the image's name); the window is given its size back.
inline void capturarTambemA1024x768(QWidget& w, const std::string& nome, const std::function<void()>& verificar) {
    const auto passo = [&](const std::string& imagem) {
        capturar(w, imagem);
        SCOPED_TRACE(imagem);
        verificar();
    };
    QWidget* janela = w.window();
    const QSize antes = janela->size();
    passo(nome);
    janela->resize(1024, 768);
    QApplication::processEvents();
    passo(nome + "_1024x768");
    janela->resize(antes);
    QApplication::processEvents();
}

// Runs f on the first modal dialog of type T once it shows on screen (a window the program holds
// back while the user works in another application is shown to the program, not on screen); a
// question (a message, a confirmation), once it takes a key, as a user who has read it answers.
template <class T>
void quandoModal(std::function<void(T*)> f) {
    auto* t = new QTimer;
    QObject::connect(t, &QTimer::timeout, t, [t, f] {
        auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible() || !w->windowHandle() || !w->windowHandle()->isVisible()) return;
        if (ehPergunta(w) && !perguntaAceitaria(w)) return;
        t->stop();
        t->deleteLater();
        f(w);
    });
    t->start(20);
}

// A button pressed by its key shows itself down for a moment before it acts (the toolkit's
// animated click): waits until none is down any more, that is until it has acted, however late
// a loaded machine runs the moment out.
inline void aguardarBotoesSoltos() {
    const bool soltos = QTest::qWaitFor(
        [] {
            for (QWidget* w : QApplication::allWidgets())
                if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isDown()) return false;
            return true;
        },
        30000);
    EXPECT_TRUE(soltos) << "um botão ficou abaixado";
    // What its action left to the event loop (a focus moved, a window shown) is done too.
    QApplication::processEvents();
}

// Waits for a question (a message, a confirmation, a progress window's Cancelar) to take a key, as
// a user reads it before answering: half a second after it got the keyboard or was asked anew,
// and after the user's last key or click. A window that is no question fails at once, and one
// that takes no key within a few seconds (it never got the keyboard, or is not asking) fails
// then: a missing guard or question fails its test, it does not hold it up.
inline void lerMensagem(const QWidget* caixa) {
    if (!caixa || !ehPergunta(caixa)) {
        ADD_FAILURE() << "a janela não é uma pergunta";
        return;
    }
    // Far more than the half second: a loaded machine hands the keyboard over late.
    constexpr int cESPERA_MS = 8000;
    EXPECT_TRUE(QTest::qWaitFor([caixa] { return perguntaAceitaria(caixa); }, cESPERA_MS))
        << "a mensagem não aceita tecla";
}

// Picks the first entry of a list that procurado accepts with the keyboard (Home, then Down), as
// the user does; False when none is.
inline bool escolherNaLista(QComboBox* lista, const std::function<bool(const QString&)>& procurado) {
    lista->setFocus();
    QTest::keyClick(lista, Qt::Key_Home);
    for (int i = 0; i <= lista->count(); ++i) {
        if (lista->currentIndex() >= 0 && procurado(lista->currentText())) return true;
        QTest::keyClick(lista, Qt::Key_Down);
        QApplication::processEvents();
    }
    return false;
}

// Picks an entry in the list's popup, as a click on it (or Enter there) does: the list
// activates it even when it is the entry already shown.
inline void escolherNoMenuDaLista(QComboBox* lista, int entrada) {
    lista->showPopup();
    lista->view()->setCurrentIndex(lista->model()->index(entrada, 0));
    QTest::keyClick(lista->view(), Qt::Key_Return);
    QTRY_VERIFY(!lista->view()->isVisible());
    QApplication::processEvents();
}

// A dialog left open by a failed step would keep the test waiting: after ms every dialog shown
// is closed (with fecharPrincipais, every main window too) and the test fails.
inline void vigiar(QObject* contexto, int ms = 60000, bool fecharPrincipais = true) {
    QTimer::singleShot(ms, contexto, [fecharPrincipais] {
        ADD_FAILURE() << "um diálogo ficou aberto";
        // A dialog closed may have opened the next one.
        for (int i = 0; i < 5; ++i)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->done(QDialog::Rejected);
        if (fecharPrincipais)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* j = qobject_cast<QMainWindow*>(w)) j->close();
    });
}

// A field emptied from the keyboard and its first part typed, as a user starting over does.
inline void digitarDoInicio(QWidget* campo, const QString& texto) {
    campo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(campo, Qt::Key_Backspace);
    QTest::keyClicks(campo, texto);
}

// A click right of the text a field holds, where a user finishing a half-typed entry clicks.
inline void clicarAlemDoTexto(QWidget* campo) {
    QTest::mouseClick(campo, Qt::LeftButton, {}, QPoint(campo->width() - 3, campo->height() / 2));
    QApplication::processEvents();
}

// A masked field half typed (antes, when given), then clicked right of its text and the rest
// typed there, as a user finishing an entry does: every digit lands.
template <class Campo>
void completarDepoisDoClique(Campo* campo, const std::string& antes, const std::string& digitos) {
    if (!antes.empty()) {
        // Half typed first; the click comes in the field that has the focus.
        digitarDoInicio(campo, QString::fromStdString(antes));
        ASSERT_EQ(campo->valor(), antes);
    }
    clicarAlemDoTexto(campo);
    ASSERT_EQ(QApplication::focusWidget(), campo);
    QTest::keyClicks(campo, QString::fromStdString(digitos));
    EXPECT_EQ(campo->valor(), antes + digitos);
}

// A key press or release as the window system gives it, with its time stamp and its flag of a
// repeat, to the control that has the focus.
inline void teclaDoSistema(int tecla, const QString& texto, QEvent::Type tipo, bool repeticao, unsigned long tempo) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    QKeyEvent e(tipo, tecla, Qt::NoModifier, texto, repeticao);
    e.setTimestamp(tempo);
    QApplication::sendEvent(w, &e);
    QApplication::processEvents();
}

// The share of a control's border along which two images of it differ plainly (a fourth of the
// scale or more in some channel) in its outermost two pixels: a frame drawn round the control,
// one pixel wide or more, as the style marks a button with the focus, changes it all round.
inline double bordaAlterada(const QImage& a, const QImage& b) {
    if (a.isNull() || a.size() != b.size() || a.width() < 4 || a.height() < 4) return 0;
    auto difere = [&](int x, int y) {
        const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
        return std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                         std::abs(p.blue() - q.blue())}) >= 64;
    };
    const int w = a.width(), h = a.height();
    int alterados = 0, total = 0;
    for (int x = 0; x < w; ++x) {
        alterados += difere(x, 0) || difere(x, 1);
        alterados += difere(x, h - 1) || difere(x, h - 2);
        total += 2;
    }
    for (int y = 0; y < h; ++y) {
        alterados += difere(0, y) || difere(1, y);
        alterados += difere(w - 1, y) || difere(w - 2, y);
        total += 2;
    }
    return static_cast<double>(alterados) / total;
}

}  // namespace zezav::teste
