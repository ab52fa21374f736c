// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GermanCatalogues.h"

#include "support/LocalHttpServer.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace fixtures {

// Loads each named catalogue from the compiled-in resources as "<name>_de", installs it in the
// application and holds on to it, so that the destructor can take it out again. The application
// object has to exist before the first installation.
GermanCatalogues::GermanCatalogues(std::initializer_list<const char*> catalogues) {
    ensureCoreApplication();
    for (const char* name : catalogues) {
        auto translator = std::make_unique<QTranslator>();
        // A catalogue that does not load fails the test, but the loop still goes on to the next.
        EXPECT_TRUE(translator->load(QLatin1String(name) + QStringLiteral("_de"),
                                     QStringLiteral(":/quorvel/i18n")))
            << name;
        QCoreApplication::installTranslator(translator.get());
        m_translators.push_back(std::move(translator));
    }
}

GermanCatalogues::~GermanCatalogues() {
    // The members are destroyed after this body, so each translator is still alive while it is
    // removed.
    for (const auto& translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
}

} // namespace fixtures
