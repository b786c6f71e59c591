// The track of the 88 levels as the teacher's window draws it: stretches of levels
// with the same cast size (3, 4, 6, 8, 9, 12 characters), read from the catalogue.
#pragma once

#include <string>
#include <vector>

struct Troncon {
    int premier = 0; // first and last level of the stretch
    int dernier = 0;
    int distribution = 0; // characters to place on its levels
};

// The stretches of the catalogue of the resource folder (with its final separator),
// in level order; empty when the catalogue cannot be read.
std::vector<Troncon> Fn_Troncons(const std::string& dossierRessources);
