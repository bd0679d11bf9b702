# The scenarios that open every view of the shop, recharge, settings and events screens, for the damaged-content trial.
damage_tours(activeness login_reward lottery mall prize recharge settings share strategy vip wish)
damage_tours(festivals manor soul_exchange weekly wonders)
