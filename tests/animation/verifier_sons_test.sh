#!/usr/bin/env bash
# The sound check from outside: small WAVE files made here, each in its own folder, are passed
# to it; a sound that touches full scale, whose loudest 50 ms leave the band round the target,
# that starts or ends on a jump, or that is cut short fails the check and is named with its
# fault, a sound within the band passes.
# Usage: verifier_sons_test.sh VERIFIER_SONS
set -u
verifier=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fails=0

# wav FOLDER CHANNELS BITS AMPLITUDE [RAILS [FIRST [LAST]]]: FOLDER/wave1.wav, 0.3 s of a
# 1 kHz sine at 22.05 kHz (A-weighted level = its RMS) with 10 ms fades at both ends; RAILS > 0
# puts that many pairs of samples at +1 and -1 in the middle; AMPLITUDE above 1 drives it into
# the rails; FIRST and LAST, when given (not "-"), are the first and the last sample of the last
# channel.
wav() {
  mkdir -p "$work/$1"
  LC_ALL=C awk -v canaux="$2" -v bits="$3" -v a="$4" -v butees="${5:-0}" -v premier="${6:--}" \
    -v dernier="${7:--}" '
    function o32(v) { printf "%c%c%c%c", v % 256, int(v / 256) % 256, int(v / 65536) % 256, int(v / 16777216) }
    function o16(v) { printf "%c%c", v % 256, int(v / 256) }
    BEGIN {
      f = 22050; n = int(0.3 * f); octets = bits / 8; bloc = canaux * octets; donnees = n * bloc
      printf "RIFF"; o32(36 + donnees); printf "WAVEfmt "; o32(16); o16(1); o16(canaux); o32(f)
      o32(f * bloc); o16(bloc); o16(bits); printf "data"; o32(donnees)
      pi = atan2(0, -1); fondu = int(0.01 * f)
      for (i = 0; i < n; ++i) {
        env = i < fondu ? i / fondu : (n - 1 - i < fondu ? (n - 1 - i) / fondu : 1)
        v = a * env * sin(2 * pi * 1000 * i / f)
        if (v > 1) v = 1
        if (v < -1) v = -1
        if (butees > 0 && i >= n / 2 && i < n / 2 + 2 * butees) v = (i % 2) ? 1 : -1
        for (c = 0; c < canaux; ++c) {
          if (c == canaux - 1 && i == 0 && premier != "-") v = premier + 0
          if (c == canaux - 1 && i == n - 1 && dernier != "-") v = dernier + 0
          if (bits == 8) {
            q = int(128 + v * 127 + 0.5); printf "%c", q
          } else {
            q = int(v * 32767 + (v < 0 ? -0.5 : 0.5)); if (q < 0) q += 65536; o16(q)
          }
        }
      }
    }' >"$work/$1/wave1.wav"
}

# Amplitudes of a sine whose RMS is -14 dB (the target), -16.5 and -11.5 (inside the band),
# -17.5 and -10.5 (outside it).
wav cible 2 16 0.2818
wav bas_dans_bande 1 8 0.2113
wav haut_dans_bande 1 16 0.3758
wav trop_bas 1 8 0.1883
wav trop_haut 2 16 0.4221
wav quelques_butees 1 8 0.2818 2
wav quelques_butees16 2 16 0.2818 1
wav ecretee 1 8 3
# Sounds that start or end on a jump (more than 0.02 of full scale), on the last channel only,
# and one whose ends stay just under it.
wav saut_debut 1 8 0.2818 0 0.3
wav saut_fin 1 16 0.2818 0 - -0.3
wav sauts16 2 16 0.2818 0 0.05 -0.05
wav bords_sous_limite 2 16 0.2818 0 0.015 -0.015
# A sound cut short: its data chunk runs past the end of the file.
wav tronquee 1 16 0.2818
head -c 3000 "$work/tronquee/wave1.wav" >"$work/tronquee/court" && mv "$work/tronquee/court" "$work/tronquee/wave1.wav"
mkdir -p "$work/vide"

# Each case: expected status | text the output must hold | folder.
check() {
  local status=$1 text=$2 dossier=$3 out rc
  out=$("$verifier" "$work/$dossier" 2>&1)
  rc=$?
  if [ "$rc" != "$status" ] || [[ "$out" != *"$text"* ]]; then
    echo "FAIL: $dossier: status $rc (want $status), output: $out (want: $text)"
    fails=$((fails + 1))
  fi
  if [ "$status" = 0 ] && [[ "$out" == *FAULT* ]]; then
    echo "FAIL: $dossier: a fault reported: $out"
    fails=$((fails + 1))
  fi
}
check 0 "cible/wave1.wav" cible
check 0 "bas_dans_bande/wave1.wav" bas_dans_bande
check 0 "haut_dans_bande/wave1.wav" haut_dans_bande
check 1 "FAULT: loudness out of the band;" trop_bas
check 1 "FAULT: loudness out of the band;" trop_haut
check 1 "FAULT: 4 samples at full scale; peak too high;" quelques_butees
check 1 "FAULT: 4 samples at full scale; peak too high;" quelques_butees16
check 1 "samples at full scale; peak too high; loudness out of the band;" ecretee
check 1 "FAULT: starts on a jump;" saut_debut
check 1 "FAULT: ends on a jump;" saut_fin
check 1 "FAULT: starts on a jump; ends on a jump;" sauts16
check 0 "bords_sous_limite/wave1.wav" bords_sous_limite
check 1 "unreadable" tronquee
check 1 "no sound found" vide

# Several folders: one faulty sound fails the whole check, and every sound is listed.
out=$("$verifier" "$work/cible" "$work/trop_bas" 2>&1)
rc=$?
if [ "$rc" != 1 ] || [[ "$out" != *"cible/wave1.wav"* ]] || [[ "$out" != *$'\n'"1 fault" ]]; then
  echo "FAIL: two folders, one faulty: status $rc, output: $out"
  fails=$((fails + 1))
fi

# What the columns are; a folder that does not exist is named as such, a file is not a folder.
check 0 "the first and the last sample (the larger of the channels) as a fraction of full scale" cible
check 1 "absent: no such folder" absent
check 1 "cible/wave1.wav: not a folder" cible/wave1.wav
out=$("$verifier" "$work/absent" 2>&1)
[[ "$out" != *"no sound found"* ]] || { echo "FAIL: a missing folder reported as holding no sound: $out"; fails=$((fails + 1)); }

if [ "$fails" -ne 0 ]; then
  echo "$fails failures"
  exit 1
fi
echo "all cases passed"
