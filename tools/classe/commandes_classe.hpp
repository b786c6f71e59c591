// zapelo-classe's command line: each sub-command, its messages to the teacher (French,
// "vous", on standard error) and its exit code, with the installation's classes, the
// time and the outputs handed in, so that a test runs it whole without a process.
#pragma once

#include "chemins.hpp"
#include "moment.hpp"

#include <iosfwd>
#include <string>
#include <vector>

struct ContexteClasse {
    std::vector<ClasseInstallee> classes;
    Moment maintenant;
    // Where an archive goes when no file is named (ending with its separator): the
    // folder the command was started in.
    std::string dossierCourant;
};

// The usage, as --help prints it.
extern const char* const kAideClasse;

// Runs the command line `args` (after the program's name); the exit code.
int Fn_CommandeClasse(const std::vector<std::string>& args, const ContexteClasse& contexte,
                      std::ostream& sortie, std::ostream& erreurs);
