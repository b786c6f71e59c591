// The rank correlation of a series with its order.
#include "correlation_rangs.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Ranks from 1, ties given the mean of the ranks they span.
std::vector<double> Fn_Rangs(const std::vector<int>& valeurs) {
    std::vector<std::size_t> ordre(valeurs.size());
    std::iota(ordre.begin(), ordre.end(), 0);
    // A stable sort of the indices by value puts equal values next to each other.
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](std::size_t a, std::size_t b) { return valeurs[a] < valeurs[b]; });
    std::vector<double> rangs(valeurs.size());
    for (std::size_t debut = 0; debut < ordre.size();) {
        std::size_t fin = debut;
        while (fin < ordre.size() && valeurs[ordre[fin]] == valeurs[ordre[debut]]) {
            ++fin;
        }
        // Sorted positions debut to fin − 1 hold ranks debut + 1 to fin, and the mean of those
        // ranks is their midpoint. For values {5, 3, 5}, the order is 1, 0, 2: the value 3 gets
        // rank 1 and both 5s get 2.5.
        const double moyen = (static_cast<double>(debut + fin) + 1.0) / 2.0;
        for (std::size_t k = debut; k < fin; ++k) {
            rangs[ordre[k]] = moyen;
        }
        debut = fin;
    }
    return rangs;
}

} // namespace

double Fn_CorrelationDeRangs(const std::vector<int>& valeurs) {
    const std::size_t n = valeurs.size();
    if (n < 2) {
        return 0.0;
    }
    const auto rangs = Fn_Rangs(valeurs);
    // The ranks 1 to n have mean (n + 1) / 2. Averaging tied ranks keeps their sum, so the mean is
    // the same for both the order and the ranks.
    const double moyenne = (static_cast<double>(n) + 1.0) / 2.0;
    double croise = 0.0;
    double carresRangs = 0.0;
    double carresOrdre = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i + 1) - moyenne;
        const double y = rangs[i] - moyenne;
        croise += x * y;
        carresOrdre += x * x;
        carresRangs += y * y;
    }
    // When every value is equal, every rank is the mean, so there is nothing to correlate. With
    // two or more values, carresOrdre is never zero.
    if (carresRangs == 0.0) {
        return 0.0;
    }
    // This is the Pearson correlation of the positions with the ranks. For example, {1, 2, 3}
    // gives 1 and {3, 2, 1} gives −1.
    return croise / std::sqrt(carresOrdre * carresRangs);
}
