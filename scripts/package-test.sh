#!/usr/bin/env bash
# Builds and installs the Debian packages, starts the installed /usr/bin/qingjian
# under a virtual display with a fresh HOME, dictates one character and marks it,
# closes the window, and checks that the record went to the user's data folder and
# that nothing new appeared under /usr. Checks that the list server's package made
# its system user, guards its settings (also after its password tool wrote them), left
# the service disabled, and that the server runs as that user. Purges the
# packages again, also on failure, and the server's user when this script made it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

bash "$top/scripts/package.sh"
debs=("$top"/build/packages/*.deb)
packages=()
for deb in "${debs[@]}"; do packages+=("$(dpkg-deb -f "$deb" Package)"); done
server_user=qingjian-listserver
server_user_existed=false
getent passwd "$server_user" >/dev/null && server_user_existed=true

work=$(mktemp -d)
server_data=$(mktemp -d)
cleanup() {
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get purge -y -qq "${packages[@]}" >/dev/null 2>&1 || true
  if ! $server_user_existed && getent passwd "$server_user" >/dev/null; then
    "${as_root[@]}" userdel "$server_user" || true
    "${as_root[@]}" groupdel "$server_user" 2>/dev/null || true
  fi
  "${as_root[@]}" rm -rf "$work" "$server_data"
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
# What the program loads when first needed: the web engine, the voice, Qt Network,
# Qt Print Support, the progress window with Qt Charts.
for plugin in qingjian-webengine qingjian-voice qingjian-network qingjian-printing qingjian-progress; do
  [ -f "/usr/lib/qingjian/$plugin.so" ] || { echo "FAIL: the package lacks its plugin $plugin"; exit 1; }
done

if [[ " ${packages[*]} " == *" qingjian-listserver "* ]]; then
  settings=/etc/qingjian-listserver/listserver.ini
  getent passwd "$server_user" >/dev/null || { echo "FAIL: no system user $server_user"; exit 1; }
  [ "$(stat -c '%U:%G %a' "$settings")" = "root:$server_user 640" ] \
    || { echo "FAIL: $settings is $(stat -c '%U:%G %a' "$settings")"; exit 1; }
  [ -f /usr/lib/systemd/system/qingjian-listserver.service ] || { echo "FAIL: no systemd unit"; exit 1; }
  # The administrator sets the password with the installed tool; the settings keep
  # their owner, group and rights, so the server's user can still read them.
  printf '校长pw\n校长pw\n' | "${as_root[@]}" setsid -w /usr/bin/qingjian-set-admin-password "$settings" >/dev/null
  "${as_root[@]}" grep -q '^AdminPasswordHash=pbkdf2-sha256\$' "$settings" \
    || { echo "FAIL: the password tool wrote no hash into $settings"; exit 1; }
  [ "$(stat -c '%U:%G %a' "$settings")" = "root:$server_user 640" ] \
    || { echo "FAIL: after the password tool $settings is $(stat -c '%U:%G %a' "$settings")"; exit 1; }
  # The installed server, as its own user, answers from those settings on a free port
  # with a scratch database.
  "${as_root[@]}" chown "$server_user:" "$server_data"
  port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  "${as_root[@]}" setpriv --reuid "$server_user" --regid "$server_user" --init-groups \
    /usr/bin/qingjian-listserver --config "$settings" --listen "127.0.0.1:$port" \
    --database "sqlite:$server_data/sets.sqlite" >"$work/server.log" 2>&1 &
  server=$!
  page=$(/usr/bin/python3 - "$port" <<'PY'
import sys, time, urllib.request
for _ in range(50):
    try:
        print(urllib.request.urlopen(f"http://127.0.0.1:{sys.argv[1]}/qjdictall1.asp", timeout=2).read().decode())
        break
    except OSError:
        time.sleep(0.2)
PY
)
  "${as_root[@]}" kill "$server"; wait "$server" || true
  [[ "$page" == *出版社* ]] || { cat "$work/server.log"; echo "FAIL: the installed list server did not serve its page"; exit 1; }
  if command -v systemctl >/dev/null && [ -d /run/systemd/system ]; then
    ! systemctl is-enabled --quiet qingjian-listserver.service \
      || { echo "FAIL: the list server was enabled on install"; exit 1; }
  fi
  echo "Installed list server: its user, guarded settings kept by the password tool, disabled service, page served as its user."
fi

export HOME="$work/home"
mkdir -p "$HOME"
unset XDG_DATA_HOME XDG_CONFIG_HOME
QT_QPA_PLATFORM=xcb timeout 180 xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
  /usr/bin/qingjian >"$0/program.log" 2>&1 &
  program=$!
  /usr/bin/python3 "$1" || { kill "$program"; exit 1; }
  wait "$program"' "$work" "$top/scripts/drive-installed.py" \
  || { cat "$work/program.log"; echo "FAIL: driving the installed program"; exit 1; }

# The voice is loaded from its plugin once the window is painted.
if grep -q "nothing can be heard" "$work/program.log"; then
  cat "$work/program.log"; echo "FAIL: the installed program could not load its voice"; exit 1
fi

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
