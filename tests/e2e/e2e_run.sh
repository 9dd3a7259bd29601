#!/bin/bash
# The real program under Xvfb with SDL's X11 video and disk audio drivers:
# a click on a sound button must put sound into the audio file, a click on
# Stop must leave only silence after it, the window must not be blank, and
# closing the window must end the program with exit code 0.
# Usage: e2e_run.sh SONIMIRA_BINARY PROBE_BINARY REPOSITORY_ROOT
# Every wait is bounded; Xvfb and the rest are stopped on every path.
set -u
program=$1 probe=$2 root=$3

for tool in Xvfb openbox xdotool xprop import; do
  command -v "$tool" >/dev/null || { echo "e2e: $tool is not installed (scripts/packages.txt)"; exit 77; }
done

work=$(mktemp -d /tmp/sonimira-e2e.XXXXXX)
audio=$work/audio.raw
xvfb_pid= wm_pid= app_pid=
cleanup() {
  for pid in $app_pid $wm_pid $xvfb_pid; do kill "$pid" 2>/dev/null; done
  for pid in $app_pid $wm_pid $xvfb_pid; do wait "$pid" 2>/dev/null; done
  [ -n "${KEEP_E2E:-}" ] || rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "e2e FAILED: $*"; [ -f "$work/app.log" ] && sed 's/^/  program: /' "$work/app.log"; exit 1; }

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
  local deadline=$(( $(date +%s%N) / 1000000 + $1 * 1000 )); shift
  until "$@" >/dev/null 2>&1; do
    [ $(( $(date +%s%N) / 1000000 )) -lt $deadline ] || return 1
    sleep 0.1
  done
}

# A free display number: no socket and no lock file.
display=
for n in $(seq 91 140); do
  if [ ! -e /tmp/.X11-unix/X$n ] && [ ! -e /tmp/.X$n-lock ]; then display=:$n; break; fi
done
[ -n "$display" ] || fail "no free display number"
export DISPLAY=$display

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for 10 xdotool getdisplaygeometry || fail "Xvfb did not start on $display"
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
# A window mapped while the window manager is still taking over the screen
# loses its map request, and SDL waits for the map for ever: start the
# program only once openbox manages the screen, as on a real desktop.
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wait_for 10 wm_ready || fail "openbox did not start on $display"

cd "$root" || fail "no repository root $root"
start_ms=$(( $(date +%s%N) / 1000000 ))
SONIMIRA_DISPLAY=sdl SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$audio \
  "$program" >"$work/app.log" 2>&1 &
app_pid=$!

window=
find_window() { window=$(xdotool search --onlyvisible --name '^Tonaliva - Lullowave$' | head -n1); [ -n "$window" ]; }
wait_for 20 find_window || fail "the main window did not appear"
shown_ms=$(( $(date +%s%N) / 1000000 ))
echo "e2e: window $window shown $(( shown_ms - start_ms )) ms after start"
# Painted: the background picture is in (a blank or half-drawn window has
# few colours). The figure includes one screenshot's time.
painted() {
  import -window "$window" -depth 8 "ppm:$work/first.ppm" 2>/dev/null &&
    [ "$("$probe" colours "$work/first.ppm")" -ge 1000 ]
}
wait_for 15 painted || fail "the window was never painted"
echo "e2e: window painted $(( $(date +%s%N) / 1000000 - start_ms )) ms after start"

eval "$(xdotool getwindowgeometry --shell "$window")"
# The frame is the program's own: equal side and bottom borders, the caption above.
border=$(( (WIDTH - 532) / 2 ))
top=$(( HEIGHT - 397 - border ))
click_client() {
  xdotool mousemove --sync $(( X + border + $1 )) $(( Y + top + $2 )) click 1
}

# Sound button t2 ("Moře") at 153,188, 105 x 41.
click_client 205 208
has_sound() { awk -v p="$("$probe" peak "$audio" 0)" 'BEGIN { exit !(p > 0.01) }'; }
wait_for 15 has_sound || fail "no sound in the audio file after the click on a sound button"
echo "e2e: sound data after the click (peak $("$probe" peak "$audio" 0))"

# Stop at 32,328, 75 x 25. What SDL had already queued may still follow:
# allow a quarter of a second (44100 frames/s, 2 channels, 4 bytes).
click_client 69 340
stopped_at=$("$probe" size "$audio")
slack=$(( 44100 * 8 / 4 ))
grown() { [ "$("$probe" size "$audio")" -ge $(( stopped_at + slack + 44100 * 8 )) ]; }
wait_for 5 grown || echo "e2e: the audio file stopped growing after Stop"
after=$("$probe" peak "$audio" $(( stopped_at + slack )))
awk -v p="$after" 'BEGIN { exit !(p < 0.0001) }' || fail "sound after Stop (peak $after)"
echo "e2e: silence after Stop (peak $after)"

import -window "$window" -depth 8 "ppm:$work/shot.ppm" 2>/dev/null || fail "no screenshot"
colours=$("$probe" colours "$work/shot.ppm")
[ "${colours:-0}" -ge 16 ] || fail "the window looks blank ($colours colours)"
[ -z "${E2E_SCREENSHOT:-}" ] || import -window "$window" "$E2E_SCREENSHOT" 2>/dev/null
echo "e2e: screenshot has $colours colours"
[ -z "${E2E_MEASURE:-}" ] || grep VmRSS /proc/$app_pid/status

# Close through the window manager (WM_DELETE_WINDOW).
xdotool windowactivate --sync "$window" >/dev/null 2>&1
xdotool key --clearmodifiers alt+F4
exited() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_for 10 exited || fail "the program did not end after its window was closed"
wait "$app_pid"; status=$?; app_pid=
[ "$status" -eq 0 ] || fail "exit code $status"
echo "e2e: passed, exit code 0"
