// The key comes from the build setting ZAPELO_DATA_KEY.
#include "cle_donnees.hpp"

const std::string& Fn_CleDonnees() {
    static const std::string cle = ZAPELO_DATA_KEY;
    return cle;
}
