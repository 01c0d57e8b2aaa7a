#!/usr/bin/env bash
# Builds, for Windows, the third-party libraries the host stand-ins link against,
# from Debian's own source packages and with Debian's mingw-w64 cross compilers
# (the posix-threads variants, the ones the project itself is built with).
#
#   tools/windows-deps.sh TRIPLET PREFIX
#     TRIPLET  x86_64-w64-mingw32 or i686-w64-mingw32
#     PREFIX   where include/, lib/ (static .a only), lib/pkgconfig/ and the
#              libraries' own CMake package files are installed
#
# Downloaded source packages are kept in $QV_WINDOWS_SRC (default: the folder
# windows-deps-src beside PREFIX), shared by both triplets and never fetched twice.
# Each library leaves a stamp under PREFIX/share/windows-deps, so running again
# does nothing unless the way that library is built here has changed.
#
# Libraries: zlib (Debian's libz-mingw-w64-dev, copied in, not rebuilt), sqlite3,
# libzip, expat, pugixml, freetype and fontconfig.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 TRIPLET PREFIX" >&2
  exit 2
fi
triplet=$1
case "$triplet" in
  x86_64-w64-mingw32) cpu_family=x86_64 cpu=x86_64 deb_arch=x86-64 ;;
  i686-w64-mingw32) cpu_family=x86 cpu=i686 deb_arch=i686 ;;
  *) echo "windows-deps: unknown triplet $triplet (x86_64-w64-mingw32 or i686-w64-mingw32)" >&2; exit 2 ;;
esac
mkdir -p "$2"
prefix=$(cd "$2" && pwd)
src=${QV_WINDOWS_SRC:-$(dirname "$prefix")/windows-deps-src}
mkdir -p "$src"
src=$(cd "$src" && pwd)
stamps=$prefix/share/windows-deps
work=$src/build-$triplet
jobs=2

cc=$triplet-gcc-posix
cxx=$triplet-g++-posix
sysroot=/usr/$triplet

libraries=(zlib sqlite3 libzip expat pugixml freetype fontconfig)

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
say() { echo "windows-deps: $*"; }
die() { echo "windows-deps: $*" >&2; exit 1; }

# ---------------------------------------------------------------------------
# Recipes. Each builds one library into $prefix; the stamp records a hash of
# the recipe so that changing one rebuilds that library only.

# Debian ships zlib for mingw; the copy in PREFIX keeps the prefix static-only
# and self-contained: /usr/$triplet/lib also has libz.dll.a, which a plain -lz
# or CMake's FindZLIB would otherwise prefer, making the program need zlib1.dll.
build_zlib() {
  mkdir -p "$prefix/include" "$prefix/lib/pkgconfig"
  cp "$sysroot/include/zlib.h" "$sysroot/include/zconf.h" "$prefix/include/"
  cp "$sysroot/lib/libz.a" "$prefix/lib/"
  local version
  version=$(sed -n 's/^Version: *//p' "$sysroot/lib/pkgconfig/zlib.pc")
  write_pc zlib "zlib" "zlib compression library" "$version" "-lz" ""
}

# Debian's sqlite3 source is the full tree, not the amalgamation; generating
# sqlite3.c takes a few seconds with the host compiler and tclsh, and one
# translation unit is what upstream recommends building.
build_sqlite3() {
  local top=$1 b=$work/sqlite3
  mkdir -p "$b"
  make -C "$b" -f "$top/main.mk" TOP="$top" BCC=gcc TCLSH_CMD=tclsh NAWK=awk -j"$jobs" sqlite3.c
  # Same SQL behaviour as Debian's libsqlite3 that the Linux build uses; its
  # extension modules (FTS, R-Tree, sessions) are left out as nothing uses them.
  "$cc" -O2 -DNDEBUG \
    -DSQLITE_THREADSAFE=1 -DSQLITE_ENABLE_MATH_FUNCTIONS -DSQLITE_USE_URI=1 \
    -DSQLITE_SECURE_DELETE -DSQLITE_LIKE_DOESNT_MATCH_BLOBS \
    -DSQLITE_MAX_SCHEMA_RETRY=25 -DSQLITE_MAX_VARIABLE_NUMBER=250000 \
    -DSQLITE_ENABLE_COLUMN_METADATA \
    -c "$b/sqlite3.c" -o "$b/sqlite3.o"
  rm -f "$b/libsqlite3.a"
  "$triplet-ar" rcs "$b/libsqlite3.a" "$b/sqlite3.o"
  mkdir -p "$prefix/include" "$prefix/lib/pkgconfig"
  cp "$b/sqlite3.h" "$b/sqlite3ext.h" "$prefix/include/"
  cp "$b/libsqlite3.a" "$prefix/lib/"
  # CMake's own FindSQLite3 finds sqlite3.h and libsqlite3.a under the prefix.
  write_pc sqlite3 "SQLite" "SQL database engine" "$(cat "$top/VERSION")" "-lsqlite3" ""
}

# Deflate through zlib only: the zip files read and written here use nothing
# else, and none is encrypted.
build_libzip() {
  cmake_build libzip "$1" \
    -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF \
    -DENABLE_OPENSSL=OFF -DENABLE_WINDOWS_CRYPTO=OFF \
    -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF \
    -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF
}

build_expat() {
  cmake_configure expat "$1/expat" \
    -DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF \
    -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF -DEXPAT_BUILD_FUZZERS=OFF \
    -DEXPAT_BUILD_PKGCONFIG=ON
  # Debian's security patches test "#if XML_DTD == 1", as the autotools header
  # Debian builds with defines it; the CMake header defines XML_DTD and XML_NS
  # empty, so they are given the autotools value.
  sed -i -e 's/^#define XML_DTD$/#define XML_DTD 1/' -e 's/^#define XML_NS$/#define XML_NS 1/' \
    "$work/expat/expat_config.h"
  cmake_install_built expat
  rm -rf "$prefix/share/doc/expat"
  rmdir "$prefix/share/doc" 2>/dev/null || true
}

build_pugixml() {
  cmake_build pugixml "$1" -DPUGIXML_BUILD_TESTS=OFF
}

# zlib only: the stand-ins render TrueType and OpenType outlines, which need
# neither PNG (colour bitmap glyphs), bzip2, Brotli (WOFF2) nor HarfBuzz.
build_freetype() {
  cmake_build freetype "$1" \
    -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

# Meson finds freetype2 and expat through the .pc files in the prefix only.
# No fc-cache at install: the cache belongs to the machine that runs the program.
build_fontconfig() {
  local b=$work/fontconfig
  rm -rf "$b"
  PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH= \
    meson setup "$b" "$1" --cross-file "$work/cross.meson" \
      --prefix "$prefix" --libdir lib --default-library static \
      -Ddebug=false -Doptimization=2 -Db_ndebug=true \
      -Ddoc=disabled -Dnls=disabled -Dtests=disabled -Dtools=disabled \
      -Dcache-build=disabled
  ninja -C "$b" -j"$jobs"
  meson install -C "$b" --no-rebuild
}

# ---------------------------------------------------------------------------

cmake_build() {
  cmake_configure "$@"
  cmake_install_built "$1"
}

cmake_configure() {
  local name=$1 dir=$2
  shift 2
  local b=$work/$name
  rm -rf "$b"
  cmake -S "$dir" -B "$b" -G Ninja --no-warn-unused-cli \
    -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib \
    -DCMAKE_PREFIX_PATH="$prefix" \
    -DZLIB_ROOT="$prefix" -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a" \
    -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF \
    "$@"
}

cmake_install_built() {
  cmake --build "$work/$1" -j"$jobs"
  cmake --install "$work/$1"
}

# write_pc FILE NAME DESCRIPTION VERSION LIBS LIBS_PRIVATE
write_pc() {
  cat > "$prefix/lib/pkgconfig/$1.pc" <<EOF
prefix=$prefix
exec_prefix=\${prefix}
libdir=\${exec_prefix}/lib
includedir=\${prefix}/include

Name: $2
Description: $3
Version: $4
Libs: -L\${libdir} $5
Libs.private: $6
Cflags: -I\${includedir}
EOF
}

write_cross_files() {
  mkdir -p "$work"
  cat > "$work/toolchain.cmake" <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR $cpu)
set(CMAKE_C_COMPILER $cc)
set(CMAKE_CXX_COMPILER $cxx)
set(CMAKE_RC_COMPILER $triplet-windres)
set(CMAKE_AR $(command -v "$triplet-ar") CACHE FILEPATH "")
set(CMAKE_RANLIB $(command -v "$triplet-ranlib") CACHE FILEPATH "")
set(CMAKE_FIND_ROOT_PATH "$prefix" "$sysroot")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF
  cat > "$work/cross.meson" <<EOF
[binaries]
c = '$cc'
cpp = '$cxx'
ar = '$triplet-ar'
ranlib = '$triplet-ranlib'
strip = '$triplet-strip'
windres = '$triplet-windres'
pkgconfig = 'pkg-config'
cmake = 'cmake'

[properties]
pkg_config_libdir = '$prefix/lib/pkgconfig'

[host_machine]
system = 'windows'
cpu_family = '$cpu_family'
cpu = '$cpu'
endian = 'little'
EOF
}

recipe_hash() { declare -f "build_$1" | sha1sum | cut -c1-12; }
is_built() { [ -f "$stamps/$1" ] && [ "$(cat "$stamps/$1")" = "$(recipe_hash "$1")" ]; }

# ---------------------------------------------------------------------------
# Host packages and source packages.

host_packages=(
  dpkg-dev mingw-w64 "g++-mingw-w64-$deb_arch-posix" libz-mingw-w64-dev
  gcc make cmake ninja-build meson pkg-config gperf python3 tcl xz-utils
)

# apt-get source needs deb-src entries; these mirror the machine's Debian
# archive entries (deb822 .sources files or one-line .list files).
deb_src_entries_deb822() {
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk '
      function flush() {
        if (types ~ /(^|[ \t])deb([ \t]|$)/ && uris ~ /\/debian(-security)?\/?([ \t]|$)/ && suites != "") {
          print "Types: deb-src"; print "URIs: " uris; print "Suites: " suites
          print "Components: " comps
          if (signed != "") print "Signed-By: " signed
          print ""
        }
        types = uris = suites = comps = signed = ""
      }
      /^[ \t]*$/ { flush(); next }
      /^[ \t]*#/ { next }
      { key = tolower($1); sub(/:$/, "", key); val = $0; sub(/^[^:]*:[ \t]*/, "", val)
        if (key == "types") types = val; else if (key == "uris") uris = val
        else if (key == "suites") suites = val; else if (key == "components") comps = val
        else if (key == "signed-by") signed = val }
      END { flush() }' "$f"
  done
}

deb_src_entries_oneline() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk '$1 == "deb" && $0 ~ /\/debian(-security)?\/?[ \t]/ { $1 = "deb-src"; print }' "$f"
  done
}

have_deb_src() { apt-cache showsrc sqlite3 2>/dev/null | grep -q '^Package: sqlite3'; }

add_deb_src() {
  local deb822 oneline
  deb822=$(deb_src_entries_deb822)
  oneline=$(deb_src_entries_oneline)
  [ -n "$deb822$oneline" ] || die "no Debian archive entry in /etc/apt to derive a deb-src entry from"
  if [ -n "$deb822" ]; then
    printf '%s\n' "$deb822" | as_root tee /etc/apt/sources.list.d/windows-deps-src.sources >/dev/null
  fi
  if [ -n "$oneline" ]; then
    printf '%s\n' "$oneline" | as_root tee /etc/apt/sources.list.d/windows-deps-src.list >/dev/null
  fi
}

prepare_host() {
  local missing=() p need_src=0 lib
  for p in "${host_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  for lib in "${libraries[@]}"; do
    [ "$lib" = zlib ] && continue
    is_built "$lib" || [ -f "$src/$lib.tree" ] || need_src=1
  done
  local update=0
  if [ ${#missing[@]} -gt 0 ]; then update=1; fi
  if [ $need_src -eq 1 ] && ! have_deb_src; then
    add_deb_src
    update=1
  fi
  export DEBIAN_FRONTEND=noninteractive
  if [ $update -eq 1 ]; then as_root apt-get update -qq; fi
  if [ ${#missing[@]} -gt 0 ]; then
    say "installing ${missing[*]}"
    as_root apt-get install -y -qq --no-install-recommends "${missing[@]}" >"$src/apt-install.log" 2>&1 \
      || { cat "$src/apt-install.log" >&2; die "installing ${missing[*]} failed"; }
  fi
}

# Prints the folder of the unpacked, Debian-patched source of package $1.
# The newest version in the archive is taken; an index can name a version
# whose files the mirror no longer (or not yet) has, so older ones are tried next.
source_tree() {
  local pkg=$1 tree
  if [ -f "$src/$pkg.tree" ]; then
    tree=$(cat "$src/$pkg.tree")
    if [ -d "$src/$tree" ]; then echo "$src/$tree"; return; fi
  fi
  local versions v dsc= apt_source_opts=()
  # As root, apt hands the download to its _apt user, who cannot write here.
  if [ "$(id -u)" -eq 0 ]; then apt_source_opts=(-o APT::Sandbox::User=root); fi
  versions=$(apt-cache showsrc --only-source "$pkg" | sed -n 's/^Version: *//p' | sort -u -V -r)
  [ -n "$versions" ] || die "no source package $pkg in the apt lists"
  mkdir -p "$src/download"
  for v in $versions; do
    local f=$src/download/${pkg}_${v#*:}.dsc
    if [ -f "$f" ] || (cd "$src/download" && apt-get source -qq --download-only \
          "${apt_source_opts[@]}" "$pkg=$v" >"$src/download/$pkg.log" 2>&1); then
      if [ -f "$f" ]; then dsc=$f; break; fi
    fi
    say "source $pkg $v could not be fetched, trying an older one" >&2
  done
  [ -n "$dsc" ] || die "no version of the source package $pkg could be fetched (see $src/download/$pkg.log)"
  tree=$pkg-${v#*:}
  rm -rf "$src/$tree" "$src/$tree.tmp"
  dpkg-source --no-copy -x "$dsc" "$src/$tree.tmp" >"$src/download/$pkg.log" 2>&1 \
    || die "unpacking $dsc failed (see $src/download/$pkg.log)"
  mv "$src/$tree.tmp" "$src/$tree"
  echo "$tree" > "$src/$pkg.tree"
  echo "$src/$tree"
}

# ---------------------------------------------------------------------------

# Builds one library, its output in a log that is shown only when it fails.
build_one() {
  local lib=$1 tree=${trees[$1]:-} started=$SECONDS log=$work/$1.log status
  # errexit does not apply inside a command whose status is tested, so the
  # status is taken afterwards instead.
  set +e
  ( set -ex; "build_$lib" "$tree" ) > "$log" 2>&1
  status=$?
  set -e
  if [ $status -ne 0 ]; then
    tail -n 40 "$log" >&2
    echo "windows-deps: $lib failed for $triplet; full log in $log" >&2
    return 1
  fi
  recipe_hash "$lib" > "$stamps/$lib"
  rm -rf "${work:?}/$lib"
  say "$lib built in $((SECONDS - started)) s${tree:+ from $(basename "$tree")}"
}

# Not called where its status is tested, for the same reason: errexit would be
# off in every recipe below it.
lane() {
  local lib
  for lib in "$@"; do
    if ! is_built "$lib"; then build_one "$lib"; fi
  done
}

all_built=1
for lib in "${libraries[@]}"; do is_built "$lib" || all_built=0; done
# Both triplets may be built at once: they share the source folder and apt.
exec 9>"$src/.lock"
flock 9
prepare_host
if [ $all_built -eq 0 ]; then
  declare -A trees=()
  for lib in "${libraries[@]}"; do
    if [ "$lib" != zlib ] && ! is_built "$lib"; then trees[$lib]=$(source_tree "$lib"); fi
  done
fi
flock -u 9
if [ $all_built -eq 0 ]; then
  write_cross_files
  mkdir -p "$stamps" "$prefix/lib/pkgconfig" "$prefix/include"
  export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH=
  lane zlib
  # Configure steps and the single sqlite3.c compile use one core each, so two
  # independent chains run side by side; fontconfig needs expat and freetype
  # before it, libzip and freetype need zlib.
  lane sqlite3 pugixml libzip &
  first=$!
  lane expat freetype fontconfig &
  second=$!
  failed=0
  wait $first || failed=1
  wait $second || failed=1
  [ $failed -eq 0 ] || die "$triplet is not complete in $prefix"
fi
say "$triplet ready in $prefix"
