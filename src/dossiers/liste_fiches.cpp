// Reading the reports folder and making the roster's entries.
#include "liste_fiches.hpp"

#include "chemin_utf8.hpp"
#include "cp1252.hpp"
#include "fiche_joueur.hpp"
#include "fichier_code.hpp"
#include "fichiers.hpp"
#include "lecture_parallele.hpp"

#include <exception>
#include <filesystem>
#include <future>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The records of a folder as listed, before they are read.
struct Listage {
    std::vector<FicheLue> fiches;
    std::vector<std::string> chemins;
};

Listage Fn_Liste(const std::string& dossier) {
    Listage listage;
    const std::size_t nomMax = Fn_LongueurNomFicheMax(dossier);
    std::error_code erreur;
    fs::directory_iterator it(Fn_CheminFs(dossier), erreur);
    for (; !erreur && it != fs::directory_iterator(); it.increment(erreur)) {
        // The type the folder listing gave: a link is not a record, and is not followed.
        std::error_code ignore;
        if (it->is_symlink(ignore) || !it->is_regular_file(ignore)) {
            continue;
        }
        const std::string natif = Fn_TexteChemin(it->path().filename());
        const auto nom = Fn_Utf8VersCp1252(natif);
        if (!nom || !Fn_EstNomDeFiche(*nom)) {
            continue;
        }
        FicheLue fiche{*nom, {}, {}};
        if (natif.size() > nomMax) {
            // Played, it could never be saved: not a record the game made.
            fiche.illisible = "nom de fichier trop long pour être enregistré";
        }
        listage.fiches.push_back(std::move(fiche));
        listage.chemins.push_back(Fn_TexteChemin(it->path()));
    }
    return listage;
}

void Range(FicheLue& fiche, Lecture lu) {
    if (lu.issue == IssueLecture::Illisible) {
        fiche.illisible = std::move(lu.raison);
    } else {
        fiche.texte = std::move(lu.octets);
    }
    fiche.proprietaire = std::move(lu.proprietaire);
}

// Reads the file of index i into its record, unless its name already makes it unreadable.
auto Fn_LitFiche(Listage& listage, const LectureFiche& lecture) {
    return [&listage, &lecture](std::size_t i) {
        if (listage.fiches[i].illisible.empty()) {
            Range(listage.fiches[i], lecture(listage.chemins[i]));
        }
    };
}

Lecture Fn_LectureFiche(const std::string& chemin) {
    return Fn_LectureFichierCode(chemin);
}

} // namespace

std::vector<FicheLue> Fn_LitFiches(const std::string& dossier) {
    return Fn_LitFiches(dossier, Fn_LectureFiche);
}

std::vector<FicheLue> Fn_LitFiches(const std::string& dossier, const LectureFiche& lecture) {
    Listage listage = Fn_Liste(dossier);
    LitEnParallele(listage.fiches.size(), Fn_LitFiche(listage, lecture));
    return std::move(listage.fiches);
}

// What the readers of a FichesEnLecture share with it: they may outlive it.
struct FichesEnLecture::Partage {
    std::string dossier;
    LectureFiche lecture;
    Listage listage;
};

FichesEnLecture::FichesEnLecture(const std::string& dossier)
    : FichesEnLecture(dossier, Fn_LectureFiche) {}

FichesEnLecture::FichesEnLecture(const std::string& dossier, LectureFiche lecture)
    : m_partage(std::make_shared<Partage>(Partage{dossier, std::move(lecture), {}})),
      m_lectures(
          [partage = m_partage] {
              partage->listage = Fn_Liste(partage->dossier);
              return partage->listage.fiches.size();
          },
          [partage = m_partage](std::size_t i) {
              Fn_LitFiche(partage->listage, partage->lecture)(i);
          }) {}

std::vector<FicheLue> FichesEnLecture::arrivees() {
    std::vector<FicheLue> arrivees;
    for (const std::size_t i : m_lectures.terminees()) {
        // Each given once: the readers are done with it, and the caller takes it.
        arrivees.push_back(std::move(m_partage->listage.fiches[i]));
    }
    return arrivees;
}

std::vector<std::string> FichesEnLecture::enAttente() const {
    std::vector<std::string> fichiers;
    // The file name is never written by the readers; the rest of a record still
    // being read is theirs.
    for (const std::size_t i : m_lectures.enCours()) {
        fichiers.push_back(m_partage->listage.fiches[i].fichier);
    }
    return fichiers;
}

Lecteurs Fn_LecteursEnFond(LectureFiche lecture) {
    if (!lecture) {
        lecture = Fn_LectureFiche;
    }
    // Followed by what it fills alone: the pool's threads are never waited for.
    const auto lance = [](std::function<void()> tache) {
        LecturesEnFond([] { return std::size_t{1}; },
                       [tache = std::move(tache)](std::size_t) { tache(); });
    };
    const auto fiche = [lecture, lance](const std::string& chemin) {
        auto promesse = std::make_shared<std::promise<Lecture>>();
        LectureEnvoyee lue = promesse->get_future().share();
        lance([promesse, lecture, chemin] {
            try {
                promesse->set_value(lecture(chemin));
            } catch (...) {
                promesse->set_exception(std::current_exception());
            }
        });
        return lue;
    };
    return {[lecture](const std::string& dossier) -> std::unique_ptr<LectureClasse> {
                return std::make_unique<FichesEnLecture>(dossier, lecture);
            },
            fiche, lance};
}

FichesLues Fn_LitFichesAuPlus(const std::string& dossier, std::chrono::milliseconds delai,
                              const LectureFiche& lecture) {
    FichesEnLecture fiches(dossier, lecture);
    fiches.attendsSansProgres(delai);
    return {fiches.arrivees(), fiches.enAttente()};
}

DefautNom Fn_DefautNouveauNom(const std::string& dossier, const std::string& nom) {
    if (const DefautNom defaut = Fn_DefautNom(nom); defaut != DefautNom::Aucun) {
        return defaut;
    }
    const std::string fichier =
        Fn_CheminFichier(std::string(), Fn_NomFichier(nom) + kExtensionFiche);
    return fichier.size() > Fn_LongueurNomFicheMax(dossier) ? DefautNom::FichierTropLong
                                                            : DefautNom::Aucun;
}

std::string Fn_EntreeJoueur(const std::string& nom, const std::string& fichier) {
    // A name longer than the entry box allows can only come from a file changed by
    // hand; it is cut so that the file name still starts at the 31st character.
    std::string entree = nom.substr(0, kLongueurNomMax);
    entree.append(kLargeurNomEntree - entree.size(), ' ');
    return entree + fichier;
}

std::string Fn_FichierDeEntree(const std::string& entree) {
    return entree.size() > kLargeurNomEntree ? entree.substr(kLargeurNomEntree) : std::string{};
}

std::string Fn_NomDeEntree(const std::string& entree) {
    const std::string nom = entree.substr(0, kLargeurNomEntree);
    return nom.substr(0, nom.find_last_not_of(' ') + 1);
}

std::string Fn_SoucheDeFichier(const std::string& fichier) {
    const std::size_t extension = std::string(kExtensionFiche).size();
    return fichier.size() > extension ? fichier.substr(0, fichier.size() - extension) : fichier;
}
