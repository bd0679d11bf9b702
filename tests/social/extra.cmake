# The scenarios that open every view of the chat, friends, mail and guild screens, for the damaged-content trial.
damage_tours(announce chat_private chat_voice chat_world friends mail guild_activities guild_join guild_manage
    guild_ranking team team_sweep)
# Another player's line-up, read-only.
damage_tours(rival_lineup)
# The guild boss's map, pages and popups.
damage_tours(guild_boss guild_boss_rewards)
