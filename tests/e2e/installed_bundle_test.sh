#!/bin/sh
# The bundle that `cmake --install` makes opens a document on a test world with its
# own stand-ins: one document of the one installed version reaches that fake InDesign.
# Usage: installed_bundle_test.sh BUILD_DIR MAKE_WORLD
set -eu
build="$1"; make_world="$2"
dir="$(mktemp -d /tmp/vornid-installed.XXXXXX)"
world="$dir/world"
cleanup() {
  for exe in "$world"/Applications/*/*.app/Contents/MacOS/*; do
    for proc in /proc/[0-9]*; do
      [ "$(readlink "$proc/exe" 2>/dev/null)" = "$exe" ] && kill "${proc#/proc/}" 2>/dev/null || true
    done
  done
  rm -rf "$dir"
}
trap cleanup EXIT

cmake --install "$build" --prefix "$dir/prefix" >/dev/null
bundle="$dir/prefix/Vorn Id.app"
for f in "Contents/MacOS/Vorn Id" Contents/Info.plist Contents/Resources/vornid_ja.qm \
         Contents/Helpers/sw_vers Contents/Helpers/open Contents/Helpers/osascript \
         "Contents/PlugIns/libvornid_change_log.so"; do
  [ -e "$bundle/$f" ] || { echo "installed bundle lacks $f" >&2; exit 1; }
done
# The web engine comes with the change-log module only: the program does not load it
# at start, directly or through another library. ldd runs on its own: inside the test
# below, a failed ldd would look like no match.
if ! libraries="$(ldd "$bundle/Contents/MacOS/Vorn Id")"; then
  echo "ldd cannot list the libraries of the installed Vorn Id" >&2
  exit 1
fi
if printf '%s\n' "$libraries" | grep -i webengine >&2; then
  echo "the installed Vorn Id loads Qt WebEngine at start" >&2
  exit 1
fi
if ! printf '%s\n' "$libraries" | grep -q 'libQt6Core'; then
  echo "ldd listed no Qt library for the installed Vorn Id:" >&2
  printf '%s\n' "$libraries" >&2
  exit 1
fi

document="$("$make_world" --out "$world" --documents 1 --bundles 1 --newest-only | head -n 1)"
app="$(ls -d "$world"/Applications/*/*.app)"
version="$(sed -n '/CFBundleShortVersionString/{n;s/.*<string>\(.*\)<\/string>.*/\1/p;}' "$app/Contents/Info.plist")"
export HOME="$dir/home" XDG_DATA_HOME="$dir/home/data" VORNID_APPLICATIONS_DIR="$world/Applications"
export QT_QPA_PLATFORM=offscreen
# Settings as a run of this build with these icons leaves them: no icon-import notice.
mkdir -p "$XDG_DATA_HOME/Vorn Id"
printf '{"IconVersion": "%s", "NonReleaseVersion": 78}\n' "$version" > "$XDG_DATA_HOME/Vorn Id/Vorn Id.pref"

if ! timeout 60 "$bundle/Contents/MacOS/Vorn Id" "$document"; then
  echo "the installed Vorn Id did not end within 60 s with exit code 0" >&2
  exit 1
fi
log="$app/Contents/launch.log"
if ! grep -qF "$document" "$log" 2>/dev/null; then
  echo "the fake InDesign did not receive $document; its log:" >&2
  cat "$log" >&2 2>/dev/null || true
  exit 1
fi
echo "installed bundle opened $document with $(basename "$app")"
