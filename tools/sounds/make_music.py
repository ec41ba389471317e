#!/usr/bin/env python3
"""Composes and synthesizes the game's two pieces of music into resources/sounds/.

    python3 tools/sounds/make_music.py [--out DIR] [--wav DIR]

menu_theme: a cheerful, calm tune in C major for the menus (100 beats a minute, 32 bars).
field_theme: a quieter, slower music-box piece in F major for drawing (66 beats a minute).

Both use the bell and soft partials of the interface sounds (make_sounds.py), so music and
effects sound like one instrument family. Each piece is rendered as a circle: the tails of
the last notes and of the room are folded onto its start, so the loop has no seam. The menu
theme sits at -20 dBFS RMS, the field piece at -23, with peaks well below the effects'. The WAV masters are encoded
to Ogg Vorbis with oggenc (Debian's vorbis-tools); --wav keeps them for listening.
The output is the same on every run.
"""
import argparse
import array
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 44100
MENU_RMS_DB = -20.0
FIELD_RMS_DB = -23.0            # quieter while the child draws
PEAK_LIMIT_DB = -4.0

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

# Partials as in make_sounds.py: (frequency ratio, amplitude, decay speed-up).
BELL = [(1.0, 1.0, 1.0), (2.0, 0.45, 1.7), (3.0, 0.18, 2.4), (4.2, 0.12, 4.0), (5.4, 0.05, 6.0)]
SOFT = [(1.0, 1.0, 1.0), (2.0, 0.22, 1.8), (3.0, 0.06, 2.6)]
PURE = [(1.0, 1.0, 1.0), (2.0, 0.08, 2.0)]


def db(x):
    return 20 * math.log10(x) if x > 0 else -math.inf


def undb(d):
    return 10 ** (d / 20)


def note_hz(name):
    """Equal-tempered frequency of 'C5', 'F#4', 'Bb3'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    if "#" in name:
        semis += 1
    if "b" in name[1:]:
        semis -= 1
    octave = int(name[-1])
    return 440.0 * 2 ** ((semis + 12 * (octave - 4)) / 12)


_tone_cache = {}


def tone(freq, seconds, partials, attack_s, tau):
    """A decaying note that starts and ends at zero (cached: melodies repeat)."""
    key = (round(freq, 3), round(seconds, 4), tuple(partials), attack_s, tau)
    if key in _tone_cache:
        return _tone_cache[key]
    n = int(seconds * RATE)
    a = max(1, int(attack_s * RATE))
    r = min(n // 3, int(0.05 * RATE))
    out = array.array("d", bytes(8 * n))
    steps = [2 * math.pi * freq * ratio / RATE for ratio, _, _ in partials]
    for k, (ratio, amp, speed) in enumerate(partials):
        if freq * ratio > RATE / 2.2:
            continue
        step = steps[k]
        decay = math.exp(-speed / (tau * RATE))
        g = amp
        for i in range(n):
            out[i] += g * math.sin(step * i)
            g *= decay
    for i in range(a):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    for i in range(r):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / r)
    _tone_cache[key] = out
    return out


class Piece:
    def __init__(self, bpm, bars, beats_per_bar=4):
        self.beat = 60.0 / bpm
        self.length = int(round(bars * beats_per_bar * self.beat * RATE))
        self.buf = array.array("d", bytes(8 * self.length))

    def add(self, t_beats, sig, gain):
        """Mixes `sig` in at beat `t_beats`, wrapping around the end (the loop)."""
        i0 = int(round(t_beats * self.beat * RATE)) % self.length
        buf, n = self.buf, self.length
        for i, v in enumerate(sig):
            j = i0 + i
            if j >= n:
                j -= n
            buf[j] += gain * v

    def play(self, t_beats, name, beats, voice, gain):
        partials, attack, tau, ring = voice
        seconds = beats * self.beat * ring
        self.add(t_beats, tone(note_hz(name), seconds, partials, attack, tau), gain)


# Voices: partials, attack, decay time constant, how long the note rings re its written length.
MELODY_BELL = (BELL, 0.004, 0.55, 1.6)
MUSIC_BOX = (BELL, 0.003, 0.45, 2.0)
ARPEGGIO = (SOFT, 0.006, 0.30, 1.8)
BASS = (PURE, 0.012, 0.60, 1.3)
PAD = (SOFT, 0.25, 1.6, 1.0)


def melody(piece, bar0, bars, voice, gain, beats_per_bar=4):
    """bars: lists of (note or 'R', beats)."""
    for b, notes in enumerate(bars):
        t = (bar0 + b) * beats_per_bar
        for name, beats in notes:
            if name != "R":
                piece.play(t, name, beats, voice, gain)
            t += beats


CHORDS = {
    "C": ("C3", ["C4", "E4", "G4"]), "Am": ("A2", ["A3", "C4", "E4"]),
    "F": ("F2", ["F3", "A3", "C4"]), "G": ("G2", ["G3", "B3", "D4"]),
    "Dm": ("D3", ["D4", "F4", "A4"]), "Em": ("E3", ["E4", "G4", "B4"]),
    "G7": ("G2", ["G3", "B3", "F4"]), "Bb": ("Bb2", ["Bb3", "D4", "F4"]),
    "Gm": ("G2", ["G3", "Bb3", "D4"]),
}


def accompany(piece, bar0, chords, pattern, arp_gain, bass_gain, pad_gain, beats_per_bar=4,
              arp_voice=ARPEGGIO, arp_step=0.5):
    """chords: per bar a chord name, or two names for two halves of the bar."""
    for b, bar in enumerate(chords):
        names = bar.split()
        span = beats_per_bar / len(names)
        for h, name in enumerate(names):
            t0 = (bar0 + b) * beats_per_bar + h * span
            root, triad = CHORDS[name]
            piece.play(t0, root, span, BASS, bass_gain)
            if pad_gain:
                for n in triad:
                    piece.play(t0, n, span, PAD, pad_gain)
            steps = int(span / arp_step)
            for s in range(steps):
                idx = pattern[s % len(pattern)]
                piece.play(t0 + s * arp_step, triad[idx], arp_step, arp_voice, arp_gain)


def reverb_circular(buf, wet):
    """A small Schroeder room run over two turns of the loop; the second turn is kept, so
    the room's tail at the end flows into the start."""
    n = len(buf)
    src = buf + buf
    combs = [(int(d * RATE / 1000), g) for d, g in ((29.7, 0.78), (37.1, 0.76), (41.1, 0.74), (43.7, 0.72))]
    acc = array.array("d", bytes(8 * len(src)))
    for delay, g in combs:
        line = [0.0] * delay
        j = 0
        for i, x in enumerate(src):
            y = line[j]
            line[j] = x + g * y
            j = j + 1 if j + 1 < delay else 0
            acc[i] += y * 0.25
    for d_ms, g in ((5.0, 0.7), (1.7, 0.7)):
        delay = int(d_ms * RATE / 1000)
        line = [0.0] * delay
        j = 0
        for i in range(len(acc)):
            y = line[j]
            v = acc[i] + g * y
            line[j] = v
            acc[i] = y - g * v
            j = j + 1 if j + 1 < delay else 0
    return array.array("d", (buf[i] + wet * acc[n + i] for i in range(n)))


def menu_theme():
    p = Piece(bpm=100, bars=32)
    a_melody = [
        [("E5", 1), ("G5", 1), ("C6", 1.5), ("B5", 0.5)],
        [("A5", 2), ("E5", 1), ("C5", 1)],
        [("F5", 1), ("A5", 1), ("C6", 1), ("A5", 1)],
        [("G5", 3), ("R", 1)],
        [("E5", 1), ("G5", 1), ("C6", 1), ("D6", 1)],
        [("E6", 1.5), ("D6", 0.5), ("C6", 1), ("A5", 1)],
        [("F5", 1), ("A5", 1), ("G5", 1), ("B5", 1)],
        [("C6", 3), ("R", 1)],
    ]
    a_chords = ["C", "Am", "F", "G", "C", "Am", "Dm G", "C"]
    b_melody = [
        [("A5", 1.5), ("G5", 0.5), ("F5", 1), ("A5", 1)],
        [("B5", 1.5), ("A5", 0.5), ("G5", 2)],
        [("G5", 1), ("B5", 1), ("E6", 1), ("D6", 1)],
        [("C6", 2), ("A5", 2)],
        [("A5", 1), ("C6", 1), ("F6", 1), ("E6", 1)],
        [("D6", 1), ("C6", 1), ("B5", 1), ("D6", 1)],
        [("C6", 1), ("G5", 1), ("E5", 1), ("G5", 1)],
        [("F5", 1), ("D5", 1), ("B4", 1), ("D5", 1)],
    ]
    b_chords = ["F", "G", "Em", "Am", "F", "G", "C", "G7"]
    # A: the tune alone over a light arpeggio.
    melody(p, 0, a_melody, MELODY_BELL, 0.55)
    accompany(p, 0, a_chords, [0, 2, 1, 2], 0.16, 0.30, 0.0)
    # A again, with a soft pad and an echo an octave up on the long notes.
    melody(p, 8, a_melody, MELODY_BELL, 0.55)
    for bar, beat, name in ((11, 0, "G6"), (15, 0, "C7")):
        p.play(bar * 4 + beat + 1, name, 2, MUSIC_BOX, 0.12)
    accompany(p, 8, a_chords, [0, 2, 1, 2], 0.15, 0.30, 0.05)
    # B: the middle part, a little softer.
    melody(p, 16, b_melody, MELODY_BELL, 0.48)
    accompany(p, 16, b_chords, [0, 1, 2, 1], 0.15, 0.28, 0.06)
    # A once more, thinner, so the loop starts afresh.
    melody(p, 24, a_melody, MELODY_BELL, 0.50)
    accompany(p, 24, a_chords, [0, 2, 1, 2], 0.14, 0.28, 0.0)
    return reverb_circular(p.buf, wet=0.28)


def field_theme():
    p = Piece(bpm=66, bars=20)
    a_melody = [
        [("C6", 2), ("A5", 2)],
        [("F5", 3), ("A5", 1)],
        [("D6", 2), ("C6", 1), ("Bb5", 1)],
        [("G5", 4)],
        [("A5", 2), ("C6", 2)],
        [("E6", 3), ("C6", 1)],
        [("D6", 1), ("C6", 1), ("Bb5", 1), ("G5", 1)],
        [("F5", 4)],
    ]
    a_chords = ["F", "Dm", "Bb", "C", "F", "Am", "Bb C", "F"]
    b_melody = [
        [("F5", 2), ("A5", 1), ("D6", 1)],
        [("C6", 3), ("R", 1)],
        [("Bb5", 2), ("D6", 1), ("F6", 1)],
        [("E6", 2), ("C6", 2)],
        [("D6", 2), ("Bb5", 2)],
        [("C6", 2), ("A5", 2)],
        [("G5", 1), ("A5", 1), ("Bb5", 1), ("D6", 1)],
        [("C6", 4)],
    ]
    b_chords = ["Dm", "Am", "Bb", "F", "Gm", "Am", "Bb", "C"]
    coda = [
        [("A5", 2), ("C6", 2)],
        [("F5", 3), ("R", 1)],
        [("D6", 1), ("C6", 1), ("A5", 1), ("G5", 1)],
        [("F5", 4)],
    ]
    coda_chords = ["F", "Dm", "Bb C", "F"]
    melody(p, 0, a_melody, MUSIC_BOX, 0.45)
    accompany(p, 0, a_chords, [0, 1, 2, 1], 0.12, 0.22, 0.05, arp_voice=MUSIC_BOX)
    melody(p, 8, b_melody, MUSIC_BOX, 0.42)
    accompany(p, 8, b_chords, [0, 2, 1, 2], 0.11, 0.22, 0.06, arp_voice=MUSIC_BOX)
    melody(p, 16, coda, MUSIC_BOX, 0.40)
    accompany(p, 16, coda_chords, [0, 1, 2, 1], 0.11, 0.20, 0.04, arp_voice=MUSIC_BOX)
    return reverb_circular(p.buf, wet=0.35)


def normalise(buf, target_db):
    rms = math.sqrt(sum(v * v for v in buf) / len(buf))
    gain = undb(target_db) / rms
    peak = max(abs(v) for v in buf) * gain
    if peak > undb(PEAK_LIMIT_DB):
        gain *= undb(PEAK_LIMIT_DB) / peak
        print(f"  note: the peak limit lowers the RMS by {db(peak / undb(PEAK_LIMIT_DB)):.1f} dB")
    return array.array("d", (v * gain for v in buf))


def write_wav(path, buf, seed):
    rnd = random.Random(seed)
    frames = array.array("h")
    for v in buf:
        s = int(round(v * 32767 + rnd.random() - rnd.random()))
        frames.append(max(-32768, min(32767, s)))
    if sys.byteorder != "little":
        frames.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames.tobytes())


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(ROOT, "resources", "sounds"))
    parser.add_argument("--wav", help="also keep the WAV masters in this folder")
    args = parser.parse_args()
    if not shutil.which("oggenc"):
        print("oggenc is missing: apt-get install vorbis-tools", file=sys.stderr)
        return 1
    os.makedirs(args.out, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        pieces = (("menu_theme", menu_theme, MENU_RMS_DB), ("field_theme", field_theme, FIELD_RMS_DB))
        for seed, (name, make, target) in enumerate(pieces):
            print(name)
            buf = normalise(make(), target)
            wav = os.path.join(args.wav or tmp, name + ".wav")
            if args.wav:
                os.makedirs(args.wav, exist_ok=True)
            write_wav(wav, buf, 100 + seed)
            ogg = os.path.join(args.out, name + ".ogg")
            subprocess.run(["oggenc", "--quiet", "-q", "3", "-o", ogg, wav], check=True)
            rms = math.sqrt(sum(v * v for v in buf) / len(buf))
            print(f"  {len(buf) / RATE:.1f} s  RMS {db(rms):.1f} dBFS  peak {db(max(abs(v) for v in buf)):.1f} dBFS"
                  f"  seam {abs(buf[-1] - buf[0]):.4f}  -> {ogg} ({os.path.getsize(ogg) // 1024} KiB)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
