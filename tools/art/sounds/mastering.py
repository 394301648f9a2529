"""Brings signals to their level and writes them. Loudness is RMS in decibels of full scale."""

import wave
from array import array
from itertools import accumulate
from math import sqrt
from operator import mul, sub

from .dsp import RATE, fade, low_pass, peak, samples, scale

CEILING = 0.7
SILENCE = 0.0007


def _amplitude(decibels):
    return 10 ** (decibels / 20)


def _loudest_moment(signal):
    window = samples(0.05)
    energy = list(accumulate((x * x for x in signal + [0.0] * window), initial=0.0))
    return sqrt(max(map(sub, energy[window:], energy)) / window)


def master_effect(signal, loudness):
    """Sets the loudest twentieth of a second to `loudness`, peaks allowing, and cuts the tail.

    A clip counts against its limit of copies for as long as it lasts, heard or not.
    """
    signal = list(map(sub, signal, low_pass(signal, 25)))
    gain = min(_amplitude(loudness) / _loudest_moment(signal), CEILING / peak(signal))
    signal = scale(signal, gain)
    end = max(i for i, x in enumerate(signal) if abs(x) > SILENCE)
    return fade(signal[:end], 0.0005, 0.015)


def master_music(channels, loudness):
    power = sum(sum(map(mul, channel, channel)) / len(channel) for channel in channels)
    gain = _amplitude(loudness) / sqrt(power / len(channels))
    return [array("f", (x * gain for x in channel)) for channel in channels]


def write_wav(path, channels):
    frames = array("h", bytes(2 * len(channels) * len(channels[0])))
    for index, channel in enumerate(channels):
        frames[index :: len(channels)] = array("h", (round(x * 32767) for x in channel))
    with wave.open(str(path), "wb") as file:
        file.setnchannels(len(channels))
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(frames.tobytes())
