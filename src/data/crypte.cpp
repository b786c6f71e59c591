// The cipher of the scrambled data files.
#include "crypte.hpp"

#include "texte_balise.hpp"

#include <cmath>
#include <optional>

namespace {

// The XOR term of the 1-based position j is 255 minus j mod 255. Position 1 gives 254 and position
// 254 gives 1. Position 255 gives 255 again, since 255 mod 255 is 0, and the cycle repeats every
// 255 bytes.
int PositionTerm(std::size_t position) {
    return 255 - static_cast<int>(position % 255);
}

// A character outside 0-9, A-F and a-f gives nothing, and Fn_Decrypte then rejects the whole line.
std::optional<int> ValeurHexa(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return std::nullopt;
}

// Removes every trailing line end, however many there are; a text shorter than two characters
// comes back unchanged.
std::string SansFinsDeLigne(std::string texte) {
    while (texte.size() >= 2 && texte.compare(texte.size() - 2, 2, kFinLigne) == 0) {
        texte.resize(texte.size() - 2);
    }
    return texte;
}

} // namespace

// Each byte is XORed with its position term and with the key byte at the same index, the key
// repeating. An empty key adds 0. Running the same key again from position 1 undoes it, and the
// output keeps the input's length.
std::string Fn_Chiffre(const std::string& texte, const std::string& cle) {
    std::string sortie(texte.size(), '\0');
    for (std::size_t j = 1; j <= texte.size(); ++j) {
        const int code = static_cast<unsigned char>(texte[j - 1]);
        const int codeCle = cle.empty() ? 0 : static_cast<unsigned char>(cle[(j - 1) % cle.size()]);
        sortie[j - 1] = static_cast<char>(code ^ PositionTerm(j) ^ codeCle);
    }
    return sortie;
}

// Keys of 0 or 1 characters give 0, keys of 2 to 4 give 1, and a key of 5 gives 2.
std::size_t Fn_LongueurPrefixe(const std::string& cle) {
    return (cle.size() + 1) / 3;
}

std::string Fn_PrefixeAleatoire(std::size_t longueur, std::mt19937& generateur) {
    std::uniform_real_distribution<double> tirage(0.0, 1.0);
    std::string prefixe;
    for (std::size_t k = 0; k < longueur; ++k) {
        // lround of a draw in [0,91] gives 0..91, so the codes run 32..123. The two end codes get
        // half as many draws as the others.
        prefixe += static_cast<char>(32 + std::lround(tirage(generateur) * 91.0));
    }
    return prefixe;
}

std::string Fn_Crypte(const std::string& texte, const std::string& cle,
                      const std::string& prefixe) {
    if (Fn_SansEspaces(texte).empty()) {
        return {};
    }
    static constexpr char kChiffres[] = "0123456789ABCDEF";
    // The prefix takes positions 1..n of the cipher, so decrypting must XOR the whole buffer from
    // position 1 before dropping it.
    const std::string chiffre = Fn_Chiffre(prefixe + texte, cle);
    std::string hexa;
    hexa.reserve(chiffre.size() * 2);
    for (const char c : chiffre) {
        const auto octet = static_cast<unsigned char>(c);
        hexa += kChiffres[octet >> 4];
        hexa += kChiffres[octet & 0x0F];
    }
    return hexa;
}

std::string Fn_Crypte(const std::string& texte, const std::string& cle) {
    std::mt19937 generateur{std::random_device{}()};
    return Fn_Crypte(texte, cle, Fn_PrefixeAleatoire(Fn_LongueurPrefixe(cle), generateur));
}

std::string Fn_Decrypte(const std::string& stocke, const std::string& cle) {
    // Trimming, then removing line ends, then trimming again copes with spaces on either side of
    // the line ends.
    const std::string hexa = Fn_SansEspaces(SansFinsDeLigne(Fn_SansEspaces(stocke)));
    if (hexa.empty()) {
        return {};
    }
    std::string octets;
    octets.reserve(hexa.size() / 2 + 1);
    // An odd count leaves a lone last digit, which becomes a byte of its own value: "ABC" gives
    // 0xAB then 0x0C.
    for (std::size_t i = 0; i < hexa.size(); i += 2) {
        int valeur = 0;
        for (std::size_t k = i; k < std::min(i + 2, hexa.size()); ++k) {
            const auto chiffre = ValeurHexa(hexa[k]);
            if (!chiffre) {
                return {};
            }
            valeur = valeur * 16 + *chiffre;
        }
        octets += static_cast<char>(valeur);
    }
    const std::string clair = Fn_Chiffre(octets, cle);
    const std::size_t prefixe = Fn_LongueurPrefixe(cle);
    // A plain text no longer than the prefix gives empty.
    return clair.size() <= prefixe ? std::string{} : clair.substr(prefixe);
}
