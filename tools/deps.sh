#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the host shell need, and the
# further packages named on the command line. Skips the install when every package is
# already there; when another install holds the package lock, waits for it (up to 15
# minutes) rather than failing.
# Usage: tools/deps.sh [PACKAGE...]
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libbenchmark-dev libsqlite3-dev sqlite3 nlohmann-json3-dev libcli11-dev
  libzip-dev libpugixml-dev libexpat1-dev libdw-dev
  libcairo2-dev libturbojpeg0-dev libfreetype-dev libfontconfig-dev fontconfig
  # The fonts tools/fonts/fonts.conf lets the tests and pictures see.
  fonts-liberation fonts-crosextra-carlito fonts-dejavu-core fonts-wqy-microhei
  clang libclang-rt-14-dev
  "$@"
)

# One question to dpkg for all of them: asking package by package takes a second.
installed=" $(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2> /dev/null |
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
