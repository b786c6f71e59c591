// A broken property stops the fuzz target at once, as a crash, so that libFuzzer
// keeps the input that broke it.
#pragma once

#include <cstdio>
#include <cstdlib>

inline void Exige(bool condition, const char* propriete) {
    if (!condition) {
        std::fprintf(stderr, "property broken: %s\n", propriete);
        std::abort();
    }
}
