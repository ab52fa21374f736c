// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>

// A test seam on the steps of reading and writing files: a hook, when set, is asked before
// each step and may fail it with an errno value (or end the process there, to stand for a
// crash at that point). Unset, each step costs one atomic load. FolderSync is the sync of a
// folder's names (syncFolder) or of one file's status by its path (syncFile); Create is
// the creation of a new file beside the one written (a temporary copy, a recovery record).
enum class IoStep { Read, Write, Sync, Rename, FolderSync, Create };

using IoFaultHook = int (*)(IoStep step);

void setIoFaultHook(IoFaultHook hook);

// The errno the hook chose for this step, or 0.
int ioFault(IoStep step);

// Whether a hook is set: work that would spread reads over several threads keeps them on
// one, in order, so that a hook sees the steps as a single thread takes them.
bool ioFaultHookSet();
