# Sourced by the install tests: fail MESSAGE, and plays BINARY FOLDER, which runs a short script
# from FOLDER (which holds nothing of the game) and checks that the game starts on its title.
fail() { echo "FAILED: $*" >&2; exit 1; }

plays() {
    local out
    out=$(cd "$2" && printf 'tick\nstate\n' | "$1" --script -) || fail "$1 --script exited $?"
    grep -qx 'enter 1' <<<"$out" || fail "$1 did not start the game: $out"
    grep -qx 'state 2 held' <<<"$out" || fail "$1 is not on the title screen after a tick: $out"
}
