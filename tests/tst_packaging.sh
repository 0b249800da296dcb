#!/usr/bin/env bash
# Checks the desktop integration from a finished build: the desktop entry and the
# metainfo pass their validators, an install into a scratch prefix holds exactly
# the expected files, and the Debian package from CPack holds the same files with
# a stripped binary and the right dependencies.
# Usage: tst_packaging.sh BUILD_DIR APP_ID  |  tst_packaging.sh --skip REASON
set -euo pipefail

if [ "$1" = --skip ]; then
  echo "SKIPPED: $2"
  exit 77
fi
build=$1
id=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "PASS: $*"; }

for tool in desktop-file-validate appstreamcli dpkg-deb file cmake cpack; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/setup.sh installs it)"; exit 1; }
done

tmp=$(mktemp -d)
# cmake --install rewrites the build's install manifest, which a user may need to uninstall.
manifest=$build/install_manifest.txt
[ -e "$manifest" ] && cp -p "$manifest" "$tmp/manifest.saved"
restore() {
  if [ -e "$tmp/manifest.saved" ]; then cp -p "$tmp/manifest.saved" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$tmp"
}
trap restore EXIT

expected_files="bin/quorvela
share/applications/$id.desktop
share/doc/quorvela/copyright
share/icons/hicolor/32x32/apps/$id.png
share/metainfo/$id.metainfo.xml"

# The validators, on the files as installed.
cmake --install "$build" --prefix "$tmp/prefix" >"$tmp/install.log" || { cat "$tmp/install.log"; fail "cmake --install"; }
# Hints are advice (the two main categories, Science and Education, are meant).
if out=$(desktop-file-validate "$tmp/prefix/share/applications/$id.desktop" 2>&1) &&
   ! grep -qE '(error|warning):' <<<"$out"; then
  pass "desktop-file-validate"
else
  echo "$out"; fail "desktop-file-validate"
fi
if out=$(appstreamcli validate --no-net "$tmp/prefix/share/metainfo/$id.metainfo.xml" 2>&1); then
  pass "appstreamcli validate"
else
  echo "$out"; fail "appstreamcli validate"
fi

# The install tree: these files and nothing else.
actual=$(cd "$tmp/prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
if [ "$actual" = "$expected_files" ]; then
  pass "install tree"
else
  diff <(echo "$expected_files") <(echo "$actual") || true
  fail "install tree (- expected, + installed)"
fi
png_type=$(file -b "$tmp/prefix/share/icons/hicolor/32x32/apps/$id.png" 2>&1)
case "$png_type" in
  "PNG image data, 32 x 32,"*) pass "icon is a 32 x 32 PNG" ;;
  *) fail "icon: $png_type" ;;
esac
grep -qx "Icon=$id" "$tmp/prefix/share/applications/$id.desktop" || fail "desktop entry does not name the icon $id"

# The Debian package.
if (cd "$build" && cpack -G DEB -B "$tmp/deb") >"$tmp/cpack.log" 2>&1; then
  pass "cpack -G DEB"
else
  cat "$tmp/cpack.log"; fail "cpack -G DEB"
fi
shopt -s nullglob
debs=("$tmp"/deb/quorvela_*.deb)
if [ ${#debs[@]} -ne 1 ]; then
  fail "expected one quorvela_*.deb, found ${#debs[@]}"
else
  deb=${debs[0]}
  contents=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sed 's|^\./usr/||' | LC_ALL=C sort)
  if [ "$contents" = "$expected_files" ]; then
    pass "package contents"
  else
    diff <(echo "$expected_files") <(echo "$contents") || true
    fail "package contents (- expected, + packaged)"
  fi

  before=$failures
  info=$(dpkg-deb -I "$deb")
  field() { dpkg-deb -f "$deb" "$1"; }
  [ "$(field Package)" = quorvela ] || fail "Package: $(field Package)"
  depends=$(field Depends)
  depends_names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
  for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -qxF "$lib" <<<"$depends_names" || fail "Depends lacks $lib: $depends"
  done
  # Fonts and texts are inside the executable; a sanitizer runtime must never leak in.
  for unwanted in fonts- qttranslations libasan libubsan; do
    [[ "$depends $(field Recommends)" != *"$unwanted"* ]] || fail "unexpected dependency $unwanted: $depends"
  done
  [[ "$(field Description)" =~ ^[^$'\n']+$'\n'.*$'\n'.*$'\n' ]] ||
    fail "Description is not a summary and several lines: $(field Description)"
  [ "$failures" -ne "$before" ] || pass "package fields (Depends: $depends)"

  dpkg-deb -x "$deb" "$tmp/unpacked"
  binary_type=$(file -b "$tmp/unpacked/usr/bin/quorvela")
  case "$binary_type" in
    *", stripped"*) pass "binary is stripped" ;;
    *) fail "binary not stripped: $binary_type" ;;
  esac
  cmp -s "$tmp/unpacked/usr/share/icons/hicolor/32x32/apps/$id.png" \
         "$tmp/prefix/share/icons/hicolor/32x32/apps/$id.png" || fail "packaged icon differs from the installed one"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all packaging checks passed"
