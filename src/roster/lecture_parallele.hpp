// Reading many files at once, so that the round trips of a network share overlap.
#pragma once

#include <functional>
#include <string>
#include <vector>

// What one file reads as (for the records, their plain tagged text). It runs on
// several threads at once.
using LectureFichier = std::function<std::string(const std::string& chemin)>;

// Enough reads at once for the round trips of a school's share (1 to 5 ms each) to
// overlap by the dozen, few enough threads to cost nothing on a local disk.
inline constexpr unsigned kLecturesSimultanees = 16;

// lecture(chemins[i]) for every i, in the order of `chemins`, with up to
// `simultanees` files being read at once, the calling thread being one of the readers.
std::vector<std::string> Fn_LitEnParallele(const std::vector<std::string>& chemins,
                                           const LectureFichier& lecture,
                                           unsigned simultanees = kLecturesSimultanees);
