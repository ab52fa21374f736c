// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/base/FileError.h"
#include "core/base/InputError.h"
#include "core/io/FileAttributes.h"
#include "core/io/FileBytes.h"
#include "core/io/RawFile.h"
#include "core/io/SafeWrite.h"
#include "core/io/WriteLock.h"
#include "core/tags/Id3v2Access.h"
#include "core/tags/Id3v2Header.h"
#include "core/tags/Id3v2SizeCheck.h"
#include "core/tags/Id3v2StoredTexts.h"
#include "core/tags/Id3v2TagBytes.h"
#include "core/tags/Id3v2Texts.h"

#include <QCoreApplication>
#include <functional>
#include <stdexcept>
#include <taglib/attachedpictureframe.h>
#include <taglib/commentsframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/textidentificationframe.h>
#include <taglib/uniquefileidentifierframe.h>
#include <taglib/unsynchronizedlyricsframe.h>

namespace {

using TagLib::ID3v2::Frame;
using TagLib::ID3v2::Tag;

// Room left for later edits when the tag has to move the audio anyway.
constexpr qint64 kGrowthPadding = 4096;
// What an edit reads of the file first.
constexpr qint64 kFirstRead = 4096;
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

TagLib::StringList toTagStrings(const QStringList& values) {
    TagLib::StringList list;
    for (const QString& value : values)
        list.append(toTagString(value));
    return list;
}

// The frame keeps its encoding unless the new text needs more than Latin-1 offers.
template <typename TextFrame> void fitEncoding(TextFrame* frame, const QString& text, int version) {
    if (frame->textEncoding() == TagLib::String::Latin1 && !fitsLatin1(text))
        frame->setTextEncoding(encodingFor(text, version));
}

// Replaces the values of the text frame `id`, keeping the frame itself (its flags, its
// encoding where the text allows). A v2.4 frame that held several values takes the text
// apart at the separator again; an empty text removes the frame.
bool setTextFrame(Tag& tag, const char* id, const QString& text, int version) {
    const TagLib::ID3v2::FrameList frames = tag.frameList(id);
    if (text.isEmpty())
        return removeAll(tag, {id});
    auto* first = frames.isEmpty()
                      ? nullptr
                      : dynamic_cast<TagLib::ID3v2::TextIdentificationFrame*>(frames.front());
    if (!first) {
        removeAll(tag, {id});
        addText(tag, id, text, version);
        return true;
    }
    // A second copy of the frame would go on showing its old value to other readers.
    for (Frame* extra : frames) {
        if (extra != first)
            tag.removeFrame(extra);
    }
    const bool several = version == 4 && first->fieldList().size() > 1;
    first->setText(toTagStrings(several ? splitFrameValues(text) : QStringList{text}));
    fitEncoding(first, text, version);
    return true;
}

TagLib::ID3v2::CommentsFrame* asPlainComment(Frame* frame) {
    auto* comment = dynamic_cast<TagLib::ID3v2::CommentsFrame*>(frame);
    return comment && comment->description().isEmpty() ? comment : nullptr;
}

// The comment shown is the first without a description: a new text replaces its text
// and keeps its language; comments with descriptions belong to other programs.
bool setComment(Tag& tag, const QString& text, int version) {
    if (text.isEmpty())
        return removeFrames(tag, "COMM", [](Frame* f) { return asPlainComment(f) != nullptr; });
    for (Frame* frame : tag.frameList("COMM")) {
        if (auto* comment = asPlainComment(frame)) {
            comment->setText(toTagString(text));
            fitEncoding(comment, text, version);
            return true;
        }
    }
    addLanguageFrame<TagLib::ID3v2::CommentsFrame>(tag, text, version);
    return true;
}

// v2.4 keeps the date as typed in TDRC; v2.3 keeps the year in TYER, day and month in
// TDAT ("DDMM") and the time in TIME ("HHMM"). Frames of the other version's form go.
bool setYear(Tag& tag, const QString& text, int version) {
    if (version == 4) {
        const bool removed = removeAll(tag, {"TYER", "TDAT", "TIME"});
        return setTextFrame(tag, "TDRC", text, version) || removed;
    }
    const bool removed = removeAll(tag, {"TYER", "TDAT", "TIME", "TDRC"});
    const std::optional<Id3v2Date> date = parseId3v2Date(text);
    if (!date)
        return removed;
    addText(tag, "TYER", date->year, version);
    if (!date->day.isEmpty())
        addText(tag, "TDAT", date->day + date->month, version);
    if (!date->minute.isEmpty())
        addText(tag, "TIME", date->hour + date->minute, version);
    return true;
}

// The year and the comment have rules of their own; every other field is the values of
// the frame it is shown from. The artist is TPE1 alone: the band, conductor and composer
// frames stay, as they only stand in for a lead artist the file does not have.
bool applyField(Tag& tag, TagField field, const QString& text, int version) {
    if (field == TagField::Year)
        return setYear(tag, text, version);
    if (field == TagField::Comment)
        return setComment(tag, text, version);
    return setTextFrame(tag, tagFieldSpec(field).id3v2Frame, text, version);
}

// Why the text cannot go into the field of a tag of this version; none when it can.
std::optional<QString> fieldProblem(TagField field, const QString& text, int version) {
    if (field == TagField::Track)
        return id3v2TrackProblem(text);
    if (field == TagField::Year)
        return version == 4 ? id3v2YearProblem(text) : id3v23YearProblem(text);
    return std::nullopt;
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

void addPicture(Tag& tag, const Id3v2PictureData& picture, int version) {
    auto* frame = new TagLib::ID3v2::AttachedPictureFrame();
    frame->setTextEncoding(encodingFor(picture.description, version));
    frame->setMimeType(toTagString(pictureMimeType(picture.data, picture.mimeType)));
    frame->setType(TagLib::ID3v2::AttachedPictureFrame::Type(picture.type));
    frame->setDescription(toTagString(picture.description));
    frame->setPicture(TagLib::ByteVector(picture.data.constData(), unsigned(picture.data.size())));
    tag.addFrame(frame);
}

TagLib::ID3v2::AttachedPictureFrame* firstPicture(Tag& tag, int type) {
    for (Frame* frame : tag.frameList("APIC")) {
        if (hasPictureType(frame, type))
            return static_cast<TagLib::ID3v2::AttachedPictureFrame*>(frame);
    }
    return nullptr;
}

QStringList textFrameValues(Frame* frame) {
    QStringList values;
    if (const auto* text = dynamic_cast<TagLib::ID3v2::TextIdentificationFrame*>(frame)) {
        for (const TagLib::String& value : text->fieldList())
            values.append(toQString(value));
    }
    return values;
}

// A text frame outside the seven fields; an unchanged one keeps its bytes.
bool setOtherTextFrame(Tag& tag, const Id3v2FrameText& write, int version) {
    const TagLib::ID3v2::FrameList frames = tag.frameList(write.id.constData());
    if (frames.size() == 1 && joinFrameValues(textFrameValues(frames.front())) == write.text)
        return false;
    return setTextFrame(tag, write.id.constData(), write.text, version);
}

bool isUserTextOf(Frame* frame, const QString& description) {
    const auto* user = dynamic_cast<TagLib::ID3v2::UserTextIdentificationFrame*>(frame);
    return user && toQString(user->description()).compare(description, Qt::CaseInsensitive) == 0;
}

bool setUserText(Tag& tag, const Id3v2UserText& write, int version) {
    const QStringList values =
        version == 4 ? write.values : QStringList{write.values.join(QLatin1Char('/'))};
    TagLib::ID3v2::UserTextIdentificationFrame* kept = nullptr;
    bool changed = false;
    for (Frame* frame : tag.frameList("TXXX")) {
        if (!isUserTextOf(frame, write.description))
            continue;
        if (kept) {
            // A second frame of the same description would go on showing its old value.
            tag.removeFrame(frame);
            changed = true;
        } else {
            kept = static_cast<TagLib::ID3v2::UserTextIdentificationFrame*>(frame);
        }
    }
    if (kept) {
        const QStringList fields = textFrameValues(kept);
        if (fields.mid(1) == values)
            return changed;
        kept->setText(toTagStrings(values));
        fitEncoding(kept, values.join(QString()) + write.description, version);
        return true;
    }
    auto* frame = new TagLib::ID3v2::UserTextIdentificationFrame(
        encodingFor(values.join(QString()) + write.description, version));
    frame->setDescription(toTagString(write.description));
    frame->setText(toTagStrings(values));
    tag.addFrame(frame);
    return true;
}

bool setUniqueId(Tag& tag, const Id3v2UniqueId& write) {
    const TagLib::String owner = toTagString(write.owner);
    const TagLib::ByteVector identifier(write.identifier.constData(),
                                        unsigned(write.identifier.size()));
    TagLib::ID3v2::UniqueFileIdentifierFrame* kept = nullptr;
    bool changed = false;
    for (Frame* frame : tag.frameList("UFID")) {
        auto* ufid = dynamic_cast<TagLib::ID3v2::UniqueFileIdentifierFrame*>(frame);
        if (!ufid || ufid->owner() != owner)
            continue;
        if (kept) {
            tag.removeFrame(frame);
            changed = true;
        } else {
            kept = ufid;
        }
    }
    if (kept) {
        if (kept->identifier() == identifier)
            return changed;
        kept->setIdentifier(identifier);
        return true;
    }
    tag.addFrame(new TagLib::ID3v2::UniqueFileIdentifierFrame(owner, identifier));
    return true;
}

QByteArray padded(QByteArray tag, int version, qint64 length) {
    tag.resize(length, '\0');
    tag.replace(0, kId3v2HeaderSize, id3v2Header(version, length));
    return tag;
}

// The tag an edit works on: its version (3 or 4) and the bytes it was parsed from
// (empty when the file had none).
struct TagState {
    int version;
    const QByteArray& bytes;
};

// Parses the file's tag, lets `edit` change it and saves it when `edit` reports a
// change; true when it did. Only the tag's own bytes are ever replaced.
bool editTag(const QString& path, const std::function<bool(Tag&, const TagState&)>& edit) {
    const WriteLock lock(path, WriteLock::Access::ReadWrite);
    OwnerWriteGrant grant(lock.descriptor(), lock.status(), path);
    RawFile file(path, lock);
    const qint64 fileSize = file.status().st_size;
    // One read takes the header and, mostly, the whole tag with it.
    const QByteArray head = file.readUpTo(0, kFirstRead);
    const Id3v2Extent old = locateId3v2Tag(head);
    // Rewriting a tag whose header lies would move or overwrite bytes it does not own.
    if (old.kind == Id3v2Extent::Kind::Broken)
        throw FileError(kCauseGeneric, -1, path);
    if (old.kind == Id3v2Extent::Kind::Valid && old.length > fileSize)
        throw FileError(kCauseEndOfFile, -1, path);
    const bool hadTag = old.kind == Id3v2Extent::Kind::Valid;
    // A declared size that runs on into the audio or an appended tag: only the tag's own
    // bytes are rewritten, and every byte behind them stays.
    FileBytes bytes(fileSize, head, 0,
                    [&file](qint64 pos, qint64 length) { return file.readUpTo(pos, length); });
    const Id3v2SizeCheck size = hadTag ? checkId3v2Size(bytes) : Id3v2SizeCheck();
    if (size.verdict == Id3v2SizeCheck::Verdict::Unclear)
        throw InputError(unclearId3v2SizeText() +
                         QCoreApplication::translate("Id3v2", " Nothing was written."));
    const bool runsOn = size.verdict == Id3v2SizeCheck::Verdict::RunsOn;
    const qint64 oldLength = runsOn ? size.ownLength : old.length;

    QByteArray oldBytes = !hadTag                    ? QByteArray()
                          : oldLength <= head.size() ? head.first(oldLength)
                                                     : file.readAt(0, oldLength);
    // The header is made to say so, for the parse (such a tag has no flags).
    if (runsOn)
        oldBytes.replace(0, kId3v2HeaderSize, id3v2Header(old.majorVersion, oldLength));
    Id3v2TagBytes parsed(oldBytes, Id3v2TagBytes::Frames::AsStored);
    const int version = old.majorVersion == 4 ? 4 : 3;
    if (!edit(parsed.tag(), TagState{version, oldBytes}))
        return false;
    if (!hadTag && parsed.tag().frameList().isEmpty())
        return false;

    const QByteArray rendered = parsed.render(version);
    if (rendered.size() + kGrowthPadding > kId3v2MaxLength)
        throw std::length_error("the ID3v2 tag would exceed 256 MiB");
    grant.keep();
    if (hadTag && rendered.size() <= oldLength) {
        writeInPlace(path, file.descriptor(), 0, padded(rendered, version, oldLength));
        return true;
    }
    replaceLeadingBytes(file, hadTag ? oldLength : 0,
                        padded(rendered, version, rendered.size() + kGrowthPadding));
    return true;
}

} // namespace

TagWriteResult writeId3v2Fields(const QString& path, const QList<FieldWrite>& fields) {
    TagWriteResult result;
    result.changed = editTag(path, [&](Tag& tag, const TagState& state) {
        const Id3v2Record shown =
            state.bytes.isEmpty() ? Id3v2Record() : id3v2RecordOfTagBytes(state.bytes);
        // A refused value leaves the whole tag as it is.
        for (const FieldWrite& field : fields) {
            if (auto problem = fieldProblem(field.field, field.text, state.version))
                throw InputError(*problem);
        }
        const TagFieldTexts shownTexts = TagFieldTexts::of(shown);
        bool changed = false;
        for (const FieldWrite& field : fields) {
            if (field.text != shownTexts[field.field])
                changed |= applyField(tag, field.field, field.text, state.version);
        }
        return changed;
    });
    return result;
}

TagWriteResult writeId3v2Field(const QString& path, TagField field, const QString& text) {
    return writeId3v2Fields(path, {FieldWrite{field, text}});
}

TagWriteResult writeId3v2Frames(const QString& path, const Id3v2FrameWrites& writes) {
    TagWriteResult result;
    if (writes.frontCover)
        checkPictureType(writes.frontCover->type);
    result.changed = editTag(path, [&](Tag& tag, const TagState& state) {
        const Id3v2Record shown =
            state.bytes.isEmpty() ? Id3v2Record() : id3v2RecordOfTagBytes(state.bytes);
        const QString date = state.version == 4 ? writes.date : writes.date.left(4);
        for (const FieldWrite& field : writes.fields) {
            if (auto problem = fieldProblem(field.field, field.text, state.version))
                throw InputError(*problem);
        }
        if (!date.isEmpty()) {
            if (auto problem = fieldProblem(TagField::Year, date, state.version))
                throw InputError(*problem);
        }
        const TagFieldTexts shownTexts = TagFieldTexts::of(shown);
        bool changed = false;
        for (const FieldWrite& field : writes.fields) {
            if (!field.text.isEmpty() && field.text != shownTexts[field.field])
                changed |= applyField(tag, field.field, field.text, state.version);
        }
        // A v2.3 tag whose TYER, TDAT and TIME tell the whole date already keeps them.
        if (!date.isEmpty() && date != shown.year && writes.date != shown.year)
            changed |= setYear(tag, date, state.version);
        for (const Id3v2FrameText& text : writes.texts) {
            if (!text.text.isEmpty())
                changed |= setOtherTextFrame(tag, text, state.version);
        }
        for (const Id3v2UserText& user : writes.userTexts) {
            if (!user.values.isEmpty())
                changed |= setUserText(tag, user, state.version);
        }
        for (const Id3v2UniqueId& id : writes.uniqueIds) {
            if (!id.identifier.isEmpty())
                changed |= setUniqueId(tag, id);
        }
        if (writes.frontCover && !writes.frontCover->data.isEmpty()) {
            const Id3v2PictureData& cover = *writes.frontCover;
            TagLib::ID3v2::AttachedPictureFrame* old = firstPicture(tag, cover.type);
            const bool same = old && QByteArray(old->picture().data(),
                                                qsizetype(old->picture().size())) == cover.data;
            if (old && !writes.replaceFrontCover) {
                if (!same)
                    result.note = QCoreApplication::translate(
                        "Id3v2", "A front cover the file had already was kept.");
            } else if (!same) {
                removeFirstPicture(tag, cover.type);
                addPicture(tag, cover, state.version);
                changed = true;
            }
        }
        return changed;
    });
    return result;
}

void writeId3v2Lyrics(const QString& path, const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    const QString lyrics = text.first(end);
    editTag(path, [&](Tag& tag, const TagState& state) {
        const bool removed = removeAll(tag, {"USLT"});
        if (lyrics.isEmpty())
            return removed;
        addLanguageFrame<TagLib::ID3v2::UnsynchronizedLyricsFrame>(tag, lyrics, state.version);
        return true;
    });
}

void writeId3v2Picture(const QString& path, const Id3v2PictureData& picture) {
    checkPictureType(picture.type);
    if (picture.data.isEmpty())
        return;
    editTag(path, [&](Tag& tag, const TagState& state) {
        removeFirstPicture(tag, picture.type);
        addPicture(tag, picture, state.version);
        return true;
    });
}

void removeId3v2Lyrics(const QString& path) {
    editTag(path, [](Tag& tag, const TagState&) { return removeAll(tag, {"USLT"}); });
}

void removeId3v2Comments(const QString& path) {
    editTag(path, [](Tag& tag, const TagState&) { return removeAll(tag, {"COMM"}); });
}

void removeId3v2Pictures(const QString& path) {
    editTag(path, [](Tag& tag, const TagState&) { return removeAll(tag, {"APIC"}); });
}

void removeId3v2Picture(const QString& path, int type) {
    checkPictureType(type);
    editTag(path, [&](Tag& tag, const TagState&) { return removeFirstPicture(tag, type); });
}

QString pictureMimeType(const QByteArray& data, const QString& given) {
    if (data.startsWith("\xFF\xD8\xFF"))
        return QStringLiteral("image/jpeg");
    if (data.startsWith("\x89PNG\r\n\x1A\n"))
        return QStringLiteral("image/png");
    return given;
}

namespace {

// The frame's values as readId3v2StoredTexts gives them.
QStringList storedValues(Frame* frame) {
    const auto latin1 = [](const TagLib::String& value, TagLib::String::Type encoding) {
        if (encoding != TagLib::String::Latin1)
            return toQString(value);
        const std::string bytes = value.to8Bit(false);
        return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
    };
    if (auto* comment = dynamic_cast<TagLib::ID3v2::CommentsFrame*>(frame))
        return {latin1(comment->text(), comment->textEncoding())};
    if (auto* lyrics = dynamic_cast<TagLib::ID3v2::UnsynchronizedLyricsFrame*>(frame))
        return {latin1(lyrics->text(), lyrics->textEncoding())};
    QStringList values;
    if (auto* text = dynamic_cast<TagLib::ID3v2::TextIdentificationFrame*>(frame)) {
        for (const TagLib::String& value : text->fieldList())
            values.append(latin1(value, text->textEncoding()));
    }
    return values;
}

Frame* frameAt(Tag& tag, const QByteArray& id, int occurrence) {
    int seen = 0;
    for (Frame* frame : tag.frameList()) {
        const TagLib::ByteVector frameId = frame->frameID();
        if (QByteArray(frameId.data(), qsizetype(frameId.size())) == id && seen++ == occurrence)
            return frame;
    }
    return nullptr;
}

} // namespace

TagWriteResult rewriteId3v2Texts(const QString& path, const QList<Id3v2TextRewrite>& rewrites) {
    TagWriteResult result;
    if (rewrites.isEmpty())
        return result;
    result.changed = editTag(path, [&](Tag& tag, const TagState& state) {
        const auto unicode = state.version == 4 ? TagLib::String::UTF8 : TagLib::String::UTF16;
        // Every frame is checked before any is changed, so that a file another program
        // rewrote is left alone as a whole.
        QList<Frame*> frames;
        for (const Id3v2TextRewrite& rewrite : rewrites) {
            Frame* frame = frameAt(tag, rewrite.frameId, rewrite.occurrence);
            if (!frame || storedValues(frame) != rewrite.expected || rewrite.values.isEmpty())
                throw FileError(kCauseChangedElsewhere, -1, path);
            frames.append(frame);
        }
        for (qsizetype i = 0; i < rewrites.size(); ++i) {
            const QStringList& values = rewrites[i].values;
            if (auto* comment = dynamic_cast<TagLib::ID3v2::CommentsFrame*>(frames[i])) {
                comment->setTextEncoding(unicode);
                comment->setText(toTagString(values.join(QLatin1Char(' '))));
            } else if (auto* lyrics =
                           dynamic_cast<TagLib::ID3v2::UnsynchronizedLyricsFrame*>(frames[i])) {
                lyrics->setTextEncoding(unicode);
                lyrics->setText(toTagString(values.join(QLatin1Char(' '))));
            } else if (auto* text =
                           dynamic_cast<TagLib::ID3v2::TextIdentificationFrame*>(frames[i])) {
                text->setTextEncoding(unicode);
                text->setText(toTagStrings(values));
            }
        }
        return true;
    });
    return result;
}
