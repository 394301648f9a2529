"""Unpitched building blocks: skin, wood, metal, air, stone and voices."""

import random

from .dsp import band_pass, curve, decay, fade, low_pass, mix, noise, oscillator, ring, shape

# The two lowest resonances of the mouth for each vowel, in hertz.
VOWELS = {"a": (750, 1200), "e": (520, 1800), "o": (480, 850), "u": (330, 750)}


def thump(pitch, fall):
    """A drum skin or a body blow: a low tone that sags as it dies."""
    seconds = 6 * fall
    sag = curve(seconds, 1.5 * pitch, pitch, 0.9 * pitch, 0.85 * pitch, 0.8 * pitch, 0.8 * pitch)
    return decay(oscillator(sag, (1, 0.4, 0.18)), fall)


def puff(cutoff, fall, seed=0):
    """A burst of dull noise: dust, leather, or with a long fall a rumble."""
    return decay(low_pass(noise(6 * fall, seed), cutoff), fall)


def knock(pitch, fall=0.03):
    modes = [(1, 1, fall), (1.58, 0.5, 0.7 * fall), (2.45, 0.35, fall / 2), (3.9, 0.15, fall / 3)]
    return mix((0, 1, ring(7 * fall, pitch, modes)), (0, 0.3, puff(3000, 0.004)))


def clang(pitch, fall):
    ratios = (1, 1.012, 1.47, 2.09, 2.56, 3.37, 4.18)
    modes = [(ratio, ratio**-1.3, fall / ratio**0.7) for ratio in ratios]
    return mix((0, 1, ring(6 * fall, pitch, modes)), (0, 0.45, puff(5000, 0.008)))


def whoosh(seconds, *centres):
    air = band_pass(noise(seconds, centres[0]), curve(seconds, *centres), 2.5)
    return fade(low_pass(air, 4500), 0.45 * seconds, 0.55 * seconds)


def twang(pitch, fall):
    seconds = 6 * fall
    slack = curve(seconds, 1.12 * pitch, pitch, 0.97 * pitch, 0.96 * pitch)
    bright = decay(oscillator(slack, (0, 0, 1, 0.7, 0.6, 0.4, 0.3, 0.2)), fall / 2.5)
    return mix((0, 1, decay(oscillator(slack, (1, 0.7)), fall)), (0, 0.8, bright))


def scatter(make, count, seconds, pitches, seed):
    """Many small hits, dense and loud at first and then thinning out."""
    dice = random.Random(seed)
    hits = []
    for i in range(count):
        progress = (i + 0.8 * dice.random()) / count
        level = (1 - 0.8 * progress) * dice.uniform(0.6, 1)
        hits.append((seconds * progress**1.4, level, make(dice.uniform(*pitches))))
    return mix(*hits)


def rubble(count, seconds, seed):
    def stone(pitch):
        return mix((0, 0.7, knock(pitch, 0.014)), (0, 1, puff(3 * pitch, 0.02, round(pitch))))

    return scatter(stone, count, seconds, (220, 900), seed)


def jingle(count, seconds, seed):
    def coin(pitch):
        return ring(0.35, pitch, [(1, 1, 0.06), (1.51, 0.45, 0.045), (2.32, 0.2, 0.025)])

    return scatter(coin, count, seconds, (1900, 3100), seed)


def creak(seconds, *speeds):
    """Wood under strain: a train of tiny slips, `speeds` of them a second."""
    slips = oscillator(curve(seconds, *speeds), [1] * 30)
    return fade(band_pass(slips, curve(seconds, 520, 780), 5), seconds / 3, seconds / 4)


def voice(vowels, seconds, *pitches):
    """A small cartoon shout that glides through `vowels` and `pitches`."""
    cords = oscillator(curve(seconds, *pitches), [n**-1.2 for n in range(1, 18)])
    throat = mix((0, 1, cords), (0, 0.12, noise(seconds)))
    first, second = (
        band_pass(throat, curve(seconds, *(VOWELS[vowel][n] for vowel in vowels)), 4 + 3 * n)
        for n in range(2)
    )
    mouth = mix((0, 1, first), (0, 0.45, second), (0, 0.3, low_pass(cords, 400)))
    return fade(shape(mouth, curve(seconds, 1, 0.9, 0.5)), 0.018, seconds / 3)
