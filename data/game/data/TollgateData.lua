-- The levels. src/game/data/TollgateData.h says what each field means, and docs/content.md how moves
-- and stars are measured.
local levels = {}

-- The goods that goals ask for. Mounds and pillars are counted as their last stage.
local purple, red, green, blue, yellow, diamond = 1, 2, 3, 4, 5, 6
local crate, pot, keg, bat, sludge, gobbler, mound, pillar = 12, 13, 29, 33, 35, 36, 74, 76

local meadow = {
    { sceneID = "scene_1001", barID = "backgroundBar", widgetDrop = 100001 },
    { sceneID = "scene_1002", barID = "backgroundBar_02", widgetDrop = 100001 },
    { sceneID = "scene_1003", barID = "backgroundBar", widgetDrop = 100001 },
    { sceneID = "scene_1004", barID = "backgroundBar", widgetDrop = 100001 },
}
local forest  = { sceneID = "scene_1005", barID = "backgroundBar_03", widgetDrop = 100002 }
local desert  = { sceneID = "scene_1006", barID = "backgroundBar_04", widgetDrop = 100002 }
local snow    = { sceneID = "scene_1007", barID = "backgroundBar_05", widgetDrop = 100003 }
local volcano = { sceneID = "scene_1008", barID = "backgroundBar_06", widgetDrop = 100003 }

-- A level's number gives its id and its map, and heads its title.
local function level(number, title, place, row)
    row.pointNum, row.pointName, row.mapID = number, number .. ": " .. title, "map" .. 1000 + number
    row.sceneID, row.barID, row.widgetDrop = place.sceneID, place.barID, place.widgetDrop
    row.score.base = row.score.base or 20
    -- A move saved is worth more than a move played, so that stars reward a quick win.
    row.score.step = row.score.step or 250
    row.score.multiple = { 5, 9, 14 }
    row.type = 1000 + number
    levels[row.type] = row
end

-- The meadow

level(1, "sneak", meadow[1], {
    power = 2, moves = 12, key = 1, generate = 10007,
    target = { [green] = 6 },
    score = { base = 80, step = 100, star = { 500, 1000, 1500 } },
})

level(2, "kill", meadow[2], {
    power = 2, moves = 11, key = 0, generate = 10012,
    targetmonster = 2, monsterID = { 2571, 2001 },
    score = { base = 40, step = 100, star = { 500, 1000, 1500 } },
})

level(3, "death", meadow[3], {
    power = 2, moves = 13, key = 1, generate = 10012,
    target = { [green] = 12 }, targetmonster = 2, monsterID = { 2001, 2002 },
    score = { base = 20, step = 100, star = { 500, 1000, 1500 } },
})

level(4, "cleaning up", meadow[4], {
    power = 2, moves = 14, key = 0, generate = 10007, tool = { [65] = 1 },
    target = { [yellow] = 20 }, targetmonster = 3, monsterID = { 2003, 2004, 2005 },
    score = { base = 20, step = 100, star = { 500, 1000, 1500 } },
})

level(5, "Assault", meadow[1], {
    power = 2, moves = 8, key = 0, generate = 10012, condition = { 1, 3 }, tool = { [64] = 1 },
    targetmonster = 4, monsterID = { 2006, 2007, 2008, 2009 },
    score = { base = 30, step = 100, star = { 500, 1000, 1500 } },
})

level(6, "Fuse and Flame", meadow[2], {
    power = 2, moves = 14, key = 1, generate = 10012, tool = { [66] = 1 },
    target = { [crate] = 16 }, targetmonster = 2, monsterID = { 2010, 2011 },
    score = { star = { 1200, 2100, 3000 } },
})

level(7, "The Quarry", meadow[3], {
    power = 2, moves = 15, key = 0, generate = 10007,
    target = { [crate] = 30 }, targetmonster = 3, monsterID = { 2012, 2013, 2014 },
    score = { star = { 1500, 2700, 3900 } },
})

level(8, "Night Owl", meadow[4], {
    power = 2, moves = 16, key = 1, generate = 10012,
    target = { [red] = 25, [diamond] = 2 }, targetmonster = 3, monsterID = { 2015, 2016, 2017 },
    score = { star = { 1600, 2800, 4000 } },
})

level(9, "The Goblet", meadow[1], {
    power = 2, moves = 17, key = 0, generate = 10012,
    target = { [blue] = 15, [diamond] = 1 }, targetmonster = 3, monsterID = { 2018, 2019, 2020 },
    score = { star = { 1400, 2500, 3700 } },
})

level(10, "King of the Hill", meadow[2], {
    power = 3, moves = 15, key = 2, generate = 10007,
    target = { [diamond] = 1 }, targetmonster = 3, monsterID = { 10101, 10102, 10103 },
    score = { star = { 1500, 2700, 3900 } },
})

level(11, "Down the Hatch", meadow[3], {
    power = 2, moves = 14, key = 0, generate = 10001, star = 20,
    target = { [green] = 20, [diamond] = 1 }, targetmonster = 2, monsterID = { 10111, 10112 },
    score = { star = { 1200, 2600, 3300 } },
})

level(12, "Battlements", meadow[4], {
    power = 2, moves = 16, key = 1, generate = 10001,
    target = { [crate] = 17 }, targetmonster = 2, monsterID = { 10121, 10122 },
    score = { star = { 1500, 3200, 4100 } },
})

level(13, "A Pot of Runes", meadow[1], {
    power = 2, moves = 11, key = 0, generate = 10012, tool = { [65] = 1 },
    target = { [crate] = 8, [pot] = 1 }, targetmonster = 2, monsterID = { 10131, 10132 },
    score = { star = { 1600, 3600, 4400 } },
})

level(14, "Powder Keg", meadow[1], {
    power = 2, moves = 13, key = 1, generate = 10005,
    target = { [red] = 25, [keg] = 1 }, targetmonster = 2, monsterID = { 10141, 10142 },
    score = { star = { 1100, 2500, 3100 } },
})

level(15, "The Wicker Hut", meadow[3], {
    power = 2, moves = 17, key = 3, generate = 10001,
    target = { [diamond] = 1, [pot] = 1 }, targetmonster = 3, monsterID = { 10151, 10152, 10153 },
    score = { star = { 1100, 2700, 3300 } },
})

level(16, "Iron and Twigs", meadow[4], {
    power = 2, moves = 14, key = 1, generate = 10001,
    target = { [green] = 15, [yellow] = 15, [crate] = 4 },
    score = { star = { 1300, 2800, 3500 } },
})

level(17, "Two Baskets", meadow[1], {
    power = 2, moves = 16, key = 0, generate = 10002,
    target = { [pot] = 2 }, targetmonster = 2, monsterID = { 10171, 10172 },
    score = { star = { 1100, 2700, 3600 } },
})

level(18, "Three Silos", meadow[2], {
    power = 2, moves = 20, key = 1, generate = 10003,
    target = { [blue] = 25, [crate] = 13 },
    score = { star = { 1300, 3200, 4000 } },
})

level(19, "Counting Sheep", meadow[3], {
    power = 2, moves = 18, key = 0, generate = 10004,
    target = { [diamond] = 2 }, targetmonster = 3, monsterID = { 10191, 10192, 10193 },
    score = { star = { 1800, 3800, 4700 } },
})

level(20, "The Jelly King", meadow[4], {
    power = 3, moves = 19, key = 2, generate = 10004,
    target = { [crate] = 14 }, targetmonster = 2, monsterID = { 10201, 10202 },
    score = { star = { 1600, 3400, 4300 } },
})

-- The forest

level(21, "Into the Woods", forest, {
    power = 3, moves = 14, key = 0, generate = 10001, condition = { 3, 3 },
    target = { [green] = 20, [diamond] = 1 }, targetmonster = 1, monsterID = { 10211 },
    score = { star = { 1000, 2200, 2900 } },
})

level(22, "Bat Gully", forest, {
    power = 3, moves = 30, key = 1, generate = 10008,
    target = { [pot] = 2 }, targetmonster = 2, monsterID = { 10221, 10222 },
    score = { star = { 2200, 4500, 5600 } },
})

level(23, "The Mole's Cave", forest, {
    power = 3, moves = 12, key = 0, generate = 10008, tool = { [65] = 1 },
    target = { [diamond] = 1, [mound] = 7 }, targetmonster = 1, monsterID = { 10231 },
    score = { star = { 1400, 2900, 3600 } },
})

level(24, "Stakes", forest, {
    power = 3, moves = 19, key = 1, generate = 10005,
    target = { [keg] = 1 }, targetmonster = 2, monsterID = { 10241, 10242 },
    score = { star = { 1900, 4100, 5000 } },
})

level(25, "The Stockade", forest, {
    power = 3, moves = 26, key = 1, generate = 10002,
    target = { [diamond] = 1, [mound] = 11 }, targetmonster = 2, monsterID = { 10251, 10252 },
    score = { star = { 2300, 4700, 5800 } },
})

level(26, "The Old Oak", forest, {
    power = 3, moves = 24, key = 1, generate = 10004,
    target = { [green] = 40, [mound] = 13 },
    score = { star = { 2100, 4500, 5600 } },
})

level(27, "Deep Roots", forest, {
    power = 3, moves = 26, key = 0, generate = 10012,
    target = { [pot] = 3 }, targetmonster = 2, monsterID = { 10271, 10272 },
    score = { star = { 2600, 5400, 6600 } },
})

level(28, "Badger's Sett", forest, {
    power = 3, moves = 22, key = 1, generate = 10005,
    target = { [diamond] = 1, [pot] = 2 }, targetmonster = 2, monsterID = { 10281, 10282 },
    score = { star = { 1700, 3600, 4400 } },
})

level(29, "The Web", forest, {
    power = 3, moves = 18, key = 0, generate = 10001,
    target = { [diamond] = 1, [keg] = 1 }, targetmonster = 2, monsterID = { 10291, 10292 },
    score = { star = { 1700, 3500, 4300 } },
})

level(30, "Three Dens", forest, {
    power = 4, moves = 27, key = 2, generate = 10003, tool = { [66] = 1 },
    target = { [pot] = 2 }, targetmonster = 2, monsterID = { 10301, 10302 },
    score = { star = { 1800, 4400, 5400 } },
})

level(31, "Flumes", forest, {
    power = 3, moves = 31, key = 0, generate = 10002, star = 58,
    target = { [blue] = 25, [mound] = 14 },
    score = { star = { 2500, 5600, 6900 } },
})

level(32, "Windfall", forest, {
    power = 3, moves = 20, key = 1, generate = 10001,
    target = { [red] = 50, [pot] = 1 }, targetmonster = 2, monsterID = { 10321, 10322 },
    score = { star = { 2000, 4100, 5100 } },
})

level(33, "Honey Tree", forest, {
    power = 3, moves = 26, key = 0, generate = 10001,
    target = { [yellow] = 35, [mound] = 12 },
    score = { star = { 1400, 3000, 3900 } },
})

level(34, "The Acorn", forest, {
    power = 3, moves = 14, key = 1, generate = 10007,
    target = { [keg] = 1 }, targetmonster = 2, monsterID = { 10341, 10342 },
    score = { star = { 1600, 3400, 4200 } },
})

level(35, "Flowerpots", forest, {
    power = 3, moves = 23, key = 1, generate = 10005,
    target = { [pot] = 2 }, targetmonster = 2, monsterID = { 10351, 10352 },
    score = { star = { 1900, 4200, 5200 } },
})

level(36, "Evergreen", forest, {
    power = 3, moves = 25, key = 1, generate = 10004,
    target = { [green] = 50, [pot] = 2 },
    score = { star = { 2700, 5900, 7200 } },
})

level(37, "Nest Robber", forest, {
    power = 3, moves = 28, key = 0, generate = 10005,
    target = { [pot] = 3 }, targetmonster = 2, monsterID = { 10371, 10372 },
    score = { star = { 2000, 4600, 5700 } },
})

level(38, "Toadstool", forest, {
    power = 3, moves = 21, key = 1, generate = 10004,
    target = { [red] = 30, [mound] = 16 }, targetmonster = 1, monsterID = { 10381 },
    score = { star = { 2200, 4600, 5700 } },
})

level(39, "Dusk Flight", forest, {
    power = 3, moves = 19, key = 0, generate = 10003,
    target = { [purple] = 40, [bat] = 8 }, monsterID = { 10391 },
    score = { star = { 1200, 3400, 4500 } },
})

level(40, "The Spider Queen", forest, {
    power = 4, moves = 23, key = 2, generate = 10001, tool = { [64] = 1 },
    target = { [mound] = 14 }, targetmonster = 2, monsterID = { 10401, 10402 },
    score = { star = { 1600, 3300, 4200 } },
})

-- The desert

level(41, "The Maze", desert, {
    power = 3, moves = 16, key = 0, generate = 10003, condition = { 4, 5 },
    target = { [yellow] = 20, [pot] = 1 }, targetmonster = 1, monsterID = { 10411 },
    score = { star = { 1000, 2200, 3000 } },
})

level(42, "Tumbleweed", desert, {
    power = 3, moves = 18, key = 1, generate = 10002,
    target = { [keg] = 1 }, targetmonster = 2, monsterID = { 10421, 10422 },
    score = { star = { 1800, 3600, 4500 } },
})

level(43, "Twin Tombs", desert, {
    power = 3, moves = 20, key = 0, generate = 10004,
    target = { [diamond] = 1, [pot] = 1 }, targetmonster = 2, monsterID = { 10431, 10432 },
    score = { star = { 1600, 3500, 4300 } },
})

level(44, "Eye of the Desert", desert, {
    power = 3, moves = 17, key = 1, generate = 10003,
    target = { [yellow] = 35, [pot] = 1 }, targetmonster = 2, monsterID = { 10441, 10442 },
    score = { star = { 2000, 4100, 5100 } },
})

level(45, "Magic Carpet", desert, {
    power = 3, moves = 21, key = 1, generate = 10001,
    target = { [red] = 35, [green] = 35, [yellow] = 35 },
    score = { star = { 1700, 3500, 4300 } },
})

level(46, "The Bazaar", desert, {
    power = 3, moves = 20, key = 1, generate = 10002,
    target = { [diamond] = 2, [pot] = 2 }, targetmonster = 2, monsterID = { 10461, 10462 },
    score = { star = { 1500, 3000, 4300 } },
})

level(47, "Lost Shrine", desert, {
    power = 3, moves = 20, key = 0, generate = 10005,
    target = { [pot] = 1, [keg] = 1 }, targetmonster = 2, monsterID = { 10471, 10472 },
    score = { star = { 1900, 4100, 5000 } },
})

level(48, "Lucky Five", desert, {
    power = 3, moves = 19, key = 1, generate = 10004,
    target = { [purple] = 45, [diamond] = 5 },
    score = { star = { 1300, 3300, 4100 } },
})

level(49, "Sandfall", desert, {
    power = 3, moves = 25, key = 0, generate = 10001,
    target = { [pot] = 3 }, targetmonster = 2, monsterID = { 10491, 10492 },
    score = { star = { 1800, 4000, 4900 } },
})

level(50, "The Cactus Chief", desert, {
    power = 4, moves = 22, key = 2, generate = 10005, tool = { [66] = 1 },
    target = { [diamond] = 4 }, targetmonster = 2, monsterID = { 10501, 10502 },
    score = { star = { 1900, 4000, 4900 } },
})

level(51, "The Pyramid", desert, {
    power = 3, moves = 21, key = 0, generate = 10003, star = 96,
    target = { [diamond] = 3, [pot] = 3 }, targetmonster = 1, monsterID = { 10511 },
    score = { star = { 1800, 3800, 4700 } },
})

level(52, "The Scales", desert, {
    power = 3, moves = 21, key = 1, generate = 10001,
    target = { [green] = 35, [diamond] = 2 }, targetmonster = 2, monsterID = { 10521, 10522 },
    score = { star = { 1900, 4000, 4900 } },
})

level(53, "Hourglass", desert, {
    power = 3, moves = 28, key = 0, generate = 10008,
    target = { [pot] = 2 }, targetmonster = 2, monsterID = { 10531, 10532 },
    score = { star = { 3000, 6200, 7600 } },
})

level(54, "Oasis", desert, {
    power = 3, moves = 26, key = 1, generate = 10006,
    target = { [blue] = 25, [pot] = 1 },
    score = { star = { 1300, 3300, 4200 } },
})

level(55, "High Noon", desert, {
    power = 3, moves = 19, key = 1, generate = 10004,
    target = { [mound] = 13 }, targetmonster = 2, monsterID = { 10551, 10552 },
    score = { star = { 1800, 3600, 4500 } },
})

level(56, "The Stepped Tower", desert, {
    power = 3, moves = 21, key = 1, generate = 10002,
    target = { [pot] = 1, [mound] = 10 }, targetmonster = 1, monsterID = { 10561 },
    score = { star = { 1900, 4100, 5100 } },
})

level(57, "Gobbler Hunt", desert, {
    power = 3, moves = 19, key = 0, generate = 10001,
    target = { [yellow] = 35, [gobbler] = 6 }, monsterID = { 10571 },
    score = { star = { 1500, 3700, 4700 } },
})

level(58, "The Cistern", desert, {
    power = 3, moves = 18, key = 1, generate = 10003,
    target = { [blue] = 45, [diamond] = 2 }, targetmonster = 2, monsterID = { 10581, 10582 },
    score = { star = { 2100, 4300, 5300 } },
})

level(59, "Melon Patch", desert, {
    power = 3, moves = 22, key = 0, generate = 10005,
    target = { [red] = 60, [pot] = 4 },
    score = { star = { 2600, 5400, 6600 } },
})

level(60, "The Scorpion's Crypt", desert, {
    power = 4, moves = 25, key = 2, generate = 10008, tool = { [64] = 1 },
    target = { [pot] = 4 }, targetmonster = 2, monsterID = { 10601, 10602 },
    score = { star = { 3500, 7200, 8800 } },
})

-- The snow

level(61, "Three Columns", snow, {
    power = 4, moves = 16, key = 0, generate = 10002, condition = { 5, 7 }, tool = { [65] = 1 },
    target = { [pillar] = 10 }, targetmonster = 1, monsterID = { 10611 },
    score = { star = { 1300, 2700, 3400 } },
})

level(62, "First Snow", snow, {
    power = 4, moves = 17, key = 1, generate = 10002,
    target = { [purple] = 30, [diamond] = 2 }, targetmonster = 1, monsterID = { 10621 },
    score = { star = { 1400, 2900, 3600 } },
})

level(63, "The Flask", snow, {
    power = 4, moves = 18, key = 0, generate = 10009,
    target = { [pot] = 6 }, targetmonster = 2, monsterID = { 10631, 10632 },
    score = { star = { 2000, 4200, 5200 } },
})

level(64, "Cold Larder", snow, {
    power = 4, moves = 22, key = 1, generate = 10001,
    target = { [pot] = 5 }, targetmonster = 2, monsterID = { 10641, 10642 },
    score = { star = { 1900, 3900, 4800 } },
})

level(65, "The Igloo", snow, {
    power = 4, moves = 20, key = 1, generate = 10005,
    target = { [blue] = 35, [diamond] = 2 }, targetmonster = 1, monsterID = { 10651 },
    score = { star = { 1700, 3600, 4500 } },
})

level(66, "Mountain Pass", snow, {
    power = 4, moves = 23, key = 1, generate = 10007,
    target = { [pot] = 3 }, targetmonster = 2, monsterID = { 10661, 10662 },
    score = { star = { 1600, 4100, 5100 } },
})

level(67, "The Icehouse", snow, {
    power = 4, moves = 18, key = 0, generate = 10003,
    target = { [diamond] = 1, [keg] = 1 }, targetmonster = 2, monsterID = { 10671, 10672 },
    score = { star = { 1400, 3300, 4300 } },
})

level(68, "Chandelier", snow, {
    power = 4, moves = 20, key = 1, generate = 10002,
    target = { [yellow] = 30, [pot] = 4 },
    score = { star = { 1300, 3100, 4200 } },
})

level(69, "The Snowman", snow, {
    power = 4, moves = 20, key = 0, generate = 10006,
    target = { [blue] = 20 }, targetmonster = 3, monsterID = { 10691, 10692, 10693 },
    score = { star = { 1500, 3400, 4200 } },
})

level(70, "The Yeti's Shrine", snow, {
    power = 5, moves = 22, key = 2, generate = 10001, tool = { [66] = 1 },
    target = { [pot] = 1, [pillar] = 8 }, targetmonster = 2, monsterID = { 10701, 10702 },
    score = { star = { 1500, 3300, 4100 } },
})

level(71, "Glitter on the Ice", snow, {
    power = 4, moves = 21, key = 0, generate = 10010, star = 134,
    target = { [blue] = 30, [diamond] = 20 },
    score = { star = { 1600, 3600, 4700 } },
})

level(72, "Wings of Frost", snow, {
    power = 4, moves = 20, key = 1, generate = 10005,
    target = { [keg] = 1, [pillar] = 6 }, targetmonster = 2, monsterID = { 10721, 10722 },
    score = { star = { 2200, 4600, 5700 } },
})

level(73, "Watchtowers", snow, {
    power = 4, moves = 20, key = 0, generate = 10001,
    target = { [pot] = 2 }, targetmonster = 3, monsterID = { 10731, 10732, 10733 },
    score = { star = { 1600, 3400, 4200 } },
})

level(74, "The White Fort", snow, {
    power = 4, moves = 22, key = 1, generate = 10003,
    target = { [pot] = 4, [keg] = 1 }, targetmonster = 2, monsterID = { 10741, 10742 },
    score = { star = { 2400, 4900, 6100 } },
})

level(75, "The Viaduct", snow, {
    power = 4, moves = 24, key = 1, generate = 10004,
    target = { [diamond] = 2, [pillar] = 13 }, targetmonster = 2, monsterID = { 10751, 10752 },
    score = { star = { 2500, 5100, 6300 } },
})

level(76, "Thin Ice", snow, {
    power = 4, moves = 18, key = 1, generate = 10008,
    target = { [pot] = 9 }, targetmonster = 1, monsterID = { 10761 },
    score = { star = { 1700, 3500, 4300 } },
})

level(77, "The Winter Crown", snow, {
    power = 4, moves = 18, key = 0, generate = 10002,
    target = { [yellow] = 25, [diamond] = 3 }, targetmonster = 1, monsterID = { 10771 },
    score = { star = { 1200, 2900, 3700 } },
})

level(78, "Icicles", snow, {
    power = 4, moves = 26, key = 1, generate = 10003,
    target = { [blue] = 35, [pot] = 2 },
    score = { star = { 1900, 4900, 6100 } },
})

level(79, "Snow Globe", snow, {
    power = 4, moves = 19, key = 0, generate = 10006,
    target = { [diamond] = 1 }, targetmonster = 3, monsterID = { 10791, 10792, 10793 },
    score = { star = { 1000, 2400, 3200 } },
})

level(80, "The Sealed Shaft", snow, {
    power = 5, moves = 24, key = 2, generate = 10005, tool = { [64] = 1 },
    target = { [pot] = 5 }, targetmonster = 2, monsterID = { 10801, 10802 },
    score = { star = { 1100, 2500, 3400 } },
})

-- The volcano

level(81, "Ash and Rainbow", volcano, {
    power = 4, moves = 16, key = 0, generate = 10004, condition = { 5, 9 }, tool = { [65] = 1 },
    target = { [red] = 25, [yellow] = 25 }, targetmonster = 1, monsterID = { 10811 },
    score = { star = { 2200, 4500, 5600 } },
})

level(82, "The Cauldron", volcano, {
    power = 4, moves = 17, key = 1, generate = 10001,
    target = { [sludge] = 5, [pillar] = 4 }, targetmonster = 2, monsterID = { 10821, 10822 },
    score = { star = { 2000, 4100, 5000 } },
})

level(83, "Leaking Vats", volcano, {
    power = 4, moves = 20, key = 0, generate = 10003,
    target = { [purple] = 65 }, targetmonster = 2, monsterID = { 10831, 10832 },
    score = { star = { 2600, 5400, 6600 } },
})

level(84, "Tar Pits", volcano, {
    power = 4, moves = 19, key = 1, generate = 10005,
    target = { [pot] = 2, [sludge] = 10 }, targetmonster = 2, monsterID = { 10841, 10842 },
    score = { star = { 2400, 5000, 6100 } },
})

level(85, "The Crater", volcano, {
    power = 4, moves = 23, key = 1, generate = 10002,
    target = { [pot] = 2, [sludge] = 24 }, targetmonster = 1, monsterID = { 10851 },
    score = { star = { 1800, 3900, 5100 } },
})

level(86, "The Furnace", volcano, {
    power = 4, moves = 18, key = 1, generate = 10004,
    target = { [diamond] = 2, [pot] = 1 }, targetmonster = 2, monsterID = { 10861, 10862 },
    score = { star = { 1200, 2900, 3900 } },
})

level(87, "Fire and Ice", volcano, {
    power = 4, moves = 18, key = 0, generate = 10006,
    target = { [sludge] = 8 }, targetmonster = 2, monsterID = { 10871, 10872 },
    score = { star = { 800, 1700, 2500 } },
})

level(88, "Crucibles", volcano, {
    power = 4, moves = 18, key = 1, generate = 10003,
    target = { [red] = 25, [sludge] = 19 },
    score = { star = { 1100, 2500, 3600 } },
})

level(89, "The Dungeon", volcano, {
    power = 4, moves = 24, key = 0, generate = 10001,
    target = { [pot] = 4 }, targetmonster = 2, monsterID = { 10891, 10892 },
    score = { star = { 2100, 4300, 5500 } },
})

level(90, "The Golem's Hoard", volcano, {
    power = 5, moves = 29, key = 2, generate = 10005, tool = { [66] = 1 },
    target = { [diamond] = 4, [pot] = 2 }, targetmonster = 2, monsterID = { 10901, 10902 },
    score = { star = { 3000, 6300, 7700 } },
})

level(91, "The Forge", volcano, {
    power = 4, moves = 17, key = 0, generate = 10002, star = 172,
    target = { [pot] = 2, [sludge] = 8 }, targetmonster = 1, monsterID = { 10911 },
    score = { star = { 1600, 3400, 4200 } },
})

level(92, "The Necklace", volcano, {
    power = 4, moves = 20, key = 1, generate = 10004,
    target = { [diamond] = 5 }, targetmonster = 2, monsterID = { 10921, 10922 },
    score = { star = { 1900, 4100, 5000 } },
})

level(93, "Powder Room", volcano, {
    power = 4, moves = 19, key = 0, generate = 10001,
    target = { [green] = 40, [sludge] = 3 }, targetmonster = 2, monsterID = { 10931, 10932 },
    score = { star = { 1600, 3500, 4400 } },
})

level(94, "The Long Way Down", volcano, {
    power = 4, moves = 24, key = 1, generate = 10003,
    target = { [purple] = 35, [red] = 35, [blue] = 35 },
    score = { star = { 1700, 4200, 5400 } },
})

level(95, "Three Kegs", volcano, {
    power = 4, moves = 21, key = 1, generate = 10001,
    target = { [keg] = 2 }, targetmonster = 3, monsterID = { 10951, 10952, 10953 },
    score = { star = { 2100, 4300, 5300 } },
})

level(96, "Strata", volcano, {
    power = 4, moves = 32, key = 1, generate = 10005,
    target = { [pot] = 2, [sludge] = 14 }, targetmonster = 1, monsterID = { 10961 },
    score = { star = { 2600, 5900, 7500 } },
})

level(97, "Dragon's Eggs", volcano, {
    power = 4, moves = 19, key = 0, generate = 10004,
    target = { [pot] = 3 }, targetmonster = 2, monsterID = { 10971, 10972 },
    score = { star = { 1500, 3300, 4100 } },
})

level(98, "The Vent", volcano, {
    power = 4, moves = 24, key = 1, generate = 10008,
    target = { [pot] = 6 }, targetmonster = 2, monsterID = { 10981, 10982 },
    score = { star = { 2200, 4500, 5600 } },
})

level(99, "The Last Gate", volcano, {
    power = 4, moves = 24, key = 0, generate = 10002,
    target = { [diamond] = 4, [pillar] = 10 }, targetmonster = 2, monsterID = { 10991, 10992 },
    score = { star = { 2400, 5000, 6200 } },
})

level(100, "The Dragon", volcano, {
    power = 5, moves = 31, key = 2, generate = 10003, tool = { [66] = 1 },
    target = { [diamond] = 3, [pot] = 4 }, targetmonster = 2, monsterID = { 11001, 11002 },
    score = { star = { 3700, 7600, 9300 } },
})

return levels
