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
    row.scale, row.hpy = row.scale or 0.75, 200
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
    row.scale = 0.85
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
monster(10101, furball, { hp = 2200 })
monster(10102, turnip, { hp = 2600 })
chief(10103, jelly, { hp = 4300 })
monster(10111, boar, { hp = 3800 })
monster(10112, crow, { hp = 4500 })
monster(10121, furball, { hp = 5100 })
monster(10122, crow, { hp = 6200, immunity = green })
monster(10131, turnip, { hp = 8800 })
monster(10132, boar, { hp = 10600 })
monster(10141, furball, { hp = 4600 })
monster(10142, boar, { hp = 5500 })
monster(10151, turnip, { hp = 2900 })
monster(10152, crow, { hp = 3500, immunity = yellow })
monster(10153, boar, { hp = 4400 })
monster(10171, crow, { hp = 4800, immunity = purple })
monster(10172, furball, { hp = 5800 })
monster(10191, boar, { hp = 5600 })
monster(10192, turnip, { hp = 6800, immunity = red })
monster(10193, boar, { hp = 7900 })
monster(10201, furball, { hp = 4500 })
chief(10202, jelly, { hp = 13400, skill = { throws(bat, 4) } })

-- The forest
monster(10211, stump, { hp = 11000 })
monster(10221, crow, { hp = 10500, skill = { throws(bat, 3) } })
monster(10222, spider, { hp = 12600, skill = { throws(bat, 3) } })
monster(10231, stump, { hp = 19600 })
monster(10241, boar, { hp = 6600 })
monster(10242, stump, { hp = 7900, immunity = green })
monster(10251, stump, { hp = 11800 })
monster(10252, stump, { hp = 14200, immunity = blue })
monster(10271, turnip, { hp = 12500 })
monster(10272, stump, { hp = 15000 })
monster(10281, boar, { hp = 9000, immunity = red })
monster(10282, stump, { hp = 10800 })
monster(10291, spider, { hp = 9200, skill = { throws(bat, 3) } })
monster(10292, spider, { hp = 11100, immunity = yellow })
monster(10301, boar, { hp = 7100 })
chief(10302, stump, { hp = 17700, skill = { throws(crate, 3) } })
monster(10321, turnip, { hp = 9200, immunity = green })
monster(10322, stump, { hp = 11000 })
monster(10341, stump, { hp = 11900 })
monster(10342, spider, { hp = 14200 })
monster(10351, turnip, { hp = 12500, skill = { throws(vines, 3) } })
monster(10352, spider, { hp = 15000, immunity = red, skill = { throws(vines, 3) } })
monster(10371, crow, { hp = 10300, immunity = blue })
monster(10372, crow, { hp = 12300, skill = { throws(bat, 2) } })
monster(10381, spider, { hp = 23000, skill = { throws(vines, 4) } })
monster(10391, crow, { hp = 99000, skill = { throws(bat, 2) } })
monster(10401, stump, { hp = 4600 })
chief(10402, spider, { hp = 13900, immunity = green, skill = { throws(sludgeCover, 2) } })

-- The desert
monster(10411, cactus, { hp = 12800 })
monster(10421, cactus, { hp = 12500 })
monster(10422, cactus, { hp = 15000, immunity = green })
monster(10431, scorpion, { hp = 12200 })
monster(10432, cactus, { hp = 14700 })
monster(10441, cactus, { hp = 15700, skill = { throws(gobbler, 5) } })
monster(10442, scorpion, { hp = 18800, skill = { throws(gobbler, 4) } })
monster(10461, crow, { hp = 11300 })
monster(10462, cactus, { hp = 13500 })
monster(10471, scorpion, { hp = 10700, immunity = blue })
monster(10472, cactus, { hp = 12900, skill = { throws(vines, 3) } })
monster(10491, cactus, { hp = 14000, immunity = yellow })
monster(10492, scorpion, { hp = 16800, skill = { throws(bat, 3) } })
monster(10501, scorpion, { hp = 8200 })
chief(10502, cactus, { hp = 24700, immunity = green, skill = { throws(vines, 2) } })
monster(10511, scorpion, { hp = 32500 })
monster(10521, cactus, { hp = 10000 })
monster(10522, scorpion, { hp = 12000, immunity = red })
monster(10531, scorpion, { hp = 25700, skill = { throws(sludgeCover, 3) } })
monster(10532, cactus, { hp = 30800 })
monster(10551, cactus, { hp = 14000, skill = { throws(gobbler, 4) } })
monster(10552, scorpion, { hp = 16800, immunity = yellow, skill = { throws(gobbler, 4) } })
monster(10561, cactus, { hp = 36800 })
monster(10571, scorpion, { hp = 99000, skill = { throws(gobbler, 3) } })
monster(10581, scorpion, { hp = 14900, immunity = blue })
monster(10582, cactus, { hp = 17900 })
monster(10601, cactus, { hp = 17500 })
chief(10602, scorpion, { hp = 52600, immunity = blue, skill = { throws(gobbler, 3) } })

-- The snow
monster(10611, yeti, { hp = 24700 })
monster(10621, yeti, { hp = 28400 })
monster(10631, crow, { hp = 22300, immunity = blue })
monster(10632, yeti, { hp = 26800 })
monster(10641, boar, { hp = 20000, skill = { throws(frost, 2) } })
monster(10642, yeti, { hp = 24000, skill = { throws(frost, 2) } })
monster(10651, yeti, { hp = 25500, immunity = blue, skill = { throws(frost, 2) } })
monster(10661, boar, { hp = 16200 })
monster(10662, yeti, { hp = 19400 })
monster(10671, crow, { hp = 9400, skill = { throws(bat, 3) } })
monster(10672, yeti, { hp = 11300, immunity = red })
monster(10691, furball, { hp = 7500, skill = { throws(frost, 2) } })
monster(10692, yeti, { hp = 9000, immunity = green })
monster(10693, yeti, { hp = 10500, skill = { throws(frost, 1) } })
monster(10701, boar, { hp = 7800 })
chief(10702, yeti, { hp = 23400, immunity = blue, skill = { throws(frost, 1) } })
monster(10721, crow, { hp = 12900, immunity = purple })
monster(10722, yeti, { hp = 15400 })
monster(10731, yeti, { hp = 10000, skill = { throws(sludgeCover, 3) } })
monster(10732, crow, { hp = 12000, skill = { throws(bat, 2) } })
monster(10733, yeti, { hp = 14000, immunity = yellow })
monster(10741, yeti, { hp = 22800, skill = { throws(frost, 2) } })
monster(10742, yeti, { hp = 27400 })
monster(10751, boar, { hp = 25800, immunity = green })
monster(10752, yeti, { hp = 30900, skill = { throws(gobbler, 4) } })
monster(10761, yeti, { hp = 39000 })
monster(10771, yeti, { hp = 29700, skill = { throws(frost, 2) } })
monster(10791, crow, { hp = 7000, skill = { throws(frost, 2) } })
monster(10792, yeti, { hp = 8400, immunity = purple })
monster(10793, yeti, { hp = 9800, skill = { throws(bat, 2) } })
monster(10801, yeti, { hp = 5600 })
chief(10802, yeti, { hp = 16900, immunity = red, skill = { throws(frost, 1), throws(bat, 4) } })

-- The volcano
monster(10811, golem, { hp = 55900 })
monster(10821, golem, { hp = 24600 })
monster(10822, jelly, { hp = 29500 })
monster(10831, golem, { hp = 31000, skill = { throws(sludge, 4) } })
monster(10832, scorpion, { hp = 37200, immunity = red, skill = { throws(sludge, 4) } })
monster(10841, golem, { hp = 27800, immunity = green })
monster(10842, golem, { hp = 33300 })
monster(10851, golem, { hp = 46700, skill = { throws(sludgeCover, 3) } })
monster(10861, jelly, { hp = 14500 })
monster(10862, golem, { hp = 17400 })
monster(10871, yeti, { hp = 8000, skill = { throws(frost, 2) } })
monster(10872, golem, { hp = 9700, immunity = red })
monster(10891, spider, { hp = 24100, skill = { throws(vines, 3) } })
monster(10892, golem, { hp = 29000, skill = { throws(bat, 3) } })
monster(10901, scorpion, { hp = 17600 })
chief(10902, golem, { hp = 52700, immunity = red, skill = { throws(chimney, 7) } })
monster(10911, golem, { hp = 42800 })
monster(10921, crow, { hp = 21300, immunity = yellow })
monster(10922, golem, { hp = 25600, skill = { throws(gobbler, 4) } })
monster(10931, golem, { hp = 18000, skill = { throws(sludge, 3) } })
monster(10932, golem, { hp = 21600, immunity = blue })
monster(10951, stump, { hp = 16100, skill = { throws(crate, 3) } })
monster(10952, cactus, { hp = 19300, immunity = green, skill = { throws(vines, 3) } })
monster(10953, golem, { hp = 22500, skill = { throws(bat, 3) } })
monster(10961, golem, { hp = 57800 })
monster(10971, spider, { hp = 16700, skill = { throws(sludgeCover, 3) } })
monster(10972, golem, { hp = 20000, immunity = purple })
monster(10981, scorpion, { hp = 29200, skill = { throws(bat, 3) } })
monster(10982, golem, { hp = 35100 })
monster(10991, yeti, { hp = 29400, immunity = blue, skill = { throws(frost, 2) } })
monster(10992, golem, { hp = 35300, skill = { throws(sludge, 4) } })
monster(11001, golem, { hp = 21400 })
chief(11002, dragon, { hp = 85800, immunity = red, skill = { throws(sludge, 4), throws(bat, 3) } })

return monsters
