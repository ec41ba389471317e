#!/usr/bin/env bash
# Time from process start to the first frame of the finished main menu in a real window under
# Xvfb: not the black cover the menu shows until its texts are loaded (and 200 ms more), but
# the first frame without it. The game plays a script that writes every frame as an
# uncompressed BMP (about a millisecond each, so frames keep their pace); a watcher takes the
# time each file appears and stops at the first one that is not the black cover.
# Launches are half a second apart: started as soon as the last one is killed, SDL's video start
# waits tens of milliseconds on the X server still taking down the killed window, which no
# child starting the game meets (GAP=0 measures that way all the same).
#   tools/bench/window_start.sh [BINARY] [RUNS]      default build/release/gridpaper, 9 runs
set -euo pipefail
bin=${1:-build/release/gridpaper}
runs=${2:-9}
[[ -x $bin ]] || { echo "no game binary at $bin" >&2; exit 2; }
source "$(dirname "$0")/xvfb_session.sh"
xvfb_session 540x960
past_onboarding "$bin"
# Two seconds of frames, each written out as soon as it is drawn.
for ((k = 1; k <= 120; k++)); do printf 'frames 1\nscreenshot %s/shot-%d.bmp\n' "$work" "$k"; done >"$work/menu.txt"
DISPLAY=$display SDL_VIDEODRIVER=x11 BIN=$bin WORK=$work RUNS=$runs GAP=${GAP:-0.5} python3 - <<'EOF'
import os, struct, subprocess, time

bin, work, runs = os.environ["BIN"], os.environ["WORK"], int(os.environ["RUNS"])
gap = float(os.environ["GAP"])

def finished(path):
    # The cover is black over the whole view; the menu is paper. Sample a grid of pixels.
    with open(path, "rb") as f:
        data = f.read()
    offset = struct.unpack_from("<I", data, 10)[0]
    w, h = struct.unpack_from("<ii", data, 18)
    h = abs(h)
    black = total = 0
    for y in range(h // 20, h, h // 10):
        for x in range(w // 20, w, w // 10):
            b, g, r = data[offset + (y * w + x) * 4: offset + (y * w + x) * 4 + 3]
            total += 1
            black += r < 16 and g < 16 and b < 16
    return black < total / 2

def complete(path):
    try:
        with open(path, "rb") as f:
            head = f.read(6)
        return len(head) == 6 and os.path.getsize(path) >= struct.unpack_from("<I", head, 2)[0]
    except FileNotFoundError:
        return False

times = []
for run in range(runs):
    time.sleep(gap)
    for name in os.listdir(work):
        if name.startswith("shot-"):
            os.remove(os.path.join(work, name))
    t0 = time.monotonic()
    game = subprocess.Popen([bin, "--size", "540x960", "--offline", "--data-dir", work + "/data",
                             "--script", work + "/menu.txt"], stderr=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
    k, found = 1, None
    while found is None and game.poll() is None:
        path = "%s/shot-%d.bmp" % (work, k)
        if complete(path):
            seen = time.monotonic()
            if finished(path):
                found = (seen - t0) * 1000, k
            os.remove(path)
            k += 1
        else:
            time.sleep(0.0005)
    game.kill()
    game.wait()
    if found is None:
        raise SystemExit("the menu was still covered after %d frames" % (k - 1))
    times.append(found[0])
    print("run %d: %.0f ms (frame %d)" % (run + 1, found[0], found[1]))
times.sort()
print("finished main menu frame in a window: median %.0f ms (%.0f to %.0f over %d launches)" %
      (times[len(times) // 2], times[0], times[-1], len(times)))
EOF
