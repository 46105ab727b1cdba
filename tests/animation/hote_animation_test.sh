#!/usr/bin/env bash
# The frame dump tool from a user's side: its messages and status for each wrong command line,
# and the frames and list it writes for a good one.
# Usage: hote_animation_test.sh WINE-RUN HOTE_ANIMATION.EXE PLUGIN-FOLDER
set -u
run=$1 exe=$2 plugins=$3
outil=hote_animation
. "$(dirname "$0")/../common/verifier_outil.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$plugins/scene01.scn" .
echo "not a plug-in" >fake.scn
echo "in the way" >file

# Each case: expected status | text the output must hold | arguments.
check 2 "usage: hote_animation PLUGIN.scn SEQUENCE OUTPUT-FOLDER"
check 2 "usage:" scene01.scn 2
check 2 'the sequence "abc" is not a number: give 0 to 5' scene01.scn abc out
check 2 'the sequence "2x" is not a number' scene01.scn 2x out
check 2 'the sequence "" is not a number' scene01.scn "" out
check 2 "there is no sequence 6: a plug-in plays sequences 0 to 5" scene01.scn 6 out
check 2 "there is no sequence -1" scene01.scn -1 out
check 1 "cannot load the plug-in missing.scn" missing.scn 2 out
check 1 "cannot load the plug-in fake.scn" fake.scn 2 out
check 1 "cannot create the output folder file: a file of that name is in the way" scene01.scn 2 file
check 1 "cannot create the output folder nowhere\\out: its parent folder does not exist" scene01.scn 2 'nowhere\out'
[ ! -e out ] || { echo "FAIL: a wrong command line left a folder behind"; fails=$((fails + 1)); }

# Sequence 4 of scene01: 14 frames of 50 ms, WAVE 1 on the second.
check 0 "14 frames written to seq4, their delays and sounds in seq4/frames.txt" scene01.scn 4 seq4
want=$(printf 'frame%03d.bmp delay 50 sound none\n' $(seq 0 13) | sed 's/^frame001.bmp delay 50 sound none$/frame001.bmp delay 50 sound WAVE 1/')
got=$(grep -v '^#' seq4/frames.txt | tr -d '\r')
if [ "$got" != "$want" ]; then
  echo "FAIL: seq4/frames.txt:"; echo "$got"; fails=$((fails + 1))
fi
[ "$(ls seq4/*.bmp | wc -l)" = 14 ] || { echo "FAIL: seq4 holds $(ls seq4/*.bmp | wc -l) pictures, not 14"; fails=$((fails + 1)); }
# Sequence 2 into an existing folder: its last frame stays up for a minute.
mkdir seq2
check 0 "37 frames written to seq2" scene01.scn 2 seq2
grep -q '^frame036.bmp delay 60000 sound none' seq2/frames.txt || { echo "FAIL: seq2 last frame:"; tail -1 seq2/frames.txt; fails=$((fails + 1)); }
grep -q '^frame028.bmp delay 35 sound WAVE 6' seq2/frames.txt || { echo "FAIL: seq2 frame 28 has no WAVE 6"; fails=$((fails + 1)); }

# The paths of the messages are written as they were given.
check 0 "1 frame written to $work/seq0, its delay and sound in $work/seq0/frames.txt" scene01.scn 0 "$work/seq0"
grep -q '^# scene01.scn sequence 0: 1 frame;' seq0/frames.txt || { echo "FAIL: seq0/frames.txt: $(head -1 seq0/frames.txt)"; fails=$((fails + 1)); }

# A second run into the same folder removes the first one's frames and list, and nothing else.
mkdir again
for f in notes.txt frame01.bmp frame0001.bmp myframe001.bmp frame001.png frame001.bmp.bak; do echo "$f" >"again/$f"; done
check 0 "37 frames written to again" scene01.scn 2 again
check 0 "1 frame written to again, its delay and sound in again/frames.txt (37 frames of an earlier run removed)" scene01.scn 0 again
want=$(printf '%s\n' frame000.bmp frames.txt notes.txt frame01.bmp frame0001.bmp myframe001.bmp frame001.png \
  frame001.bmp.bak | sort)
got=$(ls again | sort)
[ "$got" = "$want" ] || { echo "FAIL: again holds:" $got; fails=$((fails + 1)); }
for f in notes.txt frame01.bmp frame0001.bmp myframe001.bmp frame001.png frame001.bmp.bak; do
  [ "$(cat "again/$f")" = "$f" ] || { echo "FAIL: again/$f changed"; fails=$((fails + 1)); }
done
[ "$(grep -vc '^#' again/frames.txt)" = 1 ] || { echo "FAIL: again/frames.txt lists $(grep -vc '^#' again/frames.txt) frames"; fails=$((fails + 1)); }
# A frame that cannot be written, and an earlier frame that cannot be removed, stop the tool.
mkdir again/frame002.bmp
check 1 "cannot write again/frame002.bmp" scene01.scn 2 again
rmdir again/frame002.bmp
chmod a-w again/frame001.bmp
check 1 "cannot remove again/frame001.bmp, left by an earlier run" scene01.scn 2 again
chmod u+w again/frame001.bmp

echo "hote_animation: $fails failed"
[ "$fails" = 0 ]
