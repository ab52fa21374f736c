// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/batch/BatchFrame.h"
#include "core/batch/NamingOperations.h"
#include "core/batch/TagOperations.h"
#include "core/text/CaseWordLists.h"

#include <memory>

// The batch commands as jobs for the batch frame: each names its status text, its
// per-file step on the inputs given and what the frame does after a file. The window
// and the command line build their commands here, so both run the same steps. A job
// rewriting tags keeps the file's modification time when its preserveTimes is set
// (the caller sets it from the "bTime" setting or --preserve-times).

BatchJob massTagJob(const FieldWriteInput& input);
BatchJob lyricsJob(const QString& lyrics);
BatchJob pictureJob(const PictureWriteInput& input);

// Remove Tags on the ID3v1.1 or ID3v2.x tab: the ID3v1.1 tag, or everything in front of
// the first MPEG frame (the ID3v2 tag and any junk before the audio).
BatchJob removeTagsJob(TagSide side);
BatchJob removeLyricsJob();
BatchJob removePicturesJob();
// Remove Picture on the Picture page: the first picture of this type, when there is one.
BatchJob removePictureJob(int type);
BatchJob removeNonId3TagsJob();
BatchJob cleanId3v1TagsJob();

// Copy to `target` from the other tag of each file, as the lists show it.
BatchJob copyTagsJob(TagSide target, TagFieldSet fields);
BatchJob syncTagsJob();
// The texts of `side` as the lists show them. With dryRun the job touches nothing and
// sets each file's plan to the fields it would change, old and new.
BatchJob correctCaseJob(TagSide side, const CaseWordLists& lists, bool dryRun = false);

// The naming commands. With dryRun the job touches nothing and sets each file's plan
// (the new path, or the values to be written) as the real run would meet it.
BatchJob formatTagJob(const FormatTagInput& input, bool dryRun = false);
BatchJob renameJob(const RenameInput& input, bool dryRun = false);
// Create Directory: input.dirFormat and the rename options of input.
BatchJob moveJob(const RenameInput& input, bool dryRun = false);
BatchJob cleanNamesJob(const CaseWordLists& lists, bool dryRun = false);
