#!/usr/bin/env bash
# Places the shipped recorded table and a range of the shipped workbook with the given
# host shell, each into a design file of its own, and dumps each beside it (.json).
# Usage: tools/place-samples.sh FOLDER SHELL...   (SHELL: the program and any words
# before its options, such as a Windows shell under wine)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$1
shift
rm -f "$out/schedule.dgn" "$out/report.dgn"
"$@" --quiet --design "$out/schedule.dgn" create --transcript tools/samples/schedule.qvt --at 0,0
"$@" --quiet --design "$out/schedule.dgn" dump > "$out/schedule.json"
"$@" --quiet --design "$out/report.dgn" create --workbook tools/samples/sampleConvertWorksheetToImageByPage.xlsx \
  --sheet "Balance Sheet" --range B1:I28 --at 0,0
"$@" --quiet --design "$out/report.dgn" dump > "$out/report.json"
