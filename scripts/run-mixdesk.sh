#!/usr/bin/env bash
# Sets up, builds and starts mixdesk. Discovery multicasts on every interface,
# so the program runs inside a private network namespace (scripts/netns-run.sh).
# Without a display it runs under Xvfb. Offline mode works with no unit.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh"
if [[ -n "${DISPLAY:-}" ]]; then
  exec bash "$here/scripts/netns-run.sh" "$here/build/app/mixdesk" "$@"
else
  exec bash "$here/scripts/netns-run.sh" xvfb-run -a -s "-screen 0 1280x800x24" "$here/build/app/mixdesk" "$@"
fi
