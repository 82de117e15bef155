#!/usr/bin/env python3
"""Writes the view templates of the screens laid over every other (assets/views/*.json) at the
1080x1920 reference size: the settings overlay, the safe-area bands, the achievements banner
and popup, and the shop popup. Positions are given from the parent's top-left corner, as in
make_level_views.py, whose small builders are shared here.
"""
from make_level_views import CORAL, INDIGO, YELLOW, WHITE, at, centred, fill, image, localized, node, ref, root, text, write_views


OVERLAY_BUTTON = 120
OVERLAY_GAP = 18
# The buttons of the panel, top to bottom; of the last five, the navigation shows preferences,
# home and back by the screen.
OVERLAY_SWITCHES = [("Sound", "UiSpeakerOff", "UiSpeakerOn"), ("Music", "UiNoteOff", "UiNoteOn")]
OVERLAY_BUTTONS = [("Help", "UiHelp"), ("Review", "UiReview"), ("Preferences", "UiPreferences"),
                   ("Home", "UiHome"), ("Back", "UiBack")]


def top_right(width, height, x=0, y=0):
    """A rect hanging from the top-right corner of its parent, `x` to the left and `y` down."""
    return {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
            "anchoredPosition": [-x, -y], "sizeDelta": [width, height]}


def column_item(height):
    return {"type": "LayoutElement", "preferredSize": [OVERLAY_BUTTON, height]}


def switch(name, off_sprite, on_sprite):
    """A round switch: the off art, covered by the on art (its graphic) while on."""
    return node(name, [centred(OVERLAY_BUTTON, OVERLAY_BUTTON), column_item(OVERLAY_BUTTON),
                       image(off_sprite, raycast=True),
                       {"type": "Toggle", "isOn": True, "graphic": ref(f"Content/Controls/Panel/{name}/On")}],
                [node("On", [fill(), image(on_sprite)])])


SCREEN_BUTTONS = ("Preferences", "Home", "Back")
# Above the routed screens (the main menu and universe selection draw at 100), under the popups.
OVERLAY_ORDER = 110


# Where the gear column hangs from the overlay's content, with its top-right corner at
# `positionShown` from that anchor, and where it slides out to. On most screens it stands at
# the right edge, below their top bar, and slides out through that edge. In the level, whose
# crossword fills the width right under the top bar, it stands in the bar itself, between the
# countdown (centre, 200 wide) and the score (centre + 260 and wider), and slides out upwards.
SIDE_PLACE = {"anchor": [1, 1], "positionShown": [-28, -300], "positionHidden": [OVERLAY_BUTTON + 60, -300]}
HEADER_PLACE = {"anchor": [0.5, 1], "positionShown": [240, -10], "positionHidden": [240, OVERLAY_BUTTON + 60]}


def round_button(name, sprite):
    return node(name, [centred(OVERLAY_BUTTON, OVERLAY_BUTTON), column_item(OVERLAY_BUTTON),
                       image(sprite, raycast=True), {"type": "Button"}], active=name not in SCREEN_BUTTONS)


def settings_module_view():
    panel_height = (len(OVERLAY_SWITCHES) + len(OVERLAY_BUTTONS)) * (OVERLAY_BUTTON + OVERLAY_GAP)
    panel = node("Panel", [
        {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
         "anchoredPosition": [0, -(OVERLAY_BUTTON + OVERLAY_GAP)], "sizeDelta": [OVERLAY_BUTTON, panel_height]},
        {"type": "VerticalLayoutGroup", "spacing": OVERLAY_GAP, "childAlignment": 1,
         "childForceExpandWidth": False, "childForceExpandHeight": False},
        {"type": "AnimationShowSettingsCircle", "playOnEnable": True, "timeToScale": 0.22},
        {"type": "AnimationHideSettingsCircle", "timeToScale": 0.16},
    ], [switch(*s) for s in OVERLAY_SWITCHES] + [round_button(*b) for b in OVERLAY_BUTTONS])
    gear = node("Gear", [
        {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
         "anchoredPosition": [0, 0], "sizeDelta": [OVERLAY_BUTTON, OVERLAY_BUTTON]},
        image("UiGear", raycast=True),
        {"type": "Toggle", "isOn": False, "graphic": ref("Content/Controls/Gear/Open")},
        {"type": "ToggleSceneObjectHelper", "toActivate": [ref("Content/Controls/Panel")]},
    ], [node("Open", [fill(), image("UiGearOpen")])])
    controls = node("Controls", [top_right(OVERLAY_BUTTON, OVERLAY_BUTTON + OVERLAY_GAP + panel_height, 28, 300)],
                    [gear, panel])
    content = node("Content", [fill(), {"type": "SafeAreaContent"}], [controls])
    view = {"type": "SettingsModuleView", "sound": ref("Content/Controls/Panel/Sound"),
            "music": ref("Content/Controls/Panel/Music"), "help": ref("Content/Controls/Panel/Help"),
            "review": ref("Content/Controls/Panel/Review"), "preferences": ref("Content/Controls/Panel/Preferences"),
            "home": ref("Content/Controls/Panel/Home"), "back": ref("Content/Controls/Panel/Back"),
            "openSettings": ref("Content/Controls/Gear"), "sidePlace": SIDE_PLACE, "headerPlace": HEADER_PLACE}
    animation = {"type": "AnimationCanvasOverlaySettings", "backgroundImage": ref("Content/Controls/Gear"),
                 "buttonRoot": ref("Content/Controls"), "positionShown": SIDE_PLACE["positionShown"],
                 "positionHidden": SIDE_PLACE["positionHidden"], "timeToShow": 0.3, "timeToHide": 0.2}
    # The switches click through the module once their value is stored; the emitter clicks
    # the gear and the buttons only.
    clicks = {"type": "ClickSoundEmmiter", "buttons": [ref(f"Content/Controls/Panel/{b}") for b, _ in OVERLAY_BUTTONS],
              "toggles": [ref("Content/Controls/Gear")]}
    return root("SettingsModuleView", OVERLAY_ORDER, [view, animation, clicks], [content])


def safe_area_module_view():
    def band(name, anchor_min, anchor_max):
        return node(name, [{"type": "RectTransform", "anchorMin": anchor_min, "anchorMax": anchor_max,
                            "offsetMin": [0, 0], "offsetMax": [0, 0]}, image(None, color=INDIGO)])
    return root("SafeAreaModuleView", 980, [{"type": "SafeAreaModuleView", "topCutout": ref("TopCutout"),
                                             "bottomCutout": ref("BottomCutout")}],
                [band("TopCutout", [0, 1], [1, 1]), band("BottomCutout", [0, 0], [1, 0])])


SHADE = "#120a2cd8"
# The achievements of the shipped catalogue: the list's template holds one row for each.
ACHIEVEMENT_ROWS = 14
ROW_HEIGHT = 180


def stretch(left, bottom, right, top):
    """A rect filling its parent, inset by the four margins."""
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "offsetMin": [left, bottom], "offsetMax": [-right, -top]}


def top_left(width, height, x, y):
    """A rect hanging from the top-left corner of its parent, `x` to the right and `y` down."""
    return {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
            "anchoredPosition": [x, -y], "sizeDelta": [width, height]}


def top_centre(width, height, y, x=0):
    return {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
            "anchoredPosition": [x, -y], "sizeDelta": [width, height]}


def button(name, sprite, rect, active=True):
    return node(name, [rect, image(sprite, raycast=True), {"type": "Button"}], active=active)


def label(name, rect, key, size, color=WHITE, bold=True, align=4, wrap=False):
    return node(name, [rect, text("", size=size, color=color, bold=bold, align=align, wrap=wrap), localized(key)])


def achievement_banner_view():
    window = node("Window", [top_centre(960, 220, 0), image("UiRibbon")], [
        node("Medal", [at(150, 100, 112, 128), image("UiMedalGold")]),
        node("Text", [at(520, 98, 600, 130), text("", size=42, color=WHITE, bold=True, wrap=True)]),
    ])
    content = node("Content", [fill(), {"type": "SafeAreaContent"}], [window])
    view = {"type": "AchievementBannerView", "window": ref("Content/Window"), "description": ref("Content/Window/Text"),
            "hiddenPosY": 240, "shownPosY": -90, "timeToShowHide": 0.45, "timeToIdle": 2.2}
    return root("AchievementBannerView", 960, [view], [content])


def achievement_row(name, prefix, active=True):
    """One line of the list: the medal, the title and the condition; `prefix` is its path."""
    element = {"type": "AchievementMenuElement", "title": ref(prefix + "Title"),
               "description": ref(prefix + "Condition"), "mark": ref(prefix + "Mark")}
    return node(name, [top_left(880, ROW_HEIGHT, 0, 0),
                       {"type": "LayoutElement", "preferredSize": [880, ROW_HEIGHT]},
                       image("UiRow"), element], [
        node("Mark", [at(100, 84, 112, 128), image("UiMedalOutline")]),
        node("Title", [at(520, 58, 640, 64), text("", size=44, color=INDIGO, bold=True, align=3)]),
        node("Condition", [at(520, 124, 640, 70), text("", size=32, color=INDIGO, align=3, wrap=True)]),
    ], active=active)


def achievements_popup_view():
    rows_path = "Window/Scroll/Viewport/Rows/"
    rows = [achievement_row(f"Row{i:02d}", f"{rows_path}Row{i:02d}/") for i in range(ACHIEVEMENT_ROWS)]
    rows_height = ACHIEVEMENT_ROWS * ROW_HEIGHT + (ACHIEVEMENT_ROWS - 1) * 20 + 40
    scroll = node("Scroll", [stretch(50, 60, 50, 230),
                             {"type": "ScrollRect", "content": ref(rows_path[:-1]), "viewport": ref("Window/Scroll/Viewport"),
                              "horizontal": False, "vertical": True}], [
        node("Viewport", [fill(), {"type": "RectMask2D"}, image(None, raycast=True, color="#00000000")], [
            node("Rows", [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                           "anchoredPosition": [0, 0], "sizeDelta": [0, rows_height]},
                          {"type": "VerticalLayoutGroup", "spacing": 20, "padding": [0, 0, 20, 20], "childAlignment": 1,
                           "childControlWidth": True, "childControlHeight": False,
                           "childForceExpandWidth": True, "childForceExpandHeight": False}], rows)])])
    window = node("Window", [stretch(50, 150, 50, 230), image("UiFrame", raycast=True)], [
        node("Medal", [top_centre(112, 128, -40), image("UiMedalGold")]),
        label("Title", top_centre(700, 90, 100), "POPUP_EXPLOITS_TITLE", 68, color=YELLOW),
        button("Back", "UiBack", top_left(120, 120, 40, 80)),
        scroll,
        achievement_row("RowTemplate", "Window/RowTemplate/", active=False),
    ])
    view = {"type": "AchievementsPopupView", "backButton": ref("Window/Back"), "menuElements": ref(rows_path[:-1]),
            "rowTemplate": ref("Window/RowTemplate"), "spriteAchieved": {"asset": "UiMedalGold"},
            "spriteNotAchieved": {"asset": "UiMedalOutline"}}
    animation = {"type": "AnimationCanvasPopupAchievements", "windowRoot": ref("Window"),
                 "vOffsetsShown": [230, 150], "vOffsetsHidden": [2150, -1770], "timeToShow": 0.4, "timeToHide": 0.25}
    clicks = {"type": "ClickSoundEmmiter", "buttons": [ref("Window/Back")]}
    shade = node("Shade", [fill(), image(None, raycast=True, color=SHADE)])
    return root("AchievementsPopupView", 520, [view, animation, clicks], [shade, window])


# The shop's pages: the catalogue items each one lists, in order (a promotion right after the
# item it replaces, so it takes that place when the promotions swap it in).
SHOP_PAGES = [
    ("Questions", 1, "UiHeaderQuestions", "POPUP_SHOP_PAGE_QUESTIONS",
     ["questions_30", "questions_80", "questions_80_promo", "questions_200"]),
    ("Bonuses", 0, "UiHeaderBonuses", "POPUP_SHOP_PAGE_BONUSES",
     ["bonus_bomb", "bonus_letter", "bonus_definition", "bonus_all", "bonus_all_promo"]),
]
ENTRY_HEIGHT = 210


def shop_entry(key, path, questions):
    """One entry in its holder: the icon (or the four bonus icons), the title, the description,
    the amount and the promotion badge; `path` is the holder's path from the root."""
    e = path + "/Entry/"
    icons = [node("Icon", [at(110, 105, 150, 150), image("UiIconQuestions")])] if questions else [
        node("IconBomb", [at(110, 105, 140, 140), image("LevelBonusBomb")], active=False),
        node("IconLetter", [at(110, 105, 140, 140), image("LevelBonusLetter")], active=False),
        node("IconDefinition", [at(110, 105, 140, 140), image("LevelBonusDefinition")], active=False),
        node("IconMultibonus", [at(110, 105, 150, 150), image("UiIconMultibonus")], active=False),
    ]
    if questions:
        amount = node("Amount", [at(770, 105, 170, 80), text("", size=68, color=CORAL, bold=True)])
        amount_refs = [ref(e + "Amount")]
    else:
        amount = node("GroupAmount", [at(770, 105, 150, 96), image("LevelPill")], [
            node("Amount", [fill(), text("", size=48, color=WHITE, bold=True)])])
        amount_refs = [ref(e + "GroupAmount/Amount")]
    # On the entry's top-right corner, clear of the amount below it, its word inside the star.
    badge = node("Promo", [at(834, 4, 104, 104), image("UiPromoBadge")], [
        label("Label", fill(), "POPUP_SHOP_PROMO_BADGE", 21)], active=False)
    entry = {"type": "ShopPopupViewItem", "item": key, "title": ref(e + "Title"), "description": ref(e + "Description"),
             "amountTexts": amount_refs, "promo": [ref(e + "Promo")], "button": ref(path + "/Entry")}
    if not questions:
        entry.update({"iconBomb": ref(e + "IconBomb"), "iconLetter": ref(e + "IconLetter"),
                      "iconDefinition": ref(e + "IconDefinition"), "iconMultibonus": ref(e + "IconMultibonus"),
                      "groupAmount": ref(e + "GroupAmount")})
    body = node("Entry", [fill(), image("UiRow", raycast=True), {"type": "Button"}, entry], icons + [
        node("Title", [at(450, 66, 430, 64), text("", size=44, color=INDIGO, bold=True, align=3)]),
        node("Description", [at(450, 136, 430, 76), text("", size=32, color=INDIGO, align=3, wrap=True)]),
        amount, badge])
    return node(path.rsplit("/", 1)[1], [top_left(880, ENTRY_HEIGHT, 0, 0),
                                         {"type": "LayoutElement", "preferredSize": [880, ENTRY_HEIGHT]}], [body])


def shop_page(name, keys, header, title_key):
    page = f"Window/Page{name}"
    content = page + "/Scroll/Viewport/Content"
    holders = [shop_entry(key, f"{content}/{key}", name == "Questions") for key in keys]
    height = len(keys) * ENTRY_HEIGHT + (len(keys) - 1) * 24 + 40
    scroll = node("Scroll", [stretch(0, 0, 0, 330),
                             {"type": "ScrollRect", "content": ref(content), "viewport": ref(page + "/Scroll/Viewport"),
                              "horizontal": False, "vertical": True}], [
        node("Viewport", [fill(), {"type": "RectMask2D"}, image(None, raycast=True, color="#00000000")], [
            node("Content", [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                              "anchoredPosition": [0, 0], "sizeDelta": [0, height]},
                             {"type": "VerticalLayoutGroup", "spacing": 24, "padding": [0, 0, 20, 20], "childAlignment": 1,
                              "childControlWidth": True, "childControlHeight": False,
                              "childForceExpandWidth": True, "childForceExpandHeight": False}], holders)])])
    header_node = node("Header", [top_centre(840, 300, 0), image(header)], [
        node("Name", [{"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0.5],
                       "anchoredPosition": [0, 0], "sizeDelta": [360, 80]}, image("LevelPill")], [
            label("Label", fill(), title_key, 44)])])
    return node(f"Page{name}", [stretch(30, 40, 30, 190), {"type": "CanvasGroup"}], [header_node, scroll])


def shop_popup_view():
    pages = [shop_page(name, keys, header, key) for name, _, header, key, keys in SHOP_PAGES]
    categories = [{"name": category, "image": ref(f"Window/Page{name}/Header"), "page": ref(f"Window/Page{name}"),
                   "alphaGroup": ref(f"Window/Page{name}"), "content": ref(f"Window/Page{name}/Scroll/Viewport/Content"),
                   "scrollRect": ref(f"Window/Page{name}/Scroll")} for name, category, _, _, _ in SHOP_PAGES]
    loader = node("Loader", [centred(600, 400, 0, 0)], [
        node("Spinner", [centred(160, 160, 0, 60), image("UiLoader")]),
        label("Label", centred(600, 80, 0, -90), "POPUP_SHOP_LOADING", 42)], active=False)
    swipe = node("Swipe", [top_centre(880, 320, 190), image(None, raycast=True, color="#00000000"),
                           {"type": "EventTrigger", "entries": [5]}])
    window = node("Window", [stretch(40, 140, 40, 200), image("UiFrame", raycast=True)], [
        label("Title", top_centre(600, 90, 60), "POPUP_SHOP_HEADER", 68, color=YELLOW),
        button("Back", "UiBack", top_left(120, 120, 40, 40)),
        swipe] + pages + [
        button("Prev", "UiArrowLeft", top_left(110, 110, 20, 330)),
        button("Next", "UiArrowRight", {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                        "anchoredPosition": [-20, -330], "sizeDelta": [110, 110]}),
        loader])
    view = {"type": "ShopPopupView", "categories": categories, "prev": ref("Window/Prev"), "next": ref("Window/Next"),
            "swipeTrigger": ref("Window/Swipe"), "backButton": ref("Window/Back"), "loader": ref("Window/Loader")}
    animation = {"type": "AnimationCanvasPopupShop", "windowRoot": ref("Window"),
                 "positionShown": [0, 0], "positionHidden": [0, -2000], "timeToShow": 0.4, "timeToHide": 0.25}
    clicks = {"type": "ClickSoundEmmiter"}
    shade = node("Shade", [fill(), image(None, raycast=True, color=SHADE)])
    return root("ShopPopupView", 520, [view, animation, clicks], [shade, window])


VIEWS = {"SettingsModuleView": settings_module_view, "SafeAreaModuleView": safe_area_module_view,
         "AchievementBannerView": achievement_banner_view, "AchievementsPopupView": achievements_popup_view, "ShopPopupView": shop_popup_view}


def main():
    write_views(VIEWS)


if __name__ == "__main__":
    main()
