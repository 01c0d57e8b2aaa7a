#!/usr/bin/env bash
# The Windows builds: MdlQuorvelle.dll for the 32-bit host and for 64-bit Windows,
# compiled with mingw-w64 against the system's own headers and import libraries; the
# host shell with its stand-ins beside each, placing the shipped recorded table and a
# workbook range under Wine, whose dumps must equal the Linux shell's; and the platform
# seams' contract tests run against the Windows API under Wine.
#
# Usage: tools/windows.sh [BUILD_ROOT]   (default build-windows)
# QUORVELLE_BUILD=FOLDER takes the Linux shell of that build folder (CI gives it the
# sanitizer build) instead of building one in build/.
# Installs what it needs (mingw-w64, Wine with its 32-bit part, Xvfb); ends with the
# test runner's summary line.
set -euo pipefail
cd "$(dirname "$0")/.."
root=${1:-build-windows}

run() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
packages=(cmake ninja-build libgtest-dev locales mingw-w64 g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix
          wine wine64 wine32:i386 xvfb xauth
          # Wine's display driver loads the X libraries of its own architecture.
          libx11-6:i386 libxext6:i386 libxrender1:i386 libxrandr2:i386 libxi6:i386 libxcursor1:i386
          libxfixes3:i386 libxinerama1:i386 libxcomposite1:i386 libxxf86vm1:i386)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  # Wine's 32-bit loader is an i386 package.
  dpkg --print-foreign-architectures | grep -qx i386 || run dpkg --add-architecture i386
  run apt-get update -q
  run apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Both targets: the module optimised as it ships, the contract tests, and the host
# shell with its stand-ins, whose libraries are built for Windows first.
mkdir -p "$root"
for arch in i686 x86_64; do
  tools/windows-deps.sh "$arch-w64-mingw32" "$root/deps-$arch"
  cmake -S . -B "$root/$arch" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/tools/cmake/mingw-$arch.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DQV_WERROR=ON -DQV_WINDOWS_DEPS="$PWD/$root/deps-$arch" > "$root/$arch.configure.log"
  cmake --build "$root/$arch" -j "$(nproc)"
done

# The 32-bit DLL is the one the host loads: a PE32 image exporting every entry point
# the host looks up.
dll32="$root/i686/bin/MdlQuorvelle.dll"
objdump_out=$(i686-w64-mingw32-objdump -p "$dll32")
grep -q "^Magic.*010b.*(PE32)" <<<"$objdump_out" || { echo "windows: $dll32 is not a 32-bit PE image" >&2; exit 1; }
exported=$(sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$objdump_out" | sed -nE 's/^\s*\[\s*[0-9]+\] (.*)$/\1/p')
for name in $(sed -n '/^EXPORTS/,$p' app/MdlQuorvelle.def | tail -n +2); do
  grep -qx "$name" <<<"$exported" || { echo "windows: $dll32 does not export $name" >&2; exit 1; }
done
echo "windows: $dll32 is a 32-bit PE image exporting the host's $(wc -w <<<"$exported") entry points"

# Wine, headless, in a prefix of its own; no Mono or Gecko installers.
export WINEPREFIX="$PWD/$root/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine64=/usr/lib/wine/wine64
# The prefix is ready once wineboot's processes have ended: a 32-bit program started
# before then cannot make its windows.
if [ ! -d "$WINEPREFIX" ]; then
  "$wine64" wineboot -i > /dev/null 2>&1
  /usr/lib/wine/wineserver -w
fi

# A Windows program under Wine, with a display of its own (the window tests need
# one); Wine's own processes end before the display does.
with_display() {
  xvfb-run -a sh -c '"$@"; status=$?; /usr/lib/wine/wineserver -k; exit $status' sh "$@"
}

# The placements: the same commands through the Linux shell and, under Wine, through
# the Windows one, whose stand-ins measure text with the same font files. Windows
# writes the dumps with CR LF line ends, which are all that may differ.
linux_build=${QUORVELLE_BUILD:-}
if [ -z "$linux_build" ]; then
  tools/deps.sh
  linux_build=build
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF > "$root/linux.configure.log"
  cmake --build build -j "$(nproc)" --target quorvelle
fi
placed="$PWD/$root/placed"
rm -rf "$placed"
mkdir -p "$placed/linux"
# Both shells see the project's fonts and no others (tools/fonts/fonts.conf): the
# design files list the fonts they see. Under Wine the cache goes beside the pictures.
cat > "$placed/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>$placed/fontconfig-cache</cachedir>
  <include>$PWD/tools/fonts/fonts.conf</include>
</fontconfig>
EOF
FONTCONFIG_FILE="$placed/fonts.conf" QUORVELLE_REGISTRY="$placed/linux/registry.json" tools/place-samples.sh "$placed/linux" \
  "$(cd "$linux_build" && pwd)/bin/quorvelle"
# 32-bit programs need the kernel's 32-bit support, which some machines lack.
runs_32bit=0
/usr/lib/wine/wine --version > /dev/null 2>&1 && runs_32bit=1
wine_of() { if [ "$1" = i686 ]; then echo /usr/lib/wine/wine; else echo "$wine64"; fi; }
for arch in i686 x86_64; do
  if [ "$arch" = i686 ] && [ $runs_32bit -eq 0 ]; then
    echo "windows: this kernel cannot run 32-bit programs; the 32-bit shell was built, not run"
    continue
  fi
  mkdir -p "$placed/$arch"
  FONTCONFIG_FILE="$placed/fonts.conf" with_display tools/place-samples.sh "$placed/$arch" "$(wine_of $arch)" \
    "$PWD/$root/$arch/bin/quorvelle.exe"
  for name in schedule report; do
    if ! tr -d '\r' < "$placed/$arch/$name.json" | cmp -s - "$placed/linux/$name.json"; then
      echo "windows: the $name placement of the $arch shell under Wine dumps differently from Linux:" >&2
      diff <(tr -d '\r' < "$placed/$arch/$name.json") "$placed/linux/$name.json" | head -n 40 >&2
      exit 1
    fi
    echo "windows: the $name placement of the $arch shell under Wine dumps as on Linux" \
      "($(wc -c < "$placed/linux/$name.json") bytes)"
  done
done

if [ $runs_32bit -eq 1 ]; then
  with_display /usr/lib/wine/wine "$root/i686/bin/test_platform_contract.exe" --gtest_brief=1
else
  echo "windows: this kernel cannot run 32-bit programs; the 32-bit tests were built, not run"
fi
# The 8-bit texts' round trips, in a Western and a Japanese system code page (1252
# and 932: Wine takes the code page from the locale); the windows need a display.
locales="$PWD/$root/locales"
mkdir -p "$locales"
for locale in de_DE ja_JP; do
  [ -d "$locales/$locale.UTF-8" ] || localedef -i "$locale" -f UTF-8 "$locales/$locale.UTF-8"
done
for locale in de_DE ja_JP; do
  echo "windows: the contract tests in $locale.UTF-8"
  LOCPATH="$locales" LANG="$locale.UTF-8" with_display "$wine64" "$root/x86_64/bin/test_platform_contract.exe" \
    --gtest_brief=1
done
