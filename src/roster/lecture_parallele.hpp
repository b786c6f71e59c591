// Reading many files at once, so that the round trips of a network share overlap.
#pragma once

#include <functional>
#include <string>
#include <vector>

// What one file reads as (for the records, their plain tagged text). It runs on
// several threads at once.
using LectureFichier = std::function<std::string(const std::string& chemin)>;

// Enough reads at once for the round trips of a school's share (1 to 5 ms each) to
// overlap by the dozen.
inline constexpr unsigned kLecturesSimultanees = 16;

// lecture(chemins[i]) for every i, in the order of `chemins`. The first files are read
// on the calling thread; once they come slowly (over 200 microseconds each on average:
// a network share, a cold disk), the rest are read with up to `simultanees` at once,
// and past the first 64 quick ones, with one reader per processor core. The calling
// thread is always one of the readers.
std::vector<std::string> Fn_LitEnParallele(const std::vector<std::string>& chemins,
                                           const LectureFichier& lecture,
                                           unsigned simultanees = kLecturesSimultanees);
