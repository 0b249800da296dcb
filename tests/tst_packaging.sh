#!/usr/bin/env bash
# Checks the desktop integration from a finished build: the desktop entry and the
# metainfo pass their validators and agree, the copyright file is whole, an install
# into a scratch prefix holds exactly the expected files (the icon at every size),
# as it does after building only the program in a fresh tree, and an install that
# lacks a file copies nothing. The Debian package from CPack holds the same files
# with a stripped binary and the right dependencies, comes out the same when made
# again, passes lintian and gives a software centre's catalogue a component with an icon.
# Nothing here may depend on the locale or the terminal: CI runs it with neither.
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

for tool in desktop-file-validate appstreamcli dpkg-deb dpkg-parsechangelog file cmake cpack lintian; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/setup.sh installs it)"; exit 1; }
done
appstreamcli compose --help >/dev/null 2>&1 ||
  { echo "FAIL: appstreamcli compose is missing (appstream-compose; scripts/setup.sh installs it)"; exit 1; }
source_dir=$(cd "$(dirname "$0")/.." && pwd)
sizes="32 64 128 256"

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
share/doc/quorvela/changelog.gz
share/doc/quorvela/copyright
share/icons/hicolor/128x128/apps/$id.png
share/icons/hicolor/256x256/apps/$id.png
share/icons/hicolor/32x32/apps/$id.png
share/icons/hicolor/64x64/apps/$id.png
share/lintian/overrides/quorvela
share/man/man1/quorvela.1.gz
share/metainfo/$id.metainfo.xml"

# Passes CHECK if FILES (sorted, one a line) are the expected ones, else shows the
# difference, "+" for what was found as WHAT.
expect_files() {  # CHECK FILES WHAT
  if [ "$2" = "$expected_files" ]; then
    pass "$1"
  else
    diff <(echo "$expected_files") <(echo "$2") || true
    fail "$1 (- expected, + $3)"
  fi
}
tree_files() { (cd "$1" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort); }

# The validators, on the files as installed.
cmake --install "$build" --prefix "$tmp/prefix" >"$tmp/install.log" || { cat "$tmp/install.log"; fail "cmake --install"; }
# desktop-file-validate: not even a hint.
if out=$(desktop-file-validate "$tmp/prefix/share/applications/$id.desktop" 2>&1) && [ -z "$out" ]; then
  pass "desktop-file-validate"
else
  echo "$out"; fail "desktop-file-validate"
fi
# appstreamcli: no error or warning, and only these infos, each judged and accepted:
#  cid-maybe-not-rdns, cid-contains-uppercase-letter: the id is our example domain
#    reversed plus the program's name, as the desktop entry and the Wayland app id
#    know it; the validator knows no .example domain and wants lower case.
#  unknown-tag developer: AppStream 1.0's tag, unknown to Debian 12's 0.16, which
#    reads the developer_name beside it.
# (--no-net: the example domain has no site to reach.)
unexpected_hints() {  # "GRADE TAG ARGUMENT" lines on stdin
  local grade tag arg
  while read -r grade tag arg; do
    case "$grade $tag $arg" in
      "I cid-maybe-not-rdns "* | "P cid-contains-uppercase-letter "* | "I unknown-tag developer") ;;
      *) echo "$grade $tag $arg" ;;
    esac
  done
}
# Judged by its exit status and its tag lines: its closing line has a glyph that
# depends on the locale.
validated=0
out=$(appstreamcli validate --pedantic --no-net "$tmp/prefix/share/metainfo/$id.metainfo.xml" 2>&1) || validated=$?
hints=$(sed -nE 's/^([EWIP]): [^ ]+ ([a-z0-9-]+) ?(.*)$/\1 \2 \3/p' <<<"$out")
if [ "$validated" -eq 0 ] && [ -z "$(unexpected_hints <<<"$hints")" ]; then
  pass "appstreamcli validate --pedantic"
else
  echo "$out"; fail "appstreamcli validate --pedantic"
fi

# The install tree: these files and nothing else.
expect_files "install tree" "$(tree_files "$tmp/prefix")" installed
# The manifest, which the README's removal reads, names the same files.
expect_files "install manifest" "$(sed "s|^$tmp/prefix/||" "$manifest" | LC_ALL=C sort)" listed
for size in $sizes; do
  png_type=$(file -b "$tmp/prefix/share/icons/hicolor/${size}x$size/apps/$id.png" 2>&1)
  case "$png_type" in
    "PNG image data, $size x $size,"*) pass "icon is a $size x $size PNG" ;;
    *) fail "icon ${size}x$size: $png_type" ;;
  esac
done
grep -qx "Icon=$id" "$tmp/prefix/share/applications/$id.desktop" || fail "desktop entry does not name the icon $id"

# The desktop entry's plain strings are English and its [it] ones Italian, the
# summaries the same as the metainfo's.
entry_key() { sed -n "s/^$1=//p" "$tmp/prefix/share/applications/$id.desktop"; }
summary() {  # xml:lang, or empty for the untranslated one
  local lang=${1:+ xml:lang=\"$1\"}
  sed -nE "s|^ *<summary$lang>(.*)</summary>|\1|p" "$tmp/prefix/share/metainfo/$id.metainfo.xml"
}
before=$failures
[ -n "$(summary)" ] && [ "$(entry_key Comment)" = "$(summary)" ] ||
  fail "Comment '$(entry_key Comment)' is not the metainfo's summary '$(summary)'"
[ -n "$(summary it)" ] && [ "$(entry_key 'Comment\[it\]')" = "$(summary it)" ] ||
  fail "Comment[it] '$(entry_key 'Comment\[it\]')' is not the metainfo's Italian summary '$(summary it)'"
[ -n "$(entry_key 'GenericName\[it\]')" ] || fail "no GenericName[it]"
# Italian words that an English string would not hold.
for key in GenericName Comment; do
  ! grep -qiwE 'dei|dell|della|del|epatite|legge|interpretazione' <<<"$(entry_key $key)" ||
    fail "$key is not English: $(entry_key $key)"
done
[ "$failures" -ne "$before" ] || pass "desktop entry in English, with Italian [it] strings"

# The copyright file: the licence texts whole (a lost character reads "?"), and
# the fonts' paragraph names the version of the fonts the program carries.
copyright=$tmp/prefix/share/doc/quorvela/copyright
before=$failures
iconv -f UTF-8 -t UTF-8 "$copyright" >/dev/null 2>&1 && ! grep -q $'\xef\xbf\xbd' "$copyright" ||
  fail "copyright: not clean UTF-8"
! grep -nE '(^| )\?( |$)' "$copyright" || fail "copyright: characters lost as '?'"
grep -q '^ or substituting -- in part or in whole -- any of the components of the$' "$copyright" ||
  fail "copyright: the OFL's definition of a Modified Version is not whole"
stated=$(sed -nE 's/^Comment: Liberation Fonts ([0-9.]+),.*/\1/p' "$copyright")
[ -n "$stated" ] || fail "copyright: the fonts' paragraph names no version"
for font in "$source_dir"/assets/fonts/*.ttf; do
  # The name table's version string, its UTF-16 read as bytes.
  version=$(LC_ALL=C tr -d '\000' <"$font" | LC_ALL=C grep -aoE 'Version [0-9]+(\.[0-9]+)+' | head -n 1)
  [ "$version" = "Version $stated" ] || fail "copyright names Liberation Fonts $stated, $(basename "$font") is '$version'"
done
[ "$failures" -ne "$before" ] || pass "copyright: licences whole, fonts $stated"

# Building only the program, as scripts/run.sh does, builds all that the install
# copies; and an install that lacks a file copies nothing.
fresh=$tmp/fresh
if cmake -S "$source_dir" -B "$fresh" -DCMAKE_BUILD_TYPE=Release -DQUORVELA_BUILD_TESTS=OFF >"$tmp/fresh.log" 2>&1 &&
   cmake --build "$fresh" --parallel "$(nproc)" --target quorvela >>"$tmp/fresh.log" 2>&1 &&
   cmake --install "$fresh" --prefix "$tmp/program-only" >>"$tmp/fresh.log" 2>&1; then
  expect_files "cmake --install after building only the program" "$(tree_files "$tmp/program-only")" installed
  # The manual page is among the last files the install copies.
  rm "$fresh/packaging/quorvela.1.gz"
  if cmake --install "$fresh" --prefix "$tmp/early" >"$tmp/early.log" 2>&1; then
    fail "cmake --install without the built manual page succeeded"
  elif [ -n "$(find "$tmp/early" -type f 2>/dev/null)" ]; then
    cat "$tmp/early.log"; find "$tmp/early" -type f; fail "cmake --install without the built manual page stopped halfway"
  else
    pass "cmake --install that lacks a built file fails before copying anything"
  fi
else
  tail -n 30 "$tmp/fresh.log"; fail "cmake --install after building only the program"
fi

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
  expect_files "package contents" "$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sed 's|^\./usr/||' | LC_ALL=C sort)" packaged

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
  for size in $sizes; do
    cmp -s "$tmp/unpacked/usr/share/icons/hicolor/${size}x$size/apps/$id.png" \
           "$tmp/prefix/share/icons/hicolor/${size}x$size/apps/$id.png" ||
      fail "packaged ${size}x$size icon differs from the installed one"
  done

  # This release, the same in the changelog, the metainfo and the package.
  version=$(field Version)
  logged=$(zcat "$tmp/unpacked/usr/share/doc/quorvela/changelog.gz" | dpkg-parsechangelog -l - -S Version)
  released=$(sed -nE 's/.*<release version="([^"]+)".*/\1/p' "$tmp/unpacked/usr/share/metainfo/$id.metainfo.xml" | head -n 1)
  if [ "$logged" = "$version" ] && [ "$released" = "$version" ]; then
    pass "release $version in the changelog and the metainfo"
  else
    fail "package $version, changelog $logged, metainfo $released"
  fi

  # The same build packaged again gives the same bytes, every time in it the changelog's.
  if (cd "$build" && cpack -G DEB -B "$tmp/deb2") >"$tmp/cpack2.log" 2>&1 && cmp -s "$deb" "$tmp"/deb2/quorvela_*.deb; then
    pass "packaging twice gives identical packages"
  else
    cat "$tmp/cpack2.log"; fail "packaging twice gives different packages"
  fi
  stamp=$(zcat "$tmp/unpacked/usr/share/doc/quorvela/changelog.gz" | dpkg-parsechangelog -l - -S Timestamp)
  expected_time=$(TZ=UTC date -d "@$stamp" '+%Y-%m-%d %H:%M')
  other_times=$(TZ=UTC dpkg-deb -c "$deb" | awk -v t="$expected_time" '$4 " " $5 != t' )
  if [ -z "$other_times" ]; then
    pass "every time in the package is the changelog's, $expected_time"
  else
    echo "$other_times"; fail "package times other than the changelog's $expected_time"
  fi

  # A software centre's catalogue from the package: our component, with its icon.
  if out=$(appstreamcli compose --no-net --no-color --print-report=full --result-root="$tmp/compose" \
             --origin=quorvela --components="$id" "$tmp/unpacked" 2>&1); then
    catalogue=$(zcat "$tmp"/compose/usr/share/swcatalog/xml/quorvela.xml.gz 2>/dev/null || true)
    # Its report gives each hint's grade and tag on one line, its argument after " - "
    # on the next, in colour even when told not to.
    hints=$(sed 's/\x1b\[[0-9;]*m//g' <<<"$out" |
            awk '/^ +[EWIP]: /{if (tag != "") print grade, tag; sub(":", "", $1); sub("^asv-", "", $2); grade=$1; tag=$2; next}
                 tag != "" {sub(/^.* - /, ""); print grade, tag, $0; tag=""}
                 END {if (tag != "") print grade, tag}')
    if grep -qF "<id>$id</id>" <<<"$catalogue" && grep -q '<icon type="cached" width="64"' <<<"$catalogue" &&
       [ -z "$(unexpected_hints <<<"$hints")" ]; then
      pass "appstreamcli compose"
    else
      echo "$out"; echo "$catalogue"; echo "hints: $hints"
      fail "appstreamcli compose: no component with an icon, or unexpected hints"
    fi
  else
    echo "$out"; fail "appstreamcli compose"
  fi

  # lintian: nothing but what the package's override file accepts. Its one
  # override, the misspelt "words" in the binary, must come from the figures'
  # JPEG data, not from a string of ours.
  if out=$(lintian --pedantic --display-info --display-experimental --show-overrides "$deb" 2>"$tmp/lintian.err"); then
    # Which runs of letters the compressed figures happen to hold changes with
    # every redrawing, so the override may also find nothing to accept.
    tags=$(grep -E '^[EWIPX]: ' <<<"$out" | grep -vE '^I: quorvela: unused-override spelling-error-in-binary ' || true)
    own_words=""
    while read -r word; do
      [ -z "$word" ] || grep -qaF -- "$word" "$source_dir"/assets/figures/*.jpg || own_words+=" $word"
    done < <(sed -nE 's/^O: quorvela: spelling-error-in-binary ([^ ]+) .*/\1/p' <<<"$out")
    if [ -z "$tags" ] && [ -z "$own_words" ]; then
      pass "lintian"
    else
      echo "$tags"; fail "lintian${own_words:+ (misspelt outside the figures:$own_words)}"
    fi
  else
    cat "$tmp/lintian.err"; echo "$out"; fail "lintian"
  fi
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all packaging checks passed"
