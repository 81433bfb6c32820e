#!/usr/bin/python3
"""Draws the page's icons: the game's yellow 2 ball, glossy and lit from the upper left, with its
bold rounded 2 (white over a dark outline), on the field's navy. The ball keeps inside the middle
four fifths, so one picture serves as a plain and as a maskable icon.
Usage: web-icons.py OUT_DIR  (writes icon-32.png, icon-180.png, icon-192.png, icon-512.png)"""
import pathlib
import struct
import sys
import zlib

import numpy as np

SIZES = (32, 180, 192, 512)
NAVY = np.array([0x1F, 0x2A, 0x44]) / 255
YELLOW = np.array([1.0, 0.9922, 0.0])  # the 2 ball's colour in the kinds table
OUTLINE = np.array([0x3A, 0x2A, 0x10]) / 255
BALL_RADIUS = 0.38  # of the icon's side: inside a maskable icon's safe circle (0.40)
# The 2 of the balls' 5 x 7 cell face, drawn as round strokes between neighbouring cells.
TWO = ("01110", "10001", "00001", "00010", "00100", "01000", "11111")
SUPERSAMPLE = 4


def strokes(pattern):
    on = lambda x, y: 0 <= x < 5 and 0 <= y < 7 and pattern[y][x] == "1"  # noqa: E731
    segments = []
    for y in range(7):
        for x in range(5):
            if not on(x, y):
                continue
            if on(x + 1, y):
                segments.append((x, y, x + 1, y))
            if on(x, y + 1):
                segments.append((x, y, x, y + 1))
            for dx in (-1, 1):
                if on(x + dx, y + 1) and not on(x + dx, y) and not on(x, y + 1):
                    segments.append((x, y, x + dx, y + 1))
    return segments


def distance_to_strokes(px, py, segments):
    best = np.full(px.shape, np.inf)
    for ax, ay, bx, by in segments:
        dx, dy = bx - ax, by - ay
        t = np.clip(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0, 1)
        best = np.minimum(best, np.hypot(px - (ax + t * dx), py - (ay + t * dy)))
    return best


def draw(size):
    n = size * SUPERSAMPLE
    # Pixel centres in units of the icon's side, origin in the middle, y down.
    axis = (np.arange(n) + 0.5) / n - 0.5
    x, y = np.meshgrid(axis, axis)
    picture = np.broadcast_to(NAVY, (n, n, 3)).copy()

    r = np.hypot(x, y) / BALL_RADIUS
    ball = r <= 1
    # Shade lit from the upper left, a darker rim, and a soft specular spot.
    light = np.clip(1 - np.hypot(x / BALL_RADIUS + 0.35, y / BALL_RADIUS + 0.4) / 1.6, 0, 1)
    shade = 0.62 + 0.38 * light - 0.25 * np.clip((r - 0.78) / 0.22, 0, 1) ** 2
    colour = YELLOW * shade[..., None]
    spot = np.clip(1 - np.hypot(x / BALL_RADIUS + 0.38, y / BALL_RADIUS + 0.45) / 0.28, 0, 1) ** 2 * 0.8
    colour = colour + (1 - colour) * spot[..., None]
    picture[ball] = colour[ball]

    # The digit: 7 cells tall in the middle of the ball, strokes 1.1 cells thick.
    cell = BALL_RADIUS * 1.05 / 7
    gx, gy = x / cell + 2, y / cell + 3
    d = distance_to_strokes(gx, gy, strokes(TWO))
    picture[d <= 0.85] = OUTLINE
    picture[d <= 0.55] = 1.0

    # Averaging each block of samples gives the antialiased picture.
    picture = picture.reshape(size, SUPERSAMPLE, size, SUPERSAMPLE, 3).mean(axis=(1, 3))
    return np.round(np.clip(picture, 0, 1) * 255).astype(np.uint8)


def png(pixels):
    height, width, _ = pixels.shape
    rows = b"".join(b"\x00" + pixels[row].tobytes() for row in range(height))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)  # 8-bit RGB
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def main():
    out = pathlib.Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for size in SIZES:
        (out / f"icon-{size}.png").write_bytes(png(draw(size)))


if __name__ == "__main__":
    main()
