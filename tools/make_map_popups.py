#!/usr/bin/env python3
"""Writes the view templates of the world map's popups (assets/views/*.json) at the 1080x1920
reference size: the level-start popup, the three chest popups, the four mission popups and
the universe-selection screen. Positions are given from the top-left of the parent window
unless said otherwise; the universe screen's own elements are anchored at the screen's top
centre (`top`), so that a wider screen shows them in its middle; the shapes reuse the popup art of the level screen where it fits.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_level_views import (INDIGO, YELLOW, WHITE, at, fill, centred, image, text, localized,  # noqa: E402
                              node, ref, root, top, write_views)

CORAL = "#ff6f59"
SHADE = "#120a2cd8"
WINDOW_W, WINDOW_H = 940, 1180


def button(name, cx, cy, w, h, sprite, label=None, key=None, size=52, color=INDIGO, active=True, children=None,
           inset=(0, 0), place=at):
    """A button; `inset` keeps the label's left and right ends off what the sprite draws there.
    `place` makes its rect (`top` for one on the screen itself)."""
    kids = list(children or [])
    if label is not None or key is not None:
        area = fill()
        area["offsetMin"], area["offsetMax"] = [inset[0], 0], [-inset[1], 0]
        kids.append(node("Label", [area, text(label or "", size, color, bold=True)] + ([localized(key)] if key else [])))
    return node(name, [place(cx, cy, w, h), image(sprite, raycast=True), {"type": "Button"}], kids, active=active)


def window(children, w=WINDOW_W, h=WINDOW_H, y=40, sprite="LevelEndPanel"):
    return node("Window", [centred(w, h, 0, y), image(sprite), {"type": "CanvasGroup"}], children)


def slide(kind, shown=40):
    """The canvas animation that slides the window in from below and out again."""
    return {"type": kind, "windowRoot": ref("Window"), "positionShown": [0, shown], "positionHidden": [0, -1900],
            "timeToShow": 0.3, "timeToHide": 0.22}


def title(y=90, size=66):
    return node("Title", [at(WINDOW_W / 2, y, 700, 120), text("", size, INDIGO, bold=True)])


def stars():
    slots, lit = [], []
    for i, (x, y, s) in enumerate([(220, 360, 190), (470, 320, 230), (720, 360, 190)]):
        slots.append(node(f"Slot{i + 1}", [at(x, y, s, s), image("PopupStarOff")]))
        lit.append(node(f"Star{i + 1}", [at(x, y, s, s), image("PopupStarOn")]))
    return slots + lit


def bonus(name, cx, sprite):
    return node(name, [at(cx, 720, 200, 200), image(sprite, raycast=True), {"type": "Button"}], [
        node("Amount", [at(160, 160, 96, 96), image("LevelPill")], [
            node("Text", [fill(), text("", 44, WHITE, bold=True)])])])


def start_level_view():
    win = window([
        title(),
        button("Help", 100, 250, 120, 120, "PopupButtonHelp"),
        button("Close", 850, 235, 110, 110, "PopupButtonClose"),
        *stars(),
        node("BestScore", [at(470, 530, 820, 80), text("", 46, WHITE, bold=True)]),
        bonus("Bombs", 220, "LevelBonusBomb"),
        bonus("Letters", 470, "LevelBonusLetter"),
        bonus("Definitions", 720, "LevelBonusDefinition"),
        button("PlayFirstTime", 470, 930, 560, 150, "LevelButtonWide", key="START_LEVEL_PLAY", size=64),
        button("Replay", 470, 930, 560, 150, "LevelButtonWide", key="START_LEVEL_REPLAY", size=64, active=False),
        node("Connected", [at(470, 1080, 820, 120)], [
            button("CallFriend", 410, 60, 560, 110, "LevelButtonWideDim", key="START_LEVEL_ASK_FRIEND", size=40,
                   color=WHITE, active=False)]),
        node("Disconnected", [at(470, 1080, 820, 120)], [
            # The social pill at its own width, the friends' heads left of the label.
            button("Connect", 410, 60, 620, 110, "PopupButtonSocial", key="START_LEVEL_CONNECT", size=36,
                   color=WHITE, active=False, inset=(132, 20))]),
    ])
    view = {"type": "StartLevelView", "levelNum": ref("Window/Title"),
            "stars": [ref(f"Window/Star{i}") for i in (1, 2, 3)], "textBestScore": ref("Window/BestScore"),
            "addBombs": ref("Window/Bombs"), "addLetters": ref("Window/Letters"),
            "addDefinitions": ref("Window/Definitions"), "textBombs": ref("Window/Bombs/Amount/Text"),
            "textLetters": ref("Window/Letters/Amount/Text"), "textDefinitions": ref("Window/Definitions/Amount/Text"),
            "help": ref("Window/Help"), "playFirstTime": ref("Window/PlayFirstTime"), "replay": ref("Window/Replay"),
            "facebookCallFriend": ref("Window/Connected/CallFriend"),
            "facebookConnect": ref("Window/Disconnected/Connect"), "close": ref("Window/Close"),
            "facebookConnected": ref("Window/Connected"), "facebookDisconnected": ref("Window/Disconnected")}
    animation = {"type": "AnimationCanvasPopupStartLevel", "windowMainRoot": ref("Window"),
                 "positionMainShown": [0, 40], "positionMainHidden": [0, -1900],
                 "windowRankingRoot": ref("Ranking"), "vOffsetsRankingShown": [0, 0],
                 "vOffsetsRankingHidden": [0, 0], "timeToShow": 0.3, "timeToHide": 0.22}
    # The friends' ranking beside the window has no content yet: its root only slides.
    ranking = node("Ranking", [fill(), {"type": "CanvasGroup"}])
    return root("StartLevelView", 400, [view, animation, {"type": "ClickSoundEmmiter"}],
                [node("Shade", [fill(), image(None, raycast=True, color=SHADE)]), win, ranking])


CHEST_W, CHEST_H = 900, 1100


def chest_window(title_key, text_key, chest_sprite, extra=()):
    """A chest popup: its title, the chest, a line of explanation and the back button."""
    return node("Window", [centred(CHEST_W, CHEST_H, 0, 40), image("LevelEndPanel"), {"type": "CanvasGroup"}], [
        node("Title", [at(CHEST_W / 2, 100, 760, 120), text("", 64, INDIGO, bold=True), localized(title_key)]),
        node("Chest", [at(CHEST_W / 2, 340, 320, 320), image(chest_sprite)]),
        node("Text", [at(CHEST_W / 2, 590, 780, 200), text("", 42, WHITE, wrap=True), localized(text_key)]),
        *extra,
        button("Back", CHEST_W / 2, 995, 480, 130, "LevelButtonWide", key="CHEST_BACK", size=58),
    ])


def chest_view(name, animation, title_key, text_key, chest_sprite, fields=None, extra=()):
    view = {"type": name, "backButton": ref("Window/Back")}
    view.update(fields or {})
    slide_in = {"type": animation, "windowRoot": ref("Window"), "positionShown": [0, 40],
                "positionHidden": [0, -1900], "timeToShow": 0.3, "timeToHide": 0.22}
    return root(name, 400, [view, slide_in, {"type": "ClickSoundEmmiter"}],
                [node("Shade", [fill(), image(None, raycast=True, color=SHADE)]),
                 chest_window(title_key, text_key, chest_sprite, extra)])


def reward(name, cx, sprite):
    """One reward of an opened chest: its icon with the amount beneath."""
    return node(name, [at(cx, 115, 190, 230)], [
        node("Icon", [at(95, 80, 150, 150), image(sprite)]),
        node("Amount", [at(95, 195, 190, 60), text("", 48, YELLOW, bold=True)]),
    ])


def chest_explain_view():
    return chest_view("ChestExplainView", "AnimationCanvasPopupChestLocked", "CHEST_EXPLAIN_TITLE",
                      "CHEST_EXPLAIN_TEXT", "MapChestUnlocked")


def chest_locked_view():
    return chest_view("ChestLockedView", "AnimationCanvasPopupChestLocked", "CHEST_LOCKED_TITLE",
                      "CHEST_LOCKED_TEXT", "MapChestLocked")


def chest_collect_view():
    rewards = [("Questions", "MapButtonQuestions"), ("Definitions", "LevelBonusDefinition"),
               ("Letters", "LevelBonusLetter"), ("Bombs", "LevelBonusBomb")]
    # The rewards the chest gives stand side by side, centred, whichever of them show.
    row = node("Rewards", [at(CHEST_W / 2, 790, 860, 230),
                           {"type": "HorizontalLayoutGroup", "childAlignment": 4, "spacing": 20,
                            "childControlWidth": False, "childControlHeight": False,
                            "childForceExpandWidth": False, "childForceExpandHeight": False}],
               [reward(name, 0, sprite) for name, sprite in rewards])
    extra = [row]
    fields = {f"{name[0].lower()}{name[1:]}Bonus": {"sceneObject": ref(f"Window/Rewards/{name}"),
                                                     "textAmount": ref(f"Window/Rewards/{name}/Amount")}
              for name, _ in rewards}
    return chest_view("ChestCollectView", "AnimationCanvasPopupChestCollect", "CHEST_COLLECT_TITLE",
                      "CHEST_COLLECT_TEXT", "MapChestEmpty", fields, extra)


def slide_canvas(kind):
    return {"type": kind, "windowRoot": ref("Window"), "positionShown": [0, 40], "positionHidden": [0, -1900],
            "timeToShow": 0.3, "timeToHide": 0.22}


def popup_root(name, view, animation, window_node):
    return root(name, 400, [view, slide_canvas(animation), {"type": "ClickSoundEmmiter"}],
                [node("Shade", [fill(), image(None, raycast=True, color=SHADE)]), window_node])


def label(name, cx, cy, w, h, key=None, size=44, color=WHITE, bold=False, wrap=True):
    return node(name, [at(cx, cy, w, h), text("", size, color, bold=bold, wrap=wrap)] + ([localized(key)] if key else []))


def mission_steps(y=330):
    """The three steps of a mission: one marker per state, the current one shown."""
    steps = [node("Band", [at(WINDOW_W / 2, y, 760, 220), image("MissionStepsPanel")])]
    for i, x in enumerate([WINDOW_W / 2 - 240, WINDOW_W / 2, WINDOW_W / 2 + 240]):
        steps.append(node(f"Step{i + 1}", [at(x, y, 170, 170)], [
            node("Locked", [fill(), image("MapMarkerMissionLocked")]),
            node("Unlocked", [fill(), image("MapMarkerMissionUnlocked")], active=False),
            node("Completed", [fill(), image("MapMarkerMissionVexoed")], active=False),
            node("Number", [at(85, 190, 120, 50), text(str(i + 1), 40, WHITE, bold=True)]),
        ]))
    return steps


def steps_field(prefix="Window/"):
    return [{"locked": ref(f"{prefix}Step{i}/Locked"), "unlocked": ref(f"{prefix}Step{i}/Unlocked"),
             "completed": ref(f"{prefix}Step{i}/Completed")} for i in (1, 2, 3)]


def wait_and_play(parent, y):
    """The play button, or the wait before the next step with its countdown and the video."""
    return [
        node("Play", [at(WINDOW_W / 2, y, 600, 160)], [
            button("PlayButton", 300, 80, 560, 150, "LevelButtonWide", key="MISSION_POPUP_PLAY", size=60)]),
        node("Timer", [at(WINDOW_W / 2, y, 800, 260)], [
            label("Caption", 400, 30, 760, 60, "MISSION_POPUP_WAIT", 40),
            node("Clock", [at(150, 120, 100, 100), image("LevelTimer")]),
            node("Countdown", [at(430, 120, 440, 100), text("", 76, YELLOW, bold=True)]),
            button("Video", 400, 225, 560, 110, "LevelButtonVideo", key="MISSION_POPUP_VIDEO", size=40, color=WHITE),
        ], active=False),
    ]


def mission_popup_view():
    main = node("Main", [at(WINDOW_W / 2, 760, WINDOW_W, 700)], [
        label("Text", WINDOW_W / 2, 110, 800, 200, "MISSION_POPUP_TEXT", 42),
        button("ToStart", WINDOW_W / 2, 330, 560, 150, "LevelButtonWide", key="MISSION_POPUP_START", size=60),
        button("Buy", WINDOW_W / 2, 520, 560, 130, "LevelButtonWideDim", key="MISSION_POPUP_BUY", size=50,
               color=WHITE),
    ])
    start = node("Start", [at(WINDOW_W / 2, 760, WINDOW_W, 700)], wait_and_play("Window/Start/", 240), active=False)
    win = window([
        title(),
        *mission_steps(),
        # Above the steps' band, which reaches under the back button.
        button("Close", 850, 235, 110, 110, "PopupButtonClose"),
        button("Back", 90, 235, 110, 110, "NavigationButtonBack", active=False),
        button("AskFriend", 90, 1100, 110, 110, "PopupButtonSocial", active=False),
        main, start,
    ])
    view = {"type": "MissionPopupView", "askFriend": ref("Window/AskFriend"), "buy": ref("Window/Main/Buy"),
            "play": [ref("Window/Start/Play/PlayButton")], "watchVideoAd": ref("Window/Start/Timer/Video"),
            "close": ref("Window/Close"), "mainSubMenu": ref("Window/Main"), "startSubMenu": ref("Window/Start"),
            "toStart": ref("Window/Main/ToStart"), "back": ref("Window/Back"), "levelNum": ref("Window/Title"),
            "steps": steps_field(), "timerObj": ref("Window/Start/Timer"),
            "timerText": ref("Window/Start/Timer/Countdown"), "playObj": ref("Window/Start/Play")}
    return popup_root("MissionPopupView", view, "AnimationCanvasMissionPopup", win)


def start_mission_popup_view():
    win = window([
        title(),
        button("Close", 850, 235, 110, 110, "PopupButtonClose"),
        *mission_steps(),
        label("Text", WINDOW_W / 2, 600, 800, 200, "MISSION_POPUP_TEXT", 42),
        *wait_and_play("Window/", 900),
    ])
    view = {"type": "StartMissionPopupView", "play": [ref("Window/Play/PlayButton")],
            "watchVideoAd": ref("Window/Timer/Video"), "close": ref("Window/Close"), "levelNum": ref("Window/Title"),
            "steps": steps_field(), "timerObj": ref("Window/Timer"), "timerText": ref("Window/Timer/Countdown"),
            "playObj": ref("Window/Play")}
    return popup_root("StartMissionPopupView", view, "AnimationCanvasPopupStartMission", win)


def purchase_fields(prefix="Window/"):
    return {"item": {"asset": "mission_access"}, "priceText": ref(prefix + "Buy/Label"), "buy": ref(prefix + "Buy"),
            "close": ref(prefix + "Close"), "loader": ref(prefix + "Loader")}


def loader(cx, cy):
    return node("Loader", [at(cx, cy, 120, 120), image("LevelTimer"),
                           {"type": "AnimationSpin", "turnSeconds": 1.5, "playOnEnable": True, "stopOnDisable": True}], active=False)


def mission_buy_popup_view():
    w, h = 900, 900
    win = node("Window", [centred(w, h, 0, 40), image("LevelEndPanel"), {"type": "CanvasGroup"}], [
        # "Débloquer la mission" is the longest title on this ribbon: a size that keeps it on one line,
        # on the ribbon of this shorter window.
        node("Title", [at(w / 2, 70, 700, 120), text("", 50, INDIGO, bold=True), localized("MISSION_BUY_TITLE")]),
        button("Close", 810, 95, 110, 110, "PopupButtonClose"),
        node("Marker", [at(w / 2, 330, 240, 240), image("MapMarkerMissionVexoed")]),
        label("Text", w / 2, 560, 760, 160, "MISSION_BUY_TEXT", 42),
        button("Buy", w / 2, 760, 560, 140, "LevelButtonWide", label="", size=54),
        loader(w / 2, 760),
    ])
    view = {"type": "MissionBuyPopupView"}
    view.update(purchase_fields())
    return popup_root("MissionBuyPopupView", view, "AnimationCanvasPopupBuyMission", win)


def mission_end_view():
    w, h = 900, 1100
    win = node("Window", [centred(w, h, 0, 40), image("LevelEndPanel"), {"type": "CanvasGroup"}], [
        node("Title", [at(w / 2, 100, 700, 120), text("", 60, INDIGO, bold=True), localized("MISSION_END_TITLE")]),
        button("Close", 810, 95, 110, 110, "PopupButtonClose"),
        node("Marker", [at(w / 2, 320, 220, 220), image("MapMarkerMissionUnlocked")]),
        node("Timer", [at(w / 2, 590, 800, 240)], [
            label("Caption", 400, 40, 760, 100, "MISSION_END_TEXT", 40),
            node("Clock", [at(150, 170, 100, 100), image("LevelTimer")]),
            node("Countdown", [at(430, 170, 440, 100), text("", 76, YELLOW, bold=True)]),
        ]),
        button("Continue", w / 2, 590, 600, 150, "LevelButtonWide", key="MISSION_END_CONTINUE", size=54,
               active=False),
        button("Buy", w / 2, 900, 560, 140, "LevelButtonWideDim", label="", size=50, color=WHITE),
        loader(w / 2, 900),
    ])
    view = {"type": "MissionEndView", "timerText": ref("Window/Timer/Countdown"), "timerObject": ref("Window/Timer"),
            "continueButton": ref("Window/Continue")}
    view.update(purchase_fields())
    return popup_root("MissionEndView", view, "AnimationCanvasPopupEndMission", win)


def mission_victory_popup_view():
    w, h = 900, 1000
    win = node("Window", [centred(w, h, 0, 40), image("LevelEndPanel"), {"type": "CanvasGroup"}], [
        node("Title", [at(w / 2, 100, 700, 120), text("", 62, INDIGO, bold=True),
                       localized("MISSION_VICTORY_TITLE")]),
        button("Close", 810, 95, 110, 110, "PopupButtonClose"),
        node("Burst", [at(w / 2, 380, 400, 400), image("MissionVictoryBurst"), {"type": "AnimationSpin", "turnSeconds": 12, "playOnEnable": True, "stopOnDisable": True}]),
        node("Marker", [at(w / 2, 380, 220, 220), image("MapMarkerMissionVexoed")]),
        label("Text", w / 2, 690, 760, 180, "MISSION_VICTORY_TEXT", 42),
        button("Ok", w / 2, 880, 480, 140, "LevelButtonWide", key="UI_OK", size=58),
    ])
    view = {"type": "MissionVictoryPopupView", "close": [ref("Window/Close"), ref("Window/Ok")]}
    return popup_root("MissionVictoryPopupView", view, "AnimationCanvasPopupEndMission", win)


def universe_view():
    parts = []
    for i in range(3):
        y = 1180 + i * 190
        part = button(f"Part{i + 1}", 540, y, 620, 150, "UniversePartButton", place=top, children=[
            node("Start", [at(220, 75, 100, 110), text("", 72, INDIGO, bold=True)]),
            node("Dash", [at(310, 75, 80, 110), text("–", 72, INDIGO, bold=True)]),
            node("Finish", [at(400, 75, 100, 110), text("", 72, INDIGO, bold=True)]),
        ])
        # The white art takes its colour from the button's state: a locked part reads dull, not
        # as a darker yellow.
        part["components"][-1].update(normalColor=YELLOW, pressedColor="#e0ae10", disabledColor="#9d93c9")
        parts.append(part)
    # The view slides its alpha groups to the anchored position (0, 0): each fills a place that
    # sets where it rests on the screen. The band's ends hang below it, left of and right of the
    # band, each tucked under it by a fold.
    ribbon = node("Ribbon", [fill(), {"type": "CanvasGroup"}], [
        node("EndLeft", [at(60, 120, 120, 140), image("UniverseRibbonEnd")]),
        node("EndRight", [dict(at(940, 120, 120, 140), localScale=[-1, 1, 1]), image("UniverseRibbonEnd")]),
        node("FoldLeft", [at(140, 170, 40, 40), image("UniverseRibbonFold")]),
        node("FoldRight", [dict(at(860, 170, 40, 40), localScale=[-1, 1, 1]), image("UniverseRibbonFold")]),
        node("Main", [at(500, 80, 760, 160), image("UniverseRibbonMain")]),
        node("Name", [at(500, 80, 720, 130), text("", 78, INDIGO, bold=True), {"type": "TextBender", "curveScale": 6}]),
    ])
    number = node("Number", [fill(), {"type": "CanvasGroup"}], [
        node("Caption", [at(140, 20, 280, 60), text("", 40, WHITE, bold=True), localized("UNIVERSE_NUMBER")]),
        node("Disc", [at(140, 180, 220, 220), image("UniverseNumberDisc")]),
        node("Value", [at(140, 180, 200, 160), text("", 110, YELLOW, bold=True)]),
    ])
    kids = [
        node("Background", [fill(), image("LevelBackground")]),
        node("Title", [top(540, 200, 900, 120), text("", 66, WHITE, bold=True), localized("UNIVERSE_TITLE")]),
        node("NumberPlace", [top(540, 520, 280, 320)], [number]),
        node("RibbonPlace", [top(540, 820, 1000, 200)], [ribbon]),
        # The arrows flank the number, clear of the ribbon's ends.
        button("Previous", 300, 540, 140, 140, "UniverseArrowPrevious", place=top),
        button("Next", 780, 540, 140, 140, "UniverseArrowNext", place=top),
        node("Parts", [fill(), {"type": "CanvasGroup"}], parts),
    ]
    view = {"type": "UniverseView", "universePartButtons": [ref(f"Parts/Part{i}") for i in (1, 2, 3)],
            "prevUniverseButton": ref("Previous"), "nextUniverseButton": ref("Next"),
            "universeNumberText": ref("NumberPlace/Number/Value"), "universeNameText": ref("RibbonPlace/Ribbon/Name"),
            "ribbonMain": ref("RibbonPlace/Ribbon/Main"),
            "ribbonFolds": [ref("RibbonPlace/Ribbon/FoldLeft"), ref("RibbonPlace/Ribbon/FoldRight")],
            "ribbonEnds": [ref("RibbonPlace/Ribbon/EndLeft"), ref("RibbonPlace/Ribbon/EndRight")],
            "startLetterTexts": [ref(f"Parts/Part{i}/Start") for i in (1, 2, 3)],
            "finishLetterTexts": [ref(f"Parts/Part{i}/Finish") for i in (1, 2, 3)],
            "alphaGroups": [ref("NumberPlace/Number"), ref("RibbonPlace/Ribbon")], "alphaGroupsOffsetPosition": [0, -60],
            "timeToAnimateTotal": 0.3, "timeToAnimatePartButton": 0.25, "sqTimeForPartButtons": 0.08}
    return root("UniverseView", 100, [view, {"type": "ClickSoundEmmiter"}], kids)


VIEWS = {
    "StartLevelView": start_level_view,
    "ChestExplainView": chest_explain_view,
    "ChestLockedView": chest_locked_view,
    "ChestCollectView": chest_collect_view,
    "MissionPopupView": mission_popup_view,
    "StartMissionPopupView": start_mission_popup_view,
    "MissionBuyPopupView": mission_buy_popup_view,
    "MissionEndView": mission_end_view,
    "MissionVictoryPopupView": mission_victory_popup_view,
    "UniverseView": universe_view,
}


def main():
    write_views(VIEWS)


if __name__ == "__main__":
    main()
