#!/usr/bin/env bash
# Installs every Debian 12 package that building, testing and running the program need.
# Run as root (or through sudo). Packages already present are left as they are.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev    # Qt 6 Widgets
  libgtest-dev libgmock-dev googletest         # tests
  libbenchmark-dev libmuparser-dev             # benchmarks (bench/)
  clang libclang-rt-14-dev                     # fuzz target
  librtmidi-dev libasound2-dev                 # MIDI output of the About box
  libfluidsynth-dev timgm6mb-soundfont         # its built-in General MIDI synthesizer
  fonts-noto-core fonts-dejavu-core            # Arabic-script glyphs for Persian
  qt6-translations-l10n                        # Qt's own texts (OK, Cancel ...) in Persian and French
  xvfb xauth                                   # running the program without a desktop
  locales                                      # localedef, for the locale tests
  poppler-utils                                # pdftotext, to read saved PDF reports back
  file lintian                                 # building and checking the Debian package
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
