#!/usr/bin/env python3
"""Builds the level files from the picture sources and checks them.

Pictures are authored as coloured polylines in tools/levels/pictures/*.py (each module
exports PICTURES: a list of dicts with "difficulty", "n", "title" and "parts", where a part
is (colour word, [(x, y), ...])). This script names the points in order of first
appearance, writes resources/PointSourceJsons/<Difficulty>/gc_level<n>.json and, with
--sheets, renders contact sheets to docs/levels/<difficulty>.png (needs rsvg-convert).

Usage: python3 tools/levels/build_levels.py [--check-only] [--sheets] [--only MODULE]
"""
import argparse
import importlib.util
import json
import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
PICTURES_DIR = ROOT / "tools" / "levels" / "pictures"
OUT_DIR = ROOT / "resources" / "PointSourceJsons"
SHEETS_DIR = ROOT / "docs" / "levels"

COLOURS = ["red", "orange", "yellow", "green", "cyan", "blue", "violet"]
# Screen shades used for the sheets (the game's own palette).
SHADES = {"red": "#E0302A", "orange": "#F28C1C", "yellow": "#F2C800", "green": "#2E9E44",
          "cyan": "#19B8D2", "blue": "#2D55D6", "violet": "#8E3FC8"}
RANGES = {"Easy": (0, 5), "Medium": (0, 10), "Hard": (-5, 5)}
AREA = {"Easy": "0..5", "Medium": "0..10", "Hard": "-5..5"}
COUNTS = {"Easy": 30, "Medium": 50, "Hard": 117}


# O reads as the origin or a zero and I as a one, so neither names a point.
LETTERS = "ABCDEFGHJKLMNPQRSTUVWXYZ"


def point_name(i):
    letter = LETTERS[i % len(LETTERS)]
    return letter if i < len(LETTERS) else f"{letter}{i // len(LETTERS)}"


def overlap(s, t):
    """True when two segments lie on one line and share more than a point."""
    (ax, ay), (bx, by) = s
    dx, dy = bx - ax, by - ay
    for (px, py) in t:
        if dx * (py - ay) - dy * (px - ax) != 0:
            return False
    # Both on one line: compare their extents along it.
    def along(p):
        return (p[0] - ax) * dx + (p[1] - ay) * dy
    lo1, hi1 = sorted((along(s[0]), along(s[1])))
    lo2, hi2 = sorted((along(t[0]), along(t[1])))
    return min(hi1, hi2) > max(lo1, lo2)


def load_pictures(only=None):
    pictures = []
    for path in sorted(PICTURES_DIR.glob("*.py")):
        if only and path.stem != only:
            continue
        found = importlib.util.spec_from_file_location(path.stem, path)
        module = importlib.util.module_from_spec(found)
        found.loader.exec_module(module)
        for pic in module.PICTURES:
            pic = dict(pic)
            pic["source"] = path.name
            pictures.append(pic)
    return pictures


def to_level(pic):
    names = {}
    tasks = []
    for colour, poly in pic["parts"]:
        for a, b in zip(poly, poly[1:]):
            pts = []
            for p in (a, b):
                if any(float(v) != int(v) for v in p):
                    raise ValueError(f'{pic["difficulty"]} {pic["n"]} "{pic["title"]}": point {p} is not on a grid node')
                p = (int(p[0]), int(p[1]))
                if p not in names:
                    names[p] = point_name(len(names))
                pts.append({"name": names[p], "x": p[0], "y": p[1]})
            tasks.append({"color": colour, "points": pts})
    return {"area_size": AREA[pic["difficulty"]], "title": pic["title"], "tasks": tasks}


def check(pic, level):
    """Returns a list of rule violations of one picture."""
    errs = []
    d = pic["difficulty"]
    lo, hi = RANGES[d]
    tasks = level["tasks"]
    seen = []
    prev_end = None
    chained = 0
    for i, t in enumerate(tasks):
        a, b = t["points"]
        pa, pb = (a["x"], a["y"]), (b["x"], b["y"])
        if t["color"] not in COLOURS:
            errs.append(f"task {i}: colour {t['color']!r}")
        for p in (pa, pb):
            if not (lo <= p[0] <= hi and lo <= p[1] <= hi):
                errs.append(f"task {i}: point {p} outside {lo}..{hi}")
        if pa == pb:
            errs.append(f"task {i}: zero-length segment at {pa}")
        for j, earlier in enumerate(seen):
            if overlap(earlier, (pa, pb)):
                errs.append(f"task {i}: segment {pa}-{pb} lies over task {j} {earlier[0]}-{earlier[1]}")
        seen.append((pa, pb))
        if prev_end == pa:
            chained += 1
        prev_end = pb
    n = len(tasks)
    if n < 3 or n >= 100:
        errs.append(f"{n} segments")
    colours = {t["color"] for t in tasks}
    if d == "Easy" and pic["n"] >= 4 and len(colours) < 2:
        errs.append("needs at least two colours")
    if d != "Easy" and len(colours) < 2:
        errs.append("needs at least two colours")
    # Chaining: most segments should continue from the previous end.
    if n > 1 and chained < (n - 1) * 0.5:
        errs.append(f"only {chained} of {n - 1} segments chain")
    xs = [p["x"] for t in tasks for p in t["points"]]
    ys = [p["y"] for t in tasks for p in t["points"]]
    span = hi - lo
    if max(xs) - min(xs) < span * 0.5 or max(ys) - min(ys) < span * 0.5:
        errs.append("picture fills less than half the field on one axis")
    return errs


def quadrants(level):
    qs = set()
    for t in level["tasks"]:
        for p in t["points"]:
            if p["x"] != 0 and p["y"] != 0:
                qs.add((p["x"] > 0, p["y"] > 0))
    return len(qs)


def sheet_svg(difficulty, items):
    lo, hi = RANGES[difficulty]
    cols = 6
    cell = 220
    pad = 24
    rows = (len(items) + cols - 1) // cols
    w, h = cols * cell, rows * (cell + 30)
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">',
           f'<rect width="{w}" height="{h}" fill="white"/>']
    span = hi - lo
    step = (cell - 2 * pad) / span
    for k, (pic, level) in enumerate(items):
        ox = (k % cols) * cell + pad
        oy = (k // cols) * (cell + 30) + pad

        def sx(x):
            return ox + (x - lo) * step

        def sy(y):
            return oy + (hi - y) * step
        for g in range(lo, hi + 1):
            sw = 1.6 if (g == 0 and lo < 0) else 0.6
            out.append(f'<line x1="{sx(g)}" y1="{sy(lo)}" x2="{sx(g)}" y2="{sy(hi)}" stroke="#9BB7D4" stroke-width="{sw}"/>')
            out.append(f'<line x1="{sx(lo)}" y1="{sy(g)}" x2="{sx(hi)}" y2="{sy(g)}" stroke="#9BB7D4" stroke-width="{sw}"/>')
        for t in level["tasks"]:
            a, b = t["points"]
            out.append(f'<line x1="{sx(a["x"])}" y1="{sy(a["y"])}" x2="{sx(b["x"])}" y2="{sy(b["y"])}" '
                       f'stroke="{SHADES.get(t["color"], "black")}" stroke-width="3.5" stroke-linecap="round"/>')
        title = f'{pic["n"]}. {pic["title"]} ({len(level["tasks"])})'
        out.append(f'<text x="{ox}" y="{oy + cell - pad + 14}" font-family="DejaVu Sans" font-size="14">{title}</text>')
    out.append("</svg>")
    return "\n".join(out)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check-only", action="store_true", help="check, write nothing")
    ap.add_argument("--sheets", action="store_true", help="also render docs/levels/*.png")
    ap.add_argument("--only", help="one picture module (file stem), for authors")
    args = ap.parse_args()

    pictures = load_pictures(args.only)
    failures = 0
    by_diff = {d: {} for d in COUNTS}
    shapes = {}
    for pic in pictures:
        level = to_level(pic)
        where = f'{pic["source"]}: {pic["difficulty"]} {pic["n"]} "{pic["title"]}"'
        if pic["n"] in by_diff[pic["difficulty"]]:
            print(f"{where}: number used twice")
            failures += 1
        by_diff[pic["difficulty"]][pic["n"]] = (pic, level)
        # Same drawing shifted or mirrored: compare normalised segment sets.
        segs = [((t["points"][0]["x"], t["points"][0]["y"]), (t["points"][1]["x"], t["points"][1]["y"]))
                for t in level["tasks"]]
        for mx in (1, -1):
            xs = [p[0] * mx for s in segs for p in s]
            ys = [p[1] for s in segs for p in s]
            mnx, mny = min(xs), min(ys)
            key = frozenset(frozenset(((p[0] * mx - mnx), p[1] - mny) for p in s) for s in segs)
            if key in shapes and shapes[key] != where:
                print(f"{where}: same drawing as {shapes[key]}")
                failures += 1
            shapes.setdefault(key, where)
        for e in check(pic, level):
            print(f"{where}: {e}")
            failures += 1
    titles = {}
    for pic in pictures:
        t = pic["title"].lower()
        if t in titles:
            print(f'title "{pic["title"]}" used twice: {titles[t]} and {pic["difficulty"]} {pic["n"]}')
            failures += 1
        titles.setdefault(t, f'{pic["difficulty"]} {pic["n"]}')
    if not args.only:
        for d, count in COUNTS.items():
            missing = [n for n in range(1, count + 1) if n not in by_diff[d]]
            extra = [n for n in by_diff[d] if not 1 <= n <= count]
            if missing or extra:
                print(f"{d}: missing {missing} extra {extra}")
                failures += 1
        hard = [lv for _, lv in by_diff["Hard"].values()]
        if hard:
            many = sum(1 for lv in hard if quadrants(lv) >= 3)
            print(f"Hard pictures with 3+ quadrants: {many} of {len(hard)}")
    if args.check_only:
        return 1 if failures else 0
    for d, items in by_diff.items():
        folder = OUT_DIR / d
        folder.mkdir(parents=True, exist_ok=True)
        for n, (pic, level) in sorted(items.items()):
            (folder / f"gc_level{n}.json").write_text(json.dumps(level, indent=2, ensure_ascii=False) + "\n",
                                                     encoding="utf-8")
        if args.sheets and items:
            SHEETS_DIR.mkdir(parents=True, exist_ok=True)
            # An author's partial run gets its own sheet so the committed ones stay whole.
            stem = f"{args.only}_{d.lower()}" if args.only else d.lower()
            out_dir = pathlib.Path("/tmp/gridpaper-sheets") if args.only else SHEETS_DIR
            out_dir.mkdir(parents=True, exist_ok=True)
            svg = out_dir / f"{stem}.svg"
            svg.write_text(sheet_svg(d, [items[n] for n in sorted(items)]), encoding="utf-8")
            subprocess.run(["rsvg-convert", "-o", str(out_dir / f"{stem}.png"), str(svg)], check=True)
            svg.unlink()
    print(f"{len(pictures)} pictures, {failures} problems")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
