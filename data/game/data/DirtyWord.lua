-- What a nickname may not be. Only the whole name counts, with its case and width.
return {
    " ", "  ", "　", "nil", "null", "NULL",

    -- Posing as staff
    "admin", "Admin", "ADMIN", "administrator", "Administrator", "ａｄｍｉｎ", "ＡＤＭＩＮ",
    "gm", "GM", "Gm", "gM", "ｇｍ", "ＧＭ", "Ｇｍ", "ｇＭ", "G.M", "g.m", "gamemaster", "GameMaster", "Game Master",
    "mod", "moderator", "Moderator", "system", "System", "SYSTEM", "root", "server", "Server",
    "staff", "Staff", "support", "Support", "official", "Official", "quillmora", "Quillmora", "QUILLMORA",
    "管理员", "管理", "游戏管理员", "客服", "官方", "系统", "系统公告", "运营", "版主",

    -- Cheats and trade
    "cheat", "cheats", "hack", "hacker", "www", "http", "外挂", "代练", "私服", "赌博",

    -- Swearing and abuse
    "arse", "arsehole", "ass", "asshole", "Asshole", "bastard", "Bastard", "bitch", "Bitch", "BITCH",
    "bollocks", "cock", "crap", "cunt", "Cunt", "dick", "dickhead", "fuck", "Fuck", "FUCK", "fucker",
    "fuck you", "idiot", "moron", "motherfucker", "piss", "porn", "prick", "rape", "sex", "shit", "Shit",
    "SHIT", "slut", "twat", "wanker", "whore", "sb", "SB", "tmd", "TMD", "cnm", "nmsl",
    "操", "屌", "滚", "傻逼", "傻瓜", "白痴", "混蛋", "王八蛋", "他妈的", "去死", "贱人", "色情",

    -- Hatred and violence
    "hitler", "Hitler", "nazi", "Nazi", "NAZI", "kkk", "KKK", "terrorist", "纳粹", "希特勒", "恐怖分子",
}
