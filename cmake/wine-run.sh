#!/bin/sh
# Runs a Windows program under Wine with the build's own prefix, home and temporary folder
# (WINE_BUILD_DIR, else the current folder's build/windows), on the session's virtual screen
# if scripts/wine-session started one (else no display), no Wine chatter.
set -eu
root=${WINE_BUILD_DIR:-$PWD}
export WINEPREFIX="$root/wine/prefix"
export HOME="$root/wine/home"
export TMPDIR="$root/wine/tmp"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
unset DISPLAY WAYLAND_DISPLAY
if [ -s "$root/wine/display" ]; then
    DISPLAY=$(cat "$root/wine/display")
    export DISPLAY
fi
mkdir -p "$HOME" "$TMPDIR"
exec wine "$@"
