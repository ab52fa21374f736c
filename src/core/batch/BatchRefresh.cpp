// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/BatchRefresh.h"

#include "core/base/FileError.h"
#include "core/tags/ReadOneFile.h"

static void throwStatus(const ErrorStatus& status, const QString& path) {
    if (status.m_systemError != 0)
        throw SystemError(int(status.m_systemError));
    throw FileError(status.m_cause, -1, path);
}

void refreshFileRecords(TrackStore& store, qsizetype element) {
    const FileRecord& file = store.file(element);
    TrackFileRecords fresh = readOneFile(file.filePath, file.fileName);
    if (!fresh.status.isOk())
        throwStatus(fresh.status, file.filePath);

    fresh.v1.file = element;
    fresh.v2.file = element;
    store.id3v1(element) = std::move(fresh.v1);
    store.id3v2(element) = std::move(fresh.v2);
    store.file(element).identity = fresh.path.identity;
    store.status(element).m_warning = fresh.status.m_warning;
    MpegRecord mpeg = store.mpeg(element);
    mpeg.fileSize = fresh.mpeg.fileSize;
    mpeg.headerPosition = fresh.mpeg.headerPosition;
    store.setMpeg(element, std::move(mpeg));
}
