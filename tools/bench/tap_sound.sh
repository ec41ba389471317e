#!/usr/bin/env bash
# How late the button sound of a tap plays, after a long silence (the audio device closed) and
# right after another sound (the device open): the game runs in a window under Xvfb with SDL's
# disk audio driver, which writes what the device plays to a file at the pace of a real one;
# xdotool taps the Easy button, then Back, as a child does (press, 0.1 s, release) and the delay is
# taken from the release until the sound's first sample is in the file. Also prints the largest
# sample of the sound's first millisecond (a click or pop would show there) and its loudness,
# so the two cases can be compared.
#   tools/bench/tap_sound.sh [BINARY] [TAPS]      default build/release/gridpaper, 5 taps of each kind
set -euo pipefail
bin=${1:-build/release/gridpaper}
taps=${2:-5}
[[ -x $bin ]] || { echo "no game binary at $bin" >&2; exit 2; }
command -v xdotool >/dev/null || { echo "xdotool is missing: apt-get install xdotool" >&2; exit 2; }
source "$(dirname "$0")/xvfb_session.sh"
xvfb_session 540x960
past_onboarding "$bin" 'click MenuButton\nwait 0.6\nclick SettingsButton\nwait 0.6\nclick MusicSwitch\nwait 0.5\n'
DISPLAY=$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/out.raw" \
  "$bin" --size 540x960 --offline --data-dir "$work/data" 2>"$work/log" &
game=$!
sleep 3
wid=$(DISPLAY=$display xdotool search --name Gridpaper | head -1)
[[ -n $wid ]] || { echo "the game's window did not appear" >&2; cat "$work/log" >&2; exit 1; }
DISPLAY=$display WID=$wid OUT=$work/out.raw TAPS=$taps python3 - <<'EOF'
import os, struct, subprocess, time

out, wid, taps = os.environ["OUT"], os.environ["WID"], int(os.environ["TAPS"])
FRAME = 4  # 16-bit stereo
RATE = 44100

def xdo(*args):
    subprocess.run(["xdotool", *args], check=True)

BUTTONS = [("270", "478"), ("52", "52")]  # Easy on the menu, then Back on the level selection
taps_done = 0

def tap():
    # Into the level selection and back again: every tap is the same button sound.
    global taps_done
    x, y = BUTTONS[taps_done % 2]
    taps_done += 1
    xdo("mousemove", "--window", wid, x, y, "mousedown", "1")
    time.sleep(0.1)
    xdo("mouseup", "1")
    return time.monotonic()

def size():
    try:
        return os.path.getsize(out)
    except FileNotFoundError:
        return 0

def samples_from(offset):
    with open(out, "rb") as f:
        f.seek(offset)
        data = f.read()
    return struct.unpack("<%dh" % (len(data) // 2), data[:len(data) // 2 * 2])

def measure(wait_before):
    time.sleep(wait_before)
    start_size = size()
    released = tap()
    while time.monotonic() - released < 2:
        # A device opened again writes a new file; one left open goes on appending.
        base = start_size if size() >= start_size else 0
        samples = samples_from(base)
        first = next((i for i, s in enumerate(samples) if s != 0), None)
        if first is not None:
            seen = time.monotonic()
            time.sleep(0.3)
            rest = samples_from(base)
            onset = max(abs(s) for s in rest[first:first + 2 * 44])  # its first millisecond
            clip = rest[first:first + RATE // 10 * 2]
            rms = (sum(s * s for s in clip) / max(1, len(clip))) ** 0.5
            return (seen - released) * 1000, onset, rms
        time.sleep(0.001)
    return None

for kind, wait in (("after 5 s of silence (device closed)", 5.0), ("0.6 s after the last sound (device open)", 0.6)):
    rows = [measure(wait) for _ in range(taps)]
    got = [r for r in rows if r]
    delays = sorted(r[0] for r in got)
    print("%s: delay from release to the sound in ms: %s; median %.0f" %
          (kind, " ".join("%.0f" % d for d in delays), delays[len(delays) // 2] if delays else float("nan")))
    print("   largest sample in its first millisecond: %s; loudness (RMS of its first 0.1 s): %s; missed: %d" %
          (" ".join(str(r[1]) for r in got), " ".join("%.0f" % r[2] for r in got), len(rows) - len(got)))
EOF
