# A player ready to prestige: run it with "--level 80" or above, where every level start brings the
# prestige alert; its "Upgrades" chooser leads to the prestige and premium trees, the prestige flies off
# to the carrier, and the launch out of the carrier starts level 1 again. Class beta, autopilot.
# Stardust and gems for a few nodes, one owned node (3), the Evangel owned and the other two prestige
# ships just affordable (4000 Megadust, 17 crystals, 8 cores), one prestige made before ("Prestige to 1"
# is offered).
class beta
name Prestige
prestige 1

stat a_type 0
stat shot 1
stat s_dmg 400
stat s_lvl 0
stat c_ch 5
stat c_mp 2
stat ad_x 1
stat a_f 3
stat af_b 0
stat t_prg 4
stat u_p 4
stat g_x 1
stat g_pch 10
stat l_f 1.5
stat c_g 0
stat b_si 60
stat b_ss 6
stat c_pr 100
stat c_pm 100
stat p_l 1
stat pr_inv 1121
stat shp_cl 0
stat sh_sk 0
stat c_scr 4000
stat c_cry 17
stat c_crs 8

balance m_strt 10
balance d_strt 30
balance f_strt 50
balance b_e 20
balance e_hp 10
balance e_gold 5
balance shp_u 60

upgrade 3

won_crystal 0
show_premium_award 1
rolls 0
