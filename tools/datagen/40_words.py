"""The word list: data/2.txt.

Words of the jieba dictionary (Debian python3-jieba) of 2 to 4 characters with
a frequency of at least MIN_FREQ, made only of inventory characters and
attested in a phrase dictionary (npm pinyin's phrases or CC-CEDICT).  Names
(tags nr, ns, nt, nz: people, places, bodies, other proper nouns) are kept
only when well known (长城, 黄河, 孔子).  Most used words first: the dictation takes the first
word that holds a character, so that word should be an everyday one.
"""

import common
import phrases

MIN_FREQ = 20
NAME_TAGS = {"nr", "ns", "nt", "nz"}
MIN_NAME_FREQ = 1000


def run(ctx: common.Context) -> None:
    phrases.load(ctx)
    attested = ctx.phrases["pinyin"].keys() | ctx.phrases["cc-cedict"].keys()
    inv = ctx.inventory
    best: dict[str, tuple[int, str]] = {}
    dropped = dict(names=0, unattested=0, outside=0)
    for word, freq, tag in ctx.jieba:
        if not 2 <= len(word) <= 4 or freq < MIN_FREQ:
            continue
        if not all(c in inv for c in word):
            dropped["outside"] += 1
            continue
        if word not in attested:
            dropped["unattested"] += 1
            continue
        if tag in NAME_TAGS and freq < MIN_NAME_FREQ:
            dropped["names"] += 1
            continue
        if word not in best or best[word][0] < freq:
            best[word] = (freq, tag)
    words = sorted(best, key=lambda w: (-best[w][0], w))
    common.write_gbk_crlf(common.DATA / "2.txt", words, leading_empty=True)
    ctx.words = words
    ctx.word_freq = {w: best[w][0] for w in words}
    ctx.note(f"2.txt: {len(words)} words; left out: {dropped['outside']} with characters "
             f"outside the inventory, {dropped['unattested']} not in a phrase dictionary, "
             f"{dropped['names']} names; 0 for GBK (the inventory is all GBK)")
    ctx.add_source("CC-CEDICT (npm cc-cedict)", common.NPM_PACKAGES["cc-cedict"],
                   "CC BY-SA 4.0 (the dictionary data; the package's code is MIT)",
                   "phrase attestation for data/2.txt; phrase readings "
                   "for the example words of chardata/tables/polyphones.txt", notice="cedict")
    ctx.add_source("pinyin (npm)", common.NPM_PACKAGES["pinyin"], "MIT",
                   "readings of characters (chardata/tables/pinyin.txt) and of phrases "
                   "(data/2.txt attestation, chardata/tables/polyphones.txt example words)")
