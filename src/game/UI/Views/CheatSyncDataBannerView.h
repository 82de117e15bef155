/*
 * Declares a banner that holds two parallel sets of widgets, one for received and one for sent
 * data, of which a single run shows one. Both public methods return the task of the same private
 * routine, which finishes after the banner has left and been disposed. With the default timings a
 * run takes about 0.3 + 2 + 0.3 = 2.6 seconds.
 */
#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Text.h"
#include "game/Framework/View.h"

namespace Vexo {

struct SyncData;

// The developer's banner of one progress sync: the bonus counts sent or received, sliding in
// from the top, staying a moment and leaving; the banner then disposes itself.
class CheatSyncDataBannerView final : public Engine::TemplateComponent<CheatSyncDataBannerView, View> {
public:
    static constexpr std::string_view Name = "CheatSyncDataBannerView";

    Engine::Ref<Engine::RectTransform> window;
    Engine::Ref<Engine::SceneObject> groupFirstSync;
    Engine::Ref<Engine::Text> textQuestions;
    Engine::Ref<Engine::Text> textDefinitions;
    Engine::Ref<Engine::Text> textLetters;
    Engine::Ref<Engine::Text> textBombs;
    // Anchored y positions the window slides between; if both keep the default 0, the banner
    // appears and leaves without moving.
    float hiddenPosY = 0.0f;
    float shownPosY = 0.0f;
    Engine::Ref<Engine::RectTransform> windowSent;
    Engine::Ref<Engine::SceneObject> groupFirstSyncSent;
    Engine::Ref<Engine::Text> textQuestionsSent;
    Engine::Ref<Engine::Text> textDefinitionsSent;
    Engine::Ref<Engine::Text> textLettersSent;
    Engine::Ref<Engine::Text> textBombsSent;
    float hiddenPosYSent = 0.0f;
    float shownPosYSent = 0.0f;
    // Seconds for each slide, in and out alike; timeToIdle is the pause between them, also in
    // seconds.
    float timeToShowHide = 0.3f;
    float timeToIdle = 2.0f;

    // Texts and groups in the optional list may stay empty, as the display code checks each before
    // using it.
    static auto TemplateFields() {
        return std::tuple_cat(
            VEXO_TEMPLATE_FIELDS(CheatSyncDataBannerView, window, windowSent),
            VEXO_OPTIONAL_TEMPLATE_FIELDS(
                CheatSyncDataBannerView, groupFirstSync, textQuestions, textDefinitions, textLetters,
                textBombs, hiddenPosY, shownPosY, groupFirstSyncSent, textQuestionsSent, textDefinitionsSent,
                textLettersSent, textBombsSent, hiddenPosYSent, shownPosYSent, timeToShowHide, timeToIdle));
    }

    CheatSyncDataBannerView() = default;
    CheatSyncDataBannerView(const CheatSyncDataBannerView&) = default;

    Task<void> DisplayAndDisposeReceived(std::shared_ptr<SyncData> data);
    Task<void> DisplayAndDisposeSent(std::shared_ptr<SyncData> data);

private:
    // The widgets and heights of one direction. It is filled by position, so the member order must
    // match the lists in both public methods; other is the opposite window, which gets hidden.
    struct Side {
        Engine::Ref<Engine::RectTransform> window;
        Engine::Ref<Engine::RectTransform> other;
        Engine::Ref<Engine::SceneObject> group;
        Engine::Ref<Engine::Text> questions, definitions, letters, bombs;
        float hidden = 0.0f;
        float shown = 0.0f;
    };
    // Takes both arguments by value, so the coroutine keeps its own copies across its waits.
    Task<void> DisplayAndDispose(Side side, std::shared_ptr<SyncData> data);
};

}  // namespace Vexo
