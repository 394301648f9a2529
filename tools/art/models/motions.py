"""How figures move. Every blow and release comes half way through its one-second clip."""

from .rig import Clip, keyed
from .vectors import ZERO, add, cos, sin

# How each kind of weapon is held at rest.
_RELAXED = dict(head=(-7, 0, 0), arm_l=(-10, 0, -24), arm_r=(-38, 0, 28), hand_r=(20, 0, -24))
ONE_HANDED = _RELAXED
WITH_SHIELD = {**_RELAXED, "arm_l": (-48, 0, -20), "hand_l": (-12, -28, 0)}
WITH_SPEAR = {**WITH_SHIELD, "hand_r": (6, 0, -9)}
WITH_SLING = {**_RELAXED, "arm_r": (-70, 0, 50), "hand_r": (160, 0, -12)}
WITH_BOW = {**_RELAXED, "arm_l": (-50, 0, -48), "hand_l": (22, -55, 0), "arm_r": (-8, 0, 24),
            "ammo_size": 0.0}
WITH_CROSSBOW = {**_RELAXED, "arm_r": (-18, 0, 34), "hand_r": (-64, 32, 0)}


def animate(model, stance, **own_clips):
    """Gives a figure its stance, the clips that all figures share, and its own."""
    rest = model.rest = {**model.rest, **stance}
    model.clips = {"idle": _idle(rest), "walk": gait(rest, 0.8, 0.7), "run": gait(rest, 0.55, 1.15),
                   "death": _death(rest), "victory": _victory(rest), "defeat": _defeat(rest)}
    model.clips.update({name: make(rest) for name, make in own_clips.items()})
    return model


def _swayed(rest, **offsets):
    return {channel: add(rest.get(channel, ZERO), offset) for channel, offset in offsets.items()}


def _idle(rest):
    def pose_at(phase):
        slow, breath = sin(360 * phase), sin(720 * phase)
        lag = sin(720 * phase - 60)
        return _swayed(rest, body_at=(0, 0.05 * breath, 0), body=(0, 4 * slow, 0),
                       head=(2 * lag, 9 * slow, 2 * slow), arm_l=(0, 0, -4 * lag),
                       arm_r=(0, 0, 4 * lag), hand_r=(4 * lag, 0, 0), cape=(4 + 4 * lag, 0, 0))
    return Clip(2.4, pose_at, 16)


def gait(rest, seconds, vigour, swing=30):
    def pose_at(phase):
        step, bounce = vigour * sin(360 * phase), vigour * abs(sin(360 * phase))
        lift = vigour * 0.22 * cos(360 * phase)
        return {**rest, **_swayed(
            rest, hips_at=(0, 0.24 * bounce, 0), body=(9 * vigour, 9 * step, 3 * step),
            head=(-7 * vigour, -7 * step, 0), leg_l=(-48 * step, 0, 0), leg_r=(48 * step, 0, 0),
            leg_l_at=(0, max(0, lift), 0), leg_r_at=(0, max(0, -lift), 0),
            arm_l=(swing * step, 0, 0), arm_r=(-swing * step, 0, 0), hand_r=(-9 * step, 0, 0),
            cape=(22 * vigour + 9 * bounce, 0, 5 * step))}
    return Clip(seconds, pose_at, 12)


def _death(rest):
    flung = dict(arm_l=(-30, 0, -100), arm_r=(-30, 0, 100), hand_r=(0, 0, -70), hand_l=(0, 0, 40))
    lying = dict(flung, root=(-88, 0, 0), root_at=(0, 0.75, 0.5), head=(8, 35, 0),
                 arm_l=(20, 0, -75), arm_r=(20, 0, 75), leg_l=(8, 0, -18), leg_r=(8, 0, 18),
                 cape=(-14, 0, 0))
    return keyed(rest, {
        0: {},
        0.15: dict(flung, root=(-22, 0, 0), root_at=(0, 0.7, 0), head=(-25, 0, 0)),
        0.3: dict(flung, root=(-58, 0, 0), root_at=(0, 1.5, 0.2), leg_l=(-40, 0, 0)),
        0.5: dict(lying, leg_l=(-55, 0, -10), leg_r=(-35, 0, 10), head=(10, 0, 0)),
        0.65: dict(lying, root=(-80, 0, 0), root_at=(0, 1.1, 0.5), leg_r=(-50, 0, 10)),
        0.8: lying,
        1: lying})


def _victory(rest):
    crouch = dict(body_at=(0, -0.2, 0), body=(10, 0, 0), arm_l=(-50, 0, -60), arm_r=(-50, 0, 60),
                  hand_r=(0, 0, -25))
    leap = dict(hips_at=add(rest.get("hips_at", ZERO), (0, 1.2, 0)), body=(-8, 0, 0),
                head=(-20, 0, 0), arm_l=(-15, 0, -130), arm_r=(-15, 0, 130), hand_r=(-25, 0, -22),
                hand_l=(-20, -40, 15), leg_l=(20, 0, -20), leg_r=(-20, 0, 20), cape=(45, 0, 0))
    return keyed(rest, {0: crouch, 0.4: leap, 0.55: leap, 1: crouch}, 0.8)


def _defeat(rest):
    def slump(shake):
        return dict(body=(20, 0, 0), body_at=(0, -0.12, 0), head=(22, shake, 0), arm_l=(-20, 0, -8),
                    arm_r=(-20, 0, 8), hand_r=(88, 25, 0), hand_l=(25, -60, 0), cape=(-10, 0, 0))
    return keyed(rest, {0: slump(-16), 0.5: slump(16), 1: slump(-16)}, 1.8)


_LEAN_BACK = dict(body=(-14, 28, 0), head=(0, -20, 0), hips_at=(0, 0.1, -0.2), leg_l=(-22, 0, 0),
                  leg_r=(10, 0, 0))
_LUNGE = dict(body=(22, -26, 0), head=(-20, 20, 0), hips_at=(0, -0.08, 0.55), leg_l=(32, 0, 0),
              leg_r=(-30, 0, 0), cape=(30, 0, 0))


def chop(rest):
    raised = dict(_LEAN_BACK, arm_r=(-30, 0, 135), hand_r=(-35, 0, -12))
    struck = dict(_LUNGE, arm_r=(-72, 10, 0), hand_r=(88, -10, 0))
    return keyed(rest, {0: {}, 0.3: raised, 0.4: {**raised, "hand_r": (-55, 0, -12)}, 0.5: struck,
                        0.65: {**struck, "hand_r": (98, -10, 0)}, 1: {}})


def slash(rest):
    drawn = dict(_LEAN_BACK, body=(-8, 50, 0), head=(0, -40, 0), arm_r=(-100, 60, 0),
                 hand_r=(45, 130, 0))
    struck = dict(_LUNGE, arm_r=(-92, 15, 0), hand_r=(85, -10, 0))
    through = dict(_LUNGE, body=(18, -45, 0), arm_r=(-80, -15, 0), hand_r=(95, -75, 0))
    return keyed(rest, {0: {}, 0.3: drawn, 0.4: drawn, 0.5: struck, 0.6: through, 0.7: through,
                        1: {}})


def _loosed(keys, reload):
    """Hides the missile from the release until `reload`."""
    return {phase: {**pose, "ammo_size": 0.0} if 0.5 <= phase < reload else pose
            for phase, pose in keys.items()}


def whirl(rest):
    def overhead(yaw):
        return dict(_LEAN_BACK, arm_r=(-20, 0, 140), hand_r=(70, yaw, 0))
    cast = dict(_LUNGE, arm_r=(-105, 10, 0), hand_r=(75, 720, 0))
    keys = {0: {}, 0.1: overhead(90), 0.45: overhead(630), 0.5: cast,
            0.7: {**cast, "arm_r": (-60, 0, 0), "hand_r": (140, 720, 0)},
            1: {"hand_r": add(rest["hand_r"], (0, 720, 0))}}
    clip = keyed(rest, _loosed(keys, 1))
    clip.frames = 40  # The sling spins too fast for the usual rate.
    return clip


def _archery(rest, cant, leap):
    aim = dict(body=(0, 55, 0), head=(-5, -50, 0), arm_l=(-92, -50, 0), hand_l=(0, 0, cant),
               leg_l=(-18, 0, -8), leg_r=(16, 0, 8), ammo_size=1.0)
    drawn = dict(aim, body=(-8, 62, 0), arm_r=(-100, -50, 0), ammo_at=(0, 0, -0.6),
                 hips_at=(0, leap, -0.15), cape=(leap * 30, 0, 0))
    released = dict(drawn, arm_r=(-95, 40, 0), hand_l=(14, 0, cant), ammo_at=ZERO)
    keys = {0: {}, 0.15: dict(aim, arm_r=(-90, -95, 0)), 0.4: drawn, 0.45: drawn, 0.5: released,
            0.75: {**released, "hips_at": ZERO}, 1: {}}
    return keyed(rest, _loosed(keys, 1))


def draw_bow(rest):
    return _archery(rest, 40, 0)


def leaping_volley(rest):
    return _archery(rest, 85, 1.7)


def _shooting(rest, sweep, kick):
    aim = dict(arm_r=(-80, -25, 0), arm_l=(-88, 35, 0), hand_r=ZERO, head=(4, 0, -8),
               leg_l=(-18, 0, -8), leg_r=(16, 0, 8))
    braced = dict(aim, hips=(0, -sweep, 0), hand_r=(0, -sweep, 0), body=(8, 0, 0),
                  body_at=(0, -0.15 * kick, 0))
    recoil = dict(aim, hips=(0, sweep, 0), body=(-13 * kick, 0, 0), hand_r=(-22 * kick, sweep, 0),
                  hips_at=(0, 0.2 * kick, -0.4 * kick), cape=(25 * kick, 0, 0))
    reload = dict(body=(14, 0, 0), head=(12, 0, 0), hand_r=(35, -20, 0), arm_l=(-45, 45, 0))
    return keyed(rest, _loosed({0: {}, 0.25: braced, 0.45: braced, 0.5: aim, 0.6: recoil,
                                0.8: reload, 1: {}}, 1))


def shoot(rest):
    return _shooting(rest, 0, 1)


def barrage(rest):
    return _shooting(rest, 35, 1.7)


def _spearing(rest, leap, reload):
    cocked = dict(_LEAN_BACK, body=(-16, 45, 0), head=(0, -38, 0), arm_r=(-20, 0, 125),
                  hand_r=(78, 0, 0), hips_at=(0, leap, -0.4), cape=(leap * 30, 0, 0))
    thrust = dict(_LUNGE, arm_r=(-105, 20, 0), hand_r=(95, -4, 0))
    keys = {0: {}, 0.3: cocked, 0.4: cocked,
            0.45: {**thrust, "arm_r": (-70, 0, 80), "hips_at": (0, leap * 0.8, 0.1)},
            0.5: {**thrust, "hips_at": (0, leap * 0.5, 0.55)}, 0.7: thrust, 0.85: {}, 1: {}}
    return keyed(rest, _loosed(keys, reload))


def jab(rest):
    return _spearing(rest, 0, reload=0)


def hurl(rest):
    return _spearing(rest, 1.6, reload=1)


def dig(rest):
    raised = dict(body=(-16, 0, 0), head=(-10, 0, 0), arm_r=(-150, 0, 25), arm_l=(-140, 0, -25),
                  hand_r=(-50, 0, -10), hips_at=(0, 0.2, 0))
    struck = dict(body=(30, -10, 0), head=(-15, 0, 0), arm_r=(-75, -25, 0), arm_l=(-70, 40, 0),
                  hand_r=(88, -8, 0), body_at=(0, -0.15, 0.1))
    return keyed(rest, {0: {}, 0.3: raised, 0.4: raised, 0.5: struck,
                        0.6: {**struck, "hand_r": (68, -8, 0)}, 0.75: struck, 1: {}})


def carry(rest):
    laden = dict(rest, sack_size=1.0, body=(14, 0, 0), head=(-18, 0, 0), arm_l=(-140, 0, -30))
    return gait(laden, 0.8, 0.7, swing=8)
