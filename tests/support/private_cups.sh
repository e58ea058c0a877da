#!/bin/sh
# A private CUPS scheduler for the print tests. It lives in DIR and listens only on a Unix
# socket there, so the machine's own printing is left as it was. Its three queues print to
# /dev/null; the scheduler keeps each submitted document in DIR/spool as d<job>-001, so the
# pages stay inside DIR:
#   table54b-test        A4 (the PPD's default), the default queue
#   table54b-letter      US Letter
#   table54b-borderless  borderless US Letter as its default media
#   private_cups.sh start DIR [OWNER]  starts it; prints the socket to give as CUPS_SERVER.
#                                      With OWNER (a process id), the scheduler is stopped,
#                                      and a DIR under /tmp removed, when OWNER ends, however
#                                      it ends (a test killed at its timeout included).
#   private_cups.sh stop DIR           stops it by its PID
# The filters run as the scheduler's user (lp) and read the jobs in DIR/spool: DIR must be in
# a folder lp can pass through, as /tmp is (a checkout in a 0700 home folder is not).
set -eu
command=$1
dir=$2
owner=${3:-}
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
sock="$dir/run/cups.sock"

case "$command" in
start)
    "$0" stop "$dir" 2>/dev/null || true
    rm -rf "$dir"
    mkdir -p "$dir/etc" "$dir/spool/tmp" "$dir/log" "$dir/cache" "$dir/run"
    chmod -R go-w "$dir"
    cat >"$dir/etc/cupsd.conf" <<CONF
Listen $sock
WebInterface No
Browsing Off
DefaultAuthType None
PreserveJobFiles Yes
DirtyCleanInterval 0
LogLevel warn
<Location />
  Allow all
</Location>
<Location /admin>
  Allow all
</Location>
CONF
    cat >"$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/run
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
SystemGroup root
CONF
    setsid /usr/sbin/cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" \
        </dev/null >"$dir/log/cupsd.out" 2>&1 &
    echo $! >"$dir/run/test-cupsd.pid"
    if [ -n "$owner" ]; then
        case "$dir" in /tmp/?*) remove=yes ;; *) remove=no ;; esac
        setsid sh -c 'tail --pid="$1" -f /dev/null; "$2" stop "$3"; [ "$4" = yes ] && rm -rf "$3"' \
            watchdog "$owner" "$0" "$dir" "$remove" </dev/null >/dev/null 2>&1 &
    fi
    export CUPS_SERVER="$sock"
    tries=0
    until lpstat -r 2>/dev/null | grep -q 'scheduler is running'; do
        tries=$((tries + 1))
        if [ $tries -gt 100 ]; then
            echo "the private scheduler did not start:" >&2
            cat "$dir/log/"* >&2 || true
            exit 1
        fi
        sleep 0.1
    done
    add_queue() {
        name=$1
        shift
        lpadmin -p "$name" -E -v file:/dev/null -P "$ppd" -o printer-error-policy=abort-job \
            -o printer-is-shared=false "$@" 2>/dev/null
        cupsenable "$name"
        cupsaccept "$name"
    }
    add_queue table54b-test
    add_queue table54b-letter -o media-default=na_letter_8.5x11in
    add_queue table54b-borderless -o media-default=na_letter_8.5x11in_borderless
    lpadmin -d table54b-test
    echo "$sock"
    ;;
stop)
    pidfile="$dir/run/test-cupsd.pid"
    [ -f "$pidfile" ] || exit 0
    pid=$(cat "$pidfile")
    rm -f "$pidfile"
    kill "$pid" 2>/dev/null || exit 0
    tries=0
    while kill -0 "$pid" 2>/dev/null; do
        tries=$((tries + 1))
        if [ $tries -gt 50 ]; then
            kill -9 "$pid" 2>/dev/null || true
            break
        fi
        sleep 0.1
    done
    ;;
*)
    echo "usage: private_cups.sh start|stop DIR" >&2
    exit 64
    ;;
esac
