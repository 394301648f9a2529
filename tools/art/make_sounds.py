#!/usr/bin/env python3
"""Writes every sound effect and the music of Emberveil to OUT/sounds/*.wav."""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from sounds import combat, interface, music, signals
from sounds.mastering import master_effect, master_music, write_wav


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path, help="the assets folder of the build")
    folder = parser.parse_args().out / "sounds"
    folder.mkdir(parents=True, exist_ok=True)

    for family in (combat, signals, interface):
        for name, (recipe, loudness) in family.CLIPS.items():
            write_wav(folder / f"{name}.wav", [master_effect(recipe(), loudness)])
    write_wav(folder / "BGBattle.wav", master_music(music.theme(), music.LOUDNESS))


if __name__ == "__main__":
    main()
