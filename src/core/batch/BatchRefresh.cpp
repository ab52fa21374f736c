#include "core/batch/BatchRefresh.h"

#include "core/io/FileException.h"
#include "core/tags/ReadOneFile.h"

static void throwStatus(const CErrorStatus& status, const QString& path) {
    if (status.m_dwLastError != 0)
        throw CSystemError(int(status.m_dwLastError));
    throw CFileException(status.m_nCause, -1, path);
}

void RefreshFileRecords(TrackStore& store, qsizetype element) {
    const structFilePathData& file = store.m_arFilePathData[element];
    TrackFileRecords fresh = ReadOneFile(file.strFilePath, file.strFileName);
    if (!fresh.status.isOk())
        throwStatus(fresh.status, file.strFilePath);

    fresh.v1.nFile = element;
    fresh.v2.nFile = element;
    store.m_arID3v11[element] = std::move(fresh.v1);
    store.m_arID3v2x[element] = std::move(fresh.v2);
    structszMpgHeader& mpeg = store.m_arMpgHeader[element];
    mpeg.strFileSize = fresh.mpeg.strFileSize;
    mpeg.strHeaderPosition = fresh.mpeg.strHeaderPosition;
}
