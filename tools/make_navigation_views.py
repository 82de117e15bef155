#!/usr/bin/env python3
"""Writes the view templates (assets/views/*.json) of the popups around the settings overlay at
the 1080x1920 reference size: the rules slideshow, the leave confirmation, the rate-app prompt,
the cross-promotion popup, the preferences with their four sub-pages, and the developer tools
(the panel, the question tester, the two ad views and the sync banner).

Each popup is a dark shade over the screen and a centred window; positions are given from the
window's centre unless said otherwise.
"""
import json
import os

from make_level_views import image as level_image, localized, node, ref, root, text as level_text

INDIGO = "#2b1b5e"
YELLOW = "#ffd23f"
PINK = "#ff5a8a"
WHITE = "#ffffff"
SHADE = "#120a2cd8"
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "assets", "views")


def centred(w, h, x=0, y=0, ax=0.5, ay=0.5):
    """A rect of w x h whose centre sits at (x, y) from the anchor point (ax, ay) of its parent."""
    return {"type": "RectTransform", "anchorMin": [ax, ay], "anchorMax": [ax, ay],
            "anchoredPosition": [x, y], "sizeDelta": [w, h]}


def fill(margin=0):
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "offsetMin": [margin, margin], "offsetMax": [-margin, -margin]}


def image(sprite=None, raycast=False, color=None):
    return level_image(sprite, raycast, color)


def text(value="", size=48, color=WHITE, bold=False, align=4, wrap=True):
    """A text of the popups: white and wrapped unless said otherwise."""
    return level_text(value, size, color, bold, align, wrap)


def shade():
    return node("Shade", [fill(), image(color=SHADE, raycast=True)])


def label(key=None, size=50, color=INDIGO, value="", bold=True, name="Label"):
    comps = [fill(), text(value, size, color, bold=bold, wrap=False)]
    if key:
        comps.append(localized(key))
    return node(name, comps)


def button(name, rect, sprite, key=None, size=50, color=INDIGO, value="", children=None, active=True):
    kids = [label(key, size, color, value)] if (key or value) else []
    return node(name, [rect, image(sprite, raycast=True), {"type": "Button"}], kids + (children or []), active)


def close_button(name="Close", x=-70, y=-70):
    return node(name, [centred(110, 110, x, y, 1, 1), image("PopupButtonClose", raycast=True), {"type": "Button"}])


def sounds():
    return [{"type": "ClickSoundEmmiter"}, {"type": "WooshSoundEmmiter", "emitOnEnable": True}]


def slide_window(window="Window"):
    return {"type": "AnimationCanvasPopupParameters", "windowRoot": ref(window), "positionShown": [0, 0],
            "positionHidden": [0, -2100], "timeToShow": 0.35, "timeToHide": 0.25}


# --- the rules slideshow -------------------------------------------------------------------

SLIDES = [
    ("Questions", "NavigationRulesQuestions", "RULES_STEP1_QUESTIONS"),
    ("Words", "NavigationRulesWords", "RULES_STEP1_WORDS"),
    ("Bonuses", "NavigationRulesBonuses", "RULES_STEP1_BONUSES"),
    ("Vexo", "NavigationRulesVexo", "RULES_VEXO"),
    ("Theme", "NavigationRulesTheme", "RULES_STEP2_THEME"),
    ("Clock", "NavigationRulesClock", "RULES_STEP2_CLOCK"),
]
STEP1 = ("Questions", "Vexo")
STEP2 = ("Theme", "Clock")


def rules_slide(name, picture, key):
    return node(name, [fill(), {"type": "AnimationShowHideRulesSlide", "timeToSlide": 0.25, "xOffset": 1100}], [
        node("Picture", [centred(760, 520, 0, 170), image(picture)]),
        node("Text", [centred(820, 300, 0, -300), text("", 46, WHITE), localized(key),
                      {"type": "AnimationShowHideRulesText", "timeToShow": 0.2, "timeToHide": 0.15}]),
    ], active=False)


def rules_popup():
    slides = [rules_slide(*s) for s in SLIDES]
    base = "Window/Slides/"
    component = {"type": "Slides", "slides": [ref(base + s[0]) for s in SLIDES],
                 "firstSlideStep1": ref(base + STEP1[0]), "lastSlideStep1": ref(base + STEP1[1]),
                 "firstSlideStep2": ref(base + STEP2[0]), "lastSlideStep2": ref(base + STEP2[1]),
                 "prev": ref("Window/Prev"), "next": ref("Window/Next"),
                 "nextButtonText": ref("Window/Next/Label")}
    window = node("Window", [centred(960, 1500), image("ContentCheckPanel", raycast=True), {"type": "CanvasGroup"}], [
        node("Title", [centred(700, 110, 0, -110, 0.5, 1), text("", 64, YELLOW, bold=True, wrap=False),
                       localized("RULES_TITLE")]),
        close_button("Back"),
        node("Slides", [centred(900, 1100, 0, 20), component], slides),
        button("Prev", centred(150, 150, -330, 150, 0.5, 0), "NavigationButtonPrev"),
        button("Next", centred(520, 150, 110, 150, 0.5, 0), "PopupButtonYes", children=[label(None, 54)]),
    ])
    return root("RulesPopupView", 720, [
        {"type": "RulesPopupView", "slides": ref("Window/Slides"), "backButton": ref("Window/Back")},
        {"type": "AnimationCanvasPopupRules", "windowRoot": ref("Window"), "positionShown": [0, 0],
         "positionHidden": [0, -2100], "timeToShow": 0.35, "timeToHide": 0.25},
    ] + sounds(), [shade(), window])


# --- two-button popups ---------------------------------------------------------------------

def two_button_card(icon, message_key, yes_key, no_key, message_wired):
    message = [centred(760, 300, 0, 40), text("", 48, WHITE)]
    if not message_wired:
        message.append(localized(message_key))
    return node("Card", [centred(900, 1000), image("ContentCheckPanel", raycast=True)], [
        node("Icon", [centred(icon[1], icon[2], 0, -190, 0.5, 1), image(icon[0])]),
        close_button(),
        node("Message", message),
        button("Ok", centred(620, 150, 0, 290, 0.5, 0), "PopupButtonYes", yes_key, 54),
        button("Stay", centred(620, 120, 0, 120, 0.5, 0), "PopupButtonNo", no_key, 46, WHITE),
    ])


def quit_confirmation():
    card = two_button_card(("NavigationQuitDoor", 220, 220), None, "OPTIONS_CONFIRM_YES", "OPTIONS_CONFIRM_NO", True)
    return root("QuitConfirmationPopup", 760, [
        {"type": "QuitConfirmationPopup", "message": ref("Card/Message"), "ok": ref("Card/Ok"),
         "close": [ref("Card/Stay"), ref("Card/Close")]},
        slide_window("Card"),
    ] + sounds(), [shade(), card])


def rate_app():
    card = two_button_card(("NavigationRateStars", 560, 200), "RATE_APP_TEXT", "RATE_APP_YES", "RATE_APP_NO", False)
    return root("RateAppView", 700, [
        {"type": "RateAppView", "ok": ref("Card/Ok"), "close": [ref("Card/Stay"), ref("Card/Close")]},
        slide_window("Card"),
    ] + sounds(), [shade(), card])


def cross_promo():
    window = node("Window", [centred(900, 1300), image("ContentCheckPanel", raycast=True)], [
        close_button(),
        node("Picture", [centred(760, 760, 0, 170), image(raycast=False)]),
        node("Loader", [centred(160, 160, 0, 170), image("NavigationLoader")]),
        node("Text", [centred(780, 200, 0, -360), text("", 46, WHITE)]),
        button("Go", centred(620, 150, 0, 130, 0.5, 0), "PopupButtonYes", "CROSSPROMO_GO", 54),
    ])
    return root("CrossPromoView", 700, [
        {"type": "CrossPromoView", "loader": ref("Window/Loader"), "promoImage": ref("Window/Picture"),
         "promoText": ref("Window/Text"), "promoButton": ref("Window/Go"), "close": ref("Window/Close")},
        slide_window(),
    ] + sounds(), [shade(), window])


VIEWS = {
    "RulesPopupView": rules_popup,
    "QuitConfirmationPopup": quit_confirmation,
    "RateAppView": rate_app,
    "CrossPromoView": cross_promo,
}


def main():
    for name, make in VIEWS.items():
        with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as out:
            json.dump(make(), out, ensure_ascii=False, indent=1)
            out.write("\n")


if __name__ == "__main__":
    main()
