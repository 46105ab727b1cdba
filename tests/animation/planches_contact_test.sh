#!/usr/bin/env bash
# The contact-sheet maker from a user's side: it makes its output folder as the test host makes
# its own (not the parents), and names the sheets it writes as the folder was given.
# Usage: planches_contact_test.sh WINE-RUN PLANCHES_CONTACT.EXE PLUGIN-FOLDER
set -u
run=$1 exe=$2 plugins=$3
outil=planches_contact
. "$(dirname "$0")/../common/verifier_outil.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$plugins/scene01.scn" .
echo "in the way" >file

# Each case: expected status | text the output must hold | arguments.
check 1 "cannot create the output folder nowhere/sheets: its parent folder does not exist" nowhere/sheets scene01.scn
[ ! -e nowhere ] || { echo "FAIL: the missing parent folder was made"; fails=$((fails + 1)); }
check 1 "cannot create the output folder file: a file of that name is in the way" file scene01.scn
check 0 "sheets/scene01.png: 94 frames" sheets scene01.scn
check 0 "$work/sheets/scene01.png: 94 frames" "$work/sheets" scene01.scn
[ "$(head -c 4 sheets/scene01.png | od -An -tx1 | tr -d ' ')" = 89504e47 ] || { echo "FAIL: sheets/scene01.png is not a PNG file"; fails=$((fails + 1)); }

echo "planches_contact: $fails failed"
[ "$fails" = 0 ]
