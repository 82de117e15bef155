"""The host as every screen draws him: the filled figure of the level's speech popup
(assets/views/HostSpeechPopupView.json), his body with the faces that his animation plays over
it. The generators place that one figure at the size they need, so he is the same character on
the main menu, in the shop's popups and in the level.
"""
import copy
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join(HERE, "..", "assets", "views", "HostSpeechPopupView.json")
# The figure's own size in the speech popup; every other place scales it.
WIDTH, HEIGHT = 420, 560


def width_for(height):
    """The width that keeps the figure's proportions at `height`."""
    return round(height * WIDTH / HEIGHT)


def _figure():
    with open(SOURCE, encoding="utf-8") as f:
        view = json.load(f)
    for child in view["children"]:
        if child["name"] == "Host":
            return child
    raise SystemExit(f"{SOURCE}: no Host")


def _number(value):
    value = round(value, 1)
    return int(value) if value == int(value) else value


def _scaled(node, factor):
    for component in node["components"]:
        if component["type"] == "RectTransform":
            for field in ("anchoredPosition", "sizeDelta"):
                if field in component:
                    component[field] = [_number(v * factor) for v in component[field]]
    for child in node.get("children", []):
        _scaled(child, factor)


def _moved_refs(value, path):
    """The figure's references name it from its own view's root ("Host/..."): they follow it
    to where it stands in the new view."""
    if isinstance(value, dict):
        if set(value) == {"ref"} and (value["ref"] == "Host" or value["ref"].startswith("Host/")):
            return {"ref": path + value["ref"][len("Host"):]}
        return {key: _moved_refs(item, path) for key, item in value.items()}
    if isinstance(value, list):
        return [_moved_refs(item, path) for item in value]
    return value


def host(rect, path="Host"):
    """The host's node, laid out by `rect` (a RectTransform whose size has the figure's
    proportions) at `path` from its view's root."""
    height = rect["sizeDelta"][1]
    if abs(rect["sizeDelta"][0] - width_for(height)) > 1:
        raise SystemExit(f"the host is {WIDTH}x{HEIGHT}: {rect['sizeDelta']} would stretch him")
    figure = copy.deepcopy(_figure())
    for child in figure.get("children", []):
        _scaled(child, height / HEIGHT)
    figure["components"] = [rect] + [c for c in figure["components"] if c["type"] != "RectTransform"]
    figure["name"] = path.rsplit("/", 1)[-1]
    return _moved_refs(figure, path)
