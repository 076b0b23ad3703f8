#pragma once

#include <functional>
#include <vector>

#include "playtest/Playtest.h"
#include "server/GameServerMode.h"

namespace narvelle {

/// What a journey is played on.
class Stage {
public:
    virtual ~Stage() = default;

    virtual HeadlessApplication& App() = 0;
    /// Quits, and starts again on the same data after that much time.
    virtual void Restart(TimeSpan closedFor) = 0;
    /// Ends the game as a crash or a flat battery would, without quitting, and starts it again on what the disk held.
    /// What the game had sent reaches the server first, and no reply reaches the game.
    virtual void Kill() = 0;
    /// The content and the game server. Up, the game server answers.
    virtual void SetServerUp(bool up) = 0;
    /// The game server alone, while the content goes on.
    virtual void SetGameServer(server::GameServerMode mode) = 0;
    /// A friend whom the player invited begins to play: the game server gets a new account linked to that Facebook id.
    virtual void JoinFriend(const std::string& facebookId) = 0;
    /// From the next start on.
    virtual void SetDebugConsole(bool on) = 0;
    /// The text form of a content expression's value.
    virtual std::string Evaluate(const std::string& expression) = 0;
    /// The exceptions that were logged since the last call.
    virtual std::vector<std::string> TakeExceptions() = 0;
};

/// A text file of steps; docs/journeys.md describes them.
class Journey {
public:
    /// Reads the file and those that it includes. A line that is no step throws a `FileError` with file and line.
    explicit Journey(const Path& file) { Read(file, 0); }

    /// Throws a `PlaytestFailure` with the file and line of the first step that fails or logs an exception.
    void Play(Stage& stage, const Path& screenshotFolder) const;

private:
    class Line;
    struct Run;
    using Deed = std::function<void(Run&)>;
    struct Step {
        std::string Place;
        Deed Do;
    };

    void Read(const Path& file, int depth);
    static Deed ParseStep(std::string_view verb, Line& line);
    static Deed ParseExpect(Line& line);

    std::vector<Step> _steps;
};

}  // namespace narvelle
