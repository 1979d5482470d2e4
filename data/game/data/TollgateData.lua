-- The levels. src/game/data/TollgateData.h says what each field means.
local levels = {}

-- A level's number gives its id and its map, and heads its title.
local function level(number, title, row)
    row.pointNum, row.pointName, row.mapID = number, number .. ": " .. title, "map" .. 1000 + number
    row.score.step = row.score.step or 100
    row.score.multiple = row.score.multiple or { 5, 9, 14 }
    levels[1000 + number] = row
end

level(1, "sneak", {
    sceneID = "scene_1001", barID = "backgroundBar", power = 2, moves = 12, key = 1,
    target = { [3] = 6 },
    generate = 10007, widgetDrop = 100001, score = { base = 80, star = { 500, 1000, 1500 } },
})

level(2, "kill", {
    sceneID = "scene_1002", barID = "backgroundBar_02", power = 2, moves = 11, key = 0,
    targetmonster = 2, monsterID = { 2571, 2001 },
    generate = 10012, widgetDrop = 100001, score = { base = 40, star = { 500, 1000, 1500 } },
})

level(3, "death", {
    sceneID = "scene_1003", barID = "backgroundBar", power = 2, moves = 13, key = 1,
    target = { [3] = 12 }, targetmonster = 2, monsterID = { 2001, 2002 },
    generate = 10012, widgetDrop = 100001, score = { base = 20, star = { 500, 1000, 1500 } },
})

level(4, "cleaning up", {
    sceneID = "scene_1004", barID = "backgroundBar", power = 2, moves = 14, key = 0, tool = { [65] = 1 },
    target = { [5] = 20 }, targetmonster = 3, monsterID = { 2003, 2004, 2005 },
    generate = 10007, widgetDrop = 100001, score = { base = 20, star = { 500, 1000, 1500 } },
})

level(5, "Assault", {
    sceneID = "scene_1001", barID = "backgroundBar", power = 2, moves = 8, key = 0, condition = { 1, 3 }, tool = { [64] = 1 },
    targetmonster = 4, monsterID = { 2006, 2007, 2008, 2009 },
    generate = 10012, widgetDrop = 100001, score = { base = 30, star = { 500, 1000, 1500 } },
})

local lands = { "Meadow", "Forest", "Desert", "Snowfield", "Volcano" }
for number = 6, 100 do
    local land = (number - 1) // 20 + 1
    level(number, lands[land], {
        sceneID = "scene_" .. (land == 1 and 1001 + number % 4 or 1003 + land),
        barID = "backgroundBar_0" .. land + 1, power = 2, moves = 20, key = number % 2,
        target = { [4] = 20 }, targetmonster = 2, monsterID = { 2010 + number % 10, 2020 },
        generate = 10001 + number % 3, widgetDrop = 100001, score = { base = 20, star = { 800, 1600, 2400 } },
    })
end

return levels
