// The folder that zapelo-bilans and zapelo-suivi read from their command line: the one
// typed, a class of the installation by its name, the installation's own, and what is
// refused.
#include "dossier_demande.hpp"

#include <gtest/gtest.h>

namespace {

using Issue = DossierDemande::Issue;

Chemins Fn_Installation(std::vector<ClasseInstallee> classes) {
    return {
        "/opt/zapelo/", "/opt/zapelo/ressources/", "/opt/zapelo/bilans/", {}, std::move(classes)};
}

TEST(DossierDemande, LigneDeCommande) {
    const Chemins deuxClasses =
        Fn_Installation({{"CM1 A", "/srv/cm1a/"}, {"Club du midi", "/srv/club/"}});
    const struct {
        std::vector<std::string> args;
        bool classeExigee;
        Issue issue;
        std::string dossier;
    } cas[] = {
        {{"--classe", "cm1-a"}, true, Issue::Dossier, "/srv/cm1a/"},
        {{"--classe", "CLUB DU MIDI"}, false, Issue::Dossier, "/srv/club/"},
        {{"/tmp/bilans"}, true, Issue::Dossier, "/tmp/bilans"},
        // Today's folder for the window; the table asks which class.
        {{}, false, Issue::Dossier, "/opt/zapelo/bilans/"},
        {{}, true, Issue::Refus, ""},
        {{"--classe", "CM2"}, false, Issue::Refus, ""},
        {{"--help"}, false, Issue::Aide, ""},
        {{"-h"}, true, Issue::Aide, ""},
        {{"--classe"}, true, Issue::Usage, ""},
        {{"--classe", "CM1 A", "/tmp/bilans"}, true, Issue::Usage, ""},
        {{"/tmp/a", "/tmp/b"}, true, Issue::Usage, ""},
        {{"--dossier"}, true, Issue::Usage, ""},
    };
    for (const auto& c : cas) {
        const auto demande = Fn_DossierDemande(c.args, deuxClasses, c.classeExigee);
        const std::string ligne = testing::PrintToString(c.args);
        EXPECT_EQ(demande.issue, c.issue) << ligne;
        EXPECT_EQ(demande.dossier, c.dossier) << ligne;
        EXPECT_EQ(demande.donne, c.args.size() == 1 && c.issue == Issue::Dossier) << ligne;
    }
}

// A refusal names every class as the settings write it, so that the teacher can type
// one back.
TEST(DossierDemande, RefusNommantLesClasses) {
    const Chemins deuxClasses =
        Fn_Installation({{"CM1 A", "/srv/cm1a/"}, {"Club du midi", "/srv/club/"}});
    EXPECT_EQ(Fn_DossierDemande({"--classe", "CM2"}, deuxClasses, false).refus,
              "la classe « CM2 » n'est pas dans les réglages de l'installation ; ses classes : "
              "« CM1 A », « Club du midi ».");
    EXPECT_EQ(Fn_DossierDemande({}, deuxClasses, true).refus,
              "l'installation a plusieurs classes : nommez-en une avec --classe NOM "
              "(« CM1 A », « Club du midi »).");
}

// One class, as every installation without classes declared: nothing to choose.
TEST(DossierDemande, UneSeuleClasse) {
    const Chemins installation = Fn_Installation({{"classe", "/opt/zapelo/bilans/"}});
    EXPECT_EQ(Fn_DossierDemande({}, installation, true).dossier, "/opt/zapelo/bilans/");
    EXPECT_EQ(Fn_DossierDemande({"--classe", "Classe"}, installation, true).dossier,
              "/opt/zapelo/bilans/");
}

// The one class that the settings declare elsewhere is the one read, where zapelo-classe
// brought its pupils in.
TEST(DossierDemande, UneClasseDeclaree) {
    const Chemins installation = Fn_Installation({{"CM2", "/srv/cm2/"}});
    EXPECT_EQ(Fn_DossierDemande({}, installation, true).dossier, "/srv/cm2/");
    EXPECT_EQ(Fn_DossierDemande({}, installation, false).dossier, "/srv/cm2/");
}

} // namespace
