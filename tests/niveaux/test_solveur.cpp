// The solver, against a plain enumeration of every ordering of the cast.
#include "solveur.hpp"

#include "jugement.hpp"
#include "regles_plateau.hpp"

#include <algorithm>
#include <random>
#include <set>

#include <gtest/gtest.h>

namespace {

// Every ordering of the cast over the positions, kept when each character stands
// on a scene it may take and every line is true by the check itself.
std::set<std::string> Fn_SolutionsParEnumeration(const Probleme& probleme) {
    const auto utiles = Fn_ScenesUtiles(static_cast<int>(probleme.distribution.size()));
    std::string chaine = probleme.distribution;
    std::sort(chaine.begin(), chaine.end());
    std::set<std::string> solutions;
    do {
        bool legal = true;
        for (std::size_t j = 0; j < chaine.size() && legal; ++j) {
            const auto permises = Fn_ScenesPermises(chaine[j]);
            legal = std::find(permises.begin(), permises.end(), utiles[j]) != permises.end();
        }
        const bool vrai =
            legal &&
            std::all_of(probleme.codes.begin(), probleme.codes.end(), [&](const std::string& code) {
                return Fn_LigneVraie(chaine, Fn_DecodeLigne(code));
            });
        if (vrai) {
            solutions.insert(chaine);
        }
    } while (std::next_permutation(chaine.begin(), chaine.end()));
    return solutions;
}

TEST(Solveur, PlacementsLegauxSansLigne) {
    const struct {
        const char* distribution;
        std::uint64_t attendu;
    } cas[] = {
        {"@AB", 6},              // 3!
        {"@ABC", 24},            // 4!
        {"@ABEFG", 36},          // Zapelo on one of 3 ground scenes, 2! * 3!
        {"@ABCEFGH", 576},       // 4! * 4!
        {"@ABEFGIJK", 216},      // 3! * 3! * 3!
        {"@ABCEFGHIJKL", 13824}, // 4! * 4! * 4!
        {"@AE", 0},              // E has no scene on a board of three
        {"@AA", 0},              // a letter twice
        {"@Ab", 0},              // no such character
        {"@ABCDE", 0},           // four ground animals for three ground scenes
        {"@A", 0},               // no board of two
        {"", 0},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(Fn_NombreSolutions({c.distribution, {}}), c.attendu) << c.distribution;
    }
}

TEST(Solveur, MemesSolutionsQuUneEnumeration) {
    // Lines of every kind, including those the levels never use: a letter not in
    // the cast, a character compared with itself, Q, an unknown relation, one letter.
    const std::string relations = "MNOPQRSTUVWXYZm";
    const std::vector<std::string> distributions = {
        "@AB", "@BCD", "@ACEFH", "A@FGH", "@ABDEFGH", "@ABEFGIJL", "@CDEGHJK", "@ABCDEFG"};
    std::mt19937 alea(1234);
    for (int essai = 0; essai < 120; ++essai) {
        Probleme probleme;
        probleme.distribution = distributions[alea() % distributions.size()];
        const std::string lettres = probleme.distribution + "AK";
        const auto nombre = 1 + alea() % 4;
        for (std::size_t l = 0; l < nombre; ++l) {
            std::string code{lettres[alea() % lettres.size()], relations[alea() % relations.size()],
                             lettres[alea() % lettres.size()]};
            if (alea() % 20 == 0) {
                code.resize(alea() % 2);
            }
            probleme.codes.push_back(code);
        }
        const auto attendues = Fn_SolutionsParEnumeration(probleme);
        const auto resolution = Fn_Resous(probleme, 0, 1u << 20);
        const std::set<std::string> trouvees(resolution.solutions.begin(),
                                             resolution.solutions.end());
        std::string contexte = probleme.distribution;
        for (const auto& code : probleme.codes) {
            contexte += " " + code;
        }
        EXPECT_EQ(resolution.nombre, attendues.size()) << contexte;
        EXPECT_EQ(trouvees, attendues) << contexte;
    }
}

TEST(Solveur, NiveauDeDouzeEtLimites) {
    // Zapelo takes the ground tree left free; L is in 2 or 3 and G in 3 or 4, so both in 3.
    const Probleme probleme{"@ABCEFGHIJKL", {"AM", "BN", "CO", "EN", "FM", "IP", "KM", "LSG"}};
    const auto resolution = Fn_Resous(probleme);
    ASSERT_EQ(resolution.nombre, 1u);
    EXPECT_EQ(resolution.solutions[0], "ABC@FEGHKJLI");
    EXPECT_GT(resolution.noeuds, 0u);
    EXPECT_TRUE(Fn_LignesSuperflues(probleme).empty());

    const auto limitee = Fn_Resous({"@ABCEFGHIJKL", {}}, 5, 2);
    EXPECT_EQ(limitee.nombre, 5u);
    EXPECT_EQ(limitee.solutions.size(), 2u);
}

TEST(Solveur, LignesSuperflues) {
    EXPECT_EQ(Fn_LignesSuperflues({"@AB", {"AM", "BN", "@O"}}),
              (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_TRUE(Fn_LignesSuperflues({"@AB", {"AM", "BN"}}).empty());
    EXPECT_EQ(Fn_LignesSuperflues({"@AB", {"AM", "BU", "BN"}}), (std::vector<std::size_t>{1}));
}

TEST(Solveur, ProblemeDUnScript) {
    const auto probleme = Fn_ProblemeDuScript(Fn_ScriptNiveau("[Co]@A|B\r\n"
                                                              "[01]A-M Le hérisson.\r\n"
                                                              "[02]\r\n"
                                                              "[03]@-R-B Zapelo.\r\n"));
    EXPECT_EQ(probleme.distribution, "@AB");
    EXPECT_EQ(probleme.codes, (std::vector<std::string>{"AM", "@RB"}));
}

} // namespace
