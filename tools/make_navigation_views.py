#!/usr/bin/env python3
"""Writes the view templates (assets/views/*.json) of the popups around the settings overlay at
the 1080x1920 reference size: the rules slideshow, the leave confirmation, the rate-app prompt,
the cross-promotion popup, the preferences with their four sub-pages, and the developer tools
(the panel, the question tester, the two ad views and the sync banner).

Each popup is a dark shade over the screen and a centred window; positions are given from the
window's centre unless said otherwise.
"""

from make_level_views import image as level_image, localized, node, ref, root, text as level_text, write_views

INDIGO = "#2b1b5e"
YELLOW = "#ffd23f"
PINK = "#ff5a8a"
WHITE = "#ffffff"
SHADE = "#120a2cd8"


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


# --- preferences ---------------------------------------------------------------------------

ENTRY_W, ENTRY_H, ENTRY_GAP = 760, 120, 22


def entry(name, y, key=None, label_name="Label"):
    """A list entry of the preferences, its label read from the language file unless the view fills it."""
    comps = [centred(ENTRY_W - 120, ENTRY_H, -30, 0), text("", 46, WHITE, bold=True, align=3, wrap=False)]
    if key:
        comps.append(localized(key))
    return node(name, [centred(ENTRY_W, ENTRY_H, 0, y), image("NavigationEntry", raycast=True), {"type": "Button"}],
                [node(label_name, comps)])


def sub_page(name, title_key, text_key, action):
    """A sub-page: its title, its text and its action (a button, or a switch)."""
    if action[0] == "button":
        act = button("Go", centred(620, 150, 0, -330), "PopupButtonYes", action[1], 50)
    else:
        act = node("Switch", [centred(200, 100, 0, -330), image("NavigationSwitchTrack", raycast=True),
                              {"type": "Toggle", "isOn": True, "graphic": ref("Window/Body/" + name + "/Switch/On")}],
                   [node("On", [fill(), image("NavigationSwitchOn")])])
    return node(name, [centred(860, 1060), {"type": "CanvasGroup"},
                       {"type": "AnimationShowParametersSubMenu", "playOnEnable": True, "timeToMove": 0.3, "hiddenX": 1100},
                       {"type": "AnimationHideParametersSubMenu", "timeToMove": 0.25, "hiddenX": -1100}], [
        node("Title", [centred(800, 100, 0, 420), text("", 58, YELLOW, bold=True, wrap=False), localized(title_key)]),
        node("Text", [centred(780, 420, 0, 80), text("", 44, WHITE), localized(text_key)]),
        act,
    ], active=False)


PREFERENCE_ENTRIES = [
    ("Rules", "PREFERENCES_RULES"), ("Faq", "PREFERENCES_FAQ"), ("Notifications", "PREFERENCES_NOTIFICATIONS"),
    ("Facebook", None), ("Credits", "PREFERENCES_CREDITS"), ("Tutorial", "PREFERENCES_TUTORIAL"),
    ("Delete", "PREFERENCES_DELETE"),
]


def preferences():
    top = 3 * (ENTRY_H + ENTRY_GAP)
    entries = [entry(name, top - i * (ENTRY_H + ENTRY_GAP), key) for i, (name, key) in enumerate(PREFERENCE_ENTRIES)]
    body = node("Body", [centred(860, 1060, 0, -20)], [
        node("List", [centred(860, 1060), {"type": "CanvasGroup"},
                      {"type": "AnimationShowParametersSubMenu", "timeToMove": 0.3, "hiddenX": -1100},
                      {"type": "AnimationHideParametersSubMenu", "timeToMove": 0.25, "hiddenX": -1100}], entries),
        sub_page("FaqPage", "PREFERENCES_FAQ", "PREFERENCES_FAQ_TEXT", ("button", "PREFERENCES_FAQ_GO")),
        sub_page("NotificationsPage", "PREFERENCES_NOTIFICATIONS", "PREFERENCES_NOTIFICATIONS_TEXT", ("switch",)),
        sub_page("CreditsPage", "PREFERENCES_CREDITS", "PREFERENCES_CREDITS_TEXT", ("button", "PREFERENCES_CREDITS_GO")),
        sub_page("TutorialPage", "PREFERENCES_TUTORIAL", "PREFERENCES_TUTORIAL_TEXT", ("switch",)),
    ])
    quit_area = node("Quit", [centred(130, 130, -80, -80, 1, 1), {"type": "CanvasGroup"},
                              {"type": "AnimationHideWithScale", "timeToScale": 0.12},
                              {"type": "AnimationShowWithScale", "timeToScale": 0.12}], [
        node("Close", [fill(10), image("PopupButtonClose", raycast=True), {"type": "Button"}]),
        node("Back", [fill(10), image("NavigationButtonBack", raycast=True), {"type": "Button"}], active=False),
    ])
    footer = node("Footer", [centred(860, 130, 0, 90, 0.5, 0), image(color="#00000000", raycast=True), {"type": "Button"}], [
        node("Version", [centred(860, 56, 0, 28), text("", 34, WHITE, wrap=False)]),
        node("Id", [centred(860, 56, 0, -30), text("", 34, YELLOW, wrap=False)]),
    ])
    window = node("Window", [centred(960, 1640), image("ContentCheckPanel", raycast=True)], [
        node("Title", [centred(700, 110, 0, -100, 0.5, 1), text("", 64, YELLOW, bold=True, wrap=False),
                       localized("PREFERENCES_TITLE")]),
        quit_area, body, footer,
    ])

    def sub(name):
        page = "Window/Body/" + name + "Page"
        s = {"container": ref(page), "menu": ref("Window/Body/List/" + name)}
        if name in ("Faq", "Credits"):
            s["goButton"] = ref(page + "/Go")
        else:
            s["goToggle"] = ref(page + "/Switch")
        return s

    return root("PreferencesView", 600, [
        {"type": "PreferencesView", "rules": ref("Window/Body/List/Rules"), "faq": sub("Faq"),
         "notifications": sub("Notifications"), "facebook": ref("Window/Body/List/Facebook"),
         "facebookText": ref("Window/Body/List/Facebook/Label"), "credits": sub("Credits"),
         "tutorial": sub("Tutorial"), "deleteAccount": ref("Window/Body/List/Delete"),
         "versionText": ref("Window/Footer/Version"), "vexoIdText": ref("Window/Footer/Id"),
         "mainSubMenu": ref("Window/Body/List"), "mainSubMenuAnimation": ref("Window/Body/List"),
         "hideQuitButton": ref("Window/Quit"), "showQuitButton": ref("Window/Quit"),
         "back": ref("Window/Quit/Back"), "close": ref("Window/Quit/Close"), "footer": ref("Window/Footer")},
        slide_window(),
    ] + sounds(), [shade(), window])


# --- developer tools -----------------------------------------------------------------------
# Their texts are English on purpose: they are tools for the developers, never shown to a player.

def tool_button(name, x, y, caption, w=440, h=100):
    return node(name, [centred(w, h, x, y), image("NavigationToolButton", raycast=True), {"type": "Button"}],
                [node("Label", [fill(), text(caption, 34, WHITE, wrap=False)])])


def tool_toggle(name, x, y, caption):
    return node(name, [centred(440, 90, x, y), image(color="#00000000", raycast=True),
                       {"type": "Toggle", "graphic": ref(name + "/Box/On")}], [
        node("Box", [centred(70, 70, -180, 0), image(color="#ffffff40")], [node("On", [fill(10), image(color=YELLOW)])]),
        node("Label", [centred(340, 90, 40, 0), text(caption, 32, WHITE, align=3, wrap=False)]),
    ])


def cheat_panel():
    left, right = -230, 230
    toggles = [("EnableCheats", "Cheats"), ("ShowAnswers", "Question answers"), ("ShowGridWords", "Grid words"),
               ("ClickToSkip", "Click to skip level"), ("ShowEnteredWords", "Entered words"),
               ("SkipMissionTimer", "Skip mission timer")]
    children = [node("Title", [centred(900, 90, 0, 760), text("Developer tools", 54, PINK, bold=True, wrap=False)]),
                tool_button("Close", 400, 760, "X", 100, 90)]
    for i, (name, caption) in enumerate(toggles):
        children.append(tool_toggle(name, left if i % 2 == 0 else right, 620 - (i // 2) * 100, caption))
    children += [
        node("UnlockLabel", [centred(300, 80, -300, 290), text("Unlock level", 34, WHITE, wrap=False)]),
        tool_button("UnlockLess", -100, 290, "-", 90, 90),
        node("UnlockLevel", [centred(140, 90, 10, 290), text("1", 44, YELLOW, bold=True, wrap=False)]),
        tool_button("UnlockMore", 120, 290, "+", 90, 90),
        tool_button("ApplyUnlock", 330, 290, "Apply", 200, 90),
        tool_button("ClearSaves", left, 170, "Clear saves"), tool_button("ClearContent", right, 170, "Clear content"),
        tool_button("Restart", left, 50, "Restart"), tool_button("QuestionTester", right, 50, "Question tester"),
        tool_button("AdsPanelButton", left, -70, "Ads"), tool_button("AchievementsPanelButton", right, -70, "Achievements"),
        node("AdsPanel", [centred(900, 300, 0, -260)], [
            node("DeviceId", [centred(880, 60, 0, 110), text("", 28, WHITE, wrap=False)]),
            tool_toggle("DisplayStatus", left, 30, "Display ads status"),
            tool_toggle("PreShowInfo", right, 30, "Pre-show info"),
            tool_button("AdsMode", 0, -80, "NoCheat", 440, 90),
        ], active=False),
        node("AchievementsPanel", [centred(900, 420, 0, -620)], [
            tool_button("Kind", 0, 160, "None", 600, 90),
            node("Edit", [centred(900, 300, 0, -60)], [
                node("Current", [centred(880, 56, 0, 110), text("", 32, WHITE, wrap=False)]),
                node("ToAdd", [centred(880, 56, 0, 55), text("", 32, WHITE, wrap=False)]),
                node("New", [centred(880, 56, 0, 0), text("", 32, YELLOW, wrap=False)]),
                tool_button("AddOne", -280, -90, "+1", 200, 90), tool_button("AddTen", -50, -90, "+10", 200, 90),
                tool_button("Apply", 240, -90, "Apply", 300, 90),
            ]),
        ], active=False),
    ]
    panel = node("Panel", [centred(1000, 1700), image("NavigationToolPanel", raycast=True)], children)
    p = "Panel/"
    view = {"type": "CheatModuleView",
            "enableCheats": ref(p + "EnableCheats"), "showQuestionAswhers": ref(p + "ShowAnswers"),
            "showGridWords": ref(p + "ShowGridWords"), "clickToSkipLevel": ref(p + "ClickToSkip"),
            "showEnterWordWords": ref(p + "ShowEnteredWords"), "skipMissionTimer": ref(p + "SkipMissionTimer"),
            "unlockLevel": ref(p + "UnlockLevel"), "unlockLevelLess": ref(p + "UnlockLess"),
            "unlockLevelMore": ref(p + "UnlockMore"), "applyUnlockLevel": ref(p + "ApplyUnlock"),
            "clearSaves": ref(p + "ClearSaves"), "clearContent": ref(p + "ClearContent"), "restart": ref(p + "Restart"),
            "close": ref(p + "Close"), "questionTester": ref(p + "QuestionTester"),
            "adsPanelButton": ref(p + "AdsPanelButton"), "adsPanel": ref(p + "AdsPanel"),
            "adsDeviceId": ref(p + "AdsPanel/DeviceId"), "displayAdsStatus": ref(p + "AdsPanel/DisplayStatus"),
            "preShowInfo": ref(p + "AdsPanel/PreShowInfo"), "adsMode": ref(p + "AdsPanel/AdsMode"),
            "adsModeText": ref(p + "AdsPanel/AdsMode/Label"),
            "achievementsPanelButton": ref(p + "AchievementsPanelButton"), "achievementsPanel": ref(p + "AchievementsPanel"),
            "currentAchievementDropdown": ref(p + "AchievementsPanel/Kind"),
            "currentAchievementText": ref(p + "AchievementsPanel/Kind/Label"),
            "editAchievementGroup": ref(p + "AchievementsPanel/Edit"),
            "currentAchievementProgressText": ref(p + "AchievementsPanel/Edit/Current"),
            "currentAchievementProgressToAddText": ref(p + "AchievementsPanel/Edit/ToAdd"),
            "currentAchievementProgressNewText": ref(p + "AchievementsPanel/Edit/New"),
            "addOneProgress": ref(p + "AchievementsPanel/Edit/AddOne"),
            "addTenProgress": ref(p + "AchievementsPanel/Edit/AddTen"),
            "applyAchievements": ref(p + "AchievementsPanel/Edit/Apply")}
    tree = root("CheatModuleView", 880, [view, {"type": "ClickSoundEmmiter"}], [shade(), panel])
    set_toggle_graphics(tree)
    return tree


def set_toggle_graphics(tree):
    """Each toggle's graphic is its Box/On child, named by its path from the template's root."""
    def walk(n, path):
        for c in n.get("components", []):
            if c.get("type") == "Toggle" and path:
                c["graphic"] = ref(path + "/Box/On")
        for child in n.get("children", []):
            walk(child, (path + "/" if path else "") + child["name"])
    walk(tree, "")


def question_tester():
    bar = node("Bar", [centred(1000, 130, 0, -80, 0.5, 1), image("NavigationToolPanel", raycast=True)], [
        node("Total", [centred(240, 90, -340, 0), text("0/0", 40, YELLOW, bold=True, wrap=False)]),
        tool_button("Less", -130, 0, "-", 90, 90),
        node("Goto", [centred(140, 90, -20, 0), text("1", 40, WHITE, wrap=False)]),
        tool_button("More", 90, 0, "+", 90, 90),
        tool_button("Go", 250, 0, "Go", 160, 90),
        tool_button("Close", 420, 0, "X", 90, 90),
    ])
    return root("QuestionTester", 882, [
        {"type": "QuestionTester", "total": ref("Bar/Total"), "gotoNum": ref("Bar/Goto"), "gotoLess": ref("Bar/Less"),
         "gotoMore": ref("Bar/More"), "gotoButton": ref("Bar/Go"), "close": ref("Bar/Close")}], [bar])


def ads_pre_show():
    rows = [("Scenario", 300), ("AdsType", 200), ("Reach", 100), ("AdsMode", 0), ("Result", -100)]
    card = node("Card", [centred(900, 800), image("NavigationToolPanel", raycast=True)],
                [node(name, [centred(800, 80, 0, y), text("", 40, WHITE, wrap=False)]) for name, y in rows] +
                [tool_button("Ok", 0, -280, "OK")])
    view = {"type": "AdsPreShowView", "ok": ref("Card/Ok")}
    for name, _ in rows:
        view["text" + name] = ref("Card/" + name)
    return root("AdsPreShowView", 890, [view], [shade(), card])


def ads_statuses():
    def light(name, x, caption):
        return node(name, [centred(140, 140, x, 170, 1, 0), image(color="#ffffff")],
                    [node("Label", [centred(140, 40, 0, -95), text(caption, 26, WHITE, wrap=False)])])
    return root("AdsStatusesView", 885, [
        {"type": "AdsStatusesView", "interstitial": ref("Interstitial/Light"), "rewarded": ref("Rewarded/Light"),
         "colorNoVideo": "#ff5a8a", "colorReady": "#5ad17a", "colorNoVideoForcedOn": "#ffa53f",
         "colorReadyForcedOff": "#8a8aff", "timeToDie": 2.5}], [
        node("Interstitial", [fill()], [light("Light", -260, "Interstitial")]),
        node("Rewarded", [fill()], [light("Light", -100, "Rewarded")]),
    ])


def sync_banner():
    def window(name, y):
        return node(name, [centred(1000, 200, 0, y, 0.5, 1), image("NavigationToolPanel")], [
            node("FirstSync", [centred(300, 50, -330, 60)], [node("Label", [fill(), text("First sync", 30, PINK, wrap=False)])]),
            node("Questions", [centred(220, 60, -360, -30), text("", 36, WHITE, wrap=False)]),
            node("Definitions", [centred(220, 60, -120, -30), text("", 36, WHITE, wrap=False)]),
            node("Letters", [centred(220, 60, 120, -30), text("", 36, WHITE, wrap=False)]),
            node("Bombs", [centred(220, 60, 360, -30), text("", 36, WHITE, wrap=False)]),
        ])
    view = {"type": "CheatSyncDataBannerView", "window": ref("Received"), "windowSent": ref("Sent"),
            "hiddenPosY": 200, "shownPosY": -140, "hiddenPosYSent": 200, "shownPosYSent": -140,
            "timeToShowHide": 0.3, "timeToIdle": 2.0}
    for side, suffix in (("Received", ""), ("Sent", "Sent")):
        view["groupFirstSync" + suffix] = ref(side + "/FirstSync")
        for kind in ("Questions", "Definitions", "Letters", "Bombs"):
            view["text" + kind + suffix] = ref(side + "/" + kind)
    return root("CheatSyncDataBannerView", 895, [view], [window("Received", 200), window("Sent", 200)])


VIEWS = {
    "RulesPopupView": rules_popup,
    "QuitConfirmationPopup": quit_confirmation,
    "RateAppView": rate_app,
    "CrossPromoView": cross_promo,
    "PreferencesView": preferences,
    "CheatModuleView": cheat_panel,
    "QuestionTester": question_tester,
    "AdsPreShowView": ads_pre_show,
    "AdsStatusesView": ads_statuses,
    "CheatSyncDataBannerView": sync_banner,
}


def main():
    write_views(VIEWS)


if __name__ == "__main__":
    main()
