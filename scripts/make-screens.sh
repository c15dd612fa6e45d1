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
shoot_window() {  # shoot_window NAME KEY: the window's picture after that key
  local display=:$((90 + RANDOM % 100)) xvfb game window
  Xvfb "$display" -screen 0 800x1400x24 >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  DISPLAY=$display "$escape" --size 720x1280 --mute >/dev/null 2>&1 &
  game=$!
  window=$(DISPLAY=$display xdotool search --sync --name '^Escape$' | head -1)
  DISPLAY=$display xdotool windowfocus --sync "$window" key "$2"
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
  shoot_window focus-ring Tab
  shoot_window quit-dialog Escape
else
  echo "focus-ring.png and quit-dialog.png left as they are: they need $ring_tools" >&2
fi
