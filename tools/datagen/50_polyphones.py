"""The polyphone table: chardata/tables/polyphones.txt.

196 lines "[字](reading reading){word word}" in a fixed character order.  The
n-th word shows the n-th reading and holds the character.  Eleven lines have
three readings and are given in full below, with those of 大 and 长.

The first word of every line is the first word of data/2.txt that holds the
character (the word the dictation speaks and the sheets hint with), so what is
shown, heard and hinted agree: the program speaks the reading whose example is
the context word.  That word reads the character in its first reading where
any word does; the line starts with the reading the word has.

For the others the two readings are the character's first reading in the
pinyin dictionary and its other reading best attested in words; the second
word is the word a child knows best (wordorder.py's measure, CC-CEDICT's proper
nouns left out) that holds the character and that all phrase sources knowing
it (npm pinyin, cnchar-poly, CC-CEDICT; at least two of them) read with that
reading there.  REVIEWED and FIXED give the other readings' words where the
sources are wanting: names, rare words, or a second reading less useful than
another.  Their first word gives way to 2.txt's, and stands only for a reading
2.txt's word does not have (好啦 for la, when 啦 is named by 呼啦, lā).
"""

import common
import phrases

ORDER = ("大中行发会分长相数重空度可得过教正单场量落干说角难结调当骨号片解应种和处系亲间倒"
         "曲强服着散假校横差看切委没绿称将提冲劲折背奇藏省露纪脉炮识蒙把阿还卡薄弄划供的模累"
         "塞载丧创鲜轴更纤汗喷宁几杆冠答宿奔给伯与缝迫都扎喝择欠臂淋笼秘畜削帖晕挨哄壳什脏晃"
         "勒胖涨咽骑埋靡禅爪煞堡拓刨仆稍颈啦柏扁坊豁擂粘剥吁稽澄辟遂咧泊刹凿贾悄肖佣吓轧馏翘"
         "尉嚼蔓葛厦绰匙栅咖扒攒泌撇烙苔蹊藉蚌茄拗撮囤曝眯俩吭伺簸缪逮掇娜骠")

FIXED = [
    "[大](dà dài){大人 大夫}",
    "[长](cháng zhǎng){长短 长大}",
    "[着](zhe zhuó zháo){好着呢 着装 着火}",
    "[差](chā chà chāi){落差 成绩差 差遣}",
    "[折](shé zhé zhē){折本生意 折戟沉沙 折腾}",
    "[蒙](méng mēng měng){蒙面 蒙骗 蒙古族}",
    "[薄](bó báo bò){尖嘴薄舌 略备薄酒 薄荷}",
    "[的](de dí dì){美丽的 的确 众矢之的}",
    "[累](léi lěi lèi){果实累累 日积月累 劳累}",
    "[塞](sài sāi sè){要塞 堵塞漏洞 茅塞顿开}",
    "[宿](xiù sù xiǔ){星宿 安排食宿 住两宿}",
    "[帖](tiē tiě tiè){俯首帖耳 请帖 碑帖}",
    "[咽](yān yàn yè){咽喉 狼吞虎咽 哽咽}",
]

# Reviewed lines: character -> ((reading, word), (reading, word)), digit form.
REVIEWED: dict[str, tuple[tuple[str, str], tuple[str, str]]] = {
    "相": (("xiang1", "互相"), ("xiang4", "照相")),
    "数": (("shu4", "数学"), ("shu3", "数不清")),
    "空": (("kong1", "天空"), ("kong4", "空白")),
    "落": (("luo4", "落后"), ("lao4", "落枕")),
    "干": (("gan4", "干活"), ("gan1", "干净")),
    "号": (("hao4", "号码"), ("hao2", "呼号")),
    "倒": (("dao3", "打倒"), ("dao4", "倒水")),
    "横": (("heng2", "横线"), ("heng4", "蛮横")),
    "将": (("jiang1", "将来"), ("jiang4", "大将")),
    "省": (("sheng3", "节省"), ("xing3", "反省")),
    "脉": (("mai4", "山脉"), ("mo4", "含情脉脉")),
    "把": (("ba3", "把握"), ("ba4", "刀把")),
    "阿": (("a1", "阿姨"), ("e1", "阿胶")),
    "载": (("zai3", "记载"), ("zai4", "装载")),
    "宁": (("ning2", "安宁"), ("ning4", "宁愿")),
    "杆": (("gan1", "旗杆"), ("gan3", "笔杆")),
    "冠": (("guan1", "鸡冠"), ("guan4", "冠军")),
    "喝": (("he1", "喝水"), ("he4", "喝彩")),
    "淋": (("lin2", "淋雨"), ("lin4", "过淋")),
    "削": (("xue1", "剥削"), ("xiao1", "削皮")),
    "泊": (("bo2", "停泊"), ("po1", "湖泊")),
    "坊": (("fang1", "牌坊"), ("fang2", "磨坊")),
    "弄": (("nong4", "摆弄"), ("long4", "弄堂")),
    "什": (("shen2", "什么"), ("shi2", "什锦")),
    "颈": (("jing3", "长颈鹿"), ("geng3", "脖颈")),
    "过": (("guo4", "通过"), ("guo5", "去过")),
    "得": (("de5", "觉得"), ("de2", "得到")),
    "还": (("hai2", "还是"), ("huan2", "还给")),
    "种": (("zhong3", "种子"), ("zhong4", "种树")),
    "教": (("jiao4", "教师"), ("jiao1", "教书")),
    "正": (("zheng4", "正确"), ("zheng1", "正月")),
    "说": (("shuo1", "说话"), ("shui4", "游说")),
    "系": (("xi4", "关系"), ("ji4", "系鞋带")),
    "服": (("fu2", "衣服"), ("fu4", "一服药")),
    "委": (("wei3", "委员"), ("wei1", "虚与委蛇")),
    "绿": (("lü4", "绿色"), ("lu4", "绿林好汉")),
    "藏": (("cang2", "收藏"), ("zang4", "宝藏")),
    "纪": (("ji4", "纪念"), ("ji3", "姓纪")),
    "鲜": (("xian1", "新鲜"), ("xian3", "鲜为人知")),
    "伯": (("bo2", "伯父"), ("bai3", "大伯子")),
    "择": (("ze2", "选择"), ("zhai2", "择菜")),
    "欠": (("qian4", "欠账"), ("qian5", "哈欠")),
    "秘": (("mi4", "秘密"), ("bi4", "秘鲁")),
    "挨": (("ai1", "挨着"), ("ai2", "挨打")),
    "脏": (("zang1", "肮脏"), ("zang4", "心脏")),
    "勒": (("le4", "勒令"), ("lei1", "勒紧")),
    "胖": (("pang4", "胖子"), ("pan2", "心广体胖")),
    "涨": (("zhang3", "涨价"), ("zhang4", "头昏脑涨")),
    "骑": (("qi2", "骑马"), ("ji4", "铁骑")),
    "靡": (("mi3", "风靡"), ("mi2", "奢靡")),
    "堡": (("bao3", "城堡"), ("bu3", "堡子")),
    "刨": (("pao2", "刨根问底"), ("bao4", "刨子")),
    "啦": (("la5", "好啦"), ("la1", "啦啦队")),
    "柏": (("bai3", "松柏"), ("bo2", "柏林")),
    "粘": (("nian2", "粘液"), ("zhan1", "粘贴")),
    "稽": (("ji1", "滑稽"), ("qi3", "稽首")),
    "澄": (("cheng2", "澄清"), ("deng4", "澄沙")),
    "遂": (("sui4", "遂心"), ("sui2", "半身不遂")),
    "凿": (("zao2", "凿子"), ("zuo4", "确凿")),
    "贾": (("jia3", "姓贾"), ("gu3", "商贾")),
    "肖": (("xiao4", "肖像"), ("xiao1", "姓肖")),
    "轧": (("ya4", "轧马路"), ("zha2", "轧钢")),
    "馏": (("liu2", "蒸馏"), ("liu4", "馏馒头")),
    "翘": (("qiao2", "翘首"), ("qiao4", "翘尾巴")),
    "尉": (("wei4", "上尉"), ("yu4", "尉迟")),
    "蔓": (("man4", "蔓延"), ("wan4", "瓜蔓")),
    "葛": (("ge2", "葛藤"), ("ge3", "诸葛")),
    "厦": (("sha4", "大厦"), ("xia4", "厦门")),
    "绰": (("chuo4", "绰号"), ("chao1", "绰起")),
    "栅": (("zha4", "栅栏"), ("shan1", "栅极")),
    "咖": (("ka1", "咖啡"), ("ga1", "咖喱")),
    "扒": (("ba1", "扒开"), ("pa2", "扒手")),
    "泌": (("mi4", "分泌"), ("bi4", "泌阳")),
    "烙": (("lao4", "烙饼"), ("luo4", "炮烙")),
    "蹊": (("xi1", "蹊径"), ("qi1", "蹊跷")),
    "蚌": (("bang4", "河蚌"), ("beng4", "蚌埠")),
    "拗": (("ao4", "拗口"), ("niu4", "执拗")),
    "撮": (("cuo1", "撮合"), ("zuo3", "一撮毛")),
    "囤": (("dun4", "粮囤"), ("tun2", "囤积")),
    "曝": (("pu4", "一曝十寒"), ("bao4", "曝光")),
    "眯": (("mi1", "眯眼"), ("mi2", "眯了眼")),
    "俩": (("lia3", "咱俩"), ("liang3", "伎俩")),
    "吭": (("hang2", "引吭高歌"), ("keng1", "吭声")),
    "缪": (("mou2", "未雨绸缪"), ("miu4", "纰缪")),
    "逮": (("dai4", "逮捕"), ("dai3", "逮老鼠")),
    "掇": (("duo1", "掇拾"), ("duo5", "拾掇")),
    "娜": (("na4", "安娜"), ("nuo2", "婀娜")),
    "骠": (("piao4", "骠勇"), ("biao1", "黄骠马")),
}


def word_readings(ctx, word: str, pos: int) -> tuple[set, int]:
    """Readings the sources give to word[pos], and how many sources know the word."""
    seen, n = set(), 0
    for table in ctx.phrases.values():
        rs = table.get(word)
        if rs is not None:
            n += 1
            seen.add(rs[pos])
    return seen, n


def candidates(ctx, ch: str) -> dict[str, list[str]]:
    """reading -> words that show it, most used first."""
    out: dict[str, list[str]] = {}
    for word in ctx.words:               # most used first
        if ch not in word or word in ctx.proper_nouns:
            continue
        agreed = None
        for pos, c in enumerate(word):
            if c != ch:
                continue
            seen, n = word_readings(ctx, word, pos)
            if n < 2 or len(seen) != 1 or None in seen:
                agreed = None
                break
            r = seen.pop()
            if agreed not in (None, r):
                agreed = None
                break
            agreed = r
        if agreed:
            out.setdefault(agreed, []).append(word)
    return out


def word_reading(ctx, word: str, ch: str) -> str | None:
    """The reading, in tone marks, the phrase sources agree on for ch in word."""
    seen = {t[word][word.index(ch)] for t in ctx.phrases.values() if word in t} - {None}
    return common.to_marks(seen.pop()) if len(seen) == 1 else None


def with_first_word(ctx, line: str) -> str:
    """line led by 2.txt's first word for its character, as the example of the
    reading that word has (moved to the front), the other readings after it."""
    ch = line[1]
    readings = line[line.index("(") + 1:line.index(")")].split(" ")
    words = line[line.index("{") + 1:line.index("}")].split(" ")
    first = ctx.first_word[ch]
    reading = word_reading(ctx, first, ch)
    if reading in readings:
        at = readings.index(reading)
    elif first in words:
        at = words.index(first)
    else:
        raise RuntimeError(f"{line}: no reading known for {ch} in {first}")
    order = [at] + [i for i in range(len(readings)) if i != at]
    words[at] = first
    return (f"[{ch}](" + " ".join(readings[i] for i in order) + "){"
            + " ".join(words[i] for i in order) + "}")


def make_line(ch: str, pairs) -> str:
    return (f"[{ch}](" + " ".join(common.to_marks(r) for r, _ in pairs) + "){"
            + " ".join(w for _, w in pairs) + "}")


def run(ctx: common.Context) -> None:
    phrases.load(ctx)
    assert len(ORDER) == 196 and len(set(ORDER)) == 196
    fixed = {line[1]: line for line in FIXED}
    lines, generated, missing = [], [], []
    measure = ctx.word_measure
    for ch in ORDER:
        if ch in fixed:
            lines.append(with_first_word(ctx, fixed[ch]))
            continue
        if ch in REVIEWED:
            lines.append(with_first_word(ctx, make_line(ch, REVIEWED[ch])))
            continue
        cands = candidates(ctx, ch)
        readings = ctx.readings[ch]
        word = ctx.first_word[ch]
        shown = word_reading(ctx, word, ch)
        lead = common.to_digit(shown) if shown else readings[0]
        others = [r for r in cands if r != lead and r in readings and set(cands[r]) - {word}]
        others.sort(key=lambda r: -sum(ctx.word_freq[w] for w in cands[r]))
        if not others:
            missing.append(f"{ch}: " + "; ".join(f"{r} {' '.join(ws[:4])}"
                                                 for r, ws in cands.items()))
            continue
        second = min(set(cands[others[0]]) - {word}, key=lambda w: (-measure.score_for(w, ch), w))
        lines.append(make_line(ch, ((lead, word), (others[0], second))))
        generated.append(ch)
    if missing:
        raise RuntimeError("polyphones without words for two readings:\n" + "\n".join(missing))
    check(ctx, lines)
    common.write_utf8_crlf(common.TABLES / "polyphones.txt", lines)
    ctx.polyphones = lines
    ctx.note(f"polyphones.txt: {len(lines)} lines; {len(FIXED)} fixed, "
             f"{len(REVIEWED)} reviewed by hand: {''.join(REVIEWED)}")
    ctx.add_source("cnchar-poly (npm)", common.NPM_PACKAGES["cnchar-poly"], "MIT",
                   "phrase readings for the example words of chardata/tables/polyphones.txt")


def check(ctx, lines) -> None:
    mismatched = []
    marks = {}
    for ch, rs in ctx.readings.items():
        marks[ch] = {common.to_marks(r) for r in rs}
    for line in lines:
        ch = line[1]
        readings = line[line.index("(") + 1:line.index(")")].split(" ")
        words = line[line.index("{") + 1:line.index("}")].split(" ")
        if len(readings) != len(words) or len(readings) not in (2, 3) or len(set(words)) != len(words):
            raise RuntimeError(f"bad polyphone line {line}")
        for r, w in zip(readings, words):
            if r not in marks.get(ch, ()):
                raise RuntimeError(f"{line}: {r} is not a dictionary reading of {ch}")
            if ch not in w:
                raise RuntimeError(f"{line}: {w} does not hold {ch}")
        if words[0] != ctx.first_word[ch]:
            raise RuntimeError(f"{line}: first word is not 2.txt's first word for {ch}")
        if word_reading(ctx, words[0], ch) not in (None, readings[0]):
            raise RuntimeError(f"{line}: {words[0]} does not read {ch} {readings[0]}")
        if readings[0] != common.to_marks(ctx.readings[ch][0]):
            mismatched.append(f"{ch} {readings[0]} {words[0]}")
    if mismatched:
        ctx.note("polyphones.txt: led by another reading than the dictionary's first, "
                 "the reading of the word 2.txt names the character by: " + ", ".join(mismatched))
