#pragma once
// The style flags of a message box decoded: its buttons (in order, as answer numbers), its
// icon and its default button. The desktop box and the scripted one read the flags the same way.

#include <vector>

#include "core/ICaixaMensagem.h"

namespace zezav {

enum class IconeCaixa { Nenhum, Critico, Pergunta, Exclamacao, Informacao };

struct EstiloCaixa {
    std::vector<int> botoes;  // Botao::cOK ...
    IconeCaixa icone = IconeCaixa::Nenhum;
    int padrao = Botao::cOK;  // the answer of the default button
};

inline EstiloCaixa decodificarEstiloCaixa(int estilo) {
    static const std::vector<std::vector<int>> conjuntos = {
        {Botao::cOK}, {Botao::cOK, Botao::cCANCELAR},
        {Botao::cABORTAR, Botao::cREPETIR, Botao::cIGNORAR},
        {Botao::cSIM, Botao::cNAO, Botao::cCANCELAR}, {Botao::cSIM, Botao::cNAO},
        {Botao::cREPETIR, Botao::cCANCELAR}};
    EstiloCaixa e;
    int tipo = estilo & 0x0F;
    e.botoes = conjuntos[tipo <= 5 ? tipo : 0];
    switch (estilo & 0x70) {
        case Botao::cCRITICO: e.icone = IconeCaixa::Critico; break;
        case Botao::cPERGUNTA: e.icone = IconeCaixa::Pergunta; break;
        case Botao::cEXCLAMACAO: e.icone = IconeCaixa::Exclamacao; break;
        case Botao::cINFORMACAO: e.icone = IconeCaixa::Informacao; break;
        default: break;
    }
    std::size_t indice = static_cast<std::size_t>((estilo & 0x300) >> 8);
    e.padrao = e.botoes[indice < e.botoes.size() ? indice : 0];
    return e;
}

}  // namespace zezav
