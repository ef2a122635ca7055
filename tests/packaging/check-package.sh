#!/usr/bin/env bash
# One check of the installed program: check-package.sh STEP WORK BUILD DATA MIME_TYPE_OF "PNG_SIZES"
#   install        installs BUILD into WORK/prefix; the prefix holds exactly the expected files
#   desktop-entry  the desktop entry is valid and names our program, icon and file type
#   metainfo       the AppStream file is valid, alone and with the installed files around it
#   mime-type      puzzle databases are ours by content and name; another Palm database is not
#   deb            the Debian package that CPack builds holds the same files and its fields
# CMAKE and CPACK name the tools. Exit 77 (skipped) only when a tool the step needs is missing.
set -euo pipefail

step=$1
work=$2
build=$3
data=$4
mime_type_of=$5
png_sizes=$6
prefix=$work/prefix
type=application/x-quorbix-puzzle-database
desktop=$prefix/share/applications/quorbix-editor.desktop
metainfo=$prefix/share/metainfo/org.quorbix.PuzzleEditor.metainfo.xml

fail() {
  echo "FAILED: $*" >&2
  exit 1
}
need() {
  command -v "$1" >/dev/null || {
    echo "SKIPPED: $1 is not installed (Debian package $2; scripts/install-deps.sh installs it)"
    exit 77
  }
}

# Every file an install brings, relative to the prefix.
expected_files() {
  printf '%s\n' bin/quorbix-editor bin/quorbix-pdb libexec/quorbix/quorbix-pdb-render \
    share/applications/quorbix-editor.desktop \
    share/icons/hicolor/scalable/apps/quorbix-editor.svg share/metainfo/org.quorbix.PuzzleEditor.metainfo.xml \
    share/mime/packages/quorbix-editor.xml
  for size in $png_sizes; do
    echo "share/icons/hicolor/${size}x${size}/apps/quorbix-editor.png"
  done
}

# Fails with the difference unless the two sorted lists are equal.
same_files() {
  local what=$1 listed=$2
  if ! difference=$(diff <(expected_files | sort) <(sort <<<"$listed")); then
    fail "$what differs from the expected files (< missing, > unexpected):
$difference"
  fi
}

desktop_key() {
  sed -n "s/^$1=//p" "$desktop"
}

case $step in
install)
  rm -rf "$prefix"
  "${CMAKE:-cmake}" --install "$build" --prefix "$prefix" >/dev/null
  same_files "the install into $prefix" "$(cd "$prefix" && find . -type f -printf '%P\n')"
  for program in bin/quorbix-editor bin/quorbix-pdb libexec/quorbix/quorbix-pdb-render; do
    [ -x "$prefix/$program" ] || fail "$program is not executable"
  done
  # The installed quorbix-pdb finds its renderer under the prefix it was installed to.
  "$prefix/bin/quorbix-pdb" picture "$data/three-puzzles.pdb" -o "$work/installed.png" --force ||
    fail "the installed quorbix-pdb does not draw a picture"
  need file file
  for size in $png_sizes; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/quorbix-editor.png
    file "$png" | grep -q "PNG image data, $size x $size," || fail "not a ${size}x${size} PNG: $(file "$png")"
  done
  echo "installed: $(expected_files | wc -l) files"
  ;;

desktop-entry)
  need desktop-file-validate desktop-file-utils
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
  # A file manager hands the chosen database to the program in place of %f.
  [ "$(desktop_key Exec)" = "quorbix-editor %f" ] || fail "Exec is '$(desktop_key Exec)'"
  [ "$(desktop_key MimeType)" = "$type;" ] || fail "MimeType is '$(desktop_key MimeType)'"
  grep -q "<mime-type type=\"$type\">" "$prefix/share/mime/packages/quorbix-editor.xml" ||
    fail "the installed MIME package does not define $type"
  icon=$(desktop_key Icon)
  [ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon named '$icon'"
  echo "valid: Exec, MimeType and Icon point at installed files"
  ;;

metainfo)
  need appstreamcli appstream
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
  # The tree check also finds the desktop entry that the metainfo names as its launchable.
  appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli rejects the installed tree"
  for binary in $(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$metainfo"); do
    [ -x "$prefix/bin/$binary" ] || fail "the metainfo provides $binary, which is not installed"
  done
  grep -q "<mediatype>$type</mediatype>" "$metainfo" || fail "the metainfo does not provide $type"
  ;;

mime-type)
  need update-mime-database shared-mime-info
  [ -f /usr/share/mime/packages/freedesktop.org.xml ] || {
    echo "SKIPPED: the system's MIME definitions are missing (Debian package shared-mime-info)"
    exit 77
  }
  # The database that the package's install ends in: the system's definitions and ours built together,
  # as update-mime-database does for /usr/share/mime. Ours built alone in a folder searched first would
  # answer every "*.pdb" by its glob.
  shared=$work/mime/share
  rm -rf "$work/mime" "$work/empty"
  mkdir -p "$shared/mime/packages" "$work/empty"
  ln -s /usr/share/mime/packages/*.xml "$shared/mime/packages/"
  ln -sf "$prefix/share/mime/packages/quorbix-editor.xml" "$shared/mime/packages/"
  XDG_DATA_DIRS=$shared:/usr/share update-mime-database "$shared/mime"
  cp "$data/three-puzzles.pdb" "$work/mime/three-puzzles"

  mapfile -t found < <(XDG_DATA_HOME=$work/empty XDG_DATA_DIRS=$shared:/usr/share "$mime_type_of" \
    "$data/three-puzzles.pdb" "$work/mime/three-puzzles" "$data/other-palm-database.pdb")
  printf 'found: %s\n' "${found[@]}"
  [[ ${found[0]} == "$type "*application/vnd.palm* ]] || fail "three-puzzles.pdb is '${found[0]}'"
  [[ ${found[1]} == "$type "*application/vnd.palm* ]] || fail "three-puzzles without .pdb is '${found[1]}'"
  [[ ${found[2]} != "$type"* ]] || fail "other-palm-database.pdb is taken for a puzzle database"
  ;;

deb)
  need dpkg-deb dpkg
  need dpkg-shlibdeps dpkg-dev
  rm -rf "$work/deb"
  "${CPACK:-cpack}" -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >"$work/cpack.log" 2>&1 ||
    fail "CPack failed: $(cat "$work/cpack.log")"
  debs=("$work"/deb/*.deb)
  [ ${#debs[@]} -eq 1 ] || fail "CPack made ${#debs[@]} packages"
  deb=${debs[0]}
  dpkg-deb --info "$deb"
  # Regular files (not folders) of the package, under the package's /usr.
  listed=$(dpkg-deb --contents "$deb" | awk '$1 ~ /^-/ { print $6 }')
  same_files "dpkg-deb --contents, under ./usr/," "$(sed 's|^\./usr/||' <<<"$listed")"
  [ "$(dpkg-deb --field "$deb" Package)" = quorbix-editor ] || fail "wrong package name"
  [ "$(dpkg-deb --field "$deb" Section)" = games ] || fail "wrong section"
  [ -n "$(dpkg-deb --field "$deb" Maintainer)" ] || fail "no maintainer"
  depends=$(dpkg-deb --field "$deb" Depends)
  for library in libqt6widgets6 libqt6gui6 libqt6printsupport6 libqt6svg6 libqt6core6 libstdc++6 libc6; do
    [[ $depends == *"$library "* || $depends == *"$library," || $depends == *"$library" ]] ||
      fail "Depends lacks $library: $depends"
  done
  ;;

*)
  fail "unknown step '$step'"
  ;;
esac
