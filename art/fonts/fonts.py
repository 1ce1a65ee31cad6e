"""Copies the interface's typefaces from the system's font packages, so that they are ordinary resources."""
import shutil

from lib.output import output_path

SYSTEM_FONTS = "/usr/share/fonts/truetype"
FONTS = {
    "Regular": "play/Play-Regular",
    "Bold": "play/Play-Bold",
    "Monospace": "dejavu/DejaVuSansMono",
    "Symbols": "dejavu/DejaVuSans",
}

for name, source in FONTS.items():
    shutil.copyfile(f"{SYSTEM_FONTS}/{source}.ttf", output_path(f"fonts/{name}.ttf"))
