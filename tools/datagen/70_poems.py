"""Poem lines: data/古诗.txt.

One sentence or couplet per entry ("床前明月光，疑是地上霜。") from npm
chinese-poetry: 唐诗三百首 and 千家诗 (traditional characters, converted to
simplified with Debian opencc t2s) and 宋词三百首.  Variant characters that the
conversion leaves are folded to inventory characters through Unihan's variant
fields; notes in brackets and spaces are removed; duplicates are dropped.
Entries GBK cannot hold are left out and counted.
"""

import re

import common

VARIANT_FIELDS = ("kSimplifiedVariant", "kZVariant", "kSemanticVariant",
                  "kSpecializedSemanticVariant")
# Editors' notes in brackets ("(夜月一作：月夜)"); some run over a line break.
NOTE = re.compile(r"[（(][^）)]*[）)]")
ASCII_PUNCT = str.maketrans({",": "，", "?": "？", "!": "！", ";": "；", ":": "："})
HAN = re.compile(r"[\u3400-\u9fff\uf900-\ufaff\U00020000-\U0003ffff]")


def variant_folding(inventory: set[str]) -> dict[str, str]:
    """character outside the inventory -> an inventory character it is a variant of."""
    fold = {}
    for field in VARIANT_FIELDS:
        for ch, value in sorted(common.unihan(field).items()):
            if ch in inventory or ch in fold:
                continue
            for item in value.split():
                target = chr(int(item.split("<")[0][2:], 16))
                if target in inventory:
                    fold[ch] = target
                    break
    return fold


def paragraphs_of(node) -> list[str]:
    out = []
    if isinstance(node, dict):
        if isinstance(node.get("paragraphs"), list):
            out += [p for p in node["paragraphs"] if isinstance(p, str)]
        for key in ("content",):
            if key in node:
                out += paragraphs_of(node[key])
    elif isinstance(node, list):
        for x in node:
            out += paragraphs_of(x)
    return out


def run(ctx: common.Context) -> None:
    dist = common.npm_package("chinese-poetry") / "dist"
    traditional = []
    for name in ("tangshisanbaishou.json", "qianjiashi.json"):
        traditional += paragraphs_of(common.read_json(dist / "mengxue" / name))
    simplified = common.opencc_t2s(traditional)
    songci = paragraphs_of(common.read_json(dist / "songci" / "宋词三百首.json"))
    fold = variant_folding(ctx.inventory)
    entries, seen = [], set()
    folded, not_gbk, outside = 0, 0, 0
    text = NOTE.sub("", "\n".join(simplified + songci))
    for p in text.split("\n"):
        p = p.translate(ASCII_PUNCT).replace(" ", "").replace("\u3000", "").strip()
        if not p or not HAN.search(p):
            continue
        q = "".join(fold.get(c, c) for c in p)
        folded += q != p
        if not common.gbk_ok(q):
            not_gbk += 1
            common.log("   not GBK: " + q)
            continue
        key = "".join(HAN.findall(q))   # the same line with other punctuation is a duplicate
        if key in seen:
            continue
        seen.add(key)
        outside += any(HAN.match(c) and c not in ctx.inventory for c in q)
        entries.append(q)
    common.write_gbk_crlf(common.DATA / "古诗.txt", entries, leading_empty=True)
    ctx.poems = entries
    ctx.note(f"古诗.txt: {len(entries)} lines ({len(traditional)} from 唐诗三百首 and 千家诗, "
             f"{len(songci)} from 宋词三百首, before dropping duplicates); variants folded in "
             f"{folded}; left out because GBK cannot hold them: {not_gbk}; kept lines with a "
             f"character outside the inventory: {outside}")
    ctx.add_source("chinese-poetry (npm)", common.NPM_PACKAGES["chinese-poetry"], "MIT",
                   "poem lines: data/古诗.txt (唐诗三百首, 千家诗, 宋词三百首)")
    ctx.add_source("opencc (Debian)", common.debian_version("opencc") or "?", "Apache-2.0",
                   "traditional to simplified conversion of the poem lines (data/古诗.txt)")
