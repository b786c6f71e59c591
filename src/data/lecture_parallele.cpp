// Reading many files: on the calling thread while they come quickly, on a small pool
// of threads once they come slowly; or on threads of their own, followed from afar.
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

// Whether the reads come slowly: on average, counting the one in progress, slower than
// kLectureLente since `debut`.
bool Fn_Lentes(std::chrono::steady_clock::time_point debut, std::size_t lues) {
    return std::chrono::steady_clock::now() - debut >
           kLectureLente * static_cast<long>(std::max<std::size_t>(lues, 1));
}

// How many read at once. A local disk is read fastest by one thread per core: sixteen
// threads read 200 records in 6 to 8 ms where one takes 2.5, their start and the
// kernel's contention costing more than the reads they share.
unsigned Fn_Lecteurs(bool lentes, unsigned simultanees) {
    const unsigned coeurs = std::max(std::thread::hardware_concurrency(), 1U);
    return lentes ? simultanees : std::min(simultanees, coeurs);
}

// How often the reads followed in the background are looked at while they go on: a
// read that does not come back is seen within this, and more readers are started.
constexpr std::chrono::milliseconds kPasSurveillance{1};

} // namespace

void LitEnParallele(std::size_t n, const LectureIndice& lis, unsigned simultanees) {
    const auto debut = std::chrono::steady_clock::now();
    std::size_t lus = 0;
    bool lentes = false;
    while (lus < n && lus < kLecturesAvantPartage) {
        lis(lus);
        ++lus;
        if (Fn_Lentes(debut, lus)) {
            lentes = true;
            break;
        }
    }
    if (lus == n) {
        return;
    }
    LitAPlusieurs(n, lis, lus, Fn_Lecteurs(lentes, simultanees));
}

// What the follower of reads in the background and their threads share, kept alive
// by whichever of them goes last.
struct LecturesEnFond::Etat {
    std::function<std::size_t()> inventaire;
    LectureIndice lis;
    unsigned simultanees;

    std::mutex verrou;
    // Told once: when every read has ended (or stopped at a failure).
    std::condition_variable fin;
    bool inventorie = false;
    std::size_t n = 0;
    std::vector<bool> finies;
    std::vector<std::size_t> nouvelles; // ended and not yet given
    std::size_t nombreFinies = 0;
    unsigned lecteurs = 0; // readers started and not returned
    std::chrono::steady_clock::time_point derniereFin = std::chrono::steady_clock::now();
    std::exception_ptr panne;
    std::atomic<std::size_t> suivant{0};

    bool toutes() const { return inventorie && (nombreFinies == n || (panne && lecteurs == 0)); }
    // Starts `combien` more readers, fewer when the system is short of threads.
    void ajouteLecteurs(const std::shared_ptr<Etat>& etat, unsigned combien);
};

void LecturesEnFond::Etat::ajouteLecteurs(const std::shared_ptr<Etat>& etat, unsigned combien) {
    for (unsigned k = 0; k < combien; ++k) {
        {
            const std::lock_guard garde(verrou);
            ++lecteurs;
        }
        try {
            std::thread([etat] { lit(etat); }).detach();
        } catch (const std::system_error&) {
            const std::lock_guard garde(verrou);
            --lecteurs;
            return;
        }
    }
}

LecturesEnFond::LecturesEnFond(std::function<std::size_t()> inventaire, LectureIndice lis,
                               unsigned simultanees)
    : m_etat(std::make_shared<Etat>()) {
    m_etat->inventaire = std::move(inventaire);
    m_etat->lis = std::move(lis);
    m_etat->simultanees = std::max(simultanees, 1U);
    std::thread([etat = m_etat] { surveille(etat); }).detach();
}

// Each reader takes the next file not yet taken, so that a slow file holds up only
// its own reader.
void LecturesEnFond::lit(const std::shared_ptr<Etat>& etat) {
    for (std::size_t i = etat->suivant++; i < etat->n; i = etat->suivant++) {
        std::exception_ptr panne;
        try {
            etat->lis(i);
        } catch (...) {
            panne = std::current_exception();
            etat->suivant = etat->n;
        }
        const std::lock_guard garde(etat->verrou);
        if (panne) {
            etat->panne = etat->panne ? etat->panne : panne;
            break;
        }
        etat->finies[i] = true;
        etat->nouvelles.push_back(i);
        ++etat->nombreFinies;
        etat->derniereFin = std::chrono::steady_clock::now();
        if (etat->toutes()) {
            etat->fin.notify_all();
        }
    }
    const std::lock_guard garde(etat->verrou);
    --etat->lecteurs;
    if (etat->toutes()) {
        etat->fin.notify_all();
    }
}

// Makes the inventory, starts one reader, then more as LitEnParallele would: slow
// reads (or one that does not come back) overlap by `simultanees`, quick ones are
// shared between the cores once 64 have come.
void LecturesEnFond::surveille(const std::shared_ptr<Etat>& etat) {
    std::size_t n = 0;
    std::exception_ptr panne;
    try {
        n = etat->inventaire();
    } catch (...) {
        panne = std::current_exception();
    }
    {
        const std::lock_guard garde(etat->verrou);
        etat->n = panne ? 0 : n;
        etat->finies.assign(etat->n, false);
        etat->panne = panne;
        etat->derniereFin = std::chrono::steady_clock::now();
        etat->inventorie = true;
        if (etat->toutes()) {
            etat->fin.notify_all();
            return;
        }
    }
    unsigned lecteurs = 1;
    etat->ajouteLecteurs(etat, 1);
    const auto debut = std::chrono::steady_clock::now();
    std::unique_lock attente(etat->verrou);
    while (lecteurs < etat->simultanees) {
        if (etat->fin.wait_for(attente, kPasSurveillance, [&] { return etat->toutes(); })) {
            return;
        }
        const std::size_t finies = etat->nombreFinies;
        const bool lentes = Fn_Lentes(debut, finies + 1);
        const unsigned voulus = lentes || finies >= kLecturesAvantPartage
                                    ? std::max(lecteurs, Fn_Lecteurs(lentes, etat->simultanees))
                                    : lecteurs;
        if (voulus > lecteurs) {
            attente.unlock();
            etat->ajouteLecteurs(etat, voulus - lecteurs);
            lecteurs = voulus;
            attente.lock();
        }
    }
}

bool LecturesEnFond::attends(std::chrono::milliseconds delai) const {
    std::unique_lock attente(m_etat->verrou);
    return m_etat->fin.wait_for(attente, delai, [this] { return m_etat->toutes(); });
}

void LecturesEnFond::attendsSansProgres(std::chrono::milliseconds delai) const {
    std::unique_lock attente(m_etat->verrou);
    // Woken only at the end: the last read's time is looked at when the limit comes.
    while (!m_etat->toutes() && std::chrono::steady_clock::now() < m_etat->derniereFin + delai) {
        m_etat->fin.wait_until(attente, m_etat->derniereFin + delai);
    }
    if (m_etat->toutes() && m_etat->panne) {
        std::rethrow_exception(m_etat->panne);
    }
}

std::vector<std::size_t> LecturesEnFond::terminees() {
    std::vector<std::size_t> terminees;
    {
        const std::lock_guard garde(m_etat->verrou);
        terminees.swap(m_etat->nouvelles);
    }
    std::sort(terminees.begin(), terminees.end());
    return terminees;
}

std::vector<std::size_t> LecturesEnFond::enCours() const {
    const std::lock_guard garde(m_etat->verrou);
    std::vector<std::size_t> enCours;
    for (std::size_t i = 0; i < m_etat->n; ++i) {
        if (!m_etat->finies[i]) {
            enCours.push_back(i);
        }
    }
    return enCours;
}

bool LecturesEnFond::finies() const {
    const std::lock_guard garde(m_etat->verrou);
    return m_etat->toutes();
}
