// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/IniFile.h"

#include "core/base/FileError.h"
#include "core/io/AtomicFile.h"
#include "core/settings/IniEncoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <iterator>

namespace {

// Holds an initialisation file as a list of sections with their lines, and answers lookups and
// edits from that list. Reading decodes the bytes, cuts the text at line feeds and hands each line
// to parseLine, which adds to the last section, so lines must arrive in file order. Lookups and
// edits compare names without regard to case and skip lines that stand before the first header. An
// edit stays in memory until write renders the whole list and replaces the file.
bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The section name of a "[Section]" line (text after the last "]" is ignored), or
// nothing for any other line.
std::optional<QString> sectionHeader(QStringView trimmedLine) {
    if (!trimmedLine.startsWith(u'['))
        return std::nullopt;
    // The last bracket closes the name, so "[a]b]c" gives "a]b". Since position 0 holds "[", a
    // bracket found here is at 1 or later and the length below cannot be negative.
    const qsizetype close = trimmedLine.lastIndexOf(u']');
    if (close < 0)
        return std::nullopt;
    return trimmedLine.sliced(1, close - 1).trimmed().toString();
}

QString withoutLineBreaks(QString value) {
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    return value;
}

} // namespace

IniFile IniFile::fromBytes(const QByteArray& bytes) {
    IniFile file;
    const QString text = decodeIniBytes(bytes);
    for (QStringView line : QStringView(text).split(u'\n')) {
        // Values are stored untrimmed, so a carriage return left here would become part of the
        // value.
        if (line.endsWith(u'\r'))
            line.chop(1);
        file.parseLine(line);
    }
    return file;
}

void IniFile::parseLine(QStringView line) {
    const QStringView trimmed = line.trimmed();
    if (trimmed.isEmpty())
        return;
    // A repeated name opens another section instead of joining the first, which keeps both in
    // place when the file is written back.
    if (const std::optional<QString> name = sectionHeader(trimmed)) {
        m_sections.append(Section{*name, true, {}});
        return;
    }
    if (m_sections.isEmpty())
        m_sections.append(Section{QString(), false, {}});

    Line entry;
    // The untrimmed line is split, at its first "=" only: " Key = a=b" gives the key "Key" and the
    // value " a=b", leading space included.
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) {
        entry.key = trimmed.toString();
        entry.isEntry = false;
    } else {
        entry.key = line.first(equals).trimmed().toString();
        entry.value = line.sliced(equals + 1).toString();
    }
    m_sections.last().lines.append(entry);
}

QByteArray IniFile::toBytes() const {
    QString text;
    for (const Section& section : m_sections) {
        if (section.hasHeader) {
            // Parsing drops blank lines, so this separator does not pile up over repeated loads
            // and saves.
            if (!text.isEmpty())
                text += u'\n';
            text += u'[' + section.name + QStringLiteral("]\n");
        }
        for (const Line& line : section.lines)
            text += line.isEntry ? line.key + u'=' + line.value + u'\n' : line.key + u'\n';
    }
    return encodeIniText(text);
}

bool IniFile::read(const QString& path, QString* error) {
    // Cleared before anything can fail, so a missing or unreadable file leaves no old sections
    // behind.
    m_sections.clear();
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    *this = fromBytes(file.readAll());
    return true;
}

bool IniFile::write(const QString& path, QString* error) const {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error =
                QCoreApplication::translate("IniFile", "Cannot create the folder %1").arg(folder);
        return false;
    }
    try {
        writeFileAtomically(path, toBytes());
    } catch (const FileError& e) {
        if (error)
            *error = QString::fromStdString(e.what());
        return false;
    }
    return true;
}

const IniFile::Section* IniFile::findSection(const QString& name) const {
    for (const Section& section : m_sections) {
        // Without the header test, an empty section name would match the lines before the first
        // header.
        if (section.hasHeader && sameName(section.name, name))
            return &section;
    }
    return nullptr;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const {
    const Section* found = findSection(section);
    if (!found)
        return std::nullopt;
    for (const Line& line : found->lines) {
        if (line.isEntry && sameName(line.key, key))
            return line.value;
    }
    return std::nullopt;
}

QString IniFile::value(const QString& section, const QString& key, const QString& fallback) const {
    return value(section, key).value_or(fallback);
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value) {
    // Picks the same section and key as value() does, so the line changed is the one a later
    // lookup returns.
    auto sectionIt = std::find_if(m_sections.begin(), m_sections.end(), [&](const Section& s) {
        return s.hasHeader && sameName(s.name, section);
    });
    if (sectionIt == m_sections.end()) {
        m_sections.append(Section{section, true, {}});
        // Appending may move the list's storage, so the iterator has to be taken anew.
        sectionIt = std::prev(m_sections.end());
    }
    QList<Line>& lines = sectionIt->lines;
    auto lineIt = std::find_if(lines.begin(), lines.end(), [&](const Line& line) {
        return line.isEntry && sameName(line.key, key);
    });
    if (lineIt != lines.end())
        lineIt->value = withoutLineBreaks(value);
    else
        lines.append(Line{key, withoutLineBreaks(value), true});
}
