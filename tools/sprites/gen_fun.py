import random
from common import *

# Trophy for the congratulation.
sp = []
for (x, y, r) in ((36, 60, 13), (220, 48, 10), (212, 132, 8), (44, 150, 7)):
    sp.append(poly(star_points(x, y, r, r * 0.38, n=4, rot=0), fill=SUN, stroke=SUN_DARK, stroke_width=2, stroke_linejoin='round'))
cup = 'M70 40 L186 40 L182 100 C178 140 156 160 128 162 C100 160 78 140 74 100 Z'
svg('trophy', 256, 256, [
    rect(64, 232, 128, 14, 7, fill=SHADOW, opacity=0.15),
    path('M74 62 C40 62 36 110 88 124', fill='none', stroke=NAVY, stroke_width=22, stroke_linecap='round'),
    path('M182 62 C216 62 220 110 168 124', fill='none', stroke=NAVY, stroke_width=22, stroke_linecap='round'),
    path('M74 62 C40 62 36 110 88 124', fill='none', stroke=SUN, stroke_width=10, stroke_linecap='round'),
    path('M182 62 C216 62 220 110 168 124', fill='none', stroke=SUN, stroke_width=10, stroke_linecap='round'),
    rect(114, 156, 28, 36, 4, fill=SUN_DARK, stroke=NAVY, stroke_width=6),
    path(cup, fill=SUN, stroke=NAVY, stroke_width=6, stroke_linejoin='round'),
    path('M88 52 L100 52 L98 104 C98 124 106 138 116 146 C98 140 88 124 86 104 Z', fill=WHITE, opacity=0.4),
    rect(62, 30, 132, 18, 9, fill=SUN, stroke=NAVY, stroke_width=6),
    poly(star_points(134, 96, 26, 11), fill=WHITE, stroke=SUN_DARK, stroke_width=3, stroke_linejoin='round'),
    rect(88, 188, 80, 16, 6, fill=SUN, stroke=NAVY, stroke_width=6),
    rect(74, 202, 108, 32, 8, fill=SKY, stroke=NAVY, stroke_width=6),
    rect(98, 212, 60, 12, 4, fill=WHITE, opacity=0.6),
    *sp,
])

# Confetti burst: pieces in the drawing colours and the interface colours.
rnd = random.Random(7)
cols = [c for _, c in PALETTE] + [SUN, SKY, CORAL, MINT]
pieces = []
placed = []
i = 0
while len(placed) < 54:
    a = rnd.uniform(0, 2 * math.pi)
    d = 34 + 84 * math.sqrt(rnd.random())
    x, y = 128 + d * math.cos(a), 128 + d * math.sin(a)
    if any(math.hypot(x - px, y - py) < 21 for px, py in placed):
        continue
    placed.append((x, y))
    c = cols[i % len(cols)]
    kind = i % 3
    i += 1
    rot = math.degrees(a) + rnd.uniform(-40, 40)
    if kind == 0:
        pieces.append(rect(x - 9, y - 4.5, 18, 9, 2.5, fill=c, transform=f'rotate({f(rot)} {f(x)} {f(y)})'))
    elif kind == 1:
        pieces.append(circle(x, y, rnd.uniform(4.5, 6.5), fill=c))
    else:
        k = rnd.choice((-1, 1))
        d2 = f'M{f(x - 12)} {f(y)} C{f(x - 6)} {f(y - 10 * k)} {f(x)} {f(y + 10 * k)} {f(x + 12)} {f(y)}'
        pieces.append(path(d2, fill='none', stroke=c, stroke_width=5, stroke_linecap='round', transform=f'rotate({f(rot)} {f(x)} {f(y)})'))
svg('confetti', 256, 256, pieces + [poly(star_points(128, 128, 26, 11), fill=SUN, stroke=SUN_DARK, stroke_width=3, stroke_linejoin='round')])

# App icon: squared paper with a coloured house drawn point to point.
cell = 52
g0x, g0y = 108, 404          # origin of the little grid
def G(x, y):
    return (g0x + x * cell, g0y - y * cell)
body = ['<defs><linearGradient id="bg" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{SKY}"/><stop offset="1" stop-color="{SKY_DARK}"/></linearGradient></defs>',
        rect(0, 0, 512, 512, 112, fill='url(#bg)'),
        rect(62, 70, 396, 396, 40, fill=SHADOW, opacity=0.22),
        rect(58, 56, 396, 396, 40, fill=PAPER)]
for i in range(-1, 7):
    x = g0x + i * cell
    if 66 < x < 446:
        body.append(line(x, 66, x, 442, stroke=GRID, stroke_width=6))
    y = g0y - i * cell
    if 64 < y < 444:
        body.append(line(68, y, 444, y, stroke=GRID, stroke_width=6))
body += [line(g0x, g0y, 412, g0y, stroke=NAVY, stroke_width=12, stroke_linecap='round'),
         line(g0x, g0y, g0x, 96, stroke=NAVY, stroke_width=12, stroke_linecap='round')]
house = [('blue', [(1, 1), (5, 1), (5, 3), (1, 3), (1, 1)]), ('red', [(0.5, 3), (3, 5.4), (5.5, 3)]),
         ('orange', [(2.5, 1), (2.5, 2.1), (3.5, 2.1), (3.5, 1)])]
for c, pts in house:
    body.append(path(pl([G(*p) for p in pts]), fill='none', stroke=PAL[c], stroke_width=24, stroke_linecap='round', stroke_linejoin='round'))
for p, c in (((3, 5.4), 'red'), ((5, 1), 'blue')):
    x, y = G(*p)
    body += [circle(x, y, 26, fill=WHITE), circle(x, y, 19, fill=PAL[c], stroke=dark(PAL[c]), stroke_width=5)]
svg('icon', 512, 512, body)
