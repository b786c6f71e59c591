// Reading a whole open file within a bound.
#include "lecture_bornee.hpp"

#include <algorithm>

Lecture Fn_Illisible(std::string raison) {
    return {IssueLecture::Illisible, {}, std::move(raison)};
}

std::string Fn_TropGrand(std::size_t tailleMax) {
    return "plus de " + std::to_string(tailleMax) + " octets : ce n'est pas un fichier du jeu";
}

Lecture Fn_LitBorne(std::size_t annonce, std::size_t tailleMax, const LectureBloc& lis) {
    // The size announced decides before a byte is read: a huge file costs nothing.
    if (annonce > tailleMax) {
        return Fn_Illisible(Fn_TropGrand(tailleMax));
    }
    // One byte more than announced, so that a file that grew since is seen to go on;
    // a file that announces no size is read in blocks up to the bound.
    constexpr std::size_t kPremierBloc = 4096;
    std::string octets(std::min(annonce > 0 ? annonce + 1 : kPremierBloc, tailleMax + 1), '\0');
    std::size_t lus = 0;
    while (true) {
        if (lus == octets.size()) {
            if (lus > tailleMax) {
                return Fn_Illisible(Fn_TropGrand(tailleMax));
            }
            octets.resize(std::min(2 * octets.size(), tailleMax + 1));
        }
        std::string raison;
        const long long n = lis(octets.data() + lus, octets.size() - lus, raison);
        if (n < 0) {
            return Fn_Illisible(std::move(raison));
        }
        if (n == 0) {
            break;
        }
        lus += static_cast<std::size_t>(n);
        // Everything announced is in and the read came short of the buffer: that is the
        // end, without one more system call to hear it, thousands of times over a
        // class's records. A read cut short before that point reads on.
        if (annonce > 0 && lus >= annonce && lus < octets.size()) {
            break;
        }
    }
    if (lus > tailleMax) {
        return Fn_Illisible(Fn_TropGrand(tailleMax));
    }
    octets.resize(lus);
    return {IssueLecture::Lu, std::move(octets), {}};
}
