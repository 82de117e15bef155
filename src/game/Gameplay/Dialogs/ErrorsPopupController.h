#pragma once

#include <map>
#include <string>
#include <variant>

#include "game/Framework/Controller/Controller.h"
#include "game/Models/ErrorType.h"

namespace Vexo {

// The error popup: the localised text of the error kind and an OK button. A kind without a
// text shows nothing.
//
// Stand-in: puts the text on the error popup view and waits for its OK; the popup's look and
// animations are the view's.
class ErrorsPopupController final : public Controller<ErrorsPopupController, std::monostate, ErrorType> {
public:
    static constexpr std::string_view TypeName = "ErrorsPopupController";

    ErrorsPopupController();

    Task<void> RunAsync(CancellationToken token) override;

    const std::map<ErrorType, std::string>& ErrorStringKeys() const { return errorStringKeys_; }

private:
    std::map<ErrorType, std::string> errorStringKeys_;
};

}  // namespace Vexo
