#!/bin/sh
# The C library's Debian packages, made from a build's install components: libtable54b2 (the
# shared library), libtable54b-dev (header, .so link, pkg-config, CMake package) and
# python3-table54b (the Python module). The programs' package is CPack's.
#   library_debs.sh BUILD_DIR OUT_DIR
set -eu
build=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
version=$(sed -n 's/^#define TABLE54B_VERSION "\(.*\)"/\1/p' "$build/generated/table54b/version.h")
arch=$(dpkg --print-architecture)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir -p "$out"

# package COMPONENT NAME SECTION DEPENDS SYNOPSIS DESCRIPTION [MULTIARCH]
package() {
    component=$1 name=$2 section=$3 depends=$4 synopsis=$5 description=$6 multiarch=${7:-}
    root=$stage/$name
    DESTDIR=$root cmake --install "$build" --component "$component" --prefix /usr >/dev/null
    find "$root" -name '*.so*' -type f -exec strip --strip-unneeded --remove-section=.comment \
        --remove-section=.note {} +
    mkdir -p "$root/DEBIAN"
    {
        echo "Package: $name"
        echo "Version: $version"
        echo "Architecture: $arch"
        [ -n "$multiarch" ] && echo "Multi-Arch: $multiarch"
        echo "Maintainer: The TABLE 54B authors <table54b@example.org>"
        echo "Installed-Size: $(du -sk --exclude=DEBIAN "$root" | cut -f1)"
        echo "Depends: $depends"
        echo "Section: $section"
        echo "Priority: optional"
        echo "Homepage: https://example.org/table54b"
        echo "Description: $synopsis"
        echo "$description" | sed 's/^/ /'
    } >"$root/DEBIAN/control"
    (cd "$root" && find usr -type f -exec md5sum {} + | sort -k2 >DEBIAN/md5sums)
}

# What the shared objects of a staged package link, as dpkg-shlibdeps finds it.
shlibdeps() {
    work=$stage/shlibdeps
    rm -rf "$work" && mkdir -p "$work/debian"
    printf 'Source: table54b\n\nPackage: x\nArchitecture: any\n' >"$work/debian/control"
    (cd "$work" && dpkg-shlibdeps -O -l"$stage/libtable54b2/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)" \
        "$@" 2>/dev/null | sed -n 's/^shlibs:Depends=//p')
}

package library libtable54b2 libs "" \
    "volume correction factors of Table 54B (C library)" \
    "The calculation of the TABLE 54B calculator as a shared library: the volume
correction factor of Table 54B of the 1980 Petroleum Measurement Tables, bit
for bit as the window computes it, the window's whole calculation on texts,
and every step of it for an auditor." same
lib=$(find "$stage/libtable54b2" -name 'libtable54b.so.*.*' -type f)
sed -i "s/^Depends: .*/Depends: $(shlibdeps "$lib")/" "$stage/libtable54b2/DEBIAN/control"
echo "libtable54b 2 libtable54b2 (>= $version)" >"$stage/libtable54b2/DEBIAN/shlibs"
cp "$here/triggers" "$stage/libtable54b2/DEBIAN/triggers"

package development libtable54b-dev libdevel "libtable54b2 (= $version)" \
    "volume correction factors of Table 54B (development files)" \
    "The header table54b.h of the TABLE 54B calculator's C library, the link to the
shared library, its pkg-config file (pkg-config table54b) and its CMake
package (find_package(table54b))." same

package python python3-table54b python "" \
    "volume correction factors of Table 54B (Python 3 module)" \
    "The Python 3 module table54b: factors for numbers and numpy arrays, the TABLE
54B calculator's whole calculation on texts, and every step of it."
module=$(find "$stage/python3-table54b" -name 'table54b*.so' -type f)
sed -i "s/^Depends: .*/Depends: $(shlibdeps "$module"), python3 (>= 3.11~), python3 (<< 3.12), python3-numpy/" \
    "$stage/python3-table54b/DEBIAN/control"

for name in libtable54b2 libtable54b-dev python3-table54b; do
    dpkg-deb --root-owner-group -Zxz --build "$stage/$name" "$out/${name}_${version}_${arch}.deb" >/dev/null
done
echo "$out/libtable54b2_${version}_${arch}.deb $out/libtable54b-dev_${version}_${arch}.deb $out/python3-table54b_${version}_${arch}.deb"
