"""The words 2.txt admits without a phrase dictionary (tools/datagen/wordorder.py,
composed_form): run by CTest with Debian's python3, on a made-up tag and reading table."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "datagen"))

import wordorder  # noqa: E402

TAGS = {"猪": "n", "脸": "n", "站": "v", "冲": "v", "穿": "v", "竿": "n", "红": "a"}
READINGS = {"猪": ["zhu1"], "脸": ["lian3"], "站": ["zhan4"], "冲": ["chong1", "chong4"],
            "穿": ["chuan1"], "竿": ["gan1"], "红": ["hong2"], "望": ["wang4", "wang5"]}


class ComposedForm(unittest.TestCase):
    def test_forms(self):
        cases = [
            ("小猪", ("n", ["first", "first"])),
            ("竿子", ("n", ["first", "zi5"])),
            ("脸上", ("s", ["first", "shang4"])),
            ("站着", ("v", ["first", "zhe5"])),
            ("冲着", None),     # chòng here, but chōng first: no source settles it
            ("穿上", None),     # a verb's result, not a place
            ("小红", None),     # not a noun: a name
            ("猪", None),
            ("小猪猪", None),
        ]
        for word, form in cases:
            with self.subTest(word=word):
                self.assertEqual(wordorder.composed_form(word, TAGS, READINGS), form)

    def test_a_light_tone_of_the_same_syllable_is_one_reading(self):
        self.assertEqual(wordorder.composed_form("望着", {"望": "v"}, READINGS),
                         ("v", ["first", "zhe5"]))


if __name__ == "__main__":
    unittest.main()
