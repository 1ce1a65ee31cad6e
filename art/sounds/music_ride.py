"""The ride's music: 32 driving bars in A minor, as groove, verse, chorus and a build back to the top."""

from lib import band, synth as s

CHORDS = {"Am": ("A1", "A3 C4 E4"), "F": ("F1", "A3 C4 F4"), "C": ("C2", "G3 C4 E4"), "G": ("G1", "G3 B3 D4"),
          "Dm": ("D2", "A3 D4 F4"), "E": ("E1", "G#3 B3 E4")}
HARMONY = ("Am Am F G Am Am F E  Am Am F G Am Am Dm E  F G Am C F G Am Am  F G Am C Dm F E E").split()
VERSE = """A4:1.5 C5:0.5 E5:1 D5:0.5 C5:0.5  B4:0.5 C5:1 A4:1.5 -:1  A4:1.5 C5:0.5 F5:1 E5:0.5 C5:0.5  D5:1.5 B4:1.5 G4:1
           A4:1.5 C5:0.5 E5:1 G5:1  A5:1.5 G5:0.5 E5:2  F5:1.5 E5:0.5 D5:1 A4:1  B4:1.5 G#4:1.5 E5:1"""
CHORUS = """A5:1.5 G5:1.5 F5:1  G5:1.5 D5:1.5 B4:1  C5:0.5 D5:0.5 E5:2 A5:1  G5:1.5 E5:2 -:0.5
            A5:1.5 G5:1.5 F5:1  G5:1.5 A5:1.5 B5:1  C6:1.5 B5:0.5 A5:1 E5:1  A5:3 -:1
            A5:1.5 G5:1.5 F5:1  G5:1.5 D5:1.5 B4:1  C5:0.5 D5:0.5 E5:2 A5:1  G5:1.5 E5:2 -:0.5
            F5:1.5 E5:1.5 D5:1  C5:1.5 D5:1.5 F5:1  E5:4  G#4:2 B4:2"""

song = band.Song(tempo=140, bars=len(HARMONY))
for bar, name in enumerate(HARMONY):
    root, notes = CHORDS[name][0], CHORDS[name][1].split()
    is_chorus, is_fill = bar >= 16, bar % 8 == 7
    song.pattern("kick", bar, "x...x...x...x...", band.kick())
    song.pattern("snare", bar, "....x...o.o.xoxx" if is_fill else "....x.......x...", band.snare())
    song.pattern("hat", bar, "oo.ooo.ooo.ooo.o" if is_chorus else "o.xoo.xoo.xoo.xo", band.cymbal(0.012))
    if is_chorus:
        song.pattern("hat", bar, "..x...x...x...x.", band.cymbal(0.045))
    if bar % 8 == 0:
        song.play("hat", bar * 4, band.cymbal(0.35), 1.2)
    for step in range(16):
        beat = bar * 4 + step / 4
        song.play("bass", beat, band.bass(s.hertz(root, 12 if step % 4 == 2 else 0), song.beat / 4))
        arpeggio = s.hertz(notes[step % 3], 24 if step % 6 > 2 and is_chorus else 12)
        song.play("pluck", beat, band.pluck(arpeggio, song.beat / 2), 1 if bar < 8 else 0.6)
    for note in notes:
        song.play("pad", bar * 4, band.pad(s.hertz(note), song.beat * 4.5), 1 if is_chorus else 0.6)

song.melody("lead", 8, VERSE, band.lead)
song.melody("lead", 16, CHORUS, band.lead)
song.echo("lead", 0.75, 0.35)
song.echo("pluck", 0.75, 0.4)
song.duck(["bass", "pad", "pluck"], 0.6)
s.save_music("ride", song.mixdown({
    "kick": (0.8, 0, 0), "snare": (0.55, 0, 0.25), "hat": (0.16, 0.3, 0.1), "bass": (0.5, 0, 0), "pad": (0.26, 0, 0.4),
    "pluck": (0.11, -0.5, 0.2), "pluck echo": (0.11, 0.7, 0.2), "lead": (0.36, 0.1, 0.3), "lead echo": (0.3, -0.6, 0.3)}))
