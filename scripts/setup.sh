#!/usr/bin/env bash
# Installs, only when missing, every Debian package that the build, the
# programs and the tests need, and fetches the Noto fonts from the npm registry.
# Safe to run again: it does nothing when everything is there.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(
  cmake g++ make pkg-config
  qtbase5-dev qtdeclarative5-dev qtquickcontrols2-5-dev libqt5svg5-dev
  qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-layouts
  qml-module-qtquick-controls qml-module-qtquick-controls2 qml-module-qtquick-dialogs
  qml-module-qt-labs-platform qml-module-qtqml-models2 qml-module-qtgraphicaleffects
  qml-module-qttest qml-module-qt-labs-settings qml-module-qtquick-templates2
  libqt5svg5 libsodium-dev
  xvfb xauth imagemagick iproute2 util-linux
)

# npm may come from another Node.js build than Debian's; only ask for
# Debian's when there is none at all.
command -v npm >/dev/null || packages+=(nodejs npm)

# How long to wait for another package manager run (an unattended upgrade, a
# second setup) that holds the package lock, and how often to look again.
lock_wait=120
lock_poll=5

# Runs apt-get with the given arguments. While another run holds its lock,
# apt-get refuses at once; then this waits and tries again, for at most
# lock_wait seconds, and says so.
apt_run() {
  local waited=0 err status
  err="$(mktemp)"
  while :; do
    status=0
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get "$@" >/dev/null 2>"$err" || status=$?
    if ((status == 0)); then
      rm -f "$err"
      return 0
    fi
    if ! grep -q "Could not get lock" "$err" || ((waited >= lock_wait)); then
      cat "$err" >&2
      rm -f "$err"
      return "$status"
    fi
    if ((waited == 0)); then
      echo "setup: another package manager run holds the package lock; waiting for it (at most ${lock_wait} s)"
    fi
    sleep "$lock_poll"
    waited=$((waited + lock_poll))
  done
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  if [[ $(id -u) -ne 0 ]] && ! command -v sudo >/dev/null; then
    echo "setup: these Debian packages are missing and I am not root (no sudo either):" >&2
    echo "  apt-get install ${missing[*]}" >&2
    exit 1
  fi
  SUDO=""; [[ $(id -u) -ne 0 ]] && SUDO="sudo"
  echo "setup: installing ${missing[*]}"
  apt_run update -q || { echo "setup: apt-get update failed" >&2; exit 1; }
  apt_run install -y -q --no-install-recommends "${missing[@]}" \
    || { echo "setup: apt-get install failed for: ${missing[*]}" >&2; exit 1; }
fi

# Fonts: pinned npm packages, unpacked into .cache/fonts (not committed).
fonts="$here/.cache/fonts"
need_fonts=0
for f in NotoSans-Bold.ttf NotoSans-Medium.ttf NotoSans-Regular.ttf \
         NotoSansJP-Bold.otf NotoSansJP-Medium.otf NotoSansJP-Regular.otf OFL.txt; do
  [[ -s "$fonts/$f" ]] || need_fonts=1
done
# A licence text made before it named both families is made again.
grep -q "^Noto Sans JP$" "$fonts/OFL.txt" 2>/dev/null || need_fonts=1

# Writes the licence text of both families: each family's name and its
# copyright lines (the lines before the first blank one of its licence
# file), then the licence itself, once when both files carry the same.
write_licence() {
  local sans="$1" jp="$2" out="$3"
  {
    echo "Noto Sans"
    sed '/^$/q' "$sans"
    echo "Noto Sans JP"
    sed '/^$/q' "$jp"
    sed '1,/^$/d' "$sans"
    if ! cmp -s <(sed '1,/^$/d' "$sans") <(sed '1,/^$/d' "$jp"); then
      echo
      echo "Noto Sans JP"
      echo
      sed '1,/^$/d' "$jp"
    fi
  } >"$out"
}
if ((need_fonts)); then
  command -v npm >/dev/null || { echo "setup: npm is needed to fetch the fonts" >&2; exit 1; }
  tmp="$(mktemp -d)"; trap 'rm -rf "$tmp"' EXIT
  mkdir -p "$fonts"
  ( cd "$tmp" && npm pack --silent @expo-google-fonts/noto-sans@0.4.2 @expo-google-fonts/noto-sans-jp@0.4.3 >/dev/null ) \
    || { echo "setup: npm pack of the Noto font packages failed" >&2; exit 1; }
  mkdir -p "$tmp/sans" "$tmp/jp"
  tar -xzf "$tmp"/expo-google-fonts-noto-sans-0.4.2.tgz -C "$tmp/sans"
  tar -xzf "$tmp"/expo-google-fonts-noto-sans-jp-0.4.3.tgz -C "$tmp/jp"
  cp "$tmp/sans/package/400Regular/NotoSans_400Regular.ttf" "$fonts/NotoSans-Regular.ttf"
  cp "$tmp/sans/package/500Medium/NotoSans_500Medium.ttf"   "$fonts/NotoSans-Medium.ttf"
  cp "$tmp/sans/package/700Bold/NotoSans_700Bold.ttf"       "$fonts/NotoSans-Bold.ttf"
  # The JP package ships TrueType outlines; Qt reads them by content, so they
  # keep the resource names the program loads.
  cp "$tmp/jp/package/400Regular/NotoSansJP_400Regular.ttf" "$fonts/NotoSansJP-Regular.otf"
  cp "$tmp/jp/package/500Medium/NotoSansJP_500Medium.ttf"   "$fonts/NotoSansJP-Medium.otf"
  cp "$tmp/jp/package/700Bold/NotoSansJP_700Bold.ttf"       "$fonts/NotoSansJP-Bold.otf"
  write_licence "$tmp/sans/package/LICENSE_FONT" "$tmp/jp/package/LICENSE_FONT" "$fonts/OFL.txt"
  echo "setup: fonts placed in $fonts"
fi
