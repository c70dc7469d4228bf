# A player who fires by tapping: no auto-fire bought (a_f 0). Class alpha.
class alpha
name Pilot
prestige 0

# Arms: one shot of 10 damage, no powerups held yet.
stat a_type 0
stat shot 1
stat s_dmg 10
stat s_lvl 0
stat c_ch 5
stat c_mp 2
stat ad_x 1
# No auto-fire; no ad-free purchase; tutorial done, nothing unlocked on the bar yet.
stat a_f 0
stat af_b 0
stat t_prg 4
stat u_p 0
stat g_x 1
stat g_pch 10
stat l_f 1.5
stat c_g 0

# Balance: the planet bands (missiles from 10, drones from 30, fighters from 50, then 20 levels a band),
# and the growth bases of enemy hit points and gold.
balance m_strt 10
balance d_strt 30
balance f_strt 50
balance b_e 20
balance e_hp 10
balance e_gold 5
balance shp_u 60

# The checkpoint after a boss level (bhv_mStart): no crystal won, the gems award hidden, no roll to spin
# first, so the screen launches by itself after its 900 steps.
won_crystal 0
show_premium_award 0
rolls 0
