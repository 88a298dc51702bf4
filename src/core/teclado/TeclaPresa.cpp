#include "core/teclado/TeclaPresa.h"

namespace zezav {

bool TeclaPresa::engolir(const Evento& e) {
    Estado& estado = mTeclas[e.tecla];
    if (!e.pressao) {
        // A flagged release belongs to a repeat; the key is still down.
        if (!e.repeticao && e.tempo != 0) estado.soltaEm = e.tempo;
        return false;
    }
    // A press at the very time stamp of the key's release is the second half of a repeat: a
    // user cannot let a key go and press it again within one millisecond. An unknown time
    // stamp (0) tells nothing.
    const bool repeticao = e.repeticao || (e.tempo != 0 && e.tempo == estado.soltaEm);
    if (!repeticao) {
        estado.janela = e.janela;
        return false;
    }
    // A key held since before its window appeared (or whose press was never seen).
    if (!estado.janela || estado.janela != e.janela) return true;
    return e.pressionaBotao;
}

void TeclaPresa::janelaFechada(const void* janela) {
    for (auto& [tecla, estado] : mTeclas)
        if (estado.janela == janela) estado.janela = nullptr;
}

}  // namespace zezav
