from common import *

HAND = ('M42 16 C42 10 46.5 6 52 6 C57.5 6 62 10 62 16 L62 47 C62 43 65 40 69.5 40 C74 40 77 43 77 47 '
        'C77 45 80 43 84 43 C88 43 91 46 91 50 C91 49 94 48 97.5 48 C101 48 104 51 104 55 '
        'L104 86 C104 102 93 112 78 112 L68 112 C57 112 49 107 44 100 L28 80 C24 75 25 68 30 66 '
        'C35 64 39 66 42 70 Z')

def hand_at(tx, ty, s, angle=0):
    """The hint hand with its fingertip on (tx, ty), scaled by s."""
    tr = f'translate({f(tx)} {f(ty)}) rotate({f(angle)}) scale({f(s)}) translate(-52 -6)'
    return [f'<g transform="{tr}">',
            path(HAND, fill=SHADOW, opacity=0.14, transform='translate(4 5)'),
            path(HAND, fill=WHITE),
            path('M100 70 L100 86 C100 100 90 108 78 108 L68 108 C60 108 54 105 50 101 C62 104 76 104 86 98 C94 92 98 82 100 70 Z', fill='#E3EAF4'),
            path(HAND, fill='none', stroke=NAVY, stroke_width=5, stroke_linejoin='round'),
            path('M62 47 L62 66 M77 47 L77 62 M91 50 L91 62 M42 70 C44 76 47 82 52 86', fill='none', stroke=NAVY, stroke_width=4, stroke_linecap='round'),
            rect(52, 106, 48, 18, 7, fill=SKY, stroke=NAVY, stroke_width=5),
            '</g>']

def marker(x, y, colour, r=13):
    return [circle(x, y, r + 5, fill=WHITE), circle(x, y, r, fill=colour, stroke=dark(colour), stroke_width=3.5),
            ellipse(x - r * 0.3, y - r * 0.32, r * 0.3, r * 0.2, fill=WHITE, opacity=0.4, transform=f'rotate(-35 {f(x - r * 0.3)} {f(y - r * 0.32)})')]

class Sheet:
    def __init__(self, top, bottom, ox, oy, cell, n=5):
        self.top, self.bottom, self.ox, self.oy, self.cell, self.n = top, bottom, ox, oy, cell, n

    def G(self, x, y):
        return (self.ox + x * self.cell, self.oy - y * self.cell)

    def draw(self, highlight=()):
        L, R = 32, 608
        out = [rect(L + 4, self.top + 10, R - L, self.bottom - self.top, 28, fill=SHADOW, opacity=0.14),
               rect(L, self.top, R - L, self.bottom - self.top, 28, fill=PAPER, stroke='#D6E4F5', stroke_width=4)]
        c = self.cell
        x = self.ox - c * math.floor((self.ox - L - 8) / c)
        while x < R - 8:
            out.append(line(x, self.top + 10, x, self.bottom - 10, stroke=GRID, stroke_width=2))
            x += c
        y = self.oy + c * math.floor((self.bottom - 10 - self.oy) / c)
        while y > self.top + 8:
            out.append(line(L + 10, y, R - 10, y, stroke=GRID, stroke_width=2))
            y -= c
        ox, oy = self.ox, self.oy
        xe, ye = self.G(self.n, self.n)
        xe += c * 0.9; ye -= c * 0.7
        out += [line(ox, oy, xe, oy, stroke=NAVY, stroke_width=6, stroke_linecap='round'),
                line(ox, oy, ox, ye, stroke=NAVY, stroke_width=6, stroke_linecap='round'),
                path(pl([(xe - 14, oy - 11), (xe + 2, oy), (xe - 14, oy + 11)]), fill='none', stroke=NAVY, stroke_width=6, stroke_linecap='round', stroke_linejoin='round'),
                path(pl([(ox - 11, ye + 14), (ox, ye - 2), (ox + 11, ye + 14)]), fill='none', stroke=NAVY, stroke_width=6, stroke_linecap='round', stroke_linejoin='round')]
        size = 0.4 * c
        for i in range(1, self.n + 1):
            out.append(line(ox + i * c, oy - 7, ox + i * c, oy + 7, stroke=NAVY, stroke_width=4, stroke_linecap='round'))
            out.append(line(ox - 7, oy - i * c, ox + 7, oy - i * c, stroke=NAVY, stroke_width=4, stroke_linecap='round'))
        for axis, i in highlight:
            x, y = (ox + i * c, oy + 14 + size / 2) if axis == 'x' else (ox - 16 - size * 0.3, oy - i * c)
            out.append(circle(x, y, size * 0.85, fill=SUN, stroke=SUN_DARK, stroke_width=3))
        for i in range(0, self.n + 1):
            out += text_paths(str(i), ox + i * c - (size * 0.35 if i == 0 else 0), oy + 14, size, NAVY, 4.5, anchor='middle')
        for i in range(1, self.n + 1):
            out += text_paths(str(i), ox - 16, oy - i * c - size / 2, size, NAVY, 4.5, anchor='end')
        out += text_paths('x', xe - 4, oy + 12, size, NAVY, 4.5, anchor='middle')
        out += text_paths('y', ox - 20, ye - size * 0.55, size, NAVY, 4.5, anchor='end')
        return out

def pencil(x, y, angle, s=1.0):
    tr = f'translate({f(x)} {f(y)}) rotate({f(angle)}) scale({f(s)})'
    return [f'<g transform="{tr}">',
            rect(4, 6, 150, 30, 6, fill=SHADOW, opacity=0.14),
            poly([(0, 15), (-34, 0), (0, -15)], fill='#F6D7A7', stroke=NAVY, stroke_width=4, stroke_linejoin='round'),
            poly([(-22, 5.3), (-34, 0), (-22, -5.3)], fill=NAVY),
            rect(0, -15, 120, 30, 0, fill=SUN, stroke=NAVY, stroke_width=4),
            line(2, -5, 118, -5, stroke=WHITE, stroke_width=3, opacity=0.5),
            rect(120, -15, 14, 30, 0, fill='#C9D3E3', stroke=NAVY, stroke_width=4),
            rect(134, -15, 18, 30, 7, fill=CORAL, stroke=NAVY, stroke_width=4),
            '</g>']

# 1: squared paper with numbered axes.
sh = Sheet(22, 538, 128, 444, 68)
svg('onboarding_1', 640, 560, [*sh.draw(), circle(sh.ox, sh.oy, 9, fill=CORAL, stroke=WHITE, stroke_width=3),
                               *pencil(430, 140, -30, 1.05)])

# 2: the point (3; 4) found by its two numbers, with dotted guides to the axes.
px, py = sh.G(3, 4)
bub = []
bx, by, bw, bh = 400, 54, 176, 78
bub.append(rect(bx + 3, by + 6, bw, bh, 26, fill=SHADOW, opacity=0.14))
bub.append(path(f'M{bx + 26} {by + bh} L{bx + 8} {by + bh + 28} L{bx + 52} {by + bh} Z', fill=WHITE, stroke=NAVY, stroke_width=4, stroke_linejoin='round'))
bub.append(rect(bx, by, bw, bh, 26, fill=WHITE, stroke=NAVY, stroke_width=4))
bub.append(path(f'M{bx + 24} {by + bh - 2} L{bx + 54} {by + bh - 2}', stroke=WHITE, stroke_width=6))
bub += text_paths('(3; 4)', bx + bw / 2, by + 22, 36, NAVY, 5.5, anchor='middle')
svg('onboarding_2', 640, 560, [
    *sh.draw(highlight=(('x', 3), ('y', 4))),
    line(px, py, px, sh.oy, stroke=CORAL, stroke_width=6, stroke_dasharray='4 14', stroke_linecap='round'),
    line(px, py, sh.ox, py, stroke=CORAL, stroke_width=6, stroke_dasharray='4 14', stroke_linecap='round'),
    *marker(px, py, PAL['blue'], 15),
    *bub,
])

# 3: a colour chosen, then the two points tapped.
sh3 = Sheet(22, 420, 136, 344, 58)
ax_, ay_ = sh3.G(1, 1)
bx_, by_ = sh3.G(4, 3)
strip = [rect(40, 446, 560, 96, 30, fill=SHADOW, opacity=0.12),
         rect(36, 440, 568, 96, 30, fill=WHITE, stroke='#D6E4F5', stroke_width=4)]
for i, (name, c) in enumerate(PALETTE):
    x, y = 98 + i * 74, 488
    if name == 'blue':
        strip += [circle(x, y, 36, fill=NAVY), circle(x, y, 32.5, fill=WHITE), circle(x, y, 28, fill=c, stroke=dark(c), stroke_width=2.5),
                  *stroke2(check_path(x, y + 1, 13), NAVY, WHITE, 11, 5.5)]
    else:
        strip += [circle(x, y + 3, 24, fill=SHADOW, opacity=0.14), circle(x, y, 24, fill=c, stroke=dark(c), stroke_width=3.5)]
ripple = [circle(bx_, by_, 30, fill='none', stroke=SKY, stroke_width=5, opacity=0.75),
          circle(bx_, by_, 44, fill='none', stroke=SKY, stroke_width=4, opacity=0.4)]
svg('onboarding_3', 640, 560, [
    *sh3.draw(),
    *marker(ax_, ay_, PAL['blue']),
    *text_paths('A', ax_ - 14, ay_ - 50, 30, PAL['blue'], 5, anchor='end', halo=PAPER),
    *ripple,
    *marker(bx_, by_, PAL['blue']),
    *text_paths('B', bx_ - 14, by_ - 52, 30, PAL['blue'], 5, anchor='end', halo=PAPER),
    *strip,
    *hand_at(bx_ + 4, by_ + 6, 1.25, -12),
])

# 4: a finger drags the last line of a little house from A to B.
def seg(a, b, colour, w=9):
    (x1, y1), (x2, y2) = sh.G(*a), sh.G(*b)
    return line(x1, y1, x2, y2, stroke=PAL[colour], stroke_width=w, stroke_linecap='round')
A, B = sh.G(1, 3), sh.G(3, 5)
t = 0.55
mx, my = A[0] + (B[0] - A[0]) * t, A[1] + (B[1] - A[1]) * t
done = [seg((1, 1), (5, 1), 'blue'), seg((5, 1), (5, 3), 'blue'), seg((5, 3), (1, 3), 'blue'), seg((1, 3), (1, 1), 'blue'),
        seg((2, 1), (2, 2), 'orange'), seg((2, 2), (3, 2), 'orange'), seg((3, 2), (3, 1), 'orange'),
        seg((3, 5), (5, 3), 'red')]
svg('onboarding_4', 640, 560, [
    *sh.draw(),
    *done,
    line(A[0], A[1], B[0], B[1], stroke=PAL['red'], stroke_width=6, stroke_dasharray='2 16', stroke_linecap='round', opacity=0.45),
    line(A[0], A[1], mx, my, stroke=PAL['red'], stroke_width=9, stroke_linecap='round'),
    *marker(A[0], A[1], PAL['red']),
    *marker(B[0], B[1], PAL['red']),
    *text_paths('A', A[0] - 22, A[1] - 50, 30, PAL['red'], 5, anchor='end', halo=PAPER),
    *text_paths('B', B[0] - 22, B[1] - 50, 30, PAL['red'], 5, anchor='end', halo=PAPER),
    *hand_at(mx + 2, my + 4, 1.25, -10),
])
