#!/bin/sh
# The calculator as a screen reader gets it: a virtual screen, a session bus and the
# accessibility bus of this test's own, the program started on them, and screen_reader.py
# reading it through AT-SPI.
#   screen_reader_test.sh PROGRAM WORKDIR
set -u
program=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work"
export HOME="$work" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS
cat >"$work/session.sh" <<SESSION
set -u
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
bus=\$!
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
    "$program" >"$work/program.log" 2>&1 &
app=\$!
/usr/bin/python3 "$here/screen_reader.py"
status=\$?
kill \$app \$bus 2>/dev/null
wait \$app 2>/dev/null
exit \$status
SESSION
# -noreset: the server keeps serving when its last client leaves, as none is then refused.
xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp -noreset" dbus-run-session -- sh "$work/session.sh"
status=$?
if [ $status -ne 0 ]; then
    echo "--- the program said:"; cat "$work/program.log"
    echo "--- the accessibility bus said:"; cat "$work/bus.log"
fi
exit $status
