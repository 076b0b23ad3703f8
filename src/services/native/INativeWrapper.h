#pragma once

#include <string>

namespace narvelle {

/// What the game asks of the phone itself.
class INativeWrapper {
public:
    virtual ~INativeWrapper() = default;

    virtual void ShowLayer() = 0;
    /// Opens the share sheet with a PNG file and a text.
    virtual void Share(const std::string& imagePath, const std::string& text) = 0;
};

}  // namespace narvelle
