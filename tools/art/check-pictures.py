#!/usr/bin/env python3
"""Checks the pictures of ressources/ against the rules the game draws them by.

Run by tools/regenerate-ressources.sh after drawing; exits 1 and says why when
a picture breaks a rule: a character floating, off its hot spot, off centre or
of another size than the others in its portrait, hidden by a scene; a scene
without ground under a character's feet or a crown whose rim is open; fa04B
not matching fa04; a symbol cut by its edge, a cross broken or over a digit,
faces too small or hidden; a noisy quiet area; a 2x picture that is not the
same drawing at twice the size.
Usage: check-pictures.py [ressources-dir]
"""

import os
import struct
import sys
import zlib

HOT = {  # letter: (DecalageY, DecalageX)
    "@": (4, 29), "A": (3, 49), "B": (0, 44), "C": (2, 32), "D": (0, 36), "E": (0, 46),
    "F": (3, 32), "G": (3, 67), "H": (19, 65), "I": (16, 60), "J": (24, 38), "K": (23, 57),
    "L": (0, 61),
}
DROP = [(90, 30), (90, 30), (90, 30), (90, 35), (99, 45), (100, 35), (100, 49), (99, 35),
        (129, 24), (98, 48), (96, 45), (99, 49)]
FOREGROUND = {3, 6, 8, 9, 10, 11}
SKY = (190, 232, 250)
SHEET = (240, 255, 255)
WHITE = (255, 255, 255)

# The koala's legs, the owl's and the parrot's tails hang below the branch
# they sit on; every other figure ends at its feet.
PERCHED = set("HIJ")
FOOT_SLACK = 16      # the feet's centre may be this far from DecalageX
CENTRE_SLACK = 11    # a portrait's middle may be this far from (50, 50)
SIZE_SLACK = 0.18    # each figure's size within this share of the middle one's
SYMBOL_MAX_W = 65    # 5 + 43 + symbol + 43 + 5 = the sheet's 161 px


class Picture:
    """Pixels as (r, g, b) rows; alpha kept where the file has it."""

    def __init__(self, w, h, rows, alpha=None):
        self.w, self.h, self.rows, self.alpha = w, h, rows, alpha

    def px(self, x, y):
        return self.rows[y][x]


def read_bmp(path):
    """A 24-bit uncompressed BMP, as the game's files are."""
    data = open(path, "rb").read()
    if data[:2] != b"BM":
        raise ValueError(f"{path}: not a BMP")
    offset = struct.unpack_from("<I", data, 10)[0]
    w, height = struct.unpack_from("<ii", data, 18)
    bpp, compression = struct.unpack_from("<HI", data, 28)
    if bpp != 24 or compression != 0:
        raise ValueError(f"{path}: {bpp}-bit, compression {compression}; want 24-bit plain")
    h = abs(height)
    stride = (w * 3 + 3) // 4 * 4
    rows = []
    for y in range(h):
        src = (h - 1 - y) if height > 0 else y
        row = data[offset + src * stride: offset + src * stride + w * 3]
        rows.append([(row[i + 2], row[i + 1], row[i]) for i in range(0, w * 3, 3)])
    return Picture(w, h, rows)


def read_png(path):
    """An 8-bit RGB or RGBA PNG (what the picture tool writes)."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, w = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack_from(">I4s", data, pos)
        body = data[pos + 8: pos + 8 + length]
        if kind == b"IHDR":
            w, h, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(f"{path}: depth {depth}, colour type {colour}; want 8-bit RGB(A)")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    n = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = w * n
    prev = bytearray(stride)
    rows, alpha = [], [] if n == 4 else None
    for y in range(h):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1: (y + 1) * (stride + 1)])
        if f == 1:
            for i in range(n, stride):
                line[i] = (line[i] + line[i - n]) & 255
        elif f == 2:
            for i in range(stride):
                line[i] = (line[i] + prev[i]) & 255
        elif f == 3:
            for i in range(stride):
                left = line[i - n] if i >= n else 0
                line[i] = (line[i] + (left + prev[i]) // 2) & 255
        elif f == 4:
            for i in range(stride):
                a = line[i - n] if i >= n else 0
                b, c = prev[i], prev[i - n] if i >= n else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[i:i + 3]) for i in range(0, stride, n)])
        if alpha is not None:
            alpha.append(list(line[3::4]))
        prev = line
    return Picture(w, h, rows, alpha)


errors = []


def fail(msg):
    errors.append(msg)


def near(c, ref, tol=30):
    return all(abs(a - b) <= tol for a, b in zip(c, ref))


def figure(img, limit=None):
    limit = limit or (img.w, img.h)
    return [(x, y) for y in range(limit[1]) for x in range(limit[0]) if img.px(x, y) != WHITE]


# --------------------------------------------------------------------------- characters

def check_characters(res):
    chars, sizes, centres = {}, {}, {}
    for letter, (dy, dx) in HOT.items():
        img = read_bmp(os.path.join(res, f"{letter}.bmp"))
        chars[letter] = img
        if (img.w, img.h) != (100, 100):
            fail(f"{letter}.bmp is {img.w}x{img.h}, want 100x100")
            continue
        pts = figure(img)
        if not pts:
            fail(f"{letter}.bmp is empty")
            continue
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        if max(xs) >= 90 or max(ys) >= 90:
            fail(f"{letter}.bmp: figure leaves the top-left 90x90")
        if min(xs) < 2 or min(ys) < 2:
            fail(f"{letter}.bmp: figure touches the portrait's edge")
        stand = 89 - dy
        if letter not in PERCHED and max(ys) != stand:
            fail(f"{letter}.bmp: feet on y={max(ys) + 1}, want {90 - dy}")
        feet = [x for x, y in pts if stand - 5 <= y <= stand]
        if not any(y == stand for _, y in pts) or not feet:
            fail(f"{letter}.bmp: nothing stands on y={stand + 1}")
            continue
        centre = sum(feet) / len(feet)
        if abs(centre - dx) > FOOT_SLACK or not min(feet) - 4 <= dx <= max(feet) + 4:
            fail(f"{letter}.bmp: feet at x {min(feet)}..{max(feet)} (centre {centre:.0f}), "
                 f"anchor x={dx}")
        centres[letter] = ((min(xs) + max(xs) + 1) / 2, (min(ys) + max(ys) + 1) / 2)
        sizes[letter] = len(pts) ** 0.5
        # a light fringe: near-white pixels on the figure's outline
        fringe = sum(1 for x, y in pts if min(img.px(x, y)) >= 235 and any(
            img.px(x + a, y + b) == WHITE for a, b in ((1, 0), (-1, 0), (0, 1), (0, -1))
            if 0 <= x + a < 100 and 0 <= y + b < 100))
        if fringe > 12:
            fail(f"{letter}.bmp: {fringe} near-white pixels on the outline (a light fringe)")
    # the portrait is the top-left 100 x 100: every figure about its middle, all one size
    for letter, (cx, cy) in centres.items():
        if abs(cx - 50) > CENTRE_SLACK or abs(cy - 50) > CENTRE_SLACK:
            fail(f"{letter}.bmp: figure centred on ({cx:.0f}, {cy:.0f}), want (50, 50) "
                 f"within {CENTRE_SLACK}")
    if sizes:
        middle = sorted(sizes.values())[len(sizes) // 2]
        for letter, size in sizes.items():
            if abs(size / middle - 1) > SIZE_SLACK:
                fail(f"{letter}.bmp: figure of {size ** 2:.0f} px, the middle one has {middle ** 2:.0f}")
    return chars


# --------------------------------------------------------------------------- scenes

def check_scenes(res, chars):
    scenes = []
    for s in range(12):
        img = read_bmp(os.path.join(res, f"fa{s:02d}.bmp"))
        scenes.append(img)
        if (img.w, img.h) != (180, 180):
            fail(f"fa{s:02d}.bmp is {img.w}x{img.h}, want 180x180")
            continue
        if any(img.px(x, y) == WHITE for y in range(180) for x in range(180)):
            fail(f"fa{s:02d}.bmp has pure white pixels")
        dx0, dy0 = DROP[s]
        stand = dy0 + 90
        sky_above = img.px(dx0, stand - 30)
        # ground or a branch under the drop point
        for x in range(dx0 - 25, dx0 + 26):
            if img.px(x, stand) == sky_above or img.px(x, min(179, stand + 3)) == sky_above:
                fail(f"fa{s:02d}.bmp: nothing to stand on at ({x}, {stand})")
                break
        for letter, (dy, dx) in HOT.items():
            check_standing(img, s, letter, chars[letter], sky_above)
        if s >= 8:
            check_crown(img, s)
    return scenes


def check_standing(img, s, letter, ch, background):
    """Under the character's feet, the scene's ground or branch; on a foreground
    scene, the character seen, apart from what hangs below its branch."""
    dy, dx = HOT[letter]
    dx0, dy0 = DROP[s]
    ox, oy = dx0 - dx, dy0 + dy
    stand = 89 - dy
    feet = [x for x in range(90) if ch.px(x, stand) != WHITE and 0 <= ox + x < 180]
    held = sum(1 for x in feet if img.px(ox + x, min(179, oy + stand + 2)) != background)
    if feet and held < 0.8 * len(feet):
        fail(f"fa{s:02d}.bmp: {letter} stands on nothing for {len(feet) - held} of its "
             f"{len(feet)} foot pixels")
    if s not in FOREGROUND:
        return
    key = img.px(90, 90)
    total = hidden = 0
    for y in range(stand + 1):
        for x in range(90):
            sx, sy = ox + x, oy + y
            if ch.px(x, y) == WHITE or not (0 <= sx < 180 and 0 <= sy < 180):
                continue
            total += 1
            hidden += img.px(sx, sy) != key
    if total and hidden / total > 0.06:
        fail(f"fa{s:02d}.bmp hides {100 * hidden // total}% of {letter}")


def check_crown(img, s):
    """The crown's flat inner colour is closed in by leaves: from its middle,
    going through that colour or the sky's, no way out to the sky or the edge."""
    key = img.px(90, 90)
    seen, todo = {(90, 90)}, [(90, 90)]
    while todo:
        x, y = todo.pop()
        for a, b in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if (a, b) in seen:
                continue
            if not (0 <= a < 180 and 0 <= b < 180):
                fail(f"fa{s:02d}.bmp: the crown is open to the scene's edge near ({x}, {y})")
                return
            c = img.px(a, b)
            if near(c, SKY, 12):
                fail(f"fa{s:02d}.bmp: the crown's rim has a gap near ({a}, {b})")
                return
            if near(c, key, 30):
                seen.add((a, b))
                todo.append((a, b))


def check_piece(res, scenes, k=1, suffix=".bmp"):
    name = "fa04B" + suffix
    piece = read_bmp(os.path.join(res, name)) if k == 1 else read_png(os.path.join(res, name))
    scene = scenes[4]
    solid = 0
    for y in range(piece.h):
        for x in range(piece.w):
            c = piece.px(x, y)
            if c == WHITE:
                continue
            if x >= 94 * k or y >= 40 * k:
                fail(f"{name}: non-white pixel at ({x}, {y}), outside its top-left {94 * k}x{40 * k}")
                return
            if c != scene.px(46 * k + x, 115 * k + y):
                fail(f"{name}: ({x}, {y}) differs from fa04 at ({46 * k + x}, {115 * k + y})")
                return
            solid += 1
    if solid < 40 * k * k:
        fail(f"{name}: hardly anything in it")


# --------------------------------------------------------------------------- symbols

def is_red(c):
    return c[0] > 190 and c[1] < 70 and c[2] < 70


def is_digit(c):
    return c[0] < 60 and c[1] < 110 and c[2] > 140


def is_first_face(c):  # orange
    return c[0] > 225 and 110 < c[1] < 185 and c[2] < 80


def is_second_face(c):  # light blue
    return c[0] < 120 and 110 < c[1] < 175 and c[2] > 225


def pixels(img, test):
    return [(x, y) for y in range(img.h) for x in range(img.w) if test(img.px(x, y))]


def pieces(pts):
    """Number of 8-connected pieces."""
    left, n = set(pts), 0
    while left:
        n += 1
        todo = [left.pop()]
        while todo:
            x, y = todo.pop()
            for a in (-1, 0, 1):
                for b in (-1, 0, 1):
                    if (x + a, y + b) in left:
                        left.remove((x + a, y + b))
                        todo.append((x + a, y + b))
    return n


def box(pts):
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


def check_symbols(res):
    faces = {}
    for letter in "MNOPQRSTUVWXYZ":
        img = read_bmp(os.path.join(res, f"{letter}.bmp"))
        name = f"{letter}.bmp"
        if img.h > 43 or img.w > SYMBOL_MAX_W:
            fail(f"{name} is {img.w}x{img.h}, want at most {SYMBOL_MAX_W}x43")
        # soft edges are blended with the sheet's colour: that is background too
        pts = pixels(img, lambda c: c != WHITE and not near(c, SHEET, 3))
        if not pts:
            fail(f"{name} is empty")
            continue
        x0, y0, x1, y1 = box(pts)
        if x0 < 1 or y0 < 1 or x1 > img.w - 2 or y1 > img.h - 2:
            fail(f"{name}: drawing cut by the picture's edge (box {x0},{y0}-{x1},{y1})")
        if letter in "UXYZ":
            red, digit = pixels(img, is_red), pixels(img, is_digit)
            if not red or not digit:
                fail(f"{name}: want a red cross and a digit")
                continue
            if pieces(red) != 1:
                fail(f"{name}: the red cross is in {pieces(red)} pieces")
            rx0, ry0, rx1, ry1 = box(red)
            dx0, dy0, dx1, dy1 = box(digit)
            if rx1 >= dx0 and dx1 >= rx0 and ry1 >= dy0 and dy1 >= ry0:
                fail(f"{name}: the cross ({rx0}..{rx1}) runs over the digit ({dx0}..{dx1})")
        if letter in "RSTVW":
            first, second = pixels(img, is_first_face), pixels(img, is_second_face)
            faces[letter] = (len(first), len(second))
            if len(first) < 100 or len(second) < 100:
                fail(f"{name}: faces of {len(first)} and {len(second)} px, too small to see")
                continue
            fx = sum(p[0] for p in first) / len(first)
            fy = sum(p[1] for p in first) / len(first)
            sx = sum(p[0] for p in second) / len(second)
            sy = sum(p[1] for p in second) / len(second)
            if not (fx < sx - 4 or fy < sy - 4):
                fail(f"{name}: the orange face (first character) is not left of or above the blue")
    # the same faces on every two-character symbol, and the cross of T leaves them whole
    if len(faces) == 5:
        sizes = [n for pair in faces.values() for n in pair]
        if max(sizes) > 1.4 * min(sizes):
            fail(f"symbols: faces from {min(sizes)} to {max(sizes)} px, want one size")
        if faces["T"][0] < 0.85 * faces["S"][0] or faces["T"][1] < 0.85 * faces["S"][1]:
            fail("T.bmp: its cross hides the faces")


def check_quiet(res, name, size, areas):
    img = read_bmp(os.path.join(res, name))
    if (img.w, img.h) != size:
        fail(f"{name} is {img.w}x{img.h}, want {size[0]}x{size[1]}")
        return
    for x0, y0, x1, y1 in areas:
        colours = {img.px(x, y) for y in range(y0, min(y1, img.h)) for x in range(x0, min(x1, img.w))}
        if len(colours) != 1:
            fail(f"{name}: the quiet area {x0}-{x1} x {y0}-{y1} holds {len(colours)} colours")


# --------------------------------------------------------------------------- 2x pictures

def check_double(res, base, one=None, alpha=False):
    """name@2x.png: twice the size of the 1x picture, the same see-through rule
    (white for a BMP, a one-bit alpha for a see-through GIF, none for a button),
    and the same drawing: shrunk back by 2 it matches the 1x file."""
    path = os.path.join(res, f"{base}@2x.png")
    if not os.path.exists(path):
        fail(f"{base}@2x.png is missing")
        return None
    big = read_png(path)
    if (big.alpha is not None) != alpha:
        fail(f"{base}@2x.png: {'no ' if alpha else ''}alpha channel, want {'one' if alpha else 'none'}")
    if alpha and big.alpha and any(a not in (0, 255) for row in big.alpha for a in row):
        fail(f"{base}@2x.png: soft alpha, want see-through or opaque only")
    if one is None:
        return big
    if (big.w, big.h) != (2 * one.w, 2 * one.h):
        fail(f"{base}@2x.png is {big.w}x{big.h}, want {2 * one.w}x{2 * one.h}")
        return None
    diff = n = 0
    doubled = 0
    for y in range(0, one.h, 1):
        for x in range(one.w):
            quad = [big.px(2 * x + a, 2 * y + b) for a in (0, 1) for b in (0, 1)]
            doubled += all(q == quad[0] for q in quad) and quad[0] == one.px(x, y)
            if one.px(x, y) == WHITE and all(q == WHITE for q in quad):
                continue
            mean = [sum(q[i] for q in quad) / 4 for i in range(3)]
            diff += sum(abs(mean[i] - one.px(x, y)[i]) for i in range(3)) / 3
            n += 1
    if n and diff / n > 16:
        fail(f"{base}@2x.png does not look like {base} (mean difference {diff / n:.0f})")
    if n and doubled == one.w * one.h:
        fail(f"{base}@2x.png is {base} with its pixels doubled, not drawn at 2x")
    return big


def check_doubles(res, chars):
    for letter, (dy, _) in HOT.items():
        big = check_double(res, letter, chars[letter])
        if big and big.w == 200:
            pts = figure(big)
            if pts and (max(p[0] for p in pts) >= 180 or max(p[1] for p in pts) >= 180):
                fail(f"{letter}@2x.png: figure leaves the top-left 180x180")
            if pts and letter not in PERCHED and max(p[1] for p in pts) != 2 * (90 - dy) - 1:
                fail(f"{letter}@2x.png: feet on y={max(p[1] for p in pts) + 1}, want {2 * (90 - dy)}")
    for name in [f"fa{s:02d}" for s in range(12)] + list("MNOPQRSTUVWXYZ") + ["accueil", "final"]:
        check_double(res, name, read_bmp(os.path.join(res, f"{name}.bmp")))
    if os.path.exists(os.path.join(res, "fa04@2x.png")):
        check_piece(res, [None] * 4 + [read_png(os.path.join(res, "fa04@2x.png"))], 2, "@2x.png")
    for name in ("oui", "non"):
        big = check_double(res, name, alpha=True)
        if big and (big.w, big.h) != (64, 64):
            fail(f"{name}@2x.png is {big.w}x{big.h}, want 64x64")
        if big:
            check_margin(big, f"{name}@2x.png", 2)
    for name in ("suite", "stop", "verifier"):
        big = check_double(res, name)
        if big and (big.w, big.h) != (128, 120):
            fail(f"{name}@2x.png is {big.w}x{big.h}, want 128x120")
    big = check_double(res, "ampoule")
    if big and (big.w, big.h) != (88, 120):
        fail(f"ampoule@2x.png is {big.w}x{big.h}, want 88x120")
    big = check_double(res, "sans_son")
    if big and (big.w, big.h) != (56, 44):
        fail(f"sans_son@2x.png is {big.w}x{big.h}, want 56x44")


def check_margin(img, name, margin):
    inked = [(x, y) for y in range(img.h) for x in range(img.w) if img.alpha[y][x]]
    if not inked:
        fail(f"{name} is empty")
        return
    x0, y0, x1, y1 = box(inked)
    if x0 < margin or y0 < margin or x1 >= img.w - margin or y1 >= img.h - margin:
        fail(f"{name}: mark at {x0},{y0}-{x1},{y1}, want {margin} px clear of the edge")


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
    check_doubles(res, chars)
    for e in errors:
        print("check-pictures:", e, file=sys.stderr)
    if errors:
        return 1
    print("check-pictures: all pictures keep the rules")
    return 0


if __name__ == "__main__":
    sys.exit(main())
