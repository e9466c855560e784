#!/usr/bin/env bash
# Checks the programs as a screen reader sees them: stages an installation with a demo
# student, starts Drillo (signed in), Listwright and Rostrix one at a time under a private
# X server with the accessibility bus, dumps each program's AT-SPI tree and lists every
# control (button, box, list, table, menu item, ...) that has no name.
#
#   tools/check_atspi.sh [build folder]       (default: build)
#
# Needs Xvfb, xdotool, dbus, at-spi2-core and python3-pyatspi (the last two installed when
# missing; the system Python runs the check). Exit status 1 when a control has no name. Not part of the default test run.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
[ -x "$build/Drillo" ] || [ -x "$build/trainer/Drillo" ] || { echo "Build first: cmake --build $build" >&2; exit 2; }

need=()
for p in at-spi2-core python3-pyatspi; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

work="$(mktemp -d)"
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

stage="$work/stage"
cmake --install "$build" --prefix "$stage" >/dev/null
"$build/tools/stage_demo_student" "$stage" DEMO "Demo Student" >/dev/null

display=":$(( 70 + RANDOM % 100 ))"
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_ACCESSIBILITY=1

cat >"$work/tree.py" <<'PY'
# Prints the tree of one application and the controls in it without a name.
import sys
import pyatspi

CONTROLS = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_TEXT, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_SLIDER, pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_MENU, pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_CANVAS,
}
# Qt's own inner parts that their compound control speaks for (a text box's scroll bars,
# a table's headers, a combo box's list).
INNER = {pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_SPIN_BUTTON,
         pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_TEXT, pyatspi.ROLE_SCROLL_PANE}

def walk(node, depth, inside, unnamed, lines):
    try:
        role = node.getRole()
        name = node.name or ""
        desc = node.description or ""
    except Exception:
        return
    lines.append("  " * depth + f"{node.getRoleName()}: {name!r}" + (f" [{desc!r}]" if desc else ""))
    if role in CONTROLS and not inside and not name.strip():
        unnamed.append(f"{node.getRoleName()} under {node.parent.name if node.parent else ''!r}")
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, inside or role in INNER, unnamed, lines)

wanted = sys.argv[1]
desktop = pyatspi.Registry.getDesktop(0)
apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
apps = [a for a in apps if a is not None and (a.name or "").lower() == wanted.lower()]
if not apps:
    print(f"{wanted}: not on the accessibility bus")
    sys.exit(2)
unnamed, lines = [], []
walk(apps[0], 0, False, unnamed, lines)
print("\n".join(lines))
print(f"{wanted}: {len(lines)} nodes, {len(unnamed)} controls without a name")
for u in unnamed:
    print("  unnamed: " + u)
sys.exit(1 if unnamed else 0)
PY

# Runs one program (with its arguments) on its own session bus and accessibility bus,
# types $KEYS into it, and checks the tree of the application named $NAME.
check() {
  dbus-run-session -- bash -c '
    set -u
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    launcher=$!
    sleep 1
    (cd "$(dirname "$1")" && exec "$@") >/dev/null 2>&1 &
    app=$!
    sleep 4
    for k in $KEYS; do
      case "$k" in
        type:*) xdotool type --delay 50 "${k#type:}" ;;
        *) xdotool key "$k" ;;
      esac
      sleep 1
    done
    /usr/bin/python3 "$TREE" "$NAME"
    status=$?
    kill $app $launcher 2>/dev/null
    wait $app 2>/dev/null
    exit $status
  ' check "$@"
}

failed=0
export TREE="$work/tree.py"
export NAME KEYS
NAME=Drillo KEYS="type:DEMO Return" check "$stage/Drillo" NODELAY || failed=1
NAME=Listwright KEYS="" check "$stage/Listwright" || failed=1
NAME=Rostrix KEYS="" check "$stage/COMMON/Rostrix" || failed=1
exit $failed
