#!/usr/bin/env python3
"""Lays out the game's crosswords from a plan of themed word lists.

Run by hand when the plan changes (standard library only):
    python3 tools/crossword/layout.py tools/crossword/plan.txt content/grids

The plan holds one block per grid:
    = KEY | step1|step2 | theme
    WORD | definition
    ...
Words are written in A-Z only (the keyboard has 26 keys) and must be in the
French word list once accents are removed. The script tries every word in
the order given, keeps the layout that places the most words (then the most
crossings) inside the 9 x 8 board, and writes one field-style grid JSON per
key. A block may pin its layout with "@ col line H|V" after a word's
definition; pinned words are placed first, as written.
"""

import json
import random
import sys
import unicodedata
from pathlib import Path

COLUMNS, LINES = 9, 8
DICT_PATH = Path("/usr/share/dict/french")
STEP2_LETTER_COUNT = 10
MIN_WORDS = 4


def strip_accents(text):
    decomposed = unicodedata.normalize("NFD", text)
    return "".join(c for c in decomposed if unicodedata.category(c) != "Mn")


def load_dictionary():
    words = set()
    for line in DICT_PATH.read_text(encoding="utf-8").splitlines():
        plain = strip_accents(line.strip()).upper()
        if plain.isalpha() and plain.isascii():
            words.add(plain)
    return words


def parse_plan(path):
    blocks = []
    current = None
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("="):
            key, kind, theme = [p.strip() for p in line[1:].split("|")]
            current = {"key": key, "kind": kind, "theme": theme, "words": []}
            blocks.append(current)
            continue
        if current is None:
            sys.exit(f"{path}:{number}: word before the first grid")
        parts = [p.strip() for p in line.split("|")]
        word, definition = parts[0], parts[1]
        pin = None
        if len(parts) > 2 and parts[2].startswith("@"):
            c, l, d = parts[2][1:].split()
            pin = (int(c) - 1, int(l) - 1, d)
        current["words"].append({"word": word, "def": definition, "pin": pin, "line": number})
    return blocks


class Board:
    def __init__(self):
        self.cells = {}  # (c, l) -> (letter, set of directions)
        self.placed = []  # (word, c, l, dir)

    def copy(self):
        other = Board()
        other.cells = {k: (v[0], set(v[1])) for k, v in self.cells.items()}
        other.placed = list(self.placed)
        return other

    @staticmethod
    def cells_of(word, c, l, d):
        return [((c + i, l) if d == "H" else (c, l + i)) for i in range(len(word))]

    def can_place(self, word, c, l, d):
        """Standard crossword rules: inside the board, only equal letters shared,
        no word touching another side by side or end to end, and (except the
        first word) at least one crossing."""
        cells = self.cells_of(word, c, l, d)
        for (x, y) in cells:
            if not (0 <= x < COLUMNS and 0 <= y < LINES):
                return False
        step = (1, 0) if d == "H" else (0, 1)
        before = (cells[0][0] - step[0], cells[0][1] - step[1])
        after = (cells[-1][0] + step[0], cells[-1][1] + step[1])
        if before in self.cells or after in self.cells:
            return False
        side = (0, 1) if d == "H" else (1, 0)
        crossings = 0
        for (x, y), letter in zip(cells, word):
            held = self.cells.get((x, y))
            if held:
                if held[0] != letter or d in held[1]:
                    return False
                crossings += 1
                continue
            for s in (1, -1):
                if (x + side[0] * s, y + side[1] * s) in self.cells:
                    return False
        return crossings > 0 or not self.placed

    def place(self, word, c, l, d):
        for (x, y), letter in zip(self.cells_of(word, c, l, d), word):
            held = self.cells.get((x, y))
            dirs = held[1] if held else set()
            dirs.add(d)
            self.cells[(x, y)] = (letter, dirs)
        self.placed.append((word, c, l, d))

    def crossings(self):
        return sum(1 for v in self.cells.values() if len(v[1]) == 2)

    def spots(self, word):
        for d in ("H", "V"):
            for c in range(COLUMNS):
                for l in range(LINES):
                    if self.can_place(word, c, l, d):
                        yield (c, l, d)


def layout(block, rng, tries=400):
    words = [w["word"] for w in block["words"]]
    pinned = [w for w in block["words"] if w["pin"]]
    best = None
    for attempt in range(tries):
        board = Board()
        ok = True
        for w in pinned:
            c, l, d = w["pin"]
            if not board.can_place(w["word"], c, l, d):
                ok = False
                break
            board.place(w["word"], c, l, d)
        if not ok:
            sys.exit(f"{block['key']}: pinned layout does not fit")
        rest = [w for w in words if w not in [p["word"] for p in pinned]]
        if attempt:
            rng.shuffle(rest)
        for word in rest:
            spots = list(board.spots(word))
            if not spots:
                continue
            # Prefer spots with more crossings, then a random one of those.
            def gain(spot):
                cells = Board.cells_of(word, *spot)
                return sum(1 for cell in cells if cell in board.cells)
            top = max(gain(s) for s in spots)
            board.place(word, *rng.choice([s for s in spots if gain(s) == top]))
        score = (len(board.placed), board.crossings(), -attempt)
        if best is None or score > best[0]:
            best = (score, board)
    return best[1]


def normalise(board):
    xs = [x for x, _ in board.cells]
    ys = [y for _, y in board.cells]
    dx, dy = min(xs), min(ys)
    return [(w, c - dx, l - dy, d) for (w, c, l, d) in board.placed]


def letter_list(words, kind):
    counts = {}
    order = []
    for w in words:
        for ch in w:
            if ch not in counts:
                order.append(ch)
            counts[ch] = counts.get(ch, 0) + 1
    ranked = sorted(order, key=lambda ch: (-counts[ch], order.index(ch)))
    if kind == "step2":
        return ranked[:STEP2_LETTER_COUNT]
    return ranked


def main():
    plan, out = Path(sys.argv[1]), Path(sys.argv[2])
    only = set(sys.argv[3:])
    out.mkdir(parents=True, exist_ok=True)
    dictionary = load_dictionary()
    failed = False
    for block in parse_plan(plan):
        if only and block["key"] not in only:
            continue
        for w in block["words"]:
            word = w["word"]
            if not (word.isascii() and word.isalpha() and word.isupper()):
                print(f"{plan}:{w['line']}: {word}: not A-Z")
                failed = True
            elif word not in dictionary:
                print(f"{plan}:{w['line']}: {word}: not in the French word list")
                failed = True
        if failed:
            continue
        rng = random.Random(block["key"])
        placed = normalise(layout(block, rng))
        defs = {w["word"]: w["def"] for w in block["words"]}
        dropped = [w["word"] for w in block["words"] if w["word"] not in [p[0] for p in placed]]
        if len(placed) < MIN_WORDS:
            print(f"{block['key']}: only {len(placed)} words fit")
            failed = True
            continue
        # Reading order: top to bottom, then left to right.
        placed.sort(key=lambda p: (p[2], p[1], p[3]))
        grid = {
            "words": [
                {"mot": w, "col": c + 1, "line": l + 1, "direction": d, "def1": defs[w], "def2": ""}
                for (w, c, l, d) in placed
            ],
            "theme": block["theme"],
            "letters": letter_list([p[0] for p in placed], block["kind"]),
        }
        (out / f"{block['key']}.json").write_text(
            json.dumps(grid, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")
        note = f" (left out: {', '.join(dropped)})" if dropped else ""
        print(f"{block['key']}: {len(placed)} words{note}")
        print(render(placed))
    sys.exit(1 if failed else 0)


def render(placed):
    cells = {}
    for (w, c, l, d) in placed:
        for (x, y), letter in zip(Board.cells_of(w, c, l, d), w):
            cells[(x, y)] = letter
    w = max(x for x, _ in cells) + 1
    h = max(y for _, y in cells) + 1
    return "\n".join("   " + " ".join(cells.get((x, y), ".") for x in range(w)) for y in range(h))


if __name__ == "__main__":
    main()
