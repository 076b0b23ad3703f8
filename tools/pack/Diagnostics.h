#pragma once

#include <string>
#include <vector>

#include "pack/SourceError.h"

namespace narvelle::pack {

/// Collects the faults that do not stop the packing.
class Diagnostics {
public:
    explicit Diagnostics(bool isDraft) : _isDraft(isDraft) {}

    void Warn(const SourceError& fault) { _warnings.emplace_back(fault.what()); }

    /// An asset that is named but not there: a warning in a draft, otherwise thrown.
    void Missing(const SourceError& fault) {
        if (!_isDraft) throw fault;
        Warn(fault);
    }

    const std::vector<std::string>& Warnings() const { return _warnings; }

private:
    bool _isDraft;
    std::vector<std::string> _warnings;
};

}  // namespace narvelle::pack
