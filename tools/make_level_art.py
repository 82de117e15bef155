#!/usr/bin/env python3
"""Draws the level screen's art as SVG files in assets/sprites/level/.

One palette: the boot screen's indigo and yellow, with coral as the one accent (and white,
and tints of the indigo). Each sprite is drawn at the size the 1080x1920 screen shows it, so
nothing is scaled up. Run it again after changing a shape; the files it writes are checked in.
"""
import os
import sys

INDIGO = "#2B1B5E"
INDIGO_DARK = "#1B1040"
INDIGO_MID = "#3D2B7D"
INDIGO_LIGHT = "#5A47A8"
YELLOW = "#FFD23F"
YELLOW_DARK = "#E0AE10"
CORAL = "#FF6F59"
CORAL_DARK = "#C9472F"
WHITE = "#FFFFFF"

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sprites", "level")


def svg(width, height, body, comment):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n  <!-- {comment} -->\n{body}</svg>\n')


def rrect(x, y, w, h, r, fill, extra=""):
    return f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" ry="{r}" fill="{fill}" {extra}/>\n'


def circle(cx, cy, r, fill, extra=""):
    return f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" {extra}/>\n'


def path(d, fill, extra=""):
    return f'  <path d="{d}" fill="{fill}" {extra}/>\n'


def star(cx, cy, outer, inner, points, rotation=-90.0):
    import math
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180.0 / points)
        pts.append(f"{cx + r * math.cos(a):.1f} {cy + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def key_face(fill, shade, comment, extra=""):
    body = rrect(4, 10, 88, 110, 18, shade) + rrect(4, 4, 88, 106, 18, fill) + extra
    return svg(96, 124, body, comment)


SPRITES = {}

# Grid cells: the body, the veil over a hidden letter, the highlight of a word to pick.
SPRITES["cell"] = svg(104, 104, rrect(2, 6, 100, 96, 16, YELLOW_DARK) + rrect(2, 2, 100, 96, 16, WHITE),
                      "A grid cell's body: a white tile standing on a yellow edge.")
SPRITES["cell-filter"] = svg(104, 104, rrect(2, 6, 100, 96, 16, INDIGO_DARK) + rrect(2, 2, 100, 96, 16, INDIGO_MID)
                             + circle(52, 50, 9, INDIGO_LIGHT),
                             "The veil over a letter still hidden: an indigo tile with a dot.")
SPRITES["cell-highlight"] = svg(104, 104, rrect(3, 3, 98, 98, 17, "none",
                                                f'stroke="{YELLOW}" stroke-width="6"')
                                + rrect(10, 10, 84, 84, 12, YELLOW, 'fill-opacity="0.28"'),
                                "A cell of a word to pick: a yellow frame and glow over the veil.")

# Keyboard key faces, one per state, and the two faces of a blown-up key.
SPRITES["key-idle"] = key_face(WHITE, "#B9B2D6", "A key at rest.")
SPRITES["key-correct"] = key_face(YELLOW, YELLOW_DARK, "The key of the right answer.")
SPRITES["key-incorrect"] = key_face(CORAL, CORAL_DARK, "The key of a wrong answer.")
SPRITES["key-disabled"] = key_face(INDIGO_LIGHT, INDIGO_MID, "A key that cannot be pressed now.",
                                   rrect(4, 4, 88, 106, 18, INDIGO, 'fill-opacity="0.35"'))
SPRITES["key-blownup"] = key_face(INDIGO_DARK, "#0E0826", "A key a bomb blew up: charred and cracked.",
                                  path("M30 20 L46 52 L34 60 L54 98", "none",
                                       f'stroke="{CORAL}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"')
                                  + path("M62 16 L56 44 L70 58", "none",
                                         f'stroke="{CORAL_DARK}" stroke-width="4" stroke-linecap="round"'))
SPRITES["key-blowup-flash"] = svg(96, 124, path(star(48, 62, 58, 26, 9), CORAL) + path(star(48, 62, 38, 18, 9, -70), YELLOW)
                                  + circle(48, 62, 14, WHITE),
                                  "The instant a key blows up: a coral and yellow burst.")

# Control buttons.
SPRITES["button-cancel"] = svg(150, 124, rrect(4, 10, 142, 110, 22, CORAL_DARK) + rrect(4, 4, 142, 106, 22, CORAL)
                               + path("M46 57 L66 37 L110 37 L110 77 L66 77 Z", WHITE)
                               + path("M78 47 L94 67 M94 47 L78 67", "none",
                                      f'stroke="{CORAL}" stroke-width="7" stroke-linecap="round"'),
                               "Erase: a backspace arrow on coral.")
SPRITES["button-submit"] = svg(150, 124, rrect(4, 10, 142, 110, 22, YELLOW_DARK) + rrect(4, 4, 142, 106, 22, YELLOW)
                               + path("M48 58 L68 78 L104 38", "none",
                                      f'stroke="{INDIGO}" stroke-width="13" stroke-linecap="round" stroke-linejoin="round"'),
                               "Validate: an indigo tick on yellow.")
SPRITES["button-skip"] = svg(150, 124, rrect(4, 10, 142, 110, 22, INDIGO_MID) + rrect(4, 4, 142, 106, 22, INDIGO_LIGHT)
                             + path("M50 36 L74 57 L50 78 Z M78 36 L102 57 L78 78 Z", WHITE),
                             "Skip the word: two white chevrons.")

# Bonus buttons and their amount badge.
def bonus(icon, comment):
    return svg(150, 150, circle(75, 79, 68, YELLOW_DARK) + circle(75, 75, 68, YELLOW) + circle(75, 75, 56, "none",
               f'stroke="{WHITE}" stroke-opacity="0.6" stroke-width="4"') + icon, comment)


SPRITES["bonus-definition"] = bonus(
    path("M40 50 Q58 42 73 52 L73 106 Q58 96 40 104 Z", INDIGO) + path("M77 52 Q92 42 110 50 L110 104 Q92 96 77 106 Z", INDIGO)
    + path("M48 62 L66 58 M48 74 L66 70 M48 86 L66 82", "none", f'stroke="{YELLOW}" stroke-width="4" stroke-linecap="round"'),
    "The definition bonus: an open book.")
SPRITES["bonus-letter"] = bonus(
    rrect(42, 40, 66, 70, 12, INDIGO) + path("M58 98 L75 52 L92 98 M64 82 L86 82", "none",
                                               f'stroke="{YELLOW}" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"'),
    "The letter bonus: a letter tile.")
SPRITES["bonus-bomb"] = bonus(
    circle(70, 84, 30, INDIGO) + rrect(78, 46, 18, 16, 4, INDIGO, 'transform="rotate(40 87 54)"')
    + path("M92 46 Q100 34 110 36", "none", f'stroke="{INDIGO}" stroke-width="5" stroke-linecap="round"')
    + path(star(112, 34, 12, 5, 6), CORAL) + circle(60, 74, 7, WHITE, 'fill-opacity="0.7"'),
    "The bomb bonus: a round bomb with a lit fuse.")
SPRITES["badge"] = svg(60, 60, circle(30, 30, 28, CORAL) + circle(30, 30, 24, "none",
                       f'stroke="{WHITE}" stroke-width="3"'), "The amount badge of a bonus button.")

# The finishing move, the hint finger.
SPRITES["vexo-button"] = svg(380, 200, rrect(10, 22, 360, 170, 84, YELLOW_DARK) + rrect(10, 10, 360, 170, 84, YELLOW)
                             + rrect(24, 22, 332, 146, 72, "none", f'stroke="{INDIGO}" stroke-width="6"')
                             + path(star(44, 34, 26, 10, 4), WHITE) + path(star(338, 160, 20, 8, 4), CORAL),
                             "The finishing-move button: a yellow pill, its word written over it.")
SPRITES["finger"] = svg(120, 150, path(
    "M46 10 Q60 4 66 18 L66 62 L70 48 Q84 44 86 58 L88 60 Q102 56 104 72 Q118 70 116 88 L112 118 "
    "Q106 142 80 144 L58 144 Q38 140 28 118 L12 86 Q8 72 22 70 Q30 70 36 80 L40 88 L40 22 Q40 12 46 10 Z",
    WHITE, f'stroke="{INDIGO}" stroke-width="6" stroke-linejoin="round"'),
    "The hint finger pointing up, drawn white with an indigo outline.")

# The step-2 letter picker's card faces.
SPRITES["picker-back"] = svg(170, 220, rrect(5, 11, 160, 204, 22, INDIGO_DARK) + rrect(5, 5, 160, 204, 22, INDIGO_LIGHT)
                             + rrect(17, 17, 136, 180, 14, "none", f'stroke="{YELLOW}" stroke-width="5"')
                             + path("M62 82 Q62 52 86 52 Q110 52 110 76 Q110 92 92 100 Q86 104 86 118", "none",
                                    f'stroke="{YELLOW}" stroke-width="13" stroke-linecap="round"')
                             + circle(86, 146, 9, YELLOW),
                             "A face-down letter card: a yellow question mark on indigo.")
SPRITES["picker-front"] = svg(170, 220, rrect(5, 11, 160, 204, 22, YELLOW_DARK) + rrect(5, 5, 160, 204, 22, YELLOW)
                              + rrect(17, 17, 136, 180, 14, "none", f'stroke="{WHITE}" stroke-width="5"'),
                              "A turned letter card: yellow, its letter written over it.")
SPRITES["picker-random"] = svg(420, 120, rrect(4, 10, 412, 106, 53, CORAL_DARK) + rrect(4, 4, 412, 106, 53, CORAL)
                               + rrect(34, 30, 52, 52, 10, WHITE) + circle(48, 44, 5, CORAL) + circle(72, 68, 5, CORAL)
                               + circle(60, 56, 5, CORAL),
                               "The button that turns the missing cards at random: a die on coral.")

# The wide buttons of the extra-time offer.
SPRITES["button-wide"] = svg(620, 130, rrect(4, 12, 612, 114, 57, YELLOW_DARK) + rrect(4, 4, 612, 114, 57, YELLOW),
                             "A wide yellow button.")
SPRITES["button-wide-dim"] = svg(620, 130, rrect(4, 12, 612, 114, 57, INDIGO_MID) + rrect(4, 4, 612, 114, 57, INDIGO_LIGHT),
                                 "A wide button for the quieter choice.")
SPRITES["button-video"] = svg(620, 130, rrect(4, 12, 612, 114, 57, CORAL_DARK) + rrect(4, 4, 612, 114, 57, CORAL)
                              + rrect(30, 28, 84, 66, 14, WHITE) + path("M62 44 L86 61 L62 78 Z", CORAL),
                              "Watch a video: a coral button with a play sign.")

# Top bar: its band, the label pills, the countdown and its halo.
SPRITES["topbar"] = svg(1080, 300, '  <rect width="1080" height="300" fill="%s"/>\n' % INDIGO
                        + '  <rect y="284" width="1080" height="16" fill="%s"/>\n' % INDIGO_DARK
                        + '  <rect x="40" y="272" width="1000" height="4" fill="%s"/>\n' % YELLOW_DARK,
                        "The bar at the top of a level: an opaque indigo band (drawn without blending) with a "
                        "yellow edge.")
SPRITES["pill"] = svg(240, 84, rrect(2, 2, 236, 80, 40, INDIGO_MID) + rrect(2, 2, 236, 80, 40, "none",
                      f'stroke="{YELLOW}" stroke-width="4"'), "A label pill: level and score.")
SPRITES["timer"] = svg(180, 180, circle(90, 94, 82, INDIGO_DARK) + circle(90, 90, 82, WHITE)
                       + circle(90, 90, 70, "none", f'stroke="{YELLOW}" stroke-width="10"')
                       + rrect(80, 0, 20, 16, 5, YELLOW_DARK),
                       "The countdown's dial: a white stopwatch with a yellow ring.")
SPRITES["halo"] = svg(260, 260, '  <defs><radialGradient id="g" cx="50%" cy="50%" r="50%">'
                      f'<stop offset="55%" stop-color="{CORAL}" stop-opacity="0.9"/>'
                      f'<stop offset="100%" stop-color="{CORAL}" stop-opacity="0"/></radialGradient></defs>\n'
                      + circle(130, 130, 128, "url(#g)"),
                      "The halo pulsing behind the countdown in its last seconds.")
SPRITES["panel"] = svg(1000, 110, rrect(0, 6, 1000, 104, 30, INDIGO_DARK) + rrect(0, 0, 1000, 102, 30, INDIGO_MID)
                       + rrect(3, 3, 994, 96, 28, "none", f'stroke="{YELLOW}" stroke-opacity="0.5" stroke-width="3"'),
                       "A strip under the top bar: the step panels and the hint line.")

# The question card and the definition panel.
SPRITES["question-card"] = svg(980, 470, rrect(0, 12, 980, 458, 40, INDIGO_DARK, 'fill-opacity="0.55"')
                               + rrect(0, 0, 980, 456, 40, WHITE) + path("M40 0 L940 0 Q980 0 980 40 L980 92 L0 92 L0 40 Q0 0 40 0 Z", YELLOW)
                               + rrect(0, 0, 980, 456, 40, "none", f'stroke="{YELLOW}" stroke-width="6"'),
                               "The question card: white, with a yellow band for the category.")
SPRITES["definition-panel"] = svg(1000, 150, rrect(0, 8, 1000, 142, 34, INDIGO_DARK, 'fill-opacity="0.6"')
                                  + rrect(0, 0, 1000, 140, 34, WHITE)
                                  + rrect(0, 0, 18, 140, 9, YELLOW),
                                  "The definition of the word being typed: a white panel with a yellow edge.")

# The level background, the keyboard's tray.
SPRITES["background"] = svg(1080, 1920, '  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
                            f'<stop offset="0" stop-color="{INDIGO_MID}"/><stop offset="1" stop-color="{INDIGO_DARK}"/>'
                            '</linearGradient></defs>\n' + '  <rect width="1080" height="1920" fill="url(#g)"/>\n'
                            + "".join(circle(90 + 180 * (i % 6), 380 + 240 * (i // 6), 6, YELLOW, 'fill-opacity="0.08"')
                                      for i in range(36)),
                            "The level's backdrop: indigo deepening downwards, sprinkled with faint yellow dots.")
SPRITES["tray"] = svg(1080, 470, '  <rect width="1080" height="470" fill="%s"/>\n' % INDIGO_DARK
                      + '  <rect x="46" y="2" width="988" height="4" fill="%s"/>\n' % INDIGO_LIGHT,
                      "The keyboard's tray: opaque, so it is drawn without blending.")
SPRITES["word-row"] = svg(1040, 140, rrect(0, 0, 1040, 140, 36, INDIGO_DARK, 'fill-opacity="0.75"'),
                          "The band behind the cells of the word being typed.")

# Particles: sparkle, confetti, blow-up spark.
SPRITES["sparkle"] = svg(48, 48, path(star(24, 24, 23, 6, 4), YELLOW) + circle(24, 24, 4, WHITE), "A sparkle.")
SPRITES["confetti"] = svg(20, 32, rrect(0, 0, 20, 32, 4, WHITE), "A confetto, tinted by its particle.")
SPRITES["spark"] = svg(28, 28, path(star(14, 14, 13, 5, 5), CORAL), "A spark of a blown-up key.")
SPRITES["veil"] = svg(16, 16, '  <rect width="16" height="16" fill="#000000"/>\n', "A plain square, tinted where used.")


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, text in SPRITES.items():
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(text)
    print(f"{len(SPRITES)} sprites written to {os.path.normpath(OUT)}", file=sys.stderr)


if __name__ == "__main__":
    main()
