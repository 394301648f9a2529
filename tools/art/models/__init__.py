"""The game's 3D art, modelled in code.

The kit:  vectors, palette, mesh, shapes (modelling), rig (nodes and clips), gltf (the files).
Units:    figure (the shared body), headgear, weapons, motions, soldiers, heroes, catapult.
Houses:   masonry (walls, roofs, flags), houses, ruins.
The rest: nature, field, props. `catalogue` names every model.

Everything is authored in the game's axes: x right, y up, z forward. Angles are in degrees; a
positive pitch tips the top forward, a positive yaw turns right, a positive roll lifts the right.
"""
