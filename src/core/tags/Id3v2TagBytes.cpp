#include "core/tags/Id3v2TagBytes.h"

#include "core/tags/Id3v2Header.h"

#include <stdexcept>
#include <taglib/id3v2framefactory.h>
#include <taglib/id3v2tag.h>
#include <taglib/tbytevectorstream.h>
#include <taglib/textidentificationframe.h>
#include <taglib/tfile.h>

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

    TagLib::ByteVectorStream stream;
    BytesFile file;
    TagLib::ID3v2::Tag tag;
};

Id3v2TagBytes::Id3v2TagBytes(const QByteArray& tagBytes, Frames frames)
    : m_parts(std::make_unique<Parts>(tagBytes, frames)) {
    if (frames == Frames::AsStored)
        restoreStoredGenres(tagBytes, m_parts->tag);
}

Id3v2TagBytes::~Id3v2TagBytes() = default;

TagLib::ID3v2::Tag& Id3v2TagBytes::tag() {
    return m_parts->tag;
}

QByteArray Id3v2TagBytes::render(int majorVersion) {
    const TagLib::ByteVector rendered =
        m_parts->tag.render(majorVersion == 4 ? TagLib::ID3v2::v4 : TagLib::ID3v2::v3);
    QByteArray bytes(rendered.data(), qsizetype(rendered.size()));
    // TagLib adds padding by its own rule; the caller decides the padding, so cut it
    // off, but only where it is all zero bytes, never inside a frame.
    const qint64 end = id3v2FramesEnd(bytes, majorVersion);
    for (qint64 i = end; i < bytes.size(); ++i) {
        if (bytes[i] != '\0')
            throw std::runtime_error("rendered ID3v2 frames do not add up");
    }
    bytes.truncate(end);
    bytes.replace(0, kId3v2HeaderSize, id3v2Header(majorVersion, end));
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
