#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "content/records/Record.h"
#include "platform/base/Files.h"

namespace narvelle {

/// One file to fetch, and how far that has come.
struct DownloadObject : JsonRecord<DownloadObject> {
    explicit DownloadObject(std::string source, std::string target = "", std::string crc32 = "");

    std::string Name;    ///< the source's last segment
    std::string Source;  ///< an address, or without "://" a local file
    std::string Target;  ///< where to store it; empty for nowhere
    float ProgressPercentage;
    bool Failed;  ///< of the last attempt; once the item has ended, whether it failed for good
    std::string ErrorMessage;
    std::optional<Bytes> Results;
    int NumRetry;
    int MaxRetry;
    std::string CRC32;  ///< in lower case; empty for no check
    /// For a file without a CRC: throws when the bytes are not what was asked for, which fails the attempt.
    std::function<void(const Bytes&)> CheckContent;

    /// Gives it its retries again.
    void Reset();
    void Fail(std::string message);
    bool IsURI() const { return Source.find("://") != std::string::npos; }
    /// Whether the target exists with the expected CRC.
    bool IsUpToDate() const;
};
BOOST_DESCRIBE_STRUCT(DownloadObject, (),
                      (Name, Source, Target, ProgressPercentage, Failed, ErrorMessage, NumRetry, MaxRetry, CRC32))

using DownloadObjectPtr = std::shared_ptr<DownloadObject>;

}  // namespace narvelle
