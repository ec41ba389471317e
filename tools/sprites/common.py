import math, re, os
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'resources', 'sprites')
NAVY = '#2B3A55'
SKY, SKY_DARK, SKY_LIGHT = '#4C9AFF', '#2C6FD1', '#CFE5FF'
SUN, SUN_DARK = '#FFC53D', '#D99A0B'
CORAL, CORAL_DARK = '#FF5D5D', '#D63C3C'
MINT, MINT_DARK, MINT_LIGHT = '#2FBF71', '#1E9555', '#D8F5E5'
WHITE = '#FFFFFF'
PAPER, GRID = '#FFFDF7', '#BFD9EE'
SHADOW = '#1B2333'
PALETTE = [('red', '#9A0504'), ('orange', '#F25B00'), ('yellow', '#FDBA00'), ('green', '#2A734C'),
           ('cyan', '#31B5B1'), ('blue', '#043091'), ('violet', '#A157D4')]
PAL = dict(PALETTE)

def mix(c1, c2, t):
    a = [int(c1[i:i+2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i+2], 16) for i in (1, 3, 5)]
    return '#%02X%02X%02X' % tuple(round(x + (y - x) * t) for x, y in zip(a, b))

def dark(c, t=0.35):
    return mix(c, '#101828', t)

def light(c, t=0.5):
    return mix(c, '#FFFFFF', t)

def f(v):
    s = ('%.2f' % v).rstrip('0').rstrip('.')
    return '0' if s == '-0' else s

def svg(name, w, h, body):
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + '\n'.join(body) + '\n</svg>\n')
    assert '<text' not in text and 'class=' not in text and 'filter' not in text and 'clip' not in text and 'mask' not in text
    with open(os.path.join(OUT, name + '.svg'), 'w') as fh:
        fh.write(text)

def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip('_').replace('_', '-')
        out.append(f'{k}="{f(v) if isinstance(v, (int, float)) else v}"')
    return ' '.join(out)

def circle(cx, cy, r, **kw):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" {attrs(**kw)}/>'

def ellipse(cx, cy, rx, ry, **kw):
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" {attrs(**kw)}/>'

def rect(x, y, w, h, rx=0, **kw):
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(rx)}" {attrs(**kw)}/>'

def path(d, **kw):
    return f'<path d="{d}" {attrs(**kw)}/>'

def poly(points, **kw):
    pts = ' '.join(f'{f(x)},{f(y)}' for x, y in points)
    return f'<polygon points="{pts}" {attrs(**kw)}/>'

def line(x1, y1, x2, y2, **kw):
    return f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" {attrs(**kw)}/>'

def pl(points):
    return 'M' + ' L'.join(f'{f(x)} {f(y)}' for x, y in points)

def stroke2(d, outer, inner, wo, wi, cap='round'):
    """An outlined stroke: a wide dark stroke under a narrower coloured one."""
    return [path(d, fill='none', stroke=outer, stroke_width=wo, stroke_linecap=cap, stroke_linejoin='round'),
            path(d, fill='none', stroke=inner, stroke_width=wi, stroke_linecap=cap, stroke_linejoin='round')]

def shadow_circle(cx, cy, r, dy=5, op=0.16):
    return circle(cx, cy + dy, r, fill=SHADOW, opacity=op)

def check_path(cx, cy, s):
    """A check mark centred on (cx, cy); s is its half width."""
    return pl([(cx - s, cy + 0.05 * s), (cx - 0.3 * s, cy + 0.7 * s), (cx + s, cy - 0.65 * s)])

def star_points(cx, cy, R, r, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        rr = R if i % 2 == 0 else r
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts

# Stroke glyphs for numbers and letters drawn on the squared paper (sprites hold no text).
# Each glyph lives in a 6 x 10 box, y down; only absolute M, L, C and Z.
GLYPHS = {
    '0': 'M3 0 C5.6 0 6 3 6 5 C6 7 5.6 10 3 10 C0.4 10 0 7 0 5 C0 3 0.4 0 3 0 Z',
    '1': 'M1.2 2.2 L3.6 0 L3.6 10',
    '2': 'M0.4 2.6 C0.8 0.8 2 0 3.1 0 C4.8 0 5.8 1.2 5.8 2.8 C5.8 4.9 3.6 6.6 0.3 10 L6 10',
    '3': 'M0.5 1.1 C1.4 0.3 2.3 0 3.2 0 C4.8 0 5.8 1 5.8 2.5 C5.8 3.9 4.6 4.8 2.8 4.8 C4.8 4.8 6 5.9 6 7.4 C6 9 4.7 10 3 10 C2 10 1 9.7 0.2 9',
    '4': 'M4.6 10 L4.6 0 L0 7 L6 7',
    '5': 'M5.6 0 L1.1 0 L0.6 4.4 C1.4 3.9 2.3 3.7 3.1 3.7 C4.9 3.7 6 5 6 6.8 C6 8.7 4.6 10 2.9 10 C1.9 10 1 9.7 0.2 9',
    '6': 'M5.2 0.6 C4.6 0.2 3.9 0 3.2 0 C1.2 0 0 2.5 0 6 C0 8.6 1.2 10 3 10 C4.8 10 6 8.7 6 6.8 C6 5 4.8 3.8 3.1 3.8 C1.6 3.8 0.5 4.7 0.1 5.8',
    '7': 'M0 0 L6 0 L2.2 10',
    '8': 'M3 4.6 C1.4 4.6 0.4 3.7 0.4 2.3 C0.4 0.9 1.5 0 3 0 C4.5 0 5.6 0.9 5.6 2.3 C5.6 3.7 4.6 4.6 3 4.6 C1.2 4.6 0 5.7 0 7.3 C0 8.9 1.3 10 3 10 C4.7 10 6 8.9 6 7.3 C6 5.7 4.8 4.6 3 4.6 Z',
    '9': 'M0.8 9.4 C1.4 9.8 2.1 10 2.8 10 C4.8 10 6 7.5 6 4 C6 1.4 4.8 0 3 0 C1.2 0 0 1.3 0 3.2 C0 5 1.2 6.2 2.9 6.2 C4.4 6.2 5.5 5.3 5.9 4.2',
    '-': 'M0.8 5.6 L4.6 5.6',
    'A': 'M0 10 L3 0 L6 10 M1.1 6.6 L4.9 6.6',
    'B': 'M0.6 10 L0.6 0 L3.1 0 C4.7 0 5.5 1 5.5 2.4 C5.5 3.8 4.5 4.7 3.1 4.7 L0.6 4.7 M3.1 4.7 C5 4.7 6 5.8 6 7.3 C6 8.9 4.9 10 3.1 10 L0.6 10',
    'x': 'M0.4 3.6 L5.6 10 M5.6 3.6 L0.4 10',
    'y': 'M0.3 3.6 L3.1 8.6 M5.7 3.6 L2 12.4',
    '(': 'M3.6 -0.6 C1.6 1.4 1 3.4 1 5 C1 6.6 1.6 8.6 3.6 10.6',
    ')': 'M0.8 -0.6 C2.8 1.4 3.4 3.4 3.4 5 C3.4 6.6 2.8 8.6 0.8 10.6',
    ';': 'M2 3.4 L2 3.6 M2 8.6 C2 9.8 1.6 10.8 0.8 11.6',
    ' ': '',
}
ADVANCE = {'1': 5.2, '(': 4.4, ')': 4.4, ';': 3.6, ' ': 3.0, '-': 5.4}

def glyph_d(ch, x, y, size):
    """Path data of one glyph with its box's top-left at (x, y), box height `size`."""
    k = size / 10.0
    res, pair = [], []
    for t in re.findall(r'[MLCZ]|-?\d+(?:\.\d+)?', GLYPHS[ch]):
        if t in 'MLCZ':
            res.append(t)
        else:
            pair.append(float(t))
            if len(pair) == 2:
                res.append(f'{f(x + pair[0] * k)} {f(y + pair[1] * k)}')
                pair = []
    return ' '.join(res)

def text_width(s, size):
    return sum(ADVANCE.get(c, 6.0) + 2.4 for c in s) * size / 10.0 - 2.4 * size / 10.0

def text_paths(s, x, y, size, color, width, anchor='start', halo=None):
    """Stroke text as paths; (x, y) is the top of the glyph boxes."""
    w = text_width(s, size)
    if anchor == 'middle':
        x -= w / 2
    elif anchor == 'end':
        x -= w
    ds = []
    cx = x
    for c in s:
        if GLYPHS[c]:
            ds.append(glyph_d(c, cx, y, size))
        cx += (ADVANCE.get(c, 6.0) + 2.4) * size / 10.0
    d = ' '.join(ds)
    out = []
    if halo:
        out.append(path(d, fill='none', stroke=halo, stroke_width=width + 8, stroke_linecap='round', stroke_linejoin='round'))
    out.append(path(d, fill='none', stroke=color, stroke_width=width, stroke_linecap='round', stroke_linejoin='round'))
    return out
