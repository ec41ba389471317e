"""Makes the promotion pictures of the maker's four apps and the records that list them.

For every app and interface language: a full-screen poster in each of the six screen shapes
the banner module knows, and a footer strip. Posters are laid out from one design per app and
language (name, drawing, the promotion line of resources/localization) and only the spacing
follows the shape. Writes:
  resources/Banners/full/<app>_<lang>_<W>x<H>.svg
  resources/Banners/footer/<app>_<lang>.svg
  resources/Banners/BannersContentAndroid.json   (full-screen card record)
  resources/Banners/BannersDownAndroid.json      (bottom strip record)
  resources/ads/campaigns.json                   (the local ad network's catalogue)
Run: python3 tools/banners/make_banners.py  (Python 3 standard library only)
"""
import json
import os
import random
import shutil
import subprocess

import art
from art import NAVY, WHITE, circle, dark, ellipse, fmt, group, light, path, rect
from ttf_outline import Font

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
RES = os.path.join(ROOT, 'resources')

# Screen shapes of the banner module, in its order: (height / width, picture size).
RATIOS = [(1.3, (1300, 1690)), (1.5, (1280, 1920)), (1.6, (1000, 1600)), (1.7, (1000, 1700)),
          (16 / 9, (900, 1600)), (20 / 9, (900, 2000))]
LANGS = [('en', 'En'), ('ru', 'Ru'), ('uk', 'Ua')]
APPS = ['Tavvik', 'Norrel', 'Pemmet', 'Sollu']
THEME = {'Tavvik': '#7C5CE0', 'Norrel': '#23A266', 'Pemmet': '#F27B1F', 'Sollu': '#F0487F'}
LINK_PREFIX = 'https://tavvik.app/apps/'
FOOTER_SIZE = (1200, 260)


def find_font():
    try:
        out = subprocess.run(['fc-match', '-f', '%{file}', 'Andika:bold'], capture_output=True, text=True, check=True)
        if out.stdout.endswith('.ttf') and 'ndika' in out.stdout:
            return out.stdout
    except (OSError, subprocess.CalledProcessError):
        pass
    for p in ('/usr/share/fonts/truetype/andika/Andika-Bold.ttf', '/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf'):
        if os.path.exists(p):
            return p
    raise SystemExit('no font found: install fonts-sil-andika')


FONT = Font(find_font())


def promo_line(lang, app):
    """The promotion line without its leading "Name – ", first letter capitalised."""
    with open(os.path.join(RES, 'localization', f'{lang}.json'), encoding='utf-8') as fh:
        data = json.load(fh)
    table = data.get('table', data)['App information']
    text = table[f'promo{app}']
    for dash in (' – ', ' — ', ' - '):
        if text.startswith(app + dash):
            text = text[len(app + dash):]
            break
    return text[:1].upper() + text[1:]


def wrap(text, size, width):
    lines, line = [], ''
    for word in text.split():
        trial = (line + ' ' + word).strip()
        if line and FONT.width(trial, size) > width:
            lines.append(line)
            line = word
        else:
            line = trial
    if line:
        lines.append(line)
    return lines


def text_path(text, x, baseline, size, anchor='middle', **kw):
    w = FONT.width(text, size)
    x0 = x - w / 2 if anchor == 'middle' else x
    return path(FONT.path(text, x0, baseline, size), **kw)


def write_svg(rel, w, h, body):
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + '\n'.join(body) + '\n</svg>\n')
    # What the game's rasteriser cannot draw must not sneak in.
    for banned in ('<text', 'filter', 'clip', 'mask', '<use', '<image'):
        assert banned not in text, (rel, banned)
    full = os.path.join(RES, rel + '.svg')
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'w', encoding='utf-8') as fh:
        fh.write(text)


def gradient(gid, c1, c2, horizontal=False):
    x2, y2 = ('1', '0') if horizontal else ('0', '1')
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{c1}"/><stop offset="1" stop-color="{c2}"/></linearGradient>')


def confetti(app, w, h, count, scale):
    """Soft round dots and sparkles scattered over the background, the same for every shape."""
    rnd = random.Random(app)
    out = []
    for _ in range(count):
        x, y = rnd.random() * w, rnd.random() * h
        r = (8 + rnd.random() * 22) * scale
        out.append(circle(x, y, r, fill=WHITE, opacity=round(0.08 + rnd.random() * 0.12, 2)))
    return out


def play_pill(cx, cy, w, h, colour):
    tri = h * 0.26
    return [
        rect(cx - w / 2, cy - h / 2 + h * 0.08, w, h, h / 2, fill=dark(colour, 0.45), opacity=0.35),
        rect(cx - w / 2, cy - h / 2, w, h, h / 2, fill=dark(colour, 0.12)),
        path(f'M{fmt(cx - tri * 0.7)} {fmt(cy - tri)} L{fmt(cx + tri)} {fmt(cy)} L{fmt(cx - tri * 0.7)} {fmt(cy + tri)} Z',
             fill=WHITE, stroke=WHITE, stroke_width=h * 0.08, stroke_linejoin='round'),
    ]


def poster(app, lang, w, h):
    colour = THEME[app]
    # Words and the card scale with the width, but squat tablet shapes would leave the drawing
    # no room: there they follow the height.
    k = min(w, h / 1.6) / 1000
    # Tall phones have room to spare: the words grow a little with the height.
    grow = min(1.15, max(1.0, (h / w) / (16 / 9)))
    name_size = 190 * k * grow
    text_size = 66 * k * grow
    line_h = text_size * 1.22
    lines = wrap(promo_line(lang, app), text_size, w * 0.76)
    pill_h = 120 * k * grow
    pad = 52 * k * grow
    panel_h = pad * 2 + len(lines) * line_h + 40 * k + pill_h
    # The ad card lays its label and close button over the top band (up to about 0.17 of the
    # width on every screen); the name starts below them.
    top = max(0.055 * h, 0.18 * w)
    name_h = name_size * 0.72
    bottom = 0.05 * h
    free = h - top - name_h - panel_h - bottom
    art_size = min(0.94 * w, free * 0.86)
    gap = (free - art_size) / 2
    name_base = top + name_h
    art_top = name_base + gap
    panel_top = art_top + art_size + gap

    body = ['<defs>' + gradient('bg', light(colour, 0.18), dark(colour, 0.12))
            + f'<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="{light(colour, 0.8)}"/>'
            f'<stop offset="0.7" stop-color="{light(colour, 0.55)}" stop-opacity="0.55"/>'
            f'<stop offset="1" stop-color="{light(colour, 0.4)}" stop-opacity="0"/></radialGradient></defs>',
            rect(0, 0, w, h, 0, fill='url(#bg)')]
    body += confetti(app, w, h, 26, k)
    # name with a soft drop shadow
    body.append(text_path(app, w / 2 + 6 * k, name_base + 10 * k, name_size, fill=dark(colour, 0.5), opacity=0.35))
    body.append(text_path(app, w / 2, name_base, name_size, fill=WHITE))
    # the drawing on a glow
    acx, acy = w / 2, art_top + art_size / 2
    body.append(circle(acx, acy, art_size * 0.56, fill='url(#glow)'))
    s = art_size / 1000
    body.append(group(art.APPS[app](FONT, lang), transform=f'translate({fmt(acx - art_size / 2)} {fmt(art_top)}) scale({s:.4f})'))
    # the line of text and the play button on a white card
    pw = w * 0.88
    px = (w - pw) / 2
    body.append(rect(px, panel_top + 12 * k, pw, panel_h, 56 * k, fill=dark(colour, 0.5), opacity=0.25))
    body.append(rect(px, panel_top, pw, panel_h, 56 * k, fill=WHITE))
    y = panel_top + pad + text_size * 0.8
    for line in lines:
        body.append(text_path(line, w / 2, y, text_size, fill=NAVY))
        y += line_h
    body += play_pill(w / 2, panel_top + panel_h - pad - pill_h / 2, 380 * k * grow, pill_h, colour)
    return body


def footer(app, lang):
    w, h = FOOTER_SIZE
    colour = THEME[app]
    text_x = 272
    text_w = w - text_x - 140
    size = 48  # shown at 0.64 on a 768-unit screen: about 31 units, the least a child reads well
    lines = wrap(promo_line(lang, app), size, text_w)
    while len(lines) > 2 and size > 44:
        size -= 2
        lines = wrap(promo_line(lang, app), size, text_w)
    body = ['<defs>' + gradient('strip', '#FFFFFF', light(colour, 0.82), horizontal=True)
            + gradient('badge', light(colour, 0.2), dark(colour, 0.15)) + '</defs>',
            rect(0, 0, w, h, 0, fill='url(#strip)'),
            rect(0, 0, w, 10, 0, fill=colour),
            circle(138, 138, 108, fill=dark(colour, 0.4), opacity=0.2),
            circle(134, 132, 108, fill='url(#badge)')]
    art_size = 176
    body.append(group(art.APPS[app](FONT, lang),
                      transform=f'translate({fmt(134 - art_size / 2)} {fmt(132 - art_size / 2)}) scale({art_size / 1000:.4f})'))
    name_size = 68
    block = name_size * 0.72 + 18 + len(lines) * size * 1.12
    y = (h + 10) / 2 - block / 2 + name_size * 0.72
    body.append(text_path(app, text_x, y, name_size, anchor='start', fill=dark(colour, 0.2)))
    y += 18 + size * 0.95
    for line in lines:
        body.append(text_path(line, text_x, y, size, anchor='start', fill=NAVY))
        y += size * 1.12
    cx, cy = w - 74, (h + 10) / 2
    body += [circle(cx, cy + 5, 48, fill=dark(colour, 0.4), opacity=0.25), circle(cx, cy, 48, fill=colour),
             path(f'M{fmt(cx - 10)} {fmt(cy - 20)} L{fmt(cx + 12)} {fmt(cy)} L{fmt(cx - 10)} {fmt(cy + 20)}', fill='none',
                  stroke=WHITE, stroke_width=12, stroke_linecap='round', stroke_linejoin='round')]
    return body


def main():
    for sub in ('full', 'footer'):
        shutil.rmtree(os.path.join(RES, 'Banners', sub), ignore_errors=True)
    full = {}
    footers = {}
    for app in APPS:
        for lang, _ in LANGS:
            names = []
            for _, (w, h) in RATIOS:
                rel = f'Banners/full/{app.lower()}_{lang}_{w}x{h}'
                write_svg(rel, w, h, poster(app, lang, w, h))
                names.append(rel)
            full[(app, lang)] = names
            rel = f'Banners/footer/{app.lower()}_{lang}'
            write_svg(rel, FOOTER_SIZE[0], FOOTER_SIZE[1], footer(app, lang))
            footers[(app, lang)] = rel

    content = {'type': 'BannersContent'}
    for app in APPS:
        for lang, suffix in LANGS:
            content[f'{app}Images{suffix}'] = full[(app, lang)]
    for app in APPS:
        for lang, suffix in LANGS:
            content[f'{app}Footers{suffix}'] = footers[(app, lang)]
    content['Links'] = ['norrel', 'tavvik']
    content['LinkPrefix'] = LINK_PREFIX

    down = {'type': 'BannersDownContent',
            'Bunners': [full[(app, 'en')][4] for app in APPS]}
    for app in ['Norrel', 'Tavvik', 'Pemmet', 'Sollu']:
        down[f'{app}Footers'] = [footers[(app, lang)] for lang, _ in LANGS]
    down['Links'] = ['norrel', 'tavvik', 'pemmet', 'sollu']
    down['LinkPrefix'] = LINK_PREFIX

    campaigns = {'type': 'LocalAdCampaigns', 'campaigns': [
        {'app': app, 'link': LINK_PREFIX + app.lower(), 'background': dark(THEME[app], 0.12),
         'posters': {lang: [{'ratio': round(r, 7), 'sprite': s} for (r, _), s in zip(RATIOS, full[(app, lang)])]
                     for lang, _ in LANGS}}
        for app in APPS]}

    def dump(rel, data):
        full_path = os.path.join(RES, rel)
        os.makedirs(os.path.dirname(full_path), exist_ok=True)
        with open(full_path, 'w', encoding='utf-8') as fh:
            json.dump(data, fh, ensure_ascii=False, indent=2)
            fh.write('\n')

    dump('Banners/BannersContentAndroid.json', content)
    dump('Banners/BannersDownAndroid.json', down)
    dump('ads/campaigns.json', campaigns)
    print(f'{len(full) * len(RATIOS)} posters, {len(footers)} footers')


if __name__ == '__main__':
    main()
