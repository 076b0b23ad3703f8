#pragma once

#include <string>

#include "platform/base/Context.h"
#include "platform/base/Event.h"

namespace narvelle {

/// How a screen puts a button of its own on the developer console without knowing it. The console listens.
class ConsoleButtons : public Owner {
public:
    static void Add(const std::string& caption, Action action) { Current().OnAdd.Raise(caption, std::move(action)); }
    static void Delete(const std::string& caption) { Current().OnDelete.Raise(caption); }
    static ConsoleButtons& Current() { return Service<ConsoleButtons>(); }

    Event<const std::string&, Action> OnAdd;
    Event<const std::string&> OnDelete;
};

}  // namespace narvelle
