// Random draws that give the same levels with any standard library: the Mersenne
// Twister's output is fixed by the standard, its distributions are not.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

class Alea {
public:
    explicit Alea(std::uint32_t graine) : m_generateur(graine) {}

    // A whole number in 0..n-1 (n > 0).
    std::size_t Fn_Tire(std::size_t n) { return m_generateur() % n; }

    template <class T> void Melange(std::vector<T>& valeurs) {
        for (std::size_t i = valeurs.size(); i > 1; --i) {
            std::swap(valeurs[i - 1], valeurs[Fn_Tire(i)]);
        }
    }

private:
    std::mt19937 m_generateur;
};
