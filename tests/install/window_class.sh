#!/usr/bin/env bash
# Starts PROGRAM on the X display in $DISPLAY with HOME as its home folder, waits for its
# first top-level window, prints that window's WM_CLASS (instance and class, one a line)
# and ends the program. Run under xvfb-run by install_test.sh.
# Usage: window_class.sh PROGRAM HOME
set -euo pipefail
program="$1"
home="$2"
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME -u QT_QPA_PLATFORM \
  HOME="$home" "$program" --desktop >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  # The program's windows carry its process id.
  for id in $(xwininfo -root -children 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
    if xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -q "= $pid\$"; then
      class="$(xprop -id "$id" WM_CLASS 2>/dev/null)"
      if [[ "$class" =~ ^WM_CLASS\(STRING\)\ =\ \"([^\"]*)\",\ \"([^\"]*)\"$ ]]; then
        printf '%s\n%s\n' "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
        exit 0
      fi
    fi
  done
  kill -0 "$pid" 2>/dev/null || { echo "the program ended before it showed a window" >&2; exit 1; }
  sleep 0.2
done
echo "no window of the program appeared" >&2
exit 1
