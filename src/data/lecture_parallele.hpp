// Reading many files at once, so that the round trips of a network share overlap.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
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

// Reads made on threads of their own, which the caller follows without ever being
// held by them: a share that hangs in a read holds only the thread of that read.
// First `inventaire` (on one of those threads) says how many there are, then lis(i)
// runs for every i below that: on one thread while the reads come quickly, on up to
// `simultanees` once they come slowly or one of them does not come back, and past the
// first 64 quick ones on one thread per processor core. The threads are not waited
// for: `inventaire` and `lis` are kept by them, and whatever they write to must be
// owned with them (shared), and left alone by the caller at the indices not yet ended.
class LecturesEnFond {
public:
    LecturesEnFond(std::function<std::size_t()> inventaire, LectureIndice lis,
                   unsigned simultanees = kLecturesSimultanees);

    // Waits until every read has ended, `delai` at most; true when they have.
    bool attends(std::chrono::milliseconds delai) const;
    // Waits until every read has ended or none has ended for `delai` (the inventory
    // counting as a read). A read that threw is thrown here once every read has stopped.
    void attendsSansProgres(std::chrono::milliseconds delai) const;

    // Once the inventory is made: the indices whose read ended since the last call, in
    // order, each once; and those whose read has not ended yet, in order.
    std::vector<std::size_t> terminees();
    std::vector<std::size_t> enCours() const;
    bool finies() const;

private:
    struct Etat;
    static void lit(const std::shared_ptr<Etat>& etat);
    static void surveille(const std::shared_ptr<Etat>& etat);

    std::shared_ptr<Etat> m_etat;
};
