-- The layout files of the pieces that screens are put together from.
return {
    NODE_POWER_CSB = "node_power_base.csb",
    NODE_DIAMOND_CSB = "node_diamond_base.csb",
    NODE_MATERIAL_CSB = "node_material_base.csb",
    NODE_LEFT_CSB = "node_leftBtn_base.csb",
    NODE_RIGHT_CSB = "node_rigth_base.csb",
    NODE_RETURN_CSB = "node_returnBtn_base.csb",
    NODE_KEYADD_CSB = "node_keyadd_base.csb",
    NODE_LOCKGRID_BTN = "node_keyLock_base.csb",
    NODE_HPBAR_CSB = "node_mosterPorgress_base.csb",
    NODE_GOALS_CSB = "node_goals_base.csb",
    NODE_MOVES_CSB = "node_moves_base.csb",
    NODE_STARTBATTLE_CSB = "node_startbattle_base.csb",
    NODE_BATTLE_TOOL_CSB = "node_battle_tool.csb",
    NODE_BATTLE_STAR_CSB = "node_caihong.csb",
    NODE_PET_UPLEVEL_CSB = "node_petLelve_base.csb",
    NODE_DIAMONDSHOP_BASE_CSB = "node_diamondShop_base.csb",
    NODE_COLLECTEDWIN_CSB = "CollectedWinScene.csb",
    NODE_COLLECTEDFAILURE_CSB = "CollectedFailureScene.csb",

    -- Spare names
    NODE_GOALSE_ITEM_CSB = "node_golasItem_base.csb",
    NODE_FAILURE_CSB = "node_failure_base.csb",
}
