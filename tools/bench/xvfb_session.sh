# Sourced by the measurements that run the game in a real window: a scratch folder ($work),
# a private Xvfb display ($display, or $BENCH_DISPLAY when set) sized for a WxH window, and clean-up of both (and of the
# game in $game) on exit.
#   source tools/bench/xvfb_session.sh; xvfb_session 540x960
xvfb_session() {
  command -v Xvfb >/dev/null || { echo "Xvfb is missing: apt-get install xvfb" >&2; exit 2; }
  work=$(mktemp -d)
  display=${BENCH_DISPLAY:-:$((90 + RANDOM % 500))}
  trap xvfb_session_end EXIT
  export SDL_AUDIODRIVER=dummy
  local w=${1%x*} h=${1#*x}
  Xvfb "$display" -screen 0 "$((w + 100))x$((h + 100))x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
}
xvfb_session_end() {
  [[ -n ${game:-} ]] && kill "$game" 2>/dev/null || true
  [[ -n ${xvfb:-} ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
# A data folder past the onboarding, made by a headless start; extra script lines may follow.
past_onboarding() {
  local bin=$1 extra=${2:-}
  printf 'wait 1\nclick OnboardingStartButton\nwait 1\n%b' "$extra" >"$work/first.txt"
  "$bin" --headless --size 540x960 --offline --data-dir "$work/data" --script "$work/first.txt" 2>/dev/null
}
