// The plot of the levels' grades against their numbers, as an SVG picture: the
// rounds of reasoning of each level, its mark saying which model solves it, the
// runs of one cast size as bands with their mean.
#pragma once

#include "table_grades.hpp"

#include <string>
#include <vector>

std::string Fn_CourbeSvg(const std::vector<NiveauGrade>& niveaux);
