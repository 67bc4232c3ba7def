"""The story site that ships with the program: data/site/.

    python3 tools/datagen/90_site.py      (alone, or as a step of tools/build-data)

From the children's classics (蒙学) of npm chinese-poetry, in traditional
characters, converted to simplified with Debian opencc (t2s):

- site/hzz1.htm: the welcome page of the dictation window's small pane (about
  300 x 200 pixels) and the frequency browser's start page;
- site/zhonghuagushi/index.html: the story index.  The resources window reads
  its lists as plain text: one <ul title=...> per collection, one
  <li><a href=...>text</a></li> per story, lower-case ASCII targets, texts
  without quotes or markup characters;
- site/zhonghuagushi/<collection>/NN.html: one page per story, large type, a
  link back to the index and to the neighbouring stories;
- site/SOURCES.md: where the texts come from.

The same package version gives the same bytes on every run.
"""

import html
import re
import shutil
from dataclasses import dataclass, field
from pathlib import Path

import common

PACKAGE = "chinese-poetry"
SITE = common.DATA / "site"
STORIES = SITE / "zhonghuagushi"

# Misprints of the source that the conversion keeps: 茍 (jí) stands for 苟 in
# 三字经, and 崐 is the old form of 昆 in 千字文.
MISPRINTS = str.maketrans({"茍": "苟", "崐": "昆"})
# Misprinted phrases of the package's 三字经 (its other edition has them right).
MISPRINTED_PHRASES = {"王納墜": "王綱墜", "帷書學": "惟書學", "帷一經": "惟一經"}

# Characters the resources window cannot take from a link text or title: it cuts
# texts at quotes and angle brackets and shows entities as written.
UNSAFE_IN_TREE = set('<>&"')

SANZIJING_PER_PAGE = 11   # paragraphs of twelve characters
QIANZIWEN_PER_PAGE = 20   # lines of four characters


@dataclass
class Story:
    item: str                 # text of the tree entry
    title: str                # heading of the page
    author: str
    stanzas: list[list[str]]  # lines grouped into stanzas
    pinyin: list[list[list[str]]] | None = None  # per stanza, line, character
    headings: list[str] | None = None  # per stanza: "其一", ... in poems of parts


@dataclass
class Collection:
    title: str
    folder: str
    about: str
    stories: list[Story] = field(default_factory=list)


# ---------------------------------------------------------------- reading

class Simplifier:
    """Collects traditional texts, converts them with one opencc run."""

    def __init__(self) -> None:
        self.texts: list[str] = []

    def add(self, text: str) -> int:
        for wrong, right in MISPRINTED_PHRASES.items():
            text = text.replace(wrong, right)
        self.texts.append(text)
        return len(self.texts) - 1

    def convert(self) -> list[str]:
        return [t.translate(MISPRINTS) for t in common.opencc_t2s(self.texts)]


def first_phrase(line: str, phrases: int) -> str:
    """'人之初，性本善，性相近' -> '人之初，性本善' for phrases=2."""
    parts = [p for p in line.replace("。", "，").split("，") if p]
    return "，".join(parts[:phrases])


def chunks(items: list, size: int) -> list[list]:
    return [items[i:i + size] for i in range(0, len(items), size)]


def read_collections(dist: Path) -> list[Collection]:
    src = lambda name: common.read_json(dist / "mengxue" / name)  # noqa: E731
    conv = Simplifier()
    pending = []  # (collection, story fields with text ids)

    def later(coll, item, title, author, stanzas, pinyin=None, headings=None):
        pending.append((coll, dict(
            item=conv.add(item), title=conv.add(title), author=conv.add(author),
            stanzas=[[conv.add(line) for line in s] for s in stanzas], pinyin=pinyin,
            headings=[conv.add(h) for h in headings] if headings else None)))

    collections = []

    sanzijing = src("sanzijing-new.json")
    coll = Collection("三字经", "sanzijing", "三个字一句，讲做人和读书的道理。")
    for part in chunks(sanzijing["paragraphs"], SANZIJING_PER_PAGE):
        later(coll, first_phrase(part[0], 2), "三字经", sanzijing["author"], [part])
    collections.append(coll)

    qianziwen = src("qianziwen.json")
    coll = Collection("千字文", "qianziwen", "一千个字，四个字一句，没有一个字重复。")
    lines = qianziwen["paragraphs"]
    spells = qianziwen["spells"]
    for start in range(0, len(lines), QIANZIWEN_PER_PAGE):
        part = lines[start:start + QIANZIWEN_PER_PAGE]
        pairs = chunks(part, 2)
        sounds = chunks([s.split() for s in spells[start:start + QIANZIWEN_PER_PAGE]], 2)
        later(coll, "，".join(part[:2]), "千字文", qianziwen["author"],
              [["，".join(p) + "。" for p in pairs]],
              pinyin=[[sum(s, []) for s in sounds]])
    collections.append(coll)

    dizigui = src("dizigui.json")
    coll = Collection("弟子规", "dizigui", "在家、出门、待人、学习，孩子该怎样做。")
    for chapter in dizigui["content"]:
        later(coll, chapter["chapter"], "弟子规·" + chapter["chapter"], dizigui["author"],
              [[p.replace(" ", "\u3000") for p in chapter["paragraphs"]]])
    collections.append(coll)

    for form in src("qianjiashi.json")["content"]:
        coll = Collection("千家诗·" + form["type"], "qianjiashi-" + {
            "五言絕句": "wujue", "五言律詩": "wulv", "七言絕句": "qijue", "七言律詩": "qilv",
        }[form["type"]], "古人选给孩子读的好诗。")
        for poem in form["content"]:
            # A poem of several parts holds one {subchapter, paragraphs} per part.
            parts = [p for p in poem["paragraphs"] if isinstance(p, dict)]
            if parts:
                later(coll, poem["chapter"], poem["chapter"], poem["author"],
                      [p["paragraphs"] for p in parts], headings=[p["subchapter"] for p in parts])
            else:
                later(coll, poem["chapter"], poem["chapter"], poem["author"], [poem["paragraphs"]])
        collections.append(coll)

    shenglv = src("shenglvqimeng.json")
    coll = Collection("声律启蒙", "shenglvqimeng", "云对雨，雪对风：学对对子，听声音的美。")
    for volume in shenglv["content"]:
        for chapter in volume["content"]:
            name = volume["title"] + "·" + chapter["chapter"].replace(" ", "")
            # One line per sentence; the long closing couplet breaks at its "；".
            stanzas = [[line for line in re.split(r"(?<=[。；])", p) if line]
                       for p in chapter["paragraphs"]]
            later(coll, name, "声律启蒙·" + name, shenglv["author"], stanzas)
    collections.append(coll)

    simple = conv.convert()
    for coll, s in pending:
        coll.stories.append(Story(
            item=simple[s["item"]], title=simple[s["title"]], author=simple[s["author"]],
            stanzas=[[simple[i] for i in st] for st in s["stanzas"]], pinyin=s["pinyin"],
            headings=[simple[i] for i in s["headings"]] if s["headings"] else None))
    for coll in collections:
        coll.title = common.opencc_t2s([coll.title])[0]
    return collections


# ---------------------------------------------------------------- writing

STYLE = """body {
  margin: 0 auto;
  max-width: 46em;
  padding: 1em 1.5em 2em;
  background: #fdf8ec;
  color: #2b2b2b;
  font-family: "AR PL UKai CN", "AR PL KaitiM GB", "Noto Serif CJK SC", serif;
}
a { color: #1f6f5c; text-decoration: none; }
a:hover { text-decoration: underline; }
nav { font-size: 18px; margin: 0.5em 0; }
nav.pager { display: flex; justify-content: space-between; margin-top: 2em;
            border-top: 1px solid #e3d9bf; padding-top: 0.8em; }
h1 { font-size: 34px; text-align: center; color: #1f6f5c; margin: 0.6em 0 0.2em; }
.author { text-align: center; font-size: 20px; color: #7a6a4f; margin: 0 0 1em; }
.text { font-size: 30px; line-height: 2; text-align: center; letter-spacing: 0.05em; }
.text p { margin: 0 0 0.8em; }
.text p.part { font-size: 20px; color: #7a6a4f; margin: 0; }
.text ruby { margin: 0 0.2em; }
.text ruby rt { font-family: "Noto Sans CJK SC", sans-serif; font-size: 13px;
                color: #7a6a4f; letter-spacing: 0; }
.text.pinyin { line-height: 2.4; }
.intro { font-size: 18px; line-height: 1.8; }
h2 { font-size: 24px; color: #1f6f5c; margin: 1.2em 0 0.2em;
     border-bottom: 1px solid #e3d9bf; }
h2 small { font-size: 16px; color: #7a6a4f; font-weight: normal; margin-left: 0.8em; }
ul { columns: 12em; column-gap: 1.5em; font-size: 19px; line-height: 1.9;
     margin: 0.4em 0; padding-left: 1.2em; }
"""

WELCOME_STYLE = """body { margin: 0; padding: 8px 10px; background: #fdf8ec; color: #2b2b2b;
  font-family: "Noto Sans CJK SC", "AR PL UKai CN", sans-serif; font-size: 14px;
  line-height: 1.55; }
h1 { margin: 0 0 4px; font-size: 18px; color: #1f6f5c; }
p { margin: 0 0 4px; }
.poem { font-family: "AR PL UKai CN", "AR PL KaitiM GB", serif; font-size: 17px;
  line-height: 1.5; margin: 6px 0 2px; padding-left: 8px; border-left: 3px solid #9cc7b9; }
.from { color: #7a6a4f; font-size: 12px; text-align: right; margin: 0 0 4px; }
"""


def esc(text: str) -> str:
    return html.escape(text, quote=True)


def page(title: str, body: list[str], css: str) -> bytes:
    head = ["<!DOCTYPE html>", '<html lang="zh-CN">', "<head>", '<meta charset="utf-8">',
            '<meta name="viewport" content="width=device-width">',
            f"<title>{esc(title)}</title>", css, "</head>", "<body>"]
    return ("\n".join(head + body + ["</body>", "</html>"]) + "\n").encode("utf-8")


def ruby_line(line: str, sounds: list[str]) -> str:
    """Each Han character with its pinyin above it; punctuation as it is."""
    hans = [ch for ch in line if "\u3400" <= ch <= "\u9fff"]
    if len(hans) != len(sounds):
        return esc(line)
    out, k = [], 0
    for ch in line:
        if "\u3400" <= ch <= "\u9fff":
            out.append(f"<ruby>{esc(ch)}<rt>{esc(sounds[k])}</rt></ruby>")
            k += 1
        else:
            out.append(esc(ch))
    return "".join(out)


def story_page(coll: Collection, index: int) -> bytes:
    story = coll.stories[index]
    pinyin = story.pinyin
    body = ['<nav class="top"><a href="../index.html">← 回到目录</a></nav>',
            f"<h1>{esc(story.title)}</h1>",
            f'<p class="author">{esc(story.author)}</p>',
            '<div class="text pinyin">' if pinyin else '<div class="text">']
    for si, stanza in enumerate(story.stanzas):
        if pinyin:
            lines = [ruby_line(line, pinyin[si][li]) for li, line in enumerate(stanza)]
        else:
            lines = [esc(line) for line in stanza]
        if story.headings:
            body.append(f'<p class="part">{esc(story.headings[si])}</p>')
        body.append("<p>" + "<br>\n".join(lines) + "</p>")
    body.append("</div>")
    prev_link = next_link = "<span></span>"
    if index > 0:
        prev_link = f'<a href="{index:02d}.html">← {esc(coll.stories[index - 1].item)}</a>'
    if index + 1 < len(coll.stories):
        next_link = f'<a href="{index + 2:02d}.html">{esc(coll.stories[index + 1].item)} →</a>'
    body.append(f'<nav class="pager">{prev_link}{next_link}</nav>')
    css = '<link rel="stylesheet" href="../style.css">'
    return page(f"{story.title} · {story.item}", body, css)


def index_page(collections: list[Collection]) -> bytes:
    body = ["<h1>中华故事 · 蒙学经典</h1>",
            '<p class="intro">这里是古时候孩子们读的书：三字经、千字文、弟子规、千家诗和声律启蒙。'
            "点左边目录里的题目，或者点下面的题目，就能大字读全文。</p>"]
    for coll in collections:
        for text in [coll.title] + [s.item for s in coll.stories]:
            if UNSAFE_IN_TREE & set(text):
                raise ValueError(f"text not fit for the story tree: {text!r}")
        body.append(f"<h2>{esc(coll.title)}<small>{esc(coll.about)}</small></h2>")
        # The resources window reads this list: title right after <ul, bare <li>.
        body.append(f'<ul title="{coll.title}">')
        for i, story in enumerate(coll.stories):
            body.append(f'<li><a href="{coll.folder}/{i + 1:02d}.html">{story.item}</a></li>')
        body.append("</ul>")
    css = '<link rel="stylesheet" href="style.css">'
    return page("中华故事 · 蒙学经典", body, css)


def welcome_page(poem: Story) -> bytes:
    lines = "<br>".join(esc(line) for line in poem.stanzas[0])
    body = ["<h1>欢迎来到青简！</h1>",
            "<p>单击一个数字，听一听，再在纸上写一写。</p>",
            f'<p class="poem">{lines}</p>',
            f'<p class="from">—— {esc(poem.author)}《{esc(poem.title)}》</p>',
            "<p>想读故事？点上面的“资源”。</p>"]
    return page("欢迎来到青简", body, f"<style>\n{WELCOME_STYLE}</style>")


SOURCES = """# Sources of the story site

The pages under `data/site/` are generated by `tools/datagen/90_site.py` (a step
of `tools/build-data`; it also runs alone) and are reproduced byte for byte from:

| Source | Version | Licence | Used for |
|---|---|---|---|
| npm `chinese-poetry` (dist/mengxue: sanzijing-new, qianziwen, dizigui, qianjiashi, shenglvqimeng) | {version} | MIT (the package); the classical texts themselves are in the public domain | every text of the site; the pinyin of 千字文 |
| Debian `opencc` (t2s) | {opencc} | Apache-2.0, used as a tool only | conversion to simplified characters |

Misprints are corrected: 茍 → 苟 and 王纳坠, 帷书学, 帷一经 → 王纲坠, 惟书学,
惟一经 (三字经, as in the package's other edition), 崐 → 昆 (千字文). The page layout, the welcome page and the texts of the index are the
project's own.

chinese-poetry is Copyright (c) 2016 JackeyGao, under the MIT licence:
permission is granted to use, copy, modify and distribute it provided the
copyright notice and permission notice (the package's `LICENSE`) are included.
"""


def write(path: Path, data: bytes) -> None:
    common.write_bytes(path, data)


def run(ctx: common.Context) -> None:
    version = common.NPM_PACKAGES[PACKAGE]
    dist = common.npm_package(PACKAGE) / "dist"
    collections = read_collections(dist)

    shutil.rmtree(SITE, ignore_errors=True)
    write(STORIES / "style.css", STYLE.encode("utf-8"))
    write(STORIES / "index.html", index_page(collections))
    pages = 0
    for coll in collections:
        for i in range(len(coll.stories)):
            write(STORIES / coll.folder / f"{i + 1:02d}.html", story_page(coll, i))
            pages += 1
    spring = next(c for c in collections if c.folder == "qianjiashi-wujue").stories[0]
    write(SITE / "hzz1.htm", welcome_page(spring))
    opencc = common.DEBIAN_PACKAGES.get("opencc", "")
    write(SITE / "SOURCES.md", SOURCES.format(version=version, opencc=opencc).encode("utf-8"))

    ctx.add_source(PACKAGE, version, "MIT", "data/site/ story pages (蒙学)")
    ctx.note(f"site: {len(collections)} collections, {pages} story pages")


if __name__ == "__main__":
    common.debian_package("opencc")
    run(common.Context())
