#!/bin/sh
# Makes the eight listening sounds in zvuky/: synthesises each loop with
# sound_gen (a small C++ program beside this script), encodes it with lame
# at 128 kbit/s (the LAME header carries the encoder delay and padding, so
# a gapless decoder plays exactly the synthesised loop), and prints sox's
# level statistics of what was encoded.
# Needs: a C++20 compiler, lame, sox. Not part of the build: the generated
# files are committed.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out="$here/../../zvuky"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

c++ -std=c++20 -O2 -Wall -Wextra -Werror -o "$tmp/sound_gen" "$here/sound_gen.cpp"
"$tmp/sound_gen" "$tmp"

mkdir -p "$out"
for name in dest more bourka ptaci dovolena tropicka-hudba piano brain-vlny; do
  lame --quiet --noreplaygain -q 2 -b 128 "$tmp/$name.wav" "$out/$name.mp3"
  printf '%s: ' "$name.mp3"
  sox "$out/$name.mp3" -n stats 2>&1 | awk '/^Pk lev dB|^RMS lev dB/ {printf "%s %s %s  ", $1, $2, $4}'
  echo
done
du -ch "$out"/*.mp3 | tail -1
