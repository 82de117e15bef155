#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "game/Framework/Controller/Controller.h"

namespace Vexo {

namespace detail {
// One speech bubble of the host, and through `next` the bubbles that follow it.
struct HostSpeechInputData {
    static constexpr float DefaultTimeout = 6.8f;

    std::string message;
    // Keep the double-quote characters of the text (they are removed otherwise).
    bool preserveQuotes = false;
    // The most seconds the bubble stays; at least the 0.65 s before it can be skipped.
    float timeout = DefaultTimeout;
    std::shared_ptr<const HostSpeechInputData> next;

    HostSpeechInputData() = default;
    HostSpeechInputData(std::string text) : message(std::move(text)) {}  // NOLINT: a text is a bubble
    HostSpeechInputData(std::string text, float seconds) : message(std::move(text)), timeout(seconds) {}
    HostSpeechInputData(std::string text, bool keepQuotes)
        : message(std::move(text)), preserveQuotes(keepQuotes) {}
    HostSpeechInputData(std::string text, HostSpeechInputData then)
        : message(std::move(text)), next(std::make_shared<const HostSpeechInputData>(std::move(then))) {}
    HostSpeechInputData(std::string text, float seconds, HostSpeechInputData then)
        : message(std::move(text)),
          timeout(seconds),
          next(std::make_shared<const HostSpeechInputData>(std::move(then))) {}
};
}  // namespace detail

// The host's timed speech bubbles: each line of the chain is shown in one popup for its
// time-out or until OK (taken from 0.65 s on), in order.
//
// The opening "woosh" plays as the popup comes, the closing one 250 ms after its hide starts;
// a speech cut short (its token cancelled) closes without its hide animation or closing sound.
class HostSpeechPopUpController final
    : public Controller<HostSpeechPopUpController, std::monostate, detail::HostSpeechInputData> {
public:
    static constexpr std::string_view TypeName = "HostSpeechPopUpController";
    using InputData = detail::HostSpeechInputData;
    static constexpr float defaultTimeout = InputData::DefaultTimeout;

    static Task<void> ShowAsync(InputData input, CancellationToken token);
    static Task<void> ShowAsync(std::string message, CancellationToken token, float timeout = defaultTimeout);
    static Task<void> ShowLocalizedAsync(std::string key, CancellationToken token,
                                         float timeout = defaultTimeout);
    // The key's text with every `replaceKey` replaced by `replaceValue`.
    static Task<void> ShowLocalizedAsync(std::string key, std::string replaceKey, std::string replaceValue,
                                         CancellationToken token, float timeout = defaultTimeout);

    // The bubble's text: the message without its double quotes unless they are kept.
    static std::string TextOf(const InputData& bubble);

    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
