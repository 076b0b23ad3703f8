#pragma once

#include "core/EngineBase.h"
#include "core/Singleton.h"

namespace narvelle {

/// The base of a manager T that is no scene component. See `EngineBase` for the lifecycle and for waiting on others.
template <class T>
class AbstractEngine : public EngineBase, public Owner, public Singleton<T> {};

}  // namespace narvelle
