"""Signal primitives. A signal is a list of floats at RATE samples a second."""

import random
from functools import cache
from itertools import accumulate
from math import cos, exp, pi, sin, tau
from operator import mul

RATE = 32000


def samples(seconds):
    return round(seconds * RATE)


def curve(seconds, *values):
    """A line through `values`, which are spread evenly over `seconds`."""
    step = samples(seconds) // (len(values) - 1) + 1
    line = [a + (b - a) * i / step for a, b in zip(values, values[1:]) for i in range(step)]
    return line[: samples(seconds)]


@cache
def _cycle(harmonics, size):
    return [
        sum(level * sin(tau * n * i / size) for n, level in enumerate(harmonics, 1))
        for i in range(size)
    ]


def oscillator(frequencies, harmonics=(1.0,)):
    """A tone that follows a frequency curve; `harmonics` are the levels of its overtones."""
    size = 4096
    cycle = _cycle(tuple(harmonics), size)
    step = size / RATE
    return [cycle[int(phase * step) % size] for phase in accumulate(frequencies)]


def vibrato(frequency, seconds, depth, speed=5.0):
    """A frequency curve that starts steady and then wavers, as a player's held note does."""
    onset = samples(0.4)
    return [
        frequency * (1 + depth * min(1, i / onset) * sin(tau * speed * i / RATE))
        for i in range(samples(seconds))
    ]


def ring(seconds, frequency, modes):
    """A struck body. Each mode is (frequency ratio, level, seconds to fall to a third)."""
    result = [0.0] * samples(seconds)
    for ratio, level, fall in modes:
        if frequency * ratio < 0.45 * RATE:
            turn, loss = tau * frequency * ratio / RATE, -1 / (fall * RATE)
            audible = min(len(result), samples(8 * fall))
            add_into(result, [level * exp(loss * i) * sin(turn * i) for i in range(audible)])
    return fade(result, 0.001, seconds / 4)


def noise(seconds, seed=0):
    draw = random.Random(seed).random
    return [2 * draw() - 1 for _ in range(samples(seconds))]


def low_pass(signal, cutoff):
    """Two gentle poles: takes the edge off without ringing."""
    k = 1 - exp(-tau * cutoff / RATE)
    for _ in range(2):
        level = 0.0
        signal = [level := level + k * (x - level) for x in signal]
    return signal


def band_pass(signal, centres, sharpness):
    """A resonant band whose centre follows a frequency curve; centres stay below 5 kHz."""
    low = band = 0.0
    result = []
    for x, centre in zip(signal, centres):
        k = 2 * sin(pi * centre / RATE)
        low += k * band
        band += k * (x - low - band / sharpness)
        result.append(band / sharpness)
    return result


def fade(signal, rise, fall):
    """Eases both ends to silence, so that neither clicks."""
    result = list(signal)
    for seconds, end, direction in ((rise, 0, 1), (fall, -1, -1)):
        count = min(samples(seconds), len(result))
        for i in range(count):
            result[end + direction * i] *= 0.5 - 0.5 * cos(pi * i / count)
    return result


def decay(signal, fall):
    """Dies away, to a third every `fall` seconds."""
    loss = -1 / (fall * RATE)
    return fade([x * exp(loss * i) for i, x in enumerate(signal)], 0.001, 0.01)


def shape(signal, envelope):
    return list(map(mul, signal, envelope))


def scale(signal, level):
    return [x * level for x in signal]


def peak(signal):
    return max(map(abs, signal))


def add_into(track, signal, start=0, level=1.0):
    """Adds `signal` to `track` from sample `start`, lengthening the track if need be."""
    end = start + len(signal)
    track.extend([0.0] * (end - len(track)))
    track[start:end] = [x + level * y for x, y in zip(track[start:end], signal)]


def mix(*layers):
    """Each layer is (start in seconds, peak level, signal)."""
    track = []
    for start, level, signal in layers:
        add_into(track, signal, samples(start), level / peak(signal))
    return track


def _feed_back(signal, delay, feedback):
    """What comes out of a delay line that is fed its own output, a block at a time."""
    block = [0.0] * delay
    result = []
    for start in range(0, len(signal), delay):
        result += block
        block = [x + feedback * y for x, y in zip(signal[start : start + delay], block)]
    return result[: len(signal)]


def reverb(signal, tail, spread=0):
    """The echoes of a room, without the dry signal; they last `tail` seconds.

    Rooms of different `spread` sound alike but are uncorrelated, which makes a stereo pair.
    """
    signal = signal + [0.0] * samples(tail)
    echoes = []
    for delay in (941, 1123, 1301, 1499):
        feedback = 0.001 ** (delay / samples(tail))
        add_into(echoes, _feed_back(signal, delay + spread, feedback))
    for delay in (347, 113):
        delayed = _feed_back(echoes, delay + spread, 0.6)
        echoes = [0.64 * y - 0.6 * x for x, y in zip(echoes, delayed)]
    return echoes


def in_room(signal, tail=0.7, wetness=0.1):
    result = list(signal)
    add_into(result, reverb(low_pass(signal, 3500), tail), level=wetness)
    return result
