#!/usr/bin/env bash
# Writes the README's screenshots into docs/screens/, each the screen a short script ends on,
# drawn by build/escape --screenshot. Run after a build; look at each before committing them.
# With ESCAPE_SCREEN_SCRIPTS=DIR it writes each shot's script to DIR/NAME.txt instead, and takes
# none from the window: the test of what each screenshot shows replays them.
set -euo pipefail
cd "$(dirname "$0")/.."
escape=${ESCAPE:-build/escape}
out=docs/screens
mkdir -p "$out"

to_first_location='tick
click q_btn
tick 53
click q1_btn'
# The shortest way from the first location to the code door.
to_door="$to_first_location
click q7_btn
click q332_btn
click q338_btn
click q349_btn
click q359_btn
click q361_btn
click q369_btn
click q397_btn
click q403_btn
click q406_btn
click q415_btn
click q418_btn
click q429_btn
click q438_btn
click q444_btn
click q453_btn
click q457_btn
click q460_btn
click q469_btn
click q600_btn
click q476_btn
click q485_btn
click q499_btn
click q650_btn"
# Through the door, and on once its picture has faded, so that no shot shows the code in its
# field.
to_encounter="$to_door
type txtPas10 \"316907\"
click playBut10
wait 600
click q661_btn"
to_victory="$to_encounter
click vrag2
tick 21"

shoot() {  # shoot NAME SCRIPT
  if [[ -n ${ESCAPE_SCREEN_SCRIPTS:-} ]]; then
    printf '%s\n' "$2" >"$ESCAPE_SCREEN_SCRIPTS/$1.txt"
    return
  fi
  printf '%s\n' "$2" | "$escape" --script - --screenshot "$out/$1.png" >/dev/null
  echo "$out/$1.png"
}
shoot title 'tick'
# Three neighbouring places: the hall, the hallway it leads to, and a gallery off the hallway.
shoot location-hall "$to_first_location"
shoot location-hallway "$to_first_location
click q8_btn"
shoot location-gallery "$to_first_location
click q8_btn
click q6_btn"
# The door as the player first meets it: no digit of the code on it.
shoot door "$to_door"
# What answers the player's presses: a sign held down, the ways back to places already seen
# ticked, and the door's field shaken a moment after a wrong code (digits that are none of the
# code's).
shoot pressed-sign "$to_first_location
click q8_btn
press q4_btn"
shoot seen-marks "$to_first_location
click q8_btn
click q6_btn
click q21_btn"
# Back in the hallway from the stairs and the nook beyond them: that sign says all seen, dimmed
# with two ticks.
shoot all-seen-mark "$to_first_location
click q8_btn
click q3_btn
click q9_btn
click q12_btn
click q11_btn"
# The alcove where the code is scratched, off Gallery 8 on the way to the door.
shoot alcove-code "$to_first_location
click q7_btn
click q332_btn
click q338_btn
click q349_btn
click q359_btn
click q362_btn"
shoot door-refused "$to_door
type txtPas10 \"2458\"
click playBut10
wait 33"
# The countdown shows 3 for its first second and 1 for its last.
shoot encounter-3 "$to_encounter
tick 4"
shoot encounter-1 "$to_encounter
tick 60"
shoot caught "$to_encounter
click vrag
tick 40"
shoot victory "$to_victory"
shoot ending "$to_victory
click q663_btn
click q664_btn
tick 150"
# Around frame 612 of the ending, where the stairs meet the light and give way to the
# morning: near the top, in the glare, and the morning coming down over the stairs.
for frame in 590 612 640; do
  shoot "ending-$frame" "$to_victory
click q663_btn
click q664_btn
tick $((frame - 412))"
done
[[ -z ${ESCAPE_SCREEN_SCRIPTS:-} ]] || exit 0

# The focus rings that keys move: on the title's button after Tab, and on the quit dialog's No,
# where the keys start as Escape opens it. The one state no script reaches, so each is taken
# from the window on a virtual X server, where Xvfb, xdotool, xwd and netpbm are at hand.
ring_tools="Xvfb xdotool xwd xwdtopnm pnmcut pnmtopng"
# The window's taps on the controls named, one after another (at the middles the script driver
# locates; the window is the canvas's size), each once the screen before it holds.
taps_to() {  # taps_to CONTROL...: xdotool's words for them
  local script="tick" control
  for control in "$@"; do
    script="$script
locate $control
click $control"
    [[ $control == q_btn ]] && script="$script
tick 53"
  done
  printf '%s\n' "$script" | "$escape" --script - | while read -r _ name x y w h; do
    printf 'mousemove --window %%1 %d %d click 1 sleep %s ' $((x + w / 2)) $((y + h / 2)) \
      "$([[ $name == q_btn ]] && echo 3 || echo 0.3)"
  done
}
shoot_window() {  # shoot_window NAME XDOTOOL_WORDS...: the window's picture after them
  local display fifo xvfb game window
  # Xvfb picks a free display itself and names it: other X servers may run on this machine.
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 800x1400x24 3>"$fifo" >/dev/null 2>&1 &
  xvfb=$!
  read -r display <"$fifo"
  rm -f "$fifo"
  display=:$display
  DISPLAY=$display "$escape" --size 720x1280 --mute >/dev/null 2>&1 &
  game=$!
  window=$(DISPLAY=$display xdotool search --sync --name '^Escape$' | head -1)
  # shellcheck disable=SC2068
  DISPLAY=$display xdotool search --name '^Escape$' windowfocus --sync %1 ${@:2}
  sleep 1
  eval "$(DISPLAY=$display xdotool getwindowgeometry --shell "$window")"
  DISPLAY=$display xwd -silent -root | xwdtopnm 2>/dev/null | pnmcut "$X" "$Y" "$WIDTH" "$HEIGHT" |
    pnmtopng >"$out/$1.png"
  kill "$game" "$xvfb"
  echo "$out/$1.png"
}
have_ring_tools() {
  local tool
  for tool in $ring_tools; do command -v "$tool" >/dev/null || return 1; done
}
if have_ring_tools; then
  shoot_window focus-ring key Tab
  shoot_window quit-dialog key Escape
  # The notebook opened (N) in the alcove where the code is written, six places from the hall.
  shoot_window notebook $(taps_to q_btn q1_btn q7_btn q332_btn q338_btn q349_btn q359_btn q362_btn) key n
else
  echo "focus-ring.png, quit-dialog.png and notebook.png left as they are: they need $ring_tools" >&2
fi
