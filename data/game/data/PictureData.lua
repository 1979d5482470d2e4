-- Single pictures that the code names.
return {
    RES_DIALOG_BG_PNG = "ui/dialogbackground.png",
    RES_YIN_BG_PNG = "ui/yinying.png",
    RES_MASK_PNG = "ui/ui_mask_01.png",
    RES_MONSTER_PNG = "ui/icon_monster.png",
    RES_POWER_IOCN_PNG = "battle/icon_physical.png",
    RES_PARTICLE_STAR_PNG = "particle/texiao_shanxingxgni.png",
    PARTICLE_XINGXING = "particle/xingxingfeijian.plist",
    RES_KEY_PNG = "battle/map_element_007.png",
    RES_KEYBG_PNG = "ui/picture/bg_key.png",
    RES_CITY_BG_PNG = "ui/picture/bg_city.png",
    RES_UI_BG_PNG = "ui/ui_bottom_01.png",

    -- Spare names
    RES_DIAMOND_PNG = "battle/map_element_006.png",
    RES_LEAVES_1001_PNG = "ui/leaves1001.png",
    RES_POSTION_BAR_PNG = "scene/res/backgroundBar.png",
    RES_LOCK_PNG = "ui/ui_lock.png",
    RES_STEPS_PNG = "ui/ui_bottom_steps01.png",
    RES_LOGO_BG_PNG = "ui/picture/logo.png",
}
