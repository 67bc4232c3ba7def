#!/usr/bin/python3
"""Rubber Band or SoundTouch for the recorded voice: both libraries' command-line
tools (rubberband-cli 3.1.2, soundstretch 2.3.2) on voice 5's and voice 3's own
clips, for the two things the voice file needs of them:

  shorten   a voice-5 clip to 70% of its length; the pitch contour must stay
            (median |semitone difference| against the source over the voiced
            frames, time-aligned) and the sound must stay voiced (share of the
            source's voiced frames still voiced);
  raise     a voice-3 clip by 13.4 semitones into voice 5's range: how near the
            median pitch comes to the aim, and how voiced it stays;

and the time each takes, and whether two runs give the same samples.  Run with
Debian's python3 (numpy); prints a table.  Reads /usr/share/gcin-voice."""

import hashlib
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "datagen"))
import voice  # noqa: E402

OGG = Path("/usr/share/gcin-voice/ogg")
SHIFT = 13.4


def decode(path: Path) -> np.ndarray:
    raw = subprocess.run(["sox", str(path), "-t", "raw", "-e", "floating-point", "-b", "32", "-c", "1",
                          "-r", str(voice.RATE), "-"], check=True, capture_output=True).stdout
    return voice.remove_dc(np.frombuffer(raw, dtype="<f4").astype(np.float64))


def run_tool(tool: str, clip: np.ndarray, time_ratio: float, semitones: float) -> tuple[np.ndarray, float, str]:
    with tempfile.TemporaryDirectory() as folder:
        source, result = f"{folder}/in.wav", f"{folder}/out.wav"
        Path(source).write_bytes(voice.float_wav(clip))
        if tool == "rubberband":
            args = ["rubberband", "-q", "-3", "-F", "-t", f"{time_ratio}", "-p", f"{semitones}", source, result]
        else:
            tempo = (1 / time_ratio - 1) * 100
            args = ["soundstretch", source, result, f"-tempo={tempo:+.2f}", f"-pitch={semitones:+.2f}", "-speech"]
        start = time.monotonic()
        subprocess.run(args, check=True, capture_output=True)
        seconds = time.monotonic() - start
        samples = voice.read_float_wav(Path(result).read_bytes())
        # The samples, not the file: libsndfile stamps a float file's PEAK chunk with the time.
        return samples, seconds, hashlib.md5(samples.tobytes()).hexdigest()


def semitone_track(clip: np.ndarray) -> np.ndarray:
    f0 = voice.pitch_track(clip)
    return np.where(f0 > 0, 12 * np.log2(np.maximum(f0, 1) / 100), np.nan)


def folded(misses: list[float]) -> np.ndarray:
    """How far a pitch missed its aim, an octave's miss counted as none."""
    misses = np.abs(np.array(misses))
    return np.minimum(misses, np.abs(misses - 12))


def main() -> int:
    folders = sorted(p for p in OGG.iterdir() if (p / "5.ogg").exists() and (p / "3.ogg").exists())[::12]
    figures = {tool: {"pitch": [], "voiced": [], "raised": [], "raised_voiced": [], "time": [], "same": 0}
               for tool in ("rubberband", "soundstretch")}
    for folder in folders:
        woman, man = decode(folder / "5.ogg"), decode(folder / "3.ogg")
        source = semitone_track(woman)
        man_track = semitone_track(man)
        if np.count_nonzero(~np.isnan(source)) < 8 or np.count_nonzero(~np.isnan(man_track)) < 8:
            continue
        for tool, f in figures.items():
            short, seconds, digest = run_tool(tool, woman, 0.7, 0.0)
            again = run_tool(tool, woman, 0.7, 0.0)[2]
            f["same"] += digest == again
            if digest != again:
                print(f"{tool}: {folder.name} gave other samples on a second run", file=sys.stderr)
            f["time"].append(seconds)
            track = semitone_track(short)
            # The source's frame at the same relative time.
            aligned = source[np.minimum((np.arange(len(track)) / 0.7).astype(int), len(source) - 1)]
            both = ~np.isnan(track) & ~np.isnan(aligned)
            if np.any(both):
                difference = np.abs(track[both] - aligned[both])
                f["pitch"].append(float(np.median(np.minimum(difference, np.abs(difference - 12)))))
            f["voiced"].append(np.count_nonzero(~np.isnan(track)) / (0.7 * np.count_nonzero(~np.isnan(source))))
            raised = semitone_track(run_tool(tool, man, 1.0, SHIFT)[0])
            if np.count_nonzero(~np.isnan(raised)):
                f["raised"].append(float(np.nanmedian(raised) - np.nanmedian(man_track) - SHIFT))
            f["raised_voiced"].append(np.count_nonzero(~np.isnan(raised)) / np.count_nonzero(~np.isnan(man_track)))
    print(f"{len(figures['rubberband']['time'])} syllables, each in both voices")
    for tool, f in figures.items():
        print(f"{tool:12s} shorten to 70%: pitch off by median {np.median(f['pitch']):.2f} st "
              f"(90% {np.percentile(f['pitch'], 90):.2f}), voiced frames kept {np.median(f['voiced']):.2f}; "
              f"raise {SHIFT} st: aim missed by median {np.median(np.abs(f['raised'])):.2f} st "
              f"(90% {np.percentile(np.abs(f['raised']), 90):.2f}; an octave error of the tracker forgiven: "
              f"median {np.median(folded(f['raised'])):.2f}, 90% {np.percentile(folded(f['raised']), 90):.2f}), "
              f"voiced frames kept "
              f"{np.median(f['raised_voiced']):.2f}; {1000 * np.median(f['time']):.0f} ms a clip; "
              f"same samples twice {f['same']}/{len(f['time'])}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
