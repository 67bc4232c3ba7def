"""The recorded voice: data/voice.dat, its credit data/voice-credit.txt.

Source: Debian's gcin-voice, one Ogg Vorbis file per syllable and tone in two
voices, in folders named by the syllable in zhuyin and a tone digit (none for the
first tone, 1 for the neutral tone): voice 5 (CC BY 3.0, a woman) and voice 3
(GPL-3 or LGPL-3, a man about an octave lower).  A phrase must be heard in one
speaker's range, so every clip is voice 5's or brought into it, and every
syllable that has a recording gets all five tones (the tone changes of speech
need forms such as suo2 and xiao2 that neither voice recorded):

1. voice 5's own recording of the reading, when it passes the checks;
2. else voice 5's recording of the syllable in another tone, given voice 5's own
   contour for the wanted tone (the median over its recordings of that tone) by
   Rubber Band's varying pitch map, at voice 5's usual length for the tone;
3. else voice 3's recording raised into voice 5's range (the difference of the
   two voices' median pitch) and shortened to voice 5's length;
4. else voice 3's recording in this or another tone, given voice 5's contour;
5. else voice 5's own recording if its only fault is a voiced part a little
   shorter than the check wants (BRIEF_VOICED_MS);
6. else 3 and 4 again with the formants raised by the first FORMANTS_UP_ST of
   the shift (a raise with every formant kept is sometimes an octave low).

A made clip must itself pass the tone check and lie in voice 5's range for the
tone (a raised voice-3 clip is sometimes still heard an octave low, and is then
passed over).  The neutral tone is made the same way with voice 5's own neutral contour
(what follows a first, second or fourth tone, the common case), shortened to its
length and NEUTRAL_SOFTER_DB quieter.  Rubber Band (rubberband-cli, the finer
engine, formants kept) is deterministic, so the file is the same on every run.

Each clip kept is decoded at 22050 Hz (sox), its DC offset removed, the silence
before and after it trimmed, faded in and out, and its sounding part brought to
the loudness espeak-ng's Mandarin voice speaks at (measured here), so recorded and
synthetic parts of a phrase are equally loud.  A recording is rejected when it is
near-silent, has too little voiced sound or a contour that contradicts its tone
(voice.tone_problem).  The file format is described in voice.voice_file.
"""

import io
import subprocess
import wave
from pathlib import Path

import numpy as np

import common
import voice

OGG = Path("/usr/share/gcin-voice/ogg")
VOICES = (5, 3)                 # the order a reading is looked for in
ESPEAK_VOICE = "cmn-latn-pinyin"

CREDIT = (
    "录音朗读的字音来自 Debian 的 gcin-voice 软件包（0~20170223，原出处 "
    "http://hyperrate.com/thread.php?tid=30325）。"
    "第5号声音：聲優 羅竺與徵音梅林開發委員會錄音組（ChionMeilin with the vocal source from Chu Lo），"
    "依知识共享署名 3.0 许可协议（CC BY 3.0，https://creativecommons.org/licenses/by/3.0/）发布。"
    "第3号声音：© 2014 Edward Der-Hua Liu，依 GNU GPL 第3版或 GNU LGPL 第3版发布"
    "（https://www.gnu.org/licenses/）。"
    "青简修改了这些录音：去除直流偏移和首尾静音，加了淡入淡出，统一了响度，"
    "用 Rubber Band 把第3号声音移到第5号声音的音域并缩短，由一个音节其他声调的录音做出缺少的声调和轻声，"
    "重新取样并压缩为 voice.dat；修改后的录音依同样的许可证发布。"
)


def decode(path: Path) -> np.ndarray:
    """Mono float samples at voice.RATE (float output: no dither, the same every run)."""
    raw = subprocess.run(["sox", str(path), "-t", "raw", "-e", "floating-point", "-b", "32",
                          "-c", "1", "-r", str(voice.RATE), "-"],
                         check=True, capture_output=True).stdout
    return np.frombuffer(raw, dtype="<f4").astype(np.float64)


def espeak_level(readings: list[str]) -> float:
    """The median loudness of espeak-ng's Mandarin voice over some syllables."""
    levels = []
    for reading in readings:
        wav = subprocess.run(["espeak-ng", "-v", ESPEAK_VOICE, "--stdout", reading],
                             check=True, capture_output=True).stdout
        with wave.open(io.BytesIO(wav)) as w:
            if w.getframerate() != voice.RATE:
                raise RuntimeError(f"espeak-ng speaks at {w.getframerate()} Hz")
            frames = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2") / 32768.0
        levels.append(voice.active_level(frames))
    return float(np.median(levels))


SPEAKER, OTHER = 5, 3            # the voice every phrase is heard in, and the one that fills in
TONES = (1, 2, 3, 4, 5)
# The tone a missing one is best made from: the level first tone takes any contour
# cleanly; the low, often creaky third tone last.
SOURCE_TONES = (1, 4, 2, 5, 3)
NEUTRAL_SOFTER_DB = 4.0          # the neutral tone is light as well as short


def usable(clip: np.ndarray, tone: int, median: float) -> str | None:
    """Why a recording cannot stand for its tone, or None when it can."""
    if voice.near_silent(clip):
        return f"near-silent ({voice.active_level(clip):.0f} dBFS)"
    return voice.tone_problem(voice.remove_dc(clip), tone, median)


BRIEF_VOICED_MS = 50             # the least voiced sound a recording of the speaker may have
# A raise of voice 3 with every formant kept sometimes comes out an octave low in
# part of the vowel (both the autocorrelation tracker and subharmonic summation hear
# it there: xing2, qun2, xian2); letting the formants rise with the first few
# semitones of the raise avoids most of it, at a timbre still near voice 5's.
FORMANTS_UP_ST = 4.0
# After a third tone the neutral syllable is the highest point of the two (what the
# speaker's recorded neutral tones, a mid fall, are not): a second clip is made with
# this contour, semitones re the speaker's median, from start to end.
AFTER_THIRD = 6                  # its key among the tone contours
AFTER_THIRD_CONTOUR_ST = (4.5, 3.5)
RANGE_ST = 4.0                   # how far a made clip's pitch may lie from the speaker's for its tone


def off_range(clip: np.ndarray, expected: float) -> bool:
    """A made clip whose pitch missed the speaker's range for its tone (a pitch
    shift that did not take, or a tracker that locked onto another octave)."""
    f0 = voice.pitch_track(clip)
    contour = voice.contour(f0)
    if len(contour) == 0:
        return True
    heard = 12 * np.log2(f0[f0 > 0] / 100)
    return any(abs(float(np.median(st)) - expected) > RANGE_ST for st in (contour, heard))


def run(ctx: common.Context) -> None:
    readings = sorted({r for rs in ctx.readings.values() for r in rs}, key=voice.key)
    unmapped = [r for r in readings if voice.zhuyin(r) is None]
    if unmapped:
        raise RuntimeError(f"readings without a zhuyin name: {unmapped}")
    # Tone changes and the neutral tone need every tone of a syllable, not only the
    # tones its characters are read in alone.
    syllables = sorted({r[:-1] for r in readings})
    wanted = [f"{s}{t}" for s in syllables for t in TONES if voice.zhuyin(f"{s}{t}")]

    # The loudness both voices meet, rounded so a rerun gives the same target.
    target = round(2 * espeak_level(readings[::10])) / 2
    ctx.note(f"voice: espeak-ng {ESPEAK_VOICE} speaks at {target:.1f} dBFS (sounding part)")

    clips = {(r, v): decode(OGG / voice.zhuyin(r) / f"{v}.ogg")
             for r in wanted for v in VOICES if (OGG / voice.zhuyin(r) / f"{v}.ogg").exists()}
    # Each voice's usual pitch, which tells a high tone from a low one.
    medians = {}
    for v in VOICES:
        contours = [voice.contour(voice.pitch_track(voice.remove_dc(c)))
                    for (_, w), c in clips.items() if w == v]
        medians[v] = round(float(np.median([np.median(c) for c in contours if len(c)])), 1)
        ctx.note(f"voice {v}: {len(contours)} clips, median pitch {100 * 2 ** (medians[v] / 12):.0f} Hz")
    shift = round(medians[SPEAKER] - medians[OTHER], 1)

    def finished(clip: np.ndarray, tone: int, fade_out_ms: int = voice.FADE_OUT_MS) -> np.ndarray:
        level = target - (NEUTRAL_SOFTER_DB if tone == 5 else 0.0)
        return voice.process(clip, level, fade_out_ms)[0]

    def finished_recording(clip: np.ndarray, tone: int, voice_number: int) -> np.ndarray:
        """A recording that passed the checks, finished; with the short fade-out
        when the usual one takes the tone it was heard in (a rise at the end)."""
        done = finished(clip, tone)
        if usable(done, tone, medians[voice_number]):
            return finished(clip, tone, voice.SHORT_FADE_OUT_MS)
        return done

    rejected = []
    good: dict[tuple[str, int], np.ndarray] = {}
    # The speaker's own recordings whose only fault is a voiced part a little short
    # (a long consonant before a short vowel, as in her xin1): still her voice and
    # her tone, so kept for when nothing else can be made.
    brief: dict[str, np.ndarray] = {}
    for (r, v), clip in clips.items():
        problem = usable(clip, int(r[-1]), medians[v])
        if problem:
            rejected.append(f"{r}/{v} ({problem})")
            voiced_ms = int(np.count_nonzero(voice.pitch_track(voice.remove_dc(clip)))) * 10
            if v == SPEAKER and not voice.near_silent(clip) and problem.endswith(" voiced") \
                    and voiced_ms >= BRIEF_VOICED_MS:
                brief[r] = finished(clip, int(r[-1]))
        else:
            good[(r, v)] = finished_recording(clip, int(r[-1]), v)

    # The speaker's own tone contours and lengths: what a made tone is given.
    shapes = {t: [] for t in TONES}
    lengths = {t: [] for t in TONES}
    for (r, v), clip in good.items():
        if v == SPEAKER and (contour := voice.shape(clip)) is not None:
            shapes[int(r[-1])].append(contour)
            lengths[int(r[-1])].append(len(clip))
    tone_shapes = voice.tone_shapes(shapes, medians[SPEAKER])
    tone_lengths = {t: int(np.median(n)) for t, n in lengths.items() if n}
    for t, contour in tone_shapes.items():
        ctx.note(f"voice {SPEAKER} tone {t}: {len(shapes[t])} clips, {1000 * tone_lengths[t] / voice.RATE:.0f} ms, "
                 f"contour re its median pitch {contour[0]:+.1f} .. {contour[len(contour) // 2]:+.1f} .. "
                 f"{contour[-1]:+.1f} st")

    tone_shapes[AFTER_THIRD] = np.round(np.linspace(*AFTER_THIRD_CONTOUR_ST, voice.SHAPE_POINTS), 1)

    def made(source: np.ndarray, tone: int, semitone_shift: float, refined: bool,
             formants_up: float = 0.0, contour: int | None = None) -> np.ndarray:
        """source (a tone of the same syllable) in the speaker's contour for tone (or
        the one named by contour), at the speaker's length for tone; the shift brings
        another voice's range near.  The map is followed only roughly (block by
        block, formants kept): refined, a second pass corrects it by what the first
        one made."""
        ratio = min(1.0, tone_lengths[tone] / len(source))
        target = tone_shapes[tone if contour is None else contour]
        pitch = voice.pitch_map(source, target + medians[SPEAKER] - semitone_shift)
        if refined:
            pitch = voice.refine_map(pitch, source,
                                     voice.rubberband(source, ratio, semitone_shift, pitch, formants_up), ratio)
        return finished(voice.rubberband(source, ratio, semitone_shift, pitch, formants_up), tone)

    def shifted(source: np.ndarray, tone: int, formants_up: float) -> np.ndarray:
        ratio = min(1.0, tone_lengths[tone] / len(source))
        return finished(voice.rubberband(source, ratio, shift, formants_up=formants_up), tone)

    def made_problem(clip: np.ndarray, tone: int, contour: int) -> bool:
        """A made clip that does not sound its tone in the speaker's range (a voice-3
        clip raised may still be heard an octave low). The neutral tone, short and
        often mostly consonant, need only sound."""
        if voice.near_silent(clip) or (tone != 5 and usable(clip, tone, medians[SPEAKER])):
            return True
        return off_range(clip, medians[SPEAKER] + float(np.median(tone_shapes[contour])))

    kept: dict[str, tuple[int, list[int]]] = {}
    ways = {"recorded": 0, "made from another tone": 0, f"voice {OTHER} raised": 0,
            f"voice {OTHER} with voice {SPEAKER}'s contour": 0, "recorded, briefly voiced": 0,
            "neutral after a third tone": 0}
    failed_made = 0
    def ways_to_make(r: str) -> list:
        """(way, voice, make) in the order they are tried for reading r."""
        s, tone = r[:-1], int(r[-1])
        others = [f"{s}{t}" for t in SOURCE_TONES if t != tone]
        attempts = []
        if (r, SPEAKER) in good:
            attempts.append(("recorded", SPEAKER, lambda: good[(r, SPEAKER)]))
        attempts += [("made from another tone", SPEAKER, lambda o=o, f=f: made(good[(o, SPEAKER)], tone, 0.0, f))
                     for o in others if (o, SPEAKER) in good for f in (True, False)]
        # Voice 3 with its formants kept first; the speaker's own briefly voiced
        # recording before voice 3 with raised formants.
        for up in (0.0, FORMANTS_UP_ST):
            if up and r in brief:
                attempts.append(("recorded, briefly voiced", SPEAKER, lambda: brief[r]))
            if (r, OTHER) in good:
                attempts.append((f"voice {OTHER} raised", OTHER, lambda up=up: shifted(good[(r, OTHER)], tone, up)))
            attempts += [(f"voice {OTHER} with voice {SPEAKER}'s contour", OTHER,
                          lambda o=o, f=f, up=up: made(good[(o, OTHER)], tone, shift, f, up))
                         for o in [r] + others if (o, OTHER) in good for f in (True, False)]
        return attempts

    def ways_to_make_after_third(r: str) -> list:
        """The same for neutral reading r said after a third tone: from the
        syllable's own neutral recording first, then from its other tones."""
        s = r[:-1]
        sources = [r] + [f"{s}{t}" for t in SOURCE_TONES if t != 5]
        return [("neutral after a third tone", v,
                 lambda o=o, f=f, up=up, v=v: made(good[(o, v)], 5, 0.0 if v == SPEAKER else shift, f, up,
                                                   AFTER_THIRD))
                for v, ups in ((SPEAKER, (0.0,)), (OTHER, (0.0, FORMANTS_UP_ST))) for up in ups
                for o in sources if (o, v) in good for f in (True, False)]

    # The neutral tone said after a third tone, for every syllable the word readings
    # say in the neutral tone (any of them may follow a third tone across words).
    neutral = sorted({r for line in (common.DATA / "readings.txt").read_text("utf-8").splitlines()
                      for r in line.split("\t")[-1].split() if r.endswith("5")})
    high = [r for r in neutral if r in wanted and len(voice.key(r + voice.AFTER_THIRD_SUFFIX)) <= voice.KEY_BYTES]
    tasks = [(r, int(r[-1]), int(r[-1]), ways_to_make) for r in wanted] \
        + [(r + voice.AFTER_THIRD_SUFFIX, 5, AFTER_THIRD, ways_to_make_after_third) for r in high]
    for name, tone, contour, ways_of in tasks:
        attempts = ways_of(name.removesuffix(voice.AFTER_THIRD_SUFFIX))
        for way, v, make in attempts:
            clip = make()
            if not way.startswith("recorded") and made_problem(clip, tone, contour):
                failed_made += 1
                continue
            kept[name] = (v, voice.to_int16(clip))
            ways[way] += 1
            break

    body = voice.voice_file(kept)
    common.write_bytes(common.DATA / "voice.dat", body)
    common.write_utf8_crlf(common.DATA / "voice-credit.txt", [CREDIT])
    ctx.note(f"voice: voice {OTHER} raised by {shift:+.1f} st into voice {SPEAKER}'s range; "
             + ", ".join(f"{n} {way}" for way, n in ways.items())
             + f"; {failed_made} made clips failed the tone check and were passed over")
    report(ctx, readings, wanted, kept, rejected, len(body))
    ctx.add_source("gcin-voice (Debian)", common.debian_version("gcin-voice") or "?",
                   "CC BY 3.0 (voice 5); GPL-3 or LGPL-3 (voice 3)",
                   "recorded syllables (data/voice.dat, credit in data/voice-credit.txt)")


def report(ctx, readings, wanted, kept, rejected, size) -> None:
    by_voice = {v: sum(1 for k in kept.values() if k[0] == v) for v in VOICES}
    seconds = sum(len(s) for _, s in kept.values()) / voice.RATE
    ctx.note(f"voice.dat: {len(kept)} readings ({by_voice[5]} from voice 5, {by_voice[3]} from voice 3), "
             f"{seconds:.0f} s of sound, {size} bytes")
    ctx.note(f"voice: {sum(1 for r in kept if r.endswith(voice.AFTER_THIRD_SUFFIX))} neutral syllables "
             f"also said after a third tone")
    ctx.note(f"voice: recordings rejected by the checks: {len(rejected)}: {', '.join(rejected)}")
    plain = [r for r in kept if not r.endswith(voice.AFTER_THIRD_SUFFIX)]
    syllables = {r[:-1] for r in plain}
    ctx.note(f"voice: no recording in any tone for {len({r[:-1] for r in wanted} - syllables)} syllables: "
             + " ".join(sorted({r[:-1] for r in wanted} - syllables)))

    def share(chars) -> str:
        chars = [c for c in chars if c in ctx.readings]
        have = sum(1 for c in chars if ctx.readings[c][0] in kept)
        return f"{have}/{len(chars)} ({100 * have / len(chars):.1f}%)"

    most_used = list(reversed(ctx.frequency_order))
    table = sum(1 for r in readings if r in kept)
    ctx.note(f"voice coverage: readings of the pinyin table {table}/{len(readings)} "
             f"({100 * table / len(readings):.1f}%); {len(plain)} readings of {len(syllables)} syllables in any tone; "
             f"shown reading of the 3000 most used characters {share(most_used[:3000])}; "
             f"of all {len(most_used)} {share(most_used)}")
