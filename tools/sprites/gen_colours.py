from common import *

for name, c in PALETTE:
    d = dark(c)
    # Marker on a grid node: a white halo keeps it visible on top of a line of its own colour.
    svg(f'point_{name}', 64, 64, [
        circle(32, 32, 30, fill=WHITE),
        circle(32, 32, 23, fill=c, stroke=d, stroke_width=4),
        ellipse(25.5, 24.5, 7, 4.5, fill=WHITE, opacity=0.4, transform='rotate(-35 25.5 24.5)'),
    ])
    # Colour button, not selected: a plain paint drop.
    svg(f'swatch_{name}_outline', 128, 128, [
        shadow_circle(64, 64, 44),
        circle(64, 64, 44, fill=c, stroke=d, stroke_width=5),
        ellipse(48, 45, 13, 8, fill=WHITE, opacity=0.35, transform='rotate(-35 48 45)'),
    ])
    # Colour button, selected: bigger, ringed in white and navy, with a check.
    svg(f'swatch_{name}', 128, 128, [
        shadow_circle(64, 64, 60, dy=4),
        circle(64, 64, 60, fill=NAVY),
        circle(64, 64, 55, fill=WHITE),
        circle(64, 64, 48, fill=c, stroke=d, stroke_width=3),
        ellipse(46, 44, 13, 8, fill=WHITE, opacity=0.3, transform='rotate(-35 46 44)'),
        *stroke2(check_path(64, 66, 22), NAVY, WHITE, 18, 9),
    ])
    # Point accepted: a check in the point's colour, edged in white so it reads on any chip.
    svg(f'mark_check_{name}', 128, 128, [
        *stroke2(check_path(64, 68, 34), WHITE, d, 30, 20),
        path(check_path(64, 68, 34), fill='none', stroke=c, stroke_width=11, stroke_linecap='round',
             stroke_linejoin='round'),
    ])

# Point list markers drawn over a colour swatch (same geometry as the plain swatch).
svg('list_drawn', 128, 128, [*stroke2(check_path(64, 66, 26), NAVY, WHITE, 20, 10)])
svg('list_pending', 128, 128, [
    circle(64, 64, 46.5, fill=WHITE, opacity=0.62),
    circle(44, 64, 6, fill=NAVY, opacity=0.7), circle(64, 64, 6, fill=NAVY, opacity=0.7),
    circle(84, 64, 6, fill=NAVY, opacity=0.7),
])

# Aim cross: navy on a white under-stroke so it reads over paper, rulings and lines.
ticks = 'M64 6 L64 36 M64 92 L64 122 M6 64 L36 64 M92 64 L122 64'
svg('aim', 128, 128, [
    circle(64, 64, 30, fill='none', stroke=WHITE, stroke_width=13),
    path(ticks, fill='none', stroke=WHITE, stroke_width=13, stroke_linecap='round'),
    circle(64, 64, 30, fill='none', stroke=NAVY, stroke_width=6),
    path(ticks, fill='none', stroke=NAVY, stroke_width=6, stroke_linecap='round'),
    circle(64, 64, 6, fill=NAVY, stroke=WHITE, stroke_width=3),
])

# Start of the line being dragged: a hollow, dashed point.
svg('preview_point', 64, 64, [
    circle(32, 32, 29, fill=WHITE, opacity=0.9),
    circle(32, 32, 22, fill='none', stroke=NAVY, stroke_width=5, stroke_dasharray='8.6 5', stroke_linecap='round'),
    circle(32, 32, 8, fill=NAVY),
])

# Progress check icon.
svg('check', 128, 128, [
    shadow_circle(64, 64, 52),
    circle(64, 64, 52, fill=MINT, stroke=MINT_DARK, stroke_width=5),
    ellipse(46, 42, 14, 8, fill=WHITE, opacity=0.3, transform='rotate(-35 46 42)'),
    path(check_path(64, 66, 26), fill='none', stroke=WHITE, stroke_width=13, stroke_linecap='round', stroke_linejoin='round'),
])

# Mistake mark.
svg('cross', 128, 128, [
    shadow_circle(64, 64, 52),
    circle(64, 64, 52, fill=CORAL, stroke=CORAL_DARK, stroke_width=5),
    ellipse(46, 42, 14, 8, fill=WHITE, opacity=0.3, transform='rotate(-35 46 42)'),
    path('M44 44 L84 84 M84 44 L44 84', fill='none', stroke=WHITE, stroke_width=13, stroke_linecap='round'),
])

# Over a switched-off icon: a coral cross with a white edge, readable over any icon.
svg('switch_cross', 128, 128, [*stroke2('M20 20 L108 108 M108 20 L20 108', WHITE, CORAL, 26, 14)])
