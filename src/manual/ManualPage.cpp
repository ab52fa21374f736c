// SPDX-License-Identifier: GPL-3.0-or-later
#include "manual/ManualPage.h"

QString roffEscaped(const QString& text) {
    QString escaped;
    escaped.reserve(text.size() + 8);
    // One pass over the original characters, so the backslashes put in for a minus sign are not
    // escaped in turn.
    for (QChar c : text) {
        if (c == u'\\')
            escaped += QStringLiteral("\\e");
        else if (c == u'-')
            escaped += QStringLiteral("\\-");
        else
            escaped += c;
    }
    // Roff looks for a request at the start of a line, and \& is a mark of no width that moves the
    // dot away from it: ".ini" becomes "\&.ini". Just the start of the whole text is checked, so a
    // text is meant to be a single line.
    if (escaped.startsWith(u'.') || escaped.startsWith(u'\''))
        escaped.prepend(QStringLiteral("\\&"));
    return escaped;
}

ManualPage::ManualPage(const QString& title, int section, const QString& footer) {
    m_text = QStringLiteral(".TH \"%1\" %2 \"\" \"%3\" \"User Commands\"\n")
                 .arg(title.toUpper())
                 .arg(section)
                 .arg(roffEscaped(footer));
}

void ManualPage::heading(const QString& text) {
    // Capitals come before escaping: the other way round would turn the escape \e into \E.
    m_text += QStringLiteral(".SH \"%1\"\n").arg(roffEscaped(text.toUpper()));
}

void ManualPage::subheading(const QString& text) {
    m_text += QStringLiteral(".SS \"%1\"\n").arg(roffEscaped(text));
}

void ManualPage::paragraph(const QString& text) {
    m_text += QStringLiteral(".PP\n") + roffEscaped(text) + u'\n';
}

void ManualPage::boldLine(const QString& text) {
    m_text += QStringLiteral(".PP\n\\fB") + roffEscaped(text) + QStringLiteral("\\fR\n");
}

void ManualPage::item(const QString& term, const QString& text) {
    // .TP takes the next line as the term and what follows as its description, so the line break
    // after \fR is what divides them.
    m_text += QStringLiteral(".TP\n\\fB") + roffEscaped(term) + QStringLiteral("\\fR\n") +
              roffEscaped(text) + u'\n';
}

void ManualPage::example(const QString& line) {
    // .nf keeps the line from being refilled; .fi and .RE must follow, or the rest of the page
    // would stay unfilled and indented.
    m_text +=
        QStringLiteral(".PP\n.RS\n.nf\n") + roffEscaped(line) + QStringLiteral("\n.fi\n.RE\n");
}
