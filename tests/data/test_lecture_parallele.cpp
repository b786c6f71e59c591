// Reading many files at once: every file once, each text in its file's place, the
// reads overlapping, a failing read handed back to the caller; and reads in the
// background, where a read or a listing that never ends holds no one.
#include "lecture_parallele.hpp"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace {

// The texts that `lecture` gives for each of `chemins`, read as the roster reads.
std::vector<std::string>
Fn_LitEnParallele(const std::vector<std::string>& chemins,
                  const std::function<std::string(const std::string&)>& lecture,
                  unsigned simultanees) {
    std::vector<std::string> textes(chemins.size());
    LitEnParallele(
        chemins.size(), [&](std::size_t i) { textes[i] = lecture(chemins[i]); }, simultanees);
    return textes;
}

std::vector<std::string> Fn_CheminsNumerotes(int n) {
    std::vector<std::string> chemins;
    for (int i = 0; i < n; ++i) {
        chemins.push_back(std::string("f").append(std::to_string(i)));
    }
    return chemins;
}

TEST(LectureParallele, ChaqueTexteALaPlaceDeSonFichier) {
    for (const unsigned simultanees : {0U, 1U, 3U, 16U, 64U}) {
        for (const int n : {0, 1, 2, 37, 300}) {
            std::atomic<int> lectures{0};
            const auto textes = Fn_LitEnParallele(
                Fn_CheminsNumerotes(n),
                [&](const std::string& chemin) {
                    ++lectures;
                    // Later files answer sooner, as they may on a share; a large
                    // class answers at once, as a local disk does, and is shared
                    // between the cores.
                    const int i = std::stoi(chemin.substr(1));
                    if (n < 100) {
                        std::this_thread::sleep_for(std::chrono::microseconds(20 * (n - i)));
                    }
                    return "texte de " + chemin;
                },
                simultanees);
            ASSERT_EQ(textes.size(), static_cast<std::size_t>(n));
            EXPECT_EQ(lectures, n) << simultanees << " at once";
            for (int i = 0; i < n; ++i) {
                EXPECT_EQ(textes[i], "texte de f" + std::to_string(i));
            }
        }
    }
}

// A first file slower than a local disk's sends the rest to several threads. The four
// after it each wait until all four have started: they can only end if they run at the
// same time; read one after the other, they would stop here for the wait's limit.
TEST(LectureParallele, LesLecturesLentesSeChevauchent) {
    std::mutex verrou;
    std::condition_variable tous;
    int enCours = 0;
    bool seules = false;
    const auto textes = Fn_LitEnParallele(
        Fn_CheminsNumerotes(5),
        [&](const std::string& chemin) {
            if (chemin == "f0") {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                return chemin;
            }
            std::unique_lock attente(verrou);
            ++enCours;
            tous.notify_all();
            if (!tous.wait_for(attente, std::chrono::seconds(5), [&] { return enCours == 4; })) {
                seules = true;
            }
            return chemin;
        },
        4);
    EXPECT_FALSE(seules) << "the reads ran one after the other";
    EXPECT_EQ(textes, Fn_CheminsNumerotes(5));
}

TEST(LectureParallele, UneLectureQuiEchoueRevientALAppelant) {
    std::atomic<int> lectures{0};
    const auto lit = [&] {
        return Fn_LitEnParallele(
            Fn_CheminsNumerotes(50),
            [&](const std::string& chemin) {
                ++lectures;
                if (chemin == "f7") {
                    throw std::runtime_error("disque");
                }
                return chemin;
            },
            4);
    };
    EXPECT_THROW(lit(), std::runtime_error);
    EXPECT_LT(lectures, 50) << "the other readers stop at the failure";
}

// A share that never answers one read, wherever it stands: the others are all read
// and given as they end, each once, and the caller is never held; a wait for progress
// gives up once no read has ended for its limit, not later. The hung read, freed at the
// end, then ends alone, its result kept with its reader.
TEST(LecturesEnFond, UneLectureQuiNeRevientPasNeRetientQuElle) {
    for (const std::size_t bloquee : {0U, 3U, 99U}) {
        std::promise<void> liberation;
        std::shared_future<void> libre = liberation.get_future().share();
        auto lus = std::make_shared<std::vector<int>>(100, 0);
        const auto debut = std::chrono::steady_clock::now();
        LecturesEnFond lectures([] { return std::size_t{100}; },
                                [lus, libre, bloquee](std::size_t i) {
                                    if (i == bloquee) {
                                        libre.wait();
                                    }
                                    (*lus)[i] = 1;
                                },
                                4);
        EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(100));
        lectures.attendsSansProgres(std::chrono::milliseconds(300));
        const auto duree = std::chrono::steady_clock::now() - debut;
        EXPECT_LT(duree, std::chrono::seconds(3));
        EXPECT_GE(duree, std::chrono::milliseconds(300));
        EXPECT_EQ(lectures.enCours(), std::vector<std::size_t>{bloquee});
        EXPECT_FALSE(lectures.finies());
        EXPECT_FALSE(lectures.attends(std::chrono::milliseconds(0)));
        std::vector<std::size_t> autres;
        for (std::size_t i = 0; i < 100; ++i) {
            if (i != bloquee) {
                autres.push_back(i);
                EXPECT_EQ((*lus)[i], 1) << i;
            }
        }
        EXPECT_EQ(lectures.terminees(), autres);
        EXPECT_TRUE(lectures.terminees().empty());

        liberation.set_value();
        EXPECT_TRUE(lectures.attends(std::chrono::seconds(5)));
        EXPECT_EQ(lectures.terminees(), std::vector<std::size_t>{bloquee});
        EXPECT_TRUE(lectures.enCours().empty());
    }
}

// The folder's listing itself may hang on a share: nothing is known yet, and nothing
// holds the caller; the reads follow once it comes back.
TEST(LecturesEnFond, UnInventaireQuiNeRevientPasNeRetientPas) {
    std::promise<void> liberation;
    std::shared_future<void> libre = liberation.get_future().share();
    const auto debut = std::chrono::steady_clock::now();
    LecturesEnFond lectures(
        [libre] {
            libre.wait();
            return std::size_t{3};
        },
        [](std::size_t) {});
    EXPECT_FALSE(lectures.attends(std::chrono::milliseconds(50)));
    EXPECT_TRUE(lectures.enCours().empty());
    EXPECT_TRUE(lectures.terminees().empty());
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(2));
    liberation.set_value();
    EXPECT_TRUE(lectures.attends(std::chrono::seconds(5)));
    EXPECT_EQ(lectures.terminees(), (std::vector<std::size_t>{0, 1, 2}));
}

// A read that throws stops the others, and is thrown by the wait once they have stopped;
// reads that all end come back at once, whatever the limit.
TEST(LecturesEnFond, UneLectureQuiEchoueEstRenvoyeeParLAttente) {
    LecturesEnFond echec([] { return std::size_t{50}; },
                         [](std::size_t i) {
                             if (i == 7) {
                                 throw std::runtime_error("disque");
                             }
                         },
                         4);
    EXPECT_THROW(echec.attendsSansProgres(std::chrono::seconds(5)), std::runtime_error);

    const auto debut = std::chrono::steady_clock::now();
    LecturesEnFond rapides([] { return std::size_t{50}; }, [](std::size_t) {});
    rapides.attendsSansProgres(std::chrono::hours(1));
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(5));
    EXPECT_EQ(rapides.terminees().size(), 50U);
}

} // namespace
