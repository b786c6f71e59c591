// zapelo-classe's sub-commands.
#include "commandes_classe.hpp"

#include "commandes.hpp"

#include "actions_classe.hpp"
#include "archive_classe.hpp"
#include "cp1252.hpp"
#include "fiche_joueur.hpp"
#include "niveau.hpp"
#include "fichiers.hpp"
#include "gestion_classe.hpp"
#include "liste_eleves.hpp"
#include "reglages_classe.hpp"
#include "repartition.hpp"

#include <charconv>
#include <map>
#include <optional>
#include <ostream>

// Printed whole by --help, and after "usage incorrect" both when an option lacks its value and
// when Commande::execute finds no sub-command of the right shape.
const char* const kAideClasse =
    "usage : zapelo-classe classes\n"
    "        zapelo-classe importe FICHIER [--classe NOM]\n"
    "        zapelo-classe niveau --classe NOM ÉLÈVE NIVEAU\n"
    "        zapelo-classe archive --classe NOM [FICHIER]\n"
    "        zapelo-classe restaure ARCHIVE --classe NOM --eleve ÉLÈVE\n"
    "        zapelo-classe nouvelle-annee --classe NOM\n"
    "        zapelo-classe reglage --classe NOM [CLÉ=VALEUR]\n"
    "\n"
    "Les classes de l'installation sont les lignes « classe.NOM=DOSSIER » du fichier\n"
    "de réglages zapelo.conf ; sans elles, une seule classe, « classe », dans le\n"
    "dossier des bilans. Avec une seule classe, --classe peut être omis.\n"
    "\n"
    "classes         une ligne par classe : son nom, une tabulation, son dossier.\n"
    "importe         ajoute les élèves d'une extraction d'ONDE (CSVExtraction.csv :\n"
    "                une classe par « Libellé classe », ou la seule classe --classe)\n"
    "                ou d'une liste simple (un prénom par ligne) dans la classe\n"
    "                --classe. Deux élèves dont les fiches se confondraient (deux Léa,\n"
    "                Zoé et Zoë) prennent l'initiale de leur nom (« Léa M »). Une fiche\n"
    "                déjà là ne change pas ; un élève absent de la liste est signalé,\n"
    "                jamais effacé. Un fichier dont une ligne est fausse ne change rien.\n"
    "niveau          met l'élève au NIVEAU (1 à 88), score gardé, et l'écrit dans son\n"
    "                journal.\n"
    "archive         écrit une archive datée (tar) des fiches et journaux de la classe,\n"
    "                dans FICHIER ou dans le dossier courant ; son chemin en dernier.\n"
    "restaure        remet la fiche et le journal de cet élève seul depuis l'archive.\n"
    "nouvelle-annee  archive la classe, puis la vide (les fiches restent dans l'archive).\n"
    "reglage         indices=oui|non (les élèves peuvent prendre un indice),\n"
    "                effacement=eleves|enseignant (qui peut effacer une fiche),\n"
    "                taille=normale|grande, espacement=normal|large (lettres et mots\n"
    "                espacés), majuscules=non|oui : les textes que les élèves lisent ;\n"
    "                sans CLÉ=VALEUR, montre les réglages de la classe.\n"
    "\n"
    "Codes de sortie : 0 réussi, 1 fichier refusé (rien n'est changé), 2 erreur\n"
    "d'usage, 3 fichier ou dossier absent, illisible ou impossible à écrire, 4 des\n"
    "élèves ou des classes ont été laissés de côté (le reste est fait).\n";

namespace {

// Starts every message written to the error stream, so the teacher can tell which tool spoke;
// lines of the standard output never carry it.
constexpr const char* kProgramme = "zapelo-classe : ";

// A command line split up: the first word that is not an option is the sub-command, later such
// words are its arguments, and each option keeps its value by name.
struct Ligne {
    std::string commande;
    std::vector<std::string> arguments;
    std::optional<std::string> classe;
    std::optional<std::string> eleve;
};

// The command line's parts; nothing when an option lacks its value.
std::optional<Ligne> Fn_Ligne(const std::vector<std::string>& args) {
    Ligne ligne;
    // Options may stand anywhere: ["niveau", "--classe", "CM1", "Léa", "12"] gives commande
    // "niveau", classe "CM1" and arguments ["Léa", "12"].
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::optional<std::string>* option = arg == "--classe"  ? &ligne.classe
                                             : arg == "--eleve" ? &ligne.eleve
                                                                : nullptr;
        if (option != nullptr) {
            // An option given last, with no value after it, or given twice ("--classe A --classe
            // B"), makes the whole line malformed.
            if (i + 1 >= args.size() || option->has_value()) {
                return std::nullopt;
            }
            *option = args[++i];
        } else if (ligne.commande.empty()) {
            // Nothing here requires a sub-command; an empty commande matches none in execute and
            // ends in the usage.
            ligne.commande = arg;
        } else {
            ligne.arguments.push_back(arg);
        }
    }
    return ligne;
}

// The command's one moment, for the actions that date what they write.
class HorlogeArretee : public Horloge {
public:
    // The context's one moment, so every action of this run is dated alike however long the run
    // takes.
    explicit HorlogeArretee(const Moment& moment) : m_moment(moment) {}
    Moment maintenant() const override { return m_moment; }

private:
    Moment m_moment;
};

// One run of one sub-command; it keeps references to the context and both streams, so it must not
// outlive them.
class Commande {
public:
    // The clock is stopped at contexte.maintenant here, once, for every action the command builds.
    Commande(const ContexteClasse& contexte, std::ostream& sortie, std::ostream& erreurs)
        : m_contexte(contexte), m_horloge(contexte.maintenant), m_sortie(sortie),
          m_erreurs(erreurs) {}

    int execute(const Ligne& ligne);

private:
    // A command line that names what does not exist: said alone, the usage one
    // command away.
    int usage(const std::string& raison) {
        // The reason alone, then a pointer to --help rather than the whole usage text.
        m_erreurs << kProgramme << raison << "\nzapelo-classe --help montre l'usage.\n";
        return kSortieUsage;
    }
    // Returns the code it is given, so a caller can write `return echec(...)` in one step.
    int echec(int code, const std::string& message) {
        m_erreurs << kProgramme << message << "\n";
        return code;
    }
    // The class's actions, as the teacher's window runs them.
    ActionsClasse actions(const ClasseInstallee& classe) const {
        // Each action gets the chosen class, every class of the installation and the stopped
        // clock.
        return {classe, m_contexte.classes, m_horloge};
    }
    // What an action did, a line each, after the class's name: on the standard output
    // when done, else as the failure of a file.
    int rend(const ClasseInstallee& classe, const CompteRendu& compte) {
        // Each line is prefixed with the class's name; on failure it also takes kProgramme and
        // goes to the error stream, and the exit code follows compte.reussi alone.
        for (const auto& ligne : compte.lignes) {
            (compte.reussi ? m_sortie : m_erreurs)
                << (compte.reussi ? "" : kProgramme) << classe.nom << " : " << ligne << "\n";
        }
        return compte.reussi ? kSortieReussie : kSortieFichier;
    }
    // The class named, or the one class; nothing, and said why, otherwise.
    const ClasseInstallee* classe(const std::optional<std::string>& nom);
    // A name typed in Windows-1252; nothing, and said why, otherwise.
    std::optional<std::string> nomEleve(const std::string& saisie);

    int classes();
    int importe(const Ligne& ligne);
    int niveau(const Ligne& ligne);
    // videEnsuite is true only for nouvelle-annee.
    int archive(const Ligne& ligne, bool videEnsuite);
    int restaure(const Ligne& ligne);
    int reglage(const Ligne& ligne);

    // On return `chemin` holds the last path tried, even on failure, so messages can name it.
    int ecritArchive(const ClasseInstallee& classe, const std::optional<std::string>& fichier,
                     const ContenuClasse& contenu, std::string& chemin);

    const ContexteClasse& m_contexte;
    const HorlogeArretee m_horloge;
    std::ostream& m_sortie;
    std::ostream& m_erreurs;
    // Set by classe() just before it returns nullptr, and read by the caller right after; its
    // value is stale at any other time.
    std::string m_raisonClasse;
};

// Without a name, the class is found only when the installation has exactly one class; any other
// count gives nullptr and the reason.
const ClasseInstallee* Commande::classe(const std::optional<std::string>& nom) {
    if (!nom) {
        if (m_contexte.classes.size() == 1) {
            return &m_contexte.classes.front();
        }
        m_raisonClasse = "l'installation a plusieurs classes : nommez-en une avec --classe NOM "
                         "(zapelo-classe classes les liste).";
        return nullptr;
    }
    // A name not found leaves trouvee null, and the reason names the missing class.
    const ClasseInstallee* trouvee = Fn_ClasseNommee(m_contexte.classes, *nom);
    if (trouvee == nullptr) {
        m_raisonClasse = "la classe « " + *nom +
                         " » n'est pas dans les réglages de l'installation (zapelo-classe "
                         "classes liste les classes).";
    }
    // The pointer points into m_contexte.classes, so it stays valid as long as the context does.
    return trouvee;
}

// The name is converted to Windows-1252; it is refused when that conversion fails or when nothing
// remains once Fn_NomSansBlancs has run on it, such as "   ".
std::optional<std::string> Commande::nomEleve(const std::string& saisie) {
    auto nom = Fn_Utf8VersCp1252(saisie);
    if (!nom || Fn_NomSansBlancs(*nom).empty()) {
        return std::nullopt;
    }
    // Returns the converted Windows-1252 text, not the typed UTF-8.
    return nom;
}

// Each sub-command is matched by its name and by its exact shape: how many arguments it takes and
// which options it accepts. --eleve is accepted only by restaure, and --classe by every
// sub-command except classes.
int Commande::execute(const Ligne& ligne) {
    if (ligne.commande == "classes" && ligne.arguments.empty() && !ligne.classe && !ligne.eleve) {
        return classes();
    }
    if (ligne.commande == "importe" && ligne.arguments.size() == 1 && !ligne.eleve) {
        return importe(ligne);
    }
    if (ligne.commande == "niveau" && ligne.arguments.size() == 2 && !ligne.eleve) {
        return niveau(ligne);
    }
    if ((ligne.commande == "archive" || ligne.commande == "nouvelle-annee") &&
        ligne.arguments.size() <= (ligne.commande == "archive" ? 1U : 0U) && !ligne.eleve) {
        return archive(ligne, ligne.commande == "nouvelle-annee");
    }
    if (ligne.commande == "restaure" && ligne.arguments.size() == 1 && ligne.eleve) {
        return restaure(ligne);
    }
    if (ligne.commande == "reglage" && ligne.arguments.size() <= 1 && !ligne.eleve) {
        return reglage(ligne);
    }
    m_erreurs << kProgramme << "usage incorrect\n\n" << kAideClasse;
    return kSortieUsage;
}

// One line per class, name and folder separated by a tab, in the installation's order; this
// command cannot fail.
int Commande::classes() {
    for (const auto& classe : m_contexte.classes) {
        m_sortie << classe.nom << "\t" << classe.dossier << "\n";
    }
    return kSortieReussie;
}

// ---- importe -------------------------------------------------------------------

int Commande::importe(const Ligne& ligne) {
    const std::string& fichier = ligne.arguments[0];
    const ListeLue lue = Fn_LisListeEleves(fichier);
    // A list refused for being too large exits as an invalid file; any other refusal exits as a
    // file problem. In both cases the refusal text is printed.
    if (lue.issue != IssueListe::Lue) {
        return echec(lue.issue == IssueListe::TropGrande ? kSortieInvalide : kSortieFichier,
                     lue.refus);
    }
    const ListeEleves& liste = lue.liste;
    // Copied so that the naming errors of each class can be added to the list's own errors.
    std::vector<std::string> erreurs = liste.erreurs;
    bool laisses = false;
    const ClasseInstallee* choisie = nullptr;
    // A class is needed when --classe is given or when the list is not split by class. An ONDE
    // extraction without --classe leaves choisie null, and Fn_Repartition places each pupil by the
    // class label.
    if (ligne.classe || !liste.parClasse) {
        choisie = classe(ligne.classe);
        if (choisie == nullptr) {
            // An unknown class stops the command as a usage error before any folder is touched.
            return usage(m_raisonClasse);
        }
    }
    const Repartition repartition = Fn_Repartition(liste, choisie, m_contexte.classes);
    const auto& parClasse = repartition.parClasse;
    // Keyed by pointers into m_contexte.classes, which the loop below looks up.
    std::map<const ClasseInstallee*, NomsClasse> noms;
    for (const auto& [cible, eleves] : parClasse) {
        noms[cible] = Fn_NomsClasse(eleves);
        erreurs.insert(erreurs.end(), noms[cible].erreurs.begin(), noms[cible].erreurs.end());
    }
    // Any error, in the list or in the names of any class, stops the command before anything is
    // written, with each error printed after the file's name.
    if (!erreurs.empty()) {
        for (const auto& erreur : erreurs) {
            m_erreurs << kProgramme << fichier << " : " << erreur << "\n";
        }
        return echec(kSortieInvalide, "rien n'a été changé.");
    }
    if (parClasse.empty()) {
        return echec(kSortieInvalide, fichier + " : " + Fn_TexteAucuneClasse(repartition, choisie));
    }
    // A class label missing from the settings is only a warning: its pupils are left aside, and
    // the exit code becomes kSortieFichesLaissees unless a file fails.
    for (const auto& [cle, libelle] : repartition.inconnues) {
        laisses = true;
        m_erreurs << kProgramme << "classe « " << libelle
                  << " » : elle n'est pas dans les réglages de l'installation, ses élèves sont "
                     "laissés de côté (une ligne « classe."
                  << libelle << "=DOSSIER » du fichier de réglages la crée).\n";
    }
    int code = kSortieReussie;
    // Walking the installation's classes, not the map, makes the output follow the order of the
    // settings.
    for (const auto& classe : m_contexte.classes) {
        const auto trouve = noms.find(&classe);
        if (trouve == noms.end()) {
            continue;
        }
        const Import import = Fn_Importe(classe.dossier, trouve->second.noms);
        if (!import.erreur.empty()) {
            // A class whose import fails is reported and skipped, but the other classes are still
            // imported; code keeps kSortieFichier.
            code = echec(kSortieFichier, classe.nom + " : " + import.erreur + ".");
            continue;
        }
        // Names and file names are held in Windows-1252 and converted back to UTF-8 for the
        // console.
        for (const auto& eleve : import.eleves) {
            m_sortie << classe.nom << " : " << Fn_Cp1252VersUtf8(eleve.nom) << " ("
                     << Fn_Cp1252VersUtf8(eleve.fichier) << ") : " << Fn_TexteIssue(eleve) << "\n";
            laisses = laisses || eleve.issue == IssueEleve::FichierPris ||
                      eleve.issue == IssueEleve::Refuse;
        }
    }
    // A file failure outranks pupils left aside, which outrank success: one class failing to write
    // while another leaves a pupil out exits with kSortieFichier.
    return code != kSortieReussie ? code : laisses ? kSortieFichesLaissees : kSortieReussie;
}

// ---- niveau ----------------------------------------------------------------------

int Commande::niveau(const Ligne& ligne) {
    const ClasseInstallee* choisie = classe(ligne.classe);
    if (choisie == nullptr) {
        return usage(m_raisonClasse);
    }
    const auto eleve = nomEleve(ligne.arguments[0]);
    if (!eleve) {
        return usage("« " + ligne.arguments[0] + " » n'est pas un nom d'élève du jeu.");
    }
    const std::string& texte = ligne.arguments[1];
    int niveau = 0;
    // The whole text must be a number: "12a" stops with fin after "12" and is refused, as is "+5",
    // which from_chars does not accept. The range test is Niveau::enJeu.
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), niveau);
    if (erreur != std::errc() || fin != texte.data() + texte.size() || !Niveau(niveau).enJeu()) {
        return usage("le niveau est un nombre de 1 à 88, pas « " + texte + " ».");
    }
    // The action writes the level and its journal line, dated by the stopped clock; rend turns its
    // report into output and an exit code.
    return rend(*choisie, actions(*choisie).fixeNiveau(*eleve, niveau));
}

// ---- archive, nouvelle-annee -------------------------------------------------------

int Commande::ecritArchive(const ClasseInstallee& classe, const std::optional<std::string>& fichier,
                           const ContenuClasse& contenu, std::string& chemin) {
    ArchiveEcrite ecrite;
    // With no file named, the dated name is tried with ranks 1 to 99 until one is free; a named
    // file is tried once only.
    for (int rang = 1; rang < 100; ++rang) {
        chemin = fichier ? *fichier
                         : m_contexte.dossierCourant +
                               Fn_NomArchive(classe.nom, m_contexte.maintenant, rang);
        ecrite = Fn_EcritArchive(chemin, contenu.membres);
        // The loop stops on success, on any failure other than a name already taken, or after the
        // first try when a file is named.
        if (!ecrite.nomPris || fichier) {
            break;
        }
    }
    // Reached both when a named file exists and when all 99 dated names are taken, with the same
    // message.
    if (ecrite.nomPris) {
        return echec(kSortieFichier, chemin + " existe déjà : nommez une autre archive.");
    }
    if (!ecrite.raison.empty()) {
        return echec(kSortieFichier, chemin + " ne peut pas être écrit (" + ecrite.raison + ").");
    }
    return kSortieReussie;
}

int Commande::archive(const Ligne& ligne, bool videEnsuite) {
    const ClasseInstallee* choisie = classe(ligne.classe);
    if (choisie == nullptr) {
        return usage(m_raisonClasse);
    }
    const ContenuClasse contenu = Fn_ContenuClasse(choisie->dossier);
    // A class folder that is missing or unreadable stops the command before any archive is
    // written.
    if (!contenu.erreur.empty()) {
        return echec(kSortieFichier, "le dossier de la classe " + choisie->dossier +
                                         " est absent ou ne peut pas être lu (" + contenu.erreur +
                                         ").");
    }
    // Unreadable members are named on the error stream, stay in the folder and are left out of the
    // archive; they make the final exit code kSortieFichesLaissees.
    for (const auto& laisse : contenu.laisses) {
        m_erreurs << kProgramme << choisie->nom << " : " << laisse
                  << " : illisible, laissé hors de l'archive et dans le dossier.\n";
    }
    std::string chemin;
    const std::optional<std::string> fichier =
        ligne.arguments.empty() ? std::nullopt : std::optional(ligne.arguments[0]);
    // A failed write returns before any count is printed and before the class is emptied.
    if (const int code = ecritArchive(*choisie, fichier, contenu, chemin); code != kSortieReussie) {
        return code;
    }
    // Members whose names are fiche names count as fiches; every other member counts as a journal.
    // For example, 5 members of which 3 are fiches print "3 fiche(s) et 2 journal(aux)".
    const auto fiches =
        std::count_if(contenu.membres.begin(), contenu.membres.end(),
                      [](const MembreArchive& m) { return Fn_EstNomDeFiche(m.nom); });
    m_sortie << choisie->nom << " : " << fiches << " fiche(s) et "
             << contenu.membres.size() - static_cast<std::size_t>(fiches)
             << " journal(aux) archivés\n";
    if (videEnsuite) {
        // Runs only once the archive is written. VideClasse receives the same member list that
        // went into the archive, and false means the folder was replaced, so the archive's path is
        // given in the message.
        if (!VideClasse(choisie->dossier, contenu.membres)) {
            return echec(kSortieFichier, "le dossier " + choisie->dossier +
                                             " a été remplacé pendant l'archive : rien n'en est "
                                             "retiré. L'archive est " +
                                             chemin);
        }
        m_sortie << choisie->nom
                 << " : la classe est vide pour la nouvelle année ; ses fiches restent dans "
                    "l'archive\n";
    }
    // The path is printed last, as the usage promises, so it can be read from the final line of
    // the output.
    m_sortie << chemin << "\n";
    return contenu.laisses.empty() ? kSortieReussie : kSortieFichesLaissees;
}

// ---- restaure ------------------------------------------------------------------

int Commande::restaure(const Ligne& ligne) {
    const ClasseInstallee* choisie = classe(ligne.classe);
    if (choisie == nullptr) {
        return usage(m_raisonClasse);
    }
    // execute sends restaure only when --eleve is present, so *ligne.eleve has a value here.
    const auto eleve = nomEleve(*ligne.eleve);
    if (!eleve) {
        return usage("« " + *ligne.eleve + " » n'est pas un nom d'élève du jeu.");
    }
    // The same ActionsClasse opens the archive and restores from it.
    const ActionsClasse gestion = actions(*choisie);
    const ArchiveOuverte archive = gestion.ouvreArchive(ligne.arguments[0]);
    if (!archive.erreur.empty()) {
        return echec(kSortieFichier, archive.erreur);
    }
    return rend(*choisie, gestion.restaure(archive, *eleve));
}

// ---- reglage -------------------------------------------------------------------

int Commande::reglage(const Ligne& ligne) {
    const ClasseInstallee* choisie = classe(ligne.classe);
    if (choisie == nullptr) {
        return usage(m_raisonClasse);
    }
    // Both showing and writing the settings need the class folder to exist.
    if (!Fn_EstDossier(choisie->dossier)) {
        return echec(kSortieFichier,
                     "le dossier de la classe " + choisie->dossier + " n'existe pas.");
    }
    // Without an argument, every known key is shown with its stored value, or its default when the
    // stored value is empty. A refusal of the settings file is printed, but the list is still
    // shown.
    if (ligne.arguments.empty()) {
        const Reglages reglages = Fn_ReglagesClasse(choisie->dossier);
        if (!reglages.refus.empty()) {
            m_erreurs << kProgramme << reglages.refus << "\n";
        }
        for (const auto& [cle, defaut] : Fn_ReglagesClasseConnus()) {
            const std::string valeur = Fn_Reglage(reglages, cle);
            m_sortie << cle << "=" << (valeur.empty() ? defaut : valeur) << "\n";
        }
        return kSortieReussie;
    }
    const std::string& texte = ligne.arguments[0];
    // The split is at the first '=': "a=b=c" gives key "a" and value "b=c", and "=x" gives an
    // empty key.
    const auto egal = texte.find('=');
    if (egal == std::string::npos) {
        return usage("un réglage s'écrit CLÉ=VALEUR, par exemple indices=non.");
    }
    const std::string cle = texte.substr(0, egal);
    const std::string valeur = texte.substr(egal + 1);
    // A non-empty result means the key or the value is refused, and that text becomes the usage
    // reason.
    if (const std::string defaut = Fn_DefautReglageClasse(cle, valeur); !defaut.empty()) {
        return usage(defaut);
    }
    if (const std::string raison = Fn_EcritReglageClasse(choisie->dossier, cle, valeur);
        !raison.empty()) {
        return echec(kSortieFichier, "les réglages de la classe ne peuvent pas être écrits dans " +
                                         choisie->dossier + " (" + raison + ").");
    }
    // The pair written is echoed after the class's name.
    m_sortie << choisie->nom << " : " << cle << "=" << valeur << "\n";
    return kSortieReussie;
}

} // namespace

int Fn_CommandeClasse(const std::vector<std::string>& args, const ContexteClasse& contexte,
                      std::ostream& sortie, std::ostream& erreurs) {
    // --help counts only as the sole argument; "importe --help" goes through the parser instead.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        sortie << kAideClasse;
        return kSortieReussie;
    }
    Commande commande(contexte, sortie, erreurs);
    const auto ligne = Fn_Ligne(args);
    // An option without its value, or given twice, prints the full usage here, since execute never
    // sees the line.
    if (!ligne) {
        erreurs << kProgramme << "usage incorrect\n\n" << kAideClasse;
        return kSortieUsage;
    }
    return commande.execute(*ligne);
}
