#include "core/base/FileError.h"
#include "core/io/FileAttributes.h"
#include "core/io/RawFile.h"
#include "core/io/SafeWrite.h"
#include "core/tags/Id3v2Access.h"
#include "core/tags/Id3v2Header.h"
#include "core/tags/Id3v2TagBytes.h"

#include <QRegularExpression>
#include <functional>
#include <stdexcept>
#include <taglib/attachedpictureframe.h>
#include <taglib/commentsframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/textidentificationframe.h>
#include <taglib/unsynchronizedlyricsframe.h>

namespace {

using TagLib::ID3v2::Frame;
using TagLib::ID3v2::Tag;

// Room left for later edits when the tag has to move the audio anyway.
constexpr qint64 kGrowthPadding = 4096;
const TagLib::ByteVector kLanguage("XXX", 3);

bool fitsLatin1(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

TagLib::String::Type encodingFor(const QString& text, int version) {
    if (fitsLatin1(text))
        return TagLib::String::Latin1;
    return version == 4 ? TagLib::String::UTF8 : TagLib::String::UTF16;
}

// Removes the frames `matches` accepts; true when there was one.
bool removeFrames(Tag& tag, const char* id, const std::function<bool(Frame*)>& matches) {
    const TagLib::ID3v2::FrameList frames = tag.frameList(id);
    bool removed = false;
    for (Frame* frame : frames) {
        if (matches(frame)) {
            tag.removeFrame(frame);
            removed = true;
        }
    }
    return removed;
}

bool removeAll(Tag& tag, std::initializer_list<const char*> ids) {
    bool removed = false;
    for (const char* id : ids)
        removed |= removeFrames(tag, id, [](Frame*) { return true; });
    return removed;
}

void addText(Tag& tag, const char* id, const QString& text, int version) {
    auto* frame = new TagLib::ID3v2::TextIdentificationFrame(TagLib::ByteVector(id, 4),
                                                             encodingFor(text, version));
    frame->setText(toTagString(text));
    tag.addFrame(frame);
}

// A comment (COMM) or lyrics (USLT) frame: language, empty description, text.
template <typename LanguageFrame>
void addLanguageFrame(Tag& tag, const QString& text, int version) {
    auto* frame = new LanguageFrame(encodingFor(text, version));
    frame->setLanguage(kLanguage);
    frame->setText(toTagString(text));
    tag.addFrame(frame);
}

bool hasEmptyDescription(Frame* frame) {
    const auto* comment = dynamic_cast<TagLib::ID3v2::CommentsFrame*>(frame);
    return comment && comment->description().isEmpty();
}

// A date that TagLib splits losslessly into the v2.3 TYER, TDAT and TIME frames.
bool isSplittableDate(const QString& text) {
    static const QRegularExpression date(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}(T\\d{2}:\\d{2})?$"));
    return date.match(text).hasMatch();
}

// Any other year text goes to TYER as typed, so that no part of it is cut off.
const char* yearFrameFor(const QString& text, int version) {
    return version == 4 || isSplittableDate(text) ? "TDRC" : "TYER";
}

bool applyField(Tag& tag, Id3v2Field field, const QString& text, int version) {
    bool removed = false;
    const char* written = nullptr;
    switch (field) {
    case Id3v2Field::Title:
        removed = removeAll(tag, {"TIT2"});
        written = "TIT2";
        break;
    case Id3v2Field::Artist:
        removed = removeAll(tag, {"TPE1", "TPE2", "TPE3", "TCOM"});
        written = "TPE1";
        break;
    case Id3v2Field::Album:
        removed = removeAll(tag, {"TALB"});
        written = "TALB";
        break;
    case Id3v2Field::Year:
        // In v2.3 the day and time belong to the year they were written with.
        removed = version == 4 ? removeAll(tag, {"TDRC", "TYER"})
                               : removeAll(tag, {"TYER", "TDRC", "TDAT", "TIME"});
        written = yearFrameFor(text, version);
        break;
    case Id3v2Field::Track:
        removed = removeAll(tag, {"TRCK"});
        written = "TRCK";
        break;
    case Id3v2Field::Genre:
        removed = removeAll(tag, {"TCON"});
        written = "TCON";
        break;
    case Id3v2Field::Comment: {
        removed = removeFrames(tag, "COMM", hasEmptyDescription);
        if (text.isEmpty())
            return removed;
        addLanguageFrame<TagLib::ID3v2::CommentsFrame>(tag, text, version);
        return true;
    }
    }
    if (text.isEmpty())
        return removed;
    addText(tag, written, text, version);
    return true;
}

bool hasPictureType(Frame* frame, int type) {
    const auto* picture = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame*>(frame);
    return picture && int(picture->type()) == type;
}

bool removeFirstPicture(Tag& tag, int type) {
    bool done = false;
    return removeFrames(tag, "APIC", [&](Frame* frame) {
        if (done || !hasPictureType(frame, type))
            return false;
        done = true;
        return true;
    });
}

void checkPictureType(int type) {
    if (type < 0 || type > 20)
        throw std::invalid_argument("picture type out of range");
}

QByteArray padded(QByteArray tag, int version, qint64 length) {
    tag.resize(length, '\0');
    tag.replace(0, kId3v2HeaderSize, id3v2Header(version, length));
    return tag;
}

// Parses the file's tag, lets `edit` change it and saves it when `edit` reports a
// change. Only the tag's own bytes are ever replaced.
void editTag(const QString& path, const std::function<bool(Tag&, int version)>& edit) {
    clearAttributes(path);
    RawFile file(path, RawFile::Mode::ReadWrite);
    const qint64 fileSize = file.size();
    const Id3v2Extent old = locateId3v2Tag(file.readUpTo(0, kId3v2HeaderSize));
    // Rewriting a tag whose header lies would move or overwrite bytes it does not own.
    if (old.kind == Id3v2Extent::Kind::Broken)
        throw FileError(kCauseGeneric, -1, path);
    if (old.kind == Id3v2Extent::Kind::Valid && old.length > fileSize)
        throw FileError(kCauseEndOfFile, -1, path);
    const bool hadTag = old.kind == Id3v2Extent::Kind::Valid;

    Id3v2TagBytes parsed(hadTag ? file.readAt(0, old.length) : QByteArray(),
                         Id3v2TagBytes::Frames::AsStored);
    const int version = old.majorVersion == 4 ? 4 : 3;
    if (!edit(parsed.tag(), version))
        return;
    if (!hadTag && parsed.tag().frameList().isEmpty())
        return;

    const QByteArray rendered = parsed.render(version);
    if (rendered.size() + kGrowthPadding > kId3v2MaxLength)
        throw std::length_error("the ID3v2 tag would exceed 256 MiB");
    if (hadTag && rendered.size() <= old.length) {
        file.writeAt(0, padded(rendered, version, old.length));
        return;
    }
    replaceLeadingBytes(path, hadTag ? old.length : 0,
                        padded(rendered, version, rendered.size() + kGrowthPadding));
}

} // namespace

void writeId3v2Fields(const QString& path, const QList<Id3v2FieldText>& fields) {
    editTag(path, [&](Tag& tag, int version) {
        bool changed = false;
        for (const Id3v2FieldText& field : fields)
            changed |= applyField(tag, field.field, field.text, version);
        return changed;
    });
}

void writeId3v2Field(const QString& path, Id3v2Field field, const QString& text) {
    writeId3v2Fields(path, {Id3v2FieldText{field, text}});
}

void writeId3v2Lyrics(const QString& path, const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    const QString lyrics = text.first(end);
    editTag(path, [&](Tag& tag, int version) {
        const bool removed = removeAll(tag, {"USLT"});
        if (lyrics.isEmpty())
            return removed;
        addLanguageFrame<TagLib::ID3v2::UnsynchronizedLyricsFrame>(tag, lyrics, version);
        return true;
    });
}

void writeId3v2Picture(const QString& path, const Id3v2PictureData& picture) {
    checkPictureType(picture.type);
    if (picture.data.isEmpty())
        return;
    editTag(path, [&](Tag& tag, int version) {
        removeFirstPicture(tag, picture.type);
        auto* frame = new TagLib::ID3v2::AttachedPictureFrame();
        frame->setTextEncoding(encodingFor(picture.description, version));
        frame->setMimeType(toTagString(pictureMimeType(picture.data, picture.mimeType)));
        frame->setType(TagLib::ID3v2::AttachedPictureFrame::Type(picture.type));
        frame->setDescription(toTagString(picture.description));
        frame->setPicture(
            TagLib::ByteVector(picture.data.constData(), unsigned(picture.data.size())));
        tag.addFrame(frame);
        return true;
    });
}

void removeId3v2Lyrics(const QString& path) {
    editTag(path, [](Tag& tag, int) { return removeAll(tag, {"USLT"}); });
}

void removeId3v2Comments(const QString& path) {
    editTag(path, [](Tag& tag, int) { return removeAll(tag, {"COMM"}); });
}

void removeId3v2Pictures(const QString& path) {
    editTag(path, [](Tag& tag, int) { return removeAll(tag, {"APIC"}); });
}

void removeId3v2Picture(const QString& path, int type) {
    checkPictureType(type);
    editTag(path, [&](Tag& tag, int) { return removeFirstPicture(tag, type); });
}

QString pictureMimeType(const QByteArray& data, const QString& given) {
    if (data.startsWith("\xFF\xD8\xFF"))
        return QStringLiteral("image/jpeg");
    if (data.startsWith("\x89PNG\r\n\x1A\n"))
        return QStringLiteral("image/png");
    return given;
}
