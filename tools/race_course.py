#!/usr/bin/env python3
"""Writes the default world's race course, assets/scenes/world/race_course.json.

The course is a graph of waypoints on looping trails that fork where two loops come close. The
race course searches the list by zone, so the waypoints are written in that order: the west
meadows, the east meadows, the canyons, then the snowfields (their first indexes are the ones the
course starts from). Each waypoint stands a quarter metre above the ground (about where a racer's body is), which is sampled here the
way the terrain builds it from ground.json.

    tools/race_course.py          rewrite the file
    tools/race_course.py --check  only tell whether the file is up to date (exit 1 if not)
"""
import json
import math
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SCENES = ROOT / "assets" / "scenes"
OUT = SCENES / "world" / "race_course.json"
ABOVE_GROUND = 0.25

# Zone boxes (x0, x1, z0, z1) as world/zones.json places them; outside them lie the meadows.
ZONES = {"snowfields": (50, 370, -310, 40), "canyons": (-380, -80, -350, -50), "marsh": (-280, -80, 100, 300)}
# Places a racer keeps away from, with the distance: the boss arenas and the dens.
KEEP_CLEAR = [((0, -90), 45), ((-180, -280), 45), ((-180, 110), 45), ((200, -170), 50),
              ((-60, 40), 15), ((140, -90), 15)]

# Loops: name, zone, centre, radius, waypoint count. The order in each zone is the list order.
LOOPS = [
    ("Spawn", "west", (-10, -10), 25, 14),
    ("Den", "west", (-60, 40), 40, 18),
    ("WestPlain", "west", (-240, 20), (125, 50), 40),
    ("North", "west", (-45, 125), 28, 10),
    ("EastGlade", "east", (30, 55), 25, 12),
    ("Highlands", "east", (220, 240), 125, 23),
    ("Gorge", "canyons", (-200, -120), 45, 18),
    ("DeepCanyon", "canyons", (-300, -220), 50, 18),
    ("Ravine", "canyons", (-140, -200), 30, 12),
    ("Mesa", "canyons", (-320, -110), 35, 12),
    ("Pines", "snowfields", (105, -5), 35, 13),
    ("Glacier", "snowfields", (300, -240), 40, 13),
]
# A trail between two loops that do not meet, run either way: its points, after the loops in its zone.
LINKS = [("Pines", "Glacier", "snowfields", [(200, 15), (265, 5), (345, -60), (350, -150)])]
# Loops whose nearest waypoints fork into each other, both ways.
FORKS = [("Spawn", "Den"), ("Den", "WestPlain"), ("Den", "North"), ("Spawn", "EastGlade"),
         ("EastGlade", "Highlands"), ("Gorge", "Ravine"), ("Gorge", "Mesa"), ("Gorge", "DeepCanyon"),
         ("DeepCanyon", "Mesa")]
ZONE_ORDER = ["west", "east", "canyons", "snowfields"]
FIRST_INDEX = {"west": 0, "east": 82, "canyons": 117, "snowfields": 177}
# Jump triggers: on these loops, halfway between waypoint i and the next.
JUMPS = [("Spawn", 3), ("Gorge", 6)]


class Ground:
    """The default terrain's surface, as platform/physics/terrain*.cpp builds it."""

    def __init__(self):
        ground = json.loads((SCENES / "world" / "ground.json").read_text())
        terrain = next(c for c in ground["objects"][0]["children"] if c["name"] == "Terrain")
        self.corner = terrain["position"]
        f = terrain["components"][0]["fields"]
        self.f = f
        self.res = f["resolution"]
        self.size = f["size"]
        self.cache = {}

    @staticmethod
    def lattice(x, z, seed):
        h = (x * 374761393 + z * 668265263 + seed * 2246822519) & 0xFFFFFFFF
        h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
        h ^= h >> 16
        return h / 4294967295.0 * 2.0 - 1.0

    def value_noise(self, x, z, seed):
        fx, fz = math.floor(x), math.floor(z)
        ix, iz = int(fx) & 0xFFFFFFFF, int(fz) & 0xFFFFFFFF
        fade = lambda t: t * t * (3 - 2 * t)
        tx, tz = fade(x - fx), fade(z - fz)
        lerp = lambda a, b, t: a + (b - a) * t
        a = lerp(self.lattice(ix, iz, seed), self.lattice((ix + 1) & 0xFFFFFFFF, iz, seed), tx)
        b = lerp(self.lattice(ix, (iz + 1) & 0xFFFFFFFF, seed),
                 self.lattice((ix + 1) & 0xFFFFFFFF, (iz + 1) & 0xFFFFFFFF, seed), tx)
        return lerp(a, b, tz)

    def noise(self, x, z):
        f = self.f
        total = norm = 0.0
        amp = freq = 1.0
        for o in range(max(1, min(12, f["noiseOctaves"]))):
            total += amp * self.value_noise(x * freq, z * freq, (f["seed"] + o * 1013) & 0xFFFFFFFF)
            norm += amp
            amp *= f["noisePersistence"]
            freq *= 2
        return total / norm

    def sample(self, ix, iz):
        key = (ix, iz)
        if key in self.cache:
            return self.cache[key]
        f = self.f
        lx = self.size[0] * ix / (self.res - 1)
        lz = self.size[2] * iz / (self.res - 1)
        scale = max(1e-3, abs(f["noiseScale"]))
        y = f["baseHeight"] + f["noiseAmplitude"] * self.noise(lx / scale, lz / scale)
        for s in f.get("shapes", []):
            d = math.dist((lx, lz), s["center"])
            r = abs(s["radius"])
            if s["kind"] == "hill":
                if d < r:
                    y += s["height"] * 0.5 * (1 + math.cos(math.pi * d / r))
                continue
            falloff = min(max(s.get("falloff", 0), 0), r)
            inner = r - falloff
            if d <= inner:
                w = 1.0
            elif d >= r:
                w = 0.0
            else:
                t = (d - inner) / falloff
                w = 1 - t * t * (3 - 2 * t)
            if w <= 0:
                continue
            target = s["height"]
            if s["kind"] == "plateau":
                target = max(y, target)
            elif s["kind"] == "basin":
                target = min(y, target)
            y += (target - y) * w
        y = min(max(y, 0.0), self.size[1])
        self.cache[key] = y
        return y

    def height(self, x, z):
        cells = self.res - 1
        gx = min(max((x - self.corner[0]) / self.size[0] * cells, 0), cells)
        gz = min(max((z - self.corner[2]) / self.size[2] * cells, 0), cells)
        ix, iz = min(int(gx), self.res - 2), min(int(gz), self.res - 2)
        fx, fz = gx - ix, gz - iz
        h00, h10 = self.sample(ix, iz), self.sample(ix + 1, iz)
        h01, h11 = self.sample(ix, iz + 1), self.sample(ix + 1, iz + 1)
        if fx + fz <= 1:
            h = h00 + (h10 - h00) * fx + (h01 - h00) * fz
        else:
            h = h11 + (h01 - h11) * (1 - fx) + (h10 - h11) * (1 - fz)
        return self.corner[1] + h


def zone_of(x, z):
    for name, (x0, x1, z0, z1) in ZONES.items():
        if x0 <= x <= x1 and z0 <= z <= z1:
            return name
    return "meadows"


def build():
    points = []  # (zone, name, x, z)
    edges = {}  # index -> list of indexes
    loop_points = {}
    by_zone = {z: [] for z in ZONE_ORDER}
    for name, zone, centre, radius, count in LOOPS:
        rx, rz = radius if isinstance(radius, tuple) else (radius, radius)
        pts = []
        for i in range(count):
            # Counter-clockwise seen from above, from the south.
            a = -math.pi / 2 + 2 * math.pi * i / count
            pts.append((centre[0] + rx * math.cos(a), centre[1] + rz * math.sin(a)))
        by_zone[zone].append((name, pts, True))
    for a, b, zone, pts in LINKS:
        by_zone[zone].append((f"{a}To{b}", pts, False))
    for zone in ZONE_ORDER:
        if len(points) != FIRST_INDEX[zone]:
            sys.exit(f"the {zone} waypoints start at {len(points)}, not {FIRST_INDEX[zone]}")
        for name, pts, closed in by_zone[zone]:
            first = len(points)
            idx = list(range(first, first + len(pts)))
            for n, (x, z) in enumerate(pts):
                points.append((zone, name, x, z))
                edges[first + n] = []
            loop_points[name] = idx
            if closed:
                for n, i in enumerate(idx):
                    edges[i].append(idx[(n + 1) % len(idx)])
            else:
                for n, i in enumerate(idx):
                    if n > 0:
                        edges[i].append(idx[n - 1])
                    if n + 1 < len(idx):
                        edges[i].append(idx[n + 1])
    if len(points) != 207:
        sys.exit(f"{len(points)} waypoints, expected 207")

    def nearest(from_idx, to_loop):
        x, z = points[from_idx][2], points[from_idx][3]
        return min(loop_points[to_loop], key=lambda j: math.dist((x, z), points[j][2:]))

    def fork(a, b):
        ia = min(loop_points[a], key=lambda i: math.dist(points[i][2:], points[nearest(i, b)][2:]))
        ib = nearest(ia, b)
        edges[ia].append(ib)
        edges[ib].append(ia)

    for a, b in FORKS:
        fork(a, b)
    for a, b, _, _ in LINKS:
        link = loop_points[f"{a}To{b}"]
        for end, loop in ((link[0], a), (link[-1], b)):
            j = nearest(end, loop)
            edges[end].append(j)
            edges[j].append(end)
    return points, edges, loop_points


def check(points):
    problems = []
    for i, (zone, name, x, z) in enumerate(points):
        want = "meadows" if zone in ("west", "east") else zone
        if zone_of(x, z) != want:
            problems.append(f"waypoint {i} ({name}) at {x:.0f}, {z:.0f} lies in {zone_of(x, z)}, not {want}")
        if zone == "west" and x > 0 and name != "Spawn":
            problems.append(f"west waypoint {i} ({name}) at x {x:.0f}")
        if zone == "east" and x <= 0:
            problems.append(f"east waypoint {i} ({name}) at x {x:.0f}")
        for (cx, cz), clear in KEEP_CLEAR:
            if math.dist((x, z), (cx, cz)) < clear:
                problems.append(f"waypoint {i} ({name}) is {math.dist((x, z), (cx, cz)):.0f} m from {cx}, {cz}")
        if abs(x) > 390 or abs(z) > 390:
            problems.append(f"waypoint {i} ({name}) is off the terrain")
    return problems


def scene(points, edges, loop_points, ground):
    def name(i):
        return f"W{i:03d}"

    def path(i):
        return f"RaceCourse/Waypoints/{name(i)}"

    def at(x, z):
        return [round(x, 2), round(ground.height(x, z) + ABOVE_GROUND, 2), round(z, 2)]

    waypoints = []
    for i, (_, _, x, z) in enumerate(points):
        waypoints.append({"name": name(i), "position": at(x, z), "components": [
            {"type": "RaceWaypoint", "fields": {"connectedWaypoints": [path(j) for j in edges[i]]}}]})
    jumps = []
    for n, (loop, i) in enumerate(JUMPS):
        idx = loop_points[loop]
        a, b = points[idx[i]], points[idx[(i + 1) % len(idx)]]
        x, z = (a[2] + b[2]) / 2, (a[3] + b[3]) / 2
        yaw = math.degrees(math.atan2(b[2] - a[2], b[3] - a[3]))
        jumps.append({"name": f"Jump{n}", "tag": "JumpCollider", "layer": "Ignore Raycast", "position": at(x, z),
                      "rotation": [0, round(yaw, 1), 0],
                      "components": [{"type": "BoxCollider", "fields": {"isTrigger": True, "size": [6, 1, 1.5]}}]})
    return {"objects": [{
        "name": "RaceCourse",
        "components": [
            {"type": "AudioSource", "fields": {"clip": "music_race", "loop": True, "playOnAwake": False, "volume": 0.8}},
            {"type": "RaceManager", "fields": {
                "allRaceWaypoints": [path(i) for i in range(len(points))],
                "checkpointCollider": "RaceCourse/Checkpoint",
                "checkpointMaterial": "RaceCourse/Checkpoint",
                "checkpointColors": ["#ffc21a", "#2f8cff"],
                "myAudio": "RaceCourse",
                "racePanel": "UI/RaceLights",
                "raceStartLights": ["UI/RaceLights/Light0", "UI/RaceLights/Light1", "UI/RaceLights/Light2"],
                "raceStartSounds": ["race_light_ready", "race_light_set", "race_light_go"],
                "raceLightColors": ["#e02020", "#ffb000", "#20d040"],
                "checkpointReachedSound": "race_checkpoint",
                "checkpointParticles": "RaceCourse/CheckpointParticles"}}],
        "children": [
            {"name": "Checkpoint", "tag": "Race Checkpoint", "layer": "Ignore Raycast", "active": False,
             "components": [
                 {"type": "SphereCollider", "fields": {"isTrigger": True, "radius": 3}},
                 {"type": "Material", "fields": {"shader": "Unlit/Glow", "colors": [{"name": "_Color", "value": "#2f8cff"}]}},
                 {"type": "Renderer", "fields": {"mesh": "race_checkpoint", "materials": ["RaceCourse/Checkpoint"]}}]},
            {"name": "CheckpointParticles", "components": [
                {"type": "ParticleSystem", "fields": {"playOnAwake": False, "loop": False, "duration": 1}}]},
            {"name": "JumpColliders", "children": jumps},
            {"name": "Waypoints", "children": waypoints},
        ]}]}


def render(data):
    # One waypoint a line keeps the file short to read and its diffs small.
    top = data["objects"][0]
    kids = top["children"]
    head = {k: v for k, v in top.items() if k != "children"}
    lines = ["{", ' "objects": [', "  {"]
    body = json.dumps(head, indent=1)[1:-1].rstrip().splitlines()
    lines += ["  " + line for line in body if line.strip()]
    lines[-1] += ","
    lines.append('   "children": [')
    for n, kid in enumerate(kids):
        last = n + 1 == len(kids)
        if "children" in kid:
            inner = {k: v for k, v in kid.items() if k != "children"}
            lines.append("    " + json.dumps(inner)[:-1] + ', "children": [')
            for m, c in enumerate(kid["children"]):
                lines.append("     " + json.dumps(c) + ("," if m + 1 < len(kid["children"]) else ""))
            lines.append("    ]}" + ("" if last else ","))
        else:
            lines.append("    " + json.dumps(kid) + ("" if last else ","))
    lines += ["   ]", "  }", " ]", "}"]
    return "\n".join(lines) + "\n"


def main():
    points, edges, loop_points = build()
    problems = check(points)
    if problems:
        sys.exit("\n".join(problems))
    text = render(scene(points, edges, loop_points, Ground()))
    json.loads(text)
    if "--check" in sys.argv[1:]:
        if OUT.read_text() != text:
            sys.exit(f"{OUT.relative_to(ROOT)} is out of date: run tools/race_course.py")
        return
    OUT.write_text(text)
    print(f"wrote {OUT.relative_to(ROOT)}: {len(points)} waypoints")


if __name__ == "__main__":
    main()
