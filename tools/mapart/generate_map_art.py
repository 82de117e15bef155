#!/usr/bin/env python3
"""Draws the world map's art as SVG into assets/sprites/worldmap/.

    python3 tools/mapart/generate_map_art.py [--check]

The map's pieces come from one script so that they share one look: per art entry of
content/configs/WorldsViewConfig.json a background (1024x760 map pixels), its main, unique and
filler decorations, and its empty and full roads (2048x1520, twice the map's pixels) drawn
through the entry's level positions; then the shared pieces: the border strip, the level
markers of each kind and status, the chest in its three states, the result badges and the
portrait frame with its default picture. Level positions of the shipped worlds are read from
content/app-config.xml, as the content tool does. --check fails when a file would change.
"""

import json
import math
import os
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "sprites", "worldmap")

INDIGO = "#2B1B5E"
DEEP = "#1A1040"
YELLOW = "#FFD23F"
GOLD = "#C9A21F"
PINK = "#FF5A8A"
WHITE = "#FFFFFF"

W, H = 1024, 760

# Each art entry's colours: sky (top), ground (bottom), three hill shades, sparkle, and the
# decoration set it draws.
PALETTES = {
    "A1": dict(top="#3A2A7A", bottom="#22154D", hills=["#4B3A8E", "#3B2B7C", "#2F2068"], spark=YELLOW,
               main="trophy", unique="microphone", filler="tree", leaf="#5D4BA8", fruit=YELLOW),
    "B1": dict(top="#5A2368", bottom="#2B1B5E", hills=["#7A3478", "#5E2A6E", "#43225F"], spark=PINK,
               main="book", unique="bulb", filler="bush", leaf="#8E3F86", fruit=PINK),
    "Archetype2": dict(top="#1F4E5F", bottom="#13303F", hills=["#2D6E78", "#245C69", "#1A4654"], spark="#8FE3D6",
                       main="tower", unique="bulb", filler="tree", leaf="#3A8C8A", fruit="#8FE3D6"),
    "Archetype3": dict(top="#7A4E12", bottom="#4A2E0A", hills=["#9C6B1E", "#855A17", "#6A4612"], spark=YELLOW,
                       main="trophy", unique="book", filler="rock", leaf="#B3842E", fruit=YELLOW),
    "Archetype4": dict(top="#5E1B4F", bottom="#34102E", hills=["#7E2A69", "#6A225A", "#52194A"], spark=PINK,
                       main="tower", unique="microphone", filler="bush", leaf="#94387C", fruit=YELLOW),
}


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{body}</svg>\n')


def rng(seed):
    state = [seed * 2654435761 % 4294967296 or 1]

    def next_value():
        state[0] = (1103515245 * state[0] + 12345) % 2147483648
        return state[0] / 2147483648.0
    return next_value


def hill_path(base, amplitude, waves, phase, width=W, height=H):
    points = []
    for step in range(0, 65):
        x = width * step / 64
        y = base + amplitude * math.sin(phase + waves * 2 * math.pi * step / 64)
        points.append(f"{x:.1f},{y:.1f}")
    return f"M0,{height} L" + " L".join(points) + f" L{width},{height} Z"


def background(key, p):
    r = rng(sum(map(ord, key)))
    body = [f'<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{p["top"]}"/><stop offset="1" stop-color="{p["bottom"]}"/>'
            f'</linearGradient></defs>',
            f'<rect width="{W}" height="{H}" fill="url(#g)"/>',
            # The top rows stay one colour: the camera and the border below take it.
            f'<rect width="{W}" height="6" fill="{p["top"]}"/>']
    for i in range(40):
        x, y, s = r() * W, 10 + r() * 300, 1.5 + r() * 3
        body.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{s:.1f}" fill="{p["spark"]}" opacity="{0.25 + r() * 0.5:.2f}"/>')
    for i, shade in enumerate(p["hills"]):
        base = 260 + i * 150
        body.append(f'<path d="{hill_path(base, 28 + 10 * i, 1.5 + i * 0.5, r() * 6.28)}" fill="{shade}"/>')
    for i in range(24):
        x, y = r() * W, 300 + r() * 440
        body.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{3 + r() * 4:.1f}" fill="{WHITE}" opacity="0.08"/>')
    # The ground runs into the bottom edge in one colour, which the border below takes.
    body.append(f'<rect y="{H - 6}" width="{W}" height="6" fill="{p["hills"][-1]}"/>')
    return svg(W, H, "\n".join(body) + "\n")


def shadow(cx, cy, rx):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{rx * 0.22:.0f}" fill="{DEEP}" opacity="0.45"/>'


def decoration(kind, p, size):
    s = size / 260.0
    g = []
    if kind == "trophy":
        g += [shadow(130, 240, 80),
              f'<rect x="95" y="200" width="70" height="30" rx="6" fill="{INDIGO}" stroke="{YELLOW}" stroke-width="5"/>',
              f'<rect x="118" y="150" width="24" height="55" fill="{GOLD}"/>',
              f'<path d="M60,40 H200 V90 A70,70 0 0 1 60,90 Z" fill="{YELLOW}" stroke="{GOLD}" stroke-width="6"/>',
              f'<path d="M60,55 H30 A30,30 0 0 0 70,115" fill="none" stroke="{YELLOW}" stroke-width="12"/>',
              f'<path d="M200,55 H230 A30,30 0 0 1 190,115" fill="none" stroke="{YELLOW}" stroke-width="12"/>',
              f'<path d="M130,62 l9,18 20,3 -14,14 3,20 -18,-9 -18,9 3,-20 -14,-14 20,-3 z" fill="{PINK}"/>',
              f'<rect x="80" y="48" width="16" height="50" rx="8" fill="{WHITE}" opacity="0.5"/>']
    elif kind == "microphone":
        g += [shadow(130, 240, 60),
              f'<rect x="90" y="225" width="80" height="14" rx="7" fill="{INDIGO}"/>',
              f'<rect x="124" y="120" width="12" height="110" fill="{INDIGO}" stroke="{YELLOW}" stroke-width="3"/>',
              f'<path d="M85,95 A45,45 0 0 0 175,95" fill="none" stroke="{YELLOW}" stroke-width="8"/>',
              f'<rect x="100" y="20" width="60" height="100" rx="30" fill="{WHITE}" stroke="{INDIGO}" stroke-width="6"/>',
              f'<path d="M104,55 H156 M104,75 H156 M104,95 H156" stroke="{PINK}" stroke-width="5"/>']
    elif kind == "book":
        g += [shadow(130, 235, 100),
              f'<path d="M30,80 Q80,60 130,85 V215 Q80,190 30,210 Z" fill="{WHITE}" stroke="{INDIGO}" stroke-width="6"/>',
              f'<path d="M230,80 Q180,60 130,85 V215 Q180,190 230,210 Z" fill="{WHITE}" stroke="{INDIGO}" stroke-width="6"/>',
              f'<path d="M50,110 Q85,98 115,112 M50,140 Q85,128 115,142 M50,170 Q85,158 115,172" stroke="{PINK}" stroke-width="5" fill="none"/>',
              f'<path d="M145,112 Q175,98 210,110 M145,142 Q175,128 210,140" stroke="{INDIGO}" stroke-width="5" fill="none"/>',
              f'<path d="M160,192 L178,142 L196,192 M166,176 H190" stroke="{YELLOW}" stroke-width="9" fill="none" stroke-linecap="round"/>']
    elif kind == "bulb":
        g += [shadow(130, 240, 50),
              f'<circle cx="130" cy="100" r="92" fill="{YELLOW}" opacity="0.18"/>',
              f'<path d="M130,25 A65,65 0 0 1 165,145 V175 H95 V145 A65,65 0 0 1 130,25 Z" fill="{YELLOW}" stroke="{INDIGO}" stroke-width="6"/>',
              f'<rect x="98" y="178" width="64" height="16" rx="6" fill="{INDIGO}"/>',
              f'<rect x="104" y="198" width="52" height="16" rx="6" fill="{INDIGO}"/>',
              f'<path d="M112,140 L122,95 L130,120 L138,95 L148,140" stroke="{PINK}" stroke-width="5" fill="none"/>',
              f'<ellipse cx="108" cy="70" rx="10" ry="20" fill="{WHITE}" opacity="0.6"/>']
    elif kind == "tower":
        g += [shadow(130, 240, 80),
              f'<rect x="80" y="90" width="100" height="145" fill="{p["leaf"]}" stroke="{INDIGO}" stroke-width="6"/>',
              f'<path d="M70,95 L130,20 L190,95 Z" fill="{PINK}" stroke="{INDIGO}" stroke-width="6"/>',
              f'<rect x="112" y="170" width="36" height="65" rx="18" fill="{INDIGO}"/>',
              f'<circle cx="130" cy="128" r="16" fill="{YELLOW}" stroke="{INDIGO}" stroke-width="4"/>',
              f'<path d="M130,20 V0 M130,2 l26,8 -26,8" stroke="{YELLOW}" stroke-width="5" fill="{YELLOW}"/>']
    elif kind == "tree":
        g += [shadow(130, 240, 70),
              f'<rect x="118" y="150" width="24" height="90" rx="8" fill="{DEEP}"/>',
              f'<circle cx="130" cy="105" r="90" fill="{p["leaf"]}" stroke="{INDIGO}" stroke-width="6"/>',
              f'<circle cx="95" cy="80" r="12" fill="{p["fruit"]}"/><circle cx="160" cy="120" r="12" fill="{p["fruit"]}"/>',
              f'<circle cx="140" cy="60" r="10" fill="{p["fruit"]}"/><circle cx="100" cy="140" r="10" fill="{p["fruit"]}"/>',
              f'<path d="M75,70 A60,60 0 0 1 120,30" stroke="{WHITE}" stroke-width="8" fill="none" opacity="0.35"/>']
    elif kind == "bush":
        g += [shadow(130, 230, 100),
              f'<path d="M30,225 A50,50 0 0 1 70,140 A60,60 0 0 1 180,130 A50,50 0 0 1 230,225 Z" fill="{p["leaf"]}" stroke="{INDIGO}" stroke-width="6"/>',
              f'<circle cx="80" cy="175" r="13" fill="{p["fruit"]}"/><circle cx="135" cy="150" r="13" fill="{p["fruit"]}"/>',
              f'<circle cx="185" cy="185" r="13" fill="{p["fruit"]}"/><circle cx="120" cy="200" r="9" fill="{WHITE}"/>']
    else:  # rock
        g += [shadow(130, 232, 100),
              f'<path d="M35,228 L60,140 L115,95 L185,115 L225,228 Z" fill="{p["leaf"]}" stroke="{INDIGO}" stroke-width="6"/>',
              f'<path d="M115,95 L130,160 L185,115 M60,140 L130,160 L150,228" stroke="{INDIGO}" stroke-width="4" fill="none" opacity="0.6"/>',
              f'<circle cx="90" cy="180" r="8" fill="{p["fruit"]}"/>']
    return svg(size, size, f'<g transform="scale({s:.4f})">\n' + "\n".join(g) + "\n</g>\n")


def smooth_path(points):
    """A Catmull-Rom curve through the points, as cubic Bezier segments."""
    d = [f"M{points[0][0]:.1f},{points[0][1]:.1f}"]
    for i in range(len(points) - 1):
        p0 = points[i - 1] if i > 0 else points[i]
        p1, p2 = points[i], points[i + 1]
        p3 = points[i + 2] if i + 2 < len(points) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f"C{c1[0]:.1f},{c1[1]:.1f} {c2[0]:.1f},{c2[1]:.1f} {p2[0]:.1f},{p2[1]:.1f}")
    return " ".join(d)


def road_points(levels):
    """The road through a fragment's levels, entering at its bottom edge from the previous
    fragment's last level and leaving at its top toward the next fragment's first."""
    first, last = levels[0], levels[-1]
    below = (last[0], last[1] + H)   # the previous fragment's last level, in this fragment
    above = (first[0], first[1] - H)  # the next fragment's first level
    enter = (below[0] + (first[0] - below[0]) * (below[1] - H) / (below[1] - first[1]), H)
    leave = (last[0] + (above[0] - last[0]) * last[1] / (last[1] - above[1]), 0)
    return [(enter[0], H + 20), enter] + list(levels) + [leave, (leave[0], -20)]


def road(levels, full, p):
    points = [(x * 2, y * 2) for x, y in road_points(levels)]
    d = smooth_path(points)
    if full:
        body = (f'<path d="{d}" fill="none" stroke="{INDIGO}" stroke-width="78" stroke-linecap="round"/>\n'
                f'<path d="{d}" fill="none" stroke="{YELLOW}" stroke-width="58" stroke-linecap="round"/>\n'
                f'<path d="{d}" fill="none" stroke="{WHITE}" stroke-width="8" stroke-dasharray="30 34" '
                f'stroke-linecap="round" opacity="0.8"/>\n')
    else:
        body = (f'<path d="{d}" fill="none" stroke="{DEEP}" stroke-width="58" stroke-linecap="round" opacity="0.35"/>\n'
                f'<path d="{d}" fill="none" stroke="{WHITE}" stroke-width="14" stroke-dasharray="2 40" '
                f'stroke-linecap="round" opacity="0.55"/>\n')
    return svg(2 * W, 2 * H, body)


def border():
    bumps = " ".join(f"M{x},6 a8,6 0 0 0 16,0" for x in range(0, W, 16))
    body = (f'<rect y="4" width="{W}" height="4" fill="{DEEP}" opacity="0.35"/>\n'
            f'<path d="{bumps}" fill="{WHITE}" opacity="0.22"/>\n')
    return svg(W, 16, body)


MARKER = 140


def marker(shape, fill, ring, extra=""):
    c = MARKER / 2
    if shape == "star":
        pts = []
        for k in range(16):
            radius = 66 if k % 2 == 0 else 52
            a = math.pi * k / 8 - math.pi / 2
            pts.append(f"{c + radius * math.cos(a):.1f},{c + radius * math.sin(a):.1f}")
        outline = f'<polygon points="{" ".join(pts)}" fill="{fill}" stroke="{ring}" stroke-width="7"/>'
    else:
        outline = f'<circle cx="{c}" cy="{c}" r="60" fill="{fill}" stroke="{ring}" stroke-width="9"/>'
    body = (f'<ellipse cx="{c}" cy="{c + 58}" rx="44" ry="9" fill="{DEEP}" opacity="0.4"/>\n{outline}\n'
            f'<path d="M{c - 38},{c - 22} A44,44 0 0 1 {c - 4},{c - 46}" stroke="{WHITE}" stroke-width="7" '
            f'fill="none" opacity="0.45" stroke-linecap="round"/>\n{extra}')
    return svg(MARKER, MARKER, body)


def sparkles(color):
    return "".join(f'<circle cx="{70 + 64 * math.cos(a):.1f}" cy="{70 + 64 * math.sin(a):.1f}" r="5" fill="{color}"/>'
                   for a in [i * math.pi / 4 for i in range(8)])


MARKERS = {
    # Step-1 markers carry a dark number, the others a white one.
    "MapMarkerStep1Unlocked": ("disc", YELLOW, INDIGO, ""),
    "MapMarkerStep1Locked": ("disc", "#B9B0D9", "#6F64A0", ""),
    "MapMarkerStep1Vexoed": ("disc", YELLOW, PINK, sparkles(WHITE)),
    "MapMarkerStep2Unlocked": ("disc", PINK, INDIGO, ""),
    "MapMarkerStep2Locked": ("disc", "#4B3A8E", "#2F2068", ""),
    "MapMarkerStep2Vexoed": ("disc", "#C2306A", YELLOW, sparkles(YELLOW)),
    "MapMarkerMissionUnlocked": ("star", INDIGO, YELLOW, ""),
    "MapMarkerMissionLocked": ("star", "#4B3A8E", "#2F2068", ""),
    "MapMarkerMissionVexoed": ("star", PINK, YELLOW, sparkles(YELLOW)),
}


def chest(state):
    body = [f'<ellipse cx="80" cy="128" rx="62" ry="10" fill="{DEEP}" opacity="0.45"/>']
    if state == "unlocked":
        body += [f'<circle cx="80" cy="70" r="66" fill="{YELLOW}" opacity="0.25"/>']
        body += [f'<path d="M80,70 L{80 + 75 * math.cos(a):.0f},{70 + 75 * math.sin(a):.0f}" stroke="{YELLOW}" '
                 f'stroke-width="6" opacity="0.6"/>' for a in [i * math.pi / 6 + 0.2 for i in range(12)]]
    body += [f'<rect x="22" y="62" width="116" height="62" rx="8" fill="{INDIGO}" stroke="{YELLOW}" stroke-width="6"/>']
    if state == "empty":
        body += [f'<path d="M22,62 L36,14 H150 L138,62 Z" fill="#4B3A8E" stroke="{YELLOW}" stroke-width="6"/>',
                 f'<rect x="32" y="66" width="96" height="14" fill="{DEEP}"/>']
    else:
        body += [f'<path d="M22,66 V46 A58,30 0 0 1 138,46 V66 Z" fill="#4B3A8E" stroke="{YELLOW}" stroke-width="6"/>',
                 f'<rect x="72" y="56" width="16" height="24" rx="3" fill="{YELLOW if state == "unlocked" else PINK}" '
                 f'stroke="{DEEP}" stroke-width="3"/>']
    if state == "locked":
        body += [f'<path d="M68,96 V86 A12,12 0 0 1 92,86 V96" stroke="{WHITE}" stroke-width="5" fill="none"/>',
                 f'<rect x="62" y="94" width="36" height="24" rx="4" fill="{WHITE}"/>']
    body += [f'<path d="M40,62 V124 M120,62 V124" stroke="{YELLOW}" stroke-width="6"/>']
    return svg(160, 140, "\n".join(body) + "\n")


def badges():
    star = []
    for k in range(10):
        radius = 28 if k % 2 == 0 else 12
        a = math.pi * k / 5 - math.pi / 2
        star.append(f"{32 + radius * math.cos(a):.1f},{32 + radius * math.sin(a):.1f}")
    vexoed = svg(64, 64, f'<polygon points="{" ".join(star)}" fill="{YELLOW}" stroke="{INDIGO}" stroke-width="5" '
                         f'stroke-linejoin="round"/>\n')

    def bar(filled):
        return svg(110, 26, f'<rect x="3" y="3" width="104" height="20" rx="10" fill="{DEEP}" stroke="{WHITE}" '
                            f'stroke-width="4"/>\n<rect x="7" y="7" width="{96 * filled:.0f}" height="12" rx="6" '
                            f'fill="{YELLOW}"/>\n')
    return {"MapBadgeVexoed": vexoed, "MapBadgeBarPartial": bar(0.5), "MapBadgeBarFull": bar(1.0)}


def portrait():
    frame = svg(200, 240, f'<path d="M100,236 L76,190 H124 Z" fill="{WHITE}" stroke="{INDIGO}" stroke-width="6"/>\n'
                          f'<circle cx="100" cy="100" r="88" fill="none" stroke="{INDIGO}" stroke-width="20"/>\n'
                          f'<circle cx="100" cy="100" r="88" fill="none" stroke="{WHITE}" stroke-width="10"/>\n')
    picture = svg(512, 512, f'<circle cx="256" cy="256" r="256" fill="{YELLOW}"/>\n'
                            f'<circle cx="256" cy="200" r="96" fill="{INDIGO}"/>\n'
                            f'<path d="M86,440 A170,150 0 0 1 426,440 A256,256 0 0 1 86,440 Z" fill="{INDIGO}"/>\n')
    return {"MapPortraitFrame": frame, "MapPortraitDefault": picture}


def buttons():
    """The map screen's round buttons and the countdown's panel."""
    def round_button(icon):
        return svg(160, 160, f'<circle cx="80" cy="84" r="70" fill="{DEEP}" opacity="0.4"/>\n'
                             f'<circle cx="80" cy="78" r="70" fill="{YELLOW}" stroke="{INDIGO}" stroke-width="8"/>\n'
                             f'{icon}')
    question = (f'<path d="M56,60 A24,24 0 1 1 92,80 Q80,88 80,102" stroke="{INDIGO}" stroke-width="14" '
                f'fill="none" stroke-linecap="round"/>\n<circle cx="80" cy="124" r="9" fill="{INDIGO}"/>\n')
    bag = (f'<path d="M48,66 H112 L106,124 H54 Z" fill="{INDIGO}"/>\n'
           f'<path d="M64,66 V56 A16,16 0 0 1 96,56 V66" stroke="{INDIGO}" stroke-width="8" fill="none"/>\n'
           f'<circle cx="80" cy="94" r="10" fill="{PINK}"/>\n')
    cup = (f'<path d="M52,44 H108 V64 A28,28 0 0 1 52,64 Z" fill="{INDIGO}"/>\n'
           f'<rect x="74" y="90" width="12" height="20" fill="{INDIGO}"/>\n'
           f'<rect x="58" y="108" width="44" height="12" rx="4" fill="{INDIGO}"/>\n'
           f'<path d="M52,50 H40 A14,14 0 0 0 58,76 M108,50 H120 A14,14 0 0 1 102,76" stroke="{INDIGO}" '
           f'stroke-width="6" fill="none"/>\n')
    focus = (f'<circle cx="80" cy="78" r="30" stroke="{INDIGO}" stroke-width="9" fill="none"/>\n'
             f'<circle cx="80" cy="78" r="10" fill="{PINK}"/>\n'
             f'<path d="M80,34 V52 M80,104 V122 M36,78 H54 M106,78 H124" stroke="{INDIGO}" stroke-width="9" '
             f'stroke-linecap="round"/>\n')
    panel = svg(300, 110, f'<rect x="6" y="10" width="288" height="94" rx="47" fill="{DEEP}" opacity="0.4"/>\n'
                          f'<rect x="6" y="4" width="288" height="94" rx="47" fill="{INDIGO}" stroke="{YELLOW}" '
                          f'stroke-width="6"/>\n<circle cx="56" cy="51" r="28" fill="{YELLOW}"/>\n'
                          f'<path d="M56,33 V51 L68,60" stroke="{INDIGO}" stroke-width="6" fill="none" '
                          f'stroke-linecap="round"/>\n')
    return {"MapButtonQuestions": round_button(question), "MapButtonShop": round_button(bag),
            "MapButtonAchievements": round_button(cup), "MapButtonFocus": round_button(focus),
            "MapTimerPanel": panel}


def level_positions():
    config = json.load(open(os.path.join(ROOT, "content", "configs", "WorldsViewConfig.json"), encoding="utf-8"))
    shipped = {}
    for world in ET.parse(os.path.join(ROOT, "content", "app-config.xml")).getroot().iter("world"):
        shipped[world.get("id")] = [(int(l.get("posX")), int(l.get("posY"))) for l in world.iter("level")]
    entries = []
    for info in config["worldInfos"]:
        levels = shipped.get(info["id"]) or [(p["x"], p["y"]) for p in info["archetypeData"]["levelPositions"]]
        key = info["sprites"]["spriteBackgroundKey"][len("Map"):-len("Background")]
        entries.append((key, levels))
    return entries


def files():
    out = {}
    for key, levels in level_positions():
        p = PALETTES[key]
        out[f"Map{key}Background"] = background(key, p)
        out[f"Map{key}DecorMain"] = decoration(p["main"], p, 260)
        out[f"Map{key}DecorUnique"] = decoration(p["unique"], p, 200)
        out[f"Map{key}DecorFiller"] = decoration(p["filler"], p, 120)
        out[f"MapRoad{key}Empty"] = road(levels, False, p)
        out[f"MapRoad{key}Full"] = road(levels, True, p)
    out["MapBorder"] = border()
    for name, args in MARKERS.items():
        out[name] = marker(*args)
    for state in ("locked", "unlocked", "empty"):
        out["MapChest" + state.capitalize()] = chest(state)
    out.update(badges())
    out.update(portrait())
    out.update(buttons())
    return out


def main():
    check = "--check" in sys.argv[1:]
    os.makedirs(OUT, exist_ok=True)
    stale = []
    for name, text in files().items():
        path = os.path.join(OUT, name + ".svg")
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old == text:
            continue
        stale.append(path)
        if not check:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if check and stale:
        print("map art is stale:", *stale, sep="\n  ")
        return 1
    print(f"{len(stale)} map art file(s) {'stale' if check else 'written'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
