// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/lists/RowColours.h"

#include "GuiTestSupport.h"
#include "gui/pages/PictureView.h"
#include "gui/preview/PreviewDialog.h"

#include <QHeaderView>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QTableWidget>
#include <cmath>

using namespace guitest;

namespace {
// WCAG relative luminance and contrast ratio, worked out here on their own.
double linear(int channel) {
    // Scales the 8-bit channel to the range 0 to 1 that the formula works on.
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
// The three weights add up to 1, so black gives 0 and white gives 1.
double luminance(const QColor& c) {
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}
// The lighter colour is always put on top, so the order of the arguments does not matter. The
// result runs from 1 for equal colours to 1.05 / 0.05 = 21 for black on white.
double contrast(const QColor& a, const QColor& b) {
    const double x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// A fixed dark palette, so the tests do not depend on the desktop's theme. Its Base and Text are
// what rows without a tint are compared with; they have a contrast of about 13.
QPalette darkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
    p.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    p.setColor(QPalette::AlternateBase, QColor(0x2e, 0x2e, 0x2e));
    p.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0));
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

// What the list draws in a row: the background beside the text and the text colour the
// row asks for.
struct DrawnRow {
    // Taken from the painted picture, so it shows what the drawing really did with the colour.
    QColor background;
    // Taken from the model's ForegroundRole and not from pixels, where smoothed letter edges would
    // blur the value.
    QColor text;
};

// The picture has to be a grab of this list's viewport, because visualRect() gives its positions
// in viewport coordinates, and the row has to be in view.
DrawnRow drawnRow(TrackListView* list, const QImage& picture, int row) {
    TrackTableView* table = list->table();
    const QModelIndex index = list->model()->index(row, 0);
    // One pixel inside the cell's corner, clear of its edge and of the text.
    const QPoint corner = table->visualRect(index).topLeft() + QPoint(1, 1);
    // A row that gave no foreground would read as black here, the colour of a default QBrush.
    return {picture.pixelColor(corner),
            list->model()->data(index, Qt::ForegroundRole).value<QBrush>().color()};
}
} // namespace

// The lists' row colours under a light and a dark palette.
class RowColoursTest : public FolderWindowTest {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // One fixed style, so that the pixels compared do not vary with the platform's own.
        QApplication::setStyle(QStringLiteral("Fusion"));
        // Saved before any test changes the palette; cleanup() goes back to it.
        m_light = QApplication::palette();
    }
    void init() {
        newFolder();
        const auto tag = v1("Title", "Artist", "Album", "2001", 1);
        // Rows by name: an even tagged row, a plain tagged row, an even untagged row.
        writeMp3(m_dir->file("a.mp3"), &tag);
        // Row 1. Together with row 3 it shows the colours of a row that has a tag and no tint.
        writeMp3(m_dir->file("b.mp3"), &tag);
        // No tag is passed. This is row 2, so it is both even and untagged, which lets the tests
        // see which of the two colours wins.
        writeMp3(m_dir->file("c.mp3"));
        writeMp3(m_dir->file("d.mp3"), &tag);
        openWindow();
    }
    void cleanup() {
        closeWindow();
        // The palette belongs to the application and outlives the window, so without this a dark
        // one would still be set in the next test.
        QApplication::setPalette(m_light);
    }

    void aLightPaletteDrawsTheSettingsColoursExactly();
    void aDarkPaletteDrawsDarkReadableRows();
    void aDarkPaletteKeepsTheColoursTheUserPicked();
    void thePictureAndThePreviewTakeThePalettesColours();

private:
    // Paints the first list anew and returns the picture. Call it after each change of palette or
    // colours, as an earlier picture keeps the old ones.
    QImage paintedList() {
        TrackListView* list = (*m_w)->id3v1List();
        // A new application palette reaches the widgets through posted events.
        QCoreApplication::sendPostedEvents();
        // The highlight of a selected row would cover the colour that is to be measured.
        list->table()->clearSelection();
        return list->table()->viewport()->grab().toImage();
    }

    QPalette m_light;
};

void RowColoursTest::aLightPaletteDrawsTheSettingsColoursExactly() {
    QApplication::setPalette(QApplication::style()->standardPalette());
    const QImage picture = paintedList();
    TrackListView* list = (*m_w)->id3v1List();
    const ListColors saved = (*m_w)->settings().m_v1Colors;
    const DrawnRow even = drawnRow(list, picture, 0);
    // Compared with the converted setting and then with a literal colour, so a mistake in
    // fromColorRef() cannot hide by being on both sides.
    QCOMPARE(even.background, RowColours::fromColorRef(saved.evenBackground.value));
    QCOMPARE(even.background, QColor(0xe7, 0xf5, 0xff));
    QCOMPARE(even.text, RowColours::fromColorRef(saved.evenText.value));
    const DrawnRow untagged = drawnRow(list, picture, 2);
    // The untagged colour takes precedence over the even one, though row 2 is also an even row.
    QCOMPARE(untagged.background, QColor(0xe8, 0xe8, 0xe8));
    QCOMPARE(untagged.text, QColor(0xaf, 0x63, 0x50));
    // Row 1 has no tint and shows the palette's own base.
    QCOMPARE(drawnRow(list, picture, 1).background, QApplication::palette().color(QPalette::Base));
}

void RowColoursTest::aDarkPaletteDrawsDarkReadableRows() {
    QApplication::setPalette(darkPalette());
    const QImage picture = paintedList();
    TrackListView* list = (*m_w)->id3v1List();
    for (int row = 0; row < 4; ++row) {
        const DrawnRow drawn = drawnRow(list, picture, row);
        // Lightness runs from 0 to 255, so this asks for the darker half. The light defaults, such
        // as 0xe8e8e8 at 232, would fail.
        QVERIFY2(drawn.background.lightness() < 128,
                 qPrintable(QStringLiteral("row %1: %2").arg(row).arg(drawn.background.name())));
        // 4.5 is the least contrast WCAG level AA accepts for text of normal size.
        QVERIFY2(contrast(drawn.background, drawn.text) >= 4.5,
                 qPrintable(QStringLiteral("row %1: %2 on %3")
                                .arg(row)
                                .arg(drawn.text.name(), drawn.background.name())));
    }
    // Plain rows are the palette's own; the tinted ones keep their hue.
    QCOMPARE(drawnRow(list, picture, 1).background, darkPalette().color(QPalette::Base));
    QCOMPARE(drawnRow(list, picture, 1).text, darkPalette().color(QPalette::Text));
    const QColor even = drawnRow(list, picture, 0).background;
    // The light tint has hue 205: blue is its highest channel, and 240 - 60 * 14 / 24 = 205. A few
    // degrees are allowed because a dark shade has less room in its 8-bit channels to hold a hue
    // exactly.
    QVERIFY(std::abs(even.hslHue() - QColor(0xe7, 0xf5, 0xff).hslHue()) <= 3);
    // Back to a light palette, the defaults are back exactly.
    QApplication::setPalette(QApplication::style()->standardPalette());
    // Needs a new grab, which also delivers the palette change; `picture` still holds the dark
    // rows.
    QCOMPARE(drawnRow(list, paintedList(), 0).background, QColor(0xe7, 0xf5, 0xff));
}

void RowColoursTest::aDarkPaletteKeepsTheColoursTheUserPicked() {
    QApplication::setPalette(darkPalette());
    TrackListView* list = (*m_w)->id3v1List();
    ListColors picked;
    // Colours that differ from the defaults count as the user's choice and must be drawn
    // unchanged, without the adapting that the dark palette brings to the defaults.
    picked.evenBackground = ColorRef::fromRgb(0x203040);
    picked.evenText = ColorRef::fromRgb(0xffff80);
    // "Don't Use Colors" for untagged rows: the palette's base and text.
    picked.noTagBackground = ColorRef{0xFFFFFF};
    // White with black text is how "no colours" is stored, so neither value may reach the screen
    // as it is.
    picked.noTagText = ColorRef{0};
    list->setColours(picked);
    const QImage picture = paintedList();
    QCOMPARE(drawnRow(list, picture, 0).background, QColor(0x20, 0x30, 0x40));
    QCOMPARE(drawnRow(list, picture, 0).text, QColor(0xff, 0xff, 0x80));
    // Row 2 falls back to the palette and not to the even colours picked above, although it is an
    // even row.
    QCOMPARE(drawnRow(list, picture, 2).background, darkPalette().color(QPalette::Base));
    QCOMPARE(drawnRow(list, picture, 2).text, darkPalette().color(QPalette::Text));
}

void RowColoursTest::thePictureAndThePreviewTakeThePalettesColours() {
    QApplication::setPalette(darkPalette());
    QCoreApplication::sendPostedEvents();
    // No picture: the blank square in the palette's base colour.
    PictureView view;
    view.resize(200, 200);
    view.showPicture({});
    const QImage picture = view.grab().toImage();
    // The middle of pictureRect() lies inside the square itself, away from any margin the view
    // leaves around it.
    QCOMPARE(picture.pixelColor(view.pictureRect().center()), darkPalette().color(QPalette::Base));

    // The preview's marks stay readable on the dark base.
    PlanReview conflict{PlanVerdict::Conflict, QStringLiteral("the name is taken")};
    PlanReview unchanged{PlanVerdict::Unchanged, {}};
    PreviewDialog preview(QStringLiteral("Rename Files"), QStringLiteral("New name"),
                          {{QStringLiteral("a.mp3"), QStringLiteral("b.mp3"), conflict},
                           {QStringLiteral("c.mp3"), QStringLiteral("c.mp3"), unchanged}});
    for (int row = 0; row < 2; ++row) {
        // The item needs a foreground of its own: an unset one reads as black, which has a
        // contrast of only about 1.35 against this base.
        const QColor text = preview.table()->item(row, 0)->foreground().color();
        QVERIFY2(contrast(text, darkPalette().color(QPalette::Base)) >= 4.5,
                 qPrintable(text.name()));
    }
}

QTEST_MAIN(RowColoursTest)
#include "RowColoursTest.moc"
