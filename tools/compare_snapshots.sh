#!/usr/bin/env bash
# Compares two folders of snapshot pictures pixel for pixel (ImageMagick's compare, exact: no fuzz).
#   tools/compare_snapshots.sh <before folder> <after folder>
# Prints, per picture of the first folder, the number of pixels that differ; exits 1 when any picture
# differs, has another size or is missing from the second folder.
set -uo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 <before folder> <after folder>" >&2
  exit 2
fi
before="$1"
after="$2"
command -v compare >/dev/null || { echo "ImageMagick's compare is needed (package imagemagick)" >&2; exit 2; }
status=0
found=0
for old in "$before"/*.png; do
  [ -e "$old" ] || continue
  found=1
  name="$(basename "$old")"
  new="$after/$name"
  if [ ! -e "$new" ]; then
    echo "$name: missing in $after"
    status=1
    continue
  fi
  old_size="$(identify -format '%wx%h' "$old")"
  new_size="$(identify -format '%wx%h' "$new")"
  if [ "$old_size" != "$new_size" ]; then
    echo "$name: size $old_size before, $new_size after"
    status=1
    continue
  fi
  # AE: the count of pixels that differ in any channel, alpha included.
  differing="$(compare -metric AE "$old" "$new" null: 2>&1)"
  echo "$name: $old_size, $differing pixels differ"
  [ "$differing" = "0" ] || status=1
done
[ "$found" = 1 ] || { echo "no pictures in $before" >&2; exit 2; }
exit "$status"
