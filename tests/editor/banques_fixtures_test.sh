#!/usr/bin/env bash
# The bank-fixture tool from a user's side: an output folder that cannot be made, or a result
# file that cannot be written, gets its message and status 1 (never a crash), and the folder's
# missing parent is not made.
# Usage: banques_fixtures_test.sh WINE-RUN BANQUES_FIXTURES.EXE
set -u
run=$1 exe=$2
outil=banques_fixtures
. "$(dirname "$0")/../common/verifier_outil.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
echo "in the way" >file
mkdir bloque bloque/bal_ete.resultat

# Each case: expected status | text the output must hold | arguments.
check 2 "usage: banques_fixtures DIR"
check 1 "banques_fixtures: cannot create the output folder nowhere/banks: its parent folder does not exist" nowhere/banks
[ ! -e nowhere ] || { echo "FAIL: the missing parent folder was made"; fails=$((fails + 1)); }
check 1 "banques_fixtures: cannot create the output folder file: a file of that name is in the way" file
check 1 "banques_fixtures: cannot write bloque/bal_ete.resultat" bloque

echo "banques_fixtures: $fails failed"
[ "$fails" = 0 ]
