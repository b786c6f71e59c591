// The roll of the score boxes.
#include "roulement_score.hpp"

#include <algorithm>
#include <cstdio>

namespace {

constexpr char kMoins = '-';

// A non-digit box, such as the minus sign, counts as 0.
int Fn_Chiffre(char c) {
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

bool Fn_EstNegatif(const CasesScore& cases) {
    return cases[0] == kMoins;
}

// The value of the digit boxes, sign left aside.
std::int32_t Fn_Grandeur(const CasesScore& cases) {
    std::int32_t valeur = 0;
    // A negative display starts its digits at the second box, so the sign never enters the value.
    for (std::size_t i = Fn_EstNegatif(cases) ? 1 : 0; i < cases.size(); ++i) {
        valeur = valeur * 10 + Fn_Chiffre(cases[i]);
    }
    return valeur;
}

// Rolls the rightmost wrong digit box one step towards `cible`, which has the same sign.
void RouleVers(CasesScore& cases, const CasesScore& cible) {
    // The direction comes from comparing magnitudes, which is only meaningful when both boxes
    // share a sign.
    const bool monte = Fn_Grandeur(cases) < Fn_Grandeur(cible);
    const std::size_t premier = Fn_EstNegatif(cases) ? 1 : 0;
    // The scan runs from the last box leftwards and stops before the sign box.
    for (std::size_t p = cases.size(); p-- > premier;) {
        if (cases[p] == cible[p]) {
            continue;
        }
        // Adding 9 modulo 10 is one step down with wrap, so 0 becomes 9 with no borrow. For
        // example, "000120" towards "000135" turns the last box 0 into 1.
        cases[p] = static_cast<char>('0' + (Fn_Chiffre(cases[p]) + (monte ? 1 : 9)) % 10);
        return;
    }
}

} // namespace

CasesScore Fn_AffichageScore(std::int32_t score) {
    // The score is pinned to what six boxes can hold, so the formatted text is always exactly six
    // characters.
    const std::int32_t borne = std::clamp<std::int32_t>(score, -99999, 999999);
    char texte[16];
    if (borne < 0) {
        std::snprintf(texte, sizeof texte, "-%05d", static_cast<int>(-borne));
    } else {
        std::snprintf(texte, sizeof texte, "%06d", static_cast<int>(borne));
    }
    CasesScore cases{};
    // Only the six characters are copied; the terminating NUL is dropped.
    std::copy_n(texte, cases.size(), cases.begin());
    return cases;
}

bool Fn_AvanceRoulement(CasesScore& cases, std::int32_t score) {
    const CasesScore cible = Fn_AffichageScore(score);
    if (cases == cible) {
        return false;
    }
    if (Fn_EstNegatif(cases) == Fn_EstNegatif(cible)) {
        RouleVers(cases, cible);
        return true;
    }
    // The signs differ here, so the magnitude is first rolled down to zero under the old sign.
    if (Fn_Grandeur(cases) != 0) {
        RouleVers(cases, Fn_AffichageScore(0));
        return true;
    }
    // Once at zero the sign box flips, "-00000" to "000000" or back, and later ticks roll towards
    // the target.
    cases[0] = Fn_EstNegatif(cases) ? '0' : kMoins;
    return true;
}
