// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <functional>

// Work over many rows cut in pieces and spread over the cores: the calling thread and up
// to seven threads of Qt's global pool each take the next piece until none is left. A
// pool thread that starts after the last piece was taken finds none and touches nothing
// of the caller's, so the caller may return as soon as every piece taken is done.

// How many threads the pieces run on (the caller's included); 1 runs them in the caller.
int pieceLanes(qsizetype pieces);

// Runs work(piece, lane) for every piece from 0 to pieces - 1, each once, and returns when
// all are done. Pieces of one lane run one after the other on one thread; lanes are
// numbered from 0 (the caller's) to pieceLanes(pieces) - 1.
void runInPieces(qsizetype pieces, const std::function<void(qsizetype piece, int lane)>& work);
