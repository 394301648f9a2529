#!/usr/bin/env python3
"""Writes every model of the game to OUT/models as binary glTF.

Usage: make_models.py OUT
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True  # The build must leave the source tree as it found it.

from models import catalogue, gltf  # noqa: E402


def main(arguments):
    if len(arguments) != 1:
        sys.exit(__doc__)
    for name, model in catalogue.everything():
        path = Path(arguments[0]) / "models" / f"{name}.glb"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(gltf.encode(model))


if __name__ == "__main__":
    main(sys.argv[1:])
