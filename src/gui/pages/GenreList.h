#pragma once

#include <QStringList>

// The genre names of the ID3v1.1 table, as the genre boxes of the edit pages list them.
QStringList genreTableNames();
// The table number of a genre name (exact, ignoring case); -1 for an empty or unknown name.
int genreIndexOf(const QString& name);
