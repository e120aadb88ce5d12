#!/usr/bin/env python3
"""Checks the colour table and that the three cell colours stay apart under colour blindness.

Lit green, wrong red and the grey cell are compared for normal vision and simulated
protanopia, deuteranopia and tritanopia (Machado, Oliveira and Fernandes 2009, severity 1,
applied to linearised sRGB). Prints a Markdown table for assets/Palette.md and exits non-zero
when the table is malformed or a pair falls below the limits.

Usage: tools/colourcheck.py [path/to/KelvaroColorsPreset.json]
"""
import json
import math
import pathlib
import sys

NAMES = ["Green", "Blue", "Aquamarine", "Violet", "Pink", "Red", "Orange", "Yellow", "Brown",
         "Gray", "Lime", "Sand", "Ocean", "Purple"]
SHADES = ["Light", "Normal", "Dark"]
CELLS = [("lit", "Green", "Normal"), ("wrong", "Red", "Normal"), ("grey", "Gray", "Light")]

# Below these a pair is too close to be told apart at a glance on a phone.
MIN_DELTA_E2000 = 15.0
MIN_CONTRAST = 1.8

MACHADO = {
    "normal": None,
    "protanopia": [[0.152286, 1.052583, -0.204868],
                   [0.114503, 0.786281, 0.099216],
                   [-0.003882, -0.048116, 1.051998]],
    "deuteranopia": [[0.367322, 0.860646, -0.227968],
                     [0.280085, 0.672501, 0.047413],
                     [-0.011820, 0.042940, 0.968881]],
    "tritanopia": [[1.255528, -0.076749, -0.178779],
                   [-0.078411, 0.930809, 0.147602],
                   [0.004733, -0.691367, 1.724200]],
}


def to_linear(c):
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def simulate(linear_rgb, matrix):
    if matrix is None:
        return linear_rgb
    return [min(1.0, max(0.0, sum(m * c for m, c in zip(row, linear_rgb)))) for row in matrix]


def luminance(linear_rgb):
    r, g, b = linear_rgb
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def to_lab(linear_rgb):
    r, g, b = linear_rgb
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883

    def f(t):
        return t ** (1 / 3) if t > 216 / 24389 else (24389 / 27 * t + 16) / 116

    fx, fy, fz = f(x), f(y), f(z)
    return 116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)


def delta_e76(lab1, lab2):
    return math.dist(lab1, lab2)


def delta_e2000(lab1, lab2):
    l1, a1, b1 = lab1
    l2, a2, b2 = lab2
    c_mean = (math.hypot(a1, b1) + math.hypot(a2, b2)) / 2
    g = 0.5 * (1 - math.sqrt(c_mean ** 7 / (c_mean ** 7 + 25 ** 7)))
    a1p, a2p = a1 * (1 + g), a2 * (1 + g)
    c1p, c2p = math.hypot(a1p, b1), math.hypot(a2p, b2)
    h1p = math.degrees(math.atan2(b1, a1p)) % 360 if c1p else 0.0
    h2p = math.degrees(math.atan2(b2, a2p)) % 360 if c2p else 0.0
    dl, dc = l2 - l1, c2p - c1p
    dh = 0.0
    if c1p * c2p:
        dh = h2p - h1p
        if dh > 180:
            dh -= 360
        elif dh < -180:
            dh += 360
    dhh = 2 * math.sqrt(c1p * c2p) * math.sin(math.radians(dh / 2))
    lp, cp = (l1 + l2) / 2, (c1p + c2p) / 2
    hp = h1p + h2p
    if c1p * c2p:
        if abs(h1p - h2p) <= 180:
            hp = (h1p + h2p) / 2
        else:
            hp = (h1p + h2p + 360) / 2 if h1p + h2p < 360 else (h1p + h2p - 360) / 2
    t = (1 - 0.17 * math.cos(math.radians(hp - 30)) + 0.24 * math.cos(math.radians(2 * hp))
         + 0.32 * math.cos(math.radians(3 * hp + 6)) - 0.20 * math.cos(math.radians(4 * hp - 63)))
    d_theta = 30 * math.exp(-(((hp - 275) / 25) ** 2))
    rc = 2 * math.sqrt(cp ** 7 / (cp ** 7 + 25 ** 7))
    sl = 1 + 0.015 * (lp - 50) ** 2 / math.sqrt(20 + (lp - 50) ** 2)
    sc = 1 + 0.045 * cp
    sh = 1 + 0.015 * cp * t
    rt = -math.sin(math.radians(2 * d_theta)) * rc
    return math.sqrt((dl / sl) ** 2 + (dc / sc) ** 2 + (dhh / sh) ** 2
                     + rt * (dc / sc) * (dhh / sh))


def contrast(y1, y2):
    hi, lo = max(y1, y2), min(y1, y2)
    return (hi + 0.05) / (lo + 0.05)


def load_table(path):
    """Returns {(name, shade): [r, g, b]} and a list of problems with the table's layout."""
    problems = []
    presets = json.loads(pathlib.Path(path).read_text(encoding="utf-8")).get("_presets", [])
    expected = [(n, s) for n in NAMES for s in SHADES]
    found = [(p.get("ColorName"), p.get("ColorShade")) for p in presets]
    if found != expected:
        problems.append(f"entries are {len(found)}, expected the {len(expected)} names and shades in order")
    table = {}
    for p in presets:
        key = (p.get("ColorName"), p.get("ColorShade"))
        pattern = p.get("ColorPattern", [])
        if p.get("ColorStringName") != f"{key[0]} {key[1]}":
            problems.append(f"label {p.get('ColorStringName')!r} does not match {key}")
        if len(pattern) != 4 or not all(isinstance(v, (int, float)) and 0 <= v <= 1 for v in pattern):
            problems.append(f"{key}: colour must be four numbers in 0..1")
            continue
        table[key] = pattern[:3]
    return table, problems


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    path = sys.argv[1] if len(sys.argv) > 1 else root / "assets" / "KelvaroColorsPreset.json"
    table, problems = load_table(path)
    missing = [c for c in CELLS if (c[1], c[2]) not in table]
    if missing:
        problems.append(f"cell colours missing: {missing}")
        print("\n".join(problems))
        return 1

    linear = {role: [to_linear(v) for v in table[(n, s)]] for role, n, s in CELLS}
    print("| Pair | Vision | L* a | L* b | ΔE76 | ΔE2000 | Contrast |")
    print("|---|---|---|---|---|---|---|")
    for i in range(len(CELLS)):
        for j in range(i + 1, len(CELLS)):
            a, b = CELLS[i][0], CELLS[j][0]
            for vision, matrix in MACHADO.items():
                ca, cb = simulate(linear[a], matrix), simulate(linear[b], matrix)
                la, lb = to_lab(ca), to_lab(cb)
                d76, d00 = delta_e76(la, lb), delta_e2000(la, lb)
                ratio = contrast(luminance(ca), luminance(cb))
                print(f"| {a} / {b} | {vision} | {la[0]:.1f} | {lb[0]:.1f} | {d76:.1f} | {d00:.1f} | {ratio:.2f} |")
                if d00 < MIN_DELTA_E2000 or ratio < MIN_CONTRAST:
                    problems.append(f"{a} / {b} too close for {vision}: ΔE2000 {d00:.1f}, contrast {ratio:.2f}")
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
