-- Every entry of the save, as a new player has it. "nil" stands for a name not yet given.
return {
    ["1"] = {
        ID = 100001, name = "nil", playName = "nil", friendInfo = {},
        bgm = 1, sound = 1,

        point = 1001, star = { starID = 0, count = 0 }, events = {},
        power = 25, limitPower = 25, powerTime = 0,
        diamond = 20, yellow = 0, blue = 0, key = 0, relive = 2,
        items = { [63] = 2, [64] = 2, [65] = 3, [66] = 2, [67] = 0, [68] = 0, [69] = 0 },
        pet1 = {}, pet2 = {}, pet3 = {}, pet4 = {}, pet5 = {},

        sign = { day = 0, time = 0 },
        brisolt = { times = 8, time = 0, id = 6, num = 25 },
        isFrist = { frist = 0, fristStar = 0 }, isfristTop = 0, fristTime = 0, isNo = 0,
        isDiamond = 0, isMainShare = 0, gameScore = 0,
    },
}
