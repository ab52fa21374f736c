// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch/BatchRefresh.h"

#include "core/base/FileError.h"
#include "core/tags/ReadOneFile.h"

static void throwStatus(const ErrorStatus& status, const QString& path) {
    // A system error number takes precedence; the cause and path are used only when it is 0.
    if (status.m_systemError != 0)
        throw SystemError(int(status.m_systemError));
    throw FileError(status.m_cause, -1, path);
}

namespace {

TrackFileRecords readFileRecords(const QString& path, const QString& name) {
    TrackFileRecords fresh = readOneFile(path, name);
    // Throwing before anything reaches the store is what leaves the old records whole when a read
    // fails.
    if (!fresh.status.isOk())
        throwStatus(fresh.status, path);
    return fresh;
}

void storeFileRecords(TrackStore& store, qsizetype element, TrackFileRecords fresh) {
    // The read half knows only a path and a name, so the element is filled in here.
    fresh.v1.file = element;
    fresh.v2.file = element;
    store.id3v1(element) = std::move(fresh.v1);
    store.id3v2(element) = std::move(fresh.v2);
    store.file(element).identity = fresh.path.identity;
    store.status(element).m_warning = fresh.status.m_warning;
    // The record is copied, changed in two fields and put back whole, which keeps its other MPEG
    // values.
    MpegRecord mpeg = store.mpeg(element);
    mpeg.fileSize = fresh.mpeg.fileSize;
    mpeg.headerPosition = fresh.mpeg.headerPosition;
    store.setMpeg(element, std::move(mpeg));
}

} // namespace

void refreshFileRecords(TrackStore& store, qsizetype element) {
    const FileRecord& file = store.file(element);
    storeFileRecords(store, element, readFileRecords(file.filePath, file.fileName));
}

RefreshHalves fileRecordsRefreshHalves() {
    return {readFileRecords, storeFileRecords};
}
