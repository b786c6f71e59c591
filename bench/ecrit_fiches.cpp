// Fills a reports folder with the records of a class of any size, for the start-up
// figures with many players (bench/avant_apres.sh).
//   ecrit_fiches DOSSIER NOMBRE
#include "fiches_de_banc.hpp"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage : ecrit_fiches DOSSIER NOMBRE\n");
        return 2;
    }
    EcritFichesDeBanc(std::string(argv[1]) + "/", std::atoi(argv[2]));
    return 0;
}
