/*
 * Loads Qt's qtbase translation and installs it, with the translator's object name as the mark
 * that this was done.
 */
#include "core/ui/TraducaoQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zezav {

bool carregarTraducoesQt(QCoreApplication& aplicacao) {
    // Once per application: the translator lives as long as the application does.
    if (aplicacao.findChild<QTranslator*>(QStringLiteral("traducaoQt"))) return true;
    auto* traducao = new QTranslator(&aplicacao);
    traducao->setObjectName(QStringLiteral("traducaoQt"));
    if (!traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(traducao)) {
        // Takes the named child away too, so a later call tries again instead of finding it and
        // returning true.
        delete traducao;
        return false;
    }
    return true;
}

}  // namespace zezav
