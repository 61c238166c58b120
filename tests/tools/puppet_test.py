"""build/puppet keeps to its protocol. The argument is its path."""

import json
import struct
import subprocess
import sys
import tempfile
import unittest

PUPPET = sys.argv.pop(1)
PLAY = ["wait 1", "down 524 182", "up 524 182"]


def run(commands, *options):
    done = subprocess.run([PUPPET, *options], input="\n".join(commands), capture_output=True, text=True, check=True)
    return [json.loads(line) for line in done.stdout.splitlines()]


class Protocol(unittest.TestCase):
    def test_each_command_has_one_answer_with_what_happened_since_the_last(self):
        waited, down, _, faded, look, _, ended = run([*PLAY, "wait 2", "look", "key", "key"])
        self.assertIn({"time": 0, "sound": "Cuddleton_crop.mp3", "loop": True}, waited["events"])
        self.assertEqual(down["events"][0], {"time": 1.017, "sound": "Button_Drop_Sound.mp3", "loop": False})
        self.assertIn({"time": 1.017, "java": "showIconAd", "args": [0, 768, 0, 0]}, down["events"])
        self.assertEqual([each["scene"] for each in (down, faded, ended)], ["main_screen", "level_screen", None])
        self.assertEqual(look["nodes"][0], {"kind": "sprite", "name": "level_bg.png", "box": [0, 0, 1024, 768], "opacity": 255})
        self.assertEqual((look["time"], look["events"], look["loops"], look["missing"]), (3.033, [], [], []))

    def test_a_line_that_cannot_be_understood_changes_nothing(self):
        lines = ["", "dance", "down 1", "down 1 2 x", "up 1 2 3 4", "wait", "wait -1", "wait nan", "key 1", "shot", "shot /no/where.png"]
        *errors, look = run([*lines, "look"])
        self.assertEqual([list(each) for each in errors], [["error"]] * len(lines))
        self.assertEqual(look["time"], 0)

    def test_the_same_input_gives_the_same_picture_of_the_frames_size(self):
        with tempfile.NamedTemporaryFile(suffix=" shot.png") as shot:
            pictures = []
            for _ in range(2):
                run([*PLAY, "wait 0.8", "shot " + shot.name], "--frame", "640x360", "--seed", "7")
                with open(shot.name, "rb") as file:
                    pictures.append(file.read())
        self.assertEqual(struct.unpack(">II", pictures[0][16:24]), (640, 360))
        self.assertEqual(pictures[0], pictures[1])


unittest.main()
