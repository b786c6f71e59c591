// The rank correlation of a series of values with their order (Spearman's rho):
// 1 when each value is larger than the one before, -1 when smaller. The level
// tools and the catalogue's checks read by it whether difficulty rises along a
// run of levels.
#pragma once

#include <vector>

// Ties share the mean of their ranks. 0 for fewer than two values or for values
// all equal, where there is no order to follow.
double Fn_CorrelationDeRangs(const std::vector<int>& valeurs);
