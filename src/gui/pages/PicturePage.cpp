// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/pages/PicturePage.h"

#include "gui/pages/PictureView.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

// Shows an image from a tag or a picture file beside its type, description and buttons, and holds
// its bytes for others to read. Both show methods store the data and format and end in showData,
// which has the view decode them and then words the size label. Button clicks, type choices and
// dropped files leave as signals; the page reads and writes no file itself. The type entries carry
// their number as item data, which pictureType and choosePictureType go by.
PicturePage::PicturePage(QWidget* parent)
    : QWidget(parent), m_view(new PictureView(this)), m_typeBox(new QComboBox(this)),
      m_description(new QLineEdit(this)), m_sizeLabel(new QLabel(this)) {
    setObjectName(QStringLiteral("picturePage"));
    setAcceptDrops(true);
    m_sizeLabel->setObjectName(QStringLiteral("pictureSizeLabel"));
    m_typeBox->setObjectName(QStringLiteral("pictureTypeBox"));
    m_description->setObjectName(QStringLiteral("pictureDescriptionEdit"));

    // The box lists the names in alphabetical order, each with its number.
    const QStringList names = typeNames();
    for (int type = 0; type < names.size(); ++type)
        m_typeBox->addItem(names[type], type);
    // Sorting moves each entry together with its number, so a row index is not a type: in English
    // the box starts with type 1, the 32x32 icon, and "Other", type 0, comes further down.
    m_typeBox->model()->sort(0);
    choosePictureType(0);
    connect(m_typeBox, &QComboBox::activated, this, [this] { Q_EMIT typeChosen(pictureType()); });

    auto* side = new QVBoxLayout;
    side->addWidget(makeButton(QT_TR_NOOP("Open Picture"), "openPictureButton"));
    side->addWidget(makeButton(QT_TR_NOOP("Load Picture"), "loadPictureButton"));
    side->addWidget(makeButton(QT_TR_NOOP("Remove Picture"), "removePictureButton"));
    auto* typeLabel = new QLabel(tr("Picture Type"));
    typeLabel->setBuddy(m_typeBox);
    m_typeBox->setAccessibleName(tr("Picture Type"));
    side->addWidget(typeLabel);
    side->addWidget(m_typeBox);
    auto* descriptionLabel = new QLabel(tr("Picture Description"));
    descriptionLabel->setBuddy(m_description);
    m_description->setAccessibleName(tr("Picture Description"));
    side->addWidget(descriptionLabel);
    side->addWidget(m_description);
    side->addStretch(1);
    side->addWidget(m_sizeLabel);

    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(6, 6, 6, 6);
    box->addWidget(m_view, 1);
    box->addLayout(side, 1);

    // The buttons are found by the object names given to makeButton, so a name changed in one
    // place only would leave its signal unconnected.
    connect(findChild<QPushButton*>(QStringLiteral("openPictureButton")), &QPushButton::clicked,
            this, &PicturePage::openRequested);
    connect(findChild<QPushButton*>(QStringLiteral("loadPictureButton")), &QPushButton::clicked,
            this, &PicturePage::loadRequested);
    connect(findChild<QPushButton*>(QStringLiteral("removePictureButton")), &QPushButton::clicked,
            this, &PicturePage::removeRequested);
}

// The position in the list is the type number, so "Cover (front)" is 3 and "Publisher/Studio
// logotype" is 20; moving or inserting an entry would shift the numbers after it.
QStringList PicturePage::typeNames() {
    const QStringList names = {
        tr("Other"),
        tr("32x32 pixels 'file icon' (PNG only)"),
        tr("Other file icon"),
        tr("Cover (front)"),
        tr("Cover (back)"),
        tr("Leaflet page"),
        tr("Media (e.g. lable side of CD)"),
        tr("Lead artist/lead performer/soloist"),
        tr("Artist/performer"),
        tr("Conductor"),
        tr("Band/Orchestra"),
        tr("Composer"),
        tr("Lyricist/text writer"),
        tr("Recording Location"),
        tr("During recording"),
        tr("During performance"),
        tr("Movie/video screen capture"),
        tr("A bright coloured fish"),
        tr("Illustration"),
        tr("Band/artist logotype"),
        tr("Publisher/Studio logotype"),
    };
    return names;
}

QPushButton* PicturePage::makeButton(const char* text, const char* name) {
    auto* button = new QPushButton(tr(text), this);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

void PicturePage::showTagPicture(const QString& path, const QByteArray& data, const QString& format,
                                 const QString& description) {
    m_filePath = path;
    m_pictureFile.clear();
    m_data = data;
    m_format = format;
    m_description->setText(description);
    showData();
}

void PicturePage::showPictureFile(const QString& pictureFile, const QByteArray& data) {
    m_pictureFile = pictureFile;
    m_data = data;
    const QString name = QFileInfo(pictureFile).fileName();
    m_format = name.right(4);
    showData();
}

void PicturePage::showData() {
    const bool decoded = m_view->showPicture(m_data);
    const QLocale locale;
    // Empty data is tested first because the view reports success for it and holds its blank
    // square, which would otherwise be described as 170 x 170 pixels.
    if (m_data.isEmpty()) {
        m_sizeLabel->setText(tr("No picture"));
    } else if (!decoded) {
        m_sizeLabel->setText(
            tr("%1 bytes, not an image that can be shown").arg(locale.toString(m_data.size())));
    } else {
        const QSize size = m_view->image().size();
        m_sizeLabel->setText(tr("%1 x %2 pixels, %3 bytes")
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(locale.toString(m_data.size())));
    }
}

void PicturePage::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // Leaving the event unaccepted refuses the drag, so no drop follows for several files, a web
    // address or dragged text.
    if (urls.size() == 1 && urls.first().isLocalFile())
        event->acceptProposedAction();
}

void PicturePage::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return;
    event->acceptProposedAction();
    Q_EMIT pictureFileDropped(urls.first().toLocalFile());
}

void PicturePage::clear() {
    // Passing the current path keeps the page tied to its file while the picture, format and
    // description are emptied.
    showTagPicture(m_filePath, {}, {}, {});
    choosePictureType(0);
}

QString PicturePage::description() const {
    return m_description->text();
}

int PicturePage::pictureType() const {
    return m_typeBox->currentData().toInt();
}

// A number that is not in the box gives index -1: no entry is shown, and pictureType then returns
// 0 from the missing data. The blocker keeps the box's index signals quiet, as code and not the
// user sets the type here.
void PicturePage::choosePictureType(int type) {
    const QSignalBlocker quiet(m_typeBox);
    m_typeBox->setCurrentIndex(m_typeBox->findData(type));
}
