// The records' folder that the teacher's reading tools, zapelo-bilans and zapelo-suivi,
// read: the one given, the class named, or the installation's.
#pragma once

#include "chemins.hpp"

#include <string>
#include <vector>

struct DossierDemande {
    enum class Issue { Dossier, Aide, Usage, Refus };
    Issue issue = Issue::Dossier;
    // Issue::Dossier: the folder to read (native, UTF-8).
    std::string dossier = {};
    // The folder was typed: it is checked and made absolute by the tool; the
    // installation's settings were not read for it.
    bool donne = false;
    // Issue::Refus: why no folder is read (French, to the teacher).
    std::string refus = {};
};

// From the arguments after the program's name (UTF-8): "--help" or "-h", a folder,
// "--classe NOM" (the folder of that class of the installation, named as
// Fn_ClasseNommee takes it; a name it does not know is refused, the classes named), or
// nothing: the folder of the installation's one class (Fn_DossierSansChoix), or with
// several classes its records folder, or with `classeExigee` a refusal naming them.
DossierDemande Fn_DossierDemande(const std::vector<std::string>& args, const Chemins& chemins,
                                 bool classeExigee);
