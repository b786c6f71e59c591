// Reading many files at once, so that the round trips of a network share overlap.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <vector>

// Reads the file of index i (and keeps what it read): it runs on several threads at
// once, each index once.
using LectureIndice = std::function<void(std::size_t indice)>;

// Enough reads at once for the round trips of a school's share (1 to 5 ms each) to
// overlap by the dozen.
inline constexpr unsigned kLecturesSimultanees = 16;

// lis(i) for every i below n. The first files are read on the calling thread; once
// they come slowly (over 200 microseconds each on average: a network share, a cold
// disk), the rest are read with up to `simultanees` at once, and past the first 64
// quick ones, with one reader per processor core. The calling thread is always one
// of the readers; a read that throws stops the others, and the exception comes back
// here once every reader has stopped.
void LitEnParallele(std::size_t n, const LectureIndice& lis,
                    unsigned simultanees = kLecturesSimultanees);

// The same on threads of their own, waited for until every read has ended or none
// has ended for `delai`: a share that hangs in a read never holds the caller longer.
// Gives the indices whose read had not ended by then, in order. Those reads go on
// alone, on threads that no one waits for: `lis` is kept by them, and whatever it
// writes to must be owned with them (shared), and left alone by the caller at the
// indices given back.
std::vector<std::size_t> Fn_LitEnParalleleAuPlus(std::size_t n, LectureIndice lis,
                                                 std::chrono::milliseconds delai,
                                                 unsigned simultanees = kLecturesSimultanees);
