#include "platform/storage/Secret.h"

#include "platform/base/Context.h"
#include "platform/storage/KeyStore.h"

namespace narvelle {

void Secret::ReadJson(JsonValue json) {
    _plain = json.AsString();
    if (KeyStore::IsProtected(_plain)) _plain = Service<KeyStore>().Unprotect(_plain).value_or("");
}

void Secret::WriteJson(JsonWriter& writer) const {
    writer.String(IsEmpty() || writer.HidesSecrets ? "" : Service<KeyStore>().Protect(_plain));
}

}  // namespace narvelle
