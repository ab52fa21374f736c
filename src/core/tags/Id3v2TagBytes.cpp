#include "core/tags/Id3v2TagBytes.h"

#include "core/tags/Id3v2Header.h"

#include <taglib/id3v2framefactory.h>
#include <taglib/id3v2tag.h>
#include <taglib/tbytevectorstream.h>
#include <taglib/tfile.h>

#include <stdexcept>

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
    : m_parts(std::make_unique<Parts>(tagBytes, frames)) {}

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
