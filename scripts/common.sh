# Shared by ./run, ./test, ./bench and ./fuzz. Everything here reports on standard error.
# shellcheck shell=bash

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { printf '== %s\n' "$*" >&2; }

as_root() {
  if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs whatever scripts/packages.txt names and the machine lacks.
install_packages() {
  local package missing=() known
  known=$(dpkg-query -W -f '<${db:Status-Status} ${Package}><${db:Status-Status} ${Package}:${Architecture}>')
  while read -r package; do
    [[ $known = *"<installed $package>"* ]] || missing+=("$package")
  done < <(grep -Ev '^(#|$)' "$root/scripts/packages.txt")
  [ ${#missing[@]} = 0 ] && return

  say "Installing ${missing[*]}"
  as_root dpkg --add-architecture i386
  as_root apt-get update -q >&2
  as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qy --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  say "Building $preset $*"
  [ -f "$root/build/$preset/build.ninja" ] ||
    cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
  local targets=()
  [ $# = 0 ] || targets=(--target "$@")
  cmake --build "$root/build/$preset" "${targets[@]}" -- --quiet >&2
}
