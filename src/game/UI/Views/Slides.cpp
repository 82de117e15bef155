/*
 * Moves the player through a range of slides and animates each change as one tween sequence. Show
 * picks the range and its first slide, PrevSlide and NextSlide move currentSlide inside it, and
 * all three hand the index to ActivateSlide, which does the visible work. previousSlide links one
 * call to the next: it holds the slide shown last, and -1 after Init means that there is none to
 * animate away. Init has to run before the buttons respond, and Dispose detaches them again.
 */
#include "game/UI/Views/Slides.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Services.h"
#include "game/UI/Animation/ShowHide/AnimationShowHideRulesSlide.h"
#include "game/UI/Animation/ShowHide/AnimationShowHideRulesText.h"

namespace Vexo {

namespace {

using Direction = AnimationShowHideRulesSlide::Direction;
using Action = ShowHideAnimation::ShowOrHide;

// Every movement and every text fade of one slide, set to `direction` and `action` and
// placed in the sequence at `at`.
void InsertSlideAnimations(Sequence& sequence, double at, Engine::SceneObject& slide, Direction direction,
                           Action action) {
    // Direction and action are stored on the slide's own animation components before their tweens
    // are made, so each call overwrites what the last one left there.
    for (auto* movement : slide.GetComponentsInChildren<AnimationShowHideRulesSlide>(true)) {
        movement->CurrentDirection = direction;
        // Insert with a shared start time makes the tweens run side by side; Append would play
        // them one after another.
        sequence.Insert(at, movement->PlayAsTween());
    }
    for (auto* fade : slide.GetComponentsInChildren<AnimationShowHideRulesText>(true)) {
        fade->SetCurrentAction(action);
        sequence.Insert(at, fade->PlayAsTween());
    }
}

}  // namespace

// A clone starts without the original's listeners.
Slides::Slides(const Slides& other)
    : TemplateComponent(other),
      slides(other.slides),
      firstSlideStep1(other.firstSlideStep1),
      lastSlideStep1(other.lastSlideStep1),
      firstSlideStep2(other.firstSlideStep2),
      lastSlideStep2(other.lastSlideStep2),
      prev(other.prev),
      next(other.next),
      nextButtonText(other.nextButtonText),
      previousSlide(other.previousSlide),
      currentSlide(other.currentSlide),
      showMode(other.showMode),
      stringNext(other.stringNext),
      stringQuit(other.stringQuit) {}

// The listeners capture this, so Dispose has to clear them before the component goes away. Setting
// previousSlide to -1 makes the next ActivateSlide show its slide directly, with no old slide
// leaving.
void Slides::Init() {
    if (auto* button = prev.Get()) prevClick_ = button->OnClick.Subscribe([this] { PrevSlide(); });
    if (auto* button = next.Get()) nextClick_ = button->OnClick.Subscribe([this] { NextSlide(); });
    previousSlide = -1;
    // Only stringNext is tested, and both labels are fetched together. Once it is filled, a later
    // Init keeps the texts it has.
    if (stringNext.empty()) {
        auto texts = Services::GetService<ILocalizationService>();
        stringNext = texts->GetText("UI_NEXT");
        stringQuit = texts->GetText("UI_QUIT");
    }
    if (auto* label = nextButtonText.Get()) label->SetText(stringNext);
}

// Clear drops every listener of the button's event, not just the one added in Init, so the stored
// subscriptions only need resetting to 0.
void Slides::Dispose() {
    if (auto* button = prev.Get()) button->OnClick.Clear();
    if (auto* button = next.Get()) button->OnClick.Clear();
    prevClick_ = nextClick_ = 0;
}

// Compares the objects referred to and returns the first match, or -1 when the slide is not in the
// list. ActivateSlide relies on that -1 to refuse the index.
int Slides::IndexOf(const Engine::Ref<Engine::SceneObject>& slide) const {
    const auto found = std::find_if(slides.begin(), slides.end(),
                                    [&slide](const auto& item) { return item.Get() == slide.Get(); });
    return found == slides.end() ? -1 : static_cast<int>(found - slides.begin());
}

int Slides::IndexOfFirstSlide() const {
    switch (showMode) {
        case ShowMode::Step1:
            return IndexOf(firstSlideStep1);
        case ShowMode::Step2:
            return IndexOf(firstSlideStep2);
        case ShowMode::All:
            break;
    }
    return 0;
}

// For the full range this is the size less one: five slides give 4, and an empty list gives -1. A
// step's range ends at its own marked slide, wherever that stands in the list.
int Slides::IndexOfLastSlide() const {
    switch (showMode) {
        case ShowMode::Step1:
            return IndexOf(lastSlideStep1);
        case ShowMode::Step2:
            return IndexOf(lastSlideStep2);
        case ShowMode::All:
            break;
    }
    return static_cast<int>(slides.size()) - 1;
}

// showMode must be set first, because IndexOfFirstSlide reads it to choose the range.
void Slides::Show(ShowMode mode) {
    showMode = mode;
    currentSlide = IndexOfFirstSlide();
    ActivateSlide(currentSlide);
}

// The index stops at the first slide of the current range, not at 0, so a step 2 show cannot go
// back into slides placed before it.
void Slides::PrevSlide() {
    if (currentSlide > IndexOfFirstSlide()) --currentSlide;
    ActivateSlide(currentSlide);
}

// With a range ending at 4, a click on slide 3 moves to 4 and shows it, while a click on 4 leaves
// the slide alone and raises OnLastSlideClick for the owner to act on.
void Slides::NextSlide() {
    const int last = IndexOfLastSlide();
    if (currentSlide != last) {
        if (currentSlide < last) ++currentSlide;
        ActivateSlide(currentSlide);
        return;
    }
    if (!OnLastSlideClick.Empty()) OnLastSlideClick.Raise();
}

void Slides::SetButtonsInteractable(bool value) {
    if (auto* button = prev.Get()) button->SetInteractable(value);
    if (auto* button = next.Get()) button->SetInteractable(value);
}

void Slides::ActivateSlide(int index) {
    // A range the template does not hold (a slide missing from the list) shows nothing.
    if (index < 0 || index >= static_cast<int>(slides.size()) || !slides[index]) return;
    Sequence sequence = Tweens::NewSequence();
    // shared_from_this requires this component to be owned by a shared_ptr already.
    sequence.SetLink(shared_from_this());
    Engine::SceneObject& shown = *slides[index];
    const bool showPrev = index > IndexOfFirstSlide();
    if (previousSlide == -1) {
        // The first display sets every slide on or off at once, so whatever the template left
        // active cannot stay visible beside the chosen one.
        for (std::size_t i = 0; i < slides.size(); ++i)
            if (auto* slide = slides[i].Get()) slide->SetActive(static_cast<int>(i) == index);
        InsertSlideAnimations(sequence, 0.0, shown, Direction::None, Action::None);
        if (auto* button = prev.Get()) button->Owner().SetActive(showPrev);
    } else {
        const int from = previousSlide;
        // Going from 1 to 2 is forward: the old slide leaves to the left and the new one enters
        // from the right. Going from 2 to 1 mirrors both.
        const bool forward = from < index;
        Engine::Ref<Engine::SceneObject> leaving = from >= 0 && from < static_cast<int>(slides.size())
                                                       ? slides[from]
                                                       : Engine::Ref<Engine::SceneObject>();
        if (auto* slide = leaving.Get())
            InsertSlideAnimations(sequence, 0.0, *slide, forward ? Direction::ToLeft : Direction::ToRight,
                                  Action::Hide);
        Engine::Ref<Engine::SceneObject> arriving = slides[index];
        const bool last = index == IndexOfLastSlide();
        // Appended callbacks run once the leaving animation is over. They hold references and ask
        // for the object again when they run, so a slide destroyed in the meantime is skipped.
        sequence.AppendCallback([leaving] {
            if (auto* slide = leaving.Get()) slide->SetActive(false);
        });
        sequence.AppendCallback([arriving] {
            if (auto* slide = arriving.Get()) slide->SetActive(true);
        });
        sequence.AppendCallback([button = prev, showPrev] {
            if (auto* prevButton = button.Get()) prevButton->Owner().SetActive(showPrev);
        });
        sequence.AppendCallback([label = nextButtonText, text = last ? stringQuit : stringNext] {
            if (auto* nextLabel = label.Get()) nextLabel->SetText(text);
        });
        // Read after the leaving part is in place and before the arriving one is added. If leaving
        // takes 0.4 seconds, t is 0.4 and the new slide starts moving there instead of overlapping
        // the old one.
        const double t = sequence.Duration(true);
        InsertSlideAnimations(sequence, t, shown, forward ? Direction::FromRight : Direction::FromLeft,
                              Action::Show);
    }
    // The buttons lock at once, and the callback that unlocks them is appended last, after the
    // arriving tweens, so a click cannot start a second change while this one plays.
    SetButtonsInteractable(false);
    sequence.AppendCallback([buttons = std::vector{prev, next}] {
        for (const auto& button : buttons)
            if (auto* b = button.Get()) b->SetInteractable(true);
    });
    // Updated now and not at the end of the animation; the callbacks above do not read it, as they
    // work on their own copies.
    previousSlide = index;
}

}  // namespace Vexo
