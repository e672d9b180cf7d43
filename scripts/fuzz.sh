#!/usr/bin/env bash
# Builds the readers' fuzz targets with clang (libFuzzer, ASan, UBSan) and
# runs each for a bounded time from its seed corpus; any finding fails.
# - pattern_reader_fuzzer: the pattern-file reader (fuzz/corpus);
# - data_reader_fuzzer: the data-statement reader (fuzz/data-corpus);
# - picture_fuzzer: Qt's picture readers and the conversion to dots
#   (fuzz/picture-corpus: each seed is a threshold byte, a mode byte and a
#   picture), run with no display;
# - tga_decoder_fuzzer: the TGA decoder of our own (fuzz/tga-corpus);
# - png_decoder_fuzzer: the PNG decoder of our own over libpng
#   (fuzz/png-corpus: each seed is a PNG without its signature);
# - bdf_reader_fuzzer: the BDF font reader and the text drawn with what it
#   reads (fuzz/bdf-corpus);
# - pcf_reader_fuzzer: the PCF font reader, plain or gzip, and the text
#   drawn with what it reads (fuzz/pcf-corpus);
# - outline_font_fuzzer: the TrueType/OpenType reader through FreeType
#   (fuzz/outline-corpus: each seed is a pixel-size byte and a font, made
#   by fuzz/make_outline_seeds.py).
# Usage: scripts/fuzz.sh [SECONDS PER TARGET]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTAVIX_BUILD_UI=OFF -DTAVIX_FUZZ=ON
cmake --build build-fuzz -j"$(nproc)" --target pattern_reader_fuzzer data_reader_fuzzer picture_fuzzer \
  tga_decoder_fuzzer png_decoder_fuzzer bdf_reader_fuzzer pcf_reader_fuzzer outline_font_fuzzer

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# fuzz TARGET CORPUS [LIBFUZZER OPTIONS...]: one target's run from a copy
# of its seed corpus.
fuzz() {
  local target="$1" corpus="$2"
  shift 2
  mkdir -p "$work/$target"
  cp "$corpus"/* "$work/$target/"
  echo "== $target, $seconds s"
  set +e
  "./build-fuzz/fuzz/$target" -max_total_time="$seconds" -max_len=70000 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/$target-" "$@" "$work/$target" > "$work/$target.log" 2>&1
  local status=$?
  set -e
  grep -vE "^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse|RELOAD)" "$work/$target.log" | tail -n 40
  if [ "$status" -ne 0 ]; then
    echo "fuzzing $target found a fault (exit $status)" >&2
    exit 1
  fi
}

fuzz pattern_reader_fuzzer fuzz/corpus
fuzz data_reader_fuzzer fuzz/data-corpus
# A header declares up to 65535 x 65535 pixels; the decoder refuses those
# whose data the file cannot hold before it allocates their memory.
fuzz tga_decoder_fuzzer fuzz/tga-corpus -max_len=4096 -malloc_limit_mb=1024
# Likewise for PNG: a header of any size within the limits is decoded a
# row at a time, with no picture-sized buffer.
fuzz png_decoder_fuzzer fuzz/png-corpus -max_len=4096 -malloc_limit_mb=1024
fuzz bdf_reader_fuzzer fuzz/bdf-corpus
fuzz pcf_reader_fuzzer fuzz/pcf-corpus
fuzz outline_font_fuzzer fuzz/outline-corpus -max_len=4096
# Small inputs keep each run short (a header still declares any size);
# Qt's readers log every damaged picture, which only fills the log.
# A picture may rightly take up to 256 MiB, and the decoded copy and its
# conversion as much again; the sanitizer keeps freed blocks for a while,
# so the process's size grows past libFuzzer's default 2 GiB over a run
# while little is alive. The limit on one allocation still catches a
# reader that takes more than a picture may.
(unset DISPLAY WAYLAND_DISPLAY
 export QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="qt.gui.imageio*=false"
 fuzz picture_fuzzer fuzz/picture-corpus -max_len=4096 -rss_limit_mb=6144 -malloc_limit_mb=1024)
