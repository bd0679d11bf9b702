# The scenarios that open every view of the arena, the tower and the tourney, for the damaged-content trial.
damage_tours(arena tower tower_pages cup crosscup)
