"""The four app illustrations, each drawn in a 1000 x 1000 box (SVG units, y down).

Only what the game's SVG rasteriser draws: paths, circles, ellipses, rects, linear and radial
gradients, transforms, opacity. No text, filters, masks or clip paths: letters and digits come
from the font as paths.
"""
import math

NAVY = '#263040'
WHITE = '#FFFFFF'


def fmt(v):
    s = ('%.1f' % v).rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return '#%02X%02X%02X' % tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def dark(c, t=0.3):
    return mix(c, '#101828', t)


def light(c, t=0.5):
    return mix(c, '#FFFFFF', t)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip('_').replace('_', '-')
        out.append(f'{k}="{fmt(v) if isinstance(v, (int, float)) else v}"')
    return ' '.join(out)


def circle(cx, cy, r, **kw):
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" {attrs(**kw)}/>'


def ellipse(cx, cy, rx, ry, **kw):
    return f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" {attrs(**kw)}/>'


def rect(x, y, w, h, rx=0, **kw):
    return f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" rx="{fmt(rx)}" {attrs(**kw)}/>'


def path(d, **kw):
    return f'<path d="{d}" {attrs(**kw)}/>'


def group(items, transform=None, opacity=None):
    return f'<g {attrs(transform=transform, opacity=opacity)}>' + ''.join(items) + '</g>'


def star4(cx, cy, r, **kw):
    """A four-pointed sparkle."""
    k = r * 0.28
    d = (f'M{fmt(cx)} {fmt(cy - r)} Q{fmt(cx + k)} {fmt(cy - k)} {fmt(cx + r)} {fmt(cy)} '
         f'Q{fmt(cx + k)} {fmt(cy + k)} {fmt(cx)} {fmt(cy + r)} Q{fmt(cx - k)} {fmt(cy + k)} {fmt(cx - r)} {fmt(cy)} '
         f'Q{fmt(cx - k)} {fmt(cy - k)} {fmt(cx)} {fmt(cy - r)}Z')
    return path(d, **kw)


def star5(cx, cy, r, **kw):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = 'M' + ' L'.join(f'{fmt(x)} {fmt(y)}' for x, y in pts) + 'Z'
    return path(d, stroke_linejoin='round', **kw)


def glyph(font, text, cx, baseline, size, **kw):
    """Text centred on cx, as a path."""
    w = font.width(text, size)
    return path(font.path(text, cx - w / 2, baseline, size), **kw)


# ---------------------------------------------------------------- Tavvik: puzzle pieces
def _edge(p, d, n, length, kind):
    """Path segment along one side of a jigsaw piece; kind +1 knob out, -1 knob in, 0 flat."""
    def at(u, v):
        return (p[0] + d[0] * u * length + n[0] * v * length, p[1] + d[1] * u * length + n[1] * v * length)
    end = at(1, 0)
    if kind == 0:
        return f'L{fmt(end[0])} {fmt(end[1])}'
    t = kind
    a, b = at(0.36, 0), at(0.64, 0)
    n1, n2 = at(0.39, 0.07 * t), at(0.61, 0.07 * t)
    r = 0.17 * length
    sweep = 1 if t > 0 else 0
    return (f'L{fmt(a[0])} {fmt(a[1])} '
            f'Q{fmt(at(0.42, 0.02 * t)[0])} {fmt(at(0.42, 0.02 * t)[1])} {fmt(n1[0])} {fmt(n1[1])} '
            f'A{fmt(r)} {fmt(r)} 0 1 {sweep} {fmt(n2[0])} {fmt(n2[1])} '
            f'Q{fmt(at(0.58, 0.02 * t)[0])} {fmt(at(0.58, 0.02 * t)[1])} {fmt(b[0])} {fmt(b[1])} '
            f'L{fmt(end[0])} {fmt(end[1])}')


def puzzle_piece(x, y, s, top, right, bottom, left):
    d = f'M{fmt(x)} {fmt(y)} '
    d += _edge((x, y), (1, 0), (0, -1), s, top) + ' '
    d += _edge((x + s, y), (0, 1), (1, 0), s, right) + ' '
    d += _edge((x + s, y + s), (-1, 0), (0, 1), s, bottom) + ' '
    d += _edge((x, y + s), (0, -1), (-1, 0), s, left) + ' Z'
    return d


def tavvik(font, lang):
    s = 300
    x0, y0 = 500 - s, 540 - s
    colours = ['#8E6BEF', '#FFC53D', '#31B5B1', '#FF6B6B']
    specs = [  # column, row, edges (top, right, bottom, left)
        (0, 0, (0, 1, -1, 0)),
        (1, 0, (0, 0, 1, -1)),
        (0, 1, (1, -1, 0, 0)),
        (1, 1, (-1, 0, 0, 1)),
    ]
    out = [ellipse(500, 905, 360, 40, fill=NAVY, opacity=0.16)]
    lifted = None
    for (c, r, e), col in zip(specs, colours):
        px, py = x0 + c * s, y0 + r * s
        d = puzzle_piece(px, py, s, *e)
        if (c, r) == (1, 0):
            lifted = (d, col, px, py)
            # the empty place it left: a dashed outline
            out.append(path(d, fill=NAVY, opacity=0.10))
            out.append(path(d, fill='none', stroke=WHITE, stroke_width=8, stroke_dasharray='26 18', opacity=0.8))
            continue
        out.append(path(d, fill=col, stroke=dark(col, 0.28), stroke_width=10, stroke_linejoin='round'))
        out.append(ellipse(px + s * 0.3, py + s * 0.28, s * 0.13, s * 0.07, fill=WHITE, opacity=0.35,
                           transform=f'rotate(-30 {fmt(px + s * 0.3)} {fmt(py + s * 0.28)})'))
    d, col, px, py = lifted
    cx, cy = px + s / 2, py + s / 2
    out.append(group([path(d, fill=NAVY, opacity=0.22)], transform=f'translate(30 26) rotate(12 {fmt(cx)} {fmt(cy)})'))
    out.append(group([
        path(d, fill=col, stroke=dark(col, 0.28), stroke_width=10, stroke_linejoin='round'),
        ellipse(px + s * 0.3, py + s * 0.28, s * 0.13, s * 0.07, fill=WHITE, opacity=0.35,
                transform=f'rotate(-30 {fmt(px + s * 0.3)} {fmt(py + s * 0.28)})'),
    ], transform=f'translate(70 -80) rotate(12 {fmt(cx)} {fmt(cy)})'))
    out += [star4(150, 170, 46, fill='#FFE27A'), star4(880, 720, 36, fill=WHITE, opacity=0.9),
            star4(120, 700, 28, fill=WHITE, opacity=0.8), star4(905, 110, 30, fill='#FFE27A')]
    return out


# ---------------------------------------------------------------- Norrel: book and letters
LETTERS = {'en': ['A', 'B', 'C'], 'ru': ['А', 'Б', 'В'], 'uk': ['А', 'Б', 'В']}


def letter_block(font, ch, x, y, s, col, tilt):
    """A toy alphabet cube seen from the front and a little above."""
    top = s * 0.22
    cx = x + s / 2
    items = [
        path(f'M{fmt(x)} {fmt(y)} L{fmt(x + top)} {fmt(y - top)} L{fmt(x + s + top)} {fmt(y - top)} '
             f'L{fmt(x + s + top)} {fmt(y + s - top)} L{fmt(x + s)} {fmt(y + s)} Z',
             fill=dark(col, 0.25), stroke=dark(col, 0.45), stroke_width=8, stroke_linejoin='round'),
        path(f'M{fmt(x)} {fmt(y)} L{fmt(x + top)} {fmt(y - top)} L{fmt(x + s + top)} {fmt(y - top)} L{fmt(x + s)} {fmt(y)} Z',
             fill=light(col, 0.35), stroke=dark(col, 0.45), stroke_width=8, stroke_linejoin='round'),
        rect(x, y, s, s, 26, fill=col, stroke=dark(col, 0.45), stroke_width=8),
        rect(x + s * 0.1, y + s * 0.1, s * 0.8, s * 0.8, 18, fill=WHITE, opacity=0.92),
        glyph(font, ch, cx, y + s * 0.77, s * 0.72, fill=dark(col, 0.2)),
    ]
    return group(items, transform=f'rotate({tilt} {fmt(cx)} {fmt(y + s / 2)})')


def norrel(font, lang):
    out = [ellipse(500, 915, 400, 40, fill=NAVY, opacity=0.16)]
    cover = '#1E9555'
    # cover behind the pages
    out.append(path('M90 600 Q300 560 500 640 Q700 560 910 600 L930 880 Q700 840 500 905 Q300 840 70 880 Z',
                    fill=cover, stroke=dark(cover, 0.35), stroke_width=10, stroke_linejoin='round'))
    # pages
    for side in (-1, 1):
        outer = 500 + side * 390
        d = (f'M500 640 Q{fmt(500 + side * 200)} 570 {fmt(outer)} 605 L{fmt(outer + side * 8)} 850 '
             f'Q{fmt(500 + side * 200)} 815 500 880 Z')
        out.append(path(d, fill='#FFFDF7', stroke='#C9B99A', stroke_width=7, stroke_linejoin='round'))
        for i in range(5):
            y = 660 + i * 40
            x1, x2 = 500 + side * 60, 500 + side * (330 - i * 4)
            out.append(path(f'M{fmt(x1)} {fmt(y + 8 - i * 2)} Q{fmt((x1 + x2) / 2)} {fmt(y - 22)} {fmt(x2)} {fmt(y - 4)}',
                            fill='none', stroke='#BFD9EE', stroke_width=12, stroke_linecap='round'))
    out.append(path('M500 640 L500 880', stroke=dark(cover, 0.2), stroke_width=8, fill='none'))
    a, b, c = LETTERS.get(lang, LETTERS['en'])
    out.append(letter_block(font, a, 130, 300, 220, '#FF6B6B', -10))
    out.append(letter_block(font, b, 395, 150, 230, '#FFC53D', 4))
    out.append(letter_block(font, c, 650, 320, 220, '#4C9AFF', 10))
    out += [star4(120, 160, 40, fill='#FFE27A'), star4(890, 170, 34, fill=WHITE, opacity=0.9),
            star4(330, 90, 24, fill=WHITE, opacity=0.85), star4(900, 560, 26, fill='#FFE27A')]
    return out


# ---------------------------------------------------------------- Pemmet: abacus and numbers
def bead(cx, cy, col):
    return [ellipse(cx, cy, 44, 38, fill=col, stroke=dark(col, 0.35), stroke_width=6),
            ellipse(cx - 14, cy - 14, 16, 9, fill=WHITE, opacity=0.45)]


def pemmet(font, lang):
    out = [ellipse(500, 930, 400, 36, fill=NAVY, opacity=0.16)]
    wood, wood_dark = '#C98B4F', '#8A5A2B'
    left, right, top, bottom = 130, 870, 380, 880
    rows = [('#FF6B6B', 3), ('#FFC53D', 5), ('#2FBF71', 2), ('#4C9AFF', 4)]
    out.append(rect(left - 40, top - 40, right - left + 80, bottom - top + 80, 40, fill=wood, stroke=wood_dark, stroke_width=10))
    out.append(rect(left + 10, top + 10, right - left - 20, bottom - top - 20, 18, fill='#FFF4E0', stroke=wood_dark, stroke_width=6))
    gap = (bottom - top) / (len(rows) + 1)
    for i, (col, n) in enumerate(rows):
        y = top + gap * (i + 1)
        out.append(path(f'M{fmt(left + 10)} {fmt(y)} L{fmt(right - 10)} {fmt(y)}', stroke='#8C96A8', stroke_width=10,
                        stroke_linecap='round', fill='none'))
        for k in range(n):  # counted beads, pushed to the left
            out += bead(left + 70 + k * 88, y, col)
        for k in range(7 - n):  # the rest wait on the right
            out += bead(right - 70 - k * 88, y, light(col, 0.55))
    for x, digit, col, r, tilt in ((210, '1', '#FF6B6B', 92, -8), (500, '2', '#2FBF71', 104, 0),
                                   (790, '3', '#4C9AFF', 92, 8)):
        cy = 190 if digit == '2' else 225
        out.append(circle(x + 8, cy + 10, r, fill=NAVY, opacity=0.15))
        out.append(circle(x, cy, r, fill=WHITE, stroke=col, stroke_width=12))
        out.append(group([glyph(font, digit, x, cy + r * 0.5, r * 1.45, fill=col)],
                         transform=f'rotate({tilt} {fmt(x)} {fmt(cy)})'))
    out += [star4(80, 90, 34, fill='#FFE27A'), star4(930, 80, 30, fill=WHITE, opacity=0.9),
            star5(360, 80, 28, fill='#FFE27A'), star5(650, 70, 24, fill=WHITE, opacity=0.85)]
    return out


# ---------------------------------------------------------------- Sollu: palette and brush
def sollu(font, lang):
    out = [ellipse(480, 930, 380, 36, fill=NAVY, opacity=0.16)]
    # a rainbow of brush strokes behind
    for i, col in enumerate(['#FF6B6B', '#FFA23D', '#FFD23D', '#2FBF71', '#4C9AFF', '#8E6BEF']):
        r = 400 - i * 46
        out.append(path(f'M{fmt(500 - r)} 560 A{fmt(r)} {fmt(r)} 0 0 1 {fmt(500 + r)} 560', fill='none', stroke=col,
                        stroke_width=40, stroke_linecap='round', opacity=0.95))
    # the palette, with a thumb hole cut out (even-odd)
    pal = ('M170 640 C150 470 330 380 520 400 C720 420 860 520 850 650 C842 760 740 770 690 720 '
           'C640 670 570 700 590 770 C610 850 520 900 400 880 C260 858 185 770 170 640 Z '
           'M690 560 A42 42 0 1 0 690.1 560 Z')
    out.append(path(pal, transform='translate(14 16)', fill=NAVY, opacity=0.18, fill_rule='evenodd'))
    out.append(path(pal, fill='#F3D19C', stroke='#B98A4B', stroke_width=10, stroke_linejoin='round', fill_rule='evenodd'))
    for cx, cy, col in ((290, 610, '#FF6B6B'), (400, 500, '#FFC53D'), (540, 480, '#2FBF71'),
                        (300, 760, '#4C9AFF'), (440, 800, '#8E6BEF'), (470, 640, '#FF8FC7')):
        out.append(path(f'M{fmt(cx - 46)} {fmt(cy)} C{fmt(cx - 50)} {fmt(cy - 52)} {fmt(cx + 40)} {fmt(cy - 58)} '
                        f'{fmt(cx + 48)} {fmt(cy - 6)} C{fmt(cx + 56)} {fmt(cy + 44)} {fmt(cx - 40)} {fmt(cy + 54)} '
                        f'{fmt(cx - 46)} {fmt(cy)} Z', fill=col, stroke=dark(col, 0.3), stroke_width=5))
        out.append(ellipse(cx - 14, cy - 18, 14, 8, fill=WHITE, opacity=0.5))
    # the brush, lying across
    brush = [
        rect(455, -40, 70, 430, 35, fill='#FF6B6B', stroke='#B23A3A', stroke_width=8),
        rect(470, -20, 16, 380, 8, fill=WHITE, opacity=0.35),
        rect(448, 370, 84, 90, 14, fill='#C7CFDB', stroke='#7A8599', stroke_width=8),
        path('M452 455 C440 540 470 610 490 660 Q500 680 510 660 C530 610 560 540 528 455 Z',
             fill='#8E6BEF', stroke='#5B3FB0', stroke_width=8, stroke_linejoin='round'),
    ]
    out.append(group(brush, transform='translate(250 80) rotate(32 490 330)'))
    out += [star4(110, 160, 40, fill=WHITE, opacity=0.9), star4(900, 140, 34, fill='#FFE27A'),
            star4(920, 820, 26, fill=WHITE, opacity=0.85)]
    return out


APPS = {'Tavvik': tavvik, 'Norrel': norrel, 'Pemmet': pemmet, 'Sollu': sollu}
