# shellcheck shell=bash disable=SC2034,SC2154 # travail, artefacts and xvfb_pid are the caller's
# Sourced by the scripts that drive the game on a virtual X display (Xvfb) as a
# pupil would: the display, the game's windows found by title, clicks in a
# window's own pixels, screenshots. The caller sets `travail` (a scratch folder)
# and `artefacts` (where the screenshots go), and ends Xvfb (`xvfb_pid`).

# Starts Xvfb on a free display and exports DISPLAY; extra options go to Xvfb.
demarre_ecran() {
    local numero=90
    while [ -e "/tmp/.X11-unix/X$numero" ] || [ -e "/tmp/.X$numero-lock" ]; do
        numero=$((numero + 1))
    done
    export DISPLAY=:$numero
    Xvfb "$DISPLAY" -screen 0 1280x1024x24 -noreset -nolisten tcp "$@" >"$travail/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# The id of the visible window whose title matches, waiting up to SECONDS (15).
fenetre() {
    local id
    for _ in $(seq $((${2:-15} * 10))); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
# The id of the visible window whose title matches and whose width is WIDTH, waiting
# up to 15 s: a window that steps aside may stay mapped a moment (under Wine).
fenetre_large() { # title, width
    local id
    for _ in $(seq 150); do
        for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null || true); do
            eval "$(xdotool getwindowgeometry --shell "$id")"
            [ "$WIDTH" = "$2" ] && { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    return 1
}
# Waits until no visible window's title matches.
disparue() {
    for _ in $(seq 150); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}
# Sets OX and OY to the window's top-left corner on the screen.
origine() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    OX=$X
    OY=$Y
}
clic() { # x y, in the window's own pixels
    xdotool mousemove --sync $((OX + $1)) $((OY + $2)) click 1
}
capture() { # window, file
    sleep 0.3
    xwd -silent -id "$1" | convert xwd:- "$artefacts/$2"
    echo "screenshot: ${artefacts#"$racine"/}/$2"
}
