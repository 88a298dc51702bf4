#pragma once
// A frame in the highlight colour around a control while it has the keyboard, however the focus
// came to it (the dialog opening on it, Tab, a caption's letter, a click).
//
// The style shows the focus of a list only on its current row, where the selection's colour
// covers it, the focus of an empty grid not at all, and that of a drop-down list only once a key
// has moved the focus: a dialog that opens on its drive list, or Tab onto its folder list, would
// leave the user without a sign of where the keys go.

class QAbstractItemView;
class QWidget;

namespace zezav {

// Frames controle while it has the focus; the frame is drawn by a child of the control over its
// border, follows its size and lets the mouse through.
void marcarFoco(QWidget* controle);

// A view whose selection stays where the user left it while the keyboard is elsewhere (the sheet
// tree beside the sheet's grid) shows it in the highlight colour only while it has the keyboard,
// and in grey otherwise, and is framed as marcarFoco frames: otherwise its selection looks the
// same whether keys go to it or not.
void marcarSelecaoComFoco(QAbstractItemView* vista);

}  // namespace zezav
