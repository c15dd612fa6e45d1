# Sourced by the install tests: fail MESSAGE; needs TOOL..., which skips the test (exit code 77,
# ctest's SKIP_RETURN_CODE) naming each tool that is not installed; and plays BINARY FOLDER, which
# runs a short script from FOLDER (which holds nothing of the game) and checks that the game
# starts on its title, and that it draws a screenshot there with its window's library, which it
# finds from where it was installed.
fail() { echo "FAILED: $*" >&2; exit 1; }

needs() {
    local tool missing=()
    for tool; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    if ((${#missing[@]})); then
        echo "SKIPPED: not installed: ${missing[*]} (scripts/install-deps.sh installs them)"
        exit 77
    fi
}

plays() {
    local out
    out=$(cd "$2" && printf 'tick\nstate\n' | "$1" --script -) || fail "$1 --script exited $?"
    grep -qx 'enter 1' <<<"$out" || fail "$1 did not start the game: $out"
    grep -qx 'state 2 held' <<<"$out" || fail "$1 is not on the title screen after a tick: $out"
    out=$(cd "$2" && printf 'tick\n' | "$1" --script - --screenshot plays.png 2>&1) || fail "$1 --screenshot exited $?: $out"
    [[ $(od -An -tx1 -N8 "$2/plays.png" | tr -d ' ') == 89504e470d0a1a0a ]] || fail "$1 wrote no PNG: $out"
}
