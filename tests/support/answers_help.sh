#!/bin/bash
# Every program given answers --help: it exits 0 and writes its usage to standard output.
# A .py program runs under python3.
status=0
for program in "$@"; do
    run=("$program")
    [[ $program == *.py ]] && run=(python3 "$program")
    if ! out=$("${run[@]}" --help 2>&1); then
        echo "FAIL: $program --help exits with an error: $out"
        status=1
    elif ! grep -qi usage <<<"$out"; then
        echo "FAIL: $program --help writes no usage: $out"
        status=1
    fi
done
exit $status
