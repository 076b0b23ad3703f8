/*
 * Builds a zip archive in memory with libzip and returns its bytes. Zip opens an archive over a
 * growing buffer, adds the entries in the map's sorted order, closes it, which is when the data is
 * really written, and reads the buffer back. Any step that fails throws, and the smart pointers
 * then free what is still held.
 */
#include "pack/ZipWriter.h"

#include <zip.h>

#include <memory>

#include "platform/base/Format.h"

namespace narvelle::pack {
namespace {

using ZipSource = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using ZipArchive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

/// 1 January 1980, the earliest date that the format can hold.
constexpr zip_uint16_t kFixedDate = (1 << 5) | 1;

void Check(bool succeeded, std::string_view step) {
    if (!succeeded) throw std::runtime_error(Format("Can't {} a zip archive.", step));
}

void AddEntry(zip_t* archive, const std::string& name, const Bytes& bytes) {
    // The last argument, 0, leaves the bytes with the caller. libzip reads them only in zip_close,
    // so they must stay unchanged until then.
    ZipSource source(zip_source_buffer(archive, bytes.data(), bytes.size(), 0), zip_source_free);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    Check(index >= 0, "add to");
    // Released only after the add has succeeded; on failure the source is still ours to free.
    source.release();  // The archive owns it now.

    // Pictures, sound and video are compressed already.
    const bool isText = name.ends_with(".json") || name.ends_with(".xml");
    Check(zip_set_file_compression(archive, index, isText ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) == 0, "compress");
    // A fixed time stamp, since the current time would make the bytes differ from run to run.
    Check(zip_file_set_dostime(archive, index, 0, kFixedDate, 0) == 0, "date");
}

Bytes ReadAll(zip_source_t* source) {
    zip_stat_t stat;
    Check(zip_source_stat(source, &stat) == 0 && zip_source_open(source) == 0, "read back");
    Bytes bytes(stat.size, '\0');
    const zip_int64_t count = zip_source_read(source, bytes.data(), bytes.size());
    // Closed before the count is checked, so that a short read doesn't leave the source open when
    // Check throws.
    zip_source_close(source);
    Check(count == static_cast<zip_int64_t>(bytes.size()), "read back");
    return bytes;
}

}  // namespace

Bytes Zip(const std::map<std::string, Bytes>& entries) {
    const ZipSource memory(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    ZipArchive archive(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr), zip_discard);
    Check(archive != nullptr, "make");
    // The archive takes over one reference to the buffer and drops it when it is closed or
    // discarded. This second one keeps the buffer alive for ReadAll and for the deleter of
    // `memory`.
    zip_source_keep(memory.get());

    for (const auto& [name, bytes] : entries) AddEntry(archive.get(), name, bytes);
    // A failed close doesn't free the archive, so it stays in its pointer until this has passed.
    Check(zip_close(archive.get()) == 0, "finish");
    archive.release();  // Closing freed it.
    return ReadAll(memory.get());
}

}  // namespace narvelle::pack
