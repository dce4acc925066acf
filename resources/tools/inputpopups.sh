#!/bin/sh
# Draws the input popups' pictures (see inputpopups.qml). Runs under Xvfb with
# the OpenGL renderer: the software renderer's grabs have no transparency.
# Needs qmlscene and xvfb-run (Debian packages qmlscene, xvfb) and the fonts
# that scripts/setup.sh fetches.
cd "$(dirname "$0")" || exit 1
exec xvfb-run -a -s "-screen 0 1600x1500x24" qmlscene inputpopups.qml
