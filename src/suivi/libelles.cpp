// The words of the class's picture.
#include "libelles.hpp"

#include "fiche_joueur.hpp"

#include <array>
#include <cstdio>
#include <map>

namespace {

using namespace std::chrono;

// A single digit is padded: 7 gives "07", while 12 stays "12".
std::string Fn_DeuxChiffres(unsigned n) {
    // Appended, not "0" + ...: GCC 12's -Wrestrict at -O3.
    std::string texte(n < 10 ? 1 : 0, '0');
    return texte.append(std::to_string(n));
}

// The day comes before the month, so 9 March gives "09/03".
std::string Fn_JourMois(const year_month_day& jour) {
    return Fn_DeuxChiffres(static_cast<unsigned>(jour.day())) + "/" +
           Fn_DeuxChiffres(static_cast<unsigned>(jour.month()));
}

} // namespace

std::string Fn_LibelleJour(const std::optional<Moment>& jour, const Moment& maintenant) {
    if (!jour) {
        return "jamais";
    }
    const year_month_day date = Fn_JourLocal(*jour);
    const sys_days aujourdhui(Fn_JourLocal(maintenant));
    // The difference is counted between local calendar days, not 24-hour spans, so 23:59 yesterday
    // and 00:01 today are one day apart.
    const auto ecart = (aujourdhui - sys_days(date)).count();
    if (ecart == 0) {
        return "aujourd'hui";
    }
    if (ecart == 1) {
        return "hier";
    }
    // From 2 to 6 days back, c_encoding gives 0 for Sunday, which matches the order of kJours.
    if (ecart > 1 && ecart < 7) {
        static constexpr std::array<const char*, 7> kJours{"dim.", "lun.", "mar.", "mer.",
                                                           "jeu.", "ven.", "sam."};
        return std::string(kJours[weekday(sys_days(date)).c_encoding()]) + " " + Fn_JourMois(date);
    }
    // A day ahead of today (negative gap) also reaches this point and is shown as a plain date.
    if (date.year() == year_month_day(aujourdhui).year()) {
        return Fn_JourMois(date);
    }
    return Fn_JourMois(date) + "/" + std::to_string(static_cast<int>(date.year()));
}

std::string Fn_LibelleHeure(const Moment& moment) {
    // The local time is the instant floored to seconds plus the offset; subtracting its day's
    // start leaves the time of day.
    const auto local = floor<seconds>(moment.instant) + moment.decalage;
    const hh_mm_ss heure(local - floor<days>(local));
    return Fn_DeuxChiffres(static_cast<unsigned>(heure.hours().count())) + ":" +
           Fn_DeuxChiffres(static_cast<unsigned>(heure.minutes().count()));
}

std::string Fn_JourIso(const std::optional<Moment>& moment) {
    // The ISO day is the first ten characters of Fn_TexteMoment; with no moment the result is
    // empty.
    return moment ? Fn_TexteMoment(*moment).substr(0, 10) : std::string();
}

std::string Fn_LibelleMoment(const Moment& moment) {
    static constexpr std::array<const char*, 7> kJours{"dimanche", "lundi",    "mardi", "mercredi",
                                                       "jeudi",    "vendredi", "samedi"};
    // "d\xE9" and "cembre" are split because 'c' is a hex digit and would otherwise extend the
    // \xE9 escape.
    static constexpr std::array<const char*, 12> kMois{"janvier",
                                                       "f\xE9vrier",
                                                       "mars",
                                                       "avril",
                                                       "mai",
                                                       "juin",
                                                       "juillet",
                                                       "ao\xFBt",
                                                       "septembre",
                                                       "octobre",
                                                       "novembre",
                                                       "d\xE9"
                                                       "cembre"};
    const year_month_day date = Fn_JourLocal(moment);
    // The months run 1 to 12, hence the -1 to index kMois.
    return std::string(kJours[weekday(sys_days(date)).c_encoding()]) + " " +
           std::to_string(static_cast<unsigned>(date.day())) + " " +
           kMois[static_cast<unsigned>(date.month()) - 1] + " " +
           std::to_string(static_cast<int>(date.year())) + " \xE0 " + Fn_LibelleHeure(moment);
}

std::string Fn_LibelleDuree(std::int64_t secondes) {
    // Partial minutes are dropped. For example, 3900 s is 65 min, which gives "1 h 05", while 1400
    // s gives "23 min".
    const std::int64_t minutes = secondes / 60;
    if (minutes < 60) {
        return std::to_string(minutes) + " min";
    }
    return std::to_string(minutes / 60) + " h " +
           Fn_DeuxChiffres(static_cast<unsigned>(minutes % 60));
}

std::string Fn_LibelleNiveau(const LigneClasse& ligne) {
    // A finished game is checked before a level in play; a level that is neither shows the text as
    // written in the record.
    if (ligne.niveau.termine()) {
        return "fini";
    }
    if (ligne.niveau.enJeu()) {
        return std::to_string(ligne.niveau.numero());
    }
    return ligne.niveauEcrit;
}

std::string Fn_LibelleEtat(const LigneClasse& ligne) {
    // A blocked pupil shows only "bloqué", even if paused or playing; a pause takes precedence
    // over "en jeu" and "inactif".
    if (ligne.blocage != Blocage::Aucun) {
        return "bloqu\xE9";
    }
    if (ligne.enPause) {
        return "en pause";
    }
    if (ligne.enJeu) {
        return "en jeu";
    }
    return ligne.inactif ? "inactif" : "";
}

std::string Fn_LibelleEffectifs(int eleves, int bloques, int inactifs) {
    // French: 0 and 1 take the singular.
    const auto compte = [](int n, const std::string& mot) {
        // Only n above 1 takes the "s". For example, 0 gives "0 élève" and 4 gives "4 inactifs".
        return std::to_string(n) + " " + mot + (n > 1 ? "s" : "");
    };
    return compte(eleves, "\xE9l\xE8ve") + " \xB7 " + compte(bloques, "bloqu\xE9") + " \xB7 " +
           compte(inactifs, "inactif");
}

std::string Fn_LibelleRegles() {
    // The numbers are read from the threshold constants themselves, so the sentence follows any
    // change to them. "s\xE9" and "ances" are split, as are "compt\xE9" and "es", because 'a' and
    // 'e' are hex digits.
    return "Bloqu\xE9 : au moins " + std::to_string(kEchecsBlocage) +
           " v\xE9rifications fausses ou " + std::to_string(kDureeBlocage.count()) +
           " minutes sur le niveau en cours. Inactif : rien jou\xE9 depuis " +
           std::to_string(kDureeInactivite.count()) +
           " jours. Temps : sur le niveau en cours, toutes les s\xE9"
           "ances compt\xE9"
           "es, sans les pauses : un plateau laiss\xE9 " +
           std::to_string(kPauseSansGeste.count()) +
           " minutes sans geste est en pause et son temps ne compte plus.";
}

std::vector<std::string>
Fn_NomsDistincts(const std::vector<std::pair<std::string, std::string>>& nomsEtFichiers) {
    // The names are counted by their Fn_NomVu form, so two names that read alike share a count
    // even if their bytes differ.
    std::map<std::string, int> lus;
    for (const auto& [nom, fichier] : nomsEtFichiers) {
        ++lus[Fn_NomVu(nom)];
    }
    std::vector<std::string> noms;
    for (const auto& [nom, fichier] : nomsEtFichiers) {
        // A name whose form occurs once is shown as it stands; every name that is shared gets its
        // file appended, including the first.
        if (lus[Fn_NomVu(nom)] < 2) {
            noms.push_back(nom);
            continue;
        }
        // The file name passes through Fn_TexteVisible, so an invisible sign that makes two files
        // look alike is written out.
        noms.push_back(nom + " (" + Fn_TexteVisible(fichier) + ")");
    }
    return noms;
}

std::string Fn_TexteVisible(const std::string& texte) {
    std::string visible;
    for (const char c : texte) {
        if (!Fn_EstSigneInvisible(c)) {
            visible += c;
            continue;
        }
        char code[8];
        // The cast to unsigned char keeps bytes above 0x7F as two uppercase hex digits, for
        // example 0xAD giving "\xAD", without sign extension.
        std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned char>(c));
        visible += code;
    }
    return visible;
}
