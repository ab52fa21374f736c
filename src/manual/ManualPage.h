// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A manual page in the man(7) macros. Every text given is plain text; the page escapes
// what roff would read as markup.
class ManualPage {
public:
    // `title` is the program's name, `footer` the program and version ("Quorvel 0.1.0").
    ManualPage(const QString& title, int section, const QString& footer);

    void heading(const QString& text);    // .SH
    void subheading(const QString& text); // .SS
    void paragraph(const QString& text);
    // A line in bold, such as a command's synopsis.
    void boldLine(const QString& text);
    // A term in bold with its description indented below it, as for an option.
    void item(const QString& term, const QString& text);
    // A command line, indented and kept as it is.
    void example(const QString& line);

    const QString& text() const { return m_text; }

private:
    QString m_text;
};

// `text` as roff reads it literally: backslashes and minus signs escaped, and a leading
// dot or apostrophe kept from starting a request.
QString roffEscaped(const QString& text);
