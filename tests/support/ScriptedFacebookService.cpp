/*
 * Answers name and picture requests from the maps a test fills, once a delay in game time has
 * passed. The two request methods note the question and look up the answer at once, then hand it
 * to a coroutine that waits and returns it. SignIn works apart from the maps: it registers a
 * desktop SDK in the service registry.
 */
#include "support/ScriptedFacebookService.h"

#include "engine/async/Scheduler.h"
#include "engine/resources/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "game/Framework/Services.h"

namespace Vexo::Testing {
namespace {

// With 0 seconds there is no wait at all, but the token is still checked, so a cancelled request
// ends as cancelled and not with an answer.
Task<void> AnswerDelay(double seconds, CancellationToken token) {
    if (seconds > 0.0) {
        auto wait = Async::Delay(seconds, token);
        co_await wait;
    }
    token.ThrowIfCancellationRequested();
}

Task<std::shared_ptr<Engine::Sprite>> PictureAfter(double seconds, std::shared_ptr<Engine::Sprite> picture,
                                                   CancellationToken token) {
    auto wait = AnswerDelay(seconds, token);
    co_await wait;
    co_return picture;
}

Task<std::optional<std::string>> NameAfter(double seconds, std::optional<std::string> name,
                                           CancellationToken token) {
    auto wait = AnswerDelay(seconds, token);
    co_await wait;
    co_return name;
}

}  // namespace

std::shared_ptr<Engine::Sprite> ScriptedFacebookService::Picture(const std::string& name) {
    return Engine::Sprite::Create(Engine::Texture2D::Create(8, 8, name));
}

std::shared_ptr<Engine::DesktopSocialNetworkSdk> ScriptedFacebookService::SignIn(bool signedIn) {
    auto sdk = std::make_shared<Engine::DesktopSocialNetworkSdk>(Engine::PlatformStandInsConfig::Social{});
    sdk->SetLoggedIn(signedIn);
    // The registered SDK and the returned one are the same object, so a test can change the login
    // state later through the result.
    Services::Register<Engine::ISocialNetworkSdk>(sdk);
    return sdk;
}

Task<std::shared_ptr<Engine::Sprite>> ScriptedFacebookService::GetPictureAsync(std::string userId,
                                                                               CancellationToken token) {
    asked.push_back("picture " + userId);
    // The lookup happens before the delay, so changing the map while the request is waiting does
    // not change its answer.
    const auto it = pictures.find(userId);
    return PictureAfter(answerSeconds, it == pictures.end() ? nullptr : it->second, std::move(token));
}

Task<std::optional<std::string>> ScriptedFacebookService::GetUserNameAsync(std::string userId,
                                                                           CancellationToken token) {
    asked.push_back("name " + userId);
    const auto it = names.find(userId);
    return NameAfter(answerSeconds, it == names.end() ? std::nullopt : std::optional(it->second),
                     std::move(token));
}

}  // namespace Vexo::Testing
