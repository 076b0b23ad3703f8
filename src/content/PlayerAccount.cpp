/*
 * Reads the name from the loaded user data on each call.
 */
#include "content/PlayerAccount.h"

#include "content/DataManager.h"
#include "core/G.h"

namespace narvelle {

std::string PlayerAccount::UserName() { return G::Data()->UserData.User.UserName; }

}  // namespace narvelle
