/*
 * Keeps the state of one fetch and decides by checksum whether the stored file will do.
 */
#include "content/DownloadObject.h"

#include "core/GameUtil.h"
#include "platform/base/Strings.h"

namespace narvelle {

// Members are initialised in the order of their declaration, so Name reads source before Source
// moves it away.
DownloadObject::DownloadObject(std::string source, std::string target, std::string crc32)
    : Name(Path(source).filename()), Source(std::move(source)), Target(std::move(target)), CRC32(std::move(crc32)) {
    Reset();
}

void DownloadObject::Reset() {
    ProgressPercentage = 0;
    Failed = false;
    ErrorMessage.clear();
    Results.reset();
    NumRetry = 0;
    MaxRetry = 3;
}

void DownloadObject::Fail(std::string message) {
    Failed = true;
    ErrorMessage = std::move(message);
    Results.reset();
}

// Without a CRC the answer is false and the file isn't read.
bool DownloadObject::IsUpToDate() const {
    const auto cached = CRC32.empty() ? std::nullopt : Files::TryRead(Target);
    return cached && GameUtil::GenCRC32(*cached) == Strings::ToLower(CRC32);
}

}  // namespace narvelle
