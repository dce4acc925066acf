#!/usr/bin/env bash
# Sets up, builds and starts mixdesk on this computer: on its network, where
# discovery finds the units of the LAN, and on the user's display. Offline
# mode works with no unit. Without a display it says so and stops.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "run-mixdesk: no display to show mixdesk on (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "run-mixdesk: start it from a desktop session, or with a display forwarded to this computer." >&2
  exit 1
fi
bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh"
exec "$here/build/app/mixdesk" "$@"
