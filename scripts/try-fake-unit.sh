#!/usr/bin/env bash
# Tries mixdesk against a unit of our own: sets up and builds, then starts the
# fake unit (build/tests/support/fakeunit) and mixdesk together in one private
# network namespace (scripts/netns-run.sh). There the fake answers mixdesk's
# search on 192.0.2.2 and logs in with the password "pass"; nothing leaves
# the namespace. mixdesk shows on the user's display, or on a virtual one
# (Xvfb) when there is none. Settings, such as the remembered password, go
# to build/try-fake-unit, not to the user's own.
#   usage: scripts/try-fake-unit.sh [--shot FILE [--after SECONDS]]
#   --shot FILE      save a picture of the screen mixdesk is on to FILE (PNG)
#                    once SECONDS (default 10) have passed, then end the trial
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
self="$here/scripts/try-fake-unit.sh"
password="pass"

usage() { echo "usage: $0 [--shot FILE [--after SECONDS]]" >&2; exit 2; }

shot=""
after=10
stage="start"
while (($#)); do
  case "$1" in
    --shot) (($# >= 2)) || usage; shot="$2"; shift 2 ;;
    --after) (($# >= 2)) && [[ "$2" =~ ^[0-9]+$ ]] || usage; after="$2"; shift 2 ;;
    --stage) (($# >= 2)) || usage; stage="$2"; shift 2 ;;
    -h|--help) sed -n '2,/^set /p' "$self" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    *) usage ;;
  esac
done
[[ -z "$shot" ]] || shot="$(readlink -m "$shot")"
again=(--after "$after")
[[ -z "$shot" ]] || again+=(--shot "$shot")

# The fake answers SSDP by multicast and mixdesk searches by multicast: past
# the first stage, both only ever run inside the namespace.
if [[ "$stage" != "start" && "${MIXDESK_NETNS:-}" != 1 ]]; then
  echo "try-fake-unit: the stage $stage runs only inside scripts/netns-run.sh" >&2
  exit 1
fi

case "$stage" in
  start)
    bash "$here/scripts/setup.sh"
    bash "$here/scripts/build.sh"
    exec bash "$here/scripts/netns-run.sh" bash "$self" --stage namespace "${again[@]}"
    ;;

  namespace)
    # A display reached over TCP (an ssh-forwarded one) is on the host's
    # loopback, which the namespace does not have; a local one is a socket
    # file and reachable from here.
    host="${DISPLAY:-}"; host="${host%%:*}"
    if [[ -n "${DISPLAY:-}" && ( -z "$host" || "$host" == "unix" ) ]]; then
      exec bash "$self" --stage display "${again[@]}"
    fi
    [[ -z "${DISPLAY:-}" ]] || echo "try-fake-unit: the display $DISPLAY is not reachable from the namespace; using a virtual one"
    [[ -n "$shot" ]] || echo "try-fake-unit: no display here: mixdesk runs on a virtual one (Xvfb) that nobody sees; add --shot FILE for a picture"
    # A virtual screen the size of mixdesk's window, so a picture shows
    # just the window.
    exec xvfb-run -a -s "-screen 0 1184x666x24" bash "$self" --stage display "${again[@]}"
    ;;

  display)
    trial="$here/build/try-fake-unit"
    mkdir -p "$trial/config" "$trial/data"
    export XDG_CONFIG_HOME="$trial/config" XDG_DATA_HOME="$trial/data"
    unit_pid=""; app_pid=""
    trap '[[ -z "$app_pid" ]] || kill "$app_pid" 2>/dev/null || true; [[ -z "$unit_pid" ]] || kill "$unit_pid" 2>/dev/null || true' EXIT
    "$here/build/tests/support/fakeunit" --ssdp "$MIXDESK_NETNS_UNIT" --password "$password" >"$trial/fakeunit.log" 2>&1 &
    unit_pid=$!
    # mixdesk searches at once; the fake should be answering by then.
    for ((tenths = 0; tenths < 100; ++tenths)); do
      grep -q "answering SSDP" "$trial/fakeunit.log" && break
      kill -0 "$unit_pid" 2>/dev/null || { cat "$trial/fakeunit.log" >&2; exit 1; }
      sleep 0.1
    done
    grep -q "answering SSDP" "$trial/fakeunit.log" || { echo "try-fake-unit: the fake unit did not start" >&2; exit 1; }
    echo "try-fake-unit: the fake QR-T2408 answers on $MIXDESK_NETNS_UNIT; log in on its tile with the password: $password"
    "$here/build/app/mixdesk" &
    app_pid=$!
    if [[ -n "$shot" ]]; then
      sleep "$after"
      kill -0 "$app_pid" 2>/dev/null || { echo "try-fake-unit: mixdesk ended before the picture" >&2; exit 1; }
      # The whole screen: asked for a window by name that is not there,
      # import waits for a click instead.
      import -window root "$shot"
      echo "try-fake-unit: picture saved to $shot"
      exit 0
    fi
    wait "$app_pid"
    ;;

  *) usage ;;
esac
