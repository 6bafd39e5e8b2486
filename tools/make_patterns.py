#!/usr/bin/python3
"""Writes src/automata/pattern_library_data.cpp: the 595 MCell pattern files that the program
writes into its "jdlv" folder at start-up, in writing order.

The names, the headers of the files that the program's help and viewers single out, and the
header figures of the library as a whole (rules, boards, speeds, wraps, colours, versions,
header orders, line counts per group) are fixed here; every other header value is drawn from
a seeded generator so that the library as a whole keeps those figures.

The cell data are our own. The Life files hold the patterns their names say (one cell, two
cells, acorn, B-heptomino, glider, pi-heptomino, R-pentomino, a field of gliders). Every
Generations file holds a pattern drawn for its rule, board and name (seeds, soups, tilings,
crosses, squares, spirals, sticks, still lifes, scattered motifs), kept only when it is still
alive after 100 generations on an open plane (at least one cell in state 1). Files that form
a content group share one pattern, which must stay alive under each member's rule.

The data follow the library's conventions: only ".", "$", digits and "A" to "X"; runs of one
or two written without a count, longer runs with a count from 3 to 283; no "." before a row
end; data ending with a cell letter; "#L " lines holding whole runs up to 70 characters, every
line but the last at least 67; states below the rule's C (Life files "A" only); every pattern
inside its board.

Run with Debian's python3 (python3-numpy):  tools/make_patterns.py [output.cpp]
It prints the library's figures at the end.
"""
import collections
import math
import random
import re
import sys

import numpy as np

# The file names in writing order, in the six groups of the writer's chain.
GROUPS = [
    [
        "1 cell.mcl", "19x19.mcl", "2 expanding rakes.mcl", "2 horizontal cells.mcl",
        "2 puffers.mcl", "2 rake puffer.mcl", "2 vertical cells.mcl", "2D or 1D.mcl", "3x2.mcl",
        "3x5.mcl", "4 brothers.mcl", "4 puffers.mcl", "4 Rake Puffer 1.mcl", "4 Rake Puffer 2.mcl",
        "4cells 1.mcl", "4cells 2.mcl", "4p112gun.mcl", "4p4gun.mcl", "5 asymmetrical ships.mcl",
        "5 rake ship.mcl", "9 symmetrical ships.mcl", "Acorn.mcl", "AdjGun1.mcl", "AdjGun2.mcl",
        "AdjGun3.mcl", "AgainstCurrent.mcl", "and.mcl", "Another rake puffer.mcl",
        "At the hairdresser's.mcl", "Banner.mcl", "Banners.mcl", "Basic Ships.mcl",
        "Beam Editing 1.mcl", "Beam Editing 2.mcl", "Beam Editing 3.mcl", "Beam Editing 4.mcl",
        "Beam Editing 5.mcl", "Beam Editing 6.mcl", "Beam Generators 1.mcl",
        "Beam Generators 2.mcl", "Beam Generators 3.mcl", "Beam Generators 4.mcl",
        "Beam Generators 5.mcl", "Beauty_01.mcl", "Beauty01.mcl", "BelZhab Sediment.mcl",
        "BelZhab.mcl", "B-heptomino.mcl", "Bicarnate.mcl", "BigOscillator.mcl", "Bird seed.mcl",
        "Blinker tiling.mcl", "Blinkers 1.mcl", "Blinkers 2.mcl", "Block Party.mcl",
        "Bloomerang.mcl", "Bomber 1.mcl", "Bomber 2.mcl", "Bomber1.mcl", "Bomber2.mcl",
        "Bomber3.mcl", "Bombers 01.mcl", "Bombers 02.mcl", "Bombers 03.mcl", "Bombers 04.mcl",
        "Bombers 05.mcl", "Bombers 06.mcl", "Bombers 07.mcl", "Bombers 08.mcl",
        "Bombers Seed 10x10b.mcl", "Bombers.mcl", "Box Track.mcl", "Box.mcl",
        "Brain 6 Oscillators 21.mcl", "Brain 6.mcl", "Bugs parade.mcl", "Bumper bugs.mcl",
        "Burning stick.mcl", "Burst into flame.mcl", "Burst.mcl", "BurstII.mcl", "Butterfly 1.mcl",
        "Butterfly 2.mcl", "Butterfly bomber.mcl", "Butterfly bombers.mcl", "Carpet 1.mcl",
        "Carpet 2.mcl", "Carpet 3.mcl", "Carpet 4.mcl", "Caterpillars.mcl", "Chain.mcl",
        "Chenille.mcl",
    ],
    [
        "Circuit Genesis.mcl", "Collider Beams 01.mcl", "Collider Beams 02.mcl",
        "Collider Beams 03.mcl", "Collider Beams 04.mcl", "Collider Beams 05.mcl",
        "Collider Beams 06.mcl", "Collider Beams 07.mcl", "Collider Beams 08.mcl",
        "Collider Beams 09.mcl", "Collider Beams 10.mcl", "Collider Beams 11.mcl",
        "Collider Beams 12.mcl", "Collider Beams 13.mcl", "Collision Studies 1.mcl",
        "Comparison .mcl", "Complex Expansion 01.mcl", "Complex Expansion 02.mcl",
        "Complex Expansion 03.mcl", "Complex Expansion 04.mcl", "Complex Expansion 05.mcl",
        "Complex Expansion 06.mcl", "Complex Expansion 07.mcl", "Complex Expansion 08.mcl",
        "Complex Expansion 09.mcl", "Complex Puffers 01.mcl", "Complex Puffers 02.mcl",
        "Complex Puffers 03.mcl", "Complex Puffers 04.mcl", "Complex Puffers 05.mcl",
        "Complex Puffers 06.mcl", "Complex Puffers 07.mcl", "Complex Puffers 08.mcl",
        "Complex Puffers 09.mcl", "Complex Puffers 10.mcl", "Complex Puffers 11.mcl",
        "Complex Puffers 12.mcl", "Complex Puffers 13.mcl", "Complex Puffers 14.mcl",
        "Complex Puffers 15.mcl", "Complex Puffers 16.mcl", "Complex Puffers 17.mcl",
        "Conveyer.mcl", "Cooties.mcl", "Cross Puffer.mcl", "Cross Stretcher 1.mcl",
        "Cross Stretcher 2.mcl", "Cross.mcl", "Cross_158x2.mcl", "CrossPuff.mcl", "Cycle.mcl",
        "Deflection1.mcl", "Diagonal sticks.mcl", "Digits.mcl", "Dot Sequence Eater 1.mcl",
        "Dot Sequence Eater 2.mcl", "Dot Sequence Eater 3.mcl", "Dot Sequence Eater 4.mcl",
        "Double Rake Puffer 01.mcl", "Double Rake Puffer 02.mcl", "Double Rake Puffer 03.mcl",
        "Double Rake Puffer 04.mcl", "Double Rake Puffer 05.mcl", "Double Rake Puffer 06.mcl",
        "Double Rake Puffer 07.mcl", "Double Rake Puffer 08.mcl", "Double Rake Puffer 09.mcl",
        "Double Rake Puffer 10.mcl", "Double Rake Puffer 11.mcl", "Double Rake Puffer 12.mcl",
        "Double Rake Puffer 13.mcl", "Double Rake Puffer 14.mcl", "Double Rake Puffer 15.mcl",
        "Double rake.mcl", "Double spiral.mcl", "Double Trouble.mcl", "DSnake.mcl", "Duplic.mcl",
        "Duplicate.mcl", "Dynomandala.mcl", "e&f oscil 4.mcl", "E2 lines.mcl", "E3 lines 2.mcl",
        "Ebb&Flow.mcl", "Ebb&FlowII.mcl", "EdgeOscils.mcl", "Eggs.mcl", "Elastic.mcl",
        "Electric Fence 1.mcl", "Electric Fence 2.mcl", "Electric fence.mcl", "Elements.mcl",
        "Emiter.mcl", "Emitter 1.mcl", "Emitter 2.mcl", "Emitter 3.mcl", "Emitter 3a.mcl",
        "Emitter 4.mcl", "Expanding Square.mcl", "Expanding wing.mcl", "Expansion 1.mcl",
        "Exploder.mcl", "Explosion.mcl", "Extender.mcl", "Extenders 1.mcl", "Extenders 2.mcl",
        "Extenders 3.mcl", "Extenders 4.mcl", "extra2guns.mcl", "ExtraGuns.mcl", "Factory 1.mcl",
        "Factory 2.mcl", "Faders.mcl", "Fast_and_Slow.mcl", "Fireball gun.mcl", "Fireworks_01.mcl",
        "Fireworks_02.mcl", "FlamingStarbows.mcl",
    ],
    [
        "Fringetail.mcl", "Frogs.mcl", "Frozen spirals.mcl", "Fun page 1.mcl", "Fun page 2.mcl",
        "Fuses 01.mcl", "Fuses 02.mcl", "Fuses 03.mcl", "Fuses 04.mcl", "Fuses 05.mcl",
        "Fuses 06.mcl", "Fuses 07.mcl", "Fuses 08.mcl", "Fuses 1.mcl", "FX 01.mcl", "FX 02.mcl",
        "FX 03.mcl", "FX 04.mcl", "FX 05.mcl", "FX 06.mcl", "FX 07.mcl", "FX 08.mcl", "FX 09.mcl",
        "Galaxy.mcl", "Gamma Platform.mcl", "Generator 1.mcl", "Generator 2.mcl", "Generator 3.mcl",
        "Generator 4.mcl", "Generator 5.mcl", "Glidathon.mcl", "Glider.mcl", "Gliders 1.mcl",
        "Gliders 2.mcl", "Gliders 3.mcl", "Gliders 4.mcl", "Gliders 5.mcl", "Gliders madness.mcl",
        "Glisserati.mcl", "Glissergy.mcl", "Great hope.mcl", "Gun 01.mcl", "Gun 02.mcl",
        "Gun 03.mcl", "Gun 04.mcl", "Gun 05.mcl", "Gun 06.mcl", "Gun 07.mcl", "Gun 08.mcl",
        "Gun 09.mcl", "Gun laying Puffer.mcl", "GunInhibitor.mcl", "Guns.mcl", "Guns1.mcl",
        "Guns2.mcl", "gunsofallperiods.mcl", "HBattleShip.mcl", "Heavy stick.mcl",
        "Incredible machines.mcl", "InhibCycle.mcl", "Interactions 1.mcl", "Interactions 2.mcl",
        "Junction  3.mcl", "Kaleidoglide.mcl", "Lava.mcl", "Lines.mcl", "LivingOnTheEdge.mcl",
        "Loom.mcl", "Magic mirror.mcl", "MemorySwitch.mcl", "MeteorGuns.mcl", "Metronome.mcl",
        "MoreGuns.mcl", "MuchMoreGuns.mcl", "Multi Rake Puffer 1.mcl", "Multi Rake Puffer 2.mcl",
        "Multi Rake Puffer 3.mcl", "Multi Rake Puffer 4.mcl", "Multi Rake Puffer 5.mcl",
        "Multi Rake Puffer 6.mcl", "Multi Rake Puffer 7.mcl", "nor.mcl", "not.mcl", "Nova.mcl",
        "Objects.mcl", "Operations 1.mcl", "Operations 2.mcl", "Operations 3.mcl",
        "Operations 4.mcl", "Opposing puffers.mcl", "OrthoGo.mcl", "Oscil 01.mcl", "Oscil 02.mcl",
        "Oscil 03.mcl", "Oscil 04.mcl",
    ],
    [
        "Oscillator 01.mcl", "Oscillator 02.mcl", "Oscillator 03.mcl", "Oscillator 04.mcl",
        "Oscillator 05.mcl", "Oscillator 06.mcl", "Oscillator 07.mcl", "Oscillator 08.mcl",
        "Oscillator 09.mcl", "Oscillator 10.mcl", "Oscillator 11.mcl", "Oscillator 12.mcl",
        "Oscillator 13.mcl", "Oscillator 14.mcl", "Oscillator 15.mcl", "Oscillator 16.mcl",
        "Oscillator 17.mcl", "Oscillator 18.mcl", "Oscillator 19.mcl", "Oscillator 20.mcl",
        "Oscillator 21.mcl", "Oscillator Array 1.mcl", "Oscillator Bomber 2.mcl",
        "Oscillator Bomber.mcl", "Oscillator Puffer.mcl", "Oscillator Puffers.mcl",
        "Oscillator trail.mcl", "Oscillator.mcl", "Oscillator_p114.mcl", "Oscillator_p41.mcl",
        "Oscillator_p566.mcl", "Oscillator_p58.mcl", "Oscillator_p91.mcl", "Oscillator_p94.mcl",
        "Oscillator_p95.mcl", "Oscillators 1.mcl", "Oscillators 2.mcl", "Oscillators 3.mcl",
        "Oscillators 4.mcl", "Oscillators 6.mcl", "Oscillators 7.mcl", "Oscillators.mcl",
        "Oscillators01.mcl", "Oscillators02.mcl", "Oscillators03.mcl", "OscillatorSeeds.mcl",
        "Oscs.mcl", "P18 Gun 1.mcl", "P18 Gun 2.mcl", "P18 Gun 3.mcl", "P4LaserGenerator.mcl",
        "P4LaserSwitch.mcl", "Parents.mcl", "Perfect spiral.mcl", "Perpents.mcl", "Pi.mcl",
        "Prairie on fire.mcl", "Puffed banner.mcl", "Puffer 1.mcl", "Puffer 2.mcl", "Puffer.mcl",
        "Puffers 01.mcl", "Puffers 02.mcl", "Puffers 03.mcl", "Puffers 04.mcl", "Puffers 05.mcl",
        "Puffers 06.mcl", "Puffers 07.mcl", "Puffers 08.mcl", "Puffers 09.mcl", "Puffers 1.mcl",
        "Puffers 10.mcl", "Puffers 11.mcl", "Puffers.mcl", "PufferSeeds.mcl", "Pulsars.mcl",
        "Q-osc 1.mcl", "Railroad18.mcl", "RainZha.mcl", "Rake puffer.mcl", "Rake Ships.mcl",
        "Rake.mcl", "Rebound 1.mcl", "Rebound 2.mcl", "Rebound 3.mcl", "Rebound 4.mcl",
        "Rebound 5.mcl", "Relays.mcl", "Rigged Race.mcl", "Ripple generator 2.mcl",
        "Ripple generator.mcl", "Rose.mcl",
    ],
    [
        "Rotator.mcl", "Rotators.mcl", "Rotor.mcl", "R-pentomino.mcl", "rr01.mcl", "rr01a.mcl",
        "rr02.mcl", "rr02a.mcl", "rr03.mcl", "rr04.mcl", "rr05.mcl", "rr06.mcl", "rr07.mcl",
        "rr08.mcl", "rr09.mcl", "rr10.mcl", "rr11.mcl", "rr12.mcl", "rr13.mcl", "rr14.mcl",
        "rr15.mcl", "rr16.mcl", "rr17.mcl", "rr18.mcl", "rr19.mcl", "rr20.mcl", "rr21.mcl",
        "rr22.mcl", "rr23.mcl", "rr24.mcl", "rr25.mcl", "rr26.mcl", "rr27.mcl", "rr28.mcl",
        "rr29.mcl", "rr30.mcl", "rr31.mcl", "rr32.mcl", "rr32a.mcl", "rr33.mcl", "rr34.mcl",
        "rr35.mcl", "rr36.mcl", "rr37.mcl", "rr38.mcl", "rr39.mcl", "rr40.mcl", "rr41.mcl",
        "rr42.mcl", "rr43.mcl", "rr44.mcl", "rr45.mcl", "rr46.mcl", "rr47.mcl", "rr48.mcl",
        "rr49.mcl", "rr50.mcl", "SediMental.mcl", "Seed 1.mcl", "Seed 10x10a.mcl",
        "Seed 10x10b.mcl", "Seed 2.mcl", "Seed 2x1.mcl", "Seed 3.mcl", "Seed 4.mcl", "Seed 4x4.mcl",
        "Seed 5.mcl", "Seed 6x5.mcl", "Seed 8x3.mcl", "Seed_01.mcl", "Seed_02.mcl",
        "Sextuple bomber.mcl", "Ship 1.mcl", "Ships 1.mcl", "Ships 2.mcl", "Ships 3.mcl",
        "Ships 4.mcl", "Ships 5.mcl", "Ships 6.mcl",
    ],
    [
        "Ships 7.mcl", "Ships 8.mcl", "Ships.mcl", "ShortLongLaser.mcl", "Shuttle 1.mcl",
        "Shuttle 2.mcl", "Shuttle 3.mcl", "Shuttle Puffer 1.mcl", "Shuttle Puffer 2.mcl",
        "Shuttle Puffer 3.mcl", "Shuttle ship.mcl", "Single spiral.mcl", "Single Stream Eaters.mcl",
        "Single Stream Puffers.mcl", "Snake.mcl", "SoftFreeze.mcl", "SpaceshipLauncher.mcl",
        "Spaceships.mcl", "Spark.mcl", "Spiked stick.mcl", "Spirals 1.mcl", "Spirals 2.mcl",
        "Spirals 3.mcl", "Spirals.mcl", "Spirals_01.mcl", "Spirals_02.mcl", "Square 1.mcl",
        "Square 2.mcl", "Stableref.mcl", "Star 1.mcl", "Star 2.mcl", "StarWars_01.mcl",
        "StarWars_02.mcl", "StarWars_03.mcl", "Steeplechase.mcl", "StellarEvolution.mcl",
        "Sticks builder_01.mcl", "Sticks builder_02.mcl", "Sticks.mcl", "Sticks_01.mcl",
        "Sticks_02.mcl", "Sticks_03.mcl", "Sticks_04.mcl", "Sticks_05.mcl", "Sticks_06.mcl",
        "Sticks_07.mcl", "Sticks_08.mcl", "SticksS1.mcl", "SticksS2.mcl", "Still forms.mcl",
        "Still Life 2.mcl", "Still Life.mcl", "Still Lifes.mcl", "StillLifes.mcl",
        "Still-lifes.mcl", "StrangeShips.mcl", "Stretch Ship.mcl", "Stretcher 2.mcl",
        "Stretcher 3.mcl", "Stretcher.mcl", "Stretchers.mcl", "Stretchship.mcl", "Sunbeams.mcl",
        "Sunshine.mcl", "Super egg.mcl", "Super Gun 1.mcl", "Super Gun 2.mcl", "Super.mcl",
        "Swirl - elements.mcl", "Swirl.mcl", "Swirlybird eggs.mcl", "Symm 1.mcl", "Symm 2.mcl",
        "Symm 3.mcl", "The triangle.mcl", "ThrillGrill.mcl", "Tiling 01.mcl", "Tiling 02.mcl",
        "Tiling 03.mcl", "Tiling 04.mcl", "Tiling 05.mcl", "Tiling 06.mcl", "Tiling 07.mcl",
        "Tiling 08.mcl", "Tiling 1.mcl", "Tiling 2.mcl", "Tiling 3.mcl", "Tiling ships.mcl",
        "Tracklayer.mcl", "Transers.mcl", "TransersII.mcl", "TransS1.mcl", "TransS2.mcl",
        "Wagtails.mcl", "Wanderers.mcl", "WaveFiller.mcl", "Wavegd 01.mcl", "Wavegd 02.mcl",
        "Wavegd 03.mcl", "Wavegd 04.mcl", "Wavegd 05.mcl", "Wavegd 06.mcl", "Waveguides 1.mcl",
        "Widgets.mcl", "Worms.mcl", "Worms_C08.mcl", "Worms_C09.mcl", "Worms_C10.mcl",
        "Worms_C25.mcl", "WormsS1.mcl", "WormsS2.mcl", "WormsS3.mcl", "WormsS4.mcl", "WormsS5.mcl",
        "X-Bomber 2.mcl", "X-Bomber.mcl", "X-Flotilla.mcl", "Xtasy.mcl", "Zygote.mcl",
    ],
]

ALL = [n for g in GROUPS for n in g]
GROUP = {n: i + 1 for i, g in enumerate(GROUPS) for n in g}

# Figures of the library as a whole.
VERSIONS = {"2.0": 360, "3.00": 135, "4.00": 81, "2.50": 6, "2.20": 4}  # Generations files
OPENER_2_0 = {1: 66, 3: 72, 4: 52}  # "2.0" Generations files of these groups
RULES = {
    "03467/25/6": 131, "345/2/4": 101, "6/246/3": 94, "012478/36/18": 44, "0345/26/6": 42,
    "3456/2/6": 21, "235678/3468/9": 19, "3467/2678/6": 14, "345/26/5": 11, "012468/37/18": 10,
    "23/3": 9, "345/24/25": 9, "0235678/3468/9": 8, "3467/25/6": 8, "45678/2478/25": 7,
    "2/13/21": 6, "2/234/5": 6, "45678/25678/4": 6, "23/34/8": 5, "035678/245678/7": 4,
    "124567/378/4": 4, "2367/3457/5": 4, "2/2/25": 3, "05678/24567/6": 2, "12/34/3": 2,
    "012345/458/3": 1, "01245678/3/8": 1, "035678/245678/5": 1, "1234/34/48": 1,
    "12345/45678/8": 1, "13458/38/6": 1, "1456/2356/16": 1, "145678/23/8": 1, "2/23/8": 1,
    "23/2/8": 1, "23/23/8": 1, "234/34678/24": 1, "2345/1234/8": 1, "3/2/4": 1, "345/2/6": 1,
    "345/3/6": 1, "345/34/6": 1, "345/34678/5": 1, "3456/2/5": 1, "3467/25/10": 1,
    "3467/25/25": 1, "3467/25/8": 1, "3467/25/9": 1, "347/23/8": 1, "356/23/6": 1,
}
BOARDS = {
    "400x400": 223, "600x600": 92, "300x300": 56, "200x200": 50, "800x300": 48, "1500x1500": 34,
    "400x300": 18, "500x500": 10, "100x100": 6, "100x80": 6, "160x160": 5, "120x120": 4,
    "300x200": 4, "80x80": 4, "180x180": 3, "20x20": 3, "220x220": 3, "160x120": 2,
    "200x100": 2, "200x120": 2, "200x160": 2, "200x20": 2, "1000x1000": 1, "120x80": 1,
    "1400x500": 1, "140x20": 1, "200x180": 1, "240x240": 1, "400x200": 1, "40x400": 1,
    "420x420": 1, "500x400": 1, "620x740": 1, "700x700": 1, "800x800": 1, "80x20": 1,
    "80x40": 1, "80x60": 1,
}
SPEEDS = {"10": 58, "0": 54, "50": 41, "20": 7, "2": 6, "1": 1}  # 428 files have none
WRAPS = {"0": 331, "1": 264}
CCOLORS = {"6": 31, "4": 20, "25": 14, "18": 6, "5": 6, "16": 5, "21": 5, "8": 4, "9": 2,
           "10": 1, "3": 1}  # 500 files have none
CCOLORS_WITHOUT_SPEED = 2
GROUP_LINES = {1: 827, 2: 1399, 3: 1069, 4: 1152, 5: 1524, 6: 2185}
ONE_LINERS = 88
HIGHEST = {1: 160, 2: 94, 3: 94, 4: 39, 5: 174, 7: 2, 8: 14, 9: 1, 13: 1, 17: 10, 20: 2, 24: 4}
WIDE = 202      # patterns wider or taller than 100 cells
HUNDRED = 7     # patterns exactly 100 cells on their larger side
MAX_COUNT = 283

# Headers fixed file by file: (version, game, rule, board, speed, wrap, ccolors, "#L" lines).
LIFE = "Life"
GEN = "Generations"
FIXED = {
    "1 cell.mcl": ("2.0", LIFE, "23/3", "20x20", "0", "1", None, 1),
    "2 horizontal cells.mcl": ("2.0", LIFE, "23/3", "20x20", "0", "0", None, 1),
    "2 vertical cells.mcl": ("2.0", LIFE, "23/3", "20x20", "0", "0", None, 1),
    "Acorn.mcl": ("2.0", LIFE, "23/3", "600x600", "50", "0", "16", 1),
    "B-heptomino.mcl": ("2.0", LIFE, "23/3", "600x600", "50", "0", "16", 1),
    "Glider.mcl": ("2.0", LIFE, "23/3", "600x600", "50", "0", "16", 1),
    "Gliders madness.mcl": ("2.0", LIFE, "23/3", "100x100", "0", "1", None, 2),
    "Pi.mcl": ("2.0", LIFE, "23/3", "600x600", "50", "0", "16", 1),
    "R-pentomino.mcl": ("2.0", LIFE, "23/3", "620x740", "50", "0", "16", 1),
    "3x2.mcl": ("4.00", GEN, "345/26/5", "80x40", None, "1", None, 1),
    "3x5.mcl": ("2.0", GEN, "3456/2/6", "100x100", "10", "1", "6", 1),
    "and.mcl": ("2.0", GEN, "345/2/4", "100x100", "10", "0", "4", 2),
    "Bicarnate.mcl": ("2.0", GEN, "345/26/5", "100x80", "10", "1", "5", 2),
    "Bloomerang.mcl": ("4.00", GEN, "234/34678/24", "80x80", None, "1", None, 1),
    "Dynomandala.mcl": ("4.00", GEN, "012478/36/18", "100x100", None, "1", None, 9),
    "Glidathon.mcl": ("4.00", GEN, "035678/245678/7", "100x100", None, "1", None, 1),
    "Glissergy.mcl": ("4.00", GEN, "035678/245678/5", "80x80", None, "1", None, 1),
    "OrthoGo.mcl": ("4.00", GEN, "3/2/4", "80x20", "20", "1", None, 1),
    "SoftFreeze.mcl": ("4.00", GEN, "13458/38/6", "100x100", None, "1", None, 1),
    "ThrillGrill.mcl": ("4.00", GEN, "1234/34/48", "80x80", None, "1", None, 1),
    "TransS1.mcl": ("2.0", GEN, "345/26/5", "100x80", "10", "1", "5", 1),
    "TransS2.mcl": ("2.0", GEN, "345/26/5", "100x80", "10", "1", "5", 1),
    "WormsS3.mcl": ("2.0", GEN, "3467/25/6", "100x80", "10", "1", "6", 1),
    "WormsS4.mcl": ("2.0", GEN, "3467/25/6", "100x80", "10", "1", "6", 1),
    "WormsS5.mcl": ("2.0", GEN, "3467/25/6", "100x80", "10", "1", "6", 1),
    "Xtasy.mcl": ("4.00", GEN, "1456/2356/16", "80x80", None, "1", None, 1),
    "Zygote.mcl": ("4.00", GEN, "345/26/5", "80x60", None, "1", None, 1),
    # Files that Debian's golly also ships: the same headers.
    "Banner.mcl": ("2.0", GEN, "2367/3457/5", "800x800", "0", "1", None, None),
    "Burst.mcl": ("4.00", GEN, "0235678/3468/9", "400x400", "0", "1", "9", None),
    "Caterpillars.mcl": ("2.0", GEN, "124567/378/4", "300x300", "50", "1", None, None),
    "Ebb&Flow.mcl": ("2.0", GEN, "012478/36/18", "300x300", "10", "0", "18", None),
    "Lava.mcl": ("2.0", GEN, "12345/45678/8", "300x300", "0", "1", "8", None),
    "Lines.mcl": ("4.00", GEN, "012345/458/3", "200x200", None, "1", None, None),
    "MeteorGuns.mcl": ("4.00", GEN, "01245678/3/8", "180x180", None, "0", None, None),
    "Nova.mcl": ("2.0", GEN, "45678/2478/25", "300x300", "10", "0", None, None),
    "Perfect spiral.mcl": ("2.0", GEN, "2/234/5", "200x200", "50", "0", None, None),
    "SediMental.mcl": ("2.20", GEN, "45678/25678/4", "220x220", "0", "1", "4", None),
    "Steeplechase.mcl": ("2.0", GEN, "345/2/4", "500x500", "50", "0", None, None),
    "Transers.mcl": ("2.0", GEN, "345/26/5", "200x200", "10", "1", "5", None),
}
# Partly fixed: (field, value) pairs.
PARTLY = {
    "4p4gun.mcl": {"rule": "345/2/4", "speed": "20", "wrap": "0", "cc": None},
    "Spark.mcl": {"rule": "03467/25/6"},  # one cell lives on where a cell with no neighbour survives
    "Shuttle ship.mcl": {"board": "1400x500", "lines": 135},
    "ShortLongLaser.mcl": {"board": "1000x1000"},
    "DSnake.mcl": {"board": "40x400"},
    "GunInhibitor.mcl": {"board": "600x600"},
    "Worms.mcl": {"rule": "3467/25/6", "wrap": "0", "cc": None, "lines": 2},
    "Worms_C08.mcl": {"rule": "3467/25/8", "wrap": "1", "cc": "8", "lines": 2},
    "Worms_C09.mcl": {"rule": "3467/25/9", "wrap": "1", "cc": "9", "lines": 2},
    "Worms_C10.mcl": {"rule": "3467/25/10", "wrap": "1", "cc": "10", "lines": 2},
    "Worms_C25.mcl": {"rule": "3467/25/25", "wrap": "1", "cc": "25", "lines": 2},
    # The files whose data hold state 24 ("X").
    "Bomber1.mcl": {"rule": "345/24/25"},
    "Bomber2.mcl": {"rule": "345/24/25"},
    "Bomber3.mcl": {"rule": "345/24/25"},
    "Ships.mcl": {"rule": "345/24/25"},
}
for _n in ["4 Rake Puffer 1", "4 Rake Puffer 2", "Carpet 1", "Carpet 2", "Carpet 3", "Carpet 4",
           "Complex Expansion 01", "Complex Expansion 02", "Complex Expansion 03",
           "Complex Expansion 05", "Complex Expansion 06", "Complex Expansion 07",
           "Complex Expansion 08", "Complex Puffers 07", "Complex Puffers 08", "Complex Puffers 09",
           "Complex Puffers 10", "Complex Puffers 11", "Complex Puffers 15", "Complex Puffers 16",
           "Complex Puffers 17", "Double Rake Puffer 11", "Double Rake Puffer 12",
           "Double Rake Puffer 13", "Expanding wing", "Multi Rake Puffer 4", "Multi Rake Puffer 5",
           "Multi Rake Puffer 6", "Multi Rake Puffer 7", "Puffers 09", "Shuttle Puffer 1",
           "Shuttle Puffer 2", "Shuttle Puffer 3", "Square 2"]:
    PARTLY[_n + ".mcl"] = {"board": "1500x1500"}

# Files written line for line alike under two names.
IDENTICAL = [
    ("Bombers Seed 10x10b.mcl", "Seed 10x10b.mcl"), ("Brain 6 Oscillators 21.mcl", "Oscillators 2.mcl"),
    ("BurstII.mcl", "StellarEvolution.mcl"), ("Generator 4.mcl", "TransersII.mcl"),
    ("Glisserati.mcl", "Kaleidoglide.mcl"), ("Railroad18.mcl", "rr18.mcl"), ("Rake Ships.mcl", "Rake.mcl"),
]
# Files holding the same cells.
CONTENT_GROUPS = [
    ["1 cell.mcl", "Spark.mcl"], ["2 expanding rakes.mcl", "Great hope.mcl"],
    ["2 vertical cells.mcl", "OrthoGo.mcl", "Seed 2x1.mcl", "StarWars_01.mcl"],
    ["4 puffers.mcl", "Exploder.mcl", "Seed_01.mcl"], ["Beauty_01.mcl", "Ebb&FlowII.mcl"],
    ["Bombers Seed 10x10b.mcl", "Seed 10x10a.mcl", "Seed 10x10b.mcl"], ["Bombers.mcl", "StarWars_02.mcl"],
    ["Brain 6 Oscillators 21.mcl", "Oscillators 2.mcl"], ["Brain 6.mcl", "Collider Beams 01.mcl"],
    ["BurstII.mcl", "StellarEvolution.mcl"], ["Cooties.mcl", "Faders.mcl"], ["e&f oscil 4.mcl", "Oscil 04.mcl"],
    ["Generator 4.mcl", "TransersII.mcl"],
    ["Glisserati.mcl", "Glissergy.mcl", "Kaleidoglide.mcl", "Seed 4x4.mcl", "Sunshine.mcl"],
    ["Railroad18.mcl", "rr18.mcl"], ["Rake Ships.mcl", "Rake.mcl"], ["SoftFreeze.mcl", "Super.mcl"],
    ["StarWars_03.mcl", "TransS1.mcl", "Zygote.mcl"], ["Tiling 05.mcl", "Tiling 3.mcl"],
    ["Worms.mcl", "Worms_C08.mcl", "Worms_C09.mcl", "Worms_C10.mcl", "Worms_C25.mcl"],
]

# Rules that suit a name, taken while the rule's count lasts (first match wins); a file written
# alike under two names takes the rule that either name suits.
RULE_HINTS = [
    (r"^Banners\.", "2367/3457/5"), (r"^StarWars", "345/2/4"), (r"^Brain 6", "6/246/3"),
    (r"^TransersII", "0345/26/6"),
    (r"^Transers|^TransS", "345/26/5"), (r"^Worms", "3467/25/6"), (r"Snake", "03467/25/6"),
    (r"^Frozen spirals", "356/23/6"), (r"[Ss]pirals?[ ._]|^Spirals", "2/234/5"),
    (r"^BurstII", "235678/3468/9"), (r"^Glisserati|^Kaleidoglide", "035678/245678/7"),
    (r"^Chenille", "05678/24567/6"), (r"^Circuit Genesis", "2345/1234/8"), (r"^Cooties", "23/2/8"),
    (r"^Faders", "2/2/25"), (r"^Fireworks", "2/13/21"), (r"^FlamingStarbows", "347/23/8"),
    (r"^Frogs", "12/34/3"), (r"^LivingOnTheEdge", "345/3/6"), (r"^Prairie on fire", "345/34/6"),
    (r"^RainZha", "2/23/8"), (r"^BelZhab\.", "23/23/8"), (r"^BelZhab Sediment", "145678/23/8"),
    (r"^Wanderers", "345/34678/5"),
    (r"^Swirl", "23/34/8"), (r"^Ebb&FlowII", "012468/37/18"), (r"^Rake", "3467/2678/6"),
    (r"^Sticks|[Ss]tick", "3456/2/6"), (r"^Bomber", "345/24/25"),
]

HEADER_FIELDS = ("version", "game", "rule", "board", "speed", "wrap", "cc", "lines")


def c_of(rule):
    parts = rule.split("/")
    return int(parts[2]) if len(parts) == 3 else 0


def assign_headers(rnd):
    """Every file's header values: the fixed ones, then draws that keep the figures."""
    rows = {n: {} for n in ALL}
    for n, values in FIXED.items():
        rows[n].update(zip(HEADER_FIELDS, values))
        if rows[n]["lines"] is None:
            del rows[n]["lines"]
    for n, fields in PARTLY.items():
        rows[n].update(fields)
    for n in ALL:
        rows[n].setdefault("game", GEN)
    follower = {b: a for a, b in IDENTICAL}
    leaders = [n for n in ALL if n not in follower]
    members = {n: [n] + [b for a, b in IDENTICAL if a == n] for n in leaders}

    def draw(field, counts, names, kind=lambda n: True):
        """Gives `field` to each leader of `names` that lacks it, from what `counts` has left."""
        left = collections.Counter(counts)
        for n in leaders:
            if field in rows[n] and rows[n][field] in left:
                left[rows[n][field]] -= len(members[n])
        assert min(left.values()) >= 0, (field, left)
        todo = [n for n in names if field not in rows[n] and kind(n)]
        rnd.shuffle(todo)
        todo.sort(key=lambda n: -len(members[n]))  # pairs first, while counts allow
        for n in todo:
            choices = [v for v, k in left.items() if k >= len(members[n])]
            weights = [left[v] for v in choices]
            v = rnd.choices(choices, weights)[0]
            rows[n][field] = v
            left[v] -= len(members[n])
        return left

    # Rules: the hints first, then draws.
    left = collections.Counter(RULES)
    for n in leaders:
        if "rule" in rows[n]:
            left[rows[n]["rule"]] -= len(members[n])
    for pattern, rule in RULE_HINTS:
        for n in leaders:
            if ("rule" not in rows[n] and any(re.search(pattern, m) for m in members[n])
                    and left[rule] >= len(members[n])):
                rows[n]["rule"] = rule
                left[rule] -= len(members[n])
    draw("rule", RULES, leaders)

    # Versions: identical pairs "3.00"; "2.0" Generations files by group as the opener needs.
    for n in leaders:
        if len(members[n]) > 1:
            rows[n]["version"] = "3.00"
    for g in (1, 3, 4, None):
        in_group = [n for n in leaders if (GROUP[n] == g if g else GROUP[n] not in OPENER_2_0)]
        have = sum(1 for n in ALL if rows[follower.get(n, n)].get("version") == "2.0"
                   and rows[follower.get(n, n)]["game"] == GEN
                   and (GROUP[n] == g if g else GROUP[n] not in OPENER_2_0))
        need = (OPENER_2_0[g] if g else VERSIONS["2.0"] - sum(OPENER_2_0.values())) - have
        free = [n for n in in_group if "version" not in rows[n]]
        rnd.shuffle(free)
        assert 0 <= need <= len(free), (g, need, len(free))
        for n in free[:need]:
            rows[n]["version"] = "2.0"
    draw("version", {v: k for v, k in VERSIONS.items() if v != "2.0"}, leaders)
    draw("board", BOARDS, leaders)
    draw("wrap", WRAPS, leaders)

    # Colours: C of the rule, on files of that C.
    for value, count in CCOLORS.items():
        have = sum(len(members[n]) for n in leaders if rows[n].get("cc") == value)
        free = [n for n in leaders if "cc" not in rows[n] and c_of(rows[n]["rule"]) == int(value)]
        rnd.shuffle(free)
        free.sort(key=lambda n: len(members[n]))
        need = count - have
        for n in free:
            if need >= len(members[n]):
                rows[n]["cc"] = value
                need -= len(members[n])
        assert need == 0, ("cc", value, need)
    for n in leaders:
        rows[n].setdefault("cc", None)

    # Speeds: all but two colour files have one; the others make up the count.
    with_cc = [n for n in leaders if rows[n]["cc"] and "speed" not in rows[n] and len(members[n]) == 1]
    rnd.shuffle(with_cc)
    for n in with_cc[:CCOLORS_WITHOUT_SPEED]:
        rows[n]["speed"] = None
    total = sum(SPEEDS.values())
    for n in leaders:
        if rows[n]["cc"] and "speed" not in rows[n]:
            rows[n]["speed"] = "?"
    have = sum(len(members[n]) for n in leaders if rows[n].get("speed") is not None and "speed" in rows[n])
    free = [n for n in leaders if "speed" not in rows[n] and len(members[n]) == 1]
    rnd.shuffle(free)
    for n in free[:total - have]:
        rows[n]["speed"] = "?"
    for n in leaders:
        rows[n].setdefault("speed", None)
        if rows[n]["speed"] == "?":
            del rows[n]["speed"]
    draw("speed", SPEEDS, [n for n in leaders if "speed" not in rows[n]])

    for a, b in IDENTICAL:
        rows[b] = dict(rows[a])
    for n in ALL:
        rows[n]["wrap_first"] = n == "4p4gun.mcl"
    return rows


def check_headers(rows):
    def tally(field, only=lambda r: True):
        return collections.Counter(r[field] for r in rows.values() if only(r))
    gen = lambda r: r["game"] == GEN
    assert tally("version", gen) == collections.Counter(VERSIONS), tally("version", gen)
    assert tally("version", lambda r: r["game"] == LIFE) == {"2.0": 9}
    for g, k in OPENER_2_0.items():
        got = sum(1 for n in GROUPS[g - 1] if rows[n]["version"] == "2.0" and rows[n]["game"] == GEN)
        assert got == k, (g, got)
    assert tally("rule") == collections.Counter(RULES)
    assert tally("board") == collections.Counter(BOARDS)
    assert tally("wrap") == collections.Counter(WRAPS)
    assert tally("speed") == collections.Counter({**SPEEDS, None: 595 - sum(SPEEDS.values())})
    assert tally("cc") == collections.Counter({**CCOLORS, None: 595 - sum(CCOLORS.values())})
    for n, r in rows.items():
        if r["cc"] and r["game"] == GEN:
            assert int(r["cc"]) == c_of(r["rule"]), n
        if r["game"] == LIFE:
            assert r["rule"] == "23/3"
        else:
            assert c_of(r["rule"]) >= 3
        w, h = map(int, r["board"].split("x"))
        if w <= 100 and h <= 100:
            assert n in FIXED, n
    assert sum(1 for r in rows.values() if max(map(int, r["board"].split("x"))) <= 100) == 22
    seqs = collections.Counter((r["speed"] is not None, r["cc"] is not None) for r in rows.values())
    assert seqs[(True, True)] == 93 and seqs[(False, True)] == 2 and seqs[(True, False)] == 74, seqs


# ---------------------------------------------------------------------------------------------
# Cell data: encoding, the generation step, and the patterns.

def symbol(v):
    return "." if v == 0 else chr(ord("A") + v - 1)


def token(sym, n):
    assert n <= MAX_COUNT, n
    return f"{n}{sym}" if n >= 3 else sym * n


def tokens(canvas):
    """The runs of the canvas, top row first, as written tokens."""
    out = []
    prev = 0
    for y in range(canvas.shape[0]):
        row = canvas[y]
        nz = np.flatnonzero(row)
        if len(nz) == 0:
            continue
        if y > prev or (y > 0 and not out):
            out.append(token("$", y - prev))
        prev = y
        row = row[: nz[-1] + 1]
        cut = np.flatnonzero(np.diff(row)) + 1
        starts = np.concatenate(([0], cut))
        ends = np.concatenate((cut, [len(row)]))
        for s, e in zip(starts, ends):
            out.append(token(symbol(int(row[s])), int(e - s)))
    return out


def pack(toks):
    lines, cur = [], ""
    for t in toks:
        if len(cur) + len(t) > 70:
            lines.append(cur)
            cur = t
        else:
            cur += t
    lines.append(cur)
    return lines


def encode(canvas):
    return pack(tokens(canvas))


def parse_rule(rule):
    s, b, c = rule.split("/")
    sm = np.zeros(9, bool)
    bm = np.zeros(9, bool)
    sm[[int(d) for d in s]] = True
    bm[[int(d) for d in b]] = True
    return sm, bm, int(c)


def alive_after(canvas, rule, gens=100):
    """Whether a cell in state 1 is left after `gens` generations on an open plane."""
    sm, bm, c = parse_rule(rule)
    h, w = canvas.shape
    pad = gens + 2
    st = np.zeros((h + 2 * pad, w + 2 * pad), np.int16)
    st[pad:pad + h, pad:pad + w] = canvas
    y0, y1, x0, x1 = pad, pad + h, pad, pad + w
    for _ in range(gens):
        y0, x0, y1, x1 = y0 - 1, x0 - 1, y1 + 1, x1 + 1
        sub = st[y0 - 1:y1 + 1, x0 - 1:x1 + 1]
        one = (sub == 1).astype(np.uint8)
        n = (one[:-2, :-2] + one[:-2, 1:-1] + one[:-2, 2:] + one[1:-1, :-2] + one[1:-1, 2:]
             + one[2:, :-2] + one[2:, 1:-1] + one[2:, 2:])
        cur = sub[1:-1, 1:-1]
        new = np.where(cur == 0, bm[n].astype(np.int16),
                       np.where(cur == 1, np.where(sm[n], 1, 2), np.where(cur + 1 < c, cur + 1, 0)))
        st[y0:y1, x0:x1] = new
        if not new.any():
            return False
    return bool((st == 1).any())


def extent(canvas):
    """Width and height as the reader measures them: from the first row and column."""
    ys, xs = np.nonzero(canvas)
    return int(xs.max()) + 1, int(ys.max()) + 1


def motif(rnd, w, h, density=0.55):
    """A small shape, mirrored left to right, with a cell in its first and last row and column."""
    m = np.zeros((h, w), np.int16)
    for y in range(h):
        for x in range((w + 1) // 2):
            if rnd.random() < density:
                m[y, x] = m[y, w - 1 - x] = 1
    for y in (0, h - 1):
        if not m[y].any():
            x = rnd.randrange((w + 1) // 2)
            m[y, x] = m[y, w - 1 - x] = 1
    if not m[:, 0].any():
        y = rnd.randrange(h)
        m[y, 0] = m[y, w - 1] = 1
    return m


def stamp(canvas, m, y, x):
    h, w = m.shape
    view = canvas[y:y + h, x:x + w]
    np.copyto(view, m[:view.shape[0], :view.shape[1]], where=m[:view.shape[0], :view.shape[1]] > 0)


def close_gaps(canvas, rnd):
    """Splits every run of empty cells or rows longer than a count may say."""
    h, w = canvas.shape
    if w > MAX_COUNT:
        for y in range(h):
            nz = np.flatnonzero(canvas[y])
            if len(nz) == 0:
                continue
            last = -1
            for x in list(nz) + [None]:
                if x is None:
                    break
                while x - last - 1 > MAX_COUNT:
                    last += MAX_COUNT + 1
                    canvas[y, last] = 1
                last = x
    rows = np.flatnonzero(canvas.any(axis=1))
    for a, b in zip(rows[:-1], rows[1:]):
        y = a
        while b - y > MAX_COUNT:
            y += MAX_COUNT
            canvas[y, rnd.randrange(w)] = 1
    return canvas


def paint_states(canvas, rnd, top, share):
    """Gives a `share` of the live cells a state from 2 to `top`; one cell holds `top`."""
    if top <= 1:
        return canvas
    ys, xs = np.nonzero(canvas)
    for y, x in zip(ys, xs):
        if rnd.random() < share:
            canvas[y, x] = rnd.randint(2, top)
    if not (canvas == top).any():
        i = rnd.randrange(len(ys))
        canvas[ys[i], xs[i]] = top
    if not (canvas == 1).any():
        i = rnd.randrange(len(ys))
        canvas[ys[i], xs[i]] = 1
    return canvas


class Plan:
    """What one pattern is drawn from: its kind, its seed, its limits and its states."""

    def __init__(self, kind, seed, wmax, hmax, top, share=0.25, w=None, h=None):
        self.kind, self.seed, self.wmax, self.hmax = kind, seed, wmax, hmax
        self.top, self.share = top, share
        self.w, self.h = w, h
        r = random.Random(seed * 7919 + 1)
        self.mw, self.mh = r.randint(3, 8), r.randint(3, 7)
        self.gx, self.gy = r.randint(0, 5), r.choice([0, 0, 1, 1, 2, 3])
        self.leading_dot = r.random() < 0.86
        self.breaks = r.randint(3, 12) if r.random() < 0.36 else 0
        self.density = r.uniform(0.4, 0.65)
        self.symmetry = r.choice(["x", "xy", "none"])


def symmetric_noise(rnd, h, w, density, symmetry):
    m = (np.array([[rnd.random() for _ in range(w)] for _ in range(h)]) < density).astype(np.int16)
    if symmetry in ("x", "xy"):
        m = np.maximum(m, m[:, ::-1])
    if symmetry == "xy":
        m = np.maximum(m, m[::-1, :])
    return m


def build_blobs(s, p, shapes=None):
    rnd = random.Random(p.seed)
    W, H = p.w, p.h
    canvas = np.zeros((H, W), np.int16)
    sx, sy = p.mw + p.gx, p.mh + p.gy
    ncol = max(1, (W - p.mw) // sx + 1)
    nrow = max(1, (H - p.mh) // sy + 1)
    slots = []
    for r in range(nrow):
        for c in range(ncol):
            if shapes:
                m = shapes(rnd)
            else:
                m = motif(rnd, rnd.randint(max(2, p.mw - 2), p.mw), rnd.randint(max(2, p.mh - 2), p.mh))
            y = min(r * sy + rnd.randint(0, p.gy), H - m.shape[0])
            x = min(c * sx + rnd.randint(0, p.gx), W - m.shape[1])
            slots.append((rnd.random(), y, x, m))
    first = motif(rnd, min(p.mw, W), min(p.mh, H))
    last = motif(rnd, min(p.mw, W), min(p.mh, H))
    stamp(canvas, first, 0, 0)
    stamp(canvas, last, H - last.shape[0], W - last.shape[1])
    for u, y, x, m in slots:
        if u < s:
            stamp(canvas, m, y, x)
    return canvas


def still_shape(rnd):
    shapes = [[[1, 1], [1, 1]], [[0, 1, 1, 0], [1, 0, 0, 1], [0, 1, 1, 0]], [[1, 1, 0], [1, 0, 1], [0, 1, 0]],
              [[0, 1, 0], [1, 0, 1], [0, 1, 0]], [[1, 1, 1]], [[1], [1], [1]], [[0, 1, 1, 0], [1, 0, 0, 1], [1, 0, 0, 1], [0, 1, 1, 0]]]
    return np.array(rnd.choice(shapes), np.int16)


def stick_shape(rnd):
    n = rnd.randint(4, 16)
    kind = rnd.randrange(4)
    if kind == 0:
        return np.ones((1, n), np.int16)
    if kind == 1:
        return np.ones((n, 1), np.int16)
    m = np.eye(n, dtype=np.int16)
    return m if kind == 2 else m[:, ::-1].copy()


def build_scaled(s, p):
    """Shapes that grow with s: soups, seeds, tilings, crosses, squares, spirals."""
    rnd = random.Random(p.seed)
    wmax, hmax = min(p.wmax, MAX_COUNT), min(p.hmax, MAX_COUNT)  # no run longer than a count
    side = min(wmax, hmax)
    if p.kind == "seed":
        w, h = p.w, p.h
        if w is None:
            w = h = max(2, min(side, 3 + round(s * (min(side, 90) - 3))))
        return symmetric_noise(rnd, h, w, 0.5, p.symmetry if p.symmetry != "none" else "x")
    if p.kind == "soup":
        w = max(2, min(wmax, 3 + round(s * (min(wmax, 99) - 3))))
        h = max(2, min(hmax, 3 + round(s * (min(hmax, 99) - 3))))
        return symmetric_noise(rnd, h, w, p.density, p.symmetry)
    if p.kind == "tiling":
        m = motif(rnd, p.mw, p.mh, 0.6)
        px, py = p.mw + rnd.randint(0, 3), p.mh + rnd.randint(0, 3)
        kx_max = max(1, (wmax - p.mw) // px + 1)
        ky_max = max(1, (hmax - p.mh) // py + 1)
        k = 1 + round(s * (min(kx_max, ky_max, 40) - 1))
        canvas = np.zeros(((k - 1) * py + p.mh, (k - 1) * px + p.mw), np.int16)
        for i in range(k):
            for j in range(k):
                stamp(canvas, m, i * py, j * px)
        return canvas
    if p.kind in ("cross", "square", "spiral"):
        t = rnd.choice([3, 5, 7])
        d = max(t + 2, min(side, 120), 5)
        size = max(t + 2, round(t + 2 + s * (d - t - 2)))
        c = size // 2
        yy, xx = np.mgrid[0:size, 0:size]
        if p.kind == "cross":
            mask = (abs(yy - c) <= t // 2) | (abs(xx - c) <= t // 2)
        elif p.kind == "square":
            inner = max(0, c - t)
            mask = (np.maximum(abs(yy - c), abs(xx - c)) > inner) if size > 2 * t else np.ones((size, size), bool)
        else:
            r = np.hypot(yy - c, xx - c)
            th = np.arctan2(yy - c, xx - c)
            pitch = t + 2
            phase = (r - pitch * th / (2 * np.pi)) % pitch
            mask = (phase < t / 2) & (r <= size / 2)
        noise = symmetric_noise(rnd, size, size, 0.7, "xy")
        canvas = (mask & (noise > 0)).astype(np.int16)
        canvas[c, c] = 1
        return canvas
    raise ValueError(p.kind)


def build(s, p):
    if p.kind == "blobs":
        c = build_blobs(s, p)
    elif p.kind == "sticks":
        c = build_blobs(s, p, stick_shape)
    elif p.kind == "still":
        c = build_blobs(s, p, still_shape)
    else:
        c = build_scaled(s, p)
    if not c.any():
        c[c.shape[0] // 2, c.shape[1] // 2] = 1
    ys, xs = np.nonzero(c)
    c = c[ys.min(): ys.max() + 1, xs.min(): xs.max() + 1].copy()
    if p.leading_dot and c[0, 0] and c.shape[0] > 1:
        # Most patterns start their first row with empty cells.
        run = np.flatnonzero(c[0] == 0)
        if len(run) and c[1:, 0].any():
            c[0, : run[0]] = 0
    if p.breaks and p.kind in ("blobs", "sticks", "still", "soup"):
        # Clusters apart: runs of empty rows between bands of the pattern.
        r = random.Random(p.seed + 7)
        for _ in range(p.breaks):
            y = r.randrange(1, c.shape[0]) if c.shape[0] > 1 else 1
            c = np.insert(c, [y] * r.randint(2, 12), 0, axis=0)
    close_gaps(c, random.Random(p.seed + 5))
    paint_states(c, random.Random(p.seed + 3), p.top, p.share)
    return c


def fit_lines(p, target):
    """The pattern of plan `p` whose data take `target` lines, or the nearest one found."""
    best = None
    lo, hi = 0.0, 1.0
    for s in [0.0, 1.0] + [None] * 16:
        if s is None:
            s = (lo + hi) / 2
        c = build(s, p)
        n = len(encode(c))
        if best is None or abs(n - target) < abs(best[0] - target):
            best = (n, c)
        if n == target:
            break
        if s == 0.0 and n > target:
            break
        if s == 1.0 and n < target:
            break
        if s not in (0.0, 1.0):
            if n < target:
                lo = s
            else:
                hi = s
    return best


LIFE_CELLS = {
    "1 cell.mcl": ["A"],
    "2 horizontal cells.mcl": ["AA"],
    "2 vertical cells.mcl": ["A", "A"],
    "Acorn.mcl": [".A", "...A", "AA..AAA"],
    "B-heptomino.mcl": ["A.AA", "AAA", ".A"],
    "Glider.mcl": [".A", "..A", "AAA"],
    "Pi.mcl": ["AAA", "A.A", "A.A"],
    "R-pentomino.mcl": [".AA", "AA", ".A"],
}


def from_rows(rows_text):
    w = max(len(r) for r in rows_text)
    c = np.zeros((len(rows_text), w), np.int16)
    for y, r in enumerate(rows_text):
        for x, ch in enumerate(r):
            if ch != ".":
                c[y, x] = ord(ch) - ord("A") + 1
    return c


def glider_shape(rnd):
    g = from_rows([".A", "..A", "AAA"])
    g = np.rot90(g, rnd.randrange(4)).copy()
    return g


def board_of(row):
    return tuple(map(int, row["board"].split("x")))


def kind_of(names):
    text = " ".join(names)
    for pattern, kind in [(r"(^|\s)(Seed|Bombers Seed)? ?\d+x\d+[ab]?\.mcl", "seed"), (r"[Tt]iling", "tiling"),
                          (r"Cross", "cross"), (r"Square|Box", "square"), (r"[Ss]piral|Swirl", "spiral"),
                          (r"[Ss]tick|Lines|lines", "sticks"), (r"Still|still", "still"), (r"Seed", "seed"),
                          (r"Symm|Soup|Chaos|Lava|Nova|Burst|Explo", "soup")]:
        if re.search(pattern, text):
            return kind
    return "blobs"


def seed_size(names):
    for n in names:
        m = re.search(r"(\d+)x(\d+)[ab]?\.mcl$", n)
        if m:
            return int(m.group(1)), int(m.group(2))
    return None, None


class Unit:
    def __init__(self, names, rows):
        self.names = names
        self.rules = sorted({rows[n]["rule"] for n in names if rows[n]["game"] == GEN})
        self.life = any(rows[n]["game"] == LIFE for n in names)
        self.cap = 1 if self.life else min(c_of(r) for r in self.rules) - 1
        boards = [board_of(rows[n]) for n in names]
        self.wmax = min(b[0] for b in boards)
        self.hmax = min(b[1] for b in boards)
        fixed = {rows[n]["lines"] for n in names if "lines" in rows[n]}
        assert len(fixed) <= 1, names
        self.lines = fixed.pop() if fixed else None
        self.kind = kind_of(names)
        self.top = None
        self.canvas = None


def assign_tops(units, rnd):
    """The highest state of each pattern, so that the files keep the figures."""
    left = collections.Counter(HIGHEST)
    for u in units:
        if u.life:
            u.top = 1
            left[1] -= len(u.names)
        elif u.names[0] in ("Bomber1.mcl", "Bomber2.mcl", "Bomber3.mcl", "Ships.mcl"):
            u.top = 24
            left[24] -= 1
    multi = [u for u in units if u.top is None and len(u.names) > 1]
    for u in multi:
        top = max(t for t in left if t <= u.cap and left[t] >= len(u.names) and t <= 5)
        u.top = top
        left[top] -= len(u.names)
    singles = [u for u in units if u.top is None]
    rnd.shuffle(singles)
    for top in sorted(left, reverse=True):
        if top == 1:
            continue
        fits = sorted((u for u in singles if u.top is None and u.cap >= top), key=lambda u: u.cap)
        assert len(fits) >= left[top], (top, left[top])
        for u in fits[:left[top]]:
            u.top = top
        left[top] = 0
    for u in singles:
        if u.top is None:
            u.top = 1
            left[1] -= 1
    assert left[1] == 0, left


def is_alive(canvas, unit):
    return all(alive_after(canvas, r) for r in unit.rules)


TAKEN = set()  # the cell data of the patterns made so far


def make_unit(unit, target, seed, big=None, exact=False):
    """Draws the unit's pattern, `target` lines long where the kind allows, unlike any other."""
    for attempt in range(24 if exact else 12):
        kind = unit.kind if attempt < 6 else ("soup" if attempt < 10 else "blobs")
        p = Plan(kind, seed * 100 + attempt, unit.wmax, unit.hmax, unit.top,
                 share=random.Random(seed).uniform(0.15, 0.5))
        if kind == "seed":
            p.w, p.h = seed_size(unit.names)
            if p.w is not None:
                p.w, p.h = min(p.w, unit.wmax), min(p.h, unit.hmax)
        if unit.names[0] in EXTREMES:
            p.kind = "blobs"
            p.w, p.h = EXTREMES[unit.names[0]]
            p.breaks = 0
            n, c = fit_lines(p, target)
            if extent(c) != EXTREMES[unit.names[0]]:
                continue
        elif kind in ("blobs", "sticks", "still"):
            n, c = fit_canvas(p, unit, target, big)
        elif kind == "seed" and p.w is not None:
            c = build(0, p)
            n = len(encode(c))
        else:
            n, c = fit_lines(p, target)
        w, h = extent(c)
        if w > unit.wmax or h > unit.hmax:
            continue
        if big is not None and not big_ok(w, h, big):
            continue
        if exact and n != target:
            continue
        if "".join(encode(c)) in TAKEN:
            continue
        if unit.life or is_alive(c, unit):
            return c
    raise RuntimeError("no live pattern for " + unit.names[0])


# The widest and the tallest pattern.
EXTREMES = {"Shuttle ship.mcl": (1063, 136), "GunInhibitor.mcl": (74, 402)}


def big_ok(w, h, big):
    side = max(w, h)
    return side > 100 if big == "wide" else side == 100 if big == "hundred" else side < 100


def fit_canvas(p, unit, target, big):
    rnd = random.Random(p.seed)
    cpa = 0.5  # characters per canvas cell, to start with
    area = max(4.0, target * 69 / cpa)
    aspect = rnd.uniform(0.6, 1.6)
    best = None
    for _ in range(12):
        if big == "wide":
            room = max(unit.wmax, unit.hmax)
            long_side = rnd.randint(101, max(101, min(room, 240 if rnd.random() < 0.9 else 1000)))
            short = max(3, min(round(area / long_side), 300))
            if unit.wmax >= unit.hmax or unit.hmax <= 100:
                w, h = long_side, short
            else:
                w, h = short, long_side
            w, h = min(w, unit.wmax), min(h, unit.hmax)
        else:
            cap = 100 if big == "hundred" else 99
            w = max(3, min(cap, unit.wmax, round(math.sqrt(area * aspect))))
            h = max(3, min(cap, unit.hmax, round(area / w)))
            if big == "hundred":
                if unit.wmax >= 100:
                    w = 100
                else:
                    h = 100
        p.w, p.h = w, h
        full = len(encode(build(1.0, p)))
        if full < target:
            # Too small even when full: a larger canvas, filled as densely.
            area *= (target / full) * 1.08
            continue
        n, c = fit_lines(p, target)
        if best is None or abs(n - target) < abs(best[0] - target):
            best = (n, c)
        if n == target:
            break
        area *= 0.85
    return best or fit_lines(p, target)


def lognormal_targets(rnd, units, budget):
    """Line counts of at least 2 whose files add up to `budget` lines."""
    if not units:
        return {}
    weights = {id(u): rnd.lognormvariate(0, 1.0) for u in units}
    total = sum(weights[id(u)] * len(u.names) for u in units)
    out = {id(u): max(2, min(134, round(weights[id(u)] * budget / total))) for u in units}
    # Nudge single files until the sum is exact.
    singles = [u for u in units if len(u.names) == 1]
    for _ in range(100000):
        diff = budget - sum(out[id(u)] * len(u.names) for u in units)
        if diff == 0 or not singles:
            break
        u = rnd.choice(singles)
        step = 1 if diff > 0 else -1
        if 2 <= out[id(u)] + step <= 134:
            out[id(u)] += step
    return out


def make_library(rows, rnd):
    TAKEN.clear()
    grouped = {n for g in CONTENT_GROUPS for n in g}
    units = [Unit(list(g), rows) for g in CONTENT_GROUPS]
    units += [Unit([n], rows) for n in ALL if n not in grouped]
    assign_tops(units, rnd)
    lines_in = collections.Counter()  # lines of the group's files made so far

    def done(u, canvas):
        if u.names[0] == "4p4gun.mcl":
            canvas = np.vstack([np.zeros((4, canvas.shape[1]), np.int16), canvas])
        u.canvas = canvas
        u.lines = len(encode(canvas))
        TAKEN.add("".join(encode(canvas)))
        for n in u.names:
            lines_in[GROUP[n]] += u.lines

    seed = 1000
    # The Life patterns, the units whose line count is fixed, and the seeds of a given size.
    for u in units:
        seed += 1
        if u.names[0] in LIFE_CELLS:
            done(u, from_rows(LIFE_CELLS[u.names[0]]))
        elif u.names[0] == "Gliders madness.mcl":
            p = Plan("blobs", seed, 100, 100, 1, w=96, h=90)
            p.gx, p.gy = 6, 5
            best = None
            for w in range(20, 100, 2):
                p.w = p.h = w
                c = build_blobs(1.0, p, glider_shape)
                n = len(encode(c))
                if n == 2:
                    best = c
            done(u, best)
    for u in units:
        seed += 1
        if u.canvas is None and (u.lines is not None or (u.kind == "seed" and seed_size(u.names)[0])):
            done(u, make_unit(u, u.lines or 1, seed, exact=u.lines is not None))
    for u in units:
        seed += 1
        if u.canvas is None and u.names[0] in EXTREMES:
            done(u, make_unit(u, 60, seed))
    # Content groups: a few lines each.
    for u in units:
        seed += 1
        if u.canvas is None and len(u.names) > 1:
            done(u, make_unit(u, rnd.randint(2, 12), seed))

    # One-line files up to their count, then the others by group.
    singles = [u for u in units if u.canvas is None]
    ones = ONE_LINERS - sum(len(u.names) for u in units if u.canvas is not None and u.lines == 1)
    rnd.shuffle(singles)
    small = [u for u in singles if u.kind in ("blobs", "soup", "seed")][:ones]
    for u in small:
        seed += 1
        u.kind = "seed"
        done(u, make_unit(u, 1, seed, exact=True))
    rest = [u for u in singles if u not in small]
    shaped = [u for u in rest if u.kind not in ("blobs", "sticks", "still")]
    loose = [u for u in rest if u.kind in ("blobs", "sticks", "still")]
    targets = {}
    for g in GROUP_LINES:
        in_g = [u for u in rest if GROUP[u.names[0]] == g]
        targets.update(lognormal_targets(rnd, in_g, GROUP_LINES[g] - lines_in[g]))
    for u in shaped:
        seed += 1
        done(u, make_unit(u, targets[id(u)], seed))

    # The scattered patterns: the largest take the wide boards' room.
    made = [u for u in units if u.canvas is not None]
    wide = sum(len(u.names) for u in made if max(extent(u.canvas)) > 100)
    hundred = sum(len(u.names) for u in made if max(extent(u.canvas)) == 100)
    order = sorted(loose, key=lambda u: -targets[id(u)])
    big = {}
    for u in order:
        if wide < WIDE and max(u.wmax, u.hmax) > 100:
            big[id(u)] = "wide"
            wide += 1
        elif hundred < HUNDRED and max(u.wmax, u.hmax) >= 100 and targets[id(u)] < 60:
            big[id(u)] = "hundred"
            hundred += 1
        else:
            big[id(u)] = "small"
    for g in GROUP_LINES:
        in_g = [u for u in loose if GROUP[u.names[0]] == g]
        rnd.shuffle(in_g)
        for i, u in enumerate(in_g):
            left = GROUP_LINES[g] - lines_in[g]
            later = in_g[i:]
            planned = sum(targets[id(v)] for v in later)
            t = max(2, min(134, round(targets[id(u)] * left / planned))) if i < len(in_g) - 1 else max(2, min(134, left))
            seed += 1
            done(u, make_unit(u, t, seed, big[id(u)]))
    return units


def header_lines(row):
    out = ["#MCell " + row["version"], "#GAME " + row["game"], "#RULE " + row["rule"], "#BOARD " + row["board"]]
    if row["wrap_first"]:
        out.append("#WRAP " + row["wrap"])
        if row["speed"] is not None:
            out.append("#SPEED " + row["speed"])
    else:
        if row["speed"] is not None:
            out.append("#SPEED " + row["speed"])
        out.append("#WRAP " + row["wrap"])
    if row["cc"] is not None:
        out.append("#CCOLORS " + row["cc"])
    return out


def figures(rows, data, show=True):
    """The library's figures, beside the ones it should keep: the largest gap in per cent."""
    files = {n: header_lines(rows[n]) + ["#L " + l for l in data[n]] for n in ALL}
    cells = {n: "".join(data[n]) for n in ALL}
    counts = {n: re.findall(r"(\d+)([.$A-X])", cells[n]) for n in ALL}
    highest = collections.Counter(max(ord(ch) for ch in cells[n] if ch.isalpha()) - 64 for n in ALL)
    ext = {n: extent_of_text(cells[n]) for n in ALL}
    got = {
        "lines": sum(len(f) for f in files.values()),
        "#L lines": sum(len(data[n]) for n in ALL),
        "characters": sum(len(c) for c in cells.values()),
        "full lines": sum(1 for n in ALL for l in data[n] if len(l) == 70),
        "one-line files": sum(1 for n in ALL if len(data[n]) == 1),
        "living cells": sum(living(cells[n]) for n in ALL),
        "zeros in counts": sum(k.count("0") for n in ALL for k, _ in counts[n]),
        "files with zeros": sum(1 for n in ALL if any("0" in k for k, _ in counts[n])),
        "counts before $": sum(1 for n in ALL for _, s in counts[n] if s == "$"),
        "files with them": sum(1 for n in ALL if any(s == "$" for _, s in counts[n])),
        "begin with .": sum(1 for n in ALL if cells[n][0] == "." or re.match(r"\d+\.", cells[n])),
        "wider than 100": sum(1 for n in ALL if max(ext[n]) > 100),
        "exactly 100": sum(1 for n in ALL if max(ext[n]) == 100),
        "largest count": max(int(k) for n in ALL for k, _ in counts[n]),
    }
    want = {"lines": 11393, "#L lines": 8156, "characters": 546632, "full lines": 5058, "one-line files": 88,
            "living cells": 300013, "zeros in counts": 4896, "files with zeros": 378, "counts before $": 717,
            "files with them": 229, "begin with .": 485, "wider than 100": WIDE, "exactly 100": HUNDRED,
            "largest count": MAX_COUNT}
    for g, names in enumerate(GROUPS, 1):
        got[f"group {g} #L lines"] = sum(len(data[n]) for n in names)
        want[f"group {g} #L lines"] = GROUP_LINES[g]
    figures.last = {k: round(100 * (got[k] - want[k]) / want[k], 1) for k in
                    ("characters", "full lines", "living cells", "zeros in counts", "counts before $",
                     "files with zeros", "files with them", "begin with .")}
    if show:
        for k in want:
            print(f"  {k:20} {got[k]:8} {want[k]:8} {100 * (got[k] - want[k]) / want[k]:+6.1f} %")
        print("  highest letters", sorted(highest.items()), "want", sorted(HIGHEST.items()))
    assert highest == collections.Counter(HIGHEST)
    for k in ("lines", "#L lines", "one-line files", "wider than 100", "exactly 100", "largest count"):
        assert got[k] == want[k], k
    return max(abs(got[k] - want[k]) / want[k] * 100 for k in
               ("characters", "full lines", "living cells", "zeros in counts", "counts before $"))


def living(cells):
    return sum(int(k or 1) for k, s in re.findall(r"(\d*)([A-X])", cells))


def extent_of_text(cells):
    x = y = w = h = 0
    for k, s in re.findall(r"(\d*)([.$A-X])", cells):
        n = int(k or 1)
        if s == "$":
            y += n
            x = 0
        else:
            x += n
            w = max(w, x)
            h = max(h, y + 1)
    return w, h


def check_data(rows, data, canvases):
    for n in ALL:
        lines, cells, row = data[n], "".join(data[n]), rows[n]
        assert re.fullmatch(r"[.$0-9A-X]+", cells), n
        assert all(1 <= len(l) <= 70 for l in lines) and all(len(l) >= 67 for l in lines[:-1]), n
        assert all(not l[-1].isdigit() for l in lines), n
        runs = [(m.group(1) or "", m.group(2) or m.group(3), m.group(0)) for m in
                re.finditer(r"(\d+)([.$A-X])|([.$A-X])\3?", cells)]
        assert "".join(r[2] for r in runs) == cells, n
        for (k, sym, _), (_, nxt, _) in zip(runs, runs[1:]):
            assert sym != nxt and not (sym == "." and nxt == "$"), n
        for k, _, _ in runs:
            assert k == "" or (3 <= int(k) <= MAX_COUNT and k[0] != "0"), n
        assert cells[-1].isalpha() and "A" in cells, n
        top = max(ord(ch) - 64 for ch in cells if ch.isalpha())
        if row["game"] == LIFE:
            assert top == 1, n
        else:
            assert top < c_of(row["rule"]), n
        w, h = extent_of_text(cells)
        bw, bh = board_of(row)
        assert w <= bw and h <= bh, (n, w, h)
        if row["game"] == GEN:
            assert alive_after(canvases[n], row["rule"]), n
    assert extent_of_text("".join(data["Shuttle ship.mcl"])) == (1063, 136) and len(data["Shuttle ship.mcl"]) == 135
    assert extent_of_text("".join(data["GunInhibitor.mcl"])) == (74, 402)
    assert all(extent_of_text("".join(data[n]))[0] < 1063 for n in ALL if n != "Shuttle ship.mcl")
    assert all(extent_of_text("".join(data[n]))[1] < 402 for n in ALL if n != "GunInhibitor.mcl")
    assert sorted(n for n in ALL if "X" in "".join(data[n])) == ["Bomber1.mcl", "Bomber2.mcl", "Bomber3.mcl", "Ships.mcl"]
    assert "".join(data["4p4gun.mcl"]).startswith("4$")
    for g in CONTENT_GROUPS:
        assert all(data[n] == data[g[0]] for n in g), g
    others = collections.defaultdict(list)
    for n in ALL:
        others["".join(data[n])].append(n)
    grouped = sorted(sorted(v) for v in others.values() if len(v) > 1)
    assert grouped == sorted(sorted(g) for g in CONTENT_GROUPS), "unexpected shared data"


def cpp_string(text, indent):
    """A C++ literal of the lines of `text`, one source line per file line."""
    parts = text.split("\r\n")[:-1]
    return ("\n" + indent).join('"' + p.replace("\\", "\\\\").replace('"', '\\"') + '\\r\\n"' for p in parts)


def write_cpp(path, rows, data):
    out = []
    out.append("// The pattern library: the 595 MCell files of the \"jdlv\" folder, in writing order.")
    out.append("// Made by tools/make_patterns.py.")
    out.append('#include "automata/pattern_library.h"')
    out.append("")
    out.append("namespace automata {")
    out.append("")
    out.append("namespace {")
    out.append("")
    out.append("// Cell data: \"#L \" lines ended by CR LF; files with the same cells share one entry.")
    out.append("constexpr std::string_view kCells[] = {")
    index = {}
    for n in ALL:
        key = tuple(data[n])
        if key in index:
            continue
        index[key] = len(index)
        users = [m for m in ALL if tuple(data[m]) == key]
        out.append(f"    // {len(index) - 1}: " + ", ".join(users))
        out.append("    " + cpp_string("".join("#L " + l + "\r\n" for l in data[n]), "    ") + ",")
    out.append("};")
    out.append("")
    out.append("}  // namespace")
    out.append("")
    out.append("const std::array<PatternFile, kPatternFileCount>& pattern_files()")
    out.append("{")
    out.append("    static constexpr std::array<PatternFile, kPatternFileCount> kFiles = {{")
    for n in ALL:
        row = rows[n]
        head = header_lines(row)
        opener = GROUP[n] in OPENER_2_0 and row["version"] == "2.0" and row["game"] == GEN
        if opener:
            head = head[2:]
        text = cpp_string("".join(l + "\r\n" for l in head), "         ")
        name = n.replace("\\", "\\\\").replace('"', '\\"')
        out.append(f'        {{"{name}", {GROUP[n]}, {"true" if opener else "false"},')
        out.append(f"         {text},")
        out.append(f"         kCells[{index[tuple(data[n])]}]}},")
    out.append("    }};")
    out.append("    return kFiles;")
    out.append("}")
    out.append("")
    out.append("}  // namespace automata")
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(out) + "\n")


def attempt(seed):
    """The library drawn from `seed`, and how far its figures are from the wanted ones."""
    rows = assign_headers(random.Random(31))
    check_headers(rows)
    units = make_library(rows, random.Random(seed))
    data, canvases = {}, {}
    for u in units:
        for n in u.names:
            data[n] = encode(u.canvas)
            canvases[n] = u.canvas
    return rows, data, canvases, figures(rows, data, show=False)


def main():
    """Draws libraries from seeds 1, 2, ... and writes the first whose figures all lie within
    4 % of the wanted ones (four drawn at a time)."""
    import multiprocessing
    path = sys.argv[1] if len(sys.argv) > 1 else "src/automata/pattern_library_data.cpp"
    with multiprocessing.Pool(4) as pool:
        for first in range(1, 200, 4):
            seeds = list(range(first, first + 4))
            gaps = pool.map(lambda_gap, seeds)
            print("seeds", seeds, "largest gaps (%)", [round(g, 1) for g in gaps])
            good = [s for s, g in zip(seeds, gaps) if g <= 4.0]
            if good:
                break
    rows, data, canvases, gap = attempt(good[0])
    print("seed", good[0])
    check_data(rows, data, canvases)
    figures(rows, data)
    write_cpp(path, rows, data)
    print("wrote", path)


def lambda_gap(seed):
    try:
        return attempt(seed)[3]
    except (AssertionError, RuntimeError):
        return float("inf")  # a figure that must be exact is not


if __name__ == "__main__":
    main()
