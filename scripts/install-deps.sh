#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, when
# any is missing. Runs apt-get directly as root, through sudo otherwise.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config ccache lld
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev libfontconfig-dev
  libemf2svg-dev libwmf-dev libjpeg-dev libzip-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core fonts-urw-base35
  shared-mime-info xdg-utils libglib2.0-bin
  poppler-utils pulseaudio pulseaudio-utils libpulse-dev
  libcups2-dev cups printer-driver-cups-pdf
  libxcb1-dev xvfb x11-utils
  qt6-base-private-dev fusefat dosfstools
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  # Nothing is installed here: what is missing and how to get it, once.
  {
    echo "Missing packages: ${missing[*]}"
    echo "Install them as root, then start again:"
    echo "  apt-get update && apt-get install ${missing[*]}"
  } >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
