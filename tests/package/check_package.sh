#!/usr/bin/env bash
# Builds the Debian package of a finished build and checks it without root and
# without touching the system: control fields, file list, owners; unpacked
# into a scratch root, the programs on PATH run from the installed layout, the
# user's catalogue folder is honoured and nothing is written into the program
# folder; the desktop entry and the software-centre data validate; and
# "cmake --install --prefix" lays out the same files.
# usage: check_package.sh BUILD_DIR VERSION WITH_WINDOW(ON|OFF)
set -euo pipefail
build=$(cd "$1" && pwd)
version=$2
with_window=$3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
need() {
  command -v "$1" >/dev/null || { echo "FAIL: $1 is missing (scripts/install-deps installs it)" >&2; exit 1; }
}
need cpack
need dpkg-deb
need desktop-file-validate
need appstreamcli
need man

echo "== building the package"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
arch=$(dpkg --print-architecture)
deb="$scratch/out/velk-helicor_${version}_${arch}.deb"
[ -f "$deb" ] || { ls "$scratch/out" >&2; echo "FAIL: no $(basename "$deb")" >&2; exit 1; }

echo "== control fields"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = velk-helicor ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
depends=$(field Depends)
required=(liblua5.4-0 libstdc++6)
[ "$with_window" = ON ] && required+=(libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins)
for package in "${required[@]}"; do
  [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] ||
    fail "Depends lacks $package: $depends"
done
[[ "$(field Recommends)" == *fonts-noto-cjk* ]] || fail "Recommends lacks a CJK font"

echo "== file list"
dpkg-deb -c "$deb" >"$scratch/contents"
if grep -v ' root/root ' "$scratch/contents" >"$scratch/not-root"; then
  fail "entries not owned by root:"$'\n'"$(head "$scratch/not-root")"
fi
# Paths below /usr, folders left out: "./usr/bin/x" -> "bin/x".
awk '$1 !~ /^d/ { print $6 }' "$scratch/contents" | sed 's|^\./usr/||' | sort >"$scratch/package-files"
expected=(
  bin/velk-helicor-cli
  lib/velk-helicor/velk-helicor-cli
  lib/velk-helicor/post
  lib/velk-helicor/Post/linuxcnc.cps
  lib/velk-helicor/VelkTools.csv
  lib/velk-helicor/VelkTools.dat
  lib/velk-helicor/CustomTools.csv
  lib/velk-helicor/VelkFeedSpeed.dat
  lib/velk-helicor/eula/license-us.rtf
  share/man/man1/velk-helicor-cli.1.gz
  share/doc/velk-helicor/copyright
)
if [ "$with_window" = ON ]; then
  expected+=(
    bin/velk-helicor
    lib/velk-helicor/velk-helicor
    lib/velk-helicor/pictures/program_icon_48.png
    lib/velk-helicor/banners/banner_links.txt
    share/applications/com.norvane.VelkHelicor.desktop
    share/metainfo/com.norvane.VelkHelicor.metainfo.xml
    share/icons/hicolor/scalable/apps/com.norvane.VelkHelicor.svg
    share/man/man1/velk-helicor.1.gz
  )
  for size in 16 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/com.norvane.VelkHelicor.png")
  done
fi
for path in "${expected[@]}"; do
  grep -qxF "$path" "$scratch/package-files" || fail "the package lacks /usr/$path"
done
if grep -vE '^(bin|lib/velk-helicor|share/(applications|metainfo|icons/hicolor|man/man1|doc/velk-helicor))/' \
  "$scratch/package-files" >"$scratch/stray"; then
  fail "files outside the package's places:"$'\n'"$(cat "$scratch/stray")"
fi

echo "== unpacked into a scratch root"
root="$scratch/root"
dpkg-deb -x "$deb" "$root"
home="$scratch/home"
mkdir -p "$home"
# The programs on PATH, with a home of their own and no other settings.
run_installed() {
  env -i HOME="$home" PATH="$root/usr/bin:/usr/bin:/bin" LANG=C.UTF-8 "$@"
}
snapshot() { (cd "$1" && find . -printf '%p %s %T@\n' | sort); }
snapshot "$root" >"$scratch/before"

run_installed velk-helicor-cli --help >"$scratch/help" || fail "velk-helicor-cli --help failed"
grep -q '^usage: velk-helicor-cli' "$scratch/help" || fail "--help prints no usage"
run_installed velk-helicor-cli list posts >"$scratch/posts" || fail "list posts failed"
grep -qx 'LinuxCNC' "$scratch/posts" || fail "the installed Post folder lists no LinuxCNC: $(cat "$scratch/posts")"

job=(generate --type M --diameter M10 --pitch 1.5 --length "15 mm" --drill "8.5 mm"
  --post LinuxCNC --comp no)
run_installed velk-helicor-cli "${job[@]}" -o "$scratch/installed.ngc" \
  --setup-sheet "$scratch/installed.html" || fail "generate from the installed layout failed"
env -i HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 \
  "$build/dist/velk-helicor-cli" "${job[@]}" -o "$scratch/built.ngc" ||
  fail "generate from the build folder failed"
[ -s "$scratch/installed.ngc" ] && grep -q 'M30\|M2' "$scratch/installed.ngc" ||
  fail "the installed program wrote no whole NC program"
cmp -s "$scratch/installed.ngc" "$scratch/built.ngc" ||
  fail "the installed program writes another NC program than the build folder's"
grep -q '<html' "$scratch/installed.html" || fail "no setup sheet"

# The user's own threadmills join the tool maker's without touching the
# installed files: a copy of a listed threadmill under an EDP number of its own.
user_folder="$home/.config/Norvane/Velk Helicor Catalogue"
mkdir -p "$user_folder"
grep ';VH1-M0100-060;' "$root/usr/lib/velk-helicor/VelkTools.csv" |
  sed 's/;VH1-M0100-060;/;OWN-M0100-060;/' >"$user_folder/CustomTools.csv"
list_m8=(list tools --type M --diameter M8 --pitch 1)
run_installed velk-helicor-cli "${list_m8[@]}" >"$scratch/tools" ||
  fail "list tools with a user catalogue failed"
grep -q 'OWN-M0100-060' "$scratch/tools" || fail "the user's CustomTools.csv is not read: $(cat "$scratch/tools")"
grep -q 'VH1-M0100-060' "$scratch/tools" || fail "the tool maker's threadmills are gone: $(cat "$scratch/tools")"
[ "$(ls -A "$user_folder")" = CustomTools.csv ] || fail "files were written into the user's catalogue folder"

snapshot "$root" >"$scratch/after"
diff "$scratch/before" "$scratch/after" >"$scratch/changes" ||
  fail "running the programs changed the installed tree:"$'\n'"$(cat "$scratch/changes")"
for link in "$root"/usr/bin/*; do
  [ -x "$(readlink -f "$link")" ] || fail "$(basename "$link") on PATH leads nowhere"
done

echo "== desktop entry, software-centre data, manual pages"
if [ "$with_window" = ON ]; then
  desktop="$root/usr/share/applications/com.norvane.VelkHelicor.desktop"
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
  grep -qx 'Categories=Engineering;Development;' "$desktop" || fail "desktop categories"
  exec_line=$(sed -n 's/^Exec=//p' "$desktop")
  [ -x "$root/usr/bin/${exec_line%% *}" ] || fail "the menu entry starts '$exec_line', not on PATH"
  appstreamcli validate --no-net "$root/usr/share/metainfo/com.norvane.VelkHelicor.metainfo.xml" ||
    fail "appstreamcli validate"
fi
for page in "$root"/usr/share/man/man1/*.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done

echo "== cmake --install with a prefix"
prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 ||
  { cat "$scratch/install.log" >&2; fail "cmake --install"; }
(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort) >"$scratch/prefix-files"
diff "$scratch/package-files" "$scratch/prefix-files" >"$scratch/layout-diff" ||
  fail "cmake --install lays out other files than the package:"$'\n'"$(cat "$scratch/layout-diff")"
rm -rf "$user_folder"
env -i HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 "$prefix/bin/velk-helicor-cli" "${job[@]}" \
  -o "$scratch/prefix.ngc" || fail "generate from the install prefix failed"
cmp -s "$scratch/prefix.ngc" "$scratch/built.ngc" ||
  fail "the program under the install prefix writes another NC program"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "package $(basename "$deb") checked"
