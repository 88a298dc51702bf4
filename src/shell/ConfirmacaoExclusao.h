#pragma once
// The deletion confirmation without its window: the walk through the selected statements, one
// question each, answered Sim (delete this one), Não (keep it), Todos (delete it and every one
// after it) or Cancelar (stop).
//
// The window shows the statement at posicao() and the buttons of painel(); it hands each answer
// here and runs the deletions this class names. A Sim is two steps, because the window pauses
// ("Aguarde...") before it deletes: sim() names the statement to delete and makes the walk busy,
// excluida() moves on. While busy every answer and key is refused, so nothing typed during a
// deletion answers the next question. The panel is hidden for the pause, and its focus with it:
// as it shows again the window puts the focus back where focoAoExibir() says.

#include <vector>

namespace zezav {

class SequenciaConfirmacaoExclusao {
public:
    // The window's two button panels.
    static constexpr int cPAINEL_UM = 0;     // Sim, Não
    static constexpr int cPAINEL_VARIOS = 1;  // Sim, Não, Todos, Cancelar
    enum class Resposta { Nenhuma, Sim, Nao, Todos, Cancelar };

    explicit SequenciaConfirmacaoExclusao(int total);

    int total() const { return mTotal; }
    // 1-based position of the statement asked about; total() + 1 once the walk has passed the last.
    int posicao() const { return mPosicao; }
    int painel() const { return mTotal < 2 ? cPAINEL_UM : cPAINEL_VARIOS; }
    // A deletion is running: the panels are disabled.
    bool ocupada() const { return mOcupada; }
    // The walk is over: the window hides.
    bool concluida() const { return mConcluida; }
    // "Confirma exclusão ?", or "Aguarde..." while deleting.
    const char* aviso() const { return mOcupada ? "Aguarde..." : "Confirma exclusão ?"; }
    // Positions deleted so far, in order.
    const std::vector<int>& excluidas() const { return mExcluidas; }
    // The button that takes the focus as the panel shows, so that Enter and Tab start from the
    // button the user sees marked: Sim, as the question first shows and as the next statement shows
    // after a deletion (its panel was hidden for the pause, and had no focus left). Nenhuma where
    // the panel stayed on the screen (after Não the focus stays where the user left it), and while
    // busy or over.
    Resposta focoAoExibir() const;

    // Sim: the position to delete after the pause; 0 (nothing) while busy or over.
    int sim();
    // The deletion named by sim() has run (successfully or not): on to the next statement.
    void excluida();
    // Não: on to the next statement, nothing deleted.
    void nao();
    // Todos (several-statement panel only): the positions to delete, from the current one to the
    // last; the walk is then over. Nothing while busy, over, or with one statement.
    std::vector<int> todos();
    // Cancelar (several-statement panel only): the walk ends; nothing more is deleted.
    void cancelar();

    // The answer a key gives: Esc is Cancelar on the several-statement panel and Não on the
    // other; Enter presses the focused button, as everywhere in the program: focado is the answer
    // of the button of the panel shown that has the focus (Sim as the question shows; Não, Todos
    // or Cancelar where the user moved), and Enter is Sim where the focus is on no button of that
    // panel (Nenhuma, or an answer the panel shown does not offer). A key repeated by holding it
    // down, any key while busy or over, and any other key answer nothing.
    Resposta tecla(int codigoTecla, bool repetida, Resposta focado = Resposta::Nenhuma) const;
    static constexpr int cTECLA_ENTER = 13, cTECLA_ESC = 27;

private:
    void avancar();

    int mTotal;
    int mPosicao = 1;
    bool mOcupada = false;
    bool mConcluida = false;
    bool mExibidoDeNovo = true;  // the panel shows anew: at the start, and after each deletion
    std::vector<int> mExcluidas;
};

}  // namespace zezav
