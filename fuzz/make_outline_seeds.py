#!/usr/bin/python3
"""Writes the outline fuzzer's seeds into fuzz/outline-corpus: a TrueType
font small enough to mutate (one square glyph for "A", a blank one for
" "), the same as the one face of a collection, and each of them after the
fuzzer's first byte, the pixel size. The bytes are laid out here by hand
from the OpenType tables' layouts, so no font tool is needed."""
import os
import struct

UNITS = 16


def square():
    # One contour, 4 on-curve points: (2,0) (14,0) (14,12) (2,12).
    points = [(2, 0), (14, 0), (14, 12), (2, 12)]
    body = struct.pack(">hhhhh", 1, 2, 0, 14, 12)
    body += struct.pack(">H", 3) + struct.pack(">H", 0)  # end point, no instructions
    body += bytes([1] * 4)  # flags: on curve, 16-bit deltas
    x = y = 0
    xs = ys = b""
    for px, py in points:
        xs += struct.pack(">h", px - x)
        ys += struct.pack(">h", py - y)
        x, y = px, py
    data = body + xs + ys
    return data + b"\0" * (-len(data) % 4)


def cmap():
    # Format 4: "A" to glyph 1, " " to glyph 2, the closing 0xFFFF segment.
    segments = [(0x20, 0x20, 2 - 0x20), (0x41, 0x41, 1 - 0x41), (0xFFFF, 0xFFFF, 1)]
    count = len(segments)
    sub = struct.pack(">HHHHHHH", 4, 16 + 8 * count, 0, 2 * count, 4, 1, 2 * count - 4)
    sub += b"".join(struct.pack(">H", end) for _, end, _ in segments) + b"\0\0"
    sub += b"".join(struct.pack(">H", start) for start, _, _ in segments)
    sub += b"".join(struct.pack(">h", delta) for _, _, delta in segments)
    sub += b"\0\0" * count
    return struct.pack(">HHHHI", 0, 1, 3, 1, 12) + sub


def tables():
    glyph = square()
    glyf = glyph
    loca = struct.pack(">HHHH", 0, 0, len(glyph) // 2, len(glyph) // 2)
    head = struct.pack(">IIIIHHqqhhhhHHhhh", 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0, UNITS,
                       0, 0, 0, -4, 16, 14, 0, 8, 2, 0, 0)
    hhea = struct.pack(">IhhhHhhhhhhhhhhhH", 0x00010000, 13, -3, 0, 16, 0, 0, 14, 1, 0, 0,
                       0, 0, 0, 0, 0, 3)
    hmtx = struct.pack(">HhHhHh", 16, 0, 16, 2, 8, 0)
    maxp = struct.pack(">IHHHHHHHHHHHHHH", 0x00010000, 3, 4, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0)
    return {b"cmap": cmap(), b"glyf": glyf, b"head": head, b"hhea": hhea, b"hmtx": hmtx,
            b"loca": loca, b"maxp": maxp}


def font(start=0):
    """The font's bytes when its offset table lies at start in its file."""
    entries = sorted(tables().items())
    directory = struct.pack(">IHHHH", 0x00010000, len(entries), 64, 2, len(entries) * 16 - 64)
    offset = start + 12 + 16 * len(entries)
    records = b""
    data = b""
    for tag, table in entries:
        padded = table + b"\0" * (-len(table) % 4)
        records += tag + struct.pack(">III", 0, offset + len(data), len(table))
        data += padded
    return directory + records + data


def collection():
    header = b"ttcf" + struct.pack(">III", 0x00010000, 1, 16)
    return header + font(len(header))


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "outline-corpus")
    os.makedirs(folder, exist_ok=True)
    for name, size, data in [("square-16.bin", 10, font()), ("square-6.bin", 0, font()),
                             ("collection-12.bin", 6, collection())]:
        with open(os.path.join(folder, name), "wb") as out:
            out.write(bytes([size]) + data)


if __name__ == "__main__":
    main()
