-- Everything that has an id. src/game/data/GoodsData.h says what each field means.
local goods = {}

-- A row has its kind's fields where it gives none of its own, and the picture of its number.
local function kind(shared)
    return function(id, des, row)
        row = row or {}
        row.widgetID, row.des, row.price = id, des, 0
        row.conver, row.skill = row.conver or 0, row.skill or 0
        row.type = row.type or shared.type
        row.sort = row.sort or id
        row.eliminable = row.eliminable or shared.eliminable or 1
        row.connect = row.connect or shared.connect or 1
        row.fall = row.fall or shared.fall or 0
        row.triggerEffect = row.triggerEffect or shared.triggerEffect
        row.picture = row.picture or "map_element_" .. (id < 10 and "00" or id < 100 and "0" or "") .. id
        row.pictureLight = row.pictureLight or shared.lit and row.picture .. "_light" or nil
        goods[id] = row
    end
end

local piece           = kind { fall = 1, lit = true, triggerEffect = "effect_002" }
local horizontalFence = kind { type = 6 }
local verticalFence   = kind { type = 7 }
local collectible     = kind { type = 8, connect = 2, fall = 1 }
local cover           = kind { type = 9 }
local block           = kind { type = 10, eliminable = 2 }
local obstacle        = kind { type = 12 }
local tool            = kind { type = 14, lit = true }
local item            = kind { type = 14 }

piece(1, "purple piece", { type = 1 })
piece(2, "red piece", { type = 2 })
piece(3, "green piece", { type = 3 })
piece(4, "blue piece", { type = 4 })
piece(5, "yellow piece", { type = 5 })
collectible(6, "diamond", { pictureLight = "map_element_006_light", sound = "SOUND_DIOMOND" })
collectible(7, "key", { sound = "SOUND_KEY" })
item(37, "random piece", { type = 11, fall = 1 })

-- Fences that never break
verticalFence(8, "iron fence, vertical", { eliminable = 2 })
horizontalFence(9, "iron fence, horizontal", { eliminable = 2 })
verticalFence(14, "stone wall", { eliminable = 2 })
horizontalFence(15, "stone wall", { eliminable = 2 })
verticalFence(19, "crystal wall", { eliminable = 2 })
horizontalFence(20, "crystal wall", { eliminable = 2 })

-- Fences that break; `conver` is the next stage
verticalFence(10, "twig fence", { triggerEffect = "effect_wood", sound = "SOUND_BATTLE_BRANCH" })
horizontalFence(11, "twig fence", { triggerEffect = "effect_wood", sound = "SOUND_BATTLE_BRANCH" })
verticalFence(16, "plank fence", { conver = 70, triggerEffect = "effect_wood", sound = "SOUND_BATTLE_WOOD" })
horizontalFence(17, "plank fence", { conver = 71, triggerEffect = "effect_wood", sound = "SOUND_BATTLE_WOOD" })
verticalFence(70, "split plank fence", { sort = 16, triggerEffect = "effect_wood", sound = "SOUND_BATTLE_WOOD" })
horizontalFence(71, "split plank fence", { sort = 17, triggerEffect = "effect_wood", sound = "SOUND_BATTLE_WOOD" })
verticalFence(21, "brick wall", { conver = 72, triggerEffect = "effect_stone", sound = "SOUND_BATTLE_STONEWALL" })
horizontalFence(22, "brick wall", { conver = 73, triggerEffect = "effect_stone", sound = "SOUND_BATTLE_STONEWALL" })
verticalFence(72, "cracked brick wall", { sort = 21, triggerEffect = "effect_stone", sound = "SOUND_BATTLE_WALLS" })
horizontalFence(73, "cracked brick wall", { sort = 22, triggerEffect = "effect_stone",
    sound = "SOUND_BATTLE_WALLS" })

-- Obstacles that stay where they are
obstacle(12, "crate", { triggerEffect = "effect_wood", sound = "SOUND_BATTLE_WOODEN" })
obstacle(18, "mound", { conver = 74, triggerEffect = "effect_stone", sound = "SOUND_BATTLE_MOUND" })
obstacle(74, "crumbling mound", { sort = 18, triggerEffect = "effect_stone", sound = "SOUND_BATTLE_MOUND" })
obstacle(23, "pillar", { conver = 75, triggerEffect = "effect_stone", sound = "SOUND_BATTLE_PILLARS" })
obstacle(75, "cracked pillar", { sort = 23, conver = 76, triggerEffect = "effect_stone",
    sound = "SOUND_BATTLE_PILLARS" })
obstacle(76, "pillar stump", { sort = 23, triggerEffect = "effect_stone", sound = "SOUND_BATTLE_PILLARS" })
obstacle(35, "sludge", { idle = "element_sludge", triggerEffect = "effect_slime", sound = "SOUND_BATTLE_BSLIME" })
obstacle(28, "chimney", { conver = 113, idle = "element_chimney", attack = "element_chimney",
    triggerEffect = "effect_stone", sound = "SOUND_BATTLE_WALLS" })
block(113, "spent chimney", { sort = 28 })

-- Obstacles that fall
obstacle(13, "rune pot", { fall = 1, conver = 110, triggerEffect = "effect_stone", sound = "SOUND_BATTLE_MOUND" })
obstacle(110, "cracked rune pot", { fall = 1, sort = 13, conver = 111, triggerEffect = "effect_stone",
    sound = "SOUND_BATTLE_MOUND" })
obstacle(111, "broken rune pot", { fall = 1, sort = 13, triggerEffect = "effect_stone",
    sound = "SOUND_BATTLE_COLLECT" })
obstacle(33, "bat", { fall = 1, idle = "element_bat", triggerEffect = "effect_002", sound = "SOUND_BATTLE_BAT" })
obstacle(36, "gobbler", { fall = 1, idle = "element_gobbler", fly = "element_gobbler",
    fly_sound = "SOUND_BATTLE_SSLIME", triggerEffect = "effect_slime", sound = "SOUND_BATTLE_BSLIME" })
obstacle(29, "powder keg", { type = 13, eliminable = 2, fall = 1, skill = 20000, idle = "element_keg" })

-- Covers; a piece under one of `connect` 2 cannot join a line
cover(24, "frost", { triggerEffect = "effect_ice", sound = "SOUND_BATTLE_WALLS" })
cover(25, "vines", { connect = 2, triggerEffect = "effect_leaf", sound = "SOUND_BATTLE_GRASS" })
cover(27, "sludge cover", { connect = 2, triggerEffect = "effect_slime", sound = "SOUND_BATTLE_INK" })

-- Frames, margins and the floor
block(30, "bush", { idle = "element_bush", click = "element_bush", click_sound = "SOUND_BATTLE_GRASS" })
block(61, "sheep", { picture = "map_element_sheep", idle = "element_sheep", click = "element_sheep",
    click_sound = "SOUND_BATTLE_SHEEP" })
block(62, "rock", { idle = "element_rock", click = "element_rock", click_sound = "SOUND_BATTLE_MOUND" })
block(31, "floor")
block(32, "floor")

-- Skill pieces; `skill` is what one carries when a map places it
piece(41, "purple conversion", { type = 1, skill = 10003 })
piece(42, "purple column blast", { type = 1, skill = 10015, bombConver = 43 })
piece(43, "purple row blast", { type = 1, skill = 10010, bombConver = 42 })
piece(44, "purple area blast", { type = 1, skill = 10018 })
piece(45, "red conversion", { type = 2, skill = 10063 })
piece(46, "red column blast", { type = 2, skill = 10075, bombConver = 47 })
piece(47, "red row blast", { type = 2, skill = 10070, bombConver = 46 })
piece(48, "red area blast", { type = 2, skill = 10078 })
piece(49, "blue conversion", { type = 4, skill = 10083 })
piece(50, "blue column blast", { type = 4, skill = 10095, bombConver = 51 })
piece(51, "blue row blast", { type = 4, skill = 10090, bombConver = 50 })
piece(52, "blue area blast", { type = 4, skill = 10098 })
piece(53, "yellow conversion", { type = 5, skill = 10043 })
piece(54, "yellow column blast", { type = 5, skill = 10055, bombConver = 55 })
piece(55, "yellow row blast", { type = 5, skill = 10050, bombConver = 54 })
piece(56, "yellow area blast", { type = 5, skill = 10058 })
piece(57, "green conversion", { type = 3, skill = 10023 })
piece(58, "green column blast", { type = 3, skill = 10035, bombConver = 59 })
piece(59, "green row blast", { type = 3, skill = 10030, bombConver = 58 })
piece(60, "green area blast", { type = 3, skill = 10038 })

-- Tools and potions
tool(63, "Rainbow Ball", { picture = "map_element_061", skill = 20001,
    Description = "Lets one line join two colors." })
tool(64, "Color Brush", { skill = 20002, Description = "Clears every piece of one color." })
tool(65, "Brush", { picture = "map_element_066", skill = 20003,
    Description = "Removes one piece or hits one obstacle." })
tool(66, "Bomb", { picture = "map_element_068", Description = "Blasts everything around one cell." })
item(67, "Small Potion", { picture = "map_element_potion_1", EffectAddition = 3,
    Description = "Restores 3 power." })
item(68, "Medium Potion", { picture = "map_element_potion_2", EffectAddition = 15,
    Description = "Restores 15 power." })
item(69, "Large Potion", { picture = "map_element_potion_3", EffectAddition = 35,
    Description = "Restores 35 power." })
item(124, "Resurrection Stone", { Description = "Gives 5 more steps when they run out." })

-- Prizes
item(114, "Yellow Rune")
item(115, "Yellow Runes")
item(116, "Heap of Yellow Runes")
item(117, "Blue Rune")
item(118, "Blue Runes")
item(119, "Heap of Blue Runes")
item(120, "Diamonds")
item(121, "Heap of Diamonds")
item(122, "Power")
item(123, "Power Limit")

return goods
