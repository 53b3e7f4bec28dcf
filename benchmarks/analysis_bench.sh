# Sourced by ./bench before each run of analysis_bench, which under Wine could not time lame itself.
# shellcheck shell=bash

"$root/scripts/music" songs

lame_cpu_seconds() {
  local TIMEFORMAT='%U %S' LC_ALL=C
  { time lame --quiet -b 128 "$root/build/music/4min.wav" /dev/null; } 2>&1 | awk '{print $1 + $2}'
}

# The better of two, as the benchmark takes the best of its own rounds.
VELMORA_LAME_SECONDS=$({ lame_cpu_seconds && lame_cpu_seconds; } | LC_ALL=C sort -n | sed -n 1p)
export VELMORA_LAME_SECONDS
