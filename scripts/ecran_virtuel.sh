# Sourced by the scripts that run a program on a virtual X display (the smoke runs,
# the installer's screenshots): Xvfb on a free display, and windows found by title.

# Starts Xvfb with the screen GEOMETRY (1280x1024x24), its messages in LOG; exports
# DISPLAY and sets xvfb_pid. Fails when the display does not answer within 10 s.
demarre_xvfb() {
    local numero=90
    while [ -e "/tmp/.X11-unix/X$numero" ] || [ -e "/tmp/.X$numero-lock" ]; do
        numero=$((numero + 1))
    done
    export DISPLAY=:$numero
    # -noreset: Xvfb would reset when its last client leaves.
    Xvfb "$DISPLAY" -screen 0 "$1" -noreset -nolisten tcp >"$2" 2>&1 &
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
