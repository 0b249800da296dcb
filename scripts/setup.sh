#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quorvela need,
# skipping those already installed. Runs apt-get as root, or through sudo; without
# either it names the missing packages and the command that installs them.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  desktop-file-utils appstream appstream-compose dpkg-dev file lintian
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

cannot_install() {  # reason
  echo "$0: $1; these Debian packages are missing: ${missing[*]}" >&2
  echo "Install them as root, then run this again:" >&2
  echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
}

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || cannot_install "not root, and sudo is not installed"
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
# apt's own progress shows: on a fresh system this takes minutes.
if ! { "${sudo[@]}" apt-get update &&
       "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"; }; then
  [ ${#sudo[@]} -eq 0 ] && exit 1
  cannot_install "installing through sudo failed"
fi
