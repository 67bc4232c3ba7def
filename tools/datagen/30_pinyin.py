"""The pinyin dictionary: chardata/tables/pinyin.txt.

Lines "字 syllable+digit" (tone 5 = neutral, ü written "ü"), CR LF.  A
character may have several lines; the program uses only the first, so the
first line holds the character's most common reading.

Characters: every CJK unified ideograph U+4E00..U+9FFF that GBK holds and that
has a reading.  Readings, in this order: npm pinyin's character dictionary
(which lists the readings in order of use), then the Unihan fields kTGHZ2013,
kXHC1983, kMandarin and kHanyuPinlu for readings it lacks.

First reading: Unihan's kHanyuPinlu (readings counted in a corpus) leader when
it is well attested (at least 50, and at least twice the count of npm's first
reading) and listed in kTGHZ2013; otherwise npm's first reading; and the
reviewed choices in FIRST below win over both.

Order of the characters: inventory characters from the most used to the least
used, then all others by code point.  Homophone lists follow this order, so
common characters come first.
"""

import re

import common

# Reviewed first readings (character -> reading).
FIRST = {
    "著": "zhu4",    # 著作; the corpus counts of 着 are filed under 著 too
    "佛": "fo2",     # 佛教; fu2 only in 仿佛
    "罢": "ba4",     # 罢工; the corpus counts 罢 for 吧
    "禁": "jin4",    # 禁止
    "予": "yu3",     # 给予
    "糊": "hu2",     # 糊涂, 模糊
    "畜": "chu4",    # 牲畜
    "晕": "yun1",    # 头晕
    "帖": "tie3",    # 请帖
    "熬": "ao2",     # 熬夜
    "姥": "lao3",    # 姥姥
    "伽": "jia1",    # 瑜伽
    "钥": "yao4",    # 钥匙
    "叨": "dao1",    # 叨叨
    "褚": "chu3",    # the surname
    "腌": "yan1",    # 腌菜
    "馏": "liu2",    # 蒸馏
    "嬷": "ma1",     # 嬷嬷
    "唠": "lao2",    # 唠叨
    "铣": "xi3",     # 铣床
    "瘪": "bie3",    # 干瘪
    "靡": "mi3",     # 风靡, 萎靡
}

# Characters left out of the dictionary.
EXCLUDED = {
    "肀": "a radical form with no reading of its own in running text",
}

# Readings the dictionary must hold in addition to its sources.
EXTRA = {
    "嗯": ["en4"],   # its sources write only ng/n, which have no vowel to mark
    "骑": ["ji4"],   # 铁骑
    "掇": ["duo5"],  # 拾掇
}

UNIHAN_FIELDS = ("kTGHZ2013", "kXHC1983", "kMandarin", "kHanyuPinlu")

# First readings every build must give.
CHECKS = {
    "中": "zhong1", "我": "wo3", "学": "xue2", "贵": "gui4", "水": "shui3", "九": "jiu3",
    "六": "liu4", "绿": "lü4", "女": "nü3", "略": "lüe4", "的": "de5", "长": "chang2",
    "行": "xing2", "了": "le5", "和": "he2", "大": "da4", "着": "zhe5", "著": "zhu4",
}


def npm_readings() -> dict[str, list[str]]:
    src = (common.npm_package("pinyin") / "lib" / "cjs" / "pinyin.js").read_text(encoding="utf-8")
    out = {}
    for m in re.finditer(r'^dict\[0x([0-9a-fA-F]+)\] = "([^"]*)";', src, re.M):
        out[chr(int(m.group(1), 16))] = m.group(2).split(",")
    if len(out) < 20000:
        raise RuntimeError(f"pinyin.js: only {len(out)} characters")
    return out


def unihan_readings(field: str) -> dict[str, list[tuple[str, int]]]:
    """char -> [(reading in digit form, count)]; count is 0 except for kHanyuPinlu."""
    out = {}
    for ch, value in common.unihan(field).items():
        rs = []
        for item in value.split():
            count = 0
            m = re.fullmatch(r"(.*)\((\d+)\)", item)
            if m:
                item, count = m.group(1), int(m.group(2))
            if ":" in item:
                item = item.split(":", 1)[1]
            for r in item.split(","):
                d = common.to_digit(r)
                if d and d not in [x for x, _ in rs]:
                    rs.append((d, count))
        out[ch] = rs
    return out


def uniq(seq):
    seen, out = set(), []
    for x in seq:
        if x not in seen:
            seen.add(x)
            out.append(x)
    return out


def run(ctx: common.Context) -> None:
    npm = npm_readings()
    uni = {f: unihan_readings(f) for f in UNIHAN_FIELDS}
    pinlu = uni["kHanyuPinlu"]
    chars = [chr(i) for i in range(0x4E00, 0xA000)
             if common.gbk_ok(chr(i)) and chr(i) not in EXCLUDED]
    readings: dict[str, list[str]] = {}
    pinlu_firsts = []
    for ch in chars:
        first_npm = [d for d in (common.to_digit(r) for r in npm.get(ch, [])) if d]
        rs = list(first_npm)
        for f in UNIHAN_FIELDS:
            rs += [d for d, _ in uni[f].get(ch, [])]
        rs += EXTRA.get(ch, [])
        rs = uniq(rs)
        if not rs:
            continue
        first = rs[0]
        counts = dict(pinlu.get(ch, []))
        if counts:
            leader = max(pinlu[ch], key=lambda x: x[1])[0]
            tghz = [d for d, _ in uni["kTGHZ2013"].get(ch, [])]
            if (leader != first and counts[leader] >= 50
                    and counts[leader] >= 2 * counts.get(first, 0) and leader in tghz):
                first = leader
                pinlu_firsts.append(ch)
        if ch in FIRST:
            if FIRST[ch] not in rs:
                raise RuntimeError(f"{ch}: reviewed reading {FIRST[ch]} not in {rs}")
            first = FIRST[ch]
        readings[ch] = uniq([first] + rs)
    ctx.readings = readings

    for ch, want in CHECKS.items():
        if readings[ch][0] != want:
            raise RuntimeError(f"first reading of {ch}: {readings[ch][0]}, want {want}")
    if len(readings["大"]) != 3:
        raise RuntimeError(f"大 has readings {readings['大']}")
    missing = [c for c in ctx.stroke_order if c not in readings and c not in EXCLUDED]
    if missing:
        raise RuntimeError(f"inventory characters without reading: {''.join(missing)}")
    ctx.pinyin_firsts_from_pinlu = pinlu_firsts

    ctx.note(f"pinyin: first reading from kHanyuPinlu for {len(pinlu_firsts)} characters: "
             f"{''.join(pinlu_firsts)}")
    ctx.note(f"pinyin: reviewed first readings: "
             + " ".join(f"{c} {r}" for c, r in FIRST.items()))
    ctx.add_source("Unihan (Debian unicode-data)", common.debian_version("unicode-data") or "?",
                   "Unicode License (notice below)",
                   "readings kHanyuPinlu, kTGHZ2013, kXHC1983, kMandarin (chardata/tables/pinyin.txt); "
                   "variant fields (folding variants in data/古诗.txt)")
    write_table(ctx)


def write_table(ctx: common.Context) -> None:
    """Write the table (also called again by a later step that adds readings)."""
    readings = ctx.readings
    order = [c for c in reversed(ctx.frequency_order) if c in readings]
    inv = set(order)
    order += sorted(c for c in readings if c not in inv)
    lines = [f"{c} {r}" for c in order for r in readings[c]]
    for line in lines:
        if not re.fullmatch(r". [a-uw-zü]*[aoeiuü][a-uw-zü]*[1-5]", line):
            raise RuntimeError(f"bad dictionary line {line!r}")
    common.write_utf8_crlf(common.TABLES / "pinyin.txt", lines)
    ctx.note(f"pinyin.txt: {len(lines)} lines, {len(readings)} characters")
