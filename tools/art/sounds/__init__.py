"""The game's sounds, synthesised from scratch.

dsp          oscillators, filters, envelopes, mixing and reverb
instruments  things that play notes
foley        things that thump, clang, whoosh and crumble
combat, signals, interface
             the effects: each has a CLIPS table of name -> (recipe, loudness)
music        the score of the loop
mastering    levels and the WAV writer
"""
