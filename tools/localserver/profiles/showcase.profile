# A player some waves into the game, for watching and for the level screenshots: full auto-fire and the
# autopilot (a_f 3), strong arms, gold and arms powerups enough for the next arms upgrade (the ARMS
# badge lights), nothing else unlocked on the bar yet (u_p 0). Class beta. Run it with "--mode 2", which
# puts about four powerup enemies in every formation.
class beta
name Showcase
prestige 0

stat a_type 0
stat shot 1
stat s_dmg 60
stat s_lvl 2
stat c_ch 20
stat c_mp 2
stat ad_x 1
stat a_f 3
stat af_b 0
stat t_prg 4
stat u_p 0
stat g_x 1
stat g_pch 10
stat l_f 1.5
stat c_g 1500
stat b_si 60
stat b_ss 6

balance m_strt 10
balance d_strt 30
balance f_strt 50
balance b_e 20
balance e_hp 10
balance e_gold 5
balance shp_u 60

# The checkpoint after a boss level (bhv_mStart): a crystal won, the gems award shown, no roll to spin
# first, so the screen launches by itself after its 900 steps.
won_crystal 1
show_premium_award 1
rolls 0
