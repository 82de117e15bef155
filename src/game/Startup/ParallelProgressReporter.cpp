/*
 * Folds the values reported by parallel tasks into one weighted number and passes it on at each
 * report. A task writes into its own channel, whose event calls back into the reporter; the
 * reporter then reads the last value of all channels, not just the one that changed. The state has
 * no lock, so reports must come one at a time.
 */
#include "game/Startup/ParallelProgressReporter.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "engine/time/Clock.h"
#include "game/Analysis/ILogService.h"
#include "game/Debug.h"
#include "game/Framework/Services.h"

namespace Vexo {

namespace {

using Channel = Startup::ParallelProgressReporter::Channel;

std::string JoinValues(const std::vector<std::shared_ptr<Channel>>& channels) {
    std::string text;
    for (std::size_t i = 0; i < channels.size(); ++i) {
        if (i > 0) text += ';';
        text += fmt::format("{}", channels[i]->Value);
    }
    return text;
}

}  // namespace

Startup::ParallelProgressReporter::ParallelProgressReporter(Progress output) : output_(std::move(output)) {
    try {
        backendLog_ = Services::GetService<ILogService>();
    } catch (const ServiceNotFound&) {
        // Without a loading log the reporter only drives the bar.
    }
}

// The functions handed out by AddChannel share ownership of the channels and can outlive the
// reporter, so the handlers holding `this` must be unhooked here.
Startup::ParallelProgressReporter::~ParallelProgressReporter() {
    for (const auto& channel : channels_) channel->OnReport.Clear();
}

Progress Startup::ParallelProgressReporter::AddChannel(float weight) {
    auto channel = std::make_shared<Channel>();
    channel->OnReport.Subscribe([this](Channel* c, float value) { OnChannelReport(c, value); });
    channels_.push_back(channel);
    // Weights are used as given, not normalised: with every channel at 1 the output is their sum,
    // so they should add up to 1.
    weights_[channel.get()] = weight;
    return [channel](float value) { channel->Report(value); };
}

void Startup::ParallelProgressReporter::OnChannelReport(Channel*, float) {
    if (IsDebugging) {
        std::string weightText;
        for (std::size_t i = 0; i < channels_.size(); ++i) {
            if (i > 0) weightText += ';';
            weightText += fmt::format("{}", weights_[channels_[i].get()]);
        }
        Debug::Log(fmt::format("channels=[{}] weitghts=[{}] cnt={}", JoinValues(channels_), weightText,
                               channels_.size()));
    }
    if (backendLog_) {
        float sum = 0.0f;
        for (const auto& c : channels_) sum += c->Value;
        const float meanPercent = sum / static_cast<float>(channels_.size()) * 100.0f;
        const int whole = static_cast<int>(meanPercent);
        // Truncated, so channels at 0.5 and 0.25 (mean 37.5%) count as 37. Starting from -1, the
        // first report is logged even at 0%.
        if (whole != latestWholeValue_) {
            latestWholeValue_ = whole;
            backendLog_->AppendLine(fmt::format("[T={:07.3f}] (t/o={:.1f}) ch=[{}] ({:.1f}%)",
                                                Engine::Time::Clock().RealtimeSinceStartup(), TimeoutSeconds,
                                                JoinValues(channels_), meanPercent));
            backendLog_->SetTimeout(TimeoutSeconds);
        }
    }
    // With weights 0.8 and 0.2, values 0.5 and 0.25 give 0.4 + 0.05 = 0.45.
    float weighted = 0.0f;
    for (const auto& c : channels_) weighted += c->Value * weights_[c.get()];
    output_.Report(weighted);
}

}  // namespace Vexo
