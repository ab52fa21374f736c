/*
 * Supplies a fixed list of genre names and finds a name's number by its position there, so
 * reordering the list changes the numbers.
 */
#include "gui/pages/GenreList.h"

// Placeholder until the ID3v1.1 library lands.
QStringList genreTableNames() {
    return {QStringLiteral("Blues"),  QStringLiteral("Classic Rock"), QStringLiteral("Country"),
            QStringLiteral("Dance"),  QStringLiteral("Disco"),        QStringLiteral("Funk"),
            QStringLiteral("Grunge"), QStringLiteral("Hip-Hop"),      QStringLiteral("Jazz"),
            QStringLiteral("Metal"),  QStringLiteral("New Age"),      QStringLiteral("Oldies"),
            QStringLiteral("Other"),  QStringLiteral("Pop"),          QStringLiteral("R&B")};
}

int genreIndexOf(const QString& name) {
    if (name.isEmpty())
        return -1;
    const QStringList names = genreTableNames();
    for (int i = 0; i < names.size(); ++i) {
        // The whole name must match: "jazz" gives 8, while "Jaz" or a name not listed gives -1.
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}
