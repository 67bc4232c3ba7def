#!/usr/bin/python3
"""The tones heard in a recording of speech: for each syllable (reading, first and
last sample, one a line on stdin, as `bench_joints --wav` prints them), its pitch
contour by the voice tool's autocorrelation tracker, and whether that contour
contradicts the syllable's tone (the same check the recordings pass).  Then the
phrase's pitch range and its pace.

    build/bench/bench_joints --wav out.wav ni2+hao3 suo2+yi3 | \\
        python3 bench/speech/measure_tones.py out.wav [--offset SAMPLES]

--offset moves every syllable by the given samples (a capture that starts earlier)."""

import sys
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "datagen"))
import voice  # noqa: E402

SPEAKER_MEDIAN = 12 * np.log2(295 / 100)   # voice 5's median pitch, semitones re 100 Hz


def main() -> int:
    samples = voice.read_float_wav(Path(sys.argv[1]).read_bytes())
    offset = int(sys.argv[sys.argv.index("--offset") + 1]) if "--offset" in sys.argv else 0
    voiced, heard, agreed = [], 0, 0
    first, last = None, 0
    for line in sys.stdin:
        reading, start, end = line.split()
        start, end = int(start) + offset, int(end) + offset
        first = start if first is None else first
        last = end
        segment = samples[start:end]
        f0 = voice.pitch_track(segment)
        tone = int(reading[-1])
        heard += 1
        if not np.count_nonzero(f0):
            # No voiced frame (the synthetic voice's syllable may be cut short).
            print(f"{reading:8s} {1000 * (end - start) / voice.RATE:4.0f} ms  unvoiced")
            continue
        contour = voice.contour(f0)
        voiced.extend(12 * np.log2(f0[f0 > 0] / 100))
        problem = voice.tone_problem(segment, tone, SPEAKER_MEDIAN) if tone != 5 else None
        agreed += problem is None
        shape = " ".join(f"{v:5.1f}" for v in contour[:: max(1, len(contour) // 5)])
        print(f"{reading:8s} {1000 * (end - start) / voice.RATE:4.0f} ms  contour {shape:40s} "
              f"{'tone ' + str(tone) + ' heard' if problem is None else 'NOT ' + str(tone) + ': ' + problem}")
    low, high = np.percentile(voiced, [5, 95])
    print(f"{agreed}/{heard} syllables in their tone; pitch range (5th to 95th percentile) "
          f"{high - low:.1f} semitones ({100 * 2 ** (low / 12):.0f} to {100 * 2 ** (high / 12):.0f} Hz); "
          f"{heard / ((last - first) / voice.RATE):.2f} syllables a second over the whole")
    return 0


if __name__ == "__main__":
    sys.exit(main())
