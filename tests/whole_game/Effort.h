#pragma once

#include <cstdlib>

#include "platform/base/Format.h"

namespace narvelle {

/// The seeded tests are short by default. For a long run, set NARVELLE_ROUNDS and vary NARVELLE_SEED.
struct Effort {
    static int Rounds(int usually) { return Read("NARVELLE_ROUNDS", usually); }
    static int Seed() { return Read("NARVELLE_SEED", 1); }

private:
    static int Read(const char* name, int fallback) {
        const char* text = std::getenv(name);
        return text ? Parse<int>(text).value_or(fallback) : fallback;
    }
};

}  // namespace narvelle
