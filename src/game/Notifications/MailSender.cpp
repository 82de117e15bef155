/*
 * Opens a prepared review message by building a mailto link and passing it to the platform's URL
 * opener. The body carries the game version, device details and the player id read from the saved
 * state. Subject and body are escaped separately before they are joined, so a & or = in their text
 * cannot start a new field; the repair step then works on the finished link.
 */
#include "game/Notifications/MailSender.h"

#include <fmt/format.h>

#include <charconv>
#include <cstring>

#include "engine/async/Scheduler.h"
#include "engine/platform/IUrlOpener.h"
#include "game/AppInfo.h"
#include "game/Backend/DeviceInfo.h"
#include "game/Debug.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Services.h"
#include "game/Models/GameState.h"

namespace Vexo {

namespace {

// The searched text must not be empty. The search resumes after the inserted text, so a
// replacement is not itself searched again.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

void MailSender::SendReview() {
    Async::Forget(SendReviewAsync(), "MailSender");
}

std::string MailSender::ReviewBody(const std::string& playerId) {
    const std::string n(ENDL);
    return "Bonjour," + n +
           "Nous serions ravis de connaître votre avis sur le jeu alors n'hésitez pas à nous envoyer un "
           "message "
           "en insérant vos commentaires ci-dessous." +
           n + "L'équipe de VEXO Mobile" + n + "Insérez vos commentaires ici :" + n + "--" + n + n + n + n +
           n + "--" + n + "Version du jeu : " + std::string(AppInfo::Version) + n +
           "Résolution : " + DeviceInfo::Resolution() + n + "Modèle du téléphone : " + DeviceInfo::Model() +
           n + "Version du système d'exploitation : " + DeviceInfo::OS() + n + "User ID : " + playerId;
}

Task<void> MailSender::SendReviewAsync() {
    auto provider = Services::GetService<IGameStateProvider>();
    auto load = provider->LoadStateAsync();
    std::shared_ptr<GameState> state = co_await load;
    // A dash stands in when there is no state or the id is empty.
    const std::string id =
        state && !state->UserData.VexoId.empty() ? state->UserData.VexoId : std::string("-");
    Send(EMAIL_REVIEW, SUBJECT_REVIEW, ReviewBody(id));
}

void MailSender::Send(std::string_view email, std::string_view subject, std::string_view body) {
    const std::string link = RepairUrl("mailto:" + std::string(email) + "?subject=" + EscapeURL(subject) +
                                       "&body=" + EscapeURL(body));
    Debug::Log("[MailSender]: " + link);
    Services::GetService<Engine::IUrlOpener>()->Open(link);
}

std::string MailSender::EscapeURL(std::string_view input) {
    static constexpr char Reserved[] = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
    static constexpr char Hex[] = "0123456789abcdef";
    std::string escaped;
    for (const char c : input) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == ' ') {
            escaped += '+';
        } else if (byte < 32 || byte > 126 || std::strchr(Reserved, c) != nullptr) {
            // Works byte by byte, so a multi-byte UTF-8 letter gives one escape per byte: é, bytes
            // C3 A9, becomes %c3%a9.
            escaped += '%';
            escaped += Hex[byte >> 4];
            escaped += Hex[byte & 15];
        } else {
            escaped += c;
        }
    }
    escaped = ReplaceAll(std::move(escaped), ENDL, "%0D%0A");
    // Each + left here stands for a space, since a + in the input was already escaped as %2b.
    return ReplaceAll(std::move(escaped), "+", "%20");
}

std::string MailSender::RepairUrl(std::string input) {
    return RepairUrl(std::move(input), DeviceInfo::OS());
}

std::string MailSender::RepairUrl(std::string input, std::string_view operatingSystem) {
    const auto dot = operatingSystem.find('.');
    if (dot == std::string_view::npos || operatingSystem.substr(0, dot) != "iOS 14") return input;
    std::string_view minor = operatingSystem.substr(dot + 1);
    // Keeps the part up to the next dot: "iOS 14.7.1" gives 7, above 5, so the suffix is added,
    // while "iOS 14.5" leaves the link unchanged.
    minor = minor.substr(0, minor.find('.'));
    int value = 0;
    const auto [end, error] = std::from_chars(minor.data(), minor.data() + minor.size(), value);
    if (error != std::errc() || end != minor.data() + minor.size() || value <= 5) return input;
    // Added after escaping, so the tags stay literal; in a link from Send() they extend the body,
    // its last field.
    return input + "%0D%0A<html>%20</html>";
}

}  // namespace Vexo
