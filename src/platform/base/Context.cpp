/*
 * Keeps instances by slot for lookup and in order of arrival for ownership, so that they can be
 * destroyed in reverse.
 */
#include "platform/base/Context.h"

#include <stdexcept>

#include "platform/base/Format.h"

namespace narvelle {

Context::Context() {
    if (_current) throw std::logic_error("Only one application can run at a time");
    _current = this;
}

Context::~Context() {
    while (!_entries.empty()) {
        // The instance dies at the end of this pass, when its slot is already null; its destructor
        // can still find older services, as `_current` is cleared last.
        const Entry entry = std::move(_entries.back());
        _entries.pop_back();
        _slots[entry.Slot] = nullptr;
    }
    _current = nullptr;
}

Context& Context::Current() {
    if (!_current) throw std::logic_error("No application is running");
    return *_current;
}

std::size_t Context::NextSlot() {
    // Numbers outlive a context, so a type keeps its slot in the next one.
    static std::size_t next = 0;
    return next++;
}

void Context::ThrowNotProvided(const std::type_info& type) {
    throw std::logic_error(Format("The host provides no {}", TypeName(type)));
}

void Context::Store(std::size_t slot, std::shared_ptr<void> instance) {
    if (slot >= _slots.size()) _slots.resize(slot + 1);
    _slots[slot] = instance.get();
    _entries.push_back({slot, std::move(instance)});
}

}  // namespace narvelle
