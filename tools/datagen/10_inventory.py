"""The character inventory and the 26 stroke lists.

Source: the stroke table of cnchar 1.0.4 (lib/cnchar.js, array _charstr):
group k holds the characters of k strokes.  Its 7-stroke group has one
character more than the program's list: 佧, the least used of them, is left
out.  Writes chardata/tables/strokes.txt: line k-1 holds the characters of
k strokes in stored order, without separators.
"""

import re

import common

DROPPED = {7: "佧"}

# strokes -> (size, first four, last three) of the program's lists.
EXPECTED = {
    1: (2, "一乙", ""), 2: (24, "丁七乃乜", "厂厶又"), 3: (61, "万丈三上", "门飞马"),
    4: (151, "不与丐丑", "乍乎乏"), 5: (190, "乐仔仕他", "驭鸟龙"),
    6: (348, "丞丢乒乓", "驯驰齐"), 7: (531, "两严串丽", "鸡麦龟"),
    8: (676, "丧乖乳事", "鸣黾齿"), 9: (754, "临举亭亮", "鸦鸨鸩"),
    10: (733, "乘亳俯俱", "鸲鸳鸵"), 11: (698, "龛鸶龀乾", "麻黄龚"),
    12: (639, "亵傅傈傍", "黹鼋鼎"), 13: (522, "催傺傻像", "鼠龃龄"),
    14: (395, "龅龆僖僚", "麽鼐鼻"), 15: (310, "龇龈僵僻", "鹤麾黎"),
    16: (258, "齑龉龊儒", "黉黔默"), 17: (172, "鼽儡嚅嚎", "鼢鼾龋"),
    18: (71, "龌龠冁嚣", "鳐鹭鹰"), 19: (79, "黝黟黠鼬", "鹱麒麓"),
    20: (41, "麴黢黼鼗", "鳜鳝鳞"), 21: (26, "鳟黥黧黩", "霹颦髓"),
    22: (15, "鳢麝黯鼙", "躐躔镶"), 23: (14, "霾饔饕髑", "趱躜颧"),
    24: (12, "鬟鼷鼹齄", "襻躞鑫"), 25: (6, "鬣馕囔戆", "戆攮纛"),
    26: (2, "蠼爨", ""),
}
TOTAL = 6730


def read_stroke_table() -> list[str]:
    src = (common.npm_package("cnchar") / "lib" / "cnchar.js").read_text(encoding="utf-8")
    m = re.search(r"_charstr\s*=\s*new Array\((.*?)\);", src, re.S)
    if not m:
        raise RuntimeError("cnchar.js: _charstr not found")
    groups = re.findall(r'"([^"]*)"', m.group(1))
    if len(groups) != 27 or groups[0] != "":
        raise RuntimeError(f"cnchar.js: {len(groups)} stroke groups")
    return groups[1:]


def run(ctx: common.Context) -> None:
    groups = read_stroke_table()
    for k, ch in DROPPED.items():
        assert groups[k - 1].count(ch) == 1, ch
        groups[k - 1] = groups[k - 1].replace(ch, "")
    for k, (size, first, last) in EXPECTED.items():
        g = groups[k - 1]
        if len(g) != size or not g.startswith(first) or not g.endswith(last):
            raise RuntimeError(f"{k} strokes: {len(g)} characters {g[:4]}…{g[-3:]}")
    order = "".join(groups)
    if len(order) != TOTAL or len(set(order)) != TOTAL:
        raise RuntimeError(f"inventory: {len(order)} characters, {len(set(order))} distinct")
    bad = [c for c in order if not common.gbk_ok(c)]
    if bad:
        raise RuntimeError(f"inventory characters outside GBK: {''.join(bad)}")
    common.write_utf8_crlf(common.TABLES / "strokes.txt", groups)
    ctx.stroke_groups = groups
    ctx.stroke_order = order          # the inventory in stroke-table order
    ctx.inventory = set(order)
    ctx.note(f"inventory: {TOTAL} characters in 26 stroke lists (dropped {''.join(DROPPED.values())})")
    ctx.add_source("cnchar", common.NPM_PACKAGES["cnchar"], "MIT",
                   "stroke lists and the character inventory (chardata/tables/strokes.txt; "
                   "the set of characters of data/pxcp.txt)")
