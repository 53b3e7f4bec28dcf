# Sourced by ./bench before processing_bench.
# shellcheck shell=bash

"$root/scripts/music" songs
