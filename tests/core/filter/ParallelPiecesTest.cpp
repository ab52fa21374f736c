// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/filter/ParallelPieces.h"

#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>

// A piece that throws, on whichever thread, ends the run with that error on the calling
// thread once every other piece has run; it neither hangs nor ends the program.
TEST(ParallelPieces, APieceThatThrowsIsThrownAgainAfterTheOthersRan) {
    for (const qsizetype failing : {qsizetype(0), qsizetype(57), qsizetype(199)}) {
        std::atomic<int> ran{0};
        EXPECT_THROW(runInPieces(200,
                                 [&](qsizetype piece, int) {
                                     if (piece == failing)
                                         throw std::runtime_error("piece failed");
                                     ++ran;
                                 }),
                     std::runtime_error);
        EXPECT_EQ(ran.load(), 199);
    }
}
