/*
 * Draws the crossword as a list of letter cells and runs its reveals, swipes, hints and
 * transitions. SetupGrid has to come first: it fits the cells to the grid in play, records which
 * words pass through each cell and writes the letters, and UpdateView then shows those already
 * found. Other methods find cells by position through CellAt. AnimateClearGrid and
 * AnimatePopulateGrid work as a pair over animatedLetters_: the first clones a word's cells and
 * lines them up, the second sends the clones home and destroys them once the grid has grown back.
 */
#include "game/UI/Views/GridView.h"

#include <algorithm>

#include "engine/async/Scheduler.h"
#include "engine/random/Random.h"
#include "engine/text/Utf.h"
#include "engine/tween/SceneTweens.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/Debug.h"
#include "game/Framework/Ads/MissionCounter.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/Sound/Sound.h"
#include "game/Gameplay/AsVoidTask.h"
#include "game/Gameplay/Views/LevelViewRules.h"
#include "game/Models/GameplayTimerContainer.h"
#include "game/Models/GridWord.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/RuntimeGrid.h"
#include "game/UI/Extensions/ButtonExtensions.h"

namespace Vexo {

namespace {

constexpr std::string_view ShowLetterSound = "showletter";
constexpr std::string_view WooshSound = "wooshCartoucheAvanceeMotGrille";

// These two states count as not yet revealed. The reveal methods ask this before calling Show, to
// tell a new letter from one already on screen.
bool Hidden(const GridViewLetter& cell) {
    const auto state = cell.State();
    return state == IGridViewLetter::CellState::Active || state == IGridViewLetter::CellState::UnHighlighted;
}

std::string LetterText(char16_t letter) {
    return letter == u'\0' ? std::string() : Engine::Utf16ToUtf8(std::u16string(1, letter));
}

// Completes `tween` when the token is cancelled (its end reached, its callbacks run), awaits it,
// then ends as cancelled if the token was.
Task<void> AwaitCompletingOnCancel(Tween tween, CancellationToken token) {
    // The lambda's copy is a handle to the same tween that is awaited below.
    auto registration = token.Register([tween]() mutable { tween.Complete(); });
    co_await tween;
    // Removed before the check below, so a later cancellation no longer reaches the finished
    // tween.
    registration.Dispose();
    // Completing the tween ends the await normally, so the cancellation has to be raised
    // separately.
    token.ThrowIfCancellationRequested();
}

}  // namespace

// Read from the shared data on each call, so the view follows whichever grid is current. It can be
// null, and callers test for that.
std::shared_ptr<RuntimeGrid> GridView::Grid() {
    return SharedData::Get<LevelSharedData>()->CurrentRuntimeGrid;
}

void GridView::Start() {
    MissionCounter().Increment();
}

void GridView::OnDestroy() {
    // Stops tweens aimed at the clones and the hint group, so that they do not go on driving
    // objects of a view being destroyed.
    for (auto& [clone, position] : animatedLetters_)
        if (auto* cell = clone.Get()) Tweens::KillTarget(&cell->Owner().GetTransform());
    if (auto* group = hintGroup.Get()) Tweens::KillTarget(group);
}

void GridView::Init() {
    // The button stays inactive until OnVexoAsync, and the hint stays transparent until
    // AnimateHint fades it in.
    if (auto* button = vexo.Get()) button->Owner().SetActive(false);
    if (auto* group = hintGroup.Get()) group->SetAlpha(0.0f);
    View::Init();
}

GridViewLetter* GridView::CellAt(int column, int line) const {
    if (column < 0 || line < 0 || column >= lettersWidth || line >= lettersHeight) return nullptr;
    const auto index = static_cast<std::size_t>(LevelViewRules::CellIndex(column, line, lettersWidth));
    // The list may hold fewer cells than width times height until SetupGrid has filled it.
    return index < letters.size() ? letters[index].Get() : nullptr;
}

const std::vector<std::shared_ptr<GridWord>>& GridView::WordsThrough(const GridViewLetter& cell) const {
    // Lets the method return a reference even for a cell that has no words.
    static const std::vector<std::shared_ptr<GridWord>> none;
    const auto found = letterWords_.find(&cell);
    return found == letterWords_.end() ? none : found->second;
}

void GridView::SetupGrid() {
    const auto grid = Grid();
    if (!grid) {
        Debug::LogError("[GridView] SetupGrid: no grid is in play");
        return;
    }
    const auto& open = grid->OpenLettersGrid();
    lettersWidth = open.Columns();
    lettersHeight = open.Lines();
    Debug::Log("lettersWidth = " + std::to_string(lettersWidth));
    Debug::Log("lettersHeight = " + std::to_string(lettersHeight));

    // Dead references go first, because the front cell is dereferenced below as the pattern for
    // new ones.
    std::erase_if(letters, [](const Engine::Ref<GridViewLetter>& cell) { return cell.Get() == nullptr; });
    if (letters.empty()) {
        Debug::LogError("[GridView] SetupGrid: the template holds no cell");
        return;
    }
    Engine::SceneObject& first = letters.front()->Owner();
    Engine::SceneObject* parent = first.Parent();
    if (parent != nullptr) {
        if (auto* layout = parent->GetComponent<Engine::GridLayoutGroup>()) {
            // The column count is pinned to the grid's width, so that the layout breaks lines
            // where the index arithmetic does.
            layout->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
            layout->SetConstraintCount(lettersWidth);
        }
    }
    const std::size_t count = static_cast<std::size_t>(std::max(0, lettersWidth * lettersHeight));
    // Missing cells are cloned from the first one under the same parent: a template with one cell
    // and a grid of 5 by 4 needs 19 clones.
    while (letters.size() < count) {
        Engine::SceneObject& clone = Engine::SceneObject::Instantiate(letters.front()->Owner(), parent);
        letters.emplace_back(clone.GetComponent<GridViewLetter>());
    }
    // Surplus cells leave from the front and the rest keep their order: 24 cells for a grid of 5
    // by 4 lose their first four.
    while (letters.size() > count) {
        if (auto* cell = letters.front().Get()) cell->Owner().Destroy();
        letters.erase(letters.begin());
    }
    for (std::size_t i = 0; i < letters.size(); ++i) {
        GridViewLetter* cell = letters[i].Get();
        if (cell == nullptr) continue;
        // Named by position ("Cell3_0": column 3, line 0), for logs and scripts.
        const int index = static_cast<int>(i);
        cell->Owner().SetName("Cell" + std::to_string(index % lettersWidth) + "_" +
                              std::to_string(index / lettersWidth));
        // Cells are reused from grid to grid, and AnimateClearGrid leaves them at scale 0, so
        // scale and state start afresh.
        cell->Owner().GetTransform().SetLocalScale({1, 1, 1});
        cell->SetState(IGridViewLetter::CellState::None);
    }
    // The keys are cell addresses. Old entries may point to cells destroyed above, so the map is
    // rebuilt with the list.
    letterWords_.clear();
    for (int x = 0; x < lettersWidth; ++x) {
        for (int y = 0; y < lettersHeight; ++y) {
            // Positions without a letter get no words and no text, and stay in state None.
            if (open.IsEmpty(x, y)) continue;
            GridViewLetter* cell = CellAt(x, y);
            if (cell == nullptr) continue;
            letterWords_[cell] = grid->GetWordsWithPosition({x, y});
            cell->Activate(LetterText(open.Get(x, y)));
        }
    }
    // Silent, since these letters were found earlier and are only being put back on screen.
    UpdateView(false);
}

void GridView::UpdateView(bool withLetterSound) {
    const auto grid = Grid();
    if (!grid) return;
    const auto& playing = grid->PlayingLettersGrid();
    bool revealed = false;
    for (int x = 0; x < playing.Columns(); ++x) {
        for (int y = 0; y < playing.Lines(); ++y) {
            if (playing.IsEmpty(x, y)) continue;
            GridViewLetter* cell = CellAt(x, y);
            if (cell == nullptr) continue;
            // Asked before Show, which may change the state. One hidden cell is enough, and the
            // sound plays once however many letters appear.
            revealed = revealed || Hidden(*cell);
            cell->Show();
        }
    }
    if (revealed && withLetterSound) Sound::Play(std::string(ShowLetterSound));
}

// Reveals newly found letters one at a time, column by column and top to bottom within a column.
// Letters already shown are passed over without a pause.
Task<void> GridView::UpdateViewForLetterGuessed(CancellationToken token) {
    const auto grid = Grid();
    if (!grid) co_return;
    bool first = true;
    for (int x = 0; x < grid->PlayingLettersGrid().Columns(); ++x) {
        for (int y = 0; y < grid->PlayingLettersGrid().Lines(); ++y) {
            if (grid->PlayingLettersGrid().IsEmpty(x, y)) continue;
            Engine::Ref<GridViewLetter> cell(CellAt(x, y));
            if (!cell.Get() || !Hidden(*cell.Get())) continue;
            // The pause comes between letters, not before the first: three new letters appear at
            // about 0, 240 and 480 milliseconds.
            if (!first) {
                const auto pause = Async::DelayMilliseconds(240, token);
                co_await pause;
            }
            first = false;
            // Looked up again because the cell may have been destroyed during the pause.
            if (auto* shown = cell.Get()) shown->Show();
            Sound::Play(std::string(ShowLetterSound));
        }
    }
}

void GridView::HighlightWords(std::vector<std::u16string> words) {
    const auto grid = Grid();
    if (!grid || !grid->Source()) return;
    for (const auto& text : words) {
        std::shared_ptr<GridWord> found;
        // The first word with this text wins. A text that matches nothing is logged and the
        // remaining ones are still highlighted.
        for (const auto& word : grid->Source()->Words()) {
            if (word && word->Word() == text) {
                found = word;
                break;
            }
        }
        if (!found) {
            Debug::LogError("[GridView] Can't HighlightWord(word=" + Engine::Utf16ToUtf8(text) + ")");
            continue;
        }
        for (const auto& [position, letter] : found->GetLetters())
            if (auto* cell = CellAt(position.x, position.y)) cell->Highlight();
    }
}

void GridView::UnHighlight() {
    for (auto& ref : letters)
        if (auto* cell = ref.Get()) cell->UnHighlight();
}

// Keeps listening until a swipe selects a word the predicate lets through. Null comes back when
// the token is already cancelled as an attempt begins; a cancellation during the wait leaves as an
// exception instead.
Task<std::shared_ptr<GridWord>> GridView::OnSwipeAsync(
    std::function<bool(const std::shared_ptr<GridWord>&)> predicate, CancellationToken token) {
    // One swipe from any cell ends an attempt; the subscriptions go with it.
    struct Attempt {
        // Set with the Try calls, so the first swipe or cancellation decides and later ones are
        // ignored.
        TaskCompletionSource<std::pair<Engine::Ref<GridViewLetter>, Direction>> swiped;
        std::vector<std::pair<Engine::Ref<GridViewLetter>, GridViewLetter::SwipeEvent::Subscription>>
            listening;
        // Clearing the list makes a second call harmless.
        void End() {
            for (auto& [cell, id] : listening)
                if (auto* c = cell.Get()) c->OnSwipe().Unsubscribe(id);
            listening.clear();
        }
    };
    while (true) {
        if (token.IsCancellationRequested()) co_return nullptr;
        // Linked to the caller's token, so cancelling that one ends this attempt too.
        CancellationSource source(token);
        Debug::Log("<b>OnSwipeAsync START</b>");
        // Shared because the swipe handlers and the cancellation callback hold it alongside this
        // coroutine.
        auto attempt = std::make_shared<Attempt>();
        for (auto& ref : letters) {
            GridViewLetter* cell = ref.Get();
            if (cell == nullptr) continue;
            Engine::Ref<GridViewLetter> target(cell);
            const auto id = cell->OnSwipe().Subscribe([attempt, target](Direction direction) {
                attempt->swiped.TrySetResult(std::make_pair(target, direction));
            });
            attempt->listening.emplace_back(target, id);
        }
        auto registration = source.Token().Register([attempt] { attempt->swiped.TrySetCanceled(); });
        const auto wait = attempt->swiped.Task();
        std::pair<Engine::Ref<GridViewLetter>, Direction> swipe;
        try {
            swipe = co_await wait;
        } catch (...) {
            // The same clean-up as after a swipe: the handlers must not stay on the cells once the
            // attempt has failed.
            attempt->End();
            registration.Dispose();
            source.Release();
            throw;
        }
        Debug::Log("<b>OnSwipeAsync END</b>");
        // The result is already set, so the callback's TrySetCanceled has no effect here.
        source.Cancel();
        attempt->End();
        registration.Dispose();
        std::shared_ptr<GridWord> word;
        // The word stays null when the cell has gone or no word through it fits the direction and
        // the predicate. The loop then starts a new attempt.
        if (const auto* cell = swipe.first.Get())
            word = LevelViewRules::SwipedWord(WordsThrough(*cell), swipe.second, predicate);
        Debug::Log("[GridView] OnSwipeAsync() => " +
                   (word ? Engine::Utf16ToUtf8(word->Word()) : "(locked cell)"));
        source.Release();
        if (word) co_return word;
    }
}

Task<void> GridView::OnVexoAsync(CancellationToken token) {
    if (auto* button = vexo.Get()) button->Owner().SetActive(true);
    if (auto* animation = vexoAnimation.Get();
        animation != nullptr && animation->CurrentState() != ShowHideAnimation::ShowOrHide::Show) {
        animation->SetCurrentAction(ShowHideAnimation::ShowOrHide::Show);
        const auto show = animation->PlayAsTween().AwaitCompletion(token);
        co_await show;
    }
    const auto click = ButtonExtensions::OnClickAsync(vexo, token);
    co_await click;
}

Task<void> GridView::HideVexoButton(CancellationToken token) {
    Engine::Ref<AnimationShowHideVexoButton> animation = vexoAnimation;
    if (auto* playing = animation.Get()) {
        // Stopped first, so that a show animation still playing does not compete with the hide.
        playing->Stop();
        // A cancelled token skips the animation, but the button is still switched off below. Once
        // begun, the hide is awaited without the token and plays to its end.
        if (!token.IsCancellationRequested()) {
            playing->SetCurrentAction(ShowHideAnimation::ShowOrHide::Hide);
            const auto hide = playing->PlayAsTween().AwaitCompletion();
            co_await hide;
        }
    }
    if (auto* button = vexo.Get()) button->Owner().SetActive(false);
}

Task<void> GridView::AnimateShowGrid(CancellationToken token) {
    Engine::RectTransform* group = groupCrossword.Get();
    if (group == nullptr) co_return;
    // Starts 1500 units to the left at the same height, then slides to 0 in one second.
    group->SetAnchoredPosition({-1500.0f, group->AnchoredPosition().y});
    auto slide = Engine::TweenAnchorPosX(*group, 0.0f, 1.0);
    slide.SetEase(Ease::OutQuad);
    // On cancellation the slide jumps to its end, so the grid is left in place and not halfway.
    const auto wait = AwaitCompletingOnCancel(slide, token);
    co_await wait;
}

Task<void> GridView::AnimateCrosswordForStep2(std::vector<std::string> unlockedLetters,
                                              CancellationToken token) {
    const auto grid = Grid();
    if (!grid) co_return;
    for (const auto& reveal : LevelViewRules::Step2RevealOrder(*grid, unlockedLetters)) {
        // The grid's data is updated before the cell, so the two agree during the pause. A
        // position without a cell is still revealed in the data.
        grid->RevealLetterAt(reveal.position.x, reveal.position.y, reveal.letter);
        if (auto* cell = CellAt(reveal.position.x, reveal.position.y)) {
            cell->Show();
            cell->PlaySparkleEffect();
        }
        Sound::Play(std::string(ShowLetterSound));
        // Follows each letter, the last included: four letters take about 1.2 seconds.
        const auto pause = Async::DelayMilliseconds(300, token);
        co_await pause;
    }
}

Tween GridView::WordWiggle(const GridWord& word, std::vector<Engine::Ref<GridViewLetter>>& cells) {
    auto sequence = Tweens::NewSequence();
    // Counts the cells found, not the letters, so a missing cell leaves no gap in the rhythm.
    int k = 0;
    for (const auto& [position, letter] : word.GetLetters()) {
        GridViewLetter* cell = CellAt(position.x, position.y);
        if (cell == nullptr) continue;
        // Handed back so that the caller can level the same cells afterwards.
        cells.emplace_back(cell);
        auto& transform = cell->Owner().GetTransform();
        auto wiggle = Tweens::NewSequence();
        auto out = Engine::TweenLocalRotation(transform, {0, 0, 20}, 0.32);
        out.SetEase(Ease::OutCubic);
        auto back = Engine::TweenLocalRotation(transform, {0, 0, 0}, 0.08);
        back.SetEase(Ease::Linear);
        wiggle.Append(out).Append(back);
        // Wiggles of 0.4 seconds start 0.15 apart: for three letters at 0, 0.15 and 0.3, ending at
        // 0.7.
        sequence.Insert(k * 0.15, wiggle);
        ++k;
    }
    return sequence;
}

Task<void> GridView::AnimateWord(std::shared_ptr<GridWord> gridWord, CancellationToken) {
    if (!gridWord) {
        Debug::LogError("[GridView] Can't AnimateWord(word=)");
        co_return;
    }
    auto cells = std::make_shared<std::vector<Engine::Ref<GridViewLetter>>>();
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(WordWiggle(*gridWord, *cells));
    // Sets the rotation outright. When AnimateWords runs crossing words, a shared cell is turned
    // by two wiggles at once and might not end level by itself.
    sequence.AppendCallback([cells] {
        for (auto& ref : *cells)
            if (auto* cell = ref.Get())
                cell->Owner().GetTransform().SetLocalRotation(Engine::Quaternion::Identity());
    });
    // A three-letter word thus takes 1.2 seconds in all.
    sequence.AppendInterval(0.5);
    co_await sequence;
}

Task<void> GridView::AnimateWords(std::vector<std::shared_ptr<GridWord>> gridWords, CancellationToken token) {
    std::vector<Task<void>> wiggles;
    wiggles.reserve(gridWords.size());
    for (auto& word : gridWords) wiggles.push_back(AnimateWord(word, token));
    // The words wiggle side by side, so the wait is as long as the longest of them. A null word
    // logs its error and does not hold up the others.
    const auto all = Async::WhenAll(std::move(wiggles));
    co_await all;
}

Tween GridView::ScaleCells(float scale) {
    auto sequence = Tweens::NewSequence();
    for (auto& ref : letters) {
        GridViewLetter* cell = ref.Get();
        if (cell == nullptr) continue;
        auto tween = Engine::TweenScale(cell->Owner().GetTransform(), scale, 0.2);
        tween.SetEase(Ease::Linear);
        // Inserted at time 0, so the cells scale together and the whole takes 0.2 seconds whatever
        // their number.
        sequence.Insert(0.0, tween);
    }
    return sequence;
}

void GridView::ClearGridAnimationGroup() {
    // The clones belong to this list, so dropping the entries without destroying the objects would
    // leave them on screen.
    for (auto& [clone, position] : animatedLetters_)
        if (auto* cell = clone.Get()) cell->Owner().Destroy();
    animatedLetters_.clear();
    animatedLetters_.reserve(10);
}

Task<void> GridView::AnimateClearGrid(std::shared_ptr<GridWord> preservedWord) {
    // Clones left from an earlier run go first, and highlights are removed before copying so that
    // the new clones do not carry them.
    ClearGridAnimationGroup();
    UnHighlight();
    Sound::Play(std::string(WooshSound));
    Engine::RectTransform* row = groupGridAnimation.Get();
    // Without a word to keep, or a row to put it in, the grid just shrinks away.
    if (preservedWord && row != nullptr) {
        for (const auto& [position, letter] : preservedWord->GetLetters()) {
            GridViewLetter* cell = CellAt(position.x, position.y);
            if (cell == nullptr) continue;
            const Engine::Vector3 world = cell->Owner().GetTransform().Position();
            Engine::SceneObject& clone = Engine::SceneObject::Instantiate(cell->Owner(), &row->Owner());
            if (auto* rect = clone.GetRectTransform()) {
                // With both anchors at one point, the size delta is the full size, so the clone
                // matches its cell under the new parent.
                rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                if (auto* cellRect = cell->Owner().GetRectTransform()) rect->SetSizeDelta(cellRect->Size());
            }
            clone.GetTransform().SetLocalScale({1, 1, 1});
            // Set after the change of parent, so the clone lies exactly over its original.
            clone.GetTransform().SetPosition(world);
            // Read once the clone is in place; AnimatePopulateGrid sends it back to this position.
            const Engine::Vector2 anchored = clone.GetRectTransform() != nullptr
                                                 ? clone.GetRectTransform()->AnchoredPosition()
                                                 : Engine::Vector2{};
            animatedLetters_.emplace_back(clone.GetComponent<GridViewLetter>(), anchored);
        }
    }
    // The original cells vanish first while the clones stay at full scale, leaving the kept word
    // alone on screen.
    const auto shrink = ScaleCells(0.0f);
    co_await shrink;

    auto line = Tweens::NewSequence();
    const int n = static_cast<int>(animatedLetters_.size());
    for (int i = 0; i < n; ++i) {
        GridViewLetter* clone = animatedLetters_[static_cast<std::size_t>(i)].first.Get();
        auto* rect = clone != nullptr ? clone->Owner().GetRectTransform() : nullptr;
        if (rect == nullptr) continue;
        // The place depends on the letter's index, the number of clones and the clone's own width.
        const float x = LevelViewRules::KeptRowX(i, n, rect->SizeDelta().x);
        auto move = Engine::TweenAnchorPos(*rect, {x, 0.0f}, 0.08);
        move.SetEase(Ease::Linear);
        // Moves overlap, starting 0.04 seconds apart: five letters begin between 0 and 0.16 and
        // are in line at 0.24.
        line.Insert(i * 0.04, move);
    }
    co_await line;
}

Task<void> GridView::AnimatePopulateGrid(std::shared_ptr<GridWord> preservedWord, bool filled) {
    Sound::Play(std::string(WooshSound));
    // The letters are written on the clones themselves, since the grid's own cells are still out
    // of sight.
    if (filled && preservedWord) {
        const auto& cells = preservedWord->GetLetters();
        std::string joined;
        for (std::size_t i = 0; i < cells.size(); ++i) joined += (i ? "|" : "") + LetterText(cells[i].second);
        Debug::Log("Populating grid, filling word...");
        Debug::Log("animatedLetters.Count = " + std::to_string(animatedLetters_.size()) +
                   ", word = " + joined);
        // There can be fewer clones than letters, because AnimateClearGrid skips positions without
        // a cell.
        const std::size_t pairs = std::min(cells.size(), animatedLetters_.size());
        for (std::size_t i = 0; i < pairs; ++i) {
            if (auto* clone = animatedLetters_[i].first.Get()) {
                clone->Activate(LetterText(cells[i].second));
                clone->SetState(IGridViewLetter::CellState::LetterShown);
            }
        }
    }
    // SetupGrid puts cells back to full scale, so they are shrunk again here; otherwise the grid
    // would show before the clones are home.
    for (auto& ref : letters)
        if (auto* cell = ref.Get()) cell->Owner().GetTransform().SetLocalScale({0, 0, 0});

    auto back = Tweens::NewSequence();
    for (std::size_t i = 0; i < animatedLetters_.size(); ++i) {
        GridViewLetter* clone = animatedLetters_[i].first.Get();
        auto* rect = clone != nullptr ? clone->Owner().GetRectTransform() : nullptr;
        if (rect == nullptr) continue;
        // The way back to the recorded positions, with the same timing as the way out.
        auto move = Engine::TweenAnchorPos(*rect, animatedLetters_[i].second, 0.08);
        move.SetEase(Ease::Linear);
        back.Insert(static_cast<double>(i) * 0.04, move);
    }
    co_await back;

    auto grow = Tweens::NewSequence();
    grow.Append(ScaleCells(1.0f));
    Engine::Ref<GridView> self(this);
    // The clones cover their cells until the grid is at full size, so the word does not blink. The
    // Ref is tested because the view may be gone by then.
    grow.OnComplete([self] {
        if (auto* view = self.Get()) view->ClearGridAnimationGroup();
    });
    co_await grow;
}

void GridView::UnlockAnimatedLetterByBonus(int letterIndex, std::string letter) {
    // The index counts clones along the kept row. Outside the time between clearing and
    // repopulating the list is empty, and the call does nothing.
    if (letterIndex < 0 || static_cast<std::size_t>(letterIndex) >= animatedLetters_.size()) return;
    if (auto* clone = animatedLetters_[static_cast<std::size_t>(letterIndex)].first.Get()) {
        clone->Activate(std::move(letter));
        clone->SetState(IGridViewLetter::CellState::LetterShown);
    }
}

void GridView::PlaySparkleLetter(int column, int line) {
    if (auto* cell = CellAt(column, line)) cell->PlaySparkleEffect();
}

Task<void> GridView::AnimateHint(bool isLoop, std::vector<std::shared_ptr<GridWord>> gridWords,
                                 CancellationToken token) {
    auto words = std::make_shared<std::vector<std::shared_ptr<GridWord>>>(std::move(gridWords));
    // Gives each word a random key and takes the lowest: keys 0.7, 0.2 and 0.5 choose the second
    // word. It runs anew for each cycle, so a looping hint can change words. An empty list gives
    // null.
    std::function<std::shared_ptr<GridWord>()> pick = [words]() -> std::shared_ptr<GridWord> {
        std::shared_ptr<GridWord> chosen;
        // Above any key the generator is expected to give, so the first word is accepted to begin
        // with.
        float lowest = 2.0f;
        for (const auto& word : *words) {
            const float key = Engine::Random::Shared().Value();
            if (key < lowest) {
                lowest = key;
                chosen = word;
            }
        }
        return chosen;
    };
    const auto hint = AnimateHint(isLoop, std::move(pick), token);
    co_await hint;
}

Task<void> GridView::AnimateHint(bool isLoop, std::function<std::shared_ptr<GridWord>()> getGridWord,
                                 CancellationToken token) {
    // Start and end cells, shared by the two callbacks below. They outlive a cycle, so when no
    // word is given the previous pair is used again.
    auto cells = std::make_shared<std::pair<Engine::Ref<GridViewLetter>, Engine::Ref<GridViewLetter>>>();
    Engine::Ref<GridView> self(this);
    while (true) {
        // Comes before each showing, the first included. With the sequence's 4 seconds, a loop
        // repeats about every 7.3 seconds while the timer is not frozen.
        const auto pause = Async::DelayMilliseconds(3300, token);
        co_await pause;
        const auto frozen =
            Async::WaitWhile([] { return SharedData::Get<GameplayTimerContainer>()->freezeTimerState(); });
        co_await frozen;
        Engine::CanvasGroup* group = hintGroup.Get();
        Engine::RectTransform* hand = finger.Get();
        // With nothing to show, the task waits on the token instead of ending early, as it does
        // after a single hint.
        if (group == nullptr || hand == nullptr) {
            const auto never = CancellationOf(token);
            co_await never;
        }
        auto sequence = Tweens::NewSequence();
        // The word is picked when the sequence starts playing, not while it is being built. The
        // hand moves to the first letter while still transparent and keeps its own depth.
        sequence.AppendCallback([self, cells, getGridWord] {
            auto* view = self.Get();
            if (view == nullptr) return;
            if (const auto word = getGridWord ? getGridWord() : nullptr;
                word && !word->GetLetters().empty()) {
                const auto& first = word->GetLetters().front().first;
                const auto& last = word->GetLetters().back().first;
                cells->first = view->CellAt(first.x, first.y);
                cells->second = view->CellAt(last.x, last.y);
            }
            auto* start = cells->first.Get();
            auto* hand = view->finger.Get();
            if (start == nullptr || hand == nullptr) return;
            const auto at = start->Owner().GetTransform().Position();
            const auto z = hand->Owner().GetTransform().Position().z;
            hand->Owner().GetTransform().SetPosition({at.x, at.y, z});
        });
        auto appear = Engine::TweenAlpha(*group, 1.0f, 0.3);
        appear.SetEase(Ease::Linear);
        sequence.Append(appear);
        // The destination is known only after the first callback has run, so the move is created
        // here and not appended in advance.
        sequence.AppendCallback([self, cells] {
            auto* view = self.Get();
            auto* end = cells->second.Get();
            if (view == nullptr || end == nullptr || view->finger.Get() == nullptr) return;
            auto& transform = view->finger->Owner().GetTransform();
            const auto to = end->Owner().GetTransform().Position();
            auto move = Engine::TweenPosition(transform, {to.x, to.y, transform.Position().z}, 2.2);
            move.SetEase(Ease::InOutQuad);
        });
        // Holds the sequence for as long as the separate move takes; the two durations must match,
        // or the hand would fade before it arrives.
        sequence.AppendInterval(2.2);
        auto fade = Engine::TweenAlpha(*group, 0.0f, 0.3);
        fade.SetEase(Ease::Linear);
        sequence.Append(fade);
        sequence.AppendInterval(1.2);
        Engine::Ref<Engine::CanvasGroup> groupRef(group);
        sequence.OnComplete([groupRef] {
            if (auto* g = groupRef.Get()) g->SetAlpha(0.0f);
        });
        // Cancelling runs the sequence to its end, so the hint is left transparent before the
        // cancellation is raised.
        const auto cycle = AwaitCompletingOnCancel(sequence, token);
        co_await cycle;
        // A single hint does not return after its cycle; it rests until the token is cancelled.
        if (!isLoop) {
            const auto rest = CancellationOf(token);
            co_await rest;
        }
    }
}

}  // namespace Vexo
