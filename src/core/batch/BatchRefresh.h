// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/batch/BatchFrame.h"
#include "core/tags/TrackStore.h"

// The refresh the window and the command line give the batch frame: re-reads one file's
// ID3v1.1 and ID3v2.x records, its size, its audio position and its identity (the other
// MPEG texts stay, a tag write does not change them) and the warning of its error entry. When the
// file cannot be read, the records keep their values and the failure is thrown for the frame to
// record.
void refreshFileRecords(TrackStore& store, qsizetype element);

// The same refresh in halves (BatchHooks::refreshHalves), for the frame to read several
// files at once.
RefreshHalves fileRecordsRefreshHalves();
