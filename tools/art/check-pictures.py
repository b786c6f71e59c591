#!/usr/bin/env python3
"""Checks the pictures of ressources/ against the rules the game draws them by.

Run by tools/regenerate-ressources.sh after drawing; exits 1 and says why when
a picture breaks a rule (a character floating or hidden, a scene without ground
under a drop point, fa04B not matching fa04, a noisy quiet area...).
Usage: check-pictures.py [ressources-dir]
"""

import os
import struct
import sys

HOT = {  # letter: (DecalageY, DecalageX)
    "@": (4, 29), "A": (3, 49), "B": (0, 44), "C": (2, 32), "D": (0, 36), "E": (0, 46),
    "F": (3, 32), "G": (3, 67), "H": (19, 65), "I": (16, 60), "J": (24, 38), "K": (23, 57),
    "L": (0, 61),
}
DROP = [(90, 30), (90, 30), (90, 30), (90, 35), (99, 45), (100, 35), (100, 49), (99, 35),
        (129, 24), (98, 48), (96, 45), (99, 49)]
FOREGROUND = {3, 6, 8, 9, 10, 11}
WHITE = (255, 255, 255)


class Bmp:
    """A 24-bit uncompressed BMP, as the game's files are."""

    def __init__(self, path):
        data = open(path, "rb").read()
        if data[:2] != b"BM":
            raise ValueError(f"{path}: not a BMP")
        offset = struct.unpack_from("<I", data, 10)[0]
        self.w, height = struct.unpack_from("<ii", data, 18)
        bpp, compression = struct.unpack_from("<HI", data, 28)
        if bpp != 24 or compression != 0:
            raise ValueError(f"{path}: {bpp}-bit, compression {compression}; want 24-bit plain")
        self.h = abs(height)
        stride = (self.w * 3 + 3) // 4 * 4
        self.rows = []
        for y in range(self.h):
            src = (self.h - 1 - y) if height > 0 else y
            row = data[offset + src * stride: offset + src * stride + self.w * 3]
            self.rows.append([(row[i + 2], row[i + 1], row[i]) for i in range(0, self.w * 3, 3)])

    def px(self, x, y):
        return self.rows[y][x]


errors = []


def fail(msg):
    errors.append(msg)


def check_characters(res):
    chars = {}
    for letter, (dy, dx) in HOT.items():
        img = Bmp(os.path.join(res, f"{letter}.bmp"))
        chars[letter] = img
        if (img.w, img.h) != (100, 100):
            fail(f"{letter}.bmp is {img.w}x{img.h}, want 100x100")
            continue
        pts = [(x, y) for y in range(100) for x in range(100) if img.px(x, y) != WHITE]
        if not pts:
            fail(f"{letter}.bmp is empty")
            continue
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        if max(xs) >= 90 or max(ys) >= 90:
            fail(f"{letter}.bmp: figure leaves the top-left 90x90")
        if max(ys) != 89 - dy:
            fail(f"{letter}.bmp: feet on y={max(ys) + 1}, want {90 - dy}")
        height = max(ys) - min(ys) + 1
        if not 50 <= height <= 82:
            fail(f"{letter}.bmp: figure {height} px tall, want about 60-80")
        # the anchor is over the figure's lower part; a wide figure (the bat)
        # cannot be centred on an anchor near the cell's edge, hence the slack
        low = [x for x, y in pts if y >= max(ys) - 6]
        if not min(low) - 12 <= dx <= max(low) + 12:
            fail(f"{letter}.bmp: anchor x={dx} is not over the figure's feet ({min(low)}..{max(low)})")
        # a light fringe: near-white pixels on the figure's outline
        fringe = sum(1 for x, y in pts if min(img.px(x, y)) >= 235 and any(
            img.px(x + a, y + b) == WHITE for a, b in ((1, 0), (-1, 0), (0, 1), (0, -1))
            if 0 <= x + a < 100 and 0 <= y + b < 100))
        if fringe > 12:
            fail(f"{letter}.bmp: {fringe} near-white pixels on the outline (a light fringe)")
    return chars


def check_scenes(res, chars):
    scenes = []
    for s in range(12):
        img = Bmp(os.path.join(res, f"fa{s:02d}.bmp"))
        scenes.append(img)
        if (img.w, img.h) != (180, 180):
            fail(f"fa{s:02d}.bmp is {img.w}x{img.h}, want 180x180")
            continue
        if any(img.px(x, y) == WHITE for y in range(180) for x in range(180)):
            fail(f"fa{s:02d}.bmp has pure white pixels")
        dx0, dy0 = DROP[s]
        stand = dy0 + 90
        sky_above = img.px(dx0, stand - 30)
        # ground or a branch under the drop point, all along a character's feet
        for x in range(dx0 - 25, dx0 + 26):
            if img.px(x, stand) == sky_above or img.px(x, min(179, stand + 3)) == sky_above:
                fail(f"fa{s:02d}.bmp: nothing to stand on at ({x}, {stand})")
                break
        if s in FOREGROUND:
            key = img.px(90, 90)
            for letter, (dy, dx) in HOT.items():
                ch = chars[letter]
                ox, oy = dx0 - dx, dy0 + dy
                total = hidden = 0
                for y in range(90):
                    for x in range(90):
                        if ch.px(x, y) == WHITE:
                            continue
                        sx, sy = ox + x, oy + y
                        if not (0 <= sx < 180 and 0 <= sy < 180):
                            continue
                        total += 1
                        if img.px(sx, sy) != key:
                            hidden += 1
                if total and hidden / total > 0.06:
                    fail(f"fa{s:02d}.bmp hides {100 * hidden // total}% of {letter}")
    return scenes


def check_piece(res, scenes):
    piece = Bmp(os.path.join(res, "fa04B.bmp"))
    solid = 0
    for y in range(piece.h):
        for x in range(piece.w):
            c = piece.px(x, y)
            if c == WHITE:
                continue
            if x >= 94 or y >= 40:
                fail(f"fa04B.bmp: non-white pixel at ({x}, {y}), outside its top-left 94x40")
                return
            if c != scenes[4].px(46 + x, 115 + y):
                fail(f"fa04B.bmp: ({x}, {y}) differs from fa04.bmp at ({46 + x}, {115 + y})")
                return
            solid += 1
    if solid < 40:
        fail("fa04B.bmp: hardly anything in it")


def check_symbols(res):
    for letter in "MNOPQRSTUVWXYZ":
        img = Bmp(os.path.join(res, f"{letter}.bmp"))
        if img.h > 43 or img.w > 70:
            fail(f"{letter}.bmp is {img.w}x{img.h}, want at most 70x43")
        if not any(img.px(x, y) != WHITE for y in range(img.h) for x in range(img.w)):
            fail(f"{letter}.bmp is empty")


def check_quiet(res, name, size, areas):
    img = Bmp(os.path.join(res, name))
    if (img.w, img.h) != size:
        fail(f"{name} is {img.w}x{img.h}, want {size[0]}x{size[1]}")
        return
    for x0, y0, x1, y1 in areas:
        colours = {img.px(x, y) for y in range(y0, min(y1, img.h)) for x in range(x0, min(x1, img.w))}
        if len(colours) != 1:
            fail(f"{name}: the quiet area {x0}-{x1} x {y0}-{y1} holds {len(colours)} colours")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    res = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "ressources")
    chars = check_characters(res)
    scenes = check_scenes(res, chars)
    check_piece(res, scenes)
    check_symbols(res)
    check_quiet(res, "accueil.bmp", (682, 363), [(0, 170, 230, 363), (630, 0, 682, 45)])
    check_quiet(res, "final.bmp", (683, 364),
                [(175, 150, 640, 320), (550, 15, 640, 100), (0, 320, 683, 364)])
    for e in errors:
        print("check-pictures:", e, file=sys.stderr)
    if errors:
        return 1
    print("check-pictures: all pictures keep the rules")
    return 0


if __name__ == "__main__":
    sys.exit(main())
