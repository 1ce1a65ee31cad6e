"""Where generators put their files."""
from pathlib import Path

root = Path(__file__).resolve().parents[2] / "build" / "art"


def output_path(name):
    """The place for the file that the game will know as `name`, such as "sprites/coin.png". Makes its folder."""
    path = root / name
    path.parent.mkdir(parents=True, exist_ok=True)
    return path
