#pragma once

#include "core/Singleton.h"
#include "core/engine/EngineBase.h"

namespace narvelle {

/// The base of a manager T that is no scene component. See `EngineBase` for the lifecycle and for waiting on others.
template <class T>
class AbstractEngine : public EngineBase, public Owner, public Singleton<T> {};

}  // namespace narvelle
