#pragma once

#include "core/G.h"
#include "core/Invoker.h"
#include "platform/reflect/TypeInfo.h"

/// Defines `G::Name()` as `Class::Instance()` and lets content expressions begin with that name. It stands in the
/// class's .cpp file, in namespace narvelle: `G_ACCESSOR(Player, PlayerManager);`
#define G_ACCESSOR(Name, Class)                                                     \
    narvelle::Class* G::Name() { return narvelle::Class::Instance(); }              \
    [[maybe_unused]] static const bool kIsRoot##Name = Invoker::AddRoot(#Name, [] { \
        const auto* instance = G::Name();                                           \
        return instance ? narvelle::Value(ObjectOf(*instance)) : narvelle::Value(); \
    })
