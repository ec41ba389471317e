"""Glyph outlines of a TrueType font as SVG path data, with the Python standard library only.

The game renders its sprites with a small SVG rasteriser that draws no <text>, so every word
on a banner is turned into paths here. Reads cmap (formats 4 and 12), hmtx, loca and glyf
(simple and composite glyphs). No kerning or shaping: plain left-to-right Latin and Cyrillic.
"""
import struct


class Font:
    def __init__(self, path):
        with open(path, 'rb') as fh:
            self.data = fh.read()
        self.tables = {}
        num_tables = struct.unpack_from('>H', self.data, 4)[0]
        for i in range(num_tables):
            tag, _, offset, length = struct.unpack_from('>4sIII', self.data, 12 + 16 * i)
            self.tables[tag.decode('latin-1')] = (offset, length)
        if 'glyf' not in self.tables:
            raise ValueError(f'{path}: no glyf table (only TrueType outlines are read)')
        head = self.tables['head'][0]
        self.units_per_em = struct.unpack_from('>H', self.data, head + 18)[0]
        self.long_loca = struct.unpack_from('>h', self.data, head + 50)[0] == 1
        self.num_glyphs = struct.unpack_from('>H', self.data, self.tables['maxp'][0] + 4)[0]
        hhea = self.tables['hhea'][0]
        self.ascender, self.descender = struct.unpack_from('>hh', self.data, hhea + 4)
        self.num_hmetrics = struct.unpack_from('>H', self.data, hhea + 34)[0]
        self.cmap = self._read_cmap()
        self._cache = {}

    # --- tables -------------------------------------------------------------------------
    def _read_cmap(self):
        base = self.tables['cmap'][0]
        count = struct.unpack_from('>H', self.data, base + 2)[0]
        chosen = None
        for i in range(count):
            platform, encoding, offset = struct.unpack_from('>HHI', self.data, base + 4 + 8 * i)
            fmt = struct.unpack_from('>H', self.data, base + offset)[0]
            if platform == 3 and encoding == 10 and fmt == 12:
                chosen = (fmt, base + offset)
                break
            if platform in (0, 3) and fmt == 4 and chosen is None:
                chosen = (fmt, base + offset)
        if chosen is None:
            raise ValueError('no usable cmap subtable')
        fmt, off = chosen
        table = {}
        if fmt == 4:
            seg_x2 = struct.unpack_from('>H', self.data, off + 6)[0]
            ends = off + 14
            starts = ends + seg_x2 + 2
            deltas = starts + seg_x2
            ranges = deltas + seg_x2
            for s in range(seg_x2 // 2):
                end = struct.unpack_from('>H', self.data, ends + 2 * s)[0]
                start = struct.unpack_from('>H', self.data, starts + 2 * s)[0]
                delta = struct.unpack_from('>h', self.data, deltas + 2 * s)[0]
                range_off = struct.unpack_from('>H', self.data, ranges + 2 * s)[0]
                for c in range(start, end + 1):
                    if c == 0xFFFF:
                        continue
                    if range_off == 0:
                        g = (c + delta) & 0xFFFF
                    else:
                        addr = ranges + 2 * s + range_off + 2 * (c - start)
                        g = struct.unpack_from('>H', self.data, addr)[0]
                        if g:
                            g = (g + delta) & 0xFFFF
                    if g:
                        table[c] = g
        else:
            groups = struct.unpack_from('>I', self.data, off + 12)[0]
            for i in range(groups):
                start, end, first = struct.unpack_from('>III', self.data, off + 16 + 12 * i)
                for c in range(start, end + 1):
                    table[c] = first + c - start
        return table

    def advance(self, glyph):
        hmtx = self.tables['hmtx'][0]
        i = min(glyph, self.num_hmetrics - 1)
        return struct.unpack_from('>H', self.data, hmtx + 4 * i)[0]

    def _glyph_range(self, glyph):
        loca = self.tables['loca'][0]
        if self.long_loca:
            a, b = struct.unpack_from('>II', self.data, loca + 4 * glyph)
        else:
            a, b = (2 * v for v in struct.unpack_from('>HH', self.data, loca + 2 * glyph))
        return self.tables['glyf'][0] + a, b - a

    # --- outlines -----------------------------------------------------------------------
    def contours(self, glyph):
        """List of contours; each a list of (x, y, on_curve) in font units, y up."""
        if glyph in self._cache:
            return self._cache[glyph]
        off, length = self._glyph_range(glyph)
        result = []
        if length > 0:
            n = struct.unpack_from('>h', self.data, off)[0]
            result = self._simple(off, n) if n >= 0 else self._composite(off)
        self._cache[glyph] = result
        return result

    def _simple(self, off, n):
        p = off + 10
        ends = list(struct.unpack_from('>%dH' % n, self.data, p))
        p += 2 * n
        p += 2 + struct.unpack_from('>H', self.data, p)[0]
        count = ends[-1] + 1 if ends else 0
        flags = []
        while len(flags) < count:
            fl = self.data[p]
            p += 1
            flags.append(fl)
            if fl & 8:
                flags.extend([fl] * self.data[p])
                p += 1
        xs, ys = [], []
        for coords, short_bit, same_bit in ((xs, 2, 16), (ys, 4, 32)):
            v = 0
            for fl in flags:
                if fl & short_bit:
                    d = self.data[p]
                    p += 1
                    v += d if fl & same_bit else -d
                elif not fl & same_bit:
                    v += struct.unpack_from('>h', self.data, p)[0]
                    p += 2
                coords.append(v)
        out, start = [], 0
        for e in ends:
            out.append([(xs[i], ys[i], bool(flags[i] & 1)) for i in range(start, e + 1)])
            start = e + 1
        return out

    def _composite(self, off):
        p = off + 10
        out = []
        while True:
            fl, glyph = struct.unpack_from('>HH', self.data, p)
            p += 4
            if fl & 1:
                dx, dy = struct.unpack_from('>hh', self.data, p)
                p += 4
            else:
                dx, dy = struct.unpack_from('>bb', self.data, p)
                p += 2
            a, b, c, d = 1.0, 0.0, 0.0, 1.0
            if fl & 8:
                a = d = struct.unpack_from('>h', self.data, p)[0] / 16384
                p += 2
            elif fl & 0x40:
                a, d = (v / 16384 for v in struct.unpack_from('>hh', self.data, p))
                p += 4
            elif fl & 0x80:
                a, b, c, d = (v / 16384 for v in struct.unpack_from('>hhhh', self.data, p))
                p += 8
            if not fl & 2:  # point-matched placement is not used by the fonts we read
                dx = dy = 0
            for contour in self.contours(glyph):
                out.append([(a * x + c * y + dx, b * x + d * y + dy, on) for x, y, on in contour])
            if not fl & 0x20:
                break
        return out

    # --- text ---------------------------------------------------------------------------
    def glyph_of(self, ch):
        return self.cmap.get(ord(ch), self.cmap.get(ord('?'), 0))

    def width(self, text, size):
        return sum(self.advance(self.glyph_of(ch)) for ch in text) * size / self.units_per_em

    def path(self, text, x, y, size):
        """SVG path data of `text` with its baseline starting at (x, y), SVG coordinates (y down)."""
        k = size / self.units_per_em
        parts = []
        pen = 0.0
        for ch in text:
            g = self.glyph_of(ch)
            for contour in self.contours(g):
                pts = [(x + (pen + px) * k, y - py * k, on) for px, py, on in contour]
                parts.append(_contour_path(pts))
            pen += self.advance(g)
        return ' '.join(p for p in parts if p)


def _fmt(v):
    s = ('%.1f' % v).rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


def _contour_path(pts):
    """Quadratic TrueType contour to SVG: off-curve neighbours imply an on-curve midpoint."""
    if not pts:
        return ''
    n = len(pts)
    start = next((i for i in range(n) if pts[i][2]), None)
    if start is None:  # all off-curve: start at the midpoint of the first two
        x0 = (pts[0][0] + pts[1][0]) / 2
        y0 = (pts[0][1] + pts[1][1]) / 2
        seq = pts + [pts[0]]
        first = (x0, y0)
        seq = pts[1:] + pts[:1]
    else:
        first = pts[start][:2]
        seq = pts[start + 1:] + pts[:start]
    out = [f'M{_fmt(first[0])} {_fmt(first[1])}']
    control = None
    for x, y, on in seq + [(first[0], first[1], True)]:
        if on:
            if control is None:
                out.append(f'L{_fmt(x)} {_fmt(y)}')
            else:
                out.append(f'Q{_fmt(control[0])} {_fmt(control[1])} {_fmt(x)} {_fmt(y)}')
                control = None
        else:
            if control is not None:
                mx, my = (control[0] + x) / 2, (control[1] + y) / 2
                out.append(f'Q{_fmt(control[0])} {_fmt(control[1])} {_fmt(mx)} {_fmt(my)}')
            control = (x, y)
    out.append('Z')
    return ''.join(out)
