// The rank correlation of a series with its order, on series worked out by hand.
#include "correlation_rangs.hpp"

#include <gtest/gtest.h>

namespace {

TEST(CorrelationDeRangs, SeriesCalculeesALaMain) {
    const struct {
        std::vector<int> valeurs;
        double attendue;
    } cas[] = {
        {{1, 2, 3, 4}, 1.0},
        {{10, 20, 25, 90}, 1.0}, // only the order counts
        {{4, 3, 2, 1}, -1.0},
        {{2, 1, 4, 3}, 0.6},
        {{1, 2, 2, 3}, 0.9486833}, // ties share rank 2.5
        {{7, 7, 7}, 0.0},          // no order to follow
        {{5}, 0.0},
        {{}, 0.0},
    };
    for (const auto& c : cas) {
        EXPECT_NEAR(Fn_CorrelationDeRangs(c.valeurs), c.attendue, 1e-6) << c.valeurs.size();
    }
}

} // namespace
