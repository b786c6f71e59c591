// Moments written and read as ISO 8601 local time with an offset.
#include "moment.hpp"

#include <cstdio>

namespace {

using namespace std::chrono;

// The number of exactly `chiffres` digits at `position`; nothing otherwise.
std::optional<int> Fn_Nombre(std::string_view texte, std::size_t position, std::size_t chiffres) {
    // Only this check stands between a short text and a read past its end; Fn_LitMoment calls this
    // after checking the length is 25, so every call there is within bounds.
    if (position + chiffres > texte.size()) {
        return std::nullopt;
    }
    int valeur = 0;
    for (std::size_t i = position; i < position + chiffres; ++i) {
        if (texte[i] < '0' || texte[i] > '9') {
            return std::nullopt;
        }
        // Digits build the value left to right: "09" gives 0 and then 0*10+9 = 9. Four digits at
        // most, so 9999 fits an int.
        valeur = valeur * 10 + (texte[i] - '0');
    }
    return valeur;
}

// Gives a sys_seconds that holds the local wall time rather than a true UTC instant. Fractions are
// cut off before the offset is added: 08:41:07.5 UTC with an offset of +3600 gives 09:41:07.
sys_seconds Fn_Local(const Moment& moment) {
    return floor<seconds>(moment.instant) + moment.decalage;
}

} // namespace

std::string Fn_TexteMoment(const Moment& moment) {
    const sys_seconds local = Fn_Local(moment);
    // floor, not truncation, so an instant before 1970 still leaves a time of day between 0 and 24
    // hours.
    const auto jour = floor<days>(local);
    const year_month_day date(jour);
    const hh_mm_ss heure(local - jour);
    const long decalage = static_cast<long>(moment.decalage.count());
    // The sign is written on its own and the hours and minutes come from the magnitude. For -5400
    // s that is '-', 5400/3600 = 1 and 5400/60%60 = 30, written as "-01:30". Any seconds in the
    // offset are dropped.
    const long absolu = decalage < 0 ? -decalage : decalage;
    char texte[96];
    std::snprintf(texte, sizeof texte, "%04d-%02u-%02uT%02ld:%02ld:%02ld%c%02ld:%02ld",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<long>(heure.hours().count()),
                  static_cast<long>(heure.minutes().count()),
                  static_cast<long>(heure.seconds().count()), decalage < 0 ? '-' : '+',
                  absolu / 3600, absolu / 60 % 60);
    return texte;
}

std::optional<Moment> Fn_LitMoment(std::string_view texte) {
    // 2026-03-12T09:41:07+01:00
    constexpr std::size_t kLongueur = 25;
    if (texte.size() != kLongueur || texte[4] != '-' || texte[7] != '-' || texte[10] != 'T' ||
        texte[13] != ':' || texte[16] != ':' || (texte[19] != '+' && texte[19] != '-') ||
        texte[22] != ':') {
        return std::nullopt;
    }
    const auto annee = Fn_Nombre(texte, 0, 4);
    const auto mois = Fn_Nombre(texte, 5, 2);
    const auto jour = Fn_Nombre(texte, 8, 2);
    const auto h = Fn_Nombre(texte, 11, 2);
    const auto min = Fn_Nombre(texte, 14, 2);
    const auto s = Fn_Nombre(texte, 17, 2);
    const auto decalageH = Fn_Nombre(texte, 20, 2);
    const auto decalageM = Fn_Nombre(texte, 23, 2);
    if (!annee || !mois || !jour || !h || !min || !s || !decalageH || !decalageM || *h > 23 ||
        *min > 59 || *s > 59 || *decalageH > 18 || *decalageM > 59) {
        return std::nullopt;
    }
    const year_month_day date{year(*annee), month(static_cast<unsigned>(*mois)),
                              day(static_cast<unsigned>(*jour))};
    // Rejects dates that do not exist, such as a 29 February outside a leap year, month 13 or day
    // 00.
    if (!date.ok()) {
        return std::nullopt;
    }
    // The sign applies to hours and minutes together: "-01:30" becomes -5400 s.
    const seconds decalage =
        (texte[19] == '-' ? -1 : 1) * (hours(*decalageH) + minutes(*decalageM));
    // Local time minus the offset is UTC: "2026-03-12T09:41:07+01:00" gives 08:41:07 UTC.
    const sys_seconds instant = sys_days(date) + hours(*h) + minutes(*min) + seconds(*s) - decalage;
    // The clock counts nanoseconds in 64 bits: from 1677 to 2262. A year outside would
    // wrap round (1600 read as 2184), so it is no moment of the class.
    constexpr auto kPremier = time_point_cast<seconds>(system_clock::time_point::min());
    constexpr auto kDernier = time_point_cast<seconds>(system_clock::time_point::max());
    if (instant < kPremier || instant > kDernier) {
        return std::nullopt;
    }
    return Moment{instant, decalage};
}

// The day follows local time: 23:30 UTC on the 11th, at +01:00, falls on the local 12th.
year_month_day Fn_JourLocal(const Moment& moment) {
    return year_month_day(floor<days>(Fn_Local(moment)));
}
