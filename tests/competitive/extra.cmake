# The scenarios that open every view of the arena and the tower, for the damaged-content trial.
damage_tours(arena tower tower_pages)
