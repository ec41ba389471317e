#!/usr/bin/env python3
"""Checks that the drawing colours stay apart for colour-blind players.

Reads the colours from src/drawing/Palette.h (so the check cannot drift from the
game), simulates deuteranopia, protanopia and tritanopia with the Machado, Oliveira
and Fernandes (2009) matrices at full severity, and prints the smallest pairwise
CIEDE2000 and CIE76 distances in each view. Exits 1 when a pair comes too close,
when a drawing colour is too faint on the paper, or when a label colour is too
faint to read.

    python3 tools/palette/check_palette.py [--sheet docs/palette.png]

--sheet also draws the swatch sheet (normal and simulated rows) with rsvg-convert.
"""
import argparse
import itertools
import math
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
HEADER = os.path.join(ROOT, "src", "drawing", "Palette.h")
NAMES = ["Red", "Orange", "Yellow", "Green", "Cyan", "Blue", "Violet"]

# Lowest acceptable CIEDE2000 distances. About 10 reads as "obviously different
# colours"; tritanopia is rare, so it only has to avoid real confusions.
MIN_NORMAL = 20.0
MIN_RED_GREEN = 12.0
MIN_TRITAN = 8.0
MIN_ON_PAPER = 15.0
# WCAG contrast for large text (the coordinate labels are big and bold).
MIN_TEXT_CONTRAST = 3.0

# Machado et al. 2009, severity 1.0, applied to linear RGB.
MATRICES = {
    "deuteranopia": ((0.367322, 0.860646, -0.227968),
                     (0.280085, 0.672501, 0.047413),
                     (-0.011820, 0.042940, 0.968881)),
    "protanopia": ((0.152286, 1.052583, -0.204868),
                   (0.114503, 0.786281, 0.099216),
                   (-0.003882, -0.048116, 1.051998)),
    "tritanopia": ((1.255528, -0.076749, -0.178779),
                   (-0.078411, 0.930809, 0.147602),
                   (0.004733, 0.691367, 0.303900)),
}


def read_header(path):
    """Returns (drawing colours, label colours, {UI name: colour}) from Palette.h."""
    text = open(path, encoding="utf-8").read()
    rgb = r"\{\s*0x([0-9A-Fa-f]{2})\s*,\s*0x([0-9A-Fa-f]{2})\s*,\s*0x([0-9A-Fa-f]{2})\s*\}"

    def table(name):
        m = re.search(name + r"\[7\]\s*=\s*\{(.*?)\};", text, re.S)
        if not m:
            sys.exit(f"{path}: no table {name}[7]")
        colours = [tuple(int(h, 16) for h in c) for c in re.findall(rgb, m.group(1))]
        if len(colours) != 7:
            sys.exit(f"{path}: {name} holds {len(colours)} colours, expected 7")
        return colours

    ui = {n: tuple(int(h, 16) for h in c)
          for n, *c in re.findall(r"PaletteColor\s+(k\w+Color)\s*=\s*" + rgb, text)}
    return table("kDrawingPalette"), table("kDrawingTextPalette"), ui


def to_linear(c):
    c /= 255.0
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def to_srgb(c):
    c = min(1.0, max(0.0, c))
    v = c * 12.92 if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055
    return round(v * 255.0)


def simulate(rgb, matrix):
    lin = [to_linear(c) for c in rgb]
    return tuple(to_srgb(sum(matrix[i][j] * lin[j] for j in range(3))) for i in range(3))


def to_lab(rgb):
    r, g, b = (to_linear(c) for c in rgb)
    x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047
    y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b
    z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883

    def f(t):
        return t ** (1 / 3) if t > 216 / 24389 else (24389 / 27 * t + 16) / 116

    fx, fy, fz = f(x), f(y), f(z)
    return (116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz))


def cie76(lab1, lab2):
    return math.dist(lab1, lab2)


def ciede2000(lab1, lab2):
    L1, a1, b1 = lab1
    L2, a2, b2 = lab2
    cbar = (math.hypot(a1, b1) + math.hypot(a2, b2)) / 2
    g = 0.5 * (1 - math.sqrt(cbar ** 7 / (cbar ** 7 + 25 ** 7)))
    a1p, a2p = (1 + g) * a1, (1 + g) * a2
    c1p, c2p = math.hypot(a1p, b1), math.hypot(a2p, b2)
    h1p = math.degrees(math.atan2(b1, a1p)) % 360 if c1p else 0.0
    h2p = math.degrees(math.atan2(b2, a2p)) % 360 if c2p else 0.0
    dl, dc = L2 - L1, c2p - c1p
    if c1p * c2p == 0:
        dh = 0.0
    else:
        dh = h2p - h1p
        if dh > 180:
            dh -= 360
        elif dh < -180:
            dh += 360
    dhh = 2 * math.sqrt(c1p * c2p) * math.sin(math.radians(dh) / 2)
    lbar, cbarp = (L1 + L2) / 2, (c1p + c2p) / 2
    if c1p * c2p == 0:
        hbar = h1p + h2p
    elif abs(h1p - h2p) <= 180:
        hbar = (h1p + h2p) / 2
    elif h1p + h2p < 360:
        hbar = (h1p + h2p + 360) / 2
    else:
        hbar = (h1p + h2p - 360) / 2
    t = (1 - 0.17 * math.cos(math.radians(hbar - 30)) + 0.24 * math.cos(math.radians(2 * hbar))
         + 0.32 * math.cos(math.radians(3 * hbar + 6)) - 0.20 * math.cos(math.radians(4 * hbar - 63)))
    dtheta = 30 * math.exp(-(((hbar - 275) / 25) ** 2))
    rc = 2 * math.sqrt(cbarp ** 7 / (cbarp ** 7 + 25 ** 7))
    sl = 1 + 0.015 * (lbar - 50) ** 2 / math.sqrt(20 + (lbar - 50) ** 2)
    sc = 1 + 0.045 * cbarp
    sh = 1 + 0.015 * cbarp * t
    rt = -math.sin(math.radians(2 * dtheta)) * rc
    return math.sqrt((dl / sl) ** 2 + (dc / sc) ** 2 + (dhh / sh) ** 2 + rt * (dc / sc) * (dhh / sh))


def self_test():
    # Reference pairs from Sharma, Wu and Dalal (2005), "The CIEDE2000 colour-difference formula".
    cases = [((50.0, 2.6772, -79.7751), (50.0, 0.0, -82.7485), 2.0425),
             ((50.0, 2.5, 0.0), (73.0, 25.0, -18.0), 27.1492),
             ((60.2574, -34.0099, 36.2677), (60.4626, -34.1751, 39.4387), 1.2644),
             ((2.0776, 0.0795, -1.1350), (0.9033, -0.0636, -0.5514), 0.9082)]
    for a, b, want in cases:
        got = ciede2000(a, b)
        if abs(got - want) > 1e-4:
            sys.exit(f"CIEDE2000 self-test failed: {a} {b} gave {got:.4f}, expected {want}")


def relative_luminance(rgb):
    r, g, b = (to_linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(rgb1, rgb2):
    l1, l2 = sorted((relative_luminance(rgb1), relative_luminance(rgb2)), reverse=True)
    return (l1 + 0.05) / (l2 + 0.05)


def hexcode(rgb):
    return "#%02X%02X%02X" % rgb


def views(palette):
    yield "normal", list(palette)
    for name, m in MATRICES.items():
        yield name, [simulate(c, m) for c in palette]


def write_sheet(path, palette, paper, grid):
    cell, gap, left, top = 96, 14, 190, 70
    rows = list(views(palette))
    width = left + 7 * (cell + gap) + 240
    height = top + len(rows) * (cell + 40) + 10
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'viewBox="0 0 {width} {height}">',
           f'<rect width="{width}" height="{height}" fill="{hexcode(paper)}"/>',
           '<g font-family="DejaVu Sans, sans-serif" fill="#263040">']
    for i, name in enumerate(NAMES):
        x = left + i * (cell + gap) + cell / 2
        out.append(f'<text x="{x}" y="40" font-size="18" text-anchor="middle">{name}</text>')
    for r, (view, colours) in enumerate(rows):
        y = top + r * (cell + 40)
        out.append(f'<text x="20" y="{y + cell / 2 + 6}" font-size="20">{view}</text>')
        for i, c in enumerate(colours):
            x = left + i * (cell + gap)
            out.append(f'<rect x="{x}" y="{y}" width="{cell}" height="{cell}" rx="18" fill="{hexcode(c)}"/>')
            out.append(f'<text x="{x + cell / 2}" y="{y + cell + 22}" font-size="14" '
                       f'text-anchor="middle">{hexcode(c)}</text>')
        # The same colours as lines on squared paper, as the player sees them.
        gx = left + 7 * (cell + gap) + 10
        for k in range(0, 7):
            out.append(f'<line x1="{gx}" y1="{y + k * 16}" x2="{gx + 200}" y2="{y + k * 16}" '
                       f'stroke="{hexcode(grid)}" stroke-width="1.5"/>')
        for k in range(0, 13):
            out.append(f'<line x1="{gx + k * 16 + 4}" y1="{y}" x2="{gx + k * 16 + 4}" y2="{y + 96}" '
                       f'stroke="{hexcode(grid)}" stroke-width="1.5"/>')
        for i, c in enumerate(colours):
            x = gx + 12 + i * 28
            out.append(f'<line x1="{x}" y1="{y + 86}" x2="{x + 18}" y2="{y + 10}" stroke="{hexcode(c)}" '
                       f'stroke-width="6" stroke-linecap="round"/>')
    out.append("</g></svg>")
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False, encoding="utf-8") as f:
        f.write("\n".join(out))
        svg = f.name
    try:
        subprocess.run(["rsvg-convert", svg, "-o", path], check=True)
    finally:
        os.unlink(svg)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--header", default=HEADER)
    parser.add_argument("--sheet", help="write the swatch sheet PNG here")
    args = parser.parse_args()

    self_test()
    palette, text_palette, ui = read_header(args.header)
    paper = ui.get("kPaperColor", (255, 255, 255))
    failures = []

    print("colour   " + "  ".join(f"{n:>7}" for n in NAMES))
    for view, colours in views(palette):
        print(f"{view:<13}" + " ".join(hexcode(c) for c in colours))
    print()

    limits = {"normal": MIN_NORMAL, "deuteranopia": MIN_RED_GREEN,
              "protanopia": MIN_RED_GREEN, "tritanopia": MIN_TRITAN}
    for view, colours in views(palette):
        labs = [to_lab(c) for c in colours]
        pairs = sorted((ciede2000(labs[i], labs[j]), cie76(labs[i], labs[j]), NAMES[i], NAMES[j])
                       for i, j in itertools.combinations(range(7), 2))
        d, d76, a, b = pairs[0]
        min76 = min(p[1] for p in pairs)
        closest = ", ".join(f"{p[2]}-{p[3]} {p[0]:.1f}" for p in pairs[:3])
        paper_lab = to_lab(simulate(paper, MATRICES[view]) if view in MATRICES else paper)
        on_paper = min((ciede2000(l, paper_lab), n) for l, n in zip(labs, NAMES))
        print(f"{view:<13} min CIEDE2000 {d:5.1f} ({a}-{b})  min CIE76 {min76:5.1f}  "
              f"closest: {closest}  faintest on paper: {on_paper[1]} {on_paper[0]:.1f}")
        if d < limits[view]:
            failures.append(f"{view}: {a} and {b} are only {d:.1f} apart (need {limits[view]})")
        if on_paper[0] < MIN_ON_PAPER:
            failures.append(f"{view}: {on_paper[1]} is only {on_paper[0]:.1f} from the paper")

    print()
    for name, c in zip(NAMES, text_palette):
        ratio = contrast(c, paper)
        print(f"label {name:<7} {hexcode(c)} contrast on paper {ratio:4.1f}:1")
        if ratio < MIN_TEXT_CONTRAST:
            failures.append(f"label colour {name} has contrast {ratio:.1f}, need {MIN_TEXT_CONTRAST}")

    if args.sheet:
        write_sheet(args.sheet, palette, paper, ui.get("kGridLineColor", (191, 217, 238)))
        print(f"\nwrote {args.sheet}")

    if failures:
        print("\nFAILED:\n  " + "\n  ".join(failures))
        return 1
    print("\nall checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
