#!/usr/bin/env bash
# Runs a GUI test program on a private X server (Xvfb) with a window
# manager (openbox), as a person's desktop would: minimising and
# restoring go through the window manager (xdotool plays the task bar).
# Exits 77 (skipped) when one of them is not installed.
set -euo pipefail

for tool in Xvfb openbox xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (scripts/setup installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb writes its display number once it accepts clients; openbox runs its
# start-up command once it manages the screen.
mkfifo "$work/display" "$work/wm-ready"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
read -r display <"$work/display"
export DISPLAY=":$display"
openbox --startup "sh -c 'echo ready > $work/wm-ready'" 2>"$work/openbox.log" &
pids+=($!)
read -r _ <"$work/wm-ready"

"$@" -platform xcb
