"""The idiom chain's first page and its frame images: data/help.htm,
data/kesu01.gif (630x53 header strip) and data/kesu02.gif (630x148 body
background).  The page uses the same frame as the chain pages the window
writes later, so the pane looks the same before and after the first step."""

import common
import gif

HEADER_W, HEADER_H = 630, 53
BODY_W, BODY_H = 630, 148


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def header_strip() -> bytes:
    """Light bamboo slips side by side, shaded top to bottom, with a green rim."""
    slips = [(0xE6, 0xF3, 0xDC), (0xDB, 0xEE, 0xCF)]
    seam = (0xC3, 0xDE, 0xB2)
    rim = (0x8F, 0xC0, 0x8A)
    sky = (0xF4, 0xFA, 0xFF)
    px = []
    for y in range(HEADER_H):
        shade = (y * 15 // (HEADER_H - 1)) / 15          # 16 steps keep the palette small
        for x in range(HEADER_W):
            if y >= HEADER_H - 3:
                px.append(rim)
                continue
            slip, off = divmod(x, 21)
            c = seam if off == 0 else slips[slip % 2]
            if off in (1, 20):
                c = mix(c, seam, 0.5)
            px.append(mix(mix(sky, c, 0.35 + 0.65 * shade), c, 0.5))
    return gif.encode(HEADER_W, HEADER_H, px)


def body_background() -> bytes:
    """Cream writing paper with faint ruled lines and soft green margins.  The
    line spacing divides the height, so the image tiles without a seam below a
    long page."""
    paper = (0xFF, 0xFD, 0xF3)
    rule = (0xE8, 0xF1, 0xDC)
    margin = (0xDB, 0xEE, 0xCF)
    px = []
    for y in range(BODY_H):
        for x in range(BODY_W):
            edge = min(x, BODY_W - 1 - x)
            c = rule if y % 37 == 36 else paper
            if edge < 8:
                c = mix(margin, c, edge / 8)
            px.append(c)
    return gif.encode(BODY_W, BODY_H, px)


FRAME_HEAD = ("<table cellspacing='0' cellpadding='0' width='661' border='0'><tr>"
              "<td valign='top' width='1' height='183'><div align='right'></div></td>"
              "<td width='660' height='183'><table cellspacing='0' cellpadding='0' width='630' "
              "align='center' border='0'><tbody><tr><td colspan='4' height='53' "
              "background='kesu01.gif' valign='bottom'><div align='center'>")
FRAME_MIDDLE = ("</div></td></tr><tr><td colspan='4' height='148'><table width='100%' "
                "cellpadding='0' cellspacing='0' border='0'><tr><td background='kesu02.gif' "
                "height='148'><table width='100%' cellpadding='0' cellspacing='0' border='0'>"
                "<tr><td width='10%'></td><td width='88%'><div align='left'>")
FRAME_TAIL = ("</div></td><td width='5%'>\u3000</td></tr></table></td></tr></table></td></tr>"
              "</tbody></table></td></tr></table>")

HELP = [
    "<!DOCTYPE html>",
    "<html>",
    "<head>",
    '<meta charset="gbk">',
    "<title>成语接龙</title>",
    "<style>",
    "body { margin: 8px; background: #fffdf6; color: #33402f; font-family: 黑体, sans-serif; }",
    "a { color: #2a6fa8; text-decoration: none; }",
    "a:hover { color: #d0502a; text-decoration: underline; }",
    ".title { font-size: 24px; color: #3d6b35; letter-spacing: 4px; padding-bottom: 8px; }",
    ".help { font-size: 15px; line-height: 1.7; padding: 10px 0; }",
    ".help b { color: #3d6b35; }",
    ".red { color: #d02020; }",
    "</style>",
    "</head>",
    "<body>",
    FRAME_HEAD,
    '<div class="title">成语接龙</div>',
    FRAME_MIDDLE,
    '<div class="help">',
    "欢迎来玩成语接龙！一个成语的最后一个字，就是下一个成语的第一个字。<br>",
    "<b>找成语：</b>在左上角的框里写一个字、一个词或一个成语，再点“查找成语”。<br>",
    "<b>红色是什么：</b>左边列表里变成<span class=\"red\">红色</span>的成语，就是含有你写的字或词的成语。<br>",
    "<b>开始接龙：</b>在左边列表里点一个成语，这里就会写出它的拼音，",
    "再列出能接在它后面的成语：先是用它最后一个字开头的，再是用同音字开头的。<br>",
    "<b>接下去：</b>点这里的任何一个成语（它们是<a href=\"#\">这样的链接</a>），就用它接下一步。",
    "找同音字的时候，下面的状态栏会显示查询进度。<br>",
    "<b>看解释：</b>下面的窗格会显示当前成语的解释。<br>",
    "试试看：你能接多少个？",
    "</div>",
    FRAME_TAIL,
    "</body>",
    "</html>",
]


def run(ctx: common.Context) -> None:
    common.write_bytes(common.DATA / "kesu01.gif", header_strip())
    common.write_bytes(common.DATA / "kesu02.gif", body_background())
    common.write_gbk_crlf(common.DATA / "help.htm", HELP)
    ctx.note("help.htm, kesu01.gif (630x53), kesu02.gif (630x148) written")
