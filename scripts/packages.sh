#!/usr/bin/env bash
# The Debian 12 packages letreiro needs, in one place. Sourced by ./run and ./test.
# install_packages installs only what is missing, so a prepared machine starts at once.

LETREIRO_PACKAGES=(
  # toolchain and build
  build-essential cmake ninja-build pkg-config
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # sanitizers and fuzzers
  clang libclang-rt-14-dev
  # the formatting every source file is held to
  clang-format
  # the designer, printing, PDF and images
  qt6-base-dev qt6-base-dev-tools libgl-dev libqt6svg6 fonts-dejavu-core
  # Qt's own dialogs (file, print, preview) in Portuguese and Spanish
  qt6-translations-l10n
  # the project file
  libsqlite3-dev
  # transit feeds in zip files
  libzip-dev
  # the animated pictures of the signs
  libgif-dev
  # glyphs taken from bitmap and outline font files
  libfreetype-dev
  # the scale benchmark compares the commands with sqlite3 reading the same file
  sqlite3
  # installing as a desktop program: the icon drawn at each size, and the
  # checks of the menu entry, the metainfo, the file type and the manual pages
  librsvg2-bin desktop-file-utils appstream libxml2-utils shared-mime-info libglib2.0-bin man-db
)

install_packages() {
  local missing=()
  local p
  for p in "${LETREIRO_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
