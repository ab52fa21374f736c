#include "core/tags/ReadOneFile.h"

#include "core/io/FileBlocks.h"

namespace {

structszMpgHeader noHeaderTexts(qint64 fileSize) {
    QString size = QString::number(fileSize);
    for (qsizetype i = size.size() - 3; i > 0; i -= 3)
        size.insert(i, QLatin1Char(','));
    return structszMpgHeader{size + QStringLiteral(" bytes"),
                             QStringLiteral("0 bytes"),
                             QStringLiteral("0 bytes"),
                             QStringLiteral("MPEG 0 Layer 0"),
                             QStringLiteral("0 kbps"),
                             QStringLiteral("0"),
                             QStringLiteral("0 Hz"),
                             QStringLiteral("Invalid"),
                             QStringLiteral("No"),
                             QStringLiteral("No"),
                             QStringLiteral("No"),
                             QStringLiteral("Invalid"),
                             QStringLiteral("Yes")};
}

structID3v11 noTagID3v11() {
    structID3v11 rec;
    rec.strTrack = QStringLiteral("0");
    rec.strGenre = QStringLiteral("Other");
    rec.bNoTag = 1;
    return rec;
}

} // namespace

TrackFileRecords noTagRecords(const QString& path, const QString& name) {
    return TrackFileRecords{structFilePathData{name, path}, noTagID3v11(), unreadableID3v2Record(),
                            noHeaderTexts(0), CErrorStatus{}};
}

TrackFileRecords readTrackBlocks(FileBlocks& blocks, const QString& path, const QString& name) {
    TrackFileRecords records = noTagRecords(path, name);
    records.mpeg = noHeaderTexts(blocks.size());
    return records;
}

TrackFileRecords ReadOneFile(const QString& path, const QString& name) {
    try {
        DiskFileBlocks blocks(path);
        return readTrackBlocks(blocks, path, name);
    } catch (...) {
        TrackFileRecords records = noTagRecords(path, name);
        records.status = CErrorStatus::fromException(std::current_exception());
        return records;
    }
}
