// A level as the reasoning models and the solver read it.
#include "probleme.hpp"

// Skips absent lines, so an index into codes is not a sheet number.
Probleme Fn_ProblemeDuScript(const ScriptNiveau& script) {
    Probleme probleme;
    probleme.distribution = script.distribution;
    for (const LigneFiche& ligne : script.lignes) {
        if (ligne.presente) {
            probleme.codes.push_back(ligne.code);
        }
    }
    return probleme;
}

std::vector<int> Fn_NumerosDesLignes(const ScriptNiveau& script) {
    std::vector<int> numeros;
    for (int numero = 1; numero <= kLignesParFiche; ++numero) {
        if (script.ligne(numero).presente) {
            numeros.push_back(numero);
        }
    }
    return numeros;
}
