from common import *

def arrow_right_pts():
    return [(22, 50), (62, 50), (62, 24), (106, 64), (62, 104), (62, 78), (22, 78)]

def transform_pts(pts, fn):
    return [fn(x, y) for x, y in pts]

def arrow(name, pts, fill, edge):
    sh = [(x, y + 6) for x, y in pts]
    svg(name, 128, 128, [
        poly(sh, fill=SHADOW, opacity=0.16, stroke=SHADOW, stroke_opacity=0.16, stroke_width=8, stroke_linejoin='round'),
        poly(pts, fill=fill, stroke=edge, stroke_width=8, stroke_linejoin='round'),
        poly([(30, 56), (66, 56), (66, 40)] if name == 'arrow_right' else [], fill='none'),
    ][:2])

r = arrow_right_pts()
arrow('arrow_right', r, SKY, SKY_DARK)
arrow('arrow_left', transform_pts(r, lambda x, y: (128 - x, y)), SKY, SKY_DARK)
arrow('arrow_down', transform_pts(r, lambda x, y: (128 - y, x)), CORAL, CORAL_DARK)

# Card for popups and dialogs; corners kept moderate so a stretched card still looks right.
svg('popup_frame', 512, 400, [
    rect(16, 26, 480, 362, 44, fill=SHADOW, opacity=0.14),
    rect(16, 12, 480, 362, 44, fill=WHITE, stroke='#D6E4F5', stroke_width=4),
    rect(40, 30, 432, 10, 5, fill=SKY_LIGHT, opacity=0.7),
])

# Round button: white face with a sky rim and a darker lip underneath; icons sit on the face.
svg('button_round', 128, 128, [
    circle(64, 70, 56, fill=SHADOW, opacity=0.14),
    circle(64, 66, 56, fill=SKY_DARK),
    circle(64, 60, 56, fill=WHITE, stroke=SKY, stroke_width=7),
])

# Wide button for captions written by the game (white text on sky blue).
svg('button_wide', 512, 160, [
    rect(8, 24, 496, 130, 60, fill=SHADOW, opacity=0.14),
    rect(8, 16, 496, 130, 60, fill=SKY_DARK),
    rect(8, 6, 496, 130, 60, fill=SKY),
    rect(36, 18, 440, 30, 15, fill=WHITE, opacity=0.22),
])

# Level blocks: the number is written on top by the game, the passed star is a separate mark.
def block(name, face, rim, lip):
    svg(name, 128, 128, [
        rect(8, 14, 112, 110, 26, fill=SHADOW, opacity=0.14),
        rect(8, 10, 112, 110, 26, fill=lip),
        rect(8, 4, 112, 110, 26, fill=face, stroke=rim, stroke_width=6),
    ])
block('level_block', WHITE, SKY, SKY_DARK)
block('level_block_passed', MINT_LIGHT, MINT, MINT_DARK)

# Lock.
svg('lock', 128, 128, [
    rect(24, 62, 80, 60, 16, fill=SHADOW, opacity=0.14),
    path('M42 60 L42 44 C42 16 86 16 86 44 L86 60', fill='none', stroke=NAVY, stroke_width=16, stroke_linecap='round'),
    path('M42 60 L42 44 C42 16 86 16 86 44 L86 60', fill='none', stroke='#C9D3E3', stroke_width=6, stroke_linecap='round'),
    rect(24, 56, 80, 60, 16, fill=SUN, stroke=NAVY, stroke_width=6),
    rect(34, 64, 60, 8, 4, fill=WHITE, opacity=0.35),
    circle(64, 82, 9, fill=NAVY),
    path('M60 84 L57 102 L71 102 L68 84 Z', fill=NAVY, stroke=NAVY, stroke_width=2, stroke_linejoin='round'),
])

# Passed star.
pts = star_points(64, 68, 56, 26)
svg('star', 128, 128, [
    poly([(x, y + 5) for x, y in pts], fill=SHADOW, opacity=0.16, stroke=SHADOW, stroke_opacity=0.16, stroke_width=8, stroke_linejoin='round'),
    poly(pts, fill=SUN, stroke=SUN_DARK, stroke_width=8, stroke_linejoin='round'),
    poly(star_points(64, 68, 36, 17), fill=WHITE, opacity=0.22),
    ellipse(50, 50, 8, 5, fill=WHITE, opacity=0.6, transform='rotate(-35 50 50)'),
])

# Hint hand: a glove pointing up. The fingertip is at (52, 6) of the 128 box.
glove, crease = WHITE, '#E3EAF4'
hand = ('M42 16 C42 10 46.5 6 52 6 C57.5 6 62 10 62 16 L62 47 C62 43 65 40 69.5 40 C74 40 77 43 77 47 '
        'C77 45 80 43 84 43 C88 43 91 46 91 50 C91 49 94 48 97.5 48 C101 48 104 51 104 55 '
        'L104 86 C104 102 93 112 78 112 L68 112 C57 112 49 107 44 100 L28 80 C24 75 25 68 30 66 '
        'C35 64 39 66 42 70 Z')
svg('hand', 128, 128, [
    path(hand, fill=SHADOW, opacity=0.14, transform='translate(4 5)'),
    path(hand, fill=glove),
    path('M100 70 L100 86 C100 100 90 108 78 108 L68 108 C60 108 54 105 50 101 C62 104 76 104 86 98 C94 92 98 82 100 70 Z', fill=crease),
    path(hand, fill='none', stroke=NAVY, stroke_width=5, stroke_linejoin='round'),
    path('M62 47 L62 66 M77 47 L77 62 M91 50 L91 62 M42 70 C44 76 47 82 52 86', fill='none', stroke=NAVY,
         stroke_width=4, stroke_linecap='round'),
    rect(52, 106, 48, 18, 7, fill=SKY, stroke=NAVY, stroke_width=5),
])
