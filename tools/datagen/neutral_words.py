"""100 words with neutral tones, each reading checked by hand against the usage of
standard Mandarin (a light syllable is written 5). The word readings table is scored
against them: a source that reads 东西 dōng xī here reads "east and west", not
"thing", and a child hears the wrong word.

Words whose neutral tone is only optional (关系, 太阳, 困难) are left out, so that
every reading here is the one a teacher says.
"""

WORDS = """
东西 dong1 xi5
朋友 peng2 you5
妈妈 ma1 ma5
衣服 yi1 fu5
桌子 zhuo1 zi5
我们 wo3 men5
喜欢 xi3 huan5
漂亮 piao4 liang5
休息 xiu1 xi5
明白 ming2 bai5
爸爸 ba4 ba5
哥哥 ge1 ge5
姐姐 jie3 jie5
弟弟 di4 di5
妹妹 mei4 mei5
爷爷 ye2 ye5
奶奶 nai3 nai5
叔叔 shu1 shu5
孩子 hai2 zi5
椅子 yi3 zi5
杯子 bei1 zi5
房子 fang2 zi5
儿子 er2 zi5
鼻子 bi2 zi5
帽子 mao4 zi5
本子 ben3 zi5
他们 ta1 men5
你们 ni3 men5
咱们 zan2 men5
石头 shi2 tou5
木头 mu4 tou5
舌头 she2 tou5
馒头 man2 tou5
月亮 yue4 liang5
眼睛 yan3 jing5
耳朵 er3 duo5
豆腐 dou4 fu5
窗户 chuang1 hu5
时候 shi2 hou5
事情 shi4 qing5
意思 yi4 si5
知道 zhi1 dao5
认识 ren4 shi5
清楚 qing1 chu5
聪明 cong1 ming5
暖和 nuan3 huo5
热闹 re4 nao5
舒服 shu1 fu5
告诉 gao4 su5
客气 ke4 qi5
商量 shang1 liang5
打扮 da3 ban5
打听 da3 ting5
收拾 shou1 shi5
麻烦 ma2 fan5
便宜 pian2 yi5
消息 xiao1 xi5
云彩 yun2 cai5
萝卜 luo2 bo5
葡萄 pu2 tao5
玻璃 bo1 li5
狐狸 hu2 li5
骆驼 luo4 tuo5
蘑菇 mo2 gu5
尾巴 wei3 ba5
嘴巴 zui3 ba5
哑巴 ya3 ba5
先生 xian1 sheng5
师傅 shi1 fu5
丈夫 zhang4 fu5
姑娘 gu1 niang5
伙计 huo3 ji5
力气 li4 qi5
脾气 pi2 qi5
规矩 gui1 ju5
名字 ming2 zi5
日子 ri4 zi5
样子 yang4 zi5
亲戚 qin1 qi5
家伙 jia1 huo5
谢谢 xie4 xie5
舅舅 jiu4 jiu5
宝宝 bao3 bao5
星星 xing1 xing5
娃娃 wa2 wa5
点心 dian3 xin5
扫帚 sao4 zhou5
笑话 xiao4 hua5
道理 dao4 li5
老实 lao3 shi5
结实 jie1 shi5
委屈 wei3 qu5
喇叭 la3 ba5
琵琶 pi2 pa5
衣裳 yi1 shang5
糊涂 hu2 tu5
芝麻 zhi1 ma5
苍蝇 cang1 ying5
晚上 wan3 shang5
小朋友 xiao3 peng2 you5
"""


def table() -> dict[str, list[str]]:
    out = {}
    for line in WORDS.strip().splitlines():
        word, *syllables = line.split()
        assert len(syllables) == len(word), line
        out[word] = syllables
    assert len(out) == 100, len(out)
    return out
