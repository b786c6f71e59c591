# Sourced by the whole-process scripts (demarrage.sh, avant_apres.sh): a private
# working folder and a private Xvfb, both gone when the script ends, and the median
# of a field of mesure_demarrage's lines.
#   prepare_travail    makes $travail (TMPDIR and XDG_RUNTIME_DIR point there, so
#                      that the game's single-copy lock is private), removed at exit
#   demarre_xvfb       Xvfb with no window manager on the first free display number
#                      from XVFB_NUMERO (110 by default), DISPLAY exported, stopped at exit
#   mediane FIELD FILE the median of FIELD=value over the lines of FILE

prepare_travail() {
    travail=$(mktemp -d)
    xvfb_pid=
    trap 'nettoie_travail' EXIT
    export TMPDIR=$travail XDG_RUNTIME_DIR=$travail
    chmod 700 "$travail"
}

nettoie_travail() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$travail"
}

demarre_xvfb() {
    command -v Xvfb >/dev/null || { echo "needs Xvfb (Debian package xvfb)" >&2; exit 2; }
    local numero=${XVFB_NUMERO:-110}
    while [ -e "/tmp/.X11-unix/X$numero" ] || [ -e "/tmp/.X$numero-lock" ]; do
        numero=$((numero + 1))
    done
    export DISPLAY=:$numero
    Xvfb "$DISPLAY" -screen 0 1280x1024x24 -noreset -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && break
        sleep 0.1
    done
}

mediane() {
    sed -n "s/.*\b$1=\([0-9.-]*\).*/\1/p" "$2" | sort -n | awk '{ v[NR] = $1 } END {
        if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
