#pragma once
// Option buttons and check boxes that answer a click anywhere in their rectangle. The forms
// place them with fixed widths wider than their captions, and a click on the blank part of
// that width must choose the option, as the user sees the whole width as the control.

#include <QCheckBox>
#include <QRadioButton>

namespace zezav {

template <class Botao>
class BotaoAreaInteira : public Botao {
public:
    using Botao::Botao;

protected:
    bool hitButton(const QPoint& ponto) const override { return this->rect().contains(ponto); }
};

using BotaoOpcao = BotaoAreaInteira<QRadioButton>;
using CaixaMarcacao = BotaoAreaInteira<QCheckBox>;

}  // namespace zezav
