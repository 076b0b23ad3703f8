/*
 * Runs the local server from the command line until a signal ends it. Options are parsed first,
 * then signals are blocked and the umask is set, and only then does the server start, because its
 * threads inherit the signal mask and its files the umask.
 */
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <iostream>

#include "OneLineFailure.h"
#include "server/LocalServer.h"

using namespace narvelle;

int main(int argc, char** argv) {
    server::ServerOptions options{.ContentFolder = Files::InstallFolder() / "content"};
    Path gameConfig;
    bool debug = false;

    CLI::App app("Serves Narvelle's packed content and stands in for its game server, on this machine only.");
    app.footer("It serves one machine's development and tests. Content for players goes on a real web server.");
    narvelle::FailInOneLine(app, "narvelle-server");
    app.add_option("CONTENT", options.ContentFolder, "What narvelle-pack wrote")->capture_default_str();
    app.add_option("--database", options.DatabaseFile, "The file for accounts, ratings and votes")->required();
    app.add_option("--port", options.Port, "The port (default: any free one)")->check(CLI::Range(0, 65535));
    app.add_option("--api-key", options.ApiKey, "The key that requests must carry (default: a random one)")
        ->envname("NARVELLE_API_KEY");
    app.add_option("--game-config", gameConfig, "Write the file for the game's --config, with the address and the key");
    app.add_flag("--debug", debug, "Switch the debug console on in that file");
    CLI11_PARSE(app, argc, argv);

    // Blocked before any thread starts, so that only the wait below sees them.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int ending : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endings, ending);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);
    // Files created from here on, such as the game config with its API key, are closed to group
    // and others; one that already exists keeps its mode.
    umask(S_IRWXG | S_IRWXO);

    try {
        const server::LocalServer server(options);
        // Written only now, since the server settles a free port and a random key while it is
        // constructed.
        if (!gameConfig.empty()) Files::Write(gameConfig, server.GameSettings(debug));
        // The flush lets a program reading through a pipe see the address before the wait begins.
        std::cout << "Serving " << server.ContentUrl() << std::endl;
        int received = 0;
        sigwait(&endings, &received);
        // Leaving the block destroys the server, which stops it and joins its thread.
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
