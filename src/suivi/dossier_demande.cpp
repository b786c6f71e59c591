// The records' folder that a teacher's reading tool reads.
#include "dossier_demande.hpp"

#include "dossier_sans_choix.hpp"

namespace {

// "« CM1 A », « CM2 »": the names as the settings write them, for the teacher to
// type one back.
std::string Fn_NomsDesClasses(const std::vector<ClasseInstallee>& classes) {
    // This produces "« A », « B »", with a comma only between names; an empty list gives an empty
    // string.
    std::string noms;
    for (const auto& classe : classes) {
        noms += (noms.empty() ? "« " : ", « ") + classe.nom + " »";
    }
    return noms;
}

// A refusal carries no folder, donne is false, and the reason is given to the teacher.
DossierDemande Fn_Refus(std::string raison) {
    return {DossierDemande::Issue::Refus, {}, false, std::move(raison)};
}

} // namespace

DossierDemande Fn_DossierDemande(const std::vector<std::string>& args, const Chemins& chemins,
                                 bool classeExigee) {
    // Help is recognised only when it is the sole argument.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        return {DossierDemande::Issue::Aide};
    }
    // An unknown class name is refused, and the refusal lists the installation's classes so one
    // can be typed back.
    if (args.size() == 2 && args[0] == "--classe") {
        const ClasseInstallee* classe = Fn_ClasseNommee(chemins.classes, args[1]);
        if (classe == nullptr) {
            return Fn_Refus("la classe « " + args[1] +
                            " » n'est pas dans les réglages de l'installation ; ses classes : " +
                            Fn_NomsDesClasses(chemins.classes) + ".");
        }
        // The folder comes from the settings, so donne stays false.
        return {DossierDemande::Issue::Dossier, classe->dossier};
    }
    // A single argument not starting with '-' is a typed folder, and donne is true so the tool
    // checks it.
    if (args.size() == 1 && !args[0].starts_with('-')) {
        return {DossierDemande::Issue::Dossier, args[0], true};
    }
    // Any other shape of arguments, such as "--classe" alone or two folders, is a usage error.
    if (!args.empty()) {
        return {DossierDemande::Issue::Usage};
    }
    // With no argument, a tool that needs a class refuses when the installation has several,
    // rather than picking one.
    if (classeExigee && chemins.classes.size() > 1) {
        return Fn_Refus("l'installation a plusieurs classes : nommez-en une avec --classe NOM (" +
                        Fn_NomsDesClasses(chemins.classes) + ").");
    }
    return {DossierDemande::Issue::Dossier, Fn_DossierSansChoix(chemins)};
}
