# Sourced by ./bench before plugin_bench.
# shellcheck shell=bash
"$root/scripts/music" songs
