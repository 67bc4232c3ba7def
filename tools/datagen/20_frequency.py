"""The frequency order of the inventory: data/pxcp.txt.

A character's use is counted over the jieba dictionary (Debian python3-jieba):
the sum, over all its entries (single characters included), of the entry's
frequency times the number of times the character occurs in it.  Characters
are sorted by that count, least used first; equal counts keep the stroke-list
order.  Line i is the character of number i, "|" and the count.
"""

from collections import Counter

import common


def read_jieba() -> list[tuple[str, int, str]]:
    entries = []
    with open(common.JIEBA_DICT, encoding="utf-8") as fh:
        for line in fh:
            parts = line.split()
            if len(parts) < 2:
                continue
            word, freq = parts[0], int(parts[1])
            tag = parts[2] if len(parts) > 2 else ""
            entries.append((word, freq, tag))
    return entries


def run(ctx: common.Context) -> None:
    ctx.jieba = read_jieba()
    use = Counter()
    for word, freq, _tag in ctx.jieba:
        for ch in word:
            use[ch] += freq
    position = {c: i for i, c in enumerate(ctx.stroke_order)}
    ranked = sorted(ctx.stroke_order, key=lambda c: (use[c], position[c]))
    # The lines are separated, not ended, by CR LF: the frequency browser starts its
    # first list at the file's last piece, which must be the most used character.
    common.write_gbk_crlf(common.DATA / "pxcp.txt", [f"{c}|{use[c]}" for c in ranked],
                          final_break=False)
    ctx.frequency_order = ranked                      # least used first
    ctx.char_use = use
    unused = sum(1 for c in ranked if use[c] == 0)
    ctx.note(f"pxcp.txt: 6730 lines; most used first: {''.join(reversed(ranked[-20:]))}; "
             f"{unused} characters never used")
    ctx.add_source("python3-jieba (Debian)", common.debian_version("python3-jieba") or "?",
                   "MIT", "word frequencies: data/pxcp.txt (frequency order), data/2.txt (words)")
