#!/usr/bin/python3
"""Checks tavix-export's drawing of outline fonts against an independent
rendering: FreeType's Python binding (Debian's python3-freetype) draws the
same text in monochrome, placed by the rules the README states, and the
two patterns are compared column by column.

Usage: outline_reference.py TAVIX_EXPORT
Each case runs  tavix-export --text TEXT --font FONT --size N --syntax bin
and reads the raw stream back: 16 rows of W/8 bytes, leftmost dot in bit 7.
"""
import subprocess
import sys

import freetype

ROWS = 16
IPA_GOTHIC = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"
MISAKI_GOTHIC = "/usr/share/fonts/truetype/misaki/misaki_gothic.ttf"

CASES = [
    # font, size, spacing, text
    (IPA_GOTHIC, 16, 0, "Tavix gjpqy ようこそ 漢字"),
    (IPA_GOTHIC, 12, 0, "Hello, World! 0123"),
    (IPA_GOTHIC, 12, 2, "あいうえお ABC"),
    (IPA_GOTHIC, 8, 0, "small text 小さい"),
    (IPA_GOTHIC, 6, 1, "tiny 6px"),
    (MISAKI_GOTHIC, 8, 0, "美咲フォント Misaki"),
    (MISAKI_GOTHIC, 16, 0, "Aあ"),
    # Two lines: the second is the first moved down exactly 8 rows.
    (MISAKI_GOTHIC, 8, 0, "美咲\nGothic 8"),
    (IPA_GOTHIC, 7, 1, "LED\nsign"),
]
LINE_ROWS = 8


def expected(font_path, size, spacing, text):
    """The rows ('X' lit) of the text as FreeType draws it."""
    face = freetype.Face(font_path)
    face.set_pixel_sizes(0, size)
    # The cell: the ascender and descender in whole rows, the descender
    # shortened so that the cell is no taller than the size.
    ascent = min(-(-face.size.ascender // 64), size)
    descent = min(-(face.size.descender // 64), size - ascent)
    lines = text.split("\n")
    dots = set()
    widest = 0
    for index, line in enumerate(lines):
        top = index * LINE_ROWS if len(lines) > 1 else (ROWS - (ascent + descent)) // 2
        baseline = top + ascent
        pen = 0
        end = 0
        for ch in line:
            face.load_char(ch, freetype.FT_LOAD_RENDER | freetype.FT_LOAD_TARGET_MONO)
            glyph = face.glyph
            bitmap = glyph.bitmap
            for y in range(bitmap.rows):
                for x in range(bitmap.width):
                    if bitmap.buffer[y * bitmap.pitch + x // 8] & (0x80 >> (x % 8)):
                        dots.add((pen + glyph.bitmap_left + x, baseline - glyph.bitmap_top + y))
            end = pen + (glyph.advance.x >> 6)
            pen = end + spacing
        widest = max(widest, end)
    width = max(8, (widest + 7) // 8 * 8)
    return [
        "".join("X" if (c, r) in dots else "." for c in range(width))
        for r in range(ROWS)
    ]


def exported(program, font_path, size, spacing, text):
    result = subprocess.run(
        [program, "--text", text, "--font", font_path, "--size", str(size),
         "--spacing", str(spacing), "--syntax", "bin"],
        capture_output=True, check=True)
    stream = result.stdout
    per_row = len(stream) // ROWS
    return [
        "".join("X" if stream[r * per_row + c // 8] & (0x80 >> (c % 8)) else "."
                for c in range(per_row * 8))
        for r in range(ROWS)
    ]


def columns(rows):
    return ["".join(row[c] for row in rows) for c in range(len(rows[0]))]


def main():
    program = sys.argv[1]
    failures = 0
    for font_path, size, spacing, text in CASES:
        want = columns(expected(font_path, size, spacing, text))
        got = columns(exported(program, font_path, size, spacing, text))
        label = "%s at %d px, spacing %d, %r" % (font_path.rsplit("/", 1)[-1], size, spacing, text)
        if len(want) != len(got):
            print("FAIL %s: %d columns, FreeType gives %d" % (label, len(got), len(want)))
            failures += 1
            continue
        wrong = [c for c in range(len(want)) if want[c] != got[c]]
        if wrong:
            c = wrong[0]
            print("FAIL %s: %d columns differ, first column %d (rows top down)\n  tavix    %s\n  freetype %s"
                  % (label, len(wrong), c, got[c], want[c]))
            failures += 1
        else:
            print("ok   %s: %d columns" % (label, len(want)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
