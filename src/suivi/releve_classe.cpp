// The class read from its reports folder, again only where it changed.
#include "releve_classe.hpp"

#include "cp1252.hpp"
#include "fiche_joueur.hpp"
#include "fichier_code.hpp"
#include "fichiers.hpp"
#include "texte_balise.hpp"

int ReleveClasse::actualise() {
    m_maintenant = m_horloge.maintenant();
    std::map<std::string, FichierLu> fiches;
    std::map<std::string, FichierLu> journaux;
    int lus = 0;
    const auto inchange = [](const std::map<std::string, FichierLu>& avant, const std::string& nom,
                             const EntreeDossier& entree) {
        const auto trouve = avant.find(nom);
        return trouve != avant.end() && trouve->second.taille == entree.taille &&
               trouve->second.identite == entree.identite &&
               trouve->second.modification == entree.modification;
    };
    ParcourtDossier(
        m_dossier,
        [](std::string_view natif) {
            const auto nom = Fn_Utf8VersCp1252(std::string(natif));
            return nom && (Fn_EstNomDeFiche(*nom) || Fn_EstNomDeJournal(*nom));
        },
        [&](const EntreeDossier& entree) {
            // A link, a folder or a pipe under a record's name is no record.
            if (!entree.reguliere) {
                return;
            }
            const std::string nom = *Fn_Utf8VersCp1252(std::string(entree.nom));
            const bool fiche = Fn_EstNomDeFiche(nom);
            auto& avant = fiche ? m_fiches : m_journaux;
            auto& apres = fiche ? fiches : journaux;
            if (inchange(avant, nom, entree)) {
                apres[nom] = std::move(avant[nom]);
                return;
            }
            FichierLu lu{entree.taille, entree.identite, entree.modification, {}, {}, false};
            const std::string chemin = Fn_CheminFichier(m_dossier, nom);
            const Lecture lecture = fiche ? Fn_LectureFichierCode(chemin)
                                          : Fn_LitFichierRegulier(chemin, kGenreJournal);
            lu.illisible = lecture.issue != IssueLecture::Lu;
            if (fiche) {
                lu.texte = lecture.octets;
            } else {
                lu.evenements = Fn_EvenementsDuTexte(lecture.octets);
            }
            apres[nom] = std::move(lu);
            ++lus;
        });
    m_fiches = std::move(fiches);
    m_journaux = std::move(journaux);
    return lus;
}

std::vector<Evenement> ReleveClasse::evenements(const std::string& fichier) const {
    std::vector<Evenement> evenements;
    for (const PlaceJournal place : {PlaceJournal::Principale, PlaceJournal::ACote}) {
        const auto trouve = m_journaux.find(Fn_NomJournal(fichier, place));
        if (trouve != m_journaux.end()) {
            Fusionne(evenements, trouve->second.evenements);
        }
    }
    return evenements;
}

std::vector<LigneClasse> ReleveClasse::lignes() const {
    std::vector<LigneClasse> lignes;
    for (const auto& [fichier, lu] : m_fiches) {
        if (Fn_LitCle(kCleNom, lu.texte).empty()) {
            continue;
        }
        lignes.push_back(
            Fn_LigneClasse(fichier, lu.texte, evenements(fichier), lu.modification, m_maintenant));
    }
    Trie(lignes, Tri::Nom);
    return lignes;
}

std::vector<std::string> ReleveClasse::illisibles() const {
    std::vector<std::string> noms;
    for (const auto& [fichier, lu] : m_fiches) {
        if (lu.illisible) {
            noms.push_back(fichier);
        }
    }
    return noms;
}

ReleveVu ReleveClasse::vu() const {
    ReleveVu vu{m_maintenant, lignes(), {}, illisibles()};
    for (const auto& ligne : vu.lignes) {
        vu.evenements[ligne.fichier] = evenements(ligne.fichier);
    }
    return vu;
}
