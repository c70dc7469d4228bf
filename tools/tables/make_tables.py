#!/usr/bin/env python3
"""Writes the game's shipped data tables into data/tables/.

The economy is tuned here, not in the files: every price, damage and interval below follows from a
handful of growth rules, so a retune is one edit and a re-run. The output is plain text, one record a
line, cells cut at "," (name.csv) or "@" (name.asv), row 0 a header. Cells never hold their file's
separator, never end a line with it and never hold "#" except where the game reads "#" as a line break
(the receipt texts of item_data).

Usage: python3 tools/tables/make_tables.py [output folder]   (default: data/tables next to this tool)
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.normpath(os.path.join(HERE, "..", "..", "data", "tables"))


def sig(value, digits=3):
    """Rounds to a few significant digits and returns a whole number, so prices read like prices."""
    if value <= 0:
        return 0
    exponent = int(math.floor(math.log10(value)))
    scale = 10 ** max(exponent - digits + 1, 0)
    return int(round(value / scale)) * scale


def num(value):
    """Number text: whole numbers without a fraction, others as short decimals."""
    if isinstance(value, float) and not value.is_integer():
        return ("%.4f" % value).rstrip("0").rstrip(".")
    return str(int(value))


def write_table(out_dir, name, separator, header, rows):
    extension = ".asv" if separator == "@" else ".csv"
    width = len(header)
    lines = [separator.join(header)]
    for row in rows:
        cells = [c if isinstance(c, str) else num(c) for c in row]
        if len(cells) != width:
            raise ValueError("%s: row %r has %d cells, header has %d" % (name, cells[0], len(cells), width))
        for cell in cells:
            if cell == "" or separator in cell or "\n" in cell or "\r" in cell:
                raise ValueError("%s: bad cell %r" % (name, cell))
        lines.append(separator.join(cells))
    with open(os.path.join(out_dir, name + extension), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


# ---------------------------------------------------------------------------------------------------
# Arms: 45 guns on the fixed tree grid. Tiers follow the grid; the left line is shot guns, the right
# line beam guns, and every left gun on an inner column may cross over into the beam line.

ARMS_TRUNK = ["Pulse Blaster", "Heavy Pulse", "Ion Repeater"]
ARMS_SHOT_LINE = ["Scatter Vulcan", "Needle Driver", "Flak Repeater", "Rail Vulcan", "Storm Chaingun",
                  "Hailfire Cannon", "Plasma Autogun", "Tempest Vulcan", "Graviton Driver", "Nova Chaingun",
                  "Meteor Repeater", "Comet Storm", "Pulsar Gatling", "Quasar Driver"]
ARMS_BEAM_LINE = ["Photon Lance", "Arc Beam", "Ion Ray", "Prism Lance", "Fusion Beam", "Solar Lance",
                  "Neutron Ray", "Aurora Beam", "Plasma Lance", "Helios Ray", "Eclipse Beam", "Corona Lance",
                  "Singularity Ray", "Supernova Beam"]
ARMS_CROWN = {31: "Dreadnought Vulcan", 32: "Starfire Lance", 33: "Hyperion Gatling", 34: "Titan Driver",
              35: "Zenith Ray", 36: "Oblivion Lance", 37: "Cataclysm Cannon", 38: "Leviathan Storm",
              39: "Celestial Ray", 40: "Void Lance", 41: "Omega Gatling", 42: "Apex Driver",
              43: "Genesis Beam", 44: "Infinity Lance"}
ARMS_CROWN_BEAMS = {32, 35, 36, 39, 40, 43, 44}


def arms_tier(i):
    if i <= 2:
        return i
    if i <= 30:
        return 3 + (i - 3) // 2
    if i <= 32:
        return 17
    if i <= 36:
        return 18
    if i <= 40:
        return 19
    return 20


def arms_links(i):
    """Next choices (weapon ids, None for none) and the connector word of arms id i."""
    if i in (0, 1):
        return i + 1, None, "center"
    if i == 2:
        return 3, 4, "branch"
    if 3 <= i <= 28:
        tier = arms_tier(i)
        left = (i - 3) % 2 == 0
        if tier % 2 == 1:  # columns 7 (left) and 9 (right)
            return (i + 2, i + 3, "left_branch") if left else (i + 2, None, "right")
        return (i + 2, None, "right") if left else (i + 2, None, "left")  # columns 6 and 10
    fixed = {29: (31, None, "left"), 30: (32, None, "right"), 31: (33, 34, "branch"),
             32: (35, 36, "branch"), 33: (37, None, "left"), 34: (38, None, "right"),
             35: (39, None, "left"), 36: (40, None, "right"), 37: (41, None, "right"),
             38: (42, None, "left"), 39: (43, None, "right"), 40: (44, None, "left")}
    return fixed.get(i, (None, None, "end"))


def arms_table():
    names, beams = {}, set()
    for i, n in enumerate(ARMS_TRUNK):
        names[i] = n
    for k in range(14):
        names[3 + 2 * k] = ARMS_SHOT_LINE[k]
        names[4 + 2 * k] = ARMS_BEAM_LINE[k]
        beams.add(4 + 2 * k)
    names.update(ARMS_CROWN)
    beams |= ARMS_CROWN_BEAMS

    rows, shot_frame, beam_frame = [], 0, 0
    for i in range(45):
        t = arms_tier(i)
        beam = i in beams
        # Twins on one tier differ a little so the two cards of a choice never read alike.
        flavour = 1.0 + 0.08 * (i % 3)
        damage = sig(10 * 11 ** t * (0.75 if beam else 1.0) * flavour)
        charge = (6 + t // 3) if beam else 0
        crit_chance = (1 + t // 3) if beam else (2 + t // 2)
        crit_mult = (3 + t // 4) if beam else (2 + t // 4)
        gold = 0 if t == 0 else sig(100 * 10 ** t * (1.5 if beam else 1.0) * flavour)
        powerups = 0 if t == 0 else int(round(2 * 1.32 ** (t - 1))) + (t // 3 if beam else 0)
        if beam:
            frame, beam_frame = beam_frame, beam_frame + 1
        else:
            frame, shot_frame = shot_frame, shot_frame + 1
        a, b, connector = arms_links(i)
        rows.append([names[i], damage, charge, crit_chance, crit_mult, gold, powerups,
                     "Beam" if beam else "Shot", frame, 0 if a is None else a + 1, 0 if b is None else b + 1,
                     t, connector])
    header = ["name", "damage", "beam_charge", "crit_chance", "crit_mult", "gold_price", "powerup_price",
              "kind", "sprite", "next_a", "next_b", "tier", "connector"]
    return header, rows


# ---------------------------------------------------------------------------------------------------
# Missiles: 34 launchers. Ids 0 to 7 are the trunk (0 is the empty launcher), then a swarm line on the
# left and a torpedo line on the right.

MISSILE_TRUNK = ["No Missile", "Dart Rocket", "Hornet Rocket", "Seeker Missile", "Viper Missile",
                 "Cobra Missile", "Falcon Missile", "Harpoon Missile"]
MISSILE_SWARMS = ["Swarm Pod", "Cluster Rocket", "Hydra Swarm", "Locust Pod", "Tempest Swarm",
                  "Wasp Cluster", "Hive Launcher", "Legion Swarm", "Maelstrom Pod", "Nebula Cluster",
                  "Stormcaller Swarm", "Armada Pod", "Apocalypse Swarm"]
MISSILE_TORPEDOES = ["Torpedo", "Breaker Torpedo", "Siege Torpedo", "Fusion Torpedo", "Quake Torpedo",
                     "Hammer Torpedo", "Titan Torpedo", "Nova Torpedo", "Comet Torpedo", "Pulsar Torpedo",
                     "Quasar Torpedo", "Starbreaker Torpedo", "World Ender"]


def missile_tier(i):
    return i if i <= 7 else 8 + (i - 8) // 2


def missile_links(i):
    if i <= 6:
        return i + 1, None, "center"
    if i == 7:
        return 8, 9, "branch"
    if i >= 32:
        return None, None, "end"
    left = i % 2 == 0
    if missile_tier(i) % 2 == 0:  # columns 7 (left) and 9 (right)
        return (i + 2, i + 3, "left_branch") if left else (i + 2, None, "right")
    return (i + 2, None, "right") if left else (i + 2, None, "left")  # columns 6 and 10


def missile_table():
    rows = []
    for i in range(34):
        t = missile_tier(i)
        if i <= 7:
            name, kind = MISSILE_TRUNK[i], "trunk"
        elif i % 2 == 0:
            name, kind = MISSILE_SWARMS[(i - 8) // 2], "swarm"
        else:
            name, kind = MISSILE_TORPEDOES[(i - 9) // 2], "torpedo"
        if i == 0:
            # The empty launcher: the ship fires nothing, but its interval still paces the AI fighter,
            # which reads this row while its own missile type is unset.
            damage, chance, mult, interval = 0, 0, 1, 90
        elif kind == "trunk":
            damage, chance, mult, interval = sig(20 * 11 ** (t - 1)), 2 + t, 2, 90 - 3 * t
        elif kind == "swarm":
            damage = sig(20 * 11 ** (t - 1) * 0.6)
            chance, mult, interval = 8 + t // 2, 3 + (t - 8) // 3, 60 - (t - 8) * 2
        else:
            damage = sig(20 * 11 ** (t - 1) * 1.6)
            chance, mult, interval = 2 + t // 4, 2 + (t - 8) // 6, 120 - (t - 8) * 3
        gold = 0 if t == 0 else sig(60 * 10 ** t * (1.2 if kind == "torpedo" else 1.0))
        powerups = 0 if t == 0 else int(round(2 * 1.32 ** (t - 1)))
        a, b, connector = missile_links(i)
        rows.append([name, damage, 0, chance, mult, gold, powerups, interval, i,
                     0 if a is None else a + 1, 0 if b is None else b + 1, t, connector])
    header = ["name", "damage", "reserved", "barrage_chance", "barrage_mult", "gold_price", "powerup_price",
              "interval", "sprite", "next_a", "next_b", "tier", "connector"]
    return header, rows


# ---------------------------------------------------------------------------------------------------
# Drones (type = row). Delay and burst stay sane up to computer level 18: delay at least 18 steps,
# at most 40 shots (four guns).

DRONES = [
    # name, delay, cut, shots, gain, rarity, role, description
    ("Gnat", 150, 5, 3, 1, "C", "Scout", "A cheap little gun drone that never stops buzzing"),
    ("Midge", 120, 4, 4, 1, "C", "Scout", "Quick to reload and quicker to replace"),
    ("Sentry", 180, 6, 6, 1, "C", "Guard", "Slow and steady with a heavy opening burst"),
    ("Wasp", 120, 5, 5, 1, "U", "Striker", "Stings fast and keeps stinging"),
    ("Hornet", 150, 6, 8, 1, "U", "Striker", "Twin-barrel drone built for long bursts"),
    ("Firefly", 90, 3, 3, 1, "U", "Skirmisher", "Short bursts at a frantic pace"),
    ("Warden", 200, 7, 10, 1, "U", "Guard", "A flying turret that empties a full drum per volley"),
    ("Raptor", 100, 4, 6, 1, "R", "Hunter", "A hunter drone tuned for relentless fire"),
    ("Phantom", 90, 4, 4, 2, "R", "Hunter", "Gains two barrels with every computer level"),
    ("Seraph", 120, 5, 10, 1, "R", "Support", "Graceful and deadly in equal parts"),
    ("Valkyrie", 150, 6, 12, 1, "R", "Support", "Carries the heaviest drone cannon in the fleet"),
    ("Leviathan", 240, 10, 20, 1, "R", "Titan", "A capital-class drone that unloads a storm of shots"),
]
DRONE_SCRAP = {"C": 10, "U": 25, "R": 60}
DRONE_WEIGHT = {"C": 60, "U": 30, "R": 10}


def drone_table():
    rows = []
    for k, (name, delay, cut, shots, gain, rarity, role, text) in enumerate(DRONES):
        rows.append([name, delay, cut, shots, gain, rarity, role, text, k, DRONE_WEIGHT[rarity],
                     "series_%d" % (1 + k // 4), 10 + 5 * k, DRONE_SCRAP[rarity], "drn_%02d" % (k + 1)])
    header = ["name", "shot_delay", "delay_cut", "shots", "shots_gain", "rarity", "role", "description",
              "icon", "crate_weight", "series", "hull", "scrap", "card"]
    return header, rows


# Fighters (type = row), exactly six.
FIGHTERS = [
    # name, harvest factor, vulcan, missile, drones, fuel, scrap, shield
    ("Kestrel", 1.0, 1, 1, 1, 5, 20, 1),
    ("Lancer", 1.25, 2, 1, 1, 6, 30, 1),
    ("Marauder", 1.5, 2, 2, 2, 7, 45, 2),
    ("Corsair", 1.75, 3, 2, 2, 8, 60, 2),
    ("Nightblade", 2.0, 3, 3, 3, 9, 90, 3),
    ("Sovereign", 2.5, 4, 4, 3, 10, 140, 4),
]


def fighter_table():
    rows = []
    for k, (name, harvest, vulcan, missile, drones, fuel, scrap, shield) in enumerate(FIGHTERS):
        rows.append([name, k, harvest, vulcan, missile, drones, fuel, scrap, "ftr_%02d" % (k + 1), shield])
    header = ["name", "body_frame", "harvest_factor", "vulcan_level", "missile_level", "drones", "fuel",
              "scrap", "card", "shield_level"]
    return header, rows


ROMAN = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII", "XIII", "XIV", "XV",
         "XVI", "XVII", "XVIII", "XIX"]


def cost_table(first_gold, first_damage, label_prefix, rising_powerups=False):
    """Computer levels 0 to 18 (row = level + 1): gold and damage grow elevenfold a level. With
    rising_powerups every level asks at least one powerup more than the one before it (the older FIGHTER
    screen tells a new fighter from an upgrade by the powerup price)."""
    rows = []
    for level in range(19):
        gold = sig(first_gold * 11 ** level)
        powerups = max(1, int(round(1.5 * 1.33 ** level)))
        if rising_powerups and rows and powerups <= rows[-1][1]:
            powerups = rows[-1][1] + 1
        rows.append([gold, powerups, label_prefix + ROMAN[level], sig(first_damage * 11 ** level)])
    return ["gold_price", "powerup_price", "label", "damage"], rows


# ---------------------------------------------------------------------------------------------------
# Prestige tree ("Base"): 60 nodes, node k in row k + 1. Nodes 0, 5, 15 and 27 refit the base ship
# (icon frames 0 to 3); 51 to 53 change the prestige run itself.

EFFECT_ICON = {"ship": None, "ad_x": 4, "g_x": 5, "c_ch": 6, "shld_lv": 7, "md_x": 8, "g_pch": 9,
               "dd_x": 10, "fd_x": 11, "b_tr": 12, "f_b": 13, "m_ch": 14, "pr_x": 15, "shld_rg": 16,
               "c_mp": 17, "pu_gg": 18, "mi_r": 19, "b_si": 20, "mc_mp": 21, "fg_r": 22, "b_ss": 23,
               "p_start": 24, "p_dust": 25, "p_keep": 26}
EFFECT_TEXT = {
    "ad_x": ("Arms Calibration", "Fine-tunes every gun on your ship for +10% arms damage.", 0.1, "damage"),
    "md_x": ("Missile Guidance", "Smarter seekers add +10% missile damage.", 0.1, "damage"),
    "dd_x": ("Drone Tuning", "Overclocked drone guns deal +10% drone damage.", 0.1, "damage"),
    "fd_x": ("Fighter Tuning", "Your wingmate fighters deal +15% damage.", 0.15, "damage"),
    "c_ch": ("Critical Optics", "Targeting optics add +1% critical chance.", 1, "damage"),
    "c_mp": ("Crit Amplifier", "Critical hits strike one multiple harder.", 1, "damage"),
    "b_tr": ("Beam Capacitor", "Beam arms need one tap less to fire.", 1, "damage"),
    "m_ch": ("Barrage Logic", "Every missile launch gets +2% barrage chance.", 2, "damage"),
    "mc_mp": ("Barrage Racks", "Each barrage fires one more missile.", 1, "damage"),
    "mi_r": ("Launch Timing", "Missiles launch 3 steps sooner.", 3, "damage"),
    "g_x": ("Gold Sensors", "Salvage scanners collect +10% gold.", 0.1, "economy"),
    "g_pch": ("Bounty Scanner", "+1% chance that a wave carries gold powerups.", 1, "economy"),
    "pr_x": ("Stardust Refinery", "Bosses yield +10% stardust.", 0.1, "economy"),
    "f_b": ("Fuel Reserves", "Every fighter carries one more fuel cell.", 1, "economy"),
    "pu_gg": ("Harvest Crews", "Fighter harvests bring back one more powerup.", 1, "economy"),
    "fg_r": ("Hangar Logistics", "Fighter harvests return 10% sooner.", 0.1, "economy"),
    "shld_lv": ("Shield Emitter", "One more shield bit orbits your ship.", 1, "defense"),
    "shld_rg": ("Shield Regenerator", "Shields regrow faster during boss fights.", 1, "defense"),
    "b_si": ("Boss Jammer", "Boss cannons fire half a second slower.", 15, "defense"),
    "b_ss": ("Boss Dampener", "Boss shots fly slower.", 1, "defense"),
}

PRESTIGE_LAYOUT = [
    # id, effect, grid x, grid y, prerequisite id (None for the root), stardust price
    (0, "ship", 10, 0, None, 3), (1, "ad_x", 9, 1, 0, 1), (2, "g_x", 11, 1, 0, 1), (3, "c_ch", 8, 1, 1, 2),
    (4, "shld_lv", 12, 1, 2, 2), (5, "ship", 10, 3, 0, 15), (6, "md_x", 9, 2, 1, 3), (7, "g_pch", 11, 2, 2, 3),
    (8, "dd_x", 8, 2, 3, 4), (9, "fd_x", 12, 2, 4, 4), (10, "b_tr", 7, 1, 3, 5), (11, "f_b", 13, 1, 4, 5),
    (12, "m_ch", 7, 2, 8, 6), (13, "pr_x", 13, 2, 9, 6), (14, "shld_rg", 12, 3, 9, 8),
    (15, "ship", 10, 6, 5, 60), (16, "ad_x", 9, 4, 5, 10), (17, "g_x", 11, 4, 5, 10), (18, "c_ch", 8, 4, 16, 14),
    (19, "shld_lv", 12, 4, 17, 14), (20, "c_mp", 8, 5, 18, 20), (21, "pu_gg", 12, 5, 19, 20),
    (22, "md_x", 9, 5, 16, 16), (23, "g_pch", 11, 5, 17, 16), (24, "mi_r", 7, 4, 18, 25), (25, "b_si", 13, 4, 19, 25),
    (26, "dd_x", 7, 5, 24, 30), (27, "ship", 10, 9, 15, 250), (28, "ad_x", 9, 7, 15, 50), (29, "g_x", 11, 7, 15, 50),
    (30, "c_ch", 8, 7, 28, 65), (31, "shld_lv", 12, 7, 29, 65), (32, "mc_mp", 8, 8, 30, 90),
    (33, "fg_r", 12, 8, 31, 90), (34, "md_x", 9, 8, 28, 70), (35, "pr_x", 11, 8, 29, 70), (36, "b_tr", 7, 7, 30, 110),
    (37, "b_ss", 13, 7, 31, 110), (38, "fd_x", 13, 8, 37, 130), (39, "dd_x", 7, 8, 36, 130),
    (40, "ad_x", 9, 10, 27, 200), (41, "g_x", 11, 10, 27, 200), (42, "c_ch", 8, 10, 40, 260),
    (43, "shld_lv", 12, 10, 41, 260), (44, "c_mp", 8, 11, 42, 340), (45, "pu_gg", 12, 11, 43, 340),
    (46, "md_x", 9, 11, 40, 280), (47, "pr_x", 11, 11, 41, 280), (48, "mc_mp", 9, 12, 46, 420),
    (49, "b_si", 11, 12, 47, 420), (50, "mi_r", 7, 10, 42, 300), (51, "p_start", 9, 13, 48, 800),
    (52, "p_dust", 10, 13, 27, 1000), (53, "p_keep", 11, 13, 49, 900), (54, "b_tr", 7, 11, 50, 380),
    (55, "f_b", 13, 10, 43, 300), (56, "shld_rg", 13, 11, 55, 380), (57, "dd_x", 6, 10, 50, 450),
    (58, "fd_x", 14, 10, 55, 450), (59, "b_ss", 13, 12, 56, 520),
]
SHIP_NODES = {
    0: ("Ship Frame II", 0, 40, "Refits your base ship with the Mk II frame: a tougher hull and a new look."),
    5: ("Ship Frame III", 1, 150, "The Mk III frame adds swept wings and a brighter engine glow."),
    15: ("Ship Frame IV", 2, 500, "The Mk IV frame turns your ship into a heavy interceptor."),
    27: ("Ship Frame V", 3, 1500, "The Mk V flagship frame: the finest base ship the carrier can build."),
}
PRESTIGE_SPECIAL = {
    "p_start": ("Head Start", "Every prestige run begins 20 levels further in.", 20),
    "p_dust": ("Stardust Compounder", "Prestiging converts 10% more of your run into stardust.", 0.1),
    "p_keep": ("Powerup Cache", "Keep a tenth of your arms and missile powerups when you prestige.", 0.1),
}


def prestige_table():
    counts, rows = {}, []
    for node, effect, gx, gy, prereq, stardust in PRESTIGE_LAYOUT:
        if effect == "ship":
            name, icon, gems, text = SHIP_NODES[node]
            stat, amount, branch = "sh_lvl", 1, "ship"
        elif effect in PRESTIGE_SPECIAL:
            name, text, amount = PRESTIGE_SPECIAL[effect]
            icon, gems, stat, branch = EFFECT_ICON[effect], 0, effect, "prestige"
        else:
            base, text, amount, branch = EFFECT_TEXT[effect]
            counts[effect] = counts.get(effect, 0) + 1
            name = "%s %s" % (base, ROMAN[counts[effect] - 1])
            icon, gems, stat = EFFECT_ICON[effect], max(5, stardust * 4), effect
        rows.append([name, node, "pst_%02d" % node, text, gx, gy, 0 if prereq is None else prereq + 1,
                     stardust, gems, stat, amount, branch, icon])
    rows.sort(key=lambda r: r[1])
    header = ["name", "id", "card", "description", "grid_x", "grid_y", "prerequisite", "stardust_price",
              "gem_price", "effect_stat", "effect_amount", "branch", "icon"]
    return header, rows


PREMIUM_LAYOUT = [
    # index, name, grid x, grid y, prerequisite index, gem price, effect stat, amount, description
    (0, "Mega Core", 10, 0, None, 50, "ad_x", 0.05, "A mega reactor that lifts all arms damage by 5%."),
    (1, "Arms Pod I", 9, 1, 0, 150, "pt_al", 1, "Mounts a premium arms pod that fires with your guns."),
    (2, "Missile Pod I", 11, 1, 0, 150, "pt_ml", 1, "Mounts a premium missile pod beside your launcher."),
    (3, "Arms Pod II", 9, 2, 1, 400, "pt_al", 1, "A second premium arms pod."),
    (4, "Missile Pod II", 11, 2, 2, 400, "pt_ml", 1, "A second premium missile pod."),
    (5, "Arms Pod III", 9, 3, 3, 1000, "pt_al", 1, "A full rack of three premium arms pods."),
    (6, "Missile Pod III", 11, 3, 4, 1000, "pt_ml", 1, "A full rack of three premium missile pods."),
    (7, "Mega Drone Bay I", 8, 1, 1, 250, "d_dlvl5", 1, "Opens mega drone slot 6 for a larger drone."),
    (8, "Mega Drone Bay II", 8, 2, 7, 600, "d_dlvl6", 1, "Opens mega drone slot 7."),
    (9, "Mega Drone Bay III", 8, 3, 8, 1500, "d_dlvl7", 1, "Opens mega drone slot 8."),
    (10, "Mega Hangar I", 12, 1, 2, 250, "f_flvl5", 1, "Opens mega fighter slot 6 with bonus fuel."),
    (11, "Mega Hangar II", 12, 2, 10, 600, "f_flvl6", 1, "Opens mega fighter slot 7."),
    (12, "Mega Hangar III", 12, 3, 11, 1500, "f_flvl7", 1, "Opens mega fighter slot 8."),
    (13, "Aegis Shielding", 10, 2, 0, 300, "shld_lv", 2, "Two extra shield bits that never wear off."),
    (14, "Aegis Regenerator", 10, 3, 13, 700, "shld_rg", 2, "Shields regrow twice as fast in boss fights."),
    (15, "Golden Hull", 10, 4, 14, 1200, "g_x", 1, "Doubles the gold you collect."),
    (16, "Overdrive Arms", 9, 4, 5, 2000, "ad_x", 0.5, "Overdrives every gun for +50% arms damage."),
    (17, "Overdrive Missiles", 11, 4, 6, 2000, "md_x", 0.5, "Overdrives every launcher for +50% missile damage."),
    (18, "Overdrive Drones", 8, 4, 9, 2000, "dd_x", 0.5, "Overdrives every drone for +50% drone damage."),
    (19, "Overdrive Fighters", 12, 4, 12, 2000, "fd_x", 0.5, "Overdrives your fighters for +50% damage."),
    (20, "Megadust Extractor", 10, 5, 15, 2500, "rscr", 0.25, "Grand prestige returns 25% more Megadust."),
    (21, "Swift Hangar", 13, 2, 11, 800, "fg_r", 0.25, "Fighter harvests return 25% sooner."),
    (22, "Stardust Lens", 7, 2, 8, 900, "pr_x", 0.25, "Bosses yield 25% more stardust."),
    (23, "Crit Matrix", 10, 6, 20, 3000, "c_mp", 2, "Critical hits strike two multiples harder."),
]


def premium_table():
    rows = []
    for k, name, gx, gy, prereq, gems, stat, amount, text in PREMIUM_LAYOUT:
        rows.append([name, 500 + k, "prm_%d" % (500 + k), text, gx, gy, 0 if prereq is None else prereq + 1,
                     0, gems, stat, amount, "mega", k])
    header = ["name", "id", "card", "description", "grid_x", "grid_y", "prerequisite", "stardust_price",
              "gem_price", "effect_stat", "effect_amount", "branch", "icon"]
    return header, rows


# ---------------------------------------------------------------------------------------------------
# Cosmetics (id = row): hats, masks and the four ship paints (skin bases 0, 5, 10, 15).

RARITY_CODE = {"common": "4", "uncommon": "0", "rare": "10"}
COSMETIC_SCRAP = {"common": 10, "uncommon": 25, "rare": 50}
COSMETICS = [
    # name, slot, look, rarity, description, bonus
    ("Flight Cap", "0", 0, "common", "Standard issue for every rookie pilot.", "+1% gold"),
    ("Pilot Helmet", "0", 1, "common", "Scratched, dented and still in one piece.", "+1% arms damage"),
    ("Ace Aviator Cap", "0", 2, "uncommon", "Leather, brass and a lot of attitude.", "+2% critical chance"),
    ("Comms Headset", "0", 3, "common", "Keeps you talking to your wingmate.", "+1% fighter damage"),
    ("Star Captain Hat", "0", 4, "uncommon", "Command looks good on you.", "+2% gold"),
    ("Engineer Bandana", "0", 5, "common", "For pilots who fix their own ships.", "+1% drone damage"),
    ("Admiral Bicorne", "0", 6, "rare", "Worn by the fleet's finest tacticians.", "+5% gold"),
    ("Halo Visor", "0", 7, "rare", "A ring of light that tracks every target.", "+3% critical chance"),
    ("Nebula Crown", "0", 8, "rare", "Forged from the dust of a dying star.", "+5% stardust"),
    ("Solar Crest", "0", 9, "uncommon", "Shines brighter with every boss you beat.", "+2% missile damage"),
    ("Breather Mask", "1", 0, "common", "Filters out the smoke of a dogfight.", "+1% shield regen"),
    ("Visor Shades", "1", 1, "common", "Too cool for the glare of a plasma beam.", "+1% arms damage"),
    ("Ace Goggles", "1", 2, "uncommon", "Tinted lenses for a sharper aim.", "+2% critical chance"),
    ("Rebel Scarf", "1", 3, "common", "Flaps heroically even in vacuum.", "+1% gold"),
    ("Cyber Faceplate", "1", 4, "uncommon", "Targeting data streams across your eyes.", "+2% drone damage"),
    ("Void Mask", "1", 5, "rare", "Nobody knows who is under it.", "+4% missile damage"),
    ("Warpaint", "1", 6, "uncommon", "Three stripes for three bosses down.", "+2% arms damage"),
    ("Starlight Visor", "1", 7, "rare", "Glows with the light of a distant galaxy.", "+5% gold"),
    ("Factory Finish", "2", 0, "common", "The clean grey hull your ship left the yard with.", "none"),
    ("Crimson Nova", "2", 5, "uncommon", "A deep red paint with white-hot stripes.", "+2% arms damage"),
    ("Arctic Phantom", "2", 10, "rare", "Frost-white plating that shimmers in the dark.", "+3% shield regen"),
    ("Golden Eclipse", "2", 15, "rare", "Black hull and golden trim for the true elite.", "+5% gold"),
]


def equipment_table():
    rows = []
    for k, (name, slot, look, rarity, text, bonus) in enumerate(COSMETICS):
        rows.append([name, k, look, RARITY_CODE[rarity], slot, text, bonus, "cos_%02d" % (k + 1),
                     COSMETIC_SCRAP[rarity]])
    header = ["name", "icon", "look", "rarity", "slot", "description", "bonus", "card", "scrap"]
    return header, rows


# ---------------------------------------------------------------------------------------------------
# Store. Price slots 0 to 4 belong to the gem packs and 5 to 17 to the item packs; the offers of the
# game name several of them by number, so those pairs are fixed.

GEMS = [
    # title, frame, description, gems, slot, product, shields
    ("Gem Vault", 5, "The biggest stash of gems in the fleet. Best value!", 6500, 4, "kd.bx.gems.5", 10),
    ("Gem Chest", 4, "A heavy chest of gems for serious upgrades.", 2800, 3, "kd.bx.gems.4", 5),
    ("Gem Crate", 3, "A full crate of gems to speed up your climb.", 1200, 2, "kd.bx.gems.3", 2),
    ("Gem Satchel", 2, "A satchel of gems for mega upgrades and boosts.", 500, 1, "kd.bx.gems.2", 1),
    ("Gem Pouch", 1, "A handful of gems to get you started.", 100, 0, "kd.bx.gems.0", 0),
]

ITEMS = [
    # title, frame, description, gems, slot, product, receipt, shields
    ("Ultimate Pack", 4, "Remove Ads plus Auto-Fire with Autopilot: your ship fires 10 times a second "
     "and flies itself.", 500, 10, "kd.bx.items.10",
     "Ads are gone for good.#Auto-Fire and Autopilot are ready:#tap the auto-fire box on your Pilot page.", 5),
    ("Remove Ads", 2, "Never see an ad again and keep every ad reward.", 100, 6, "kd.bx.items.7",
     "Ads are gone for good.#Ad rewards are now yours without watching.", 1),
    ("Auto-Fire Pack", 0, "Your ship fires on its own 10 times a second.", 200, 7, "kd.bx.items.5",
     "Auto-Fire is ready.#Switch it on and off from your Pilot page.", 2),
    ("Autopilot Pack", 1, "Upgrades Auto-Fire with an autopilot that dodges boss fire and hunts targets.",
     200, 8, "kd.bx.items.6", "Autopilot is ready.#Cycle your auto-fire box to fly hands-free.", 2),
    ("Gold Ship", 5, "A prestige ship of solid gold that earns extra stardust from every boss.", 300, 5,
     "kd.bx.items.9", "Your Gold Ship waits in the carrier hangar.#Equip it on your next prestige.", 3),
    ("Gold Loot Crate", 3, "A gold crate with a rare drone, fighter or wearable inside.", 0, 9,
     "kd.bx.items.8", "Your Gold Loot Crate is on its way.#Open it when it lands!", 0),
    ("Ultimate Upgrade", 4, "You already fly ad-free: add Auto-Fire with Autopilot to your ship.", 300, 11,
     "kd.bx.items.11", "Auto-Fire and Autopilot are ready.#Your ship flies itself from now on.", 3),
    ("Three More Crates", 6, "Three more loot crates, straight from the supply drop.", 0, 12,
     "kd.bx.items.12", "Three crates are on their way.#Open them one by one!", 0),
    ("Starter Pack", 7, "Gems, shield bits and a loot crate for a flying start.", 400, 13, "kd.bx.items.13",
     "Welcome aboard, pilot!#Your gems and shields are ready.", 5),
    ("Powerup Bundle", 8, "Twenty powerups for arms, missiles, drones and fighters.", 0, 14, "kd.bx.items.1",
     "Your powerups are loaded.#Spend them in the loadout screens.", 0),
    ("Drone Crate Bundle", 9, "Three loot crates that always hold a drone.", 0, 15, "kd.bx.items.2",
     "Three drone crates are on their way.", 0),
    ("Fighter Crate Bundle", 10, "Three loot crates that always hold a fighter.", 0, 16, "kd.bx.items.3",
     "Three fighter crates are on their way.", 0),
    ("Megadust Cache", 11, "5000 Megadust for prestige ships and boosts.", 0, 17, "kd.bx.items.4",
     "5000 Megadust added to your hold.", 0),
]

BOOSTS = [
    # name, icon, description, gem price, boost id, Megadust price
    ("Gold Bounty", 0, "Call in an instant gold bounty", 20, "bst_gold_bounty", 0),
    ("Powerup Surge", 1, "Gain ten arms and ten missile powerups at once.", 40, "bst_powerup_surge", 0),
    ("Double Gold", 2, "Double all gold you collect for the next 30 minutes.", 60, "bst_double_gold", 0),
    ("Stardust Storm", 3, "Double the stardust of every boss until your next prestige. Stacks with the Gold "
     "Ship and with every Stardust Refinery upgrade of the Base tree.", 0, "bst_stardust_storm", 2500),
    ("Fuel Cells", 4, "Refuel every fighter in your hangar at once.", 0, "bst_fuel_cells", 800),
    ("Crystal Scanner", 5, "Raise the crystal chance of your next boss by 10%.", 80, "bst_crystal_scanner", 0),
]


def gems_table():
    rows = [[t, f, d, g, s, p, "Your gems are in your account.", sh] for t, f, d, g, s, p, sh in GEMS]
    return ["title", "frame", "description", "gems", "price_slot", "product", "receipt", "shields"], rows


def items_table():
    rows = [list(item) for item in ITEMS]
    return ["title", "frame", "description", "gems", "price_slot", "product", "receipt", "shields"], rows


def boosts_table():
    return ["name", "icon", "description", "gem_price", "boost_id", "megadust_price"], [list(b) for b in BOOSTS]


IAP_PRODUCTS = [
    ("Ultimate Pack", "kd.bx.items.10", "9.99", "permanent", "Remove Ads plus Auto-Fire with Autopilot"),
    ("Remove Ads", "kd.bx.items.7", "2.99", "permanent", "Never see an ad again"),
    ("Auto-Fire Pack", "kd.bx.items.5", "4.99", "permanent", "Your ship fires on its own"),
    ("Autopilot Pack", "kd.bx.items.6", "4.99", "permanent", "Auto-Fire that flies itself"),
    ("Gold Ship", "kd.bx.items.9", "7.99", "permanent", "A prestige ship of solid gold"),
    ("Gold Loot Crate", "kd.bx.items.8", "1.99", "consumable", "A gold crate with a rare item"),
]


def iap_table():
    rows = [list(p) for p in IAP_PRODUCTS]
    for title, product, price, kind, text in IAP_PRODUCTS:
        rows.append([title, product.replace("kd.bx.", "kd.bx.ios."), price, kind, text])
    return ["title", "product", "price_tier", "kind", "description"], rows


# ---------------------------------------------------------------------------------------------------
# Older economy and the tables kept for the server's reference.

WORKING_EQUIPMENT = [
    # name, image, base, exponent, rarity, kind, four colours, style, category, cost
    ("Beam Emitter", 0, 10, 1.18, 0, 0, "#3FA9F5", "#1B5E8C", "#FFFFFF", "#0A2A40", 0, 0, 1),
    ("Vulcan Barrel", 1, 10, 1.18, 0, 1, "#F5A93F", "#8C5E1B", "#FFFFFF", "#402A0A", 0, 0, 1),
    ("Homing Rack", 2, 12, 1.2, 1, 0, "#7CF53F", "#3F8C1B", "#E8FFE0", "#1A400A", 1, 1, 3),
    ("Turret Core", 3, 12, 1.2, 1, 1, "#F53F7C", "#8C1B3F", "#FFE0EA", "#400A1A", 1, 1, 3),
    ("Focus Lens", 4, 20, 1.22, 1, 0, "$A93FF5", "$5E1B8C", "$F2E0FF", "$2A0A40", 2, 0, 8),
    ("Autoloader", 5, 20, 1.22, 1, 1, "$F5E23F", "$8C801B", "$FFFBE0", "$403A0A", 2, 0, 8),
    ("Seeker Array", 6, 35, 1.25, 2, 0, "#3FF5E2", "#1B8C80", "#E0FFFB", "#0A403A", 3, 1, 20),
    ("Ricochet Drum", 7, 35, 1.25, 2, 1, "#F56A3F", "#8C351B", "#FFE8E0", "#40180A", 3, 1, 20),
    ("Prism Coil", 8, 60, 1.3, 3, 0, "#FFFFFF", "#B0B0FF", "#6060FF", "#101040", 4, 0, 60),
    ("Thunder Breech", 9, 60, 1.3, 3, 1, "#FFD700", "#FF8C00", "#FF4500", "#401000", 4, 1, 60),
]

ACHIEVEMENTS = [
    ("First Flight", "Finish the tutorial.", 5), ("Boss Breaker", "Defeat your first boss.", 5),
    ("Armed and Ready", "Buy your first arms upgrade.", 5), ("Locked On", "Equip your first missile.", 5),
    ("Drone Wrangler", "Install your first drone.", 10), ("Wingmate", "Fly with your first fighter.", 10),
    ("Gold Rush", "Hold one million gold at once.", 10), ("Critical Mass", "Land a triple critical hit.", 10),
    ("Barrage!", "Start ten missile barrages in one level.", 15), ("Team Player", "Join another pilot's game.", 15),
    ("Back to Base", "Complete your first prestige.", 20), ("Stardust Hoarder", "Hold 1000 stardust.", 20),
    ("Full Hangar", "Fill every open fighter slot.", 20), ("Swarm Lord", "Fill every open drone slot.", 20),
    ("Beam Master", "Equip a tier 10 beam.", 25), ("Crystal Clear", "Collect your first crystal.", 25),
    ("Core Collector", "Collect your first core.", 30), ("Prestige Pilot", "Buy a prestige ship.", 40),
    ("Legend of the Fleet", "Defeat the final boss.", 50),
]

AUTOPILOT_INFO = [
    (0, "Manual", "You fire every shot yourself."), (1, "Auto-Fire On", "Your ship fires 10 times a second."),
    (2, "Auto-Fire Off", "Auto-Fire is owned but switched off."),
    (3, "Autopilot", "Your ship fires and steers itself."), (4, "Auto-Fire Only", "Your ship fires and you steer."),
    (5, "Ultimate Off", "Auto-Fire and Autopilot are switched off."),
]

MODULES = [
    ("Cannon", 1, 0, "Fires straight down its lane."), ("Armor Plate", 2, 1, "Soaks up damage for the boss."),
    ("Shield Node", 1, 2, "Flashes while hit."), ("Reactor", 1, 3, "Drops stardust when destroyed."),
    ("Prison Cell", 1, 4, "Holds a captured fighter."), ("Hangar Bay", 1, 5, "Drops golden salvage."),
]

COLOR_WHEEL = [
    ("white", "#FFFFFF"), ("red", "#FF0000"), ("orange", "#FF8000"), ("yellow", "#FFFF00"), ("lime", "#80FF00"),
    ("green", "#00FF00"), ("teal", "#00FF80"), ("cyan", "#00FFFF"), ("azure", "#0080FF"), ("blue", "#0000FF"),
    ("violet", "#8000FF"), ("magenta", "#FF00FF"), ("highlight", "#BF0032"), ("night", "#211C23"),
]

CURRENCIES = [
    ("Gold", 0, "Dropped by every enemy. Buys arms and missiles and computers."),
    ("Arms Powerups", 1, "Multiply your arms damage and pay for arms upgrades."),
    ("Missile Powerups", 2, "Multiply your missile damage and pay for missile upgrades."),
    ("Drone Powerups", 3, "Multiply your drone damage and pay for drone computers."),
    ("Fighter Powerups", 4, "Multiply your fighter damage and pay for fighter computers."),
    ("Gems", 5, "The premium currency. Buys Mega upgrades and boosts."),
    ("Stardust", 6, "Won from bosses. Buys Base upgrades when you prestige."),
    ("Megadust", 7, "Earned by grand prestige and scrapping. Buys prestige ships."),
    ("Crystals", 8, "A rare drop of the later bosses."),
    ("Cores", 9, "Only the final boss carries them."),
]


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OUT
    os.makedirs(out_dir, exist_ok=True)
    write_table(out_dir, "kd_arms", ",", *arms_table())
    write_table(out_dir, "kd_missile_data", ",", *missile_table())
    write_table(out_dir, "kd_drone_data", ",", *drone_table())
    write_table(out_dir, "fighter_data", ",", *fighter_table())
    write_table(out_dir, "drone_cost_data", ",", *cost_table(5000, 100, "Mk "))
    # The fighter's level label follows its name directly in the join notice ("Kestrel Mk II joined!").
    write_table(out_dir, "fighter_cost_data", ",", *cost_table(50000, 200, " Mk ", rising_powerups=True))
    write_table(out_dir, "ship_upgrade_data", ",", *prestige_table())
    write_table(out_dir, "premium_upgrade_data", ",", *premium_table())
    write_table(out_dir, "equipment_data", "@", *equipment_table())
    write_table(out_dir, "gems_data", ",", *gems_table())
    write_table(out_dir, "item_data", "@", *items_table())
    write_table(out_dir, "boost_data", "@", *boosts_table())
    write_table(out_dir, "iap_data", ",", *iap_table())
    write_table(out_dir, "working_equipment", ",",
                ["name", "image", "base", "exponent", "rarity", "kind", "color_1", "color_2", "color_3",
                 "color_4", "style", "category", "cost"], [list(r) for r in WORKING_EQUIPMENT])
    write_table(out_dir, "achivements_data", ",", ["name", "description", "reward_gems"],
                [list(a) for a in ACHIEVEMENTS])
    write_table(out_dir, "autopilot_info_data", ",", ["mode", "name", "description"],
                [list(a) for a in AUTOPILOT_INFO])
    write_table(out_dir, "modules_data", ",", ["name", "hp_factor", "sprite", "description"],
                [list(m) for m in MODULES])
    write_table(out_dir, "color_wheel", ",", ["name", "color"], [list(c) for c in COLOR_WHEEL])
    write_table(out_dir, "currency_description_data", ",", ["name", "icon", "description"],
                [list(c) for c in CURRENCIES])


if __name__ == "__main__":
    main()
