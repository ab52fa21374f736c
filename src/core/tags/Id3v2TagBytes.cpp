// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/Id3v2TagBytes.h"

#include "core/tags/Id3v2Header.h"

#include <QList>
#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <taglib/id3v2framefactory.h>
#include <taglib/id3v2tag.h>
#include <taglib/tbytevectorstream.h>
#include <taglib/textidentificationframe.h>
#include <taglib/tfile.h>
#include <vector>

namespace {

// TagLib reads a tag through a File; this one only serves the bytes it is given.
class BytesFile : public TagLib::File {
public:
    explicit BytesFile(TagLib::IOStream* stream) : TagLib::File(stream) {}
    TagLib::Tag* tag() const override { return nullptr; }
    TagLib::AudioProperties* audioProperties() const override { return nullptr; }
    bool save() override { return false; }
};

// The frame header type is protected inside TagLib's Frame; the factory's own hook
// hands out pointers to it, so its type is taken from there.
template <typename> struct FirstArgument;
template <typename R, typename C, typename A> struct FirstArgument<R (C::*)(A) const> {
    using type = A;
};
struct FrameHeaderProbe : TagLib::ID3v2::FrameFactory {
    using HeaderPointer = FirstArgument<decltype(&FrameHeaderProbe::updateFrame)>::type;
};

class AsStoredFactory : public TagLib::ID3v2::FrameFactory {
public:
    static const AsStoredFactory* instance() {
        static const AsStoredFactory factory;
        return &factory;
    }

protected:
    bool updateFrame(FrameHeaderProbe::HeaderPointer header) const override {
        if (header->version() == 3)
            return true;
        return FrameFactory::updateFrame(header);
    }
};

// TagLib rewrites a v2.3 genre as it parses it ("(3)Dance" becomes "Dance"), even through
// the factory above. For a rewrite the stored genre texts are put back, so a genre
// nobody edited keeps its value (TagLib still stores it in Latin-1 when it fits). Tags
// with unsynchronisation or an extended header are left as TagLib reads them.
void restoreStoredGenres(const QByteArray& bytes, TagLib::ID3v2::Tag& tag) {
    const TagLib::ID3v2::FrameList genres = tag.frameList("TCON");
    if (genres.isEmpty() || bytes.size() < 10 || bytes[3] != 3 || (bytes[5] & 0xC0) != 0)
        return;
    auto next = genres.begin();
    qsizetype at = 10;
    while (at + 10 <= bytes.size() && next != genres.end()) {
        const QByteArray id = bytes.mid(at, 4);
        if (id[0] == '\0')
            break;
        const quint32 size = (quint32(quint8(bytes[at + 4])) << 24) |
                             (quint32(quint8(bytes[at + 5])) << 16) |
                             (quint32(quint8(bytes[at + 6])) << 8) | quint32(quint8(bytes[at + 7]));
        const bool plain = bytes[at + 9] == '\0'; // no compression, encryption or group
        if (id == "TCON" && plain && size >= 1 && at + 10 + qsizetype(size) <= bytes.size()) {
            auto* frame = dynamic_cast<TagLib::ID3v2::TextIdentificationFrame*>(*next++);
            const QByteArray body = bytes.mid(at + 10, size);
            // The encoding byte is checked before it becomes an encoding: any other value
            // is no member of TagLib's enumeration.
            const quint8 encoding = quint8(body[0]);
            if (frame && encoding <= quint8(TagLib::String::UTF16LE)) {
                const auto type = TagLib::String::Type(encoding);
                frame->setTextEncoding(type);
                frame->setText(TagLib::String(
                    TagLib::ByteVector(body.constData() + 1, unsigned(body.size() - 1)), type));
            }
        }
        at += 10 + qsizetype(size);
    }
}

bool isFrameIdChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Some players leave a frame of size 0 in the middle of a tag. TagLib stops reading at
// it, so the frames behind it would be neither shown nor kept by a rewrite. Such frame
// headers are moved to the end of the tag as padding. Only plain v2.3 and v2.4 tags are
// walked, and the walk stops at anything it cannot be sure of.
QByteArray withoutEmptyFrames(const QByteArray& bytes) {
    // Unsynchronisation, an extended header or a footer: left to TagLib as they are.
    if (bytes.size() < kId3v2HeaderSize || (bytes[3] != 3 && bytes[3] != 4) ||
        (bytes[5] & 0xD0) != 0)
        return bytes;
    const bool syncSafe = bytes[3] == 4;
    const qsizetype end = qMin(bytes.size(), qsizetype(locateId3v2Tag(bytes).length));
    QByteArray result;
    qsizetype at = kId3v2HeaderSize;
    qsizetype removed = 0;
    while (at + kId3v2HeaderSize <= end - removed) {
        const QByteArray& current = result.isEmpty() ? bytes : result;
        if (!std::all_of(current.begin() + at, current.begin() + at + 4, isFrameIdChar))
            break;
        quint32 size = 0;
        bool unsure = false;
        for (int i = 4; i < 8; ++i) {
            const auto byte = quint8(current[at + i]);
            unsure = unsure || (syncSafe && (byte & 0x80));
            size = syncSafe ? (size << 7) | (byte & 0x7F) : (size << 8) | byte;
        }
        if (unsure)
            break;
        if (size == 0) {
            if (result.isEmpty())
                result = bytes;
            result.remove(at, kId3v2HeaderSize);
            result.insert(end - kId3v2HeaderSize, QByteArray(kId3v2HeaderSize, '\0'));
            removed += kId3v2HeaderSize;
            continue;
        }
        at += kId3v2HeaderSize + qsizetype(size);
    }
    return result.isEmpty() ? bytes : result;
}

// The frames of a plain v2.3 or v2.4 tag in `bytes[kId3v2HeaderSize, end)`, each with its
// header, in order; none when the walk meets anything it cannot be sure of.
std::optional<QList<QByteArray>> walkFrames(const QByteArray& bytes, qsizetype end,
                                            int majorVersion) {
    const bool syncSafe = majorVersion == 4;
    QList<QByteArray> frames;
    qsizetype at = kId3v2HeaderSize;
    while (at + kId3v2HeaderSize <= end && bytes[at] != '\0') {
        if (!std::all_of(bytes.begin() + at, bytes.begin() + at + 4, isFrameIdChar))
            return std::nullopt;
        qint64 size = 0;
        for (int i = 4; i < 8; ++i) {
            const auto byte = quint8(bytes[at + i]);
            if (syncSafe && (byte & 0x80))
                return std::nullopt;
            size = syncSafe ? (size << 7) | (byte & 0x7F) : (size << 8) | byte;
        }
        if (at + kId3v2HeaderSize + size > end)
            return std::nullopt;
        frames.append(bytes.mid(at, kId3v2HeaderSize + size));
        at += kId3v2HeaderSize + size;
    }
    return frames;
}

QByteArray toQByteArray(const TagLib::ByteVector& bytes) {
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

const TagLib::ID3v2::FrameFactory* factoryFor(Id3v2TagBytes::Frames frames) {
    if (frames == Id3v2TagBytes::Frames::AsStored)
        return AsStoredFactory::instance();
    return TagLib::ID3v2::FrameFactory::instance();
}

} // namespace

struct Id3v2TagBytes::Parts {
    Parts(const QByteArray& bytes, Frames frames)
        : stream(TagLib::ByteVector(bytes.constData(), unsigned(bytes.size()))), file(&stream),
          tag(&file, 0, factoryFor(frames)) {}

    // The frames as TagLib renders the tag as version 2.`version`: header and frames,
    // no padding (TagLib's own is cut off, but only where it is all zero bytes).
    QByteArray renderFrames(int version) {
        const TagLib::ByteVector rendered =
            tag.render(version == 4 ? TagLib::ID3v2::v4 : TagLib::ID3v2::v3);
        QByteArray bytes = toQByteArray(rendered);
        const qint64 end = id3v2FramesEnd(bytes, version);
        for (qint64 i = end; i < bytes.size(); ++i) {
            if (bytes[i] != '\0')
                throw std::runtime_error("rendered ID3v2 frames do not add up");
        }
        bytes.truncate(end);
        return bytes;
    }

    // Remembers each stored frame beside TagLib's rendering of it as parsed, so that a
    // rewrite can give back the stored bytes of every frame nobody changed. Only a plain
    // tag is remembered, and of it only the ids whose frames TagLib renders one for one;
    // TagLib keeps the frames of one id in their stored order, but may move an id
    // elsewhere among the others.
    void keepStoredFrames(const QByteArray& bytes) {
        if (bytes.size() < kId3v2HeaderSize || (bytes[3] != 3 && bytes[3] != 4) ||
            (bytes[5] & 0xD0) != 0)
            return;
        const int version = bytes[3];
        const qsizetype end = qMin(bytes.size(), qsizetype(locateId3v2Tag(bytes).length));
        const std::optional<QList<QByteArray>> stored = walkFrames(bytes, end, version);
        // A tag TagLib cannot render again is still read: nothing is remembered of it, and
        // a write of it fails at its own rendering, as it did before.
        QByteArray now;
        try {
            now = renderFrames(version);
        } catch (const std::runtime_error&) {
            return;
        }
        const std::optional<QList<QByteArray>> rendered = walkFrames(now, now.size(), version);
        if (!stored || !rendered)
            return;
        std::map<QByteArray, std::pair<QList<QByteArray>, QList<QByteArray>>> byId;
        for (const QByteArray& frame : *stored)
            byId[frame.first(4)].first.append(frame);
        for (const QByteArray& frame : *rendered)
            byId[frame.first(4)].second.append(frame);
        for (const auto& [id, frames] : byId) {
            const auto& [storedOfId, renderedOfId] = frames;
            if (storedOfId.size() != renderedOfId.size())
                continue;
            for (qsizetype k = 0; k < storedOfId.size(); ++k)
                storedFrames.emplace_back(renderedOfId[k], storedOfId[k]);
        }
        storedVersion = version;
    }

    // The rendered frames with each one that TagLib renders as it did when parsed
    // replaced by the bytes the tag stored for it.
    QByteArray withStoredFrames(const QByteArray& rendered, qsizetype end, int version) {
        if (version != storedVersion || storedFrames.empty())
            return rendered;
        const std::optional<QList<QByteArray>> frames = walkFrames(rendered, end, version);
        if (!frames)
            return rendered;
        std::vector<bool> used(storedFrames.size(), false);
        QByteArray result = rendered.first(kId3v2HeaderSize);
        for (const QByteArray& frame : *frames) {
            const QByteArray* kept = &frame;
            for (size_t i = 0; i < storedFrames.size(); ++i) {
                if (!used[i] && storedFrames[i].first == frame) {
                    used[i] = true;
                    kept = &storedFrames[i].second;
                    break;
                }
            }
            result += *kept;
        }
        return result;
    }

    TagLib::ByteVectorStream stream;
    BytesFile file;
    TagLib::ID3v2::Tag tag;
    int storedVersion = 0;
    // TagLib's rendering of each stored frame as parsed, and the stored bytes.
    std::vector<std::pair<QByteArray, QByteArray>> storedFrames;
};

Id3v2TagBytes::Id3v2TagBytes(const QByteArray& tagBytes, Frames frames) {
    const QByteArray readable = withoutEmptyFrames(tagBytes);
    m_parts = std::make_unique<Parts>(readable, frames);
    if (frames == Frames::AsStored) {
        restoreStoredGenres(readable, m_parts->tag);
        m_parts->keepStoredFrames(readable);
    }
}

Id3v2TagBytes::~Id3v2TagBytes() = default;

TagLib::ID3v2::Tag& Id3v2TagBytes::tag() {
    return m_parts->tag;
}

QByteArray Id3v2TagBytes::render(int majorVersion) {
    const QByteArray rendered = m_parts->renderFrames(majorVersion);
    QByteArray bytes = m_parts->withStoredFrames(rendered, rendered.size(), majorVersion);
    bytes.replace(0, kId3v2HeaderSize, id3v2Header(majorVersion, bytes.size()));
    return bytes;
}

QString toQString(const TagLib::String& text) {
    const std::string utf8 = text.to8Bit(true);
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

TagLib::String toTagString(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return TagLib::String(std::string(utf8.constData(), size_t(utf8.size())), TagLib::String::UTF8);
}
