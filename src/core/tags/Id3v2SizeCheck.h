// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

class FileBytes;

// Whether the size an ID3v2 tag's header declares is the tag's own. Broken taggers leave
// sizes that run on past the tag's frames and padding into the MPEG audio, or into a tag
// appended behind it; taken at its word, such a size makes a rewrite overwrite audio and
// a removal cut it.
struct Id3v2SizeCheck {
    enum class Verdict {
        // The declared size is taken as it is: it holds, or it cannot be checked.
        Holds,
        // The frames and their zero padding end before the declared size, and MPEG audio
        // (mpegAudioStartsAt) starts behind them inside it, or an appended tag does: the
        // tag is `ownLength` bytes long, up to the first audio frame, or up to the end of
        // the padding when there is no audio.
        RunsOn,
        // The declared size reaches into an appended tag, there is no audio in front of
        // it, and the frames do not end at padding (bytes that are no frame, a frame
        // passing the declared end): nothing can be written or removed safely.
        Unclear,
    };
    Verdict verdict = Verdict::Holds;
    qint64 ownLength = 0; // RunsOn: from the header to the audio or the end of the padding
};

// Checks the tag whose header stands at `tagStart`. Only a tag whose frames can be walked
// byte for byte is checked: version 2.2, 2.3 or 2.4 without flags (no unsynchronisation,
// extended header or footer), whose declared size ends inside the file. The bytes come
// from `bytes`, which should have a reader: bytes it cannot get leave the size as it is.
Id3v2SizeCheck checkId3v2Size(FileBytes& bytes, qint64 tagStart = 0);

// The warning the lists show for a file whose tag size does not hold.
QString id3v2SizeRunsOnText();
// Why a file whose tag size is Unclear is left alone.
QString unclearId3v2SizeText();
