# Sourced by ./bench before music_bench.
# shellcheck shell=bash

"$root/scripts/music" tracks
