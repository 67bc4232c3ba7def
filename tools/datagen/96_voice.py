"""The recorded voice: data/voice.dat, its credit data/voice-credit.txt.

Source: Debian's gcin-voice, one Ogg Vorbis file per syllable and tone in two
voices, in folders named by the syllable in zhuyin and a tone digit (none for the
first tone, 1 for the neutral tone): voice 5 (CC BY 3.0) and voice 3 (GPL-3 or
LGPL-3).  Every reading of the pinyin table is taken from voice 5 when it has the
syllable and its clip passes the checks, else from voice 3, else it has none and
the program's synthetic voice says it.

Each clip kept is decoded at 22050 Hz (sox), its DC offset removed, the silence
before and after it trimmed, faded in and out, and its sounding part brought to
the loudness espeak-ng's Mandarin voice speaks at (measured here), so recorded and
synthetic parts of a phrase are equally loud.  Its pitch contour must have enough
voiced sound and must not contradict its tone (voice.tone_problem).  The file
format is described in voice.voice_file.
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


def run(ctx: common.Context) -> None:
    readings = sorted({r for rs in ctx.readings.values() for r in rs}, key=voice.key)
    unmapped = [r for r in readings if voice.zhuyin(r) is None]
    if unmapped:
        raise RuntimeError(f"readings without a zhuyin name: {unmapped}")

    # The loudness both voices meet, rounded so a rerun gives the same target.
    target = round(2 * espeak_level(readings[::10])) / 2
    ctx.note(f"voice: espeak-ng {ESPEAK_VOICE} speaks at {target:.1f} dBFS (sounding part)")

    clips = {(r, v): decode(OGG / voice.zhuyin(r) / f"{v}.ogg")
             for r in readings for v in VOICES if (OGG / voice.zhuyin(r) / f"{v}.ogg").exists()}
    # Each voice's usual pitch, which tells a high tone from a low one.
    medians = {}
    for v in VOICES:
        contours = [voice.contour(voice.pitch_track(voice.remove_dc(c)))
                    for (_, w), c in clips.items() if w == v]
        medians[v] = float(np.median([np.median(c) for c in contours if len(c)]))
        ctx.note(f"voice {v}: {len(contours)} clips of the table's readings, "
                 f"median pitch {100 * 2 ** (medians[v] / 12):.0f} Hz")

    kept: dict[str, tuple[int, list[int]]] = {}
    rejected, limited = [], []
    for r in readings:
        for v in VOICES:
            if (r, v) not in clips:
                continue
            clip, was_limited = voice.process(clips[(r, v)], target)
            problem = voice.tone_problem(clip, int(r[-1]), medians[v])
            if problem:
                rejected.append(f"{r}/{v} ({problem})")
                continue
            if was_limited:
                limited.append(f"{r}/{v}")
            kept[r] = (v, voice.to_int16(clip))
            break

    body = voice.voice_file(kept)
    common.write_bytes(common.DATA / "voice.dat", body)
    common.write_utf8_crlf(common.DATA / "voice-credit.txt", [CREDIT])
    report(ctx, readings, kept, rejected, limited, len(body))
    ctx.add_source("gcin-voice (Debian)", common.debian_version("gcin-voice") or "?",
                   "CC BY 3.0 (voice 5); GPL-3 or LGPL-3 (voice 3)",
                   "recorded syllables (data/voice.dat, credit in data/voice-credit.txt)")


def report(ctx, readings, kept, rejected, limited, size) -> None:
    by_voice = {v: sum(1 for k in kept.values() if k[0] == v) for v in VOICES}
    seconds = sum(len(s) for _, s in kept.values()) / voice.RATE
    ctx.note(f"voice.dat: {len(kept)} readings ({by_voice[5]} voice 5, {by_voice[3]} voice 3), "
             f"{seconds:.0f} s of sound, {size} bytes")
    ctx.note(f"voice: clips rejected by the checks: {len(rejected)}: {', '.join(rejected)}")
    ctx.note(f"voice: clips held below the peak limit: {len(limited)}")
    ctx.note(f"voice: no recording for {len(readings) - len(kept)} readings: "
             + " ".join(r for r in readings if r not in kept))

    def share(chars) -> str:
        chars = [c for c in chars if c in ctx.readings]
        have = sum(1 for c in chars if ctx.readings[c][0] in kept)
        return f"{have}/{len(chars)} ({100 * have / len(chars):.1f}%)"

    most_used = list(reversed(ctx.frequency_order))
    ctx.note(f"voice coverage: readings of the pinyin table {len(kept)}/{len(readings)} "
             f"({100 * len(kept) / len(readings):.1f}%); shown reading of the 3000 most used "
             f"characters {share(most_used[:3000])}; of all {len(most_used)} {share(most_used)}")
