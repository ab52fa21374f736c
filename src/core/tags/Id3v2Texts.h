// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// How ID3v2 field values read as texts and back: the rules the lists, the pages and every
// writer share, so that a text shown and written back unchanged means the same values.

// Several values of one text frame shown as one text: "piman / jzig".
QString joinFrameValues(const QStringList& values);
// The values of a text typed over a field that held several; a text without the
// separator is one value.
QStringList splitFrameValues(const QString& text);

// A genre frame's values as shown: "(n)", "(n)Text" and a bare "n" become the genre's
// name, "RX" and "CR" "Remix" and "Cover"; names repeated by a refinement appear once.
QString id3v2GenreText(const QStringList& values);

// A date as ID3v2.4 writes it ("2004", "2004-05", "2004-05-06", "2004-05-06T12:30",
// "2004-05-06T12:30:15"), split into its parts; none when the text is not one.
struct Id3v2Date {
    QString year, month, day, hour, minute, second; // empty when not given
};
std::optional<Id3v2Date> parseId3v2Date(const QString& text);

// Why a track or year text cannot be written to an ID3v2 tag; none when it can. The empty
// text can always be written: it removes the field.
std::optional<QString> id3v2TrackProblem(const QString& text);
std::optional<QString> id3v2YearProblem(const QString& text);
// The same for an ID3v2.3 tag, which holds a year in TYER, the day and month in TDAT and
// the time of day in TIME, and so neither a month without its day nor seconds.
std::optional<QString> id3v23YearProblem(const QString& text);
