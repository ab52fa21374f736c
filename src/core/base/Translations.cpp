// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/base/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
// Where the build puts the project's own catalogues (see translations/CMakeLists.txt).
const QString builtInFolder = QStringLiteral(":/quorvel/i18n");
} // namespace

void installTranslations(const QStringList& catalogues) {
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application object there is nothing to own the translators, so the texts stay
    // English.
    if (app == nullptr)
        return;
    const QLocale locale;
    for (const QString& name : catalogues) {
        const QString folder = name == QLatin1String("qtbase")
                                   ? QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                                   : builtInFolder;
        // The application is the parent because installing does not pass ownership; a translator
        // that loads nothing is deleted at once. Qt searches the newest translator first, so a
        // later name in the list wins over an earlier one.
        auto* translator = new QTranslator(app);
        if (translator->load(locale, name, QStringLiteral("_"), folder))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}
