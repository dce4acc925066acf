#!/usr/bin/env bash
# Runs a command inside a private network namespace of its own, so that SSDP
# discovery (which multicasts on every non-loopback interface) can never reach
# a real network. The namespace holds loopback and one veth pair, both ends
# inside, with test addresses and multicast on:
#   veth0 192.0.2.1/24  (where mixdesk's search goes out)
#   veth1 192.0.2.2/24  (where a fake unit answers)
# The namespace and everything in it vanish when the command ends.
#   usage: scripts/netns-run.sh COMMAND [ARGS...]
set -euo pipefail
if [[ "${1:-}" == "--inside" ]]; then
  shift
  ip link set lo up
  ip link add veth0 type veth peer name veth1
  ip addr add 192.0.2.1/24 dev veth0
  ip addr add 192.0.2.2/24 dev veth1
  ip link set veth0 multicast on up
  ip link set veth1 multicast on up
  ip route add 239.0.0.0/8 dev veth0
  export MIXDESK_NETNS=1 MIXDESK_NETNS_HOST=192.0.2.1 MIXDESK_NETNS_UNIT=192.0.2.2
  exec "$@"
fi
[[ $# -gt 0 ]] || { echo "usage: $0 COMMAND [ARGS...]" >&2; exit 2; }
self="$(readlink -f "${BASH_SOURCE[0]}")"
if [[ $(id -u) -eq 0 ]]; then
  exec unshare -n bash "$self" --inside "$@"
else
  exec unshare -rn bash "$self" --inside "$@"
fi
