// The delivered catalogue, read as the game reads it: each of the 88 levels has
// one solution, keeps every rule of a level, and the levels grow harder in order.
#include "catalogue.hpp"
#include "controle_niveaux.hpp"
#include "cp1252.hpp"
#include "fichier_code.hpp"
#include "fichiers.hpp"
#include "jugement.hpp"
#include "regles_plateau.hpp"
#include "relations.hpp"
#include "solveur.hpp"
#include "texte_balise.hpp"

#include <set>

#include <gtest/gtest.h>

namespace {

// The trailing '/' lets file names be appended directly.
const std::string kRessources = ZAPELO_RESSOURCES_DIR "/";

// Holds one delivered level: its number, its script as extracted from the catalogue, and the
// problem built from that script.
struct NiveauLivre {
    int numero;
    std::string script;
    Probleme probleme;
};

// Level n ends up at index n - 1, because levels are loaded from 1 upward. A level absent from the
// catalogue gets an empty script here rather than an error.
std::vector<NiveauLivre> Fn_Niveaux() {
    std::vector<NiveauLivre> niveaux;
    for (int n = 1; n <= kNombreNiveaux; ++n) {
        const auto script = Fn_ChargeScriptFiche(kRessources, n);
        niveaux.push_back({n, script, Fn_ProblemeDuScript(script)});
    }
    return niveaux;
}

// All levels are loaded once per suite. SetUpTestSuite builds the list before the first test and
// TearDownTestSuite deletes it, so Niveaux() may only be called between the two.
class CatalogueLivre : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_niveaux = new std::vector<NiveauLivre>(Fn_Niveaux()); }
    static void TearDownTestSuite() { delete s_niveaux; }
    static const std::vector<NiveauLivre>& Niveaux() { return *s_niveaux; }

private:
    static inline std::vector<NiveauLivre>* s_niveaux = nullptr;
};

// Each defect from Fn_DefautsCatalogue is Windows-1252 text, so it is converted to UTF-8 before it
// goes into the failure message.
TEST_F(CatalogueLivre, SansDefaut) {
    const std::string catalogue = Fn_LitFichierCode(kRessources + kFichierCatalogue);
    ASSERT_FALSE(catalogue.empty()) << "no scrambled Fiches.txt in " << kRessources;
    for (const auto& defaut : Fn_DefautsCatalogue(catalogue)) {
        ADD_FAILURE() << Fn_Cp1252VersUtf8(defaut);
    }
}

TEST_F(CatalogueLivre, UneSeuleSolutionEtChaqueLigneNecessaire) {
    for (const auto& niveau : Niveaux()) {
        // The ASSERT inside the loop stops the whole test at the first level with no solution or
        // more than one, and names that level.
        const auto resolution = Fn_Resous(niveau.probleme, 2, 1);
        ASSERT_EQ(resolution.nombre, 1u) << "level " << niveau.numero;
        // The game's own check accepts the solution line by line.
        for (const auto verdict : Fn_JugeScript(resolution.solutions[0], niveau.script)) {
            EXPECT_NE(verdict, Verdict::Faux) << "level " << niveau.numero;
        }
        // An empty result means removing any single line would change the answer.
        EXPECT_TRUE(Fn_LignesSuperflues(niveau.probleme).empty()) << "level " << niveau.numero;
    }
}

TEST_F(CatalogueLivre, DistributionsEtLignesBienFormees) {
    for (const auto& niveau : Niveaux()) {
        const auto& distribution = niveau.probleme.distribution;
        // The size is taken as an int because Fn_TailleDistributionValide and Fn_ScenesPermises
        // take an int.
        const auto taille = static_cast<int>(distribution.size());
        SCOPED_TRACE("level " + std::to_string(niveau.numero) + " " + distribution);
        EXPECT_TRUE(Fn_TailleDistributionValide(taille));
        EXPECT_NE(distribution.find(kZapelo), std::string::npos);
        // The set is as long as the string only if no letter repeats: "@ABA" gives a set of 3
        // against a length of 4.
        EXPECT_EQ(std::set<char>(distribution.begin(), distribution.end()).size(),
                  distribution.size());
        for (const char lettre : distribution) {
            EXPECT_FALSE(Fn_ScenesPermises(lettre, taille).empty()) << lettre;
        }
        const auto& codes = niveau.probleme.codes;
        ASSERT_GE(codes.size(), 1u);
        ASSERT_LE(codes.size(), 11u);
        for (std::size_t l = 0; l < codes.size(); ++l) {
            // Keys are numbered from 1, so codes[l] sits under Fn_CleLigne(l + 1). The sentence
            // starts after the first space, so "@-R-A la phrase" gives the code "@RA" and the
            // sentence "la phrase".
            const auto valeur = Fn_LitCle(Fn_CleLigne(static_cast<int>(l) + 1), niveau.script);
            ASSERT_FALSE(valeur.empty()) << "line " << l + 1 << " missing";
            EXPECT_EQ(Fn_CodeLigne(valeur), codes[l]);
            const auto phrase = valeur.substr(valeur.find(' ') + 1);
            EXPECT_EQ(phrase.find_first_of("[]|"), std::string::npos) << phrase;
            EXPECT_GT(phrase.size(), 10u) << valeur;
            const std::string& code = codes[l];
            // The relation letter is code[1], and code[0] and code[2] name the characters
            // involved. A relation with two characters therefore has a 3-letter code, and any
            // other has 2 letters.
            const char relation = code[1];
            const bool deux = Fn_RelationADeuxPersonnages(relation);
            ASSERT_EQ(code.size(), deux ? 3u : 2u) << code;
            ASSERT_NE(Fn_Relation(relation), nullptr) << code;
            EXPECT_NE(Fn_Relation(relation)->predicat, Predicat::Jamais) << code;
            EXPECT_NE(distribution.find(code[0]), std::string::npos) << code;
            if (deux) {
                EXPECT_NE(distribution.find(code[2]), std::string::npos) << code;
                EXPECT_NE(code[0], code[2]) << code;
            }
            // A relation whose arbre is 4 is refused on a board where Fn_Largeur gives 3.
            if (Fn_Largeur(distribution.size()) == 3) {
                EXPECT_NE(Fn_Relation(relation)->arbre, 4) << code;
            }
        }
    }
}

// A line's tool tip and its spoken words come from the label file; the catalogue's
// sentence says the same words.
TEST_F(CatalogueLivre, EtiquettesEtPhrasesDisentLesMotsDesRelations) {
    // Each relation's words, converted to Windows-1252, must equal the value under its bracketed
    // letter in etiquettes.txt. Words that cannot be converted stop the test.
    const std::string etiquettes = Fn_LitTexte(kRessources + "etiquettes.txt");
    for (const Relation& relation : Fn_Relations()) {
        const auto mots = Fn_Utf8VersCp1252(relation.mots);
        ASSERT_TRUE(mots.has_value()) << relation.lettre;
        EXPECT_EQ(Fn_LitCle(std::string("[") + relation.lettre + "]", etiquettes), *mots)
            << relation.lettre;
    }
    for (const auto& niveau : Niveaux()) {
        for (std::size_t l = 0; l < niveau.probleme.codes.size(); ++l) {
            const auto valeur = Fn_LitCle(Fn_CleLigne(static_cast<int>(l) + 1), niveau.script);
            const auto mots = Fn_Utf8VersCp1252(Fn_Relation(niveau.probleme.codes[l][1])->mots);
            // Every line's sentence must hold the relation's words after a space. value_or only
            // keeps the lookup going when a conversion fails.
            EXPECT_NE(valeur.find(" " + mots.value_or("?")), std::string::npos)
                << "level " << niveau.numero << ": " << Fn_Cp1252VersUtf8(valeur);
        }
    }
}

TEST_F(CatalogueLivre, DifficulteCroissante) {
    // apparition[f] holds the first level that uses a relation of family f. Levels start at 1, so
    // 0 means the family has not been seen yet.
    std::vector<int> apparition(kNombreFamilles, 0);
    std::size_t taillePrecedente = 0;
    for (const auto& niveau : Niveaux()) {
        const auto taille = niveau.probleme.distribution.size();
        const auto lignes = niveau.probleme.codes.size();
        SCOPED_TRACE("level " + std::to_string(niveau.numero));
        // Distribution sizes never shrink from one level to the next.
        EXPECT_GE(taille, taillePrecedente);
        taillePrecedente = taille;
        for (const auto& code : niveau.probleme.codes) {
            auto& premier = apparition[static_cast<std::size_t>(Fn_FamilleDeRelation(code[1]))];
            premier = premier == 0 ? niveau.numero : premier;
        }
        if (niveau.numero <= 2) {
            EXPECT_LE(lignes, 2u) << "the help text covers the lower lines";
        }
        // With 88 levels, this check covers levels 74 to 88: each needs 12 letters and at least 9
        // lines.
        if (niveau.numero > kNombreNiveaux - 15) {
            EXPECT_EQ(taille, 12u);
            EXPECT_GE(lignes, 9u);
        }
    }
    EXPECT_EQ(Niveaux().front().probleme.distribution.size(), 3u);
    // Families must first appear in strictly increasing level order. First appearances at levels
    // 1, 3 and 3 fail at f = 2, and an unused family keeps 0, which fails against any earlier
    // family that was used.
    for (std::size_t f = 1; f < apparition.size(); ++f) {
        EXPECT_GT(apparition[f], apparition[f - 1]) << "family " << f;
    }
}

} // namespace
