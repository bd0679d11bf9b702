# The scenarios that open every view of the arena, the tower, soul hunting and the soul road, for the damaged-content
# trial.
damage_tours(arena tower tower_pages hunt soulroad)
