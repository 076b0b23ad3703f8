#pragma once

#include "platform/base/Context.h"

namespace narvelle {

/// A plain object that is made on first use and lives as long as the application.
template <class T>
class Singleton {
public:
    static T* Instance() { return &Service<T>(); }
};

}  // namespace narvelle
