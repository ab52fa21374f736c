#include "FieldWriteCheck.h"

#include "core/batch/TagWriter.h"
#include "core/tags/LeadingTags.h"

#include <QFile>
#include <exception>

namespace {

constexpr qint64 kId3v1Size = 128;

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bytes behind the tag at the file's start; the whole file when it does not start
// with one that ends inside it.
QByteArray behindLeadingTag(const QByteArray& bytes) {
    const qint64 size =
        id3v2TagSize(QByteArrayView(bytes).first(qMin<qsizetype>(bytes.size(), 10)));
    return size > 0 && size <= bytes.size() ? bytes.mid(size) : bytes;
}

bool hasId3v1(const QByteArray& bytes) {
    return bytes.size() >= kId3v1Size && bytes.mid(bytes.size() - kId3v1Size, 3) == "TAG";
}

QString checkId3v2Write(const QByteArray& before, const QByteArray& after) {
    if (id3v2TagSize(QByteArrayView(after).first(qMin<qsizetype>(after.size(), 10))) == 0 &&
        after != before)
        return QStringLiteral("the written file does not start with an ID3v2 tag");
    const QByteArray kept = behindLeadingTag(after);
    // The old leading tag is replaced, or a new one goes in front of the whole file.
    if (kept != behindLeadingTag(before) && kept != before && after != before)
        return QStringLiteral("bytes behind the ID3v2 tag changed");
    return QString();
}

QString checkId3v1Write(const QByteArray& before, const QByteArray& after) {
    const qint64 front = before.size() - (hasId3v1(before) ? kId3v1Size : 0);
    if (after.left(front) != before.left(front))
        return QStringLiteral("bytes in front of the ID3v1.1 tag changed");
    if (after != before && (after.size() != front + kId3v1Size || !hasId3v1(after)))
        return QStringLiteral("the written file does not end with one ID3v1.1 tag");
    return QString();
}

} // namespace

FieldWriteCase FieldWriteCase::fromInput(const QByteArray& input) {
    FieldWriteCase write;
    const quint8 choice = input.size() > 0 ? quint8(input[0]) : 0;
    write.side = (choice & 0x80) ? TagSide::Id3v1 : TagSide::Id3v2;
    write.field = kTagFields[size_t(choice & 0x7F) % kTagFields.size()];
    const int length = (input.size() > 1 ? quint8(input[1]) : 0) * 37;
    switch (write.field) {
    case TagField::Year:
        write.text = length == 0 ? QString() : QStringLiteral("1999");
        break;
    case TagField::Track:
        write.text = length == 0 ? QString() : QString::number(length % 256);
        break;
    case TagField::Genre:
        write.text = length == 0 ? QString() : QStringLiteral("Rock");
        break;
    default:
        write.text = QStringLiteral("Zürich ").repeated(length / 7 + (length > 0));
        break;
    }
    write.file = input.mid(2);
    return write;
}

QString checkFieldWrite(const QString& path, const FieldWriteCase& write) {
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(write.file) != write.file.size())
            return QStringLiteral("cannot set up %1").arg(path);
    }
    try {
        writeTagFields(path, write.side, {FieldWrite{write.field, write.text}});
    } catch (const std::exception&) {
        // A refused or failed write must leave the file as it was.
        return fileBytes(path) == write.file ? QString()
                                             : QStringLiteral("a failed write changed the file");
    }
    const QByteArray after = fileBytes(path);
    return write.side == TagSide::Id3v2 ? checkId3v2Write(write.file, after)
                                        : checkId3v1Write(write.file, after);
}
