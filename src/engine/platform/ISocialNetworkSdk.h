#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vexo::Engine {

// The answer of a social log-in dialog. The token itself is never part of it: it is read
// afterwards through AccessToken, so that a result can be logged whole.
struct SocialLoginResult {
    std::string error;
    bool cancelled = false;
};

struct SocialGraphResult {
    std::string error;
    std::string raw;
    // The answer's top-level members that hold text.
    std::vector<std::pair<std::string, std::string>> fields;
    // A picture path answers with the downloaded PNG file; empty otherwise.
    std::string pictureFile;
};

struct SocialAppRequestResult {
    std::string error;
    bool cancelled = false;
    std::string requestId;
    std::vector<std::string> recipients;
    std::string raw;
    // "did_complete" as the dialog answered it: absent, true or false.
    std::optional<bool> didComplete;
};

struct SocialShareResult {
    std::string error;
    std::string postId;
    std::string raw;
};

struct SocialAppLinkResult {
    std::string ref;
    std::string targetUrl;
    std::string error;
    std::string raw;
};

// The social network's SDK as the game uses it. Every callback runs once, on the main loop,
// after the operation has ended; an operation the SDK never answers never calls back.
class ISocialNetworkSdk {
public:
    virtual ~ISocialNetworkSdk() = default;

    virtual void Init(const std::string& appId, std::function<void()> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    // The current access token's text, empty when there is none.
    virtual std::string AccessToken() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(SocialLoginResult)> done) = 0;
    virtual void LogOut() = 0;
    virtual void GraphRequest(const std::string& path, std::function<void(SocialGraphResult)> done) = 0;
    virtual void AppRequest(const std::string& message, const std::string& title,
                            std::function<void(SocialAppRequestResult)> done) = 0;
    virtual void ShareLink(const std::string& link, const std::string& title, const std::string& description,
                           const std::string& picture, std::function<void(SocialShareResult)> done) = 0;
    virtual void GetAppLink(std::function<void(SocialAppLinkResult)> done) = 0;
};

}  // namespace Vexo::Engine
