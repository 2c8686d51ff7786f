#!/usr/bin/env python3
"""Speaks the radio altimeter's height callouts and writes them as WAVE resources.

    soundgen.py OUT_DIR [--voice V] [--speed WPM] [--pitch P] [--quiet]

Each callout is spoken by espeak-ng and its leading and trailing silence trimmed; sox
then band-limits it for a small cockpit speaker, fits it to its exact length with
`tempo` (which keeps the pitch), compresses it lightly so that its words are even,
fades it in and out and normalises its peak. All callouts are then brought to the same
loudness and written as OUT_DIR/callout_<name>.wav: 8-bit unsigned mono PCM at 11025
samples per second, in the RIFF layout that write_wave describes.

Nothing here is random: the same espeak-ng and sox give the same bytes on every run.
"""

import argparse
import array
import math
import os
import shutil
import subprocess
import sys
import tempfile
import wave

# (file name part, resource id, words spoken, bytes of the "data" chunk)
CALLOUTS = [
    ("2500", 60, "twenty-five hundred", 11322),
    ("1000", 70, "one thousand", 9950),
    ("500", 80, "five hundred", 10226),
    ("400", 90, "four hundred", 10020),
    ("300", 100, "three hundred", 9570),
    ("200", 110, "two hundred", 9586),
    ("100", 120, "one hundred", 9893),
    ("50", 130, "fifty", 5442),
    ("40", 140, "forty", 4468),
    ("30", 150, "thirty", 4531),
    ("20", 160, "twenty", 3273),
    ("10", 170, "ten", 5099),
    ("minimums", 180, "minimums", 6095),
]

RATE_HZ = 11025

# US English through espeak-ng's Klatt formant synthesiser with its natural glottal
# source, at espeak-ng's own rate and pitch (see README.md for how it was chosen).
VOICE = "en-us+klatt2"
SPEED_WPM = 175
PITCH = 50

# Silence kept before and after the words, in output samples.
LEAD_SAMPLES = 110  # 10 ms
TAIL_SAMPLES = 165  # 15 ms

# Level below which espeak-ng's output counts as silence when it is trimmed: well under
# the weakest consonant, so that no sound of a word is cut off.
TRIM_THRESHOLD = "0.3%"

# Peak level the words are brought to before they are shaped, so that the compressor
# works on the same levels for every callout.
INPUT_DBFS = -8.0
# A small speaker gives nothing below about 200 Hz: what is there only costs headroom.
HIGHPASS_HZ = 180
# A little lift where consonants are told apart.
PRESENCE = ["equalizer", "2800", "1.2q", "+3"]
# About 2:1 above -30 dBFS, fast, with 4 ms look-ahead so that onsets are caught.
COMPAND = ["compand", "0.004,0.1", "6:-70,-70,-30,-30,-8,-20", "0", "-90", "0.004"]
FADE_IN_S = 0.004
FADE_OUT_S = 0.012
PEAK_DBFS = -1.0

# Loudness: the RMS of the 20 ms frames (every 10 ms) within 20 dB of the loudest one.
LOUDNESS_FRAME = 220
LOUDNESS_HOP = 110
LOUDNESS_RANGE_DB = 20.0


def run(command):
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)


def wav_frames_and_rate(path):
    with wave.open(path, "rb") as f:
        return f.getnframes(), f.getframerate()


def read_float_samples(path):
    samples = array.array("f")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    if sys.byteorder != "little":
        samples.byteswap()
    return samples


def speak(text, path, voice, speed, pitch):
    run(["espeak-ng", "-v", voice, "-s", str(speed), "-p", str(pitch), "-z", "-w", path, text])


def trim_silence(source, target):
    # Silence off the front, then (reversed) off the back.
    run(["sox", "-R", "-D", source, target,
         "silence", "1", "0.002", TRIM_THRESHOLD,
         "reverse", "silence", "1", "0.002", TRIM_THRESHOLD, "reverse"])


def shape(source, target, tempo):
    """The words at the given tempo and the output rate, as raw 32-bit float samples."""
    run(["sox", "-R", "-D", source,
         "-t", "raw", "-e", "floating-point", "-b", "32", "-c", "1", target,
         "norm", str(INPUT_DBFS),
         "highpass", str(HIGHPASS_HZ),
         "tempo", "-s", f"{tempo:.6f}",
         "rate", "-v", str(RATE_HZ),
         *PRESENCE,
         *COMPAND,
         "fade", "t", str(FADE_IN_S), "0", str(FADE_OUT_S),
         "norm", str(PEAK_DBFS)])


def fit_words(speech_wav, work, room):
    """The words sped up or slowed down to fill `room` output samples, never more.

    Returns (samples, tempo factor)."""
    frames, rate = wav_frames_and_rate(speech_wav)
    tempo = frames / rate * RATE_HZ / room
    raw = os.path.join(work, "shaped.f32")
    for _ in range(20):
        shape(speech_wav, raw, tempo)
        samples = read_float_samples(raw)
        if len(samples) <= room:
            return samples, tempo
        tempo *= len(samples) / room * 1.0005
    raise RuntimeError(f"{speech_wav}: the words do not fit in {room} samples")


def loudness(samples):
    frames = [
        math.sqrt(sum(x * x for x in samples[at:at + LOUDNESS_FRAME]) / LOUDNESS_FRAME)
        for at in range(0, len(samples) - LOUDNESS_FRAME + 1, LOUDNESS_HOP)
    ]
    floor = max(frames) * 10 ** (-LOUDNESS_RANGE_DB / 20)
    active = [f for f in frames if f >= floor]
    return math.sqrt(sum(f * f for f in active) / len(active))


def to_unsigned_8bit(samples, gain):
    out = bytearray(len(samples))
    for i, x in enumerate(samples):
        v = int(round(x * gain * 128.0)) + 128
        out[i] = 0 if v < 0 else 255 if v > 255 else v
    return bytes(out)


def write_wave(path, pcm):
    """A RIFF "WAVE" file: a 16-byte "fmt " chunk, then the "data" chunk, nothing else.

    An odd "data" chunk is followed by the RIFF pad byte (zero), which counts in the
    file. The RIFF length field holds the file's length plus 84 (not minus 8), as the
    simulator's own sounds do: every loader meets it by bounding the chunks by the
    file's end.
    """
    fmt = (b"fmt " + (16).to_bytes(4, "little")
           + (1).to_bytes(2, "little")            # PCM
           + (1).to_bytes(2, "little")            # mono
           + RATE_HZ.to_bytes(4, "little")        # samples per second
           + RATE_HZ.to_bytes(4, "little")        # bytes per second
           + (1).to_bytes(2, "little")            # block align
           + (8).to_bytes(2, "little"))           # bits per sample
    data = b"data" + len(pcm).to_bytes(4, "little") + pcm + (b"\0" if len(pcm) & 1 else b"")
    body = b"WAVE" + fmt + data
    file_length = 8 + len(body)
    with open(path, "wb") as f:
        f.write(b"RIFF" + (file_length + 84).to_bytes(4, "little") + body)


def shape_callout(text, data_bytes, work, voice, speed, pitch):
    """Returns (float samples of the words, seconds spoken, tempo factor)."""
    spoken = os.path.join(work, "spoken.wav")
    speech = os.path.join(work, "speech.wav")
    speak(text, spoken, voice, speed, pitch)
    trim_silence(spoken, speech)
    frames, rate = wav_frames_and_rate(speech)
    samples, tempo = fit_words(speech, work, data_bytes - LEAD_SAMPLES - TAIL_SAMPLES)
    return samples, frames / rate, tempo


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("out_dir")
    parser.add_argument("--voice", default=VOICE)
    parser.add_argument("--speed", type=int, default=SPEED_WPM)
    parser.add_argument("--pitch", type=int, default=PITCH)
    parser.add_argument("--quiet", action="store_true", help="print nothing")
    args = parser.parse_args()
    for tool in ("espeak-ng", "sox"):
        if shutil.which(tool) is None:
            sys.exit(f"soundgen: {tool} is not installed (Debian packages espeak-ng and sox)")

    shaped = []
    with tempfile.TemporaryDirectory(prefix="soundgen_") as work:
        for name, _id, text, data_bytes in CALLOUTS:
            shaped.append(shape_callout(text, data_bytes, work, args.voice, args.speed, args.pitch))

    # Every callout at the loudness of the quietest, so that none is made to clip.
    levels = [loudness(samples) for samples, _, _ in shaped]
    target = min(levels)
    os.makedirs(args.out_dir, exist_ok=True)
    for (name, _id, text, data_bytes), (samples, spoken_s, tempo), level in zip(CALLOUTS, shaped, levels):
        words = to_unsigned_8bit(samples, target / level)
        pcm = b"\x80" * LEAD_SAMPLES + words + b"\x80" * (data_bytes - LEAD_SAMPLES - len(words))
        write_wave(os.path.join(args.out_dir, f"callout_{name}.wav"), pcm)
        if not args.quiet:
            print(f"callout_{name}.wav  {data_bytes / RATE_HZ:.3f} s: words {len(words) / RATE_HZ:.3f} s,"
                  f" spoken in {spoken_s:.3f} s, tempo {tempo:.3f}, gain {20 * math.log10(target / level):+.1f} dB"
                  f"  \"{text}\"")


if __name__ == "__main__":
    main()
