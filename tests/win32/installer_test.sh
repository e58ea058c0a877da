#!/bin/sh
# The Windows installer under Wine: it installs silently into a folder of the test's own,
# the programs run from there, the Start-menu entry and the Apps & features entry are made,
# and the uninstaller takes them all away again.
#   installer_test.sh WINE_RUN BUILD_DIR WORKDIR
set -u
run=$1
build=$2
work=$3
. "$(dirname "$0")/../support/check.sh"

rm -rf "$work" "$build/package" && mkdir -p "$work"
cpack --config "$build/CPackConfig.cmake" -B "$build/package" >"$work/cpack.log" 2>&1 ||
    { echo "FAIL cpack"; cat "$work/cpack.log"; exit 1; }
installer=$(ls "$build"/package/table54b-*-win64.exe)
zip=$(ls "$build"/package/table54b-*-win64.zip)
check "installer is 64-bit" "x86-64" "$(file -b "$installer" | grep -o 'x86-64' | head -1)"
check "zip holds both programs" "2" "$(unzip -l "$zip" | grep -c 'table54b.*\.exe')"
for f in table54b.dll sdk/table54b.lib sdk/table54b.h; do
    check "zip holds $f" "1" "$(unzip -l "$zip" | awk '{ print $4 }' | grep -cx "$f")"
done
# The read-me is a plain text for Windows users, with Windows' line ends.
unzip -p "$zip" README.txt >"$work/readme.txt"
check "read-me is for Windows users" yes "$(grep -q 'Start menu' "$work/readme.txt" && echo yes)"
check "read-me is no developers' Markdown" no "$(grep -q -e '^## ' -e '^```' -e 'cmake --preset' "$work/readme.txt" && echo yes || echo no)"
# It names every verb of the command line, as the README does.
for verb in calc explain batch table compare; do
    check "read-me names $verb" yes "$(grep -qw "$verb" "$work/readme.txt" && echo yes)"
done
check "read-me lines end in CRLF" "$(wc -l <"$work/readme.txt" | tr -d ' ')" "$(grep -c "$(printf '\r')$" "$work/readme.txt")"
# The installer carries the version information and the program's own icon.
check "installer version" yes "$(strings -e l "$installer" | grep -qx '2.1.0' && strings -e l "$installer" | grep -qx 'TABLE 54B' && echo yes)"
check "installer icon" yes "$(python3 - "$installer" "$build/win32/table54b.ico" <<'PY'
import struct, sys
exe, ico = open(sys.argv[1], 'rb').read(), open(sys.argv[2], 'rb').read()
count = struct.unpack_from('<H', ico, 4)[0]
images = [struct.unpack_from('<II', ico, 6 + 16 * i + 8) for i in range(count)]
# Every image of the program's icon is in the installer (NSIS packs them into the stub).
print('yes' if all(ico[off:off + min(size, 4096)] in exe for size, off in images) else 'no')
PY
)"

target="$work/install"
wtarget="Z:$(echo "$target" | tr / '\\')"
"$run" "$installer" /S "/D=$wtarget"
check "installer status" 0 $?
check "installed table54b.exe" yes "$([ -f "$target/table54b.exe" ] && echo yes)"
check "installed table54b-cli.exe" yes "$([ -f "$target/table54b-cli.exe" ] && echo yes)"
check "installed table54b.dll" yes "$([ -f "$target/table54b.dll" ] && [ -f "$target/sdk/table54b.h" ] && echo yes)"
check "installed cli runs" "$(printf 'vcf\t0.9917')" \
    "$("$run" "$target/table54b-cli.exe" calc --quantity 120 --temperature 25.0 --density 0.8500 | head -1 | tr -d '\n')"
check "Apps & features entry" yes "$("$run" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\TABLE 54B' /v DisplayVersion 2>/dev/null | grep -q '2.1.0' && echo yes)"
menu=$(find "${WINEPREFIX:-$build/wine/prefix}/drive_c/users" -name 'TABLE 54B.lnk' 2>/dev/null | head -1)
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\TABLE 54B'
value() { "$run" reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"; }
size=$(value EstimatedSize)
check "Apps & features knows the size" yes "$([ -n "$size" ] && [ $((size)) -gt 1000 ] && echo yes)"
quiet=$(value QuietUninstallString)
check "the quiet uninstall runs in place" "\"$wtarget\\Uninstall.exe\" /S _?=$wtarget" "$quiet"
check "the library carries its version" yes "$(strings -e l "$target/table54b.dll" | grep -qx '2.1.0.0' && strings -e l "$target/table54b.dll" | grep -qx 'TABLE 54B calculation library' && echo yes)"
# What is shipped to run is stripped: no debug sections in the programs or the DLL.
for f in table54b.exe table54b-cli.exe table54b.dll; do
    check "$f is stripped" 0 "$(objdump -h "$target/$f" | grep -c '\.debug')"
done
check "Start-menu entry" yes "$([ -n "$menu" ] && echo yes)"

# With the program running, neither the installer nor the uninstaller goes on: silently they
# stop with status 2 and leave everything in place (the uninstaller run in place, _?=, so
# that its own status is the one seen).
"$run" "$target/table54b.exe" >/dev/null 2>&1 &
program=$!
"$run" "$build/tests/win32/window_driver.exe" - shown
check "the installed program shows its window" 0 $?
"$run" "$installer" /S "/D=$wtarget"
check "installer refuses while the program runs" 2 $?
# The quiet uninstall as Apps & features and winget run it.
"$run" "$target/Uninstall.exe" /S "_?=$wtarget"
check "the quiet uninstall refuses while the program runs" 2 $?
check "the program's folder is still there" yes "$([ -f "$target/table54b.exe" ] && echo yes)"
check "the Apps & features entry is still there" yes "$("$run" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\TABLE 54B' >/dev/null 2>&1 && echo yes)"
"$run" "$build/tests/win32/window_driver.exe" - exit
wait $program

"$run" "$target/Uninstall.exe" /S "_?=$wtarget"
check "the quiet uninstall's status" 0 $?
check "the quiet uninstall removed the programs" gone "$([ -e "$target/table54b.exe" ] && echo still-there || echo gone)"
# Its own file goes with a copy of it once it has ended (a bound, not a pace).
i=0
while [ -e "$target" ] && [ $i -lt 1200 ]; do i=$((i + 1)); sleep 0.1; done
check "uninstalled folder" gone "$([ -e "$target" ] && echo still-there || echo gone)"
check "uninstalled entry" gone "$("$run" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\TABLE 54B' >/dev/null 2>&1 && echo still-there || echo gone)"
check "uninstalled Start-menu entry" gone "$([ -n "$menu" ] && [ -e "$menu" ] && echo still-there || echo gone)"

# The uninstaller as the interactive UninstallString starts it: it runs on from a copy of
# itself; wait for it to finish (a bound, not a pace).
"$run" "$installer" /S "/D=$wtarget"
"$run" "$target/Uninstall.exe" /S
i=0
while [ -e "$target/table54b.exe" ] || [ -e "$target" ]; do
    i=$((i + 1))
    [ $i -gt 1200 ] && break
    sleep 0.1
done
check "uninstalled from its copy" gone "$([ -e "$target" ] && echo still-there || echo gone)"

[ $failures -eq 0 ] && echo "all passed"
