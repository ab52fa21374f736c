#pragma once

#include <QList>
#include <QString>

// The saved layout of a list's columns: the display order and each column's width,
// kept as decimal numbers each followed by a comma ("0,22,1,2,").
namespace columnlayout {

QString formatNumbers(const QList<int>& numbers);

// The order as saved, or an empty list when it is empty, short, malformed or not a
// permutation of 0..count-1 (the default order then stays).
QList<int> parseOrder(const QString& text, int count);

// The widths read from the front of the text, up to `count`; reading stops at the first
// missing comma or empty item. Each width is taken modulo 65536.
QList<int> parseWidths(const QString& text, int count);

} // namespace columnlayout
