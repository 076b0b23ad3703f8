#pragma once

#include <string>

namespace narvelle {

/// The made-up person as whom the desktop's stand-ins sign in. Each data folder has its own.
struct TestProfile {
    std::string Id;
    std::string Name;
    std::string Email;

    static TestProfile OfThisDevice();
    /// What a sign-in sheet says of it.
    std::string Introduction() const;
};

}  // namespace narvelle
