"""The idiom list: data/成语.txt.

Idioms of npm chengyu (data/1.txt) and cnchar-idiom, entries of four or more
characters without punctuation, made only of inventory characters, each once.

Ordered by use, so that a character's idiom row (the idioms holding it, in file
order) and the idiom chain's candidates start with the idioms a child meets
first: the frequency of the idiom as a word of the jieba dictionary (Debian
python3-jieba, the source of the word list's order), most used first.  An idiom
the dictionary does not hold cannot be ranked; those follow all ranked ones.
Equal frequencies, and the unranked idioms among themselves, keep dictionary
order: by the characters' first readings, then by text.
"""

import re

import common

HAN = re.compile(r"[\u4e00-\u9fff]+")


def run(ctx: common.Context) -> None:
    raw = (common.npm_package("chengyu") / "data" / "1.txt").read_text(encoding="utf-8")
    chengyu = {line.strip() for line in raw.splitlines() if line.strip()}
    lists = common.node_json_literals(common.npm_package("cnchar-idiom") / "cnchar.idiom.min.js")
    cnchar = set()
    for table in lists:
        for value in table.values():
            cnchar.update(x for x in value if not re.search(r"[a-zü:0-9]", x))
    inv = ctx.inventory
    kept, short, punct, outside = set(), 0, 0, 0
    for idiom in chengyu | cnchar:
        if not HAN.fullmatch(idiom):
            punct += 1
        elif len(idiom) < 4:
            short += 1
        elif not all(c in inv for c in idiom):
            outside += 1
        else:
            kept.add(idiom)

    use: dict[str, int] = {}
    for word, freq, _tag in ctx.jieba:
        if word in kept:
            use[word] = max(use.get(word, 0), freq)

    def key(idiom):
        return (-use.get(idiom, 0), [ctx.readings.get(c, ["~"])[0] for c in idiom], idiom)

    idioms = sorted(kept, key=key)
    common.write_gbk_crlf(common.DATA / "成语.txt", idioms, leading_empty=True)
    ctx.idioms = idioms
    ctx.note(f"成语.txt: {len(idioms)} idioms (chengyu {len(chengyu)}, cnchar-idiom {len(cnchar)}); "
             f"left out: {short} shorter than four, {punct} with punctuation or other signs, "
             f"{outside} with characters outside the inventory; 0 for GBK")
    ctx.note(f"成语.txt: {len(use)} idioms ranked by their jieba frequency "
             f"({100 * len(use) / len(idioms):.1f}%), most used first: {' '.join(idioms[:8])}; "
             f"the {len(idioms) - len(use)} the jieba dictionary lacks follow in dictionary order")
    ctx.add_source("chengyu (npm)", common.NPM_PACKAGES["chengyu"], "MIT", "idioms: data/成语.txt")
    ctx.add_source("cnchar-idiom (npm)", common.NPM_PACKAGES["cnchar-idiom"], "MIT",
                   "idioms: data/成语.txt")
    ctx.add_source("python3-jieba (Debian)", common.debian_version("python3-jieba") or "?",
                   "MIT", "idiom frequencies: the order of data/成语.txt")
