/*
 * Takes a content update into the accumulated state in three stages: check and convert, warn about
 * repeats, then assign. The order matters, because the first stage can throw while the fields must
 * still hold their old contents. The merged lists are therefore built as locals from the current
 * fields and the update, and moved in at the end. Warnings wait until no check is left that could
 * refuse the update.
 */
#include "game/Models/UpdateConfigState.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "game/Backend/Endpoints/Content/UpdateConfig.h"
#include "game/DateTimeUtil.h"
#include "game/Debug.h"
#include "game/Framework/SequenceExtensions.h"

namespace Vexo {

namespace {

constexpr std::string_view ClassName = "UpdateConfigState";

// Counts the ids met more than once, keeping the order in which each first repeated, so every
// collision is told once however often it repeats.
template <class Key>
class Repeats {
public:
    explicit Repeats(std::size_t expected) { counts_.reserve(expected); }
    void Add(const Key& key) {
        const int seen = ++counts_[key];
        // Testing for exactly 2 queues a key once: an id met three times is queued at the second
        // meeting, and Tell() reports it with its final count, 3.
        if (seen == 2) order_.push_back(key);
    }
    bool Contains(const Key& key) const { return counts_.contains(key); }
    template <class Report>
    void Tell(Report report) const {
        for (const auto& key : order_) report(key, counts_.at(key));
    }

private:
    std::unordered_map<Key, int> counts_;
    std::vector<Key> order_;
};

// Counts the update's raw lists before they are converted and merged, so an oversized update is
// refused early. A missing list counts as 0, and a count equal to its cap passes.
void EnsureWithinCaps(const UpdateData& data, const UpdateCaps& caps) {
    const auto refuse = [](std::size_t count, std::string_view what, std::size_t cap) {
        throw std::invalid_argument(
            fmt::format("the update brings {} {}, more than the {} one update may hold", count, what, cap));
    };
    const std::size_t worlds = data.universes ? data.universes->size() : 0;
    if (worlds > caps.Worlds) refuse(worlds, "worlds", caps.Worlds);
    std::size_t levels = 0;
    if (data.universes) {
        for (const auto& world : *data.universes) levels += world.levels ? world.levels->size() : 0;
    }
    if (levels > caps.Levels) refuse(levels, "levels", caps.Levels);
    const std::size_t questions = data.questions ? data.questions->size() : 0;
    if (questions > caps.Questions) refuse(questions, "questions", caps.Questions);
}

// Refuses two levels of one id anywhere the update's worlds reach: within one of them, or
// between one of them and any other world of the merged list. Stored worlds the update does
// not touch are not judged here; they were taken by an earlier update.
void EnsureLevelIdsUnique(const std::vector<std::shared_ptr<World>>& merged,
                          const std::vector<std::shared_ptr<World>>& incoming) {
    // Worlds are recognised by address, not Id, which relies on the merge placing the update's own
    // World objects in the list.
    std::unordered_set<const World*> fromUpdate;
    fromUpdate.reserve(incoming.size());
    std::size_t levels = 0;
    for (const auto& world : incoming) fromUpdate.insert(world.get());
    for (const auto& world : merged) levels += world->Levels.size();
    // Keys view the ids of the levels, which outlive the check.
    std::unordered_map<std::string_view, const World*> owners;
    owners.reserve(levels);
    for (const auto& world : merged) {
        const bool updated = fromUpdate.contains(world.get());
        for (const auto& level : world->Levels) {
            const auto [owner, added] = owners.try_emplace(level->Id, world.get());
            // The first world met with an id stays its owner. If stored world A and updated world
            // B share a level id, the clash is caught in either order: through updated when B
            // comes second, through the owner when B came first. Two stored worlds pass.
            if (added || !(updated || fromUpdate.contains(owner->second))) continue;
            const World* other = owner->second;
            // Names a world of the update first in the message, whichever of the two came first in
            // the merged list.
            const World* mine = updated ? world.get() : other;
            const World* theirs = updated ? other : world.get();
            throw std::invalid_argument(fmt::format(
                "level id \"{}\" of world \"{}\" is also used by {}: the update is refused", level->Id,
                mine->Id, theirs == mine ? "another level of that world" : "world \"" + theirs->Id + "\""));
        }
    }
}

}  // namespace

void UpdateConfigState::AppendUpdateConfig(const UpdateConfig& cfg, const UpdateCaps& caps) {
    AppendUpdateConfig(cfg, DateTimeUtil::Provider().UtcNow(), caps);
}

void UpdateConfigState::AppendUpdateConfig(const UpdateConfig& cfg, Engine::DateTime utcNow,
                                           const UpdateCaps& caps) {
    // Everything is converted and checked before anything is assigned, so a bad update leaves
    // the state as it was.
    EnsureWithinCaps(cfg.updateData, caps);
    const auto incoming = cfg.GetWorlds();
    // The keys view the Ids of the worlds in incoming, which must stay alive and unchanged until
    // Tell() has run.
    Repeats<std::string_view> worldRepeats(incoming.size());
    for (const auto& world : incoming) worldRepeats.Add(world->Id);
    auto worlds = SequenceExtensions::MergeReplaceAsList(
        wordDatas, incoming, [](const std::shared_ptr<World>& w) { return w->Id; });
    EnsureLevelIdsUnique(worlds, incoming);
    // A missing list is refused, while an empty one is accepted and lets no question in.
    if (!cfg.updateData.questions_ids) throw std::invalid_argument("the update has no \"questions_ids\"");
    std::vector<int> ids = *cfg.updateData.questions_ids;

    Repeats<int> listed(ids.size());
    for (const int id : ids) listed.Add(id);
    const auto offered = cfg.GetQuestions();
    Repeats<int> questionRepeats(offered.size());
    std::vector<std::shared_ptr<Question>> taken;
    taken.reserve(offered.size());
    for (const auto& question : offered) {
        // Only listed questions are counted and merged: with ids 4 and 7 listed, offered questions
        // 4, 5, 4 leave 4, 4 in taken and a warning for 4 alone.
        if (!listed.Contains(question->Id)) continue;
        questionRepeats.Add(question->Id);
        taken.push_back(question);
    }
    auto questions = SequenceExtensions::MergeReplaceAsList(
        questionDatas, taken, [](const std::shared_ptr<Question>& q) { return q->Id; });
    auto uis = SequenceExtensions::MergeReplaceAsList(uiDatas, cfg.ReadUiDatas(),
                                                      [](const UiData& ui) { return ui.worldId; });

    worldRepeats.Tell([](std::string_view id, int count) {
        Debug::LogWarning(fmt::format("[{}] world \"{}\" comes {} times in the update; the last one is kept",
                                      ClassName, id, count));
    });
    questionRepeats.Tell([](int id, int count) {
        Debug::LogWarning(fmt::format("[{}] question {} comes {} times in the update; the last one is kept",
                                      ClassName, id, count));
    });
    listed.Tell([](int id, int count) {
        Debug::LogWarning(
            fmt::format("[{}] question {} is listed {} times in \"questions_ids\"", ClassName, id, count));
    });

    wordDatas = std::move(worlds);
    // This list is replaced outright, unlike the three merged ones.
    questionIds = std::move(ids);
    questionDatas = std::move(questions);
    uiDatas = std::move(uis);
    lastContentUpdate = SerializableDateTime(utcNow);
}

SerializableDateTime UpdateConfigState::LastContentUpdate() const {
    if (lastContentUpdate.HasValue()) return lastContentUpdate;
    // The fallback is returned without being stored, so HasValue() on the field still tells that
    // no update was taken.
    return SerializableDateTime(Engine::DateTime::FromParts(2020, 10, 16, 7, 13, 0));
}

}  // namespace Vexo
