// Reading many files: on the calling thread while they come quickly, on a small pool
// of threads once they come slowly.
#include "lecture_parallele.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// A record read from a local disk whose cache is warm takes a few tens of microseconds;
// from a network share or a cold disk, milliseconds. Slower than this on average, the
// files left are read several at a time.
constexpr std::chrono::microseconds kLectureLente{200};

// Read on the calling thread alone, and timed, before the rest are shared: a small class
// costs no thread at all.
constexpr std::size_t kLecturesAvantPartage = 64;

// Files from `premier` on, each thread taking the next file not yet taken, so that a
// slow file holds up only its own thread.
void LitEnParallele(const std::vector<std::string>& chemins, const LectureFichier& lecture,
                    std::vector<std::string>& textes, std::size_t premier, unsigned simultanees) {
    std::atomic<std::size_t> suivant{premier};
    std::exception_ptr panne;
    std::once_flag premierePanne;
    const auto lit = [&] {
        try {
            for (std::size_t i = suivant++; i < chemins.size(); i = suivant++) {
                textes[i] = lecture(chemins[i]);
            }
        } catch (...) {
            // Handed back to the caller once every thread has stopped, as a read on
            // the calling thread would have been.
            std::call_once(premierePanne, [&] { panne = std::current_exception(); });
            suivant = chemins.size();
        }
    };
    {
        const std::size_t fils =
            std::min<std::size_t>(std::max(simultanees, 1U), chemins.size() - premier);
        std::vector<std::jthread> aides;
        aides.reserve(fils - 1);
        for (std::size_t k = 1; k < fils; ++k) {
            try {
                aides.emplace_back(lit);
            } catch (const std::system_error&) {
                break; // a system short of threads reads with fewer
            }
        }
        lit();
    } // every helper joined
    if (panne) {
        std::rethrow_exception(panne);
    }
}

} // namespace

std::vector<std::string> Fn_LitEnParallele(const std::vector<std::string>& chemins,
                                           const LectureFichier& lecture, unsigned simultanees) {
    std::vector<std::string> textes(chemins.size());
    const auto debut = std::chrono::steady_clock::now();
    std::size_t lus = 0;
    bool lentes = false;
    while (lus < chemins.size() && lus < kLecturesAvantPartage) {
        textes[lus] = lecture(chemins[lus]);
        ++lus;
        if (std::chrono::steady_clock::now() - debut > kLectureLente * static_cast<long>(lus)) {
            lentes = true;
            break;
        }
    }
    if (lus == chemins.size()) {
        return textes;
    }
    // A local disk is read fastest by one thread per core: sixteen threads read 200
    // records in 6 to 8 ms where one takes 2.5, their start and the kernel's contention
    // costing more than the reads they share.
    const unsigned coeurs = std::max(std::thread::hardware_concurrency(), 1U);
    LitEnParallele(chemins, lecture, textes, lus,
                   lentes ? simultanees : std::min(simultanees, coeurs));
    return textes;
}
