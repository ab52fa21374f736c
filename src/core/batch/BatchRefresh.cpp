#include "core/batch/BatchRefresh.h"

#include "core/base/FileError.h"
#include "core/tags/ReadOneFile.h"

static void throwStatus(const ErrorStatus& status, const QString& path) {
    if (status.m_systemError != 0)
        throw SystemError(int(status.m_systemError));
    throw FileError(status.m_cause, -1, path);
}

void refreshFileRecords(TrackStore& store, qsizetype element) {
    const FileRecord& file = store.m_files[element];
    TrackFileRecords fresh = readOneFile(file.filePath, file.fileName);
    if (!fresh.status.isOk())
        throwStatus(fresh.status, file.filePath);

    fresh.v1.file = element;
    fresh.v2.file = element;
    store.m_id3v1[element] = std::move(fresh.v1);
    store.m_id3v2[element] = std::move(fresh.v2);
    store.m_files[element].identity = fresh.path.identity;
    store.m_statuses[element].m_warning = fresh.status.m_warning;
    MpegRecord& mpeg = store.m_mpeg[element];
    mpeg.fileSize = fresh.mpeg.fileSize;
    mpeg.headerPosition = fresh.mpeg.headerPosition;
}
