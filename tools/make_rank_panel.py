#!/usr/bin/env python3
"""Writes the friends ranking panel into the signed-in group of the level popups' templates
(assets/views/LevelEndView.json, and StartLevelView.json when there is one): a spinning loader,
the failure line and four friend slots, each with its picture in a frame, the four medals and
a label for the name over the score.

The group is found by the object its view names as `facebookConnected`; whatever it held
before is replaced, so the script can be run again after a change.
"""
import json
import os
import sys

YELLOW = "#ffd23f"
WHITE = "#ffffff"
HERE = os.path.dirname(os.path.abspath(__file__))
VIEWS = os.path.join(HERE, "..", "assets", "views")
TEMPLATES = ["LevelEndView.json", "StartLevelView.json"]

SLOTS = 4
SLOT_W, SLOT_H = 200, 190
PICTURE = 104


def centred(w, h, x=0, y=0):
    return {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
            "anchoredPosition": [x, y], "sizeDelta": [w, h]}


def fill():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]}


def image(sprite, **extra):
    c = {"type": "Image", "sprite": {"asset": sprite}, "raycastTarget": False}
    c.update(extra)
    return c


def text(value="", size=28, color=WHITE, bold=False, wrap=False):
    c = {"type": "Text", "text": value, "fontSize": size, "alignment": 4, "color": color, "raycastTarget": False}
    if bold:
        c["bold"] = True
    if wrap:
        c["wordWrapping"] = True
    return c


def node(name, components, children=None, active=True):
    n = {"name": name, "components": components}
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    return n


def ref(path):
    return {"ref": path}


def slot(index, base):
    name = "Slot%d" % (index + 1)
    path = base + "/Success/" + name
    x = (index - (SLOTS - 1) / 2) * (SLOT_W + 6)
    medals = []
    for j in range(SLOTS):
        number_color = YELLOW if j == 3 else "#2b1b5e"
        medals.append(node("Medal%d" % (j + 1), [centred(46, 55, 42, 12), image("PopupRankMedal%d" % (j + 1))],
                           [node("Number", [centred(46, 40, 0, -8), text(str(j + 1), 26, number_color, bold=True)])],
                           active=False))
    avatar = {"type": "RankAvatar", "avatar": ref(path + "/Picture"),
              "medals": [ref(path + "/Medals/Medal%d" % (j + 1)) for j in range(SLOTS)],
              "text": ref(path + "/Label")}
    return node(name, [centred(SLOT_W, SLOT_H, x, 0), avatar], [
        node("Picture", [centred(PICTURE - 8, PICTURE - 8, 0, 36), image("PopupRankPortrait", preserveAspect=True)]),
        node("Frame", [centred(PICTURE + 8, PICTURE + 8, 0, 36), image("PopupRankSlot")]),
        node("Medals", [centred(PICTURE, PICTURE, 0, 36)], medals),
        node("Label", [centred(SLOT_W, 70, 0, -57), text("", 26, WHITE, wrap=True)]),
    ])


def panel(base):
    rank = {"type": "RankPanel", "loader": ref(base + "/Loader"), "fail": ref(base + "/Fail"),
            "success": ref(base + "/Success"),
            "avatars": [ref(base + "/Success/Slot%d" % (i + 1)) for i in range(SLOTS)]}
    children = [
        node("Loader", [centred(96, 96), image("PopupRankLoader"),
                        {"type": "AnimationSpin", "turnSeconds": 1.2, "playOnEnable": True, "stopOnDisable": True}]),
        node("Fail", [fill(), text("", 34, WHITE, wrap=True),
                      {"type": "LocalizeText", "fieldKey": "POPUP_RANKING_FAIL"}], active=False),
        node("Success", [fill()], [slot(i, base) for i in range(SLOTS)], active=False),
    ]
    return rank, children


def find(root, path):
    node_ = root
    for part in path.split("/"):
        node_ = next(c for c in node_.get("children", []) if c["name"] == part)
    return node_


def write(name):
    file = os.path.join(VIEWS, name)
    if not os.path.exists(file):
        return False
    with open(file, encoding="utf-8") as f:
        root = json.load(f)
    view = next(c for c in root["components"] if "facebookConnected" in c)
    base = view["facebookConnected"]["ref"]
    group = find(root, base)
    rank, children = panel(base)
    group["components"] = [c for c in group["components"] if c["type"] != "RankPanel"] + [rank]
    rect = next(c for c in group["components"] if c["type"] == "RectTransform")
    rect["sizeDelta"] = [SLOTS * (SLOT_W + 6), SLOT_H]
    group["children"] = children
    with open(file, "w", encoding="utf-8") as f:
        json.dump(root, f, indent=1, ensure_ascii=False)
        f.write("\n")
    return True


def main():
    written = [name for name in TEMPLATES if write(name)]
    if not written:
        sys.exit("no level popup template found in " + VIEWS)
    print("ranking panel written into " + ", ".join(written))


if __name__ == "__main__":
    main()
