from common import *

# Flags on a small white card (square-cornered flag, rounded card: no clipping needed).
X0, Y0, FW, FH = 13, 13, 110, 66      # 5:3 flag inside a 136 x 96 card

def card(body):
    return [rect(6, 12, 124, 82, 14, fill=SHADOW, opacity=0.15),
            rect(6, 6, 124, 82, 14, fill=WHITE, stroke='#D6E4F5', stroke_width=3),
            *body,
            rect(X0, Y0, FW, FH, 0, fill='none', stroke=NAVY, stroke_opacity=0.18, stroke_width=1.5)]

def P(x, y):
    return (X0 + x, Y0 + y)

# Russia: white, blue, red.
svg('flag_ru', 136, 96, card([
    rect(X0, Y0, FW, FH / 3, 0, fill=WHITE),
    rect(X0, Y0 + FH / 3, FW, FH / 3, 0, fill='#0039A6'),
    rect(X0, Y0 + 2 * FH / 3, FW, FH / 3, 0, fill='#D52B1E'),
]))

# Ukraine: blue over yellow.
svg('flag_uk', 136, 96, card([
    rect(X0, Y0, FW, FH / 2, 0, fill='#0057B7'),
    rect(X0, Y0 + FH / 2, FW, FH / 2, 0, fill='#FFD700'),
]))

# Union Flag for English, with the red saltire counterchanged as on the real flag.
W, H = FW, FH
L = math.hypot(W, H)
blue, red = '#012169', '#C8102E'
tw = 0.1 * H          # half width of the white saltire
sr = H / 15 * 2 / 2 * 1.0 * 1  # red saltire width (2 of 30)
sr = 2 * H / 30
ax, ay = tw * L / H, tw * L / W
body = [rect(X0, Y0, W, H, 0, fill=blue)]
# White saltire: two bands from corner to corner, cut to the flag.
body.append(poly([P(0, 0), P(ax, 0), P(W, H - ay), P(W, H), P(W - ax, H), P(0, ay)], fill=WHITE))
body.append(poly([P(W, 0), P(W, ay), P(ax, H), P(0, H), P(0, H - ay), P(W - ax, 0)], fill=WHITE))
# Red saltire: broad white above it at the hoist, below it in the fly.
v, h = sr * L / W, sr * L / H
body.append(poly([P(0, 0), P(W / 2, H / 2), P(W / 2, H / 2 + v), P(0, v)], fill=red))
body.append(poly([P(W, H), P(W / 2, H / 2), P(W / 2, H / 2 - v), P(W, H - v)], fill=red))
body.append(poly([P(W, 0), P(W - h, 0), P(W / 2, H / 2 - v), P(W / 2, H / 2)], fill=red))
body.append(poly([P(0, H), P(h, H), P(W / 2, H / 2 + v), P(W / 2, H / 2)], fill=red))
# St George's cross with its white border.
wc, rc = H / 3, H / 5
body.append(rect(X0 + W / 2 - wc / 2, Y0, wc, H, 0, fill=WHITE))
body.append(rect(X0, Y0 + H / 2 - wc / 2, W, wc, 0, fill=WHITE))
body.append(rect(X0 + W / 2 - rc / 2, Y0, rc, H, 0, fill=red))
body.append(rect(X0, Y0 + H / 2 - rc / 2, W, rc, 0, fill=red))
svg('flag_en', 136, 96, card(body))

# Difficulty pictograms: little squared-paper cards.
def grid_card(name, cells, quadrants, figure):
    g0, g1 = 24, 104
    step = (g1 - g0) / cells
    out = [rect(10, 14, 108, 108, 16, fill=SHADOW, opacity=0.15),
           rect(10, 10, 108, 108, 16, fill=PAPER, stroke=NAVY, stroke_width=5)]
    for i in range(cells + 1):
        p = g0 + i * step
        out.append(line(p, g0, p, g1, stroke=GRID, stroke_width=2.5 if cells <= 5 else 1.8))
        out.append(line(g0, p, g1, p, stroke=GRID, stroke_width=2.5 if cells <= 5 else 1.8))
    ox = (g0 + g1) / 2 if quadrants else g0
    oy = (g0 + g1) / 2 if quadrants else g1
    def G(x, y):
        return (ox + x * step, oy - y * step)
    # Axes with arrow tips.
    out.append(line(g0 - 4 if quadrants else g0, oy, g1 + 6, oy, stroke=NAVY, stroke_width=4, stroke_linecap='round'))
    out.append(line(ox, g1 + 4 if quadrants else g1, ox, g0 - 6, stroke=NAVY, stroke_width=4, stroke_linecap='round'))
    out.append(path(pl([(g1 + 1, oy - 5), (g1 + 7, oy), (g1 + 1, oy + 5)]), fill='none', stroke=NAVY, stroke_width=4, stroke_linecap='round', stroke_linejoin='round'))
    out.append(path(pl([(ox - 5, g0 - 1), (ox, g0 - 7), (ox + 5, g0 - 1)]), fill='none', stroke=NAVY, stroke_width=4, stroke_linecap='round', stroke_linejoin='round'))
    for colour, pts in figure:
        out.append(path(pl([G(*p) for p in pts]), fill='none', stroke=PAL[colour], stroke_width=5.5, stroke_linecap='round', stroke_linejoin='round'))
    dots = {p for _, pts in figure for p in pts}
    for p in sorted(dots):
        x, y = G(*p)
        out.append(circle(x, y, 3.2, fill=NAVY))
    svg(name, 128, 128, out)

grid_card('difficulty_easy', 5, False, [('blue', [(1, 1), (4, 1), (4, 3), (1, 3), (1, 1)]),
                                        ('red', [(1, 3), (2, 4), (3, 4), (4, 3)])])
grid_card('difficulty_medium', 10, False, [('orange', [(4, 1), (6, 1), (6, 4), (4, 4), (4, 1)]),
                                           ('green', [(1, 4), (5, 9), (9, 4), (1, 4)])])
grid_card('difficulty_hard', 10, True, [('violet', [(-4, 0), (0, 4), (4, 0), (0, -4), (-4, 0)]),
                                        ('cyan', [(-2, -2), (2, 2)])])
