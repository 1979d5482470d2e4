-- The monsters. src/game/data/MonsterData.h says what each field means.
local monsters = {}

local jelly, furball, turnip, boar = "role_boss_001", "role_boss_002", "role_boss_003", "role_boss_004"
local crow, stump, spider, cactus = "role_boss_005", "role_boss_006", "role_boss_007", "role_boss_008"
local scorpion, yeti, golem, dragon = "role_boss_009", "role_boss_010", "role_boss_011", "role_boss_012"

local purple, red, green, blue, yellow = 1, 2, 3, 4, 5
local crate, frost, vines, sludgeCover, chimney, bat, sludge, gobbler = 12, 24, 25, 27, 28, 33, 35, 36
local yellowRune, blueRune = 114, 117

local function throws(goods, everyTurns) return { id = goods, times = everyTurns } end

local function add(id, avatar, row)
    row.avatar, row.immunity = avatar, row.immunity or 0
    row.scale, row.hpy = row.scale or 0.75, row.hpy or 200
    monsters[id] = row
end

-- From level 10 on each level has monsters of its own: 10372 is the second of level 37. Their loot
-- grows with the level, and pays for about a third of the heroes' growth.
local function levelOf(id) return (id - 10000) // 10 end

local function monster(id, avatar, row)
    row.drop = { { id = yellowRune, count = levelOf(id) // 5 * 5 + 20 } }
    add(id, avatar, row)
end

-- The last monster of every tenth level.
local function chief(id, avatar, row)
    -- Its bar stays as low as any other, clear of the star bar.
    row.scale, row.hpy = 0.85, 180
    row.drop = { { id = yellowRune, count = levelOf(id) * 10 }, { id = blueRune, count = levelOf(id) * 2 } }
    add(id, avatar, row)
end

-- The meadow
add(2001, furball, { hp = 1000 })
add(2002, furball, { hp = 1500 })
add(2003, turnip, { hp = 1000 })
add(2004, furball, { hp = 1500 })
add(2005, crow, { hp = 1560 })
add(2006, furball, { hp = 1000 })
add(2007, furball, { hp = 1950 })
add(2008, jelly, { hp = 1560 })
add(2009, boar, { hp = 1950 })
add(2010, furball, { hp = 2050 })
add(2011, crow, { hp = 1560 })
add(2012, boar, { hp = 1560 })
add(2013, furball, { hp = 1950 })
add(2014, turnip, { hp = 1560 })
add(2015, furball, { hp = 1950, drop = { { id = yellowRune, count = 2 } } })
add(2016, furball, { hp = 1950, drop = { { id = yellowRune, count = 2 } } })
add(2017, jelly, { hp = 2440, drop = { { id = yellowRune, count = 2 } } })
add(2018, furball, { hp = 1950, drop = { { id = yellowRune, count = 1 } } })
add(2019, furball, { hp = 1950, drop = { { id = yellowRune, count = 1 } } })
add(2020, boar, { hp = 1560 })
add(2571, jelly, { hp = 600 })
monster(10101, furball, { hp = 2100 })
monster(10102, turnip, { hp = 2500 })
chief(10103, jelly, { hp = 4100 })
monster(10111, boar, { hp = 4000 })
monster(10112, crow, { hp = 4800 })
monster(10121, furball, { hp = 4100 })
monster(10122, crow, { hp = 4900, immunity = green })
monster(10131, turnip, { hp = 3700 })
monster(10132, boar, { hp = 4400 })
monster(10141, furball, { hp = 3700 })
monster(10142, boar, { hp = 4500 })
monster(10151, turnip, { hp = 3100 })
monster(10152, crow, { hp = 3700, immunity = yellow })
monster(10153, boar, { hp = 4600 })
monster(10171, crow, { hp = 4900, immunity = purple })
monster(10172, furball, { hp = 5800 })
monster(10191, boar, { hp = 3400 })
monster(10192, turnip, { hp = 4000, immunity = red })
monster(10193, boar, { hp = 4700 })
monster(10201, furball, { hp = 3400 })
chief(10202, jelly, { hp = 10100, skill = { throws(bat, 4) } })

-- The forest
monster(10211, stump, { hp = 10200 })
monster(10221, crow, { hp = 5800, skill = { throws(bat, 3) } })
monster(10222, spider, { hp = 6900, skill = { throws(bat, 3) } })
monster(10231, stump, { hp = 10500 })
monster(10241, boar, { hp = 5900 })
monster(10242, stump, { hp = 7100, immunity = green })
monster(10251, stump, { hp = 6500 })
monster(10252, stump, { hp = 7900, immunity = blue })
monster(10271, turnip, { hp = 6700 })
monster(10272, stump, { hp = 8100 })
monster(10281, boar, { hp = 6800, immunity = red })
monster(10282, stump, { hp = 8200 })
monster(10291, spider, { hp = 6900, skill = { throws(bat, 3) } })
monster(10292, spider, { hp = 8300, immunity = yellow })
monster(10301, boar, { hp = 4800 })
chief(10302, stump, { hp = 11900, skill = { throws(crate, 3) } })
monster(10321, turnip, { hp = 6000, immunity = green })
monster(10322, stump, { hp = 7200 })
monster(10341, stump, { hp = 6100 })
monster(10342, spider, { hp = 7300 })
monster(10351, turnip, { hp = 8000, skill = { throws(vines, 3) } })
monster(10352, spider, { hp = 9600, immunity = red, skill = { throws(vines, 3) } })
monster(10371, crow, { hp = 7600, immunity = blue })
monster(10372, crow, { hp = 9100, skill = { throws(bat, 2) } })
monster(10381, spider, { hp = 15500, skill = { throws(vines, 4) } })
monster(10391, crow, { hp = 99000, skill = { throws(bat, 2) } })
monster(10401, stump, { hp = 4700 })
chief(10402, spider, { hp = 14000, immunity = green, skill = { throws(sludgeCover, 2) } })

-- The desert
monster(10411, cactus, { hp = 14600 })
monster(10421, cactus, { hp = 7400 })
monster(10422, cactus, { hp = 8800, immunity = green })
monster(10431, scorpion, { hp = 8100 })
monster(10432, cactus, { hp = 9700 })
monster(10441, cactus, { hp = 7500, skill = { throws(gobbler, 5) } })
monster(10442, scorpion, { hp = 9000, skill = { throws(gobbler, 4) } })
monster(10461, crow, { hp = 7700 })
monster(10462, cactus, { hp = 9200 })
monster(10471, scorpion, { hp = 7800, immunity = blue })
monster(10472, cactus, { hp = 9300, skill = { throws(vines, 3) } })
monster(10491, cactus, { hp = 8600, immunity = yellow })
monster(10492, scorpion, { hp = 10400, skill = { throws(bat, 3) } })
monster(10501, scorpion, { hp = 5600 })
chief(10502, cactus, { hp = 16800, immunity = green, skill = { throws(vines, 2) } })
monster(10511, scorpion, { hp = 17800 })
monster(10521, cactus, { hp = 8900 })
monster(10522, scorpion, { hp = 10700, immunity = red })
monster(10531, scorpion, { hp = 9000, skill = { throws(sludgeCover, 3) } })
monster(10532, cactus, { hp = 10800 })
monster(10551, cactus, { hp = 9200, skill = { throws(gobbler, 4) } })
monster(10552, scorpion, { hp = 11000, immunity = yellow, skill = { throws(gobbler, 4) } })
monster(10561, cactus, { hp = 18700 })
monster(10571, scorpion, { hp = 99000, skill = { throws(gobbler, 3) } })
monster(10581, scorpion, { hp = 9400, immunity = blue })
monster(10582, cactus, { hp = 11300 })
monster(10601, cactus, { hp = 6200 })
chief(10602, scorpion, { hp = 18500, immunity = purple, skill = { throws(gobbler, 3) } })

-- The snow
monster(10611, yeti, { hp = 17800 })
monster(10621, yeti, { hp = 17900 })
monster(10631, crow, { hp = 9900, immunity = blue })
monster(10632, yeti, { hp = 11800 })
monster(10641, boar, { hp = 9900, skill = { throws(frost, 2) } })
monster(10642, yeti, { hp = 11900, skill = { throws(frost, 2) } })
monster(10651, yeti, { hp = 23900, immunity = blue, skill = { throws(frost, 2) } })
monster(10661, boar, { hp = 9300 })
monster(10662, yeti, { hp = 11100 })
monster(10671, crow, { hp = 9400, skill = { throws(bat, 3) } })
monster(10672, yeti, { hp = 11200, immunity = red })
monster(10691, furball, { hp = 6300, skill = { throws(frost, 2) } })
monster(10692, yeti, { hp = 7600, immunity = green })
monster(10693, yeti, { hp = 8900, skill = { throws(frost, 1) } })
monster(10701, boar, { hp = 6700 })
chief(10702, yeti, { hp = 20200, immunity = blue, skill = { throws(frost, 1) } })
monster(10721, crow, { hp = 9800, immunity = purple })
monster(10722, yeti, { hp = 11700 })
monster(10731, yeti, { hp = 6600, skill = { throws(sludgeCover, 3) } })
monster(10732, crow, { hp = 7900, skill = { throws(bat, 2) } })
monster(10733, yeti, { hp = 9200, immunity = yellow })
monster(10741, yeti, { hp = 11700, skill = { throws(frost, 2) } })
monster(10742, yeti, { hp = 14100 })
monster(10751, boar, { hp = 12700, immunity = green })
monster(10752, yeti, { hp = 15300, skill = { throws(gobbler, 4) } })
monster(10761, yeti, { hp = 24200 })
monster(10771, yeti, { hp = 22400, skill = { throws(frost, 2) } })
monster(10791, crow, { hp = 6900, skill = { throws(frost, 2) } })
monster(10792, yeti, { hp = 8300, immunity = purple })
monster(10793, yeti, { hp = 9600, skill = { throws(bat, 2) } })
monster(10801, yeti, { hp = 7300 })
chief(10802, yeti, { hp = 21800, immunity = red, skill = { throws(frost, 1), throws(bat, 4) } })

-- The volcano
monster(10811, golem, { hp = 21000 })
monster(10821, golem, { hp = 10600 })
monster(10822, jelly, { hp = 12700 })
monster(10831, golem, { hp = 11600, skill = { throws(sludge, 4) } })
monster(10832, scorpion, { hp = 13900, immunity = red, skill = { throws(sludge, 4) } })
monster(10841, golem, { hp = 11700, immunity = green })
monster(10842, golem, { hp = 14000 })
monster(10851, golem, { hp = 30200, skill = { throws(sludgeCover, 3) } })
monster(10861, jelly, { hp = 10900 })
monster(10862, golem, { hp = 13100 })
monster(10871, yeti, { hp = 12000, skill = { throws(frost, 2) } })
monster(10872, golem, { hp = 14300, immunity = red })
monster(10891, spider, { hp = 13100, skill = { throws(vines, 3) } })
monster(10892, golem, { hp = 15800, skill = { throws(bat, 3) } })
monster(10901, scorpion, { hp = 7800 })
chief(10902, golem, { hp = 23500, immunity = red, skill = { throws(chimney, 7) } })
monster(10911, golem, { hp = 24800 })
monster(10921, crow, { hp = 12400, immunity = yellow })
monster(10922, golem, { hp = 14900, skill = { throws(gobbler, 4) } })
monster(10931, golem, { hp = 12500, skill = { throws(sludge, 3) } })
monster(10932, golem, { hp = 15000, immunity = blue })
monster(10951, stump, { hp = 8400, skill = { throws(crate, 3) } })
monster(10952, cactus, { hp = 10100, immunity = green, skill = { throws(vines, 3) } })
monster(10953, golem, { hp = 11700, skill = { throws(sludge, 3) } })
monster(10961, golem, { hp = 28000 })
monster(10971, spider, { hp = 12800, skill = { throws(sludgeCover, 3) } })
monster(10972, golem, { hp = 15400, immunity = purple })
monster(10981, scorpion, { hp = 14000, skill = { throws(bat, 3) } })
monster(10982, golem, { hp = 16800 })
monster(10991, yeti, { hp = 15200, immunity = blue, skill = { throws(frost, 2) } })
monster(10992, golem, { hp = 18200, skill = { throws(sludge, 4) } })
monster(11001, golem, { hp = 7700 })
chief(11002, dragon, { hp = 30700, immunity = red, skill = { throws(sludge, 4), throws(bat, 3) } })

return monsters
