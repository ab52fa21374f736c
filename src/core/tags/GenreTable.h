// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The ID3v1 genre numbers: the published list (0 to 79) and its common extensions.
inline constexpr int kGenreCount = 148;
inline constexpr int kGenreOther = 12;

// The names of genres 0 to 147 in number order, for filling genre choosers.
const QStringList& genreNames();

// The number of the genre spelled exactly so (letter case counts), or -1; an empty
// name gives -1.
int genreIndex(QStringView name);

// The name of a genre number; "Other" for a number outside the table.
QString genreName(int genre);
