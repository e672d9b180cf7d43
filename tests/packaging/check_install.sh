#!/usr/bin/env bash
# Installs the build into a staging prefix and checks the desktop layout,
# then builds the DEB package and checks what it holds and depends on.
# Usage: check_install.sh BUILD_DIR
set -euo pipefail
build="$1"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT

cmake --install "$build" --prefix "$stage/usr" > /dev/null
for file in bin/tavix bin/tavix-export \
            share/applications/tavix.desktop \
            share/icons/hicolor/scalable/apps/tavix.svg \
            share/mime/packages/tavix-led.xml; do
  [ -f "$stage/usr/$file" ] || { echo "missing after install: $file" >&2; exit 1; }
done
[ -x "$stage/usr/bin/tavix" ] || { echo "tavix is not executable" >&2; exit 1; }

desktop-file-validate "$stage/usr/share/applications/tavix.desktop"
grep -qx 'Exec=tavix %f' "$stage/usr/share/applications/tavix.desktop"
grep -qx 'MimeType=application/x-tavix-led;' "$stage/usr/share/applications/tavix.desktop"

# The MIME type must compile and claim *.led in either letter case.
update-mime-database "$stage/usr/share/mime" > /dev/null 2>&1
grep -q 'application/x-tavix-led' "$stage/usr/share/mime/globs2"
grep -qi '\*\.led' "$stage/usr/share/mime/globs2"
xmllint --noout "$stage/usr/share/icons/hicolor/scalable/apps/tavix.svg"

(cd "$stage" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$stage/deb" > /dev/null)
deb="$(ls "$stage"/deb/tavix_*.deb)"
depends="$(dpkg-deb -f "$deb" Depends)"
for package in libqt6widgets6 qt6-image-formats-plugins fonts-ipafont-gothic unifont zlib1g libpng16-16 libfreetype6 libfontconfig1; do
  case "$depends" in
    *"$package"*) ;;
    *) echo "DEB does not depend on $package: $depends" >&2; exit 1 ;;
  esac
done
suggests="$(dpkg-deb -f "$deb" Suggests)"
for package in xfonts-shinonome xfonts-efont-unicode fonts-misaki; do
  case "$suggests" in
    *"$package"*) ;;
    *) echo "DEB does not suggest $package: $suggests" >&2; exit 1 ;;
  esac
done
contents="$(dpkg-deb -c "$deb")"
grep -q './usr/bin/tavix$' <<< "$contents"
grep -q './usr/share/applications/tavix.desktop$' <<< "$contents"
echo "install layout, desktop entry, MIME type and DEB package are in order"
