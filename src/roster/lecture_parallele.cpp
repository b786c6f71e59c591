// Reading many files: on the calling thread while they come quickly, on a small pool
// of threads once they come slowly.
#include "lecture_parallele.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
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
void LitAPlusieurs(std::size_t n, const LectureIndice& lis, std::size_t premier,
                   unsigned simultanees) {
    std::atomic<std::size_t> suivant{premier};
    std::exception_ptr panne;
    std::once_flag premierePanne;
    const auto lit = [&] {
        try {
            for (std::size_t i = suivant++; i < n; i = suivant++) {
                lis(i);
            }
        } catch (...) {
            // Handed back to the caller once every thread has stopped, as a read on
            // the calling thread would have been.
            std::call_once(premierePanne, [&] { panne = std::current_exception(); });
            suivant = n;
        }
    };
    {
        const std::size_t fils = std::min<std::size_t>(std::max(simultanees, 1U), n - premier);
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

// What the caller of Fn_LitEnParalleleAuPlus and its readers share, kept alive by
// whichever of them goes last.
struct Suivi {
    explicit Suivi(std::size_t n) : finies(n, false) {}
    std::mutex verrou;
    std::condition_variable changement;
    std::vector<bool> finies;
    std::chrono::steady_clock::time_point derniereFin = std::chrono::steady_clock::now();
    bool toutes = false;
    std::exception_ptr panne;
};

} // namespace

void LitEnParallele(std::size_t n, const LectureIndice& lis, unsigned simultanees) {
    const auto debut = std::chrono::steady_clock::now();
    std::size_t lus = 0;
    bool lentes = false;
    while (lus < n && lus < kLecturesAvantPartage) {
        lis(lus);
        ++lus;
        if (std::chrono::steady_clock::now() - debut > kLectureLente * static_cast<long>(lus)) {
            lentes = true;
            break;
        }
    }
    if (lus == n) {
        return;
    }
    // A local disk is read fastest by one thread per core: sixteen threads read 200
    // records in 6 to 8 ms where one takes 2.5, their start and the kernel's contention
    // costing more than the reads they share.
    const unsigned coeurs = std::max(std::thread::hardware_concurrency(), 1U);
    LitAPlusieurs(n, lis, lus, lentes ? simultanees : std::min(simultanees, coeurs));
}

std::vector<std::size_t> Fn_LitEnParalleleAuPlus(std::size_t n, LectureIndice lis,
                                                 std::chrono::milliseconds delai,
                                                 unsigned simultanees) {
    auto suivi = std::make_shared<Suivi>(n);
    std::thread([suivi, lis = std::move(lis), n, simultanees] {
        const auto lisEtDis = [&](std::size_t i) {
            lis(i);
            const std::lock_guard garde(suivi->verrou);
            suivi->finies[i] = true;
            suivi->derniereFin = std::chrono::steady_clock::now();
            suivi->changement.notify_all();
        };
        std::exception_ptr panne;
        try {
            // No first reads on one thread here: the first file may be the one that hangs.
            if (n > 0) {
                LitAPlusieurs(n, lisEtDis, 0, simultanees);
            }
        } catch (...) {
            panne = std::current_exception();
        }
        const std::lock_guard garde(suivi->verrou);
        suivi->toutes = true;
        suivi->panne = panne;
        suivi->changement.notify_all();
    }).detach();

    std::unique_lock attente(suivi->verrou);
    while (!suivi->toutes && std::chrono::steady_clock::now() < suivi->derniereFin + delai) {
        suivi->changement.wait_until(attente, suivi->derniereFin + delai);
    }
    if (suivi->toutes && suivi->panne) {
        std::rethrow_exception(suivi->panne);
    }
    std::vector<std::size_t> enAttente;
    for (std::size_t i = 0; i < n; ++i) {
        if (!suivi->finies[i]) {
            enAttente.push_back(i);
        }
    }
    return enAttente;
}
