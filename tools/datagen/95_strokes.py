"""Stroke outlines and centre lines of the inventory's characters: data/strokes.dat.

Source: hanzi-writer-data 2.0.1, one JSON per character with ``strokes`` (SVG
outlines, absolute M/L/Q/C/Z in a 1024 box with y up) and ``medians`` (each
stroke's centre line as points).  The program reads one character at a time,
so the file is an index followed by one compressed record per character:

    "QJSTRK01"                          8 bytes
    count                               u32, little-endian
    count x (code point, offset, size)  u32 each, sorted by code point;
                                        offset counts from the start of the file
    records                             each in qCompress form: u32 big-endian
                                        length of the text, then a zlib stream

A record's text is UTF-8, one line per stroke in writing order:
``outline|x,y x,y ...``.  Coordinates are integers with y pointing down
(y' = 900 - y, the 1024 box's top at 0).  The outline is written with relative
SVG commands (m/l/q/c/z), whose small numbers make the file about a fifth
smaller than the absolute form.

Also writes the package's licence (data/ARPHICPL.TXT) and a credit text for
the about window (data/strokes-credit.txt).
"""

import json
import re
import struct
import zlib

import common

MAGIC = b"QJSTRK01"
ARITY = {"M": 2, "L": 2, "Q": 4, "C": 6, "Z": 0}
CREDIT = (
    "笔顺动画与笔画检查的数据来自 hanzi-writer-data 2.0.1（Make Me a Hanzi 项目），"
    "其字形源自文鼎科技（Arphic Technology）的 AR PL 字体，"
    "依 Arphic Public License 发布，许可全文见 ARPHICPL.TXT。"
)


def _flip(y: int) -> int:
    return 900 - y


def relative_outline(path: str) -> str:
    """An absolute M/L/Q/C/Z path in the y-up box as relative commands, y down."""
    tokens = re.findall(r"[A-Za-z]|-?\d+(?:\.\d+)?", path)
    out = []
    cx = cy = sx = sy = 0
    i = 0
    while i < len(tokens):
        cmd = tokens[i]
        i += 1
        if cmd not in ARITY:
            raise ValueError(f"outline command {cmd!r} in {path!r}")
        n = ARITY[cmd]
        nums = [round(float(t)) for t in tokens[i:i + n]]
        i += n
        if len(nums) != n:
            raise ValueError(f"outline ends inside {cmd}: {path!r}")
        if cmd == "Z":
            out.append("z")
            cx, cy = sx, sy
            continue
        for k in range(1, n, 2):
            nums[k] = _flip(nums[k])
        rel = [v - (cx if k % 2 == 0 else cy) for k, v in enumerate(nums)]
        out.append(cmd.lower() + " ".join(map(str, rel)).replace(" -", "-"))
        cx, cy = nums[-2], nums[-1]
        if cmd == "M":
            sx, sy = cx, cy
    return "".join(out)


def record(data: dict) -> bytes:
    strokes, medians = data["strokes"], data["medians"]
    if len(strokes) != len(medians) or not strokes:
        raise ValueError(f"{len(strokes)} outlines, {len(medians)} centre lines")
    lines = []
    for outline, median in zip(strokes, medians):
        points = " ".join(f"{round(x)},{_flip(round(y))}" for x, y in median)
        lines.append(relative_outline(outline) + "|" + points)
    text = "\n".join(lines).encode("utf-8")
    return struct.pack(">I", len(text)) + zlib.compress(text, 9)


def run(ctx: common.Context) -> None:
    pkg = common.npm_package("hanzi-writer-data")
    records = {}
    missing = []
    for ch in ctx.stroke_order:
        f = pkg / f"{ch}.json"
        if f.exists():
            records[ord(ch)] = record(common.read_json(f))
        else:
            missing.append(ch)
    codes = sorted(records)
    header = MAGIC + struct.pack("<I", len(codes))
    offset = len(header) + 12 * len(codes)
    index = bytearray()
    for code in codes:
        index += struct.pack("<III", code, offset, len(records[code]))
        offset += len(records[code])
    body = header + bytes(index) + b"".join(records[c] for c in codes)
    common.write_bytes(common.DATA / "strokes.dat", body)
    common.write_bytes(common.DATA / "ARPHICPL.TXT", (pkg / "ARPHICPL.TXT").read_bytes())
    common.write_utf8_crlf(common.DATA / "strokes-credit.txt", [CREDIT])
    ctx.note(f"strokes.dat: {len(codes)} characters, {len(body)} bytes; "
             f"no stroke data for {''.join(missing) or 'none'}")
    ctx.add_source("hanzi-writer-data (npm)", common.NPM_PACKAGES["hanzi-writer-data"],
                   "Arphic Public License (data/ARPHICPL.TXT)",
                   "stroke outlines and centre lines (data/strokes.dat)")
