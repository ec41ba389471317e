#!/usr/bin/env bash
# Gridpaper beside two children's programs from Debian, measured the same way in one run: each
# is started on its first screen in a private Xvfb, and the script reads
#   - time to first content: process start until the screen shows more than a blank window
#     (a screenshot of the display every few milliseconds, counted when it holds more than
#     64 colours; the resolution is the time one screenshot takes, printed below),
#   - idle CPU over SECONDS once the screen has settled (SETTLE seconds after the start),
#   - peak resident memory (VmHWM), summed over the program's processes.
# The first run is each program's first start for a new user (an empty home folder), later
# runs start it again with what the first one saved. Screenshots of the first content and of
# the settled screen go to $PEERS_SHOTS (default /tmp).
# The peers are installed here (apt-get) for this measurement only; the game never uses them.
#   tools/bench/peers.sh [--bin B] [--seconds S] [--settle S] [--display N] [--runs K]
# No audio device (SDL's dummy driver; the others find none either).
set -euo pipefail
bin=build/release/gridpaper seconds=30 settle=10 dnum=37 runs=2
while [[ $# -gt 0 ]]; do
  case $1 in
    --bin) bin=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --settle) settle=$2; shift 2 ;;
    --display) dnum=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    *) echo "unknown argument $1" >&2; exit 2 ;;
  esac
done
[[ -x $bin ]] || { echo "no game binary at $bin (build the release preset first)" >&2; exit 2; }
for tool in Xvfb import identify; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: apt-get install xvfb imagemagick" >&2; exit 2; }
done
export PATH=$PATH:/usr/games  # where Debian puts GCompris
if ! command -v tuxpaint >/dev/null || ! command -v gcompris-qt >/dev/null; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q tuxpaint gcompris-qt >/dev/null
fi

work=$(mktemp -d)
display=:$dnum
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb "$display" -screen 0 1280x1100x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
sleep 1
kill -0 "${pids[0]}" 2>/dev/null || { echo "Xvfb could not start on $display (taken? try --display)" >&2; exit 1; }
export DISPLAY=$display SDL_AUDIODRIVER=dummy

# The process and all its descendants.
tree() {
  local p=$1
  echo "$p"
  for c in $(cat /proc/"$p"/task/*/children 2>/dev/null); do tree "$c"; done
}
# A process that ended meanwhile counts nothing.
ticks() { local s=0 v; for p in $(tree "$1"); do v=$(awk '{print $14 + $15}' /proc/"$p"/stat 2>/dev/null); s=$((s + ${v:-0})); done; echo $s; }
hwm_kb() { local s=0 v; for p in $(tree "$1"); do v=$(awk '$1 == "VmHWM:" {print $2}' /proc/"$p"/status 2>/dev/null); s=$((s + ${v:-0})); done; echo $s; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }
hz=$(getconf CLK_TCK)

# Runs NAME COMMAND...: prints one line of figures.
measure() {
  local name=$1; shift
  local home=$work/home-$name
  mkdir -p "$home"
  local t0 first=-1 shots=0 shot_ms=0
  t0=$(now_ms)
  HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share "$@" >"$work/$name.log" 2>&1 &
  local pid=$!
  pids+=($pid)
  while (( $(now_ms) - t0 < 20000 )); do
    local s0=$(now_ms)
    import -window root "$work/shot.miff" 2>/dev/null || true
    shots=$((shots + 1)); shot_ms=$((shot_ms + $(now_ms) - s0))
    if [[ -s $work/shot.miff ]] && (( $(identify -format %k "$work/shot.miff" 2>/dev/null || echo 0) > 64 )); then
      first=$(( $(now_ms) - t0 ))
      convert "$work/shot.miff" "${PEERS_SHOTS:-/tmp}/peer-$name-first.png" 2>/dev/null || true
      break
    fi
  done
  local rest=$((settle * 1000 - ($(now_ms) - t0)))
  (( rest > 0 )) && sleep "$(awk -v r=$rest 'BEGIN { print r / 1000 }')"
  kill -0 "$pid" 2>/dev/null || { echo "$name stopped early:" >&2; tail -5 "$work/$name.log" >&2; return 1; }
  import -window root "$work/$name.png" 2>/dev/null || true
  cp "$work/$name.png" "${PEERS_SHOTS:-/tmp}/peer-$name.png" 2>/dev/null || true
  local c0 c1
  c0=$(ticks "$pid"); sleep "$seconds"; c1=$(ticks "$pid")
  local peak
  peak=$(hwm_kb "$pid")
  # Tux Paint asks whether to save on SIGTERM: what has not gone after 3 s is killed.
  local all
  all=$(tree "$pid")
  for p in $all; do kill "$p" 2>/dev/null || true; done
  for _ in $(seq 30); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  for p in $all; do kill -9 "$p" 2>/dev/null || true; done
  wait "$pid" 2>/dev/null || true
  awk -v n="$name" -v f="$first" -v d=$((c1 - c0)) -v hz="$hz" -v s="$seconds" -v m="$peak" -v res=$((shot_ms / (shots > 0 ? shots : 1))) 'BEGIN {
    printf "%-22s first content %5d ms (one screenshot: %d ms)   idle CPU %5.2f %% of a core over %d s   peak memory %6.1f MB\n",
      n, f, res, 100 * d / hz / s, s, m / 1024 }'
}

# Gridpaper past its onboarding, on the main menu, as a child sees it every day after the first.
printf 'wait 1\nclick OnboardingStartButton\nwait 1\n' >"$work/first.txt"
"$bin" --headless --size 540x960 --offline --data-dir "$work/grid" --script "$work/first.txt" 2>/dev/null
printf 'wait 0.5\nclick MenuButton\nwait 0.6\nclick SettingsButton\nwait 0.6\nclick MusicSwitch\nwait 0.5\n' >"$work/quiet.txt"
cp -r "$work/grid" "$work/grid-quiet"
"$bin" --headless --size 540x960 --offline --data-dir "$work/grid-quiet" --script "$work/quiet.txt" 2>/dev/null

for ((r = 1; r <= runs; r++)); do
  echo "run $r"
  measure gridpaper "$bin" --size 540x960 --offline --data-dir "$work/grid"
  measure gridpaper-music-off "$bin" --size 540x960 --offline --data-dir "$work/grid-quiet"
  # Tux Paint in a window of its default size; GCompris as it starts for a new user.
  measure tuxpaint tuxpaint --windowed
  measure gcompris gcompris-qt
done
