#pragma once

#include <memory>
#include <string>

namespace narvelle {

class Application;

/// Shows an application in a resizable desktop window and feeds it the mouse, touches and the keyboard.
class WindowHost {
public:
    /// Opens the window. Without a display it throws a `std::runtime_error` whose message is one line for the user.
    explicit WindowHost(const std::string& title);
    ~WindowHost();

    /// Steps the application sixty times a second until it asks to quit, the window is closed, or SIGINT or SIGTERM
    /// arrives. Destroying the application afterwards quits it in order.
    void Run(Application& application);

private:
    class Window;
    std::unique_ptr<Window> _window;
};

}  // namespace narvelle
