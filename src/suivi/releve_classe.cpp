// The class read from its reports folder, again only where it changed.
#include "releve_classe.hpp"

#include "cp1252.hpp"
#include "fiche_joueur.hpp"
#include "fichier_code.hpp"
#include "fichiers.hpp"
#include "libelles.hpp"
#include "progression.hpp"

#include <algorithm>

namespace {

// A file as the folder's listing describes it, its name kept.
struct Listee {
    std::string nom; // Windows-1252
    EntreeDossier entree;
};

} // namespace

int ReleveClasse::actualise() {
    // The moment is taken once, before the listing, so every row and the check for future events
    // of this reading share one date.
    m_maintenant = m_horloge.maintenant();
    m_partage = Fn_DecritDossier(m_dossier).partageParComptes;
    std::vector<Listee> fichesListees;
    std::vector<Listee> journauxListes;
    // Holds the system's words when the listing fails; the filter below drops any name before its
    // entry is described.
    m_dossierIllisible = Fn_ParcourtDossier(
        m_dossier,
        [](std::string_view natif) {
            // A name with no Windows-1252 form, or that is neither a record's nor a journal's, is
            // skipped.
            const auto nom = Fn_Utf8VersCp1252(std::string(natif));
            return nom && (Fn_EstNomDeFiche(*nom) || Fn_EstNomDeJournal(*nom));
        },
        [&](const EntreeDossier& entree) {
            // A link, a folder or a pipe under a record's name is no record.
            if (!entree.reguliere) {
                return;
            }
            // The dereference relies on the filter, which let through only names that convert.
            Listee listee{*Fn_Utf8VersCp1252(std::string(entree.nom)), entree};
            // From here on the Windows-1252 name is the key; the native one is not kept.
            listee.entree.nom = {};
            auto& listees = Fn_EstNomDeFiche(listee.nom) ? fichesListees : journauxListes;
            listees.push_back(std::move(listee));
        });
    // New maps are filled on each reading and swapped in at the end, so a file gone from the
    // folder is never carried over and is forgotten.
    std::map<std::string, FichierLu> fiches;
    int lus = 0;
    for (const Listee& listee : fichesListees) {
        lus += garde(m_fiches, fiches, listee.nom, listee.entree);
    }
    // Records go first because a journal is kept only when its record is already in `fiches`.
    std::map<std::string, FichierLu> journaux;
    for (const Listee& listee : journauxListes) {
        // A journal is read only beside its record: names taken in advance, or a
        // thousand links to one file, cost nothing without records of their own.
        std::string fiche;
        if (Fn_EstNomDeJournal(listee.nom, &fiche) && fiches.contains(fiche)) {
            lus += garde(m_journaux, journaux, listee.nom, listee.entree);
        }
    }
    // Replacing the maps wholesale also discards the entries garde left moved-from in the old
    // ones.
    m_fiches = std::move(fiches);
    m_journaux = std::move(journaux);
    return lus;
}

int ReleveClasse::garde(std::map<std::string, FichierLu>& avant,
                        std::map<std::string, FichierLu>& apres, const std::string& nom,
                        const EntreeDossier& entree) const {
    // A file counts as unchanged only when its size, identity and modification time all match the
    // listing.
    const auto memeFichier = [&entree](const FichierLu& lu) {
        return lu.taille == entree.taille && lu.identite == entree.identite &&
               lu.modification == entree.modification;
    };
    // The entry is moved out of `avant`; what stays there is moved-from and is dropped when
    // actualise replaces the map.
    if (const auto trouve = avant.find(nom); trouve != avant.end() && memeFichier(trouve->second)) {
        apres[nom] = std::move(trouve->second);
        return 0;
    }
    // A file already read under another name of this reading (a hard link) is not
    // read again: its names share what was read.
    const auto deja = std::find_if(apres.begin(), apres.end(),
                                   [&](const auto& paire) { return memeFichier(paire.second); });
    if (deja != apres.end()) {
        // The copy shares the journal's events through the shared pointer; only a record's text is
        // duplicated.
        apres[nom] = deja->second;
        return 0;
    }
    FichierLu lu{entree.taille, entree.identite, entree.modification, {}, {}, false, {}};
    const std::string chemin = Fn_CheminFichier(m_dossier, nom);
    const bool fiche = Fn_EstNomDeFiche(nom);
    // Records go through the coded-file reader, journals through the regular-file reader, and the
    // callers pass in only those two kinds of name.
    const Lecture lecture =
        fiche ? Fn_LectureFichierCode(chemin) : Fn_LitFichierRegulier(chemin, kGenreJournal);
    // An unreadable file is still stored with its listing, so it is not tried again until its
    // size, identity or date changes.
    lu.illisible = lecture.issue != IssueLecture::Lu;
    lu.proprietaire = lecture.proprietaire;
    if (fiche) {
        lu.texte = lecture.octets;
    } else {
        // A journal's text is parsed once here; the rows and the view then share these events.
        lu.evenements =
            std::make_shared<const std::vector<Evenement>>(Fn_EvenementsDuTexte(lecture.octets));
    }
    apres[nom] = std::move(lu);
    return 1;
}

JournalRetenu ReleveClasse::journal(const std::string& fichier) const {
    std::vector<NomJournalLu> noms;
    // Both names a record's journal can have are looked up, the main one first; Fn_JournalRetenu
    // then decides which events are kept.
    for (const PlaceJournal place : {PlaceJournal::Principale, PlaceJournal::ACote}) {
        const std::string nom = Fn_NomJournal(fichier, place);
        const auto trouve = m_journaux.find(nom);
        if (trouve != m_journaux.end()) {
            noms.push_back({nom, trouve->second.evenements, trouve->second.proprietaire});
        }
    }
    const auto fiche = m_fiches.find(fichier);
    // A record missing from this reading gives a default-constructed account.
    const Compte proprietaire = fiche == m_fiches.end() ? Compte() : fiche->second.proprietaire;
    return Fn_JournalRetenu(noms, proprietaire, m_partage, m_maintenant.instant);
}

std::vector<Evenement> ReleveClasse::evenements(const std::string& fichier) const {
    return *journal(fichier).evenements;
}

std::vector<LigneClasse> ReleveClasse::lignes() const {
    std::vector<LigneClasse> lignes;
    for (const auto& [fichier, lu] : m_fiches) {
        if (Fn_ProgressionLue(lu.texte).nom.empty()) {
            continue;
        }
        // Each row's events pass through Fn_JournalRetenu again, under the same rules that vu
        // applies.
        lignes.push_back(Fn_LigneClasse(fichier, lu.texte, *journal(fichier).evenements,
                                        lu.modification, m_maintenant));
    }
    // Rows are sorted by name before Fn_NomsDistincts, so the names it returns line up index by
    // index with the rows.
    Trie(lignes, Tri::Nom);
    std::vector<std::pair<std::string, std::string>> nomsEtFichiers;
    for (const auto& ligne : lignes) {
        nomsEtFichiers.emplace_back(ligne.nom, ligne.fichier);
    }
    const auto noms = Fn_NomsDistincts(nomsEtFichiers);
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        // Only the name shown changes; `fichier` still ties the row to its record and to its
        // events in the view.
        lignes[i].nom = noms[i];
    }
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
    // Reads nothing from the folder: the rows, the unreadable files and the journals all come from
    // the state left by the last actualise.
    ReleveVu vu{m_maintenant, m_dossierIllisible, lignes(), {}, illisibles(), {}, {}};
    for (const auto& ligne : vu.lignes) {
        // Each row's journal is retained again here, so its events, its foreign journals and its
        // count of future events come from one decision.
        JournalRetenu retenu = journal(ligne.fichier);
        vu.journauxEtrangers.insert(vu.journauxEtrangers.end(), retenu.etrangers.begin(),
                                    retenu.etrangers.end());
        if (retenu.futurs > 0) {
            vu.evenementsFuturs.push_back(ligne.fichier + " (" + std::to_string(retenu.futurs) +
                                          ")");
        }
        // The events pointer moves into the view; the reading keeps its own share in m_journaux.
        vu.evenements[ligne.fichier] = std::move(retenu.evenements);
    }
    return vu;
}

std::future<ReleveVu> Fn_ReleveEnFond(DossierClasse& dossier,
                                      std::shared_ptr<ReleveClasse> releve) {
    // The future is taken before the task is handed on, and from then on only the task fulfils the
    // promise.
    auto promesse = std::make_shared<std::promise<ReleveVu>>();
    std::future<ReleveVu> vu = promesse->get_future();
    // The task holds `releve` by shared pointer, so the reading stays alive while it runs on the
    // folder's side even if the caller drops its own copy.
    dossier.lance([releve = std::move(releve), promesse] {
        try {
            releve->actualise();
            promesse->set_value(releve->vu());
        } catch (...) {
            promesse->set_exception(std::current_exception());
        }
    });
    return vu;
}
