// The rules every level of the catalogue keeps, checked before a catalogue is
// delivered: a cast that fits the board, a sheet of well-formed lines numbered
// from 01, one solution only, and no line that could be taken away.
#pragma once

#include <string>
#include <vector>

// The faults of one level script (see Fn_ExtraitScript), as French sentences in
// Windows-1252; empty for a good level.
std::vector<std::string> Fn_DefautsScript(const std::string& script);

// The faults of a whole plain catalogue: the form of its lines "NN[key]value",
// the levels 01..88 each present, in order, with "[Co]" first and the lines after it,
// no empty line before the end, then the faults of every level, each message
// starting with its level number.
std::vector<std::string> Fn_DefautsCatalogue(const std::string& catalogue);
