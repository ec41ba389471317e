#!/usr/bin/env bash
# Makes docs/congratulation-<language>.png: the congratulation card after Easy 5, headless, in
# English, Russian and Ukrainian. Run from the repository root after a build.
set -euo pipefail
root=$(pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for lang in en ru uk; do
    mkdir -p "$work/$lang/data"
    (cd "$work/$lang" && "$root/build/debug/gridpaper" --headless --size 720x1280 --data-dir "$work/$lang/data" \
        --system-language "$lang" --level Easy 5 --script "$root/scripts/congratulation.txt" >log 2>&1) ||
        { tail -n 3 "$work/$lang/log" >&2; exit 1; }
    cp "$work/$lang/congratulation.png" "docs/congratulation-$lang.png"
done
