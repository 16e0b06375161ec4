#!/usr/bin/env bash
# Uses the filler as a person would, on the X display that it is run on:
#     fill_on_desktop.sh PROGRAM TEMPLATE FILE_TO_SAVE OTHER_TEMPLATE
set -euo pipefail
program=$1 template=$2 saved=$3 other=$4
export QT_QPA_PLATFORM=xcb

started=()
trap 'kill "${started[@]}" 2>/dev/null || true' EXIT

# Waits for a command to succeed. The limit only guards against a hang, and leaves a loaded machine time to spare.
await() {
    local givenUpAt=$((SECONDS + 120))
    until "$@"; do
        if ((SECONDS > givenUpAt)); then
            echo "Waited in vain for: $*" >&2
            exit 1
        fi
        sleep 0.1
    done
}

# The active window's title matches a pattern.
active() {
    [[ $(xdotool getactivewindow getwindowname 2>/dev/null) == $1 ]]
}

openbox --sm-disable --startup "touch '$saved.desktop'" 2>/dev/null &
started+=($!)
await test -e "$saved.desktop"

# The first start asks for a template. What is typed behind the Enter goes into the form, however fast it comes,
# and no key may overtake the move to the next field.
"$program" &
filler=$!
started+=($filler)
await active 'Open Form'
xdotool type --delay 0 "$template"
xdotool key Return type --delay 12 $'Ann Lee\t10482\tS\tVisit in Denver'
await active 'Vireo Forms - \[Untitled\]'
xdotool key ctrl+s
await active 'Save As'
xdotool type --delay 0 "$saved"
xdotool key Return
await active "Vireo Forms - \[$(basename "$saved")\]"

# A second start, in another folder, hands its file over and ends.
(cd "$(dirname "$other")" && "$program" "$(basename "$other")")
await active 'Vireo Forms - \[Untitled\]'

xdotool key alt+f x
wait $filler
