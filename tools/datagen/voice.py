"""The pieces of the recorded voice: syllable names, clip processing, the tone
check and the file format.  Used by the step 96_voice.py and tested on small
made-up signals by tests/data/test_voicedata.py.

Clips are mono floats in -1..1 at RATE; every function is deterministic, so the
same recordings give the same bytes on every run.
"""

from __future__ import annotations

import struct

import numpy as np

RATE = 22050            # espeak-ng's own rate: the program plays both voices unconverted
FRAME = RATE // 100     # 10 ms analysis frames

# ---------------------------------------------------------------- zhuyin names

INITIALS = {
    "b": "ㄅ", "p": "ㄆ", "m": "ㄇ", "f": "ㄈ", "d": "ㄉ", "t": "ㄊ", "n": "ㄋ", "l": "ㄌ",
    "g": "ㄍ", "k": "ㄎ", "h": "ㄏ", "j": "ㄐ", "q": "ㄑ", "x": "ㄒ",
    "zh": "ㄓ", "ch": "ㄔ", "sh": "ㄕ", "r": "ㄖ", "z": "ㄗ", "c": "ㄘ", "s": "ㄙ",
}
FINALS = {
    "a": "ㄚ", "o": "ㄛ", "e": "ㄜ", "ai": "ㄞ", "ei": "ㄟ", "ao": "ㄠ", "ou": "ㄡ",
    "an": "ㄢ", "en": "ㄣ", "ang": "ㄤ", "eng": "ㄥ", "er": "ㄦ", "ong": "ㄨㄥ",
    "i": "ㄧ", "ia": "ㄧㄚ", "io": "ㄧㄛ", "ie": "ㄧㄝ", "iao": "ㄧㄠ", "iu": "ㄧㄡ",
    "ian": "ㄧㄢ", "in": "ㄧㄣ", "iang": "ㄧㄤ", "ing": "ㄧㄥ", "iong": "ㄩㄥ",
    "u": "ㄨ", "ua": "ㄨㄚ", "uo": "ㄨㄛ", "uai": "ㄨㄞ", "ui": "ㄨㄟ", "uan": "ㄨㄢ",
    "un": "ㄨㄣ", "uang": "ㄨㄤ", "ueng": "ㄨㄥ",
    "ü": "ㄩ", "üe": "ㄩㄝ", "üan": "ㄩㄢ", "ün": "ㄩㄣ",
}
# Syllables without an initial are spelt with y- and w- in pinyin.
Y_W = {
    "yi": "i", "ya": "ia", "yo": "io", "ye": "ie", "yao": "iao", "you": "iu", "yan": "ian",
    "yin": "in", "yang": "iang", "ying": "ing", "yong": "iong", "yu": "ü", "yue": "üe",
    "yuan": "üan", "yun": "ün", "wu": "u", "wa": "ua", "wo": "uo", "wai": "uai",
    "wei": "ui", "wan": "uan", "wen": "un", "wang": "uang", "weng": "ueng",
}
# zhi, chi, shi, ri, zi, ci, si are written with the initial alone.
BARE_I = {"zh", "ch", "sh", "r", "z", "c", "s"}
# The folders name the tone by a digit after the symbols: none for the first tone,
# and 1 for the neutral tone.
TONE_SUFFIX = {1: "", 2: "2", 3: "3", 4: "4", 5: "1"}


def zhuyin(reading: str) -> str | None:
    """'lü4' -> 'ㄌㄩ4', 'shi1' -> 'ㄕ', 'de5' -> 'ㄉㄜ1'; None when it is no syllable."""
    if not reading or reading[-1] not in "12345":
        return None
    syllable, tone = reading[:-1], int(reading[-1])
    initial = next((i for i in ("zh", "ch", "sh") if syllable.startswith(i)), syllable[:1])
    if initial not in INITIALS:
        initial = ""
    final = syllable[len(initial):]
    if not initial:
        final = Y_W.get(final, final if final in FINALS and final[0] not in "iuü" else None)
        if final is None:
            return None
    elif initial in BARE_I and final == "i":
        final = ""
    elif initial in ("j", "q", "x") and final.startswith("u"):
        final = "ü" + final[1:]          # ju, que, xuan, jun are written with u for ü
    if final and final not in FINALS:
        return None
    return INITIALS.get(initial, "") + FINALS.get(final, "") + TONE_SUFFIX[tone]


def key(reading: str) -> bytes:
    """The reading as the voice file names it: ASCII, v for ü."""
    return reading.replace("ü", "v").encode("ascii")


# ---------------------------------------------------------------- levels

def frame_levels(clip: np.ndarray) -> np.ndarray:
    """dB full scale of each 10 ms frame (a last partial frame is left out)."""
    n = len(clip) // FRAME
    if n == 0:
        return np.zeros(0)
    frames = clip[:n * FRAME].reshape(n, FRAME)
    power = np.mean(frames * frames, axis=1)
    return 10 * np.log10(np.maximum(power, 1e-12))


SOUNDING_RANGE_DB = 25.0   # frames this close to the loudest one are the sounding part


def active_level(clip: np.ndarray) -> float:
    """The loudness of the sounding part: dB full scale over the frames within
    SOUNDING_RANGE_DB of the loudest, so silences and breath do not count."""
    levels = frame_levels(clip)
    if len(levels) == 0:
        return -120.0
    sounding = levels[levels >= levels.max() - SOUNDING_RANGE_DB]
    return float(10 * np.log10(np.mean(10 ** (sounding / 10))))


# ---------------------------------------------------------------- processing

SILENCE_BELOW_PEAK_DB = 35.0   # quieter frames at either end are silence
LEAD_MS = 10                   # kept before the first sounding frame
FADE_IN_MS = 5
FADE_OUT_MS = 30
# Still no click, and it keeps a rise whose highest point is in the last frames, which
# the longer fade takes (voice 5's xue2, qi2 and chang2 were heard rising 0.9 st).
SHORT_FADE_OUT_MS = 10


def remove_dc(clip: np.ndarray) -> np.ndarray:
    return clip - np.mean(clip)


def trim_silence(clip: np.ndarray) -> np.ndarray:
    """Cuts the silence before the first and after the last sounding frame,
    keeping LEAD_MS before the sound so its onset is not clipped."""
    levels = frame_levels(clip)
    if len(levels) == 0:
        return clip
    loud = np.nonzero(levels >= levels.max() - SILENCE_BELOW_PEAK_DB)[0]
    start = max(0, loud[0] * FRAME - LEAD_MS * RATE // 1000)
    end = min(len(clip), (loud[-1] + 1) * FRAME)
    return clip[start:end]


def fade(clip: np.ndarray, fade_out_ms: int = FADE_OUT_MS) -> np.ndarray:
    """Raised-cosine fade-in and fade-out, so no clip starts or stops with a click."""
    out = clip.copy()
    for ms, reverse in ((FADE_IN_MS, False), (fade_out_ms, True)):
        n = min(len(out), ms * RATE // 1000)
        ramp = 0.5 - 0.5 * np.cos(np.pi * np.arange(n) / n)
        if reverse:
            out[len(out) - n:] *= ramp[::-1]
        else:
            out[:n] *= ramp
    return out


PEAK_LIMIT = 0.98


def normalise(clip: np.ndarray, target_db: float) -> tuple[np.ndarray, bool]:
    """Scales the sounding part to target_db; the peak is held below PEAK_LIMIT.
    Returns the clip and whether the peak limit lowered it."""
    gain = 10 ** ((target_db - active_level(clip)) / 20)
    peak = float(np.max(np.abs(clip))) * gain
    limited = peak > PEAK_LIMIT
    if limited:
        gain *= PEAK_LIMIT / peak
    return clip * gain, limited


def process(clip: np.ndarray, target_db: float, fade_out_ms: int = FADE_OUT_MS) -> tuple[np.ndarray, bool]:
    """DC removed, silence trimmed, faded and normalised: a clip as it is kept."""
    return normalise(fade(trim_silence(remove_dc(clip)), fade_out_ms), target_db)


# ---------------------------------------------------------------- pitch and tone

F0_MIN, F0_MAX = 70.0, 600.0
VOICING = 0.5          # normalised autocorrelation a voiced frame reaches
WINDOW = 4 * FRAME     # 40 ms: two periods of the lowest pitch


def pitch_track(clip: np.ndarray) -> np.ndarray:
    """F0 in Hz of each 10 ms frame, 0 where the frame is unvoiced or quiet.
    Normalised autocorrelation over a 40 ms window, with the first lag whose peak
    comes close to the best one, so the octave below is not taken."""
    n = (len(clip) - WINDOW) // FRAME + 1
    if n <= 0:
        return np.zeros(0)
    levels = frame_levels(clip)
    loudest = levels.max() if len(levels) else -120.0
    lo, hi = int(RATE / F0_MAX), int(RATE / F0_MIN)
    f0 = np.zeros(n)
    window = np.hanning(WINDOW)
    # Dividing by the window's own autocorrelation undoes its taper.
    window_spectrum = np.fft.rfft(window, 2 * WINDOW)
    wac = np.fft.irfft(window_spectrum * np.conj(window_spectrum))[:WINDOW]
    for i in range(n):
        seg = clip[i * FRAME:i * FRAME + WINDOW]
        centre = min(i + 2, len(levels) - 1)
        if levels[centre] < loudest - SOUNDING_RANGE_DB:
            continue
        seg = (seg - seg.mean()) * window
        spectrum = np.fft.rfft(seg, 2 * WINDOW)
        ac = np.fft.irfft(spectrum * np.conj(spectrum))[:WINDOW]
        if ac[0] <= 0:
            continue
        r = (ac / ac[0]) / np.maximum(wac / wac[0], 1e-3)
        band = r[lo:hi + 1]
        best = float(band.max())
        if best < VOICING:
            continue
        peaks = [k for k in range(1, len(band) - 1)
                 if band[k] >= band[k - 1] and band[k] >= band[k + 1] and band[k] >= 0.9 * best]
        lag = lo + (peaks[0] if peaks else int(np.argmax(band)))
        f0[i] = RATE / lag
    return f0


MIN_VOICED_MS = 80


def contour(f0: np.ndarray) -> np.ndarray:
    """The semitones (relative to 100 Hz) of the longest voiced run, smoothed by a
    3-frame median and with octave jumps folded back."""
    voiced = f0 > 0
    best, start = (0, 0), None
    for i, v in enumerate(list(voiced) + [False]):
        if v and start is None:
            start = i
        elif not v and start is not None:
            if i - start > best[1] - best[0]:
                best = (start, i)
            start = None
    run = f0[best[0]:best[1]]
    if len(run) == 0:
        return np.zeros(0)
    st = 12 * np.log2(run / 100.0)
    median = np.median(st)
    st = np.where(st > median + 8, st - 12, np.where(st < median - 8, st + 12, st))
    if len(st) >= 3:
        padded = np.concatenate(([st[0]], st, [st[-1]]))
        st = np.median(np.stack([padded[:-2], padded[1:-1], padded[2:]]), axis=0)
    return st


def tone_problem(clip: np.ndarray, tone: int, speaker_median: float | None = None) -> str | None:
    """Why the clip cannot stand for its tone, or None when it can.

    The contour is judged only for what would contradict the tone: a first tone
    that glides, a second that does not rise, a fourth that does not fall, a third
    that is high and level or only rises from high.  The neutral tone has no
    contour of its own.  speaker_median (semitones re 100 Hz) is the voice's usual
    pitch, which tells high from low."""
    f0 = pitch_track(clip)
    voiced_ms = int(np.count_nonzero(f0)) * 10
    if voiced_ms < MIN_VOICED_MS:
        return f"{voiced_ms} ms voiced"
    st = contour(f0)
    if len(st) * 10 < MIN_VOICED_MS:
        return f"longest voiced stretch {len(st) * 10} ms"
    part = max(1, len(st) // 5)
    half = max(1, len(st) // 2)
    begin, end = float(np.mean(st[:part])), float(np.mean(st[-part:]))
    low = float(np.min(st[part:len(st) - part])) if len(st) > 2 * part else min(begin, end)
    spread = float(np.max(st) - np.min(st))
    if tone == 1 and abs(end - begin) > 4.0:
        return f"first tone moves {end - begin:+.1f} st"
    # A second tone may dip before it rises; a fourth may rise a little first.
    if tone == 2 and end - float(np.min(st[:half])) < 1.0:
        return f"second tone rises {end - float(np.min(st[:half])):+.1f} st"
    if tone == 4 and float(np.max(st[:half])) - end < 2.0:
        return f"fourth tone falls {float(np.max(st[:half])) - end:+.1f} st"
    if tone == 3:
        level_high = (speaker_median is not None and spread < 2.0
                      and np.mean(st) > speaker_median + 2.0)
        if level_high:
            return "third tone high and level"
        if end - begin > 3.0 and begin - low < 0.5 and speaker_median is not None \
                and begin > speaker_median + 1.0:
            return f"third tone rises {end - begin:+.1f} st from high without a dip"
    return None


# ---------------------------------------------------------------- one speaker, every tone

NEAR_SILENT_DB = -40.0     # a recording whose sounding part is quieter is taken as empty
SHAPE_POINTS = 20          # a tone's contour, sampled over its voiced stretch


def near_silent(clip: np.ndarray) -> bool:
    """A recording with next to no sound in it (as gcin-voice's hou4 of voice 5)."""
    return active_level(clip) < NEAR_SILENT_DB


def voiced_span(f0: np.ndarray) -> tuple[int, int]:
    """First and one past the last voiced frame; (0, 0) when none is."""
    voiced = np.nonzero(f0 > 0)[0]
    return (int(voiced[0]), int(voiced[-1]) + 1) if len(voiced) else (0, 0)


def semitones(f0: np.ndarray) -> np.ndarray:
    """A pitch track in semitones re 100 Hz, unvoiced frames filled from their
    neighbours and octave jumps folded back to the track's median."""
    voiced = np.nonzero(f0 > 0)[0]
    if len(voiced) == 0:
        return np.zeros(len(f0))
    st = 12 * np.log2(f0[voiced] / 100.0)
    median = np.median(st)
    st = np.where(st > median + 8, st - 12, np.where(st < median - 8, st + 12, st))
    return np.interp(np.arange(len(f0)), voiced, st)


def shape(clip: np.ndarray) -> np.ndarray | None:
    """The clip's contour over its longest voiced stretch, SHAPE_POINTS values in
    semitones re 100 Hz; None when it has too little voice."""
    st = contour(pitch_track(clip))
    if len(st) * 10 < MIN_VOICED_MS:
        return None
    return np.interp(np.linspace(0, len(st) - 1, SHAPE_POINTS), np.arange(len(st)), st)


def tone_shapes(shapes: dict[int, list[np.ndarray]], speaker_median: float) -> dict[int, np.ndarray]:
    """Each tone's usual contour relative to the speaker's median pitch: the
    point-by-point median over the speaker's own clips of that tone."""
    return {tone: np.round(np.median(np.stack(s), axis=0) - speaker_median, 1)
            for tone, s in shapes.items() if s}


def pitch_map(clip: np.ndarray, target: np.ndarray) -> list[tuple[int, float]]:
    """(input sample, semitones) that move the clip's pitch onto target, a contour
    in semitones re 100 Hz laid over the clip's voiced stretch (held before and
    after it).  Rounded to 0.01 semitone so the map file is the same every run."""
    f0 = pitch_track(clip)
    start, end = voiced_span(f0)
    if end - start < 2:
        return [(0, 0.0)]
    source = semitones(f0)
    frames = np.arange(len(f0))
    position = np.clip((frames - start) / (end - 1 - start), 0, 1) * (len(target) - 1)
    wanted = np.interp(position, np.arange(len(target)), target)
    offset = wanted - source
    # The frame's pitch is measured over a window that starts at the frame: the map
    # points at its middle.
    return [(int(i * FRAME + WINDOW // 2), round(float(o), 2)) for i, o in zip(frames, offset)]


REFINE_LIMIT_ST = 3.0   # the most a second pass moves a point of a pitch map


def refine_map(pitch: list[tuple[int, float]], source: np.ndarray, made: np.ndarray,
               time_ratio: float) -> list[tuple[int, float]]:
    """A pitch map corrected by what the first pass made: each point moved by how far
    the made clip's pitch, at the same moment, missed the pitch the point asked for
    (at most REFINE_LIMIT_ST, so a tracker's octave error cannot throw it)."""
    source_st = semitones(pitch_track(source))
    made_st = semitones(pitch_track(made))
    if len(source_st) == 0 or len(made_st) == 0:
        return pitch
    refined = []
    for sample, offset in pitch:
        i = min(len(source_st) - 1, max(0, (sample - WINDOW // 2) // FRAME))
        j = min(len(made_st) - 1, int(round(i * time_ratio)))
        miss = float(np.clip(source_st[i] + offset - made_st[j], -REFINE_LIMIT_ST, REFINE_LIMIT_ST))
        refined.append((sample, round(offset + miss, 2)))
    return refined


# How far ahead of the sound a point of a pitch map takes effect in the CLI's
# real-time mode (measured on a steady harmonic tone with a step in its map:
# 1730 to 1975 samples at 22050 Hz).
PITCH_MAP_LEAD = 1880


def rubberband(clip: np.ndarray, time_ratio: float = 1.0, semitone_shift: float = 0.0,
               pitch: list[tuple[int, float]] | None = None, formants_up: float = 0.0) -> np.ndarray:
    """Time-stretches and pitch-shifts with Rubber Band's finer engine (rubberband
    CLI), keeping the formants; pitch is a varying map as pitch_map makes it.
    formants_up of the shift is first made without keeping the formants, so they
    rise with the pitch by that much (a woman's lie a few semitones above a man's).
    Float WAV in and out: no dither, the same bytes every run."""
    import os
    import subprocess
    import tempfile
    if formants_up:
        clip = _rubberband_cli(clip, ["-3", "-p", f"{formants_up:.2f}"])
        semitone_shift -= formants_up
    with tempfile.TemporaryDirectory() as folder:
        source, result = os.path.join(folder, "in.wav"), os.path.join(folder, "out.wav")
        args = ["rubberband", "-q", "-3", "-F", "-t", f"{time_ratio:.4f}", "-p", f"{semitone_shift:.2f}"]
        padded = clip
        if pitch is not None:
            # The map takes effect as input is fed, a block ahead of the sound it is
            # heard on: each point is moved later by that lead, and silence after the
            # clip carries the last points through.
            padded = np.concatenate((clip, np.zeros(2 * PITCH_MAP_LEAD)))
            map_file = os.path.join(folder, "pitch.txt")
            with open(map_file, "w") as f:
                f.write("".join(f"{frame + PITCH_MAP_LEAD} {st:.2f}\n" for frame, st in pitch))
            args += ["--pitchmap", map_file]
        with open(source, "wb") as f:
            f.write(float_wav(padded))
        subprocess.run(args + [source, result], check=True, capture_output=True)
        with open(result, "rb") as f:
            out = read_float_wav(f.read())
        return out[:int(round(len(clip) * time_ratio))] if pitch is not None else out


def _rubberband_cli(clip: np.ndarray, args: list[str]) -> np.ndarray:
    import os
    import subprocess
    import tempfile
    with tempfile.TemporaryDirectory() as folder:
        source, result = os.path.join(folder, "in.wav"), os.path.join(folder, "out.wav")
        with open(source, "wb") as f:
            f.write(float_wav(clip))
        subprocess.run(["rubberband", "-q"] + args + [source, result], check=True, capture_output=True)
        with open(result, "rb") as f:
            return read_float_wav(f.read())


def float_wav(clip: np.ndarray) -> bytes:
    data = clip.astype("<f4").tobytes()
    fmt = struct.pack("<HHIIHH", 3, 1, RATE, RATE * 4, 4, 32)
    return (b"RIFF" + struct.pack("<I", 4 + 8 + len(fmt) + 8 + len(data)) + b"WAVE"
            + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data)


def read_float_wav(body: bytes) -> np.ndarray:
    """The samples of a mono WAV as floats (32-bit float, 16- or 32-bit PCM)."""
    position, kind, bits, samples = 12, 3, 32, None
    while position + 8 <= len(body):
        name, size = body[position:position + 4], struct.unpack("<I", body[position + 4:position + 8])[0]
        chunk = body[position + 8:position + 8 + size]
        if name == b"fmt ":
            kind, bits = struct.unpack("<H", chunk[0:2])[0], struct.unpack("<H", chunk[14:16])[0]
        elif name == b"data":
            samples = chunk
        position += 8 + size + (size & 1)
    if samples is None:
        raise ValueError("WAV without data")
    if kind == 3 and bits == 32:
        return np.frombuffer(samples, dtype="<f4").astype(np.float64)
    if kind == 1 and bits in (16, 32):
        return np.frombuffer(samples, dtype=f"<i{bits // 8}") / 2.0 ** (bits - 1)
    raise ValueError(f"WAV format {kind} with {bits} bits")


# ---------------------------------------------------------------- IMA ADPCM

STEPS = [
    7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 21, 23, 25, 28, 31, 34, 37, 41, 45, 50, 55, 60,
    66, 73, 80, 88, 97, 107, 118, 130, 143, 157, 173, 190, 209, 230, 253, 279, 307, 337, 371,
    408, 449, 494, 544, 598, 658, 724, 796, 876, 963, 1060, 1166, 1282, 1411, 1552, 1707,
    1878, 2066, 2272, 2499, 2749, 3024, 3327, 3660, 4026, 4428, 4871, 5358, 5894, 6484, 7132,
    7845, 8630, 9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623,
    27086, 29794, 32767,
]
INDEX_CHANGE = [-1, -1, -1, -1, 2, 4, 6, 8]


def to_int16(clip: np.ndarray) -> list[int]:
    return [int(v) for v in np.clip(np.round(clip * 32767), -32768, 32767)]


def adpcm_encode(samples: list[int]) -> bytes:
    """IMA ADPCM, 4 bits a sample, low nibble first; starts from predictor 0, step
    index 0 (the clip begins faded in, so it starts at silence)."""
    predictor, index = 0, 0
    nibbles = []
    for s in samples:
        step = STEPS[index]
        diff = s - predictor
        code = 0
        if diff < 0:
            code = 8
            diff = -diff
        delta = step >> 3
        if diff >= step:
            code |= 4
            diff -= step
            delta += step
        if diff >= step >> 1:
            code |= 2
            diff -= step >> 1
            delta += step >> 1
        if diff >= step >> 2:
            code |= 1
            delta += step >> 2
        predictor = predictor - delta if code & 8 else predictor + delta
        predictor = max(-32768, min(32767, predictor))
        index = max(0, min(88, index + INDEX_CHANGE[code & 7]))
        nibbles.append(code)
    if len(nibbles) % 2:
        nibbles.append(0)
    return bytes(lo | (hi << 4) for lo, hi in zip(nibbles[0::2], nibbles[1::2]))


def adpcm_decode(data: bytes, count: int) -> list[int]:
    """The program's decoder, mirrored: for the round-trip test and the tool's checks."""
    predictor, index = 0, 0
    out = []
    for i in range(count):
        code = (data[i // 2] >> (4 * (i % 2))) & 15
        step = STEPS[index]
        delta = step >> 3
        if code & 4:
            delta += step
        if code & 2:
            delta += step >> 1
        if code & 1:
            delta += step >> 2
        predictor = predictor - delta if code & 8 else predictor + delta
        predictor = max(-32768, min(32767, predictor))
        index = max(0, min(88, index + INDEX_CHANGE[code & 7]))
        out.append(predictor)
    return out


# ---------------------------------------------------------------- the voice file

MAGIC = b"QJVOICE1"
# A neutral-tone clip said after a third tone, higher than the plain one, is named by
# the reading and this suffix ("de5h").
AFTER_THIRD_SUFFIX = "h"
KEY_BYTES = 7


def voice_file(clips: dict[str, tuple[int, list[int]]]) -> bytes:
    """reading -> (voice number, int16 samples) as the program's voice file:

        "QJVOICE1"                      8 bytes
        sample rate, count              u32 each, little-endian
        count x (key, voice, offset, samples)
                                        key: 7 bytes ASCII, zero-padded ("lv4");
                                        voice: u8 (5 or 3); offset from the start
                                        of the file and sample count: u32 each;
                                        sorted by key
        clips                           IMA ADPCM as adpcm_encode writes it
    """
    keys = sorted(clips, key=lambda r: key(r).ljust(KEY_BYTES, b"\0"))
    header = MAGIC + struct.pack("<II", RATE, len(keys))
    offset = len(header) + 16 * len(keys)
    index, bodies = bytearray(), []
    for reading in keys:
        if len(key(reading)) > KEY_BYTES:
            raise ValueError(f"reading too long for the index: {reading}")
        voice, samples = clips[reading]
        body = adpcm_encode(samples)
        index += key(reading).ljust(KEY_BYTES, b"\0") + struct.pack("<BII", voice, offset, len(samples))
        bodies.append(body)
        offset += len(body)
    return header + bytes(index) + b"".join(bodies)
