#!/usr/bin/env python3
"""Plays a level to the end headless, the way a child does (colour, tap A, tap B, one move onto B,
release), and saves the congratulation card as PNG.

    python3 tools/cards/congratulation_screenshots.py Easy 1 docs/congratulation_easy_1.png
"""
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
COLOURS = ["red", "orange", "yellow", "green", "cyan", "blue", "violet"]


def script(level, number, shot):
    with open(os.path.join(ROOT, "resources", "PointSourceJsons", level, f"gc_level{number}.json")) as f:
        tasks = json.load(f)["tasks"]
    lines, colour = ["wait 1"], None
    for task in tasks:
        c = COLOURS.index(task["color"])
        if c != colour:
            lines.append(f"click Button_{c}")
            colour = c
        a, b = (f"{p['x']:g} {p['y']:g}" for p in task["points"])
        lines += [f"grid-tap {a}", f"grid-tap {b}", f"grid-down {a}", f"grid-move {b}", f"grid-up {b}"]
    lines += ["wait 4", f"screenshot {os.path.abspath(shot)}"]  # the 2 s delay and the pop-in
    return "\n".join(lines) + "\n"


def main():
    level, number, shot = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    binary = os.environ.get("GRIDPAPER", os.path.join(ROOT, "build", "debug", "gridpaper"))
    with tempfile.TemporaryDirectory() as data, tempfile.NamedTemporaryFile("w", suffix=".txt") as s:
        s.write(script(level, number, shot))
        s.flush()
        subprocess.run([binary, "--headless", "--size", "1080x1920", "--data-dir", data, "--level", level,
                        str(number), "--script", s.name], check=True, env=dict(os.environ, SDL_AUDIODRIVER="dummy"))


if __name__ == "__main__":
    main()
