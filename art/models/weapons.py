"""Swords, stars and the mine, and the two markers that float over enemies."""
from lib.figures import gear
from lib.gltf import Node, save_model
from lib.palette import AMBER, BLACK, CYAN, RED, WHITE, dim, glowing, mix
from lib.shapes import BACK, halo, light_pool, panel, polygon

for name, light in (("katana", CYAN), ("katana_left", CYAN), ("katana_red", RED)):
    save_model(f"weapons/{name}", Node("Blade", gear.katana(light)))
for name, light in (("star", CYAN), ("star_red", RED)):
    save_model(f"weapons/{name}", Node("Star", gear.star(light) + light_pool(1.8, 1.8, dim(light, 0.5))))
save_model("weapons/landmine", Node("Mine", gear.landmine(RED) + halo(1.8, 1.4, dim(RED, 0.6)).move(y=0.2)))


def warning():
    """An amber diamond with an exclamation mark, the same from both sides."""
    ink = glowing(BLACK)
    mark = polygon([(-0.06, -0.12, 0), (-0.12, 0.5, 0), (0.12, 0.5, 0), (0.06, -0.12, 0)], ink, BACK)
    face = (panel(1.3, 1.3, glowing(WHITE)).turn(z=45) + panel(1.14, 1.14, glowing(AMBER)).turn(z=45).move(z=-0.03) +
            (mark + panel(0.18, 0.18, ink).move(y=-0.36)).move(z=-0.06))
    return face + face.turn(y=180) + halo(3.4, 3.4, dim(AMBER, 0.55))


def target():
    """Four corners and four darts round an empty middle, 4 across, in the xy plane."""
    corner = (polygon([(1.45, 1.45, 0), (1.65, 1.65, 0), (1.65, 0.75, 0), (1.45, 0.95, 0)], CYAN, material="Neon") +
              polygon([(1.45, 1.45, 0), (1.65, 1.65, 0), (0.75, 1.65, 0), (0.95, 1.45, 0)], CYAN, material="Neon"))
    dart = polygon([(0, 1.3, 0), (-0.24, 2, 0), (0.24, 2, 0)], mix(CYAN, WHITE, 0.7), material="Neon")
    return (corner + dart).radial(4, "z")


save_model("markers/warning", Node("Diamond", warning()))
save_model("markers/target", Node("Reticle", target()))
