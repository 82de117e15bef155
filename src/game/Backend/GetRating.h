#pragma once

#include <string>
#include <string_view>

#include "game/Backend/Endpoints/Rating/RatingData.h"
#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// Fetches a level's ranking among the player's friends. A 401 that survives the HTTP layer's
// repeat gets one more log-in and GET; a cancelled call gives a failed result, not a throw.
class GetRating final : public Controller<GetRating, RatingResultData, RatingInputData> {
public:
    using InputData = RatingInputData;
    using ResultData = RatingResultData;
    using ResponseData = RatingResponseData;
    static constexpr std::string_view endpoint = "api/profile/rating";

    // The address of a level's ranking; the level id is escaped, so that no id can add
    // parameters of its own to the query.
    static std::string Address(std::string_view levelId, int length);

    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
