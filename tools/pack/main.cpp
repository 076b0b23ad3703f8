/*
 * Runs the packer from the command line: options are bound to variables, parsed, completed with
 * defaults and handed to Pack. Failures that arrive as std::exception become one error line and a
 * failing exit code.
 */
#include <cstdlib>
#include <iostream>

#include "OneLineFailure.h"
#include "pack/Packer.h"
#include "platform/base/Format.h"

using namespace narvelle;

int main(int argc, char** argv) {
    pack::PackOptions options;
    // Set before parsing, so that --today overwrites it and its absence leaves the current day.
    std::string today = DateTime::Now().ToString("yyyy-MM-dd");

    CLI::App app("Turns content sources into the files that Narvelle downloads from any static web server.");
    narvelle::FailInOneLine(app, "narvelle-pack");
    app.add_option("SOURCES", options.Sources, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("OUTPUT", options.Output, "The folder to serve")->required();
    app.add_option("--resources", options.Resources, "The game's resource sources (default: SOURCES/../resources)");
    app.add_option("--cache", options.PictureCache, "Where drawn pictures are kept")->capture_default_str();
    app.add_option("--today", today, "The day that relative dates count from, as yyyy-MM-dd");
    app.add_option("--platform", options.Platform, "The platform folder")->capture_default_str();
    app.add_flag("--draft", options.IsDraft, "Only warn of missing pictures, sounds and templates");
    // The macro returns from main itself when parsing fails or help is asked for, so nothing below
    // runs then.
    CLI11_PARSE(app, argc, argv);

    try {
        const auto day = DateTime::ParseExact(today, "yyyy-MM-dd");
        if (!day) throw std::runtime_error(Format("--today: '{}' is not a date like 2030-01-31", today));
        options.Today = *day;
        // SOURCES "game/content" gives "game/content/../resources", which becomes
        // "game/resources". This works on the text alone and does not look at the disk.
        if (options.Resources.empty()) options.Resources = (options.Sources / "../resources").lexically_normal();

        const pack::PackReport report = pack::Pack(options);
        // Warnings go to the error stream and leave the exit code at success.
        for (const std::string& warning : report.Warnings) std::cerr << "warning: " << warning << '\n';
        std::cout << Format("Packed {} files: {} written, {} pictures drawn.\n", report.Files, report.ChangedFiles,
                            report.DrawnPictures);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
