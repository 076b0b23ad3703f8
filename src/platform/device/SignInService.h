#pragma once

#include <functional>
#include <string>

namespace narvelle {

struct SignInConfiguration {
    std::string WebClientId;
    bool UseGameSignIn = false;
    bool RequestIdToken = false;
    bool RequestEmail = false;
    bool RequestAuthCode = false;
};

/// A sign-in succeeded when it neither has an error nor was cancelled.
struct SignInResult {
    std::string Error;
    bool Cancelled = false;
    std::string UserId;
    std::string DisplayName;
    std::string Email;
    std::string IdToken;
    std::string AuthCode;
};

/// The SDK that signs the player in with the phone's own account.
class SignInService {
public:
    virtual ~SignInService() = default;

    /// The result comes on the main thread.
    virtual void SignIn(const SignInConfiguration& configuration,
                        std::function<void(const SignInResult&)> onResult) = 0;
};

}  // namespace narvelle
