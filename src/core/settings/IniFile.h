// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// A Windows initialisation file, as the private-profile functions read it: "[Section]"
// lines open sections, "key=value" lines follow, and the value is everything after the
// first "=" up to the line end, with no quoting or escaping. Section and key names match
// ignoring letter case; only the first section of a name is searched and the first
// occurrence of a key wins. Lines that are neither (comments) and keys this program does
// not know are kept and written back, so a file shared with another version survives.
class IniFile {
public:
    // Reads the whole file (CR LF or LF line ends, an optional UTF-8 byte order mark). A
    // missing file gives an empty document; false when the file exists but cannot be
    // read, with the document left empty.
    bool read(const QString& path, QString* error = nullptr);

    // Writes the whole document (LF line ends, UTF-8) to a temporary file that then
    // replaces the old one in one rename, creating the folder when it is missing. On
    // failure the old file is left as it was and false is returned.
    bool write(const QString& path, QString* error = nullptr) const;

    static IniFile fromBytes(const QByteArray& bytes);
    QByteArray toBytes() const;

    std::optional<QString> value(const QString& section, const QString& key) const;
    QString value(const QString& section, const QString& key, const QString& fallback) const;

    // Replaces the key's first occurrence in place, or adds the key at the end of its
    // section (the section at the end of the file when it is new). A line break in the
    // value would start a new line of the file, so each becomes a space.
    void setValue(const QString& section, const QString& key, const QString& value);

    friend bool operator==(const IniFile&, const IniFile&) = default;

private:
    struct Line {
        QString key;
        QString value;
        bool isEntry = true; // false: a line without "=", kept as it stands in `key`
        friend bool operator==(const Line&, const Line&) = default;
    };
    struct Section {
        QString name;
        bool hasHeader = true; // false only for lines before the first section header
        QList<Line> lines;
        friend bool operator==(const Section&, const Section&) = default;
    };

    void parseLine(QStringView line);
    const Section* findSection(const QString& name) const;

    QList<Section> m_sections;
};
