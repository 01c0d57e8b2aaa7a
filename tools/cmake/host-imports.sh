#!/usr/bin/env bash
# Writes the import library through which the Windows module reaches its host:
# every function or class member the module's objects use and do not define, whose
# name the host seams declare (host/, automation/, the dialog view). The real host's
# SDK would bring such a library; here it names the stand-in world's DLL.
#
# Usage: host-imports.sh TRIPLET OBJECT_LIST DLL_NAME OUT_DEF OUT_LIB SEAM_HEADER...
set -euo pipefail
triplet=$1 objects=$2 dll=$3 def=$4 lib=$5
shift 5

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The names the seams declare: functions and classes.
cat "$@" | grep -oE '([A-Za-z_][A-Za-z0-9_]*)[[:space:]]*\(|(class|struct)[[:space:]]+[A-Za-z_][A-Za-z0-9_]*' |
  sed -E 's/[[:space:]]*\($//; s/^(class|struct)[[:space:]]+//' | sort -u > "$work/declared"
# And the variables: imported as data.
cat "$@" | sed -nE 's/^extern [^(]*[[:space:]*&]([A-Za-z_][A-Za-z0-9_]*);.*$/\1/p' | sort -u > "$work/variables"

# Objects only: the list also names the precompiled headers.
mapfile -t files < <(grep -E '\.(obj|o)$' "$objects")
"$triplet-nm" --undefined-only --format=posix "${files[@]}" | awk '$2 == "U" { print $1 }' | sort -u > "$work/undefined"
"$triplet-nm" --defined-only --extern-only --format=posix "${files[@]}" | awk 'NF >= 2 && $1 !~ /:$/ { print $1 }' |
  sort -u > "$work/defined"
# A .def file names 32-bit symbols without the underscore C names carry there.
if [ "$triplet" = i686-w64-mingw32 ]; then strip='s/^_//'; else strip=''; fi
comm -23 "$work/undefined" "$work/defined" | sed "$strip" > "$work/needed"

# Each needed name beside its readable form; kept when the readable form starts with
# a declared name (a function, or a member of a declared class).
"$triplet-c++filt" --no-strip-underscore < "$work/needed" > "$work/readable"
paste -d '\t' "$work/needed" "$work/readable" |
  awk -F '\t' -v declaredFile="$work/declared" -v variablesFile="$work/variables" '
    BEGIN {
      while ((getline name < declaredFile) > 0) declared[name] = 1
      while ((getline name < variablesFile) > 0) variables[name] = 1
    }
    {
      if ($2 in variables) {
        print "  " $1 " DATA"
        next
      }
      readable = $2
      sub(/^(vtable for |typeinfo for |typeinfo name for )/, "", readable)
      if (match(readable, /^[A-Za-z_][A-Za-z0-9_]*/) && (substr(readable, 1, RLENGTH) in declared)) print "  " $1
    }' | sort -u > "$work/exports"

{ echo "LIBRARY $dll"; echo "EXPORTS"; cat "$work/exports"; } > "$def"
"$triplet-dlltool" --input-def "$def" --dllname "$dll" --output-lib "$lib"
