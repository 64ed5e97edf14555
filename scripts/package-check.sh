#!/usr/bin/env bash
# Builds the Debian package from the built tree in build/ and checks it: it holds the two
# programs, the desktop entry, the icons, the Debian docs and every help page of the source
# tree; every shared library the programs need comes from a package its Depends names, as
# do the platform plugins and fonts loaded at run time; lintian reports no error.
# Called by test.sh after the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
rm -f build/varkan_*.deb
(cd build && cpack -G DEB >/dev/null)
deb=$(ls build/varkan_*.deb)
dpkg-deb --info "$deb"

failures=0
fail() { echo "package check: $*" >&2; failures=$((failures + 1)); }

contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}' | sed 's|^\./|/|')
expected=(
  /usr/bin/varkan /usr/bin/varkan-calc
  /usr/share/applications/varkan.desktop
  /usr/share/doc/varkan/copyright /usr/share/doc/varkan/changelog.gz
  /usr/share/man/man1/varkan.1.gz /usr/share/man/man1/varkan-calc.1.gz
)
for size in 16 24 32 48 64 128 256; do expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/varkan.png"); done
if [ -d data/help ]; then
  while IFS= read -r page; do expected+=("/usr/share/varkan/help/${page#data/help/}"); done < <(find data/help -type f)
fi
for path in "${expected[@]}"; do
  grep -qxF "$path" <<<"$contents" || fail "$path is missing"
done

# The package names of Depends, one a line (alternatives and versions dropped).
depends=$(dpkg-deb --field "$deb" Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/ //g')
declares() { grep -qxF "$1" <<<"$depends"; }
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb --extract "$deb" "$unpacked"
for program in "$unpacked"/usr/bin/*; do
  for library in $(objdump -p "$program" | awk '$1 == "NEEDED" {print $2}'); do
    package=$(dpkg -S "*/$multiarch/$library" 2>/dev/null | head -1 | cut -d: -f1)
    if [ -z "$package" ]; then fail "no installed package provides $library"; continue; fi
    declares "$package" || fail "$(basename "$program") needs $library of $package, which Depends does not name"
  done
done
declares qt6-qpa-plugins || fail "Depends does not name qt6-qpa-plugins (Qt's platform plugins)"
declares fonts-noto-core || fail "Depends does not name fonts-noto-core (Persian glyphs)"

lintian --fail-on error "$deb" || fail "lintian reports errors"
[ "$failures" -eq 0 ] || exit 1
echo "package check: $deb is complete"
