// The ranking of the results window: one line per player whose score is above
// zero, the champion on its own and the others best first.
#pragma once

#include "dossier_classe.hpp"
#include "fiche_lue.hpp"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* kRienPourLInstant = "Rien pour l'instant !";

// The score with six digits and leading zeros, " - ", then the name.
std::string Fn_LigneResultat(std::int32_t score, const std::string& nom);

struct Palmares {
    std::string champion; // empty when nobody has scored yet
    std::string autres;   // the other lines, best first, separated by CR LF
};

Palmares Fn_Palmares(const std::vector<FicheLue>& fiches);

// The ranking of the records being read through the class folder's door: the results
// window looks at it and is never held by a share that hangs.
class PalmaresEnLecture {
public:
    PalmaresEnLecture(DossierClasse& dossier, const std::string& bilans);

    // Waits for every record, `delai` at most; true when they have come.
    bool attends(std::chrono::milliseconds delai) const { return m_lecture->attends(delai); }
    // The ranking once every record has come; nothing before.
    std::optional<Palmares> palmares();

private:
    std::unique_ptr<LectureClasse> m_lecture;
    std::vector<FicheLue> m_fiches;
};
