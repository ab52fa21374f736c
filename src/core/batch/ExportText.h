// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tags/TrackStore.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The tab-delimited text of exported list rows: every field in double quotes (inner
// quotes, tabs and line breaks written unchanged), separated by tabs, each line ending
// in CR LF.

// One line of the given fields.
QString exportLine(const QStringList& fields);
// The same line in UTF-8, appended to `out`: for a listing that prints a line per file,
// without a text in between.
void appendUtf8ExportLine(QByteArray& out, const QStringList& fields);

// The header line: the titles of the columns, in the given order. A column outside the
// list throws std::invalid_argument.
QString exportHeaderLine(TrackList list, const QList<int>& columns);

// The line of one row (an index into the list's row order): the texts its cells show.
QString exportRowLine(const TrackStore& store, TrackList list, qsizetype row,
                      const QList<int>& columns);

// The columns exported unless the user chose others: every column but "Status".
QList<int> defaultExportColumns(TrackList list);
