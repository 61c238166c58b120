"""Importing this fills the toolkit's table of recipes."""

from . import interface, kitchen, music, nursery, voices, water, yard
