#!/usr/bin/env bash
# Sets up, builds and starts fwupdate, the firmware-update tool, on this
# machine's own network: its search goes out on every interface, as it must
# to find the units there. (Our test machines run it only inside
# scripts/netns-run.sh.) Without a display it cannot show its window.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh"
image="$(sed -n 's/^FWUPDATE_IMAGE:FILEPATH=//p' "$here/build/CMakeCache.txt")"
if [[ "$image" == "$here/build/fwupdate/test-image.bin" ]]; then
  echo "run-fwupdate: this build carries the test image, which is not firmware;" >&2
  echo "  write it to no real unit (build with -DFWUPDATE_IMAGE=<image> for a real one)" >&2
fi
exec "$here/build/fwupdate/fwupdate" "$@"
