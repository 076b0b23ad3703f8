/*
 * Turns SVGs into PNGs with an external program and keeps them in a cache under a hash of what
 * went into them. Request hashes the SVG, its style sheet and the files they link to, and queues a
 * drawing whose cached PNG is missing, damaged or of the wrong size. Run then draws the queue on
 * worker threads. The path from Request is fixed at once, but the file behind it can be relied on
 * only after Run has returned.
 */
#include "pack/Rasteriser.h"

#include <sodium.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <future>
#include <set>
#include <thread>
#include <vector>

#include "pack/SourceError.h"
#include "platform/base/Strings.h"

namespace narvelle::pack {
namespace {

constexpr const char* kProgram = "rsvg-convert";

/// The file names in href="name#id" and url(name#id).
std::set<std::string> LinkedNames(std::string_view text) {
    std::set<std::string> names;
    for (const std::string_view opening : {"href=", "url("}) {
        for (auto at = text.find(opening); at != text.npos; at = text.find(opening, at + 1)) {
            std::string_view rest = text.substr(at + opening.size());
            if (rest.starts_with('"') || rest.starts_with('\'')) rest.remove_prefix(1);
            // For href="leaves.svg#oak" the name is leaves.svg. A link within the same file, such
            // as url(#oak), leaves an empty name, and one with a scheme, such as data:, has a
            // colon; both are skipped.
            const std::string_view name = rest.substr(0, rest.find_first_of("#\"')"));
            if (!name.empty() && name.find(':') == name.npos) names.emplace(name);
        }
    }
    return names;
}

/// Appends the file and everything that it links to, however indirectly.
void Gather(const Path& file, std::set<Path>& seen, Bytes& all) {
    // Files that link to each other in a circle end here, and one linked twice counts once.
    if (!seen.insert(file.lexically_normal()).second) return;
    const Bytes text = Files::Read(file);
    // The length keeps the joins apart: ab and c give 2:ab1:c, while a and bc give 1:a2:bc.
    all += Format("{}:", text.size());
    all += text;
    for (const std::string& name : LinkedNames(text)) {
        const Path linked = file.parent_path() / name;
        // The renderer would leave the part out without a word.
        if (!Files::Exists(linked)) throw SourceError(file.string(), "links to '{}', which does not exist", name);
        Gather(linked, seen, all);
    }
}

std::string Fingerprint(const Drawing& drawing) {
    std::set<Path> seen;
    Bytes all;
    Gather(drawing.Svg, seen, all);
    if (!drawing.StyleSheet.empty()) Gather(drawing.StyleSheet, seen, all);

    std::array<unsigned char, crypto_generichash_BYTES_MIN> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(all.data()), all.size(),
                       nullptr, 0);
    std::array<char, 2 * hash.size() + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
}

struct PixelSize {
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
};

/// A length of the SVG's root in pixels, as the renderer rounds it up; nothing for a share of a window.
std::optional<std::uint32_t> Pixels(std::string_view length) {
    // The 96.0 matters for pt, since 96 / 72 in whole numbers is 1.
    constexpr std::pair<std::string_view, double> kUnits[] = {{"px", 1},         {"in", 96},        {"cm", 96 / 2.54},
                                                              {"mm", 96 / 25.4}, {"pt", 96.0 / 72}, {"pc", 16}};
    double scale = 1;
    for (const auto& [unit, pixels] : kUnits) {
        if (length.ends_with(unit)) {
            length.remove_suffix(unit.size());
            scale = pixels;
            break;
        }
    }
    const auto number = Parse<double>(Strings::Trim(length));
    if (!number || !(*number > 0)) return std::nullopt;
    // For 10mm this is 10 * 96 / 25.4, about 37.8, which becomes 38.
    return static_cast<std::uint32_t>(std::ceil(*number * scale));
}

/// The size of the picture that the renderer makes of the SVG: its width and height, or else its view box.
std::optional<PixelSize> SizeOf(const Path& svg) {
    pugi::xml_document document;
    if (!document.load_file(svg.c_str())) return std::nullopt;
    const pugi::xml_node root = document.document_element();
    const pugi::xml_attribute width = root.attribute("width");
    const pugi::xml_attribute height = root.attribute("height");
    if (width || height) {
        const auto x = Pixels(width.value());
        const auto y = Pixels(height.value());
        // Without both lengths the size stays unknown, and IsWholePng then checks only the chunks.
        return x && y ? std::optional<PixelSize>({*x, *y}) : std::nullopt;
    }
    const std::vector<std::string> box = Strings::Words(Strings::Replace(root.attribute("viewBox").value(), ",", " "));
    if (box.size() != 4) return std::nullopt;
    const auto x = Pixels(box[2]);
    const auto y = Pixels(box[3]);
    return x && y ? std::optional<PixelSize>({*x, *y}) : std::nullopt;
}

std::uint32_t BigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // The bytes 0, 0, 1, 44 give 1 * 256 + 44 = 300.
    for (const unsigned char byte : bytes.substr(0, 4)) value = value << 8 | byte;
    return value;
}

/// Whether the file is a PNG of that size with every chunk whole, up to its end: not one left empty or cut short.
bool IsWholePng(const Path& file, std::optional<PixelSize> size) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    const std::optional<Bytes> png = Files::TryRead(file);
    if (!png || !png->starts_with(kSignature)) return false;
    std::string_view rest = std::string_view(*png).substr(kSignature.size());
    // A chunk takes 12 bytes besides its data: four each for the length, the type and the
    // checksum.
    for (bool isFirst = true; rest.size() >= 12; isFirst = false) {
        const std::uint32_t length = BigEndian(rest);
        // The loop condition keeps this subtraction from wrapping, and the test keeps the reads
        // below inside the file.
        if (length > rest.size() - 12) return false;
        const std::string_view type = rest.substr(4, 4);
        const std::string_view data = rest.substr(8, length);
        if (Crc32(rest.substr(4, 4 + length)) != BigEndian(rest.substr(8 + length))) return false;
        if (isFirst && (type != "IHDR" || length < 8)) return false;
        if (isFirst && size && (BigEndian(data) != size->Width || BigEndian(data.substr(4)) != size->Height)) {
            return false;
        }
        rest.remove_prefix(12 + length);
        if (type == "IEND") return rest.empty();
    }
    return false;
}

// Takes the strings by value because argv points into them: they must be writable and stay unmoved
// until the program has been started.
bool RunToSuccess(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    if (const int error = posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ)) {
        throw std::runtime_error(Format("Can't run {}: {}", arguments[0], std::strerror(error)));
    }
    int status = 0;
    // A signal can interrupt the wait while the child still runs, so EINTR alone leads to another
    // try.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Draw(const Drawing& drawing, const Path& png) {
    // Another packer may be looking at the same cache, and must never find half a picture.
    const Path partial = Format("{}.{}.part", png, getpid());
    std::vector<std::string> arguments = {kProgram, "--format=png", "--output=" + partial.string()};
    if (!drawing.StyleSheet.empty()) arguments.push_back("--stylesheet=" + drawing.StyleSheet.string());
    // An absolute path starts with a slash, so a file name with a leading dash is not taken for an
    // option.
    arguments.push_back(std::filesystem::absolute(drawing.Svg));
    if (!RunToSuccess(std::move(arguments))) {
        std::filesystem::remove(partial);
        throw SourceError(drawing.Svg.string(), "{} could not draw it", kProgram);
    }
    std::filesystem::rename(partial, png);
}

}  // namespace

Rasteriser::Rasteriser(Path cache) : _cache(std::move(cache)) {
    if (sodium_init() < 0) throw std::runtime_error("Can't initialise libsodium.");
    std::filesystem::create_directories(_cache);
}

Path Rasteriser::Request(const Drawing& drawing) {
    const Path png = _cache / (Fingerprint(drawing) + ".png");
    // Drawings with the same fingerprint share one job. This also keeps two threads from writing
    // the same partial file, whose name holds only the picture and the process.
    if (!IsWholePng(png, SizeOf(drawing.Svg))) _pending.emplace(png, drawing);
    return png;
}

int Rasteriser::Run() {
    const std::vector<std::pair<Path, Drawing>> jobs(_pending.begin(), _pending.end());
    _pending.clear();

    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // Each worker takes the next index in one atomic step, so no job is drawn twice.
        for (std::size_t i = next++; i < jobs.size(); i = next++) Draw(jobs[i].second, jobs[i].first);
    };
    // Declared after the jobs and the counter, so it is destroyed first: if get throws a worker's
    // error, the futures wait there for the other workers, which still use both.
    std::vector<std::future<void>> workers;
    for (unsigned i = 0; i < std::max(1U, std::thread::hardware_concurrency()); ++i) {
        workers.push_back(std::async(std::launch::async, work));
    }
    for (auto& worker : workers) worker.get();
    return static_cast<int>(jobs.size());
}

}  // namespace narvelle::pack
