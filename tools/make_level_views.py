#!/usr/bin/env python3
"""Writes the level screen's view templates (assets/views/*.json) at the 1080x1920 reference
size: the top bar, the crossword, its cell, the word row, the keyboard, the question card, the
finishing-move offer, the step-2 letter picker and its extra-time offer.

The crossword's 72 cells and the keyboard's 26 keys are many alike objects, so they are
generated here rather than written by hand. Positions are given from the screen's top-left
corner at the reference size. Inside a parent of fixed size an element is anchored at the
parent's top-left (`at`). On the screen itself the canvas can be wider or taller than the
reference: the screen's elements are anchored at its top centre (`top`), what the player types
on at the bottom centre of the safe area (`bottom`), and the bands as wide as the reference
stretch across (`band` at the top, `tray` on the bottom edge), so that a tablet shows the layout
in the middle and a tall phone keeps the keyboard on the bottom edge, above its home bar.
"""
import json
import os

INDIGO = "#2b1b5e"
YELLOW = "#ffd23f"
CORAL = "#ff6f59"
WHITE = "#ffffff"
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "assets", "views")

GRID_COLUMNS, GRID_LINES = 9, 8
CELL, GAP = 108, 8
KEY_ROWS = ["AZERTYUIOP", "QSDFGHJKLM", "WXCVBN"]
PICKER_CARDS = 10
REFERENCE_W, REFERENCE_H = 1080, 1920


def at(cx, cy, w, h, pivot=None):
    """A rect centred on (cx, cy) from the top-left of the parent."""
    rect = {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
            "anchoredPosition": [cx, -cy], "sizeDelta": [w, h]}
    if pivot:
        rect["pivot"] = pivot
    return rect


def top_position(cx, cy):
    """The anchored position of a point (cx, cy) of the reference screen, from its top centre."""
    return [cx - REFERENCE_W // 2, -cy]


def bottom_position(cx, cy):
    """The anchored position of a point (cx, cy) of the reference screen, from its bottom centre."""
    return [cx - REFERENCE_W // 2, REFERENCE_H - cy]


def top(cx, cy, w, h, pivot=None):
    """A rect centred on (cx, cy) of the reference screen, kept at the middle of a wider one."""
    rect = at(cx, cy, w, h, pivot)
    rect.update(anchorMin=[0.5, 1], anchorMax=[0.5, 1], anchoredPosition=top_position(cx, cy))
    return rect


def bottom(cx, cy, w, h):
    """A rect centred on (cx, cy) of the reference screen, kept at the bottom of a taller one."""
    return {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
            "anchoredPosition": bottom_position(cx, cy), "sizeDelta": [w, h]}


def band(cy, h):
    """A band across the whole screen, centred at height cy of the reference screen and
    anchored at its top edge."""
    return {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
            "anchoredPosition": top_position(REFERENCE_W // 2, cy), "sizeDelta": [0, h]}


def tray(cy, h):
    """A tray across the whole screen whose bottom is the screen's bottom edge (cy, h: its
    centre and height on the reference screen). It grows upwards by the home bar's height,
    its content anchored at its top: the tray reaches under the bar, the keys stay above it."""
    assert cy + h / 2 == REFERENCE_H
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
            "anchoredPosition": [0, 0], "sizeDelta": [0, h]}


def tray_position(cy, h):
    """The anchored position of a `tray` whose centre would be at height cy of the reference
    screen (below the screen when it is hidden)."""
    return [0, REFERENCE_H - cy - h // 2]


def safe_area(children):
    """The screen's safe area, away from the cut-out and the home bar: what is anchored at its
    bottom stays above the bar."""
    return node("Content", [fill(), {"type": "SafeAreaContent"}], children)


def fill():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]}


def centred(w, h, x=0, y=0):
    return {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
            "anchoredPosition": [x, y], "sizeDelta": [w, h]}


def image(sprite, raycast=False, color=None):
    c = {"type": "Image", "raycastTarget": raycast}
    if sprite:
        c["sprite"] = {"asset": sprite}
    if color:
        c["color"] = color
    return c


def text(value="", size=48, color=INDIGO, bold=False, align=4, wrap=False):
    c = {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}
    if bold:
        c["bold"] = True
    if wrap:
        c["wordWrapping"] = True
    return c


def localized(key):
    return {"type": "LocalizeText", "fieldKey": key}


def node(name, components, children=None, active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    n["components"] = components
    if children:
        n["children"] = children
    return n


def ref(path):
    return {"ref": path}


def root(name, sorting, components, children):
    return {"name": name,
            "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": sorting},
                           {"type": "CanvasScaler", "scaleWithScreenSize": True, "referenceResolution": [1080, 1920],
                            "matchWidthOrHeight": 0.5, "screenMatchMode": 1}] + components,
            "children": children}


def sparkle():
    return node("Sparkle", [centred(104, 104),
                            {"type": "ParticleSystem", "sprite": {"asset": "LevelSparkle"}, "duration": 0.6,
                             "loop": False, "burstCount": 10, "emissionRate": 8, "startLifetime": 0.9,
                             "startSpeed": [60, 160], "startSize": [22, 40], "shapeRadius": 30,
                             "angularSpeedMax": 180, "endAlpha": 0, "endSize": 0.3, "sortingOrder": 5}],
                active=False)


def cell(name, size=104, prefix=""):
    """A grid cell: its body (tile, veil, highlight, letter) and its sparkle. References are paths
    from the template's root, so a cell inside a view names its own place (`prefix`)."""
    p = prefix
    body = node("Body", [fill(), image("LevelCell", raycast=True)], [
        node("Filter", [fill(), image("LevelCellFilter", raycast=True)]),
        node("Highlight", [fill(), image("LevelCellHighlight")], active=False),
        node("Letter", [fill(), text("", size=int(size * 0.66), color=INDIGO, bold=True)]),
    ])
    return node(name, [centred(size, size),
                       {"type": "GridViewLetter", "container": ref(p + "Body"), "highlight": ref(p + "Body/Highlight"),
                        "filter": ref(p + "Body/Filter"), "label": ref(p + "Body/Letter"), "ps": ref(p + "Sparkle")}],
                [body, sparkle()])


def grid_view():
    cells = [cell(f"Cell{i:02d}", prefix=f"Crossword/Cells/Cell{i:02d}/") for i in range(GRID_COLUMNS * GRID_LINES)]
    width = GRID_COLUMNS * CELL + (GRID_COLUMNS - 1) * GAP
    height = GRID_LINES * CELL + (GRID_LINES - 1) * GAP
    # Anchored at the top centre: the slide-in ends at anchored x 0.
    crossword = node("Crossword", [{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                    "anchoredPosition": [0, -790], "sizeDelta": [width, height]}], [
        node("Cells", [fill(), {"type": "GridLayoutGroup", "cellSize": [CELL, CELL], "spacing": [GAP, GAP],
                                "constraint": 1, "constraintCount": GRID_COLUMNS}], cells)])
    vexo = node("Vexo", [top(540, 1330, 380, 200), image("LevelVexoButton", raycast=True), {"type": "Button"},
                         {"type": "AnimationShowHideVexoButton", "positionShown": top_position(540, 1330),
                          "positionHidden": top_position(540, 2250), "timeToShow": 0.35, "timeToHide": 0.3}],
                [node("Label", [centred(300, 120, 0, 4), text("", 76, INDIGO, bold=True), localized("LEVEL_VEXO_BUTTON")])],
                active=False)
    hint = node("Hint", [fill(), {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False}], [
        node("Finger", [top(540, 790, 120, 150, pivot=[0.38, 0.95]), image("LevelFinger")])])
    view = {"type": "GridView", "letters": [ref(f"Crossword/Cells/Cell{i:02d}") for i in range(len(cells))],
            "vexo": ref("Vexo"), "vexoAnimation": ref("Vexo"), "groupGridAnimation": ref("KeptWord"),
            "groupCrossword": ref("Crossword"), "hintGroup": ref("Hint"), "finger": ref("Hint/Finger"),
            "lettersWidth": GRID_COLUMNS, "lettersHeight": GRID_LINES}
    return root("GridView", 0, [view, {"type": "ClickSoundEmmiter"}], [
        node("Background", [fill(), image("LevelBackground")]),
        crossword,
        node("KeptWord", [top(540, 790, 1040, 120)]),
        hint,
        vexo,
    ])


def grid_view_letter():
    c = cell("GridViewLetter")
    c["components"][0] = {"type": "RectTransform", "sizeDelta": [104, 104]}
    return c


def enter_word_view():
    view = {"type": "EnterWordView", "definitionObj": ref("Content/Definition"), "definitionPanel": ref("Content/Definition"),
            "definitionHiddenX": -1100, "definitionShownX": 0, "definitionShowTime": 0.4,
            "definitionDescription": ref("Content/Definition/Text"), "cheatWord": ref("Content/CheatWord"),
            "container": ref("Content/Row/Cells")}
    definition = node("Definition", [{"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
                                      "anchoredPosition": [-1100, REFERENCE_H - 1205], "sizeDelta": [1000, 150]},
                                     image("LevelDefinitionPanel")],
                      [node("Text", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                      "offsetMin": [50, 12], "offsetMax": [-30, -12]},
                                     text("", 40, INDIGO, wrap=True, align=3)])], active=False)
    row = node("Row", [bottom(540, 1370, 1060, 140), image("LevelWordRow")], [
        node("Cells", [fill(), {"type": "HorizontalLayoutGroup", "childAlignment": 4, "spacing": 4,
                                "childControlWidth": False, "childControlHeight": False,
                                "childForceExpandWidth": False, "childForceExpandHeight": False}])])
    return root("EnterWordView", 22, [view], [
        safe_area([definition, row, node("CheatWord", [bottom(540, 1300, 10, 10), text("", 10)], active=False)])])


def key(letter, cx, cy):
    p = f"Panel/Keys/Key{letter}"
    # The face is the key's one image (and what a tap hits): a second image under it would only
    # be drawn over.
    return node(f"Key{letter}", [top(cx, cy, 96, 124), {"type": "Button", "targetGraphic": ref(p + "/Face")},
                                 {"type": "KeyboardViewKey", "keyText": ref(p + "/Face/Label"), "button": ref(p),
                                  "image": ref(p + "/Face"), "spriteBlownUpA": {"asset": "LevelKeyBlowupFlash"},
                                  "spriteBlownUpB": {"asset": "LevelKeyBlownup"}, "psBlowUp": ref(p + "/Sparks")}],
                [node("Face", [fill(), image("LevelKeyIdle", raycast=True)], [
                    node("Label", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                    "offsetMin": [0, 12], "offsetMax": [0, 0]}, text(letter, 62, INDIGO, bold=True)])]),
                 node("Sparks", [centred(96, 124), {"type": "ParticleSystem", "sprite": {"asset": "LevelSpark"},
                                                    "duration": 0.3, "burstCount": 14, "emissionRate": 0,
                                                    "startLifetime": 0.6, "startSpeed": [150, 420],
                                                    "startSize": [16, 30], "gravity": 500, "endAlpha": 0,
                                                    "sortingOrder": 5}])])


def keyboard_view():
    keys = []
    for r, row in enumerate(KEY_ROWS):
        first = 540 - (len(row) - 1) * 108 / 2
        for i, letter in enumerate(row):
            keys.append((letter, first + i * 108, 1545 + r * 140))
    key_nodes = [key(letter, x, y - 1450) for letter, x, y in keys]
    controls = node("Controls", [fill()], [
        node("Cancel", [top(105, 1825 - 1450, 150, 124), image("LevelButtonCancel", raycast=True), {"type": "Button"}]),
        node("Submit", [top(975, 1825 - 1450, 150, 124), image("LevelButtonSubmit", raycast=True), {"type": "Button"}]),
        node("Skip", [top(975, 1825 - 1450, 150, 124), image("LevelButtonSkip", raycast=True), {"type": "Button"}],
             active=False),
    ])
    # The tray spans the screen on its bottom edge; the keys keep to its middle.
    panel = node("Panel", [tray(1685, 470), image("LevelTray", raycast=True), {"type": "CanvasGroup"},
                           {"type": "SafeAreaKeyboard"}],
                 [node("Keys", [fill()], key_nodes), controls])
    sprites = [{"state": 0, "sprite": {"asset": "LevelKeyIdle"}}, {"state": 1, "sprite": {"asset": "LevelKeyCorrect"}},
               {"state": 2, "sprite": {"asset": "LevelKeyIncorrect"}}, {"state": 3, "sprite": {"asset": "LevelKeyDisabled"}},
               {"state": 4, "sprite": {"asset": "LevelKeyBlownup"}}]
    view = {"type": "KeyboardView", "keys": [ref(f"Panel/Keys/Key{letter}") for letter, _, _ in keys],
            "keySprites": sprites, "groupControlButtons": ref("Panel/Controls"),
            "cancel": ref("Panel/Controls/Cancel"), "submit": ref("Panel/Controls/Submit"),
            "skip": ref("Panel/Controls/Skip")}
    animation = {"type": "AnimationCanvasPopupKeyboard", "root": ref("Panel"), "positionShown": tray_position(1685, 470),
                 "positionHidden": tray_position(2420, 470), "timeToShow": 0.3, "timeToHide": 0.25,
                 "interactableGroup": ref("Panel")}
    return root("KeyboardView", 25, [view, animation, {"type": "ClickSoundEmmiter"}], [panel])


def question_view():
    card = node("Card", [bottom(540, 1225, 980, 420), image("LevelQuestionCard", raycast=True)], [
        node("Category", [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                           "anchoredPosition": [0, -46], "sizeDelta": [-80, 80]},
                          text("", 40, INDIGO, bold=True),
                          # The card fills it itself, the template's text standing for a question
                          # without a category.
                          {"type": "LocalizeText", "fieldKey": "LEVEL_QUESTION_CATEGORY", "autoApply": False}]),
        node("Question", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                           "offsetMin": [50, 100], "offsetMax": [-50, -100]},
                          text("", 46, INDIGO, bold=True, wrap=True)]),
        node("Answer", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0],
                         "anchoredPosition": [0, 55], "sizeDelta": [-80, 80]},
                        text("", 40, CORAL, bold=True, wrap=True)], active=False),
    ])
    view = {"type": "QuestionView", "category": ref("Content/Card/Category"), "question": ref("Content/Card/Question"),
            "answerObject": ref("Content/Card/Answer"), "answer": ref("Content/Card/Answer")}
    animation = {"type": "AnimationCanvasPopupQuestion", "root": ref("Content/Card"), "positionInitial": bottom_position(-600, 1225),
                 "positionShown": bottom_position(540, 1225), "positionHidden": bottom_position(1700, 1225), "timeToShow": 0.35,
                 "timeToHide": 0.3}
    return root("QuestionView", 30, [view, animation], [safe_area([card])])


def bonus(name, cx, sprite):
    p = f"Bar/{name}/"
    return node(name, [top(cx, 210, 124, 124), {"type": "TopViewBonus", "button": ref(p + "Button"),
                                              "text": ref(p + "Button/Badge/Amount"),
                                              "amountGroup": ref(p + "Button/Badge"), "showHide": ref(p + "Button")}], [
        node("Button", [centred(124, 124), image(sprite, raycast=True), {"type": "Button"},
                        {"type": "AnimationShowHideGameplayTopItem", "positionShown": [0, 0],
                         "positionHidden": [0, 420], "timeToShow": 0.25, "timeToHide": 0.2}], [
            node("Badge", [centred(56, 56, 44, -44), image("LevelBadge")], [
                node("Amount", [fill(), text("0", 32, WHITE, bold=True)])])])], )


def top_view():
    timer = node("Timer", [top(540, 112, 200, 200),
                           {"type": "AnimationShowHideGameplayTopItem", "positionShown": top_position(540, 112),
                            "positionHidden": top_position(540, -220), "timeToShow": 0.3, "timeToHide": 0.25}], [
        node("Halo", [centred(260, 260), image("LevelHalo")]),
        node("Dial", [centred(180, 180), image("LevelTimer")], [
            node("Seconds", [centred(160, 120, 0, -4), text("", 76, INDIGO, bold=True)])]),
    ])
    step1 = node("Step1", [top(250, 212, 440, 84), image("LevelPill")], [
        node("Label", [fill(), text("", 26, WHITE, bold=True), localized("LEVEL_STEP1_PANEL")])], active=False)
    step2 = node("Step2", [top(250, 212, 440, 84), image("LevelPill")], [
        node("Caption", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1],
                          "anchoredPosition": [70, 0], "sizeDelta": [120, 0]},
                         text("", 28, YELLOW, bold=True), localized("LEVEL_STEP2_THEME")]),
        node("Theme", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                        "offsetMin": [130, 0], "offsetMax": [-20, 0]}, text("", 32, WHITE, bold=True)])], active=False)
    hint = node("Hint", [top(540, 350, 1000, 110), {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False},
                         image("LevelPanel")], [
        node("Text", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                       "offsetMin": [30, 6], "offsetMax": [-30, -6]}, text("", 38, WHITE, bold=True, wrap=True)])])
    confetti = node("Confetti", [fill(), {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False}], [
        node("Burst", [top(540, -40, 10, 10),
                       {"type": "ParticleSystem", "sprite": {"asset": "LevelConfetti"}, "duration": 1.6,
                        "loop": False, "burstCount": 60, "emissionRate": 70, "startLifetime": 3.2,
                        "startSpeed": [250, 700], "startSize": [18, 34], "gravity": 420, "shapeRadius": 480,
                        "spreadDegrees": 120, "startRotationMax": 180, "angularSpeedMax": 360, "endAlpha": 0.6,
                        "palette": [YELLOW, CORAL, WHITE, "#5a47a8"], "maxParticles": 400}], active=False)])
    view = {"type": "TopView", "step1View": ref("Bar/Step1"), "step2View": ref("Bar/Step2"),
            "step2ThemeText": ref("Bar/Step2/Theme"), "points": ref("Bar/Score/Points"), "timer": ref("Bar/Timer/Dial/Seconds"),
            "level": ref("Bar/Level/Label"), "showHideTimer": ref("Bar/Timer"), "timerAnimation": ref("Bar/Timer"),
            "definition": ref("Bar/Definition"), "letter": ref("Bar/Letter"), "bomb": ref("Bar/Bomb"),
            "confettiGroup": ref("Confetti"), "confettiPs": ref("Confetti/Burst"), "hintGroup": ref("Hint"),
            "hintText": ref("Hint/Text")}
    bar = node("Bar", [fill()], [
        node("Band", [band(145, 300), image("LevelTopbar", raycast=True)]),
        node("Level", [top(160, 70, 240, 84), image("LevelPill")], [node("Label", [fill(), text("", 44, YELLOW, bold=True)])]),
        node("Score", [top(920, 70, 240, 84), image("LevelPill")], [node("Points", [fill(), text("0", 48, WHITE, bold=True)])]),
        step1, step2,
        bonus("Definition", 690, "LevelBonusDefinition"),
        bonus("Letter", 830, "LevelBonusLetter"),
        bonus("Bomb", 970, "LevelBonusBomb"),
        timer,
    ])
    anim = [c for c in timer["components"] if c["type"] == "AnimationShowHideGameplayTopItem"]
    timer["components"].append({"type": "AnimationGameplayTimer", "timerObj": ref("Bar/Timer/Dial"), "anchorPosNormal": [0, 0],
                                "rotationNormal": -6, "scaleNormal": 1.0, "anchorPosTilted": [0, 0],
                                "rotationTilted": 6, "scaleTilted": 1.08, "haloImage": ref("Bar/Timer/Halo")})
    assert anim
    return root("TopView", 20, [view, {"type": "ClickSoundEmmiter"}], [bar, hint, confetti])


def vexo_popup():
    view = {"type": "VexoButtonPopupView", "vexo": ref("Vexo"), "cancel": ref("Backdrop"), "vexoAnimation": ref("Vexo")}
    return root("VexoButtonPopupView", 40, [view, {"type": "ClickSoundEmmiter"}], [
        node("Backdrop", [fill(), image(None, raycast=True, color="#1b104080"), {"type": "Button"}]),
        node("Vexo", [top(540, 2250, 380, 200), image("LevelVexoButton", raycast=True), {"type": "Button"},
                      {"type": "AnimationShowHideVexoButton", "positionShown": top_position(540, 1330),
                       "positionHidden": top_position(540, 2250), "timeToShow": 0.35, "timeToHide": 0.3}],
             [node("Label", [centred(300, 120, 0, 4), text("", 76, INDIGO, bold=True), localized("LEVEL_VEXO_BUTTON")])]),
    ])


def letter_select_view():
    cards = []
    for i in range(PICKER_CARDS):
        x = 140 + (i % 5) * 200
        y = 240 + (i // 5) * 250
        p = f"Panel/Cards/Card{i}/"
        cards.append(node(f"Card{i}", [top(x, y, 170, 220), {"type": "LetterSelectViewLetter", "button": ref(p + "Back"),
                                                            "openedObj": ref(p + "Front"),
                                                            "text": ref(p + "Front/Letter")}], [
            node("Back", [fill(), image("LevelPickerBack", raycast=True), {"type": "Button"}]),
            node("Front", [fill(), image("LevelPickerFront")], [node("Letter", [fill(), text("", 110, INDIGO, bold=True)])],
                 active=False)]))
    # Like the keyboard's tray: across the bottom edge, its content in the middle.
    panel = node("Panel", [tray(1560, 720), image("LevelTray", raycast=True), {"type": "SafeAreaKeyboard"}], [
        node("Title", [top(540, 80, 1000, 90), text("", 40, WHITE, bold=True, wrap=True), localized("LEVEL_LETTER_SELECT_TITLE")]),
        node("Cards", [fill()], cards),
        node("Random", [top(540, 640, 420, 120), image("LevelPickerRandom", raycast=True), {"type": "Button"}], [
            node("Label", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [90, 6],
                            "offsetMax": [-20, 0]}, text("", 46, WHITE, bold=True), localized("LEVEL_LETTER_SELECT_RANDOM")])]),
    ])
    view = {"type": "LetterSelectView", "letterButtons": [ref(f"Panel/Cards/Card{i}") for i in range(PICKER_CARDS)],
            "cancel": ref("Panel/Random")}
    animation = {"type": "AnimationCanvasLetterSelectView", "mainWindow": ref("Panel"), "timeToHide": 0.3,
                 "positionShown": tray_position(1560, 720), "positionHidden": tray_position(2700, 720)}
    # The choice comes before the grid is spawned: the picker brings the level's backdrop,
    # below the top bar.
    return root("LetterSelectView", 30, [view, animation, {"type": "ClickSoundEmmiter"}],
                [node("Background", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                      "offsetMin": [0, 0], "offsetMax": [0, -290]},
                                     image("LevelBackground")]), panel])


def step2_timeout_view():
    def button(name, y, sprite, key, color):
        label = {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                 "offsetMin": [130 if key is None else 20, 8], "offsetMax": [-20, 0]}
        return node(name, [top(540, y, 620, 130), image(sprite, raycast=True), {"type": "Button"}], [
            node("Label", [label, text("", 36, color, bold=True)] + ([localized(key)] if key else []))], active=False)
    bubble = node("Bubble", [top(540, 820, 980, 470), image("LevelQuestionCard")], [
        node("Title", [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                        "anchoredPosition": [0, -46], "sizeDelta": [-80, 80]},
                       text("", 40, INDIGO, bold=True), localized("LEVEL_TIMEOUT_TITLE")]),
        node("Offer", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [50, 60],
                        "offsetMax": [-50, -110]}, text("", 46, INDIGO, bold=True, wrap=True), localized("LEVEL_TIMEOUT_OFFER")]),
        node("Thanks", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [50, 60],
                         "offsetMax": [-50, -110]}, text("", 46, INDIGO, bold=True, wrap=True), localized("LEVEL_TIMEOUT_THANKS")],
             active=False),
    ])
    watch = button("Watch", 1240, "LevelButtonVideo", None, WHITE)
    cont = button("Continue", 1240, "LevelButtonWide", "LEVEL_TIMEOUT_CONTINUE", INDIGO)
    cancel = button("Cancel", 1420, "LevelButtonWideDim", "LEVEL_TIMEOUT_CANCEL", WHITE)
    view = {"type": "Step2TimeoutView", "watchVideoText": ref("Bubble/Offer"), "continueText": ref("Bubble/Thanks"),
            "watchVideoButtonText": ref("Watch/Label"), "watchVideo": ref("Watch"), "cancel": ref("Cancel"),
            "continueButton": ref("Continue")}
    return root("Step2TimeoutView", 45, [view, {"type": "ClickSoundEmmiter"}], [
        node("Shade", [fill(), image(None, raycast=True, color="#1b1040c0")]), bubble, watch, cont, cancel])


VIEWS = {
    "GridView": grid_view, "GridViewLetter": grid_view_letter, "EnterWordView": enter_word_view,
    "KeyboardView": keyboard_view, "QuestionView": question_view, "TopView": top_view,
    "VexoButtonPopupView": vexo_popup, "LetterSelectView": letter_select_view, "Step2TimeoutView": step2_timeout_view,
}


def write_views(views):
    """Writes each view's template as assets/views/<name>.json."""
    for name, make in views.items():
        with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as out:
            json.dump(make(), out, ensure_ascii=False, indent=1)
            out.write("\n")


def main():
    write_views(VIEWS)


if __name__ == "__main__":
    main()
