"""Pitched instruments. Each takes a note name such as "F#4" and a length in seconds."""

from functools import cache

from .dsp import band_pass, curve, fade, mix, noise, oscillator, ring, shape, vibrato


def hertz(note):
    semitone = "C D EF G A B".index(note[0]) + note.count("#") - note.count("b")
    return 440 * 2 ** (int(note[-1]) - 4 + (semitone - 9) / 12)


@cache
def harp(note, seconds):
    modes = [(1, 1, 0.5), (2, 0.45, 0.28), (3, 0.2, 0.16), (4, 0.1, 0.1), (5, 0.05, 0.06)]
    return fade(ring(seconds + 0.8, hertz(note), modes), 0.003, 0)


@cache
def marimba(note, seconds):
    modes = [(1, 1, 0.26), (2, 0.08, 0.12), (3.98, 0.22, 0.05), (9.2, 0.04, 0.012)]
    return ring(seconds + 0.6, hertz(note), modes)


@cache
def bell(note, seconds):
    modes = [(1, 1, 0.4), (1.003, 0.4, 0.5), (2, 0.25, 0.2), (3.01, 0.1, 0.1), (5.4, 0.04, 0.04)]
    return ring(seconds + 0.8, hertz(note), modes)


@cache
def bass(note, seconds):
    # Strong overtones carry the line on a phone's speaker, which cannot play the fundamental.
    modes = [(1, 1, 0.6), (2, 0.7, 0.4), (3, 0.35, 0.25), (4, 0.15, 0.15), (5, 0.06, 0.08)]
    return fade(ring(seconds + 0.1, hertz(note), modes), 0.008, 0)


@cache
def flute(note, seconds):
    length, pitch = seconds + 0.06, hertz(note)
    tone = oscillator(vibrato(pitch, length, 0.005), (1, 0.28, 0.12, 0.03))
    breath = band_pass(noise(length), curve(length, 2 * pitch, 2 * pitch), 6)
    voice = mix((0, 1, tone), (0, 0.07, breath))
    return fade(shape(voice, curve(length, 0.9, 1, 0.85, 0.7)), 0.045, 0.11)


@cache
def horn(note, seconds):
    length = seconds + 0.08
    pitch = vibrato(hertz(note), length, 0.003)
    # Brass brightens as it gets louder, so the upper overtones swell in after the body.
    body = oscillator(pitch, (1, 0.55, 0.2))
    edge = oscillator(pitch, (0, 0.3, 0.55, 0.45, 0.3, 0.17, 0.09, 0.04))
    edge = fade(shape(edge, curve(length, 1, 0.8, 0.4)), 0.09, 0)
    return fade(mix((0, 0.7, body), (0, 0.5, edge)), 0.03, 0.11)


@cache
def strings(note, seconds):
    length = seconds + 0.45
    overtones = (1, 0.5, 0.3, 0.16, 0.09, 0.05, 0.02)
    players = [
        (0, level, oscillator(vibrato(hertz(note) * tuning, length, 0.002, speed), overtones))
        for level, tuning, speed in ((0.5, 1, 4.6), (0.25, 0.997, 5.3), (0.25, 1.004, 5.9))
    ]
    return fade(mix(*players), 0.4, 0.6)


def notes(text):
    """Reads "G4 B4:2 -:1 C4+E4" as (beat, note, beats).

    A note lasts one beat unless a colon says otherwise; "-" rests, "+" joins a chord and "|"
    is a bar line, there for the reader.
    """
    beat = 0.0
    for word in text.replace("|", " ").split():
        chord, _, length = word.partition(":")
        beats = float(length or 1)
        if chord != "-":
            yield from ((beat, note, beats) for note in chord.split("+"))
        beat += beats


def phrase(instrument, text, beat):
    """A few notes on one instrument, `beat` seconds to the beat."""
    return mix(*((at * beat, 1, instrument(note, n * beat)) for at, note, n in notes(text)))
