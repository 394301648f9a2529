"""The colours of the world, and how each is shaded."""

from typing import NamedTuple

from .vectors import lerp


class Paint(NamedTuple):
    """A display colour and its material: "body" (lit), "team" (lit and tinted) or "glow"."""

    rgb: tuple
    material: str = "body"

    def shade(self, factor):
        return Paint(tuple(min(1.0, c * factor) for c in self.rgb), self.material)

    def mix(self, other, amount):
        return Paint(lerp(self.rgb, other.rgb, amount), self.material)


def paint(code, material="body"):
    return Paint(tuple((code >> shift & 255) / 255 for shift in (16, 8, 0)), material)


TEAM = paint(0xFFFFFF, "team")
TEAM_MID = TEAM.shade(0.84)
TEAM_DARK = TEAM.shade(0.62)

SKIN = paint(0xFFCFA3)
TAN = paint(0xEFAE7A)
UMBER = paint(0xB9784E)
BLUSH = paint(0xFF8F80)
INK = paint(0x2B2238)
WHITE = paint(0xFFFFFF)
GINGER = paint(0xEE7A2B)
BLOND = paint(0xFFD95E)
CHESTNUT = paint(0x70401F)
SNOW = paint(0xF1F3FA)

LEATHER = paint(0x9A5B30)
DARK_LEATHER = paint(0x5E3A26)
LINEN = paint(0xFBEBC8)
HIDE = paint(0xE8C48A)
BONE = paint(0xFFF6DE)
STRAW = paint(0xF2C55C)
WOOD = paint(0xC2833F)
PALE_WOOD = paint(0xE3AE68)
DARK_WOOD = paint(0x7D4B29)
CHAR = paint(0x463B3D)

STEEL = paint(0xDDE7F2)
IRON = paint(0x94A3B8)
DARK_IRON = paint(0x566078)
BRONZE = paint(0xE39A43)
GOLD = paint(0xFFCB2E)
DEEP_GOLD = paint(0xE89B17)

ROCK = paint(0xA9ABB8)
STONE = paint(0xC4C6CF)
MARBLE = paint(0xF8F1E2)
PLASTER = paint(0xFFF0CF)
DIRT = paint(0xE6C484)
SAND = paint(0xF5E0A6)
GRASS = paint(0x8BCF4D)
LUSH_GRASS = paint(0x6DBE45)
FOREST_FLOOR = paint(0x4A9F45)
LEAF = paint(0x58B842)
PINE = paint(0x35A560)
AUTUMN = paint(0xF5A236)
BLOSSOM = paint(0xFFA9C9)
SCARLET = paint(0xF0503C)

GLINT = paint(0xFFFFFF, "glow")
LAMP = paint(0xFFE680, "glow")
EMBER = paint(0xFF8A2A, "glow")
SHINING_GOLD = paint(0xFFDD45, "glow")
GEM = paint(0x6CF7E0, "glow")
