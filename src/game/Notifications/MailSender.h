#pragma once

#include <string>
#include <string_view>

#include "engine/async/Task.h"

namespace Vexo {

// Opens the device's mail client on the feedback mail to the support address, through the
// registered IUrlOpener.
class MailSender {
public:
    static constexpr std::string_view ENDL = "(newline)";
    static constexpr std::string_view EMAIL_REVIEW = "support@vexo.example";
    static constexpr std::string_view SUBJECT_REVIEW = "Vexo - Partagez nous votre avis";

    // Starts SendReviewAsync without waiting.
    static void SendReview();
    static Task<void> SendReviewAsync();
    // The feedback mail's body for a player id ("-" when there is none).
    static std::string ReviewBody(const std::string& playerId);
    static void Send(std::string_view email, std::string_view subject, std::string_view body);

    // URL escaping as the engine does it, then "(newline)" as CRLF and spaces as %20.
    static std::string EscapeURL(std::string_view input);
    // The iOS 14.6+ mail client drops a body that ends in a line break unless some markup
    // follows: appended for those systems only.
    static std::string RepairUrl(std::string input);
    static std::string RepairUrl(std::string input, std::string_view operatingSystem);
};

}  // namespace Vexo
