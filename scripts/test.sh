#!/usr/bin/env bash
# Installs what is missing, builds and runs every test (windows run headless).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
# A French locale for the tests that check number texts do not follow the process locale.
# Generated into a private folder: no system setting changes.
locales_dir="$PWD/build/locales"
if [ ! -d "$locales_dir/fr_FR.UTF-8" ]; then
  mkdir -p "$locales_dir"
  localedef -i fr_FR -f UTF-8 "$locales_dir/fr_FR.UTF-8" >/dev/null 2>&1 || true
fi
export LOCPATH="$locales_dir"
export QT_QPA_PLATFORM=offscreen
(cd build && ctest --output-on-failure -j"$(nproc)" --timeout 600)
# The Debian package: built with CPack from build/ and checked (scripts/package-check.sh).
scripts/package-check.sh
# The same tests once more, built with the address and undefined-behaviour sanitizers.
scripts/sanitizer-tests.sh
