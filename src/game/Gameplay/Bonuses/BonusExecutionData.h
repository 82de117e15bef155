#pragma once

#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "game/Framework/Disposables/DisposableContainer.h"
#include "game/Models/BonusType.h"

namespace Vexo {

// What each bonus does in the step now running. A level step installs its actions for its
// own duration; the bonus bar runs the one of the tapped kind. One shared object for the run.
class BonusExecutionData {
public:
    // One bonus kind's action in the current step.
    class BonusExecutionBase {
    public:
        virtual ~BonusExecutionBase() = default;
        virtual BonusType GetBonusType() const = 0;
        virtual Task<void> Run() = 0;

    protected:
        // "{0}: executed (is action null - {1})".
        void LogExecuted(bool actionIsNull) const;
        virtual std::string_view FullName() const = 0;
    };

    class Definition final : public BonusExecutionBase {
    public:
        Definition() = default;
        explicit Definition(std::function<void()> action) : Action(std::move(action)) {}

        std::function<void()> Action;
        bool WasUsed = false;

        void AppendAction(std::function<void()> action);
        BonusType GetBonusType() const override { return BonusType::Definition; }
        // Counts as used before the callback runs, so a failing callback is a use too.
        Task<void> Run() override;

    private:
        std::string_view FullName() const override { return "Vexo.BonusExecutionData+Definition"; }
    };

    class Letter final : public BonusExecutionBase {
    public:
        Letter() = default;
        explicit Letter(std::function<void()> action) : Action(std::move(action)) {}

        std::function<void()> Action;
        std::function<Task<void>()> AsyncAction;

        void AppendAction(std::function<void()> action);
        // Earlier asynchronous callbacks are started in order; only the last one is awaited.
        void AppendActionAsync(std::function<Task<void>()> asyncAction);
        BonusType GetBonusType() const override { return BonusType::Letter; }
        Task<void> Run() override;

    private:
        std::string_view FullName() const override { return "Vexo.BonusExecutionData+Letter"; }
    };

    class Bomb final : public BonusExecutionBase {
    public:
        // Marks a bomb that has nothing left to explode: never offered again.
        static constexpr int UsedUp = INT_MAX;

        Bomb() = default;
        Bomb(std::function<void(const std::vector<std::string>&)> action, int amountOfLettersToExplode,
             int maxUsages)
            : Action(std::move(action)),
              AmountOfLettersToExplode(amountOfLettersToExplode),
              MaxUsages(maxUsages) {}

        std::function<void(const std::vector<std::string>&)> Action;
        std::function<Task<void>()> AsyncAction;
        int AmountOfLettersToExplode = 0;
        int MaxUsages = 0;
        int TimesUsed = 0;

        const std::vector<std::string>& ProtectedLetters() const { return protectedLetters_; }

        void AppendAction(std::function<void(const std::vector<std::string>&)> action);
        void AppendActionAsync(std::function<Task<void>()> asyncAction);
        Bomb& WithProtectedLetter(std::string letter);
        // Each distinct character of the word, in order of first occurrence.
        Bomb& WithProtectedWord(std::u16string_view word);

        // Picks the letters to explode: A to Z in a random order (stable for equal draws),
        // without the protected ones, at most AmountOfLettersToExplode of them; they become
        // protected, so a later use never picks them again.
        std::vector<std::string> ChooseLetters();
        BonusType GetBonusType() const override { return BonusType::Bomb; }
        Task<void> Run() override;

    private:
        std::string_view FullName() const override { return "Vexo.BonusExecutionData+Bomb"; }

        std::vector<std::string> protectedLetters_;
    };

    using Handle =
        std::shared_ptr<DisposableContainer<std::map<BonusType, std::shared_ptr<BonusExecutionBase>>>>;

    // Installs the actions (keyed by kind; two of one kind throw) in place of the map in force.
    // Disposing the handle, or any earlier one, clears whatever map is installed then.
    Handle Scope(const std::vector<std::shared_ptr<BonusExecutionBase>>& execs);

    std::shared_ptr<BonusExecutionBase> Get(BonusType bonusType) const;
    template <class T>
    std::shared_ptr<T> Get() const {
        return std::dynamic_pointer_cast<T>(Get(T().GetBonusType()));
    }

private:
    Handle container_ =
        std::make_shared<DisposableContainer<std::map<BonusType, std::shared_ptr<BonusExecutionBase>>>>();
};

}  // namespace Vexo
