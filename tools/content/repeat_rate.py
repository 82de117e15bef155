#!/usr/bin/env python3
"""How often a player of the built-in levels hears a question again.

The question round draws a question by letter only, at random, for each letter a question
grid asks. This plays every question level of the catalogue in order, many times over, and
reports the letters asked against the questions each letter has, the share of questions
asked that were already heard in the same play-through, and the level of the first repeat.

Run by hand (standard library only), from the project root:
    python3 tools/content/repeat_rate.py [content dir] [--runs N]
"""

import argparse
import collections
import json
import random
import sys
import xml.etree.ElementTree as ET
from pathlib import Path


def read_questions(root):
    by_letter = collections.defaultdict(list)
    number = 0
    for file in sorted((root / "questions").glob("*.xml")):
        for question in ET.parse(file).getroot():
            number += 1
            by_letter[question.get("letter")].append(number)
    return by_letter


def question_levels(root):
    """(level number, letters asked) for every question level, in the order of the map."""
    levels = []
    catalogue = ET.parse(root / "app-config.xml").getroot()
    for number, level in enumerate(catalogue.iter("level"), 1):
        if level.get("type") != "Step1":
            continue
        for grid in level.iter("grid"):
            data = json.loads((root / "grids" / f"{grid.get('link')}.json").read_text(encoding="utf-8"))
            levels.append((number, data["letters"]))
    return levels


def play(levels, by_letter, rng, letters_per_grid=None):
    """One play-through: (questions asked, repeats, level of the first repeat or None)."""
    heard = set()
    asked = repeats = 0
    first = None
    for number, letters in levels:
        for letter in letters[:letters_per_grid]:
            question = rng.choice(by_letter[letter])
            asked += 1
            if question in heard:
                repeats += 1
                first = first or number
            heard.add(question)
    return asked, repeats, first


def main():
    parser = argparse.ArgumentParser(description="How often a player hears a question again.")
    parser.add_argument("content", nargs="?", default="content", help="the content folder")
    parser.add_argument("--runs", type=int, default=2000, help="play-throughs to simulate")
    options = parser.parse_args()
    root, runs = Path(options.content), options.runs
    by_letter = read_questions(root)
    levels = question_levels(root)

    asks = collections.Counter(letter for _, letters in levels for letter in letters)
    print(f"{sum(len(v) for v in by_letter.values())} questions, {len(levels)} question grids, "
          f"{sum(asks.values())} letters asked in all")
    print("letter  asked  questions  asked per question")
    for letter in sorted(asks, key=lambda l: -asks[l] / max(1, len(by_letter[l]))):
        count = len(by_letter[letter])
        print(f"  {letter}     {asks[letter]:3}     {count:3}        {asks[letter] / max(1, count):.2f}")

    rng = random.Random(1)
    for label, per_grid in (("every letter of each grid", None), ("the first 8 letters", 8),
                            ("the first 6 letters", 6)):
        shares, firsts = [], []
        for _ in range(runs):
            asked, repeats, first = play(levels, by_letter, rng, per_grid)
            shares.append(repeats / asked)
            firsts.append(first or 99)
        firsts.sort()
        median = firsts[len(firsts) // 2]
        print(f"{label}: {asked} questions a play-through, {sum(shares) / runs:.0%} repeats, "
              f"first repeat at level {median if median != 99 else 'none'} (median of {runs} runs)")


if __name__ == "__main__":
    main()
