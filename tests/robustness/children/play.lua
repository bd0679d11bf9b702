-- One game of a tour of the children trial, as tests/support/children.lua plays it.
require("children").play()
