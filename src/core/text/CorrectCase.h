// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text/CaseWordLists.h"

#include <QString>

// Title case for tag fields and file names: underscores and "%20" become spaces, space
// runs collapse, a capital follows each case symbol and each space, and then the word
// lists act on every word (prefixes, then lower-case words, then upper-case words). The
// first character is always a capital.
QString correctCase(const QString& text, const CaseWordLists& lists);
