from common import *
W = 6  # outline width of the icon set

def gear_path(cx, cy, R, r, teeth=8):
    pts = []
    for i in range(teeth):
        a0 = 2 * math.pi * i / teeth
        step = 2 * math.pi / teeth
        for frac, rad in ((-0.30, r), (-0.17, R), (0.17, R), (0.30, r)):
            a = a0 + frac * step
            pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    return pts

svg('icon_settings', 128, 128, [
    poly(gear_path(64, 64, 54, 40), fill=SKY, stroke=NAVY, stroke_width=W, stroke_linejoin='round'),
    circle(64, 64, 27, fill=SKY_LIGHT, opacity=0.55),
    circle(64, 64, 15, fill=WHITE, stroke=NAVY, stroke_width=W),
])

# Back: a U-turn arrow pointing left.
shaft = 'M98 96 L98 66 C98 48 86 38 70 38 L44 38'
head = [(44, 14), (16, 38), (44, 62)]
svg('icon_back', 128, 128, [
    path(shaft, fill='none', stroke=NAVY, stroke_width=26, stroke_linecap='round', stroke_linejoin='round'),
    poly(head, fill=SKY, stroke=NAVY, stroke_width=W, stroke_linejoin='round'),
    path(shaft.replace('L44 38', 'L40 38'), fill='none', stroke=SKY, stroke_width=14, stroke_linecap='round', stroke_linejoin='round'),
])

svg('icon_home', 128, 128, [
    rect(82, 24, 14, 30, 3, fill=CORAL, stroke=NAVY, stroke_width=W),
    rect(30, 56, 68, 54, 6, fill=WHITE, stroke=NAVY, stroke_width=W),
    poly([(14, 62), (64, 18), (114, 62)], fill=CORAL, stroke=NAVY, stroke_width=W, stroke_linejoin='round'),
    rect(54, 78, 20, 32, 4, fill=SKY, stroke=NAVY, stroke_width=5),
    circle(69, 95, 2.5, fill=NAVY),
])

# Again: a clockwise round arrow.
cx, cy, R = 58, 64, 36
def P(deg):
    a = math.radians(deg)
    return cx + R * math.cos(a), cy + R * math.sin(a)
a0, a1 = 110, 360
x0, y0 = P(a0); x1, y1 = P(a1)
arc = f'M{f(x0)} {f(y0)} A{R} {R} 0 1 1 {f(x1)} {f(y1)}'
t = math.radians(a1 + 10)
tx, ty = -math.sin(t), math.cos(t)          # direction of travel, turned a little into the curve
nx, ny = math.cos(t), math.sin(t)           # outward
tip = (x1 + tx * 30, y1 + ty * 30)
headpts = [(x1 + nx * 22 - tx * 4, y1 + ny * 22 - ty * 4), tip, (x1 - nx * 22 - tx * 4, y1 - ny * 22 - ty * 4)]
svg('icon_again', 128, 128, [
    path(arc, fill='none', stroke=NAVY, stroke_width=26, stroke_linecap='round'),
    poly(headpts, fill=MINT, stroke=NAVY, stroke_width=W, stroke_linejoin='round'),
    path(arc, fill='none', stroke=MINT, stroke_width=14, stroke_linecap='round'),
])

svg('icon_next', 128, 128, [
    poly([(26, 24), (84, 64), (26, 104)], fill=MINT, stroke=NAVY, stroke_width=W, stroke_linejoin='round'),
    rect(88, 24, 16, 80, 6, fill=MINT, stroke=NAVY, stroke_width=W),
])

# Collection: framed pictures, the front one a little house on squared paper.
front = [rect(22, 30, 88, 78, 10, fill=SUN, stroke=NAVY, stroke_width=W),
         rect(33, 41, 66, 56, 4, fill=WHITE, stroke=NAVY, stroke_width=4)]
for gx in range(44, 99, 11):
    front.append(line(gx, 43, gx, 95, stroke=GRID, stroke_width=2))
for gy in range(52, 97, 11):
    front.append(line(35, gy, 97, gy, stroke=GRID, stroke_width=2))
front += [path('M50 88 L50 68 L82 68 L82 88 Z', fill='none', stroke=PAL['blue'], stroke_width=5, stroke_linejoin='round'),
          path('M46 70 L66 52 L86 70', fill='none', stroke=PAL['red'], stroke_width=5, stroke_linecap='round', stroke_linejoin='round')]
svg('icon_collection', 128, 128, [
    rect(30, 14, 82, 70, 10, fill=SKY, stroke=NAVY, stroke_width=W, transform='rotate(9 71 49)'),
    *front,
])

# Sound: a speaker with two waves.
svg('icon_sound', 128, 128, [
    poly([(16, 50), (36, 50), (62, 26), (62, 102), (36, 78), (16, 78)], fill=SKY, stroke=NAVY, stroke_width=W, stroke_linejoin='round'),
    path('M78 48 C84 56 84 72 78 80', fill='none', stroke=NAVY, stroke_width=9, stroke_linecap='round'),
    path('M92 34 C106 50 106 78 92 94', fill='none', stroke=NAVY, stroke_width=9, stroke_linecap='round'),
])

# Vibration: a phone with buzz marks on both sides.
zig = 'M24 40 L14 52 L26 64 L14 76 L24 88'
svg('icon_vibration', 128, 128, [
    rect(40, 16, 48, 96, 12, fill=SKY, stroke=NAVY, stroke_width=W),
    rect(48, 28, 32, 62, 4, fill=WHITE, stroke=NAVY, stroke_width=3),
    circle(64, 100, 4, fill=NAVY),
    path(zig, fill='none', stroke=NAVY, stroke_width=7, stroke_linecap='round', stroke_linejoin='round'),
    path(zig, fill='none', stroke=NAVY, stroke_width=7, stroke_linecap='round', stroke_linejoin='round', transform='matrix(-1 0 0 1 128 0)'),
])

# Music: two beamed notes.
svg('icon_music', 128, 128, [
    path('M46 92 L46 34 L98 22 L98 80', fill='none', stroke=NAVY, stroke_width=8, stroke_linejoin='round'),
    poly([(46, 30), (98, 18), (98, 36), (46, 48)], fill=NAVY, stroke=NAVY, stroke_width=4, stroke_linejoin='round'),
    ellipse(33, 94, 16, 12, fill=SUN, stroke=NAVY, stroke_width=W, transform='rotate(-22 33 94)'),
    ellipse(85, 82, 16, 12, fill=SUN, stroke=NAVY, stroke_width=W, transform='rotate(-22 85 82)'),
])

# Language: a globe.
svg('icon_language', 128, 128, [
    circle(64, 64, 50, fill=SKY, stroke=NAVY, stroke_width=W),
    path('M38 40 C44 30 56 30 58 38 C60 46 50 50 52 58 C54 66 44 70 38 64 C30 58 32 48 38 40 Z', fill=MINT, opacity=0.9),
    path('M78 66 C86 60 98 64 100 72 C102 82 92 94 84 92 C76 90 72 74 78 66 Z', fill=MINT, opacity=0.9),
    ellipse(64, 64, 22, 50, fill='none', stroke=NAVY, stroke_width=4),
    line(64, 14, 64, 114, stroke=NAVY, stroke_width=4),
    line(14, 64, 114, 64, stroke=NAVY, stroke_width=4),
    path('M22 40 C44 48 84 48 106 40 M22 88 C44 80 84 80 106 88', fill='none', stroke=NAVY, stroke_width=4),
    circle(64, 64, 50, fill='none', stroke=NAVY, stroke_width=W),
])

# Point list: a clipboard with coloured rows.
rows = []
for i, (cname, y) in enumerate((('red', 50), ('green', 72), ('blue', 94))):
    rows.append(circle(44, y, 7, fill=PAL[cname], stroke=dark(PAL[cname]), stroke_width=2))
    rows.append(line(58, y, 90 - (i % 2) * 8, y, stroke=NAVY, stroke_width=6, stroke_linecap='round'))
svg('icon_list', 128, 128, [
    rect(24, 20, 80, 96, 12, fill=WHITE, stroke=NAVY, stroke_width=W),
    rect(44, 10, 40, 20, 7, fill=SKY, stroke=NAVY, stroke_width=5),
    *rows,
])

# Close.
xs = 'M34 34 L94 94 M94 34 L34 94'
svg('icon_close', 128, 128, [*stroke2(xs, NAVY, CORAL, 28, 15)])

# Exit the game: an open door with an arrow leaving it.
svg('icon_exit', 128, 128, [
    rect(20, 14, 60, 100, 8, fill=WHITE, stroke=NAVY, stroke_width=W),
    poly([(20, 14), (56, 24), (56, 120), (20, 114)], fill=SUN, stroke=NAVY, stroke_width=W, stroke_linejoin='round'),
    circle(47, 68, 4, fill=NAVY),
    path('M70 64 L100 64', fill='none', stroke=NAVY, stroke_width=22, stroke_linecap='round'),
    poly([(96, 46), (118, 64), (96, 82)], fill=CORAL, stroke=NAVY, stroke_width=W, stroke_linejoin='round'),
    path('M70 64 L100 64', fill='none', stroke=CORAL, stroke_width=10, stroke_linecap='round'),
])

# Remove the newest picture from the collection: a bin.
svg('icon_remove_last', 128, 128, [
    path('M30 42 L38 112 L90 112 L98 42 Z', fill=SKY_LIGHT, stroke=NAVY, stroke_width=W, stroke_linejoin='round'),
    path('M52 56 L54 98 M64 56 L64 98 M76 56 L74 98', fill='none', stroke=NAVY, stroke_width=5, stroke_linecap='round'),
    rect(20, 28, 88, 14, 6, fill=CORAL, stroke=NAVY, stroke_width=W),
    path('M50 28 L52 16 L76 16 L78 28', fill='none', stroke=NAVY, stroke_width=W, stroke_linejoin='round'),
])
