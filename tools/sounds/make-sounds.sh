#!/usr/bin/env bash
# Synthesises the game's sound effects and its music loop with sox, into assets/sounds/.
# The clips are committed; run this again only to change them.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=assets/sounds
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"

rate=(-r 22050 -c 1)

# fx NAME sox-synth-and-effects...: one effect clip, normalised a little under full scale.
fx() {
  local name=$1; shift
  sox -n "${rate[@]}" "$tmp/$name.wav" "$@"
  sox "$tmp/$name.wav" "$out/$name.ogg" norm -3
}

# note FILE SECONDS FREQ [VOLUME]: a soft plucked note for melodies and chords.
note() {
  sox -n "${rate[@]}" "$1" synth "$2" pluck "$3" vol "${4:-0.6}" fade q 0.005 "$2" 0.08
}

# seq NAME FILE...: plays files one after the other.
seq_clips() {
  local name=$1; shift
  sox "$@" "$tmp/$name.wav"
  sox "$tmp/$name.wav" "$out/$name.ogg" norm -3
}

# Interface
fx clic_down synth 0.06 sine 1400 fade q 0.002 0.06 0.05
fx woosh synth 0.45 pinknoise band -n 1800 1200 fade h 0.15 0.45 0.25 tremolo 3 20
fx wooshCartoucheAvanceeMotGrille synth 0.35 pinknoise band -n 2600 1600 fade h 0.08 0.35 0.2
fx cartouche1 synth 0.25 sine 660:990 fade q 0.01 0.25 0.12
fx cartouche2 synth 0.25 sine 550:880 fade q 0.01 0.25 0.12
fx apparitionGrille synth 0.6 sine 330:660 sine 495:990 fade q 0.02 0.6 0.3 reverb 30
fx levelSelection synth 0.5 pluck C5 pluck E5 pluck G5 delay 0 0.08 0.16 fade q 0.005 0.5 0.2

# Countdowns
fx chronoQuestion synth 0.05 square 1000 vol 0.3 fade q 0.002 0.05 0.03
fx chronoVexo synth 0.07 square 760 vol 0.35 fade q 0.002 0.07 0.04
fx chrono10choix5chiffres synth 0.05 sine 1250 fade q 0.002 0.05 0.03 repeat 9 pad 0 0.45
fx chrono_bip_2 synth 0.12 sine 880 fade q 0.005 0.12 0.06
fx chrono_bip_1 synth 0.18 sine 1320 fade q 0.005 0.18 0.08

# Answers and letters
note "$tmp/g1.wav" 0.12 E5; note "$tmp/g2.wav" 0.3 B5
seq_clips good "$tmp/g1.wav" "$tmp/g2.wav"
fx bad synth 0.45 sawtooth 196 sawtooth 185 vol 0.4 lowpass 900 fade q 0.01 0.45 0.2
fx showletter synth 0.2 pluck A5 fade q 0.002 0.2 0.1 reverb 20
fx shownumber synth 0.18 pluck E6 fade q 0.002 0.18 0.1
fx bonusLetter synth 0.5 sine 880:1760 sine 1320:2640 fade q 0.01 0.5 0.25 reverb 40
note "$tmp/m1.wav" 0.1 C5; note "$tmp/m2.wav" 0.1 E5; note "$tmp/m3.wav" 0.35 G5
seq_clips motTrouve "$tmp/m1.wav" "$tmp/m2.wav" "$tmp/m3.wav"
fx motPerdu synth 0.5 sine 440:220 vol 0.6 fade q 0.01 0.5 0.2
fx errorVexo synth 0.35 square 150 vol 0.35 lowpass 1200 fade q 0.005 0.35 0.1
fx buzzerVexo synth 0.7 sawtooth 110 sawtooth 112 vol 0.45 lowpass 1500 tremolo 12 60 fade q 0.01 0.7 0.2
fx boom synth 0.9 brownnoise vol 0.9 lowpass 300 fade q 0.005 0.9 0.7 reverb 50

# Outcomes
note "$tmp/c1.wav" 0.12 C5; note "$tmp/c2.wav" 0.12 E5; note "$tmp/c3.wav" 0.12 G5; note "$tmp/c4.wav" 0.5 C6
seq_clips gridComplete "$tmp/c1.wav" "$tmp/c2.wav" "$tmp/c3.wav" "$tmp/c4.wav"
fx applause synth 2.0 whitenoise band -n 2500 2000 tremolo 17 70 tremolo 23 50 fade h 0.2 2.0 0.8 vol 0.7
fx boo synth 1.2 sawtooth 180:140 sawtooth 183:142 vol 0.5 lowpass 700 tremolo 5 30 fade q 0.1 1.2 0.5
note "$tmp/v1.wav" 0.15 G4; note "$tmp/v2.wav" 0.15 C5; note "$tmp/v3.wav" 0.15 E5; note "$tmp/v4.wav" 0.7 G5
seq_clips victory "$tmp/v1.wav" "$tmp/v2.wav" "$tmp/v3.wav" "$tmp/v4.wav"

# The music loop: a bright four-chord arpeggio (C, Am, F, G), two bars each, 8 seconds.
parts=()
i=0
for chord in "C4 E4 G4 C5" "A3 C4 E4 A4" "F3 A3 C4 F4" "G3 B3 D4 G4"; do
  for rep in 1 2; do
    for n in $chord; do
      note "$tmp/a$i.wav" 0.25 "$n" 0.5
      parts+=("$tmp/a$i.wav"); i=$((i + 1))
    done
  done
done
sox "${parts[@]}" "$tmp/arp.wav"
sox -n "${rate[@]}" "$tmp/pad.wav" synth 8 sine C3 sine G3 vol 0.12 fade q 0.3 8 0.3
sox -m "$tmp/arp.wav" "$tmp/pad.wav" "$tmp/generique.wav"
sox "$tmp/generique.wav" "$out/generique.ogg" norm -4

ls "$out" | wc -l
