#pragma once
// Qt's own texts (the printer set-up dialog, standard buttons, the menus of the text fields) in
// Brazilian Portuguese: the program's texts are its own, Qt's come from the translations of the
// system (Debian package qt6-translations-l10n).

class QCoreApplication;

namespace zezav {

// Installs Qt's Brazilian Portuguese translations on the application once; true when they are
// installed (now or before). Without the translation files Qt's texts stay in English.
bool carregarTraducoesQt(QCoreApplication& aplicacao);

}  // namespace zezav
