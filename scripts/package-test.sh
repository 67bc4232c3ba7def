#!/usr/bin/env bash
# Builds and installs the Debian packages, starts the installed /usr/bin/qingjian
# under a virtual display with a fresh HOME, dictates one character and marks it,
# closes the window, and checks that the record went to the user's data folder and
# that nothing new appeared under /usr. Removes the packages again, also on failure.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

bash "$top/scripts/package.sh"
# The list server package is built alongside but not driven here.
debs=("$top"/build/packages/qingjian_*.deb)
packages=()
for deb in "${debs[@]}"; do packages+=("$(dpkg-deb -f "$deb" Package)"); done

work=$(mktemp -d)
cleanup() {
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get remove -y -qq "${packages[@]}" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

files_under_usr() { find /usr -xdev \( -type f -o -type l \) | LC_ALL=C sort; }
files_under_usr >"$work/before"

echo "Installing ${packages[*]}"
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "${debs[@]}" >/dev/null
for p in "${packages[@]}"; do dpkg -L "$p"; done | LC_ALL=C sort -u >"$work/own"

desktop-file-validate /usr/share/applications/local.qingjian.Qingjian.desktop
appstreamcli validate --no-net /usr/share/metainfo/local.qingjian.Qingjian.metainfo.xml
/usr/bin/qingjian --version

export HOME="$work/home"
mkdir -p "$HOME"
unset XDG_DATA_HOME XDG_CONFIG_HOME
QT_QPA_PLATFORM=xcb timeout 180 xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
  /usr/bin/qingjian >"$0/program.log" 2>&1 &
  program=$!
  /usr/bin/python3 "$1" || { kill "$program"; exit 1; }
  wait "$program"' "$work" "$top/scripts/drive-installed.py" \
  || { cat "$work/program.log"; echo "FAIL: driving the installed program"; exit 1; }

record="$HOME/.local/share/qingjian/记录.txt"
[ -s "$record" ] || { echo "FAIL: no record at $record"; ls -la "$HOME/.local/share/qingjian" || true; exit 1; }
[ -f "$HOME/.local/share/qingjian/qingjian.ini" ] || { echo "FAIL: no qingjian.ini of the user"; exit 1; }
# The record's first digit belongs to number 6729, marked 会写 (2).
[ "$(head -c 1 "$record")" = 2 ] || { echo "FAIL: 6729 is not marked 会写 in the record"; exit 1; }

files_under_usr >"$work/after"
# Caches the desktop's triggers rebuild for every installed menu entry and icon.
LC_ALL=C comm -13 "$work/before" "$work/after" | LC_ALL=C comm -23 - "$work/own" \
  | grep -vE '/(mimeinfo\.cache|icon-theme\.cache)$' >"$work/new" || true
if [ -s "$work/new" ]; then
  echo "FAIL: new files under /usr:"; cat "$work/new"; exit 1
fi
echo "Installed program: window seen, record in $record, nothing new under /usr."
