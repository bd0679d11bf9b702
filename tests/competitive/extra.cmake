# The scenarios that open every view of the arena, the tower, the tourney, soul hunting, the soul road and the king
# tomb, for the damaged-content trial.
damage_tours(arena tower tower_pages cup crosscup hunt soulroad tomb)
