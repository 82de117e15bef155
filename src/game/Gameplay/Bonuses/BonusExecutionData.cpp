/*
 * Holds the callbacks that each bonus kind runs in the current step, and the container that maps a
 * kind to its entry. Scope fills the container, Get looks an entry up, and Run on that entry calls
 * its callbacks and logs. Appending wraps the existing callback and the new one in a single
 * function, so Run only ever has one to call. A bomb also remembers the letters it has taken,
 * which ties its successive uses together.
 */
#include "game/Gameplay/Bonuses/BonusExecutionData.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "engine/async/Scheduler.h"
#include "engine/core/ToText.h"
#include "engine/random/Random.h"
#include "engine/text/Utf.h"
#include "game/Debug.h"
#include "game/Framework/Sound/Sound.h"

namespace Vexo {
namespace {

constexpr int AlphabetSize = 26;

template <class... Args>
std::function<void(Args...)> Chain(std::function<void(Args...)> first, std::function<void(Args...)> then) {
    // With nothing to chain onto, `then` is returned as it is, even when empty, so a callback can
    // remain null and be logged as such.
    if (!first) return then;
    return [first = std::move(first), then = std::move(then)](Args... args) {
        first(args...);
        if (then) then(args...);
    };
}

std::function<Task<void>()> ChainAsync(std::function<Task<void>()> first, std::function<Task<void>()> then) {
    if (!first) return then;
    return [first = std::move(first), then = std::move(then)]() -> Task<void> {
        // Started but not awaited, so its outcome does not reach the caller. Appending a, b and c
        // nests the chain: a and b are started and forgotten, and the task of c is returned.
        Async::Forget(first(), "BonusExecutionData");
        return then ? then() : Task<void>::CompletedTask();
    };
}

}  // namespace

void BonusExecutionData::BonusExecutionBase::LogExecuted(bool actionIsNull) const {
    Debug::Log(fmt::format("{0}: executed (is action null - {1})", FullName(), ToText(actionIsNull)));
}

void BonusExecutionData::Definition::AppendAction(std::function<void()> action) {
    Action = Chain(std::move(Action), std::move(action));
}

Task<void> BonusExecutionData::Definition::Run() {
    WasUsed = true;
    if (Action) Action();
    LogExecuted(!Action);
    co_return;
}

void BonusExecutionData::Letter::AppendAction(std::function<void()> action) {
    Action = Chain(std::move(Action), std::move(action));
}

void BonusExecutionData::Letter::AppendActionAsync(std::function<Task<void>()> asyncAction) {
    AsyncAction = ChainAsync(std::move(AsyncAction), std::move(asyncAction));
}

Task<void> BonusExecutionData::Letter::Run() {
    Sound::Play("showletter");
    if (Action) Action();
    if (AsyncAction) {
        const Task<void> work = AsyncAction();
        co_await work;
    }
    LogExecuted(!Action);
}

void BonusExecutionData::Bomb::AppendAction(std::function<void(const std::vector<std::string>&)> action) {
    Action = Chain(std::move(Action), std::move(action));
}

void BonusExecutionData::Bomb::AppendActionAsync(std::function<Task<void>()> asyncAction) {
    AsyncAction = ChainAsync(std::move(AsyncAction), std::move(asyncAction));
}

BonusExecutionData::Bomb& BonusExecutionData::Bomb::WithProtectedLetter(std::string letter) {
    protectedLetters_.push_back(std::move(letter));
    return *this;
}

BonusExecutionData::Bomb& BonusExecutionData::Bomb::WithProtectedWord(std::u16string_view word) {
    std::u16string seen;
    for (const char16_t c : word) {
        // Skips repeats within this word only: "LEVEL" adds L, E and V. Letters protected by
        // earlier calls are not looked up.
        if (seen.find(c) != std::u16string::npos) continue;
        seen.push_back(c);
        protectedLetters_.push_back(Engine::Utf16ToUtf8(std::u16string_view(&c, 1)));
    }
    return *this;
}

std::vector<std::string> BonusExecutionData::Bomb::ChooseLetters() {
    // A protected entry matches a letter of the alphabet only when it is exactly that letter.
    std::uint32_t protectedMask = 0;
    // Bit 0 stands for A and bit 25 for Z, so protecting A and C gives 1 + 4 = 5. Longer or
    // lowercase entries set no bit.
    for (const auto& letter : protectedLetters_)
        if (letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z')
            protectedMask |= 1u << (letter[0] - 'A');

    std::array<std::pair<float, char>, AlphabetSize> order{};
    auto& random = Engine::Random::Shared();
    // A random key per letter, sorted below, shuffles the alphabet without drawing a letter twice.
    for (int i = 0; i < AlphabetSize; ++i) order[i] = {random.Value(), static_cast<char>('A' + i)};
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<std::string> taken;
    // Clamped before the cast, because a negative amount would become a huge size; 40 reserves 26.
    // The loop takes nothing for zero or less.
    taken.reserve(static_cast<std::size_t>(std::clamp(AmountOfLettersToExplode, 0, AlphabetSize)));
    for (const auto& [key, letter] : order) {
        if (static_cast<int>(taken.size()) >= AmountOfLettersToExplode) break;
        if ((protectedMask & (1u << (letter - 'A'))) != 0) continue;
        taken.emplace_back(1, letter);
    }
    protectedLetters_.insert(protectedLetters_.end(), taken.begin(), taken.end());
    // True from 26 entries on: 20 protected letters plus 6 just taken mark the bomb as used up.
    if (protectedLetters_.size() > AlphabetSize - 1) TimesUsed = UsedUp;
    return taken;
}

Task<void> BonusExecutionData::Bomb::Run() {
    // UsedUp is INT_MAX, so the guard prevents an overflow. Counting comes before ChooseLetters,
    // which may replace the count with UsedUp.
    if (TimesUsed < UsedUp) ++TimesUsed;
    const std::vector<std::string> letters = ChooseLetters();
    if (Action) Action(letters);
    if (AsyncAction) {
        const Task<void> work = AsyncAction();
        co_await work;
    }
    LogExecuted(!Action);
}

BonusExecutionData::Handle BonusExecutionData::Scope(
    const std::vector<std::shared_ptr<BonusExecutionBase>>& execs) {
    std::map<BonusType, std::shared_ptr<BonusExecutionBase>> map;
    for (const auto& exec : execs) {
        // Null entries are skipped. A repeated kind throws before the container is touched, so the
        // map in force stays installed.
        if (!exec) continue;
        if (!map.emplace(exec->GetBonusType(), exec).second)
            throw std::invalid_argument(
                fmt::format("An item with the same key has already been added. Key: {0}",
                            BonusTypeName(exec->GetBonusType())));
    }
    container_->Init(std::move(map));
    return container_;
}

std::shared_ptr<BonusExecutionData::BonusExecutionBase> BonusExecutionData::Get(BonusType bonusType) const {
    const auto& map = container_->Value();
    // A kind with no entry gives null. The shared pointer returned keeps an entry alive even if
    // the map is cleared while it runs.
    const auto it = map.find(bonusType);
    return it == map.end() ? nullptr : it->second;
}

}  // namespace Vexo
