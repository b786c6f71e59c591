// Reading a whole open file within a bound, the same on every system: each system's
// primitives open the file and check what it is, then hand its reads to this.
#pragma once

#include "systeme_fichiers.hpp"

#include <cstddef>
#include <functional>
#include <string>

// A file that is not read, and why (the system's words, or ours).
Lecture Fn_Illisible(std::string raison);

// Why a file larger than its kind is not read.
std::string Fn_TropGrand(std::size_t tailleMax);

// Reads at most `taille` bytes into `tampon`: the number read, 0 at the end of the
// file, or -1 with `raison` set (the system's words) when the read failed.
using LectureBloc = std::function<long long(char* tampon, std::size_t taille, std::string& raison)>;

// The whole file through `lis`, given the size the system announced for it (0 when
// it announces none, as /proc does): unreadable, without a byte read, when the
// announced size is over `tailleMax`, and as soon as the reads go past it. Never
// holds more than `tailleMax` + 1 bytes; once everything announced is in and a read
// comes short, that is the end, without one more call to hear it.
Lecture Fn_LitBorne(std::size_t annonce, std::size_t tailleMax, const LectureBloc& lis);
