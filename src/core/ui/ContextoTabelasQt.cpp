#include "core/ui/ContextoTabelasQt.h"

#include <QPointer>
#include <cstdlib>

#include "core/Programa.h"
#include "core/TabelasReferencia.h"

namespace zezav {

void prepararContextoTabelasQt(QWidget* janelaPrincipal, std::shared_ptr<ICaixaMensagem> caixa,
                               const std::string& dataVersao) {
    auto& c = contextoTabelas();
    c.dataVersao = dataVersao;
    c.caixa = std::move(caixa);
    c.arquivoAjuda = (Programa::pasta() / (c.siglaNomeArquivo + ".chm")).string();
    // Only reached before the session starts, when nothing of the user's is open: the
    // program ends at once, as a damaged installation must not go on.
    c.encerrarPrograma = [] { std::_Exit(EXIT_FAILURE); };
    QPointer<QWidget> janela(janelaPrincipal);
    c.definirTitulo = [janela](const std::string& titulo) {
        if (janela) janela->setWindowTitle(QString::fromStdString(titulo));
    };
}

}  // namespace zezav
