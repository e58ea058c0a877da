#!/bin/sh
# A private CUPS scheduler for the print tests, with a cups-pdf queue as its default. It
# lives in DIR and listens only on a Unix socket there, so the machine's own printing is
# left as it was.
#   private_cups.sh start DIR   starts it; prints the socket to give as CUPS_SERVER
#   private_cups.sh stop DIR    stops it by its PID
set -eu
command=$1
dir=$2
queue=table54b-test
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
    lpadmin -p "$queue" -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd \
        -o printer-error-policy=abort-job -o printer-is-shared=false -o TitlePref=1 2>/dev/null
    lpadmin -d "$queue"
    cupsenable "$queue"
    cupsaccept "$queue"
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
