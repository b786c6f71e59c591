// Reading many files on a small pool of threads.
#include "lecture_parallele.hpp"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

std::vector<std::string> Fn_LitEnParallele(const std::vector<std::string>& chemins,
                                           const LectureFichier& lecture, unsigned simultanees) {
    std::vector<std::string> textes(chemins.size());
    const std::size_t fils = std::min<std::size_t>(std::max(simultanees, 1U), chemins.size());
    if (fils <= 1) {
        std::transform(chemins.begin(), chemins.end(), textes.begin(), lecture);
        return textes;
    }
    // Each thread takes the next file not yet taken, so a slow file holds up only its own.
    std::atomic<std::size_t> suivant{0};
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
    return textes;
}
