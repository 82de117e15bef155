#pragma once

#include <string>
#include <string_view>

#include "engine/async/Progress.h"
#include "game/Backend/Backend.h"
#include "game/Backend/RequestResult.h"
#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// What both account deletions share: one DELETE (and, after a 401 that survived the HTTP
// layer's repeat, one more log-in and DELETE). The account is gone when the backend accepted
// the deletion, or answered 404 with its own "not_found" body: any other 404 (a proxy, a wrong
// address) is a failure, so that the caller never wipes the local save for nothing.
class DeleteAccount {
public:
    static bool IsGone(const RequestResult<std::string>& result);

protected:
    static Task<bool> DeleteAsync(std::string path, Progress progress, CancellationToken token);
};

class DeleteAccountApple final : public Controller<DeleteAccountApple, bool, Progress>,
                                 private DeleteAccount {
public:
    static constexpr std::string_view endpoint = "api/profile/apple";
    Task<void> RunAsync(CancellationToken token) override;
};

class DeleteAccountFull final : public Controller<DeleteAccountFull, bool, Progress>, private DeleteAccount {
public:
    static constexpr std::string_view endpoint = "api/profile/";
    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
