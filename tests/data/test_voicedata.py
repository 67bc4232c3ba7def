"""The recorded voice's generator (tools/datagen/voice.py): syllable names over the
whole pinyin table, and clip processing, tone check and codec on small made-up
signals.  Run by CTest with Debian's python3 and numpy; needs no recordings."""

import struct
import sys
import unittest
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "datagen"))

import voice  # noqa: E402

RATE = voice.RATE


def seconds(s: float) -> int:
    return int(s * RATE)


def voiced(f0_start: float, f0_end: float, length: float = 0.4, level: float = 0.3) -> np.ndarray:
    """A vowel-like sound: harmonics of a pitch gliding from f0_start to f0_end."""
    n = seconds(length)
    f0 = np.linspace(f0_start, f0_end, n)
    phase = 2 * np.pi * np.cumsum(f0) / RATE
    wave = sum(np.sin(k * phase) / k for k in range(1, 6))
    return level * wave / np.max(np.abs(wave))


def silence(length: float) -> np.ndarray:
    return np.zeros(seconds(length))


class SyllableNames(unittest.TestCase):
    def test_every_reading_of_the_pinyin_table_has_a_name(self):
        table = (ROOT / "chardata" / "tables" / "pinyin.txt").read_bytes().decode("utf-8")
        readings = sorted({line.split(" ")[1] for line in table.split("\r\n") if line})
        names = {r: voice.zhuyin(r) for r in readings}
        self.assertEqual([r for r, z in names.items() if z is None], [])
        self.assertEqual(len(set(names.values())), len(readings), "two readings share a name")
        for r in readings:
            self.assertLessEqual(len(voice.key(r)), voice.KEY_BYTES, r)
        print(f"{len(readings)} readings of the pinyin table named", file=sys.stderr)

    def test_tricky_readings(self):
        cases = {
            # ü, written u after j, q, x and y
            "lü4": "ㄌㄩ4", "nüe4": "ㄋㄩㄝ4", "ju3": "ㄐㄩ3", "quan2": "ㄑㄩㄢ2", "xue2": "ㄒㄩㄝ2",
            "yu3": "ㄩ3", "yun2": "ㄩㄣ2", "yuan2": "ㄩㄢ2",
            # -iong is ü + eng
            "xiong2": "ㄒㄩㄥ2", "jiong3": "ㄐㄩㄥ3", "yong3": "ㄩㄥ3",
            # zhi, chi, shi, ri, zi, ci, si are the initial alone; ji is not
            "zhi1": "ㄓ", "chi2": "ㄔ2", "shi4": "ㄕ4", "ri4": "ㄖ4", "zi3": "ㄗ3", "ci2": "ㄘ2",
            "si1": "ㄙ", "ji1": "ㄐㄧ",
            "er2": "ㄦ2",
            # the neutral tone is 1, the first tone has no digit
            "de5": "ㄉㄜ1", "ma5": "ㄇㄚ1", "zhe5": "ㄓㄜ1", "zhong1": "ㄓㄨㄥ",
            # y- and w- spellings, and the shortened -iu, -ui, -un
            "yi1": "ㄧ", "you2": "ㄧㄡ2", "wu3": "ㄨ3", "wei4": "ㄨㄟ4", "weng1": "ㄨㄥ",
            "liu2": "ㄌㄧㄡ2", "gui4": "ㄍㄨㄟ4", "dun4": "ㄉㄨㄣ4",
            "o2": "ㄛ2", "e4": "ㄜ4", "ai4": "ㄞ4",
        }
        for reading, name in cases.items():
            with self.subTest(reading):
                self.assertEqual(voice.zhuyin(reading), name)

    def test_what_is_no_syllable(self):
        for text in ("da", "da6", "", "ü1", "yx1", "zhk4"):
            with self.subTest(text):
                self.assertIsNone(voice.zhuyin(text))

    def test_keys_spell_u_umlaut_as_v(self):
        self.assertEqual(voice.key("lüe4"), b"lve4")


class ClipProcessing(unittest.TestCase):
    def test_dc_offset_is_removed(self):
        clip = voiced(200, 200) - 0.03
        self.assertAlmostEqual(float(np.mean(voice.remove_dc(clip))), 0.0, places=6)

    def test_silence_before_and_after_is_trimmed(self):
        sound = voiced(220, 220, 0.2)
        clip = np.concatenate([silence(0.1), sound, silence(0.15)])
        trimmed = voice.trim_silence(clip)
        kept_before = voice.LEAD_MS * RATE // 1000
        self.assertLessEqual(abs(len(trimmed) - (len(sound) + kept_before)), voice.FRAME)
        self.assertTrue(np.all(trimmed[:kept_before - voice.FRAME] == 0))

    def test_faint_breath_counts_as_silence(self):
        breath = 0.001 * np.sin(np.arange(seconds(0.1)))
        clip = np.concatenate([breath, voiced(220, 220, 0.2)])
        self.assertLess(len(voice.trim_silence(clip)), seconds(0.2) + seconds(0.02))

    def test_clips_fade_in_and_out(self):
        faded = voice.fade(np.ones(seconds(0.2)))
        self.assertEqual(faded[0], 0.0)
        self.assertLess(faded[-1], 0.01)
        fade_in = voice.FADE_IN_MS * RATE // 1000
        self.assertTrue(np.all(np.diff(faded[:fade_in]) > 0))
        self.assertEqual(faded[fade_in], 1.0)
        self.assertEqual(faded[len(faded) - voice.FADE_OUT_MS * RATE // 1000 - 1], 1.0)

    def test_the_sounding_part_meets_the_target_loudness(self):
        quiet_with_pause = np.concatenate([voiced(200, 200, 0.2, 0.05), silence(0.2), voiced(200, 200, 0.2, 0.05)])
        out, limited = voice.normalise(quiet_with_pause, -19.0)
        self.assertAlmostEqual(voice.active_level(out), -19.0, places=2)
        self.assertFalse(limited)

    def test_a_peak_is_never_pushed_into_clipping(self):
        spike = silence(0.3)
        spike[seconds(0.1)] = 0.9
        spiky = np.concatenate([voiced(200, 200, 0.3, 0.01), spike])
        out, limited = voice.normalise(spiky, -10.0)
        self.assertTrue(limited)
        self.assertLessEqual(float(np.max(np.abs(out))), voice.PEAK_LIMIT + 1e-9)

    def test_process_does_all_of_it(self):
        clip = np.concatenate([silence(0.05), voiced(250, 250, 0.3, 0.1), silence(0.05)]) + 0.02
        out, _ = voice.process(clip, -19.0)
        self.assertAlmostEqual(voice.active_level(out), -19.0, places=1)
        self.assertLess(abs(out[0]), 1e-3)
        self.assertLess(abs(out[-1]), 0.01)
        self.assertLess(len(out), len(clip) - seconds(0.07))


class ToneCheck(unittest.TestCase):
    # A voice's usual pitch, in semitones re 100 Hz: 200 Hz.
    MEDIAN = 12.0

    def problem(self, clip, tone):
        return voice.tone_problem(clip, tone, self.MEDIAN)

    def test_contours_that_fit_their_tone_pass(self):
        cases = {1: voiced(260, 255), 2: voiced(180, 280), 3: voiced(190, 150), 4: voiced(320, 170)}
        for tone, clip in cases.items():
            with self.subTest(tone=tone):
                self.assertIsNone(self.problem(clip, tone))

    def test_contours_that_contradict_their_tone_fail(self):
        cases = [(1, voiced(180, 280)), (1, voiced(320, 170)), (2, voiced(260, 255)), (2, voiced(320, 170)),
                 (4, voiced(180, 280)), (4, voiced(260, 255)), (3, voiced(290, 290))]
        for tone, clip in cases:
            with self.subTest(tone=tone):
                self.assertIsNotNone(self.problem(clip, tone))

    def test_too_little_voiced_sound_fails_every_tone(self):
        noise = np.random.default_rng(1).normal(0, 0.1, seconds(0.4))
        short_vowel = np.concatenate([noise[:seconds(0.35)], voiced(250, 250, 0.05)])
        for tone in (1, 2, 3, 4, 5):
            with self.subTest(tone=tone):
                self.assertIn("voiced", self.problem(noise, tone))
                self.assertIn("voiced", self.problem(short_vowel, tone))

    def test_the_neutral_tone_has_no_contour_to_contradict(self):
        self.assertIsNone(self.problem(voiced(250, 180, 0.2), 5))

    def test_the_tracker_follows_a_glide_without_octave_errors(self):
        f0 = voice.pitch_track(voiced(150, 300, 0.5))
        track = f0[f0 > 0]
        self.assertGreater(len(track), 35)
        self.assertTrue(np.all(np.abs(np.diff(track)) < 20))
        self.assertAlmostEqual(track[0], 150, delta=15)
        self.assertAlmostEqual(track[-1], 300, delta=25)


class MadeTones(unittest.TestCase):
    """A missing tone is made by moving a recording's pitch onto a contour: on a
    steady harmonic sound, the contour the autocorrelation tracker then measures
    goes the way the tone's does, and the made clip passes the tone check."""

    def test_the_made_contour_has_the_tone_s_direction(self):
        steady = voiced(290, 290, length=0.3)
        speaker = 12 * np.log2(290 / 100)
        cases = {  # tone: contour relative to the speaker, measured rise end - start
            1: (np.full(20, 3.0), (-1.0, 1.0)),
            2: (np.linspace(-2.0, 3.0, 20), (3.0, 7.0)),
            4: (np.linspace(3.0, -6.0, 20), (-11.0, -6.0)),
        }
        for tone, (shape, (low, high)) in cases.items():
            with self.subTest(tone=tone):
                made = voice.rubberband(steady, pitch=voice.pitch_map(steady, shape + speaker))
                contour = voice.contour(voice.pitch_track(made))
                part = len(contour) // 5
                rise = float(np.mean(contour[-part:]) - np.mean(contour[:part]))
                self.assertTrue(low <= rise <= high, f"rise {rise:+.1f} st")
                self.assertAlmostEqual(float(np.median(contour)), speaker + float(np.median(shape)), delta=1.5)
                self.assertIsNone(voice.tone_problem(made, tone, speaker))

    def test_a_shortened_clip_keeps_its_pitch(self):
        steady = voiced(200, 200, length=0.4)
        short = voice.rubberband(steady, time_ratio=0.6)
        self.assertAlmostEqual(len(short) / len(steady), 0.6, delta=0.02)
        f0 = voice.pitch_track(short)
        self.assertAlmostEqual(float(np.median(f0[f0 > 0])), 200, delta=4)

    def test_a_near_silent_recording_is_rejected(self):
        self.assertTrue(voice.near_silent(voiced(250, 200, level=0.005)))
        self.assertFalse(voice.near_silent(voiced(250, 200, level=0.1)))


class ShippedVoice(unittest.TestCase):
    """data/voice.dat is one speaker's: a clip taken from voice 3 (a man an octave
    below voice 5) is heard in voice 5's range, a third tone's low included."""

    @staticmethod
    def clips():
        """reading -> (voice, samples) of the shipped file."""
        body = (ROOT / "data" / "voice.dat").read_bytes()
        count = struct.unpack("<I", body[12:16])[0]
        for i in range(count):
            entry = body[16 + 16 * i:32 + 16 * i]
            performer, offset, samples = struct.unpack("<BII", entry[7:])
            clip = np.array(voice.adpcm_decode(body[offset:offset + (samples + 1) // 2], samples)) / 32768
            yield entry[:7].rstrip(b"\0").decode(), performer, clip

    @staticmethod
    def median_hz(clip):
        f0 = voice.pitch_track(clip)
        return float(np.median(f0[f0 > 0])) if np.count_nonzero(f0) else None

    def test_clips_from_voice_3_are_in_voice_5_s_range(self):
        lows = {reading: hz for reading, performer, clip in self.clips()
                if performer == 3 and (hz := self.median_hz(clip)) is not None}
        self.assertGreater(len(lows), 20)
        # Voice 3's own median is 136 Hz; voice 5's third tones bottom out near 180 Hz.
        self.assertEqual({r: round(hz) for r, hz in lows.items() if hz < 150}, {})


    def test_the_neutral_tone_after_a_third_tone_is_higher(self):
        clips = {reading: clip for reading, _, clip in self.clips()}
        common = ["de5", "le5", "zi5", "men5", "ge5", "me5", "xi5", "tou5", "ba5", "ma5"]
        for reading in common:
            with self.subTest(reading):
                higher = reading + voice.AFTER_THIRD_SUFFIX
                self.assertIn(higher, clips)
                plain, high = self.median_hz(clips[reading]), self.median_hz(clips[higher])
                self.assertGreater(12 * np.log2(high / plain), 1.5, f"{plain:.0f} Hz, after a third {high:.0f} Hz")


    def test_second_tones_keep_their_rise(self):
        clips = {reading: clip for reading, _, clip in self.clips()}
        median = 12 * np.log2(295 / 100)
        for reading in ["xue2", "qi2", "chang2", "ni2", "ren2", "lai2"]:
            with self.subTest(reading):
                self.assertIsNone(voice.tone_problem(clips[reading], 2, median))


class Codec(unittest.TestCase):
    def test_adpcm_keeps_speech_clear(self):
        samples = voice.to_int16(voice.fade(voiced(200, 260, 0.3, 0.5)))
        decoded = voice.adpcm_decode(voice.adpcm_encode(samples), len(samples))
        signal = np.array(samples, dtype=float)
        error = signal - np.array(decoded)
        snr = 10 * np.log10(np.sum(signal ** 2) / np.sum(error ** 2))
        self.assertGreater(snr, 20)

    def test_voice_file_index_is_sorted_and_points_at_its_clips(self):
        import struct
        clips = {"zhuang4": (5, [0, 100, -100]), "a1": (3, [5] * 5), "lü4": (5, [1, 2])}
        data = voice.voice_file(clips)
        self.assertEqual(data[:8], voice.MAGIC)
        rate, count = struct.unpack_from("<II", data, 8)
        self.assertEqual((rate, count), (RATE, 3))
        entries = [struct.unpack_from("<7sBII", data, 16 + 16 * i) for i in range(count)]
        self.assertEqual([e[0].rstrip(b"\0") for e in entries], [b"a1", b"lv4", b"zhuang4"])
        self.assertEqual([e[1] for e in entries], [3, 5, 5])
        for key, _, offset, n in entries:
            self.assertLessEqual(offset + (n + 1) // 2, len(data))
        self.assertEqual(entries[0][2], 16 + 16 * 3)


if __name__ == "__main__":
    unittest.main()
