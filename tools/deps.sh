#!/usr/bin/env bash
# Installs the Debian packages the build and the host shell need, those of the parts
# named by the options, and the further packages named on the command line. Skips the
# install when every package is already there; when another install holds the package
# lock, waits for it (up to 15 minutes) rather than failing.
# Usage: tools/deps.sh [--tests] [--bench] [--fuzz] [PACKAGE...]
#   --tests  the test suite (GoogleTest)
#   --bench  the benchmarks (Google Benchmark)
#   --fuzz   the fuzzers (clang and its sanitizer and fuzzing runtimes)
set -euo pipefail

# The build and the host shell: all the main job needs.
packages=(
  build-essential cmake ninja-build pkg-config
  libsqlite3-dev sqlite3 nlohmann-json3-dev libcli11-dev
  libzip-dev libpugixml-dev libexpat1-dev libdw-dev
  libcairo2-dev libturbojpeg0-dev libfreetype-dev libfontconfig-dev fontconfig
  # The fonts tools/fonts/fonts.conf lets the tests and pictures see.
  fonts-liberation fonts-crosextra-carlito fonts-dejavu-core fonts-wqy-microhei
)
while [ $# -gt 0 ]; do
  case "$1" in
    --tests) packages+=(libgtest-dev) ;;
    --bench) packages+=(libbenchmark-dev) ;;
    --fuzz) packages+=(clang libclang-rt-14-dev) ;;
    -*) echo "deps: unknown option $1" >&2; exit 2 ;;
    *) packages+=("$1") ;;
  esac
  shift
done

# One question to dpkg for all of them: asking package by package takes a second.
# dpkg-query fails when it knows none of some of them, as on a fresh machine.
installed=" $({ dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2> /dev/null || true; } |
  awk '$NF == "installed" && $(NF-1) == "ok" { printf "%s ", $1 }')"
missing=()
for p in "${packages[@]}"; do
  [[ "$installed" == *" $p "* ]] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

run() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
export DEBIAN_FRONTEND=noninteractive
lock=/var/lib/dpkg/lock-frontend
if command -v flock > /dev/null && [ -e "$lock" ] && ! run flock -n "$lock" true 2> /dev/null; then
  echo "deps: another install holds the package lock; waiting for it to end" >&2
fi
wait_for_lock=(-o DPkg::Lock::Timeout=900)
run apt-get "${wait_for_lock[@]}" update
run apt-get "${wait_for_lock[@]}" install -y --no-install-recommends "${missing[@]}"
