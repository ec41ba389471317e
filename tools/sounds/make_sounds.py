#!/usr/bin/env python3
"""Synthesizes the game's four interface sounds into resources/sounds/.

    python3 tools/sounds/make_sounds.py [--out DIR]

Writes 44.1 kHz, 16-bit, mono WAV files in the order the sound player indexes them:
button_click, congratulation, menu_show, switching. Everything is made from sine
partials and filtered noise with smooth envelopes, so the clips start and end in
silence and never click. Each clip is scaled to the same RMS over its audible part
(the fanfare a little louder), and no clip may peak above -1 dBFS. The output is the
same on every run: the noise and the dither use fixed seeds.
"""
import argparse
import math
import os
import random
import struct
import sys
import wave

RATE = 44100
PEAK_LIMIT_DB = -1.0
TARGET_RMS_DB = -20.0          # RMS over the audible part of the short clips
FANFARE_EXTRA_DB = 2.0         # the congratulation may stand out a little
AUDIBLE_DB = -40.0             # "audible part": from the first to the last sample above this, re peak

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def db(x):
    return 20 * math.log10(x) if x > 0 else -math.inf


def undb(d):
    return 10 ** (d / 20)


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix_into(buf, sig, start_s, gain=1.0):
    i0 = int(round(start_s * RATE))
    if i0 + len(sig) > len(buf):
        buf.extend([0.0] * (i0 + len(sig) - len(buf)))
    for i, v in enumerate(sig):
        buf[i0 + i] += gain * v


def raised_cosine(n):
    """0 -> 1 over n samples with zero slope at both ends (no click)."""
    return [0.5 - 0.5 * math.cos(math.pi * i / n) for i in range(n)]


def fade(buf, attack_s, release_s):
    a = int(attack_s * RATE)
    r = int(release_s * RATE)
    for i, g in enumerate(raised_cosine(a)):
        buf[i] *= g
    for i, g in enumerate(raised_cosine(r)):
        buf[len(buf) - 1 - i] *= g
    return buf


def tone(freq, seconds, partials, attack_s=0.003, tau=0.2, glide=None):
    """A decaying note. partials: (frequency ratio, amplitude, decay speed-up).

    glide(t) optionally returns the instantaneous base frequency in Hz.
    """
    n = int(seconds * RATE)
    out = [0.0] * n
    phases = [0.0] * len(partials)
    a = max(1, int(attack_s * RATE))
    for i in range(n):
        t = i / RATE
        f0 = glide(t) if glide else freq
        env = math.exp(-t / tau)
        if i < a:
            env *= 0.5 - 0.5 * math.cos(math.pi * i / a)
        v = 0.0
        for k, (ratio, amp, speed) in enumerate(partials):
            phases[k] += 2 * math.pi * f0 * ratio / RATE
            v += amp * math.exp(-t * (speed - 1) / tau) * math.sin(phases[k])
        out[i] = env * v
    return fade(out, 0.0, min(0.01, seconds / 4))


class Biquad:
    """RBJ band-pass (constant peak gain); coefficients can be retuned while running."""

    def __init__(self):
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0
        self.set(1000.0, 1.0)

    def set(self, f, q):
        w = 2 * math.pi * f / RATE
        alpha = math.sin(w) / (2 * q)
        a0 = 1 + alpha
        self.b0, self.b1, self.b2 = alpha / a0, 0.0, -alpha / a0
        self.a1, self.a2 = -2 * math.cos(w) / a0, (1 - alpha) / a0

    def __call__(self, x):
        y = self.b0 * x + self.b1 * self.x1 + self.b2 * self.x2 - self.a1 * self.y1 - self.a2 * self.y2
        self.x2, self.x1, self.y2, self.y1 = self.x1, x, self.y1, y
        return y


def reverb(buf, wet=0.2, tail_s=0.4):
    """A small Schroeder room: it softens the bells without blurring the notes."""
    buf = buf + [0.0] * int(tail_s * RATE)
    combs = [(int(d * RATE / 1000), g) for d, g in ((29.7, 0.72), (37.1, 0.70), (41.1, 0.68), (43.7, 0.66))]
    acc = [0.0] * len(buf)
    for delay, g in combs:
        line = [0.0] * delay
        j = 0
        for i, x in enumerate(buf):
            y = line[j]
            line[j] = x + g * y
            j = (j + 1) % delay
            acc[i] += y / len(combs)
    for d_ms, g in ((5.0, 0.7), (1.7, 0.7)):
        delay = int(d_ms * RATE / 1000)
        line = [0.0] * delay
        j = 0
        for i, x in enumerate(acc):
            y = line[j]
            v = x + g * y
            line[j] = v
            acc[i] = y - g * v
            j = (j + 1) % delay
    return [x + wet * r for x, r in zip(buf, acc)]


BELL = [(1.0, 1.0, 1.0), (2.0, 0.45, 1.7), (3.0, 0.18, 2.4), (4.2, 0.12, 4.0), (5.4, 0.05, 6.0)]
SOFT = [(1.0, 1.0, 1.0), (2.0, 0.22, 1.8), (3.0, 0.06, 2.6)]


def note(name):
    """Equal-tempered frequency of a note such as 'C5' or 'F#4'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]] + (1 if "#" in name else 0)
    octave = int(name[-1])
    return 440.0 * 2 ** ((semis + 12 * (octave - 4)) / 12)


def button_click():
    # A soft wooden pop: a sine that drops in pitch, with a little body underneath.
    pop = tone(0, 0.060, SOFT, attack_s=0.0012, tau=0.011,
               glide=lambda t: 620 + 1100 * math.exp(-t / 0.006))
    body = tone(330, 0.060, [(1.0, 1.0, 1.0)], attack_s=0.002, tau=0.014)
    buf = [p + 0.35 * b for p, b in zip(pop, body)]
    return fade(buf, 0.0005, 0.015)


def congratulation():
    buf = silence(1.5)
    # Rising arpeggio, then the chord with a sparkle on top.
    for t0, n, gain in ((0.00, "G4", 0.70), (0.11, "C5", 0.75), (0.22, "E5", 0.80), (0.33, "G5", 0.85)):
        mix_into(buf, tone(note(n), 0.9, BELL, tau=0.28), t0, gain)
    for n, gain in (("C5", 0.55), ("E5", 0.50), ("G5", 0.50), ("C6", 0.65)):
        mix_into(buf, tone(note(n), 1.05, BELL, tau=0.42), 0.46, gain)
    for t0, n in ((0.58, "E6"), (0.68, "G6"), (0.78, "C7")):
        mix_into(buf, tone(note(n), 0.5, BELL[:3], tau=0.12), t0, 0.22)
    buf = reverb(buf, wet=0.22, tail_s=0.0)[:int(1.5 * RATE)]
    return fade(buf, 0.001, 0.30)


def menu_show():
    # Filtered noise sweeping up (the whoosh) under two soft notes a fourth apart.
    n = int(0.25 * RATE)
    rnd = random.Random(11)
    bp = Biquad()
    whoosh = []
    for i in range(n):
        t = i / n
        if i % 16 == 0:
            bp.set(500 * (6.0 ** t), 1.4)
        env = math.sin(math.pi * t) ** 2
        whoosh.append(env * bp(rnd.uniform(-1, 1)))
    buf = [0.55 * w for w in whoosh]
    mix_into(buf, tone(note("E5"), 0.16, SOFT, attack_s=0.006, tau=0.06), 0.030, 0.50)
    mix_into(buf, tone(note("A5"), 0.17, SOFT, attack_s=0.006, tau=0.07), 0.095, 0.55)
    buf = buf[:n]
    return fade(buf, 0.004, 0.04)


def switching():
    # Two quick rising blips, like a light switch that answers.
    buf = silence(0.10)
    mix_into(buf, tone(note("E6"), 0.045, SOFT, attack_s=0.002, tau=0.018), 0.000, 0.8)
    mix_into(buf, tone(note("B6"), 0.055, SOFT, attack_s=0.002, tau=0.020), 0.040, 0.8)
    buf = buf[:int(0.10 * RATE)]
    return fade(buf, 0.0005, 0.012)


def audible_span(buf):
    peak = max(abs(v) for v in buf)
    floor = peak * undb(AUDIBLE_DB)
    idx = [i for i, v in enumerate(buf) if abs(v) > floor]
    return idx[0], idx[-1] + 1


def rms(buf):
    a, b = audible_span(buf)
    return math.sqrt(sum(v * v for v in buf[a:b]) / (b - a))


def normalise(buf, target_db):
    gain = undb(target_db) / rms(buf)
    peak = max(abs(v) for v in buf) * gain
    limit = undb(PEAK_LIMIT_DB) * 0.98     # room for dither and rounding
    if peak > limit:
        gain *= limit / peak
        print(f"  note: peak limit lowers this clip's RMS by {db(peak / limit):.1f} dB")
    return [v * gain for v in buf]


def write_wav(path, buf, seed):
    rnd = random.Random(seed)
    frames = bytearray()
    for v in buf:
        # TPDF dither keeps the quiet tails smooth instead of buzzing.
        s = int(round(v * 32767 + rnd.random() - rnd.random()))
        frames += struct.pack("<h", max(-32768, min(32767, s)))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(ROOT, "resources", "sounds"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)

    clips = [("button_click", button_click, TARGET_RMS_DB),
             ("congratulation", congratulation, TARGET_RMS_DB + FANFARE_EXTRA_DB),
             ("menu_show", menu_show, TARGET_RMS_DB),
             ("switching", switching, TARGET_RMS_DB)]
    ok = True
    for seed, (name, make, target) in enumerate(clips):
        print(name)
        buf = normalise(make(), target)
        path = os.path.join(args.out, name + ".wav")
        write_wav(path, buf, seed)
        peak = max(abs(v) for v in buf)
        edge = max(abs(buf[0]), abs(buf[-1]))
        print(f"  {len(buf) / RATE * 1000:.0f} ms  peak {db(peak):.1f} dBFS  "
              f"audible RMS {db(rms(buf)):.1f} dBFS  edges {db(edge):.0f} dBFS  -> {path}")
        if db(peak) > PEAK_LIMIT_DB or edge > undb(-60):
            ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
