# Installs the Debian packages the project needs that are missing.
# Sourced by test.sh and run.sh.

TAVIX_PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev libgl-dev libfreetype-dev libfontconfig-dev qt6-translations-l10n qt6-image-formats-plugins zlib1g-dev libpng-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic unifont xvfb xauth openbox libxcb1-dev
  xfonts-shinonome xfonts-efont-unicode fonts-misaki pcf2bdf perl python3-freetype
  avra gcc-avr avr-libc binutils-avr python3
  libsimavr-dev libelf-dev arduino-builder arduino-core-avr
  clang libclang-rt-14-dev
  desktop-file-utils shared-mime-info libxml2-utils dpkg-dev
)

tavix_install_missing() {
  local missing=()
  local pkg
  for pkg in "${TAVIX_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local as_root=(env DEBIAN_FRONTEND=noninteractive)
  if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo env DEBIAN_FRONTEND=noninteractive)
  fi
  "${as_root[@]}" apt-get update
  "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}
