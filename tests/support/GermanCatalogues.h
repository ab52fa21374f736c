// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTranslator>
#include <initializer_list>
#include <memory>
#include <vector>

namespace fixtures {

// The programs' German catalogues ("quorvel-core", "quorvel-cli"), built into the test
// programs as into the programs, installed while the object lives; the tests see English
// again after it. Makes the QCoreApplication that translators need.
class GermanCatalogues {
public:
    explicit GermanCatalogues(std::initializer_list<const char*> catalogues);
    ~GermanCatalogues();
    GermanCatalogues(const GermanCatalogues&) = delete;
    GermanCatalogues& operator=(const GermanCatalogues&) = delete;

private:
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};

} // namespace fixtures
