-- The heroes: one row for each hero and level, twenty to a hero from 1001 on.
-- What it costs to leave each level: both kinds of runes, or the diamonds instead.
local costs = {
    [1] = { yellow = 40, blue = 0, diamond = 13 },
    [2] = { yellow = 180, blue = 0, diamond = 19 },
    [3] = { yellow = 350, blue = 0, diamond = 34 },
    [4] = { yellow = 650, blue = 0, diamond = 58 },
    [5] = { yellow = 700, blue = 10, diamond = 62 },
    [6] = { yellow = 750, blue = 15, diamond = 66 },
    [7] = { yellow = 800, blue = 20, diamond = 72 },
    [8] = { yellow = 850, blue = 25, diamond = 78 },
    [9] = { yellow = 900, blue = 30, diamond = 84 },
    [10] = { yellow = 1000, blue = 35, diamond = 92 },
    [11] = { yellow = 1100, blue = 40, diamond = 102 },
    [12] = { yellow = 1200, blue = 50, diamond = 112 },
    [13] = { yellow = 1300, blue = 60, diamond = 124 },
    [14] = { yellow = 1400, blue = 70, diamond = 136 },
    [15] = { yellow = 1700, blue = 90, diamond = 165 },
    [16] = { yellow = 2100, blue = 120, diamond = 205 },
    [17] = { yellow = 2600, blue = 150, diamond = 255 },
    [18] = { yellow = 3200, blue = 190, diamond = 315 },
    [19] = { yellow = 4000, blue = 240, diamond = 395 },
    [20] = { yellow = 0, blue = 0, diamond = 0 },
}

-- The later slots of a colour are rarer, dearer and stronger.
local slots = {
    { attack = 90, growth = 15, buyPet = 240 },
    { attack = 105, growth = 17, buyPet = 480 },
    { attack = 120, growth = 19, buyPet = 960 },
}

local colours = { "purple", "red", "green", "blue", "yellow" }

-- What each kind of skill says of itself at a rank.
local function conversion(rank, colour)
    if rank == 1 then return "The range of 1X1 to " .. colour end
    return "Turns up to " .. ({ 8, 12, 24, 28, 44 })[rank] .. " nearby pieces " .. colour
end
local function row(rank) return "Blasts its row, " .. rank + 1 .. " cells each way" end
local function column(rank) return "Blasts its column, " .. rank + 1 .. " cells each way" end
local function area(rank) return "Blasts the " .. ({ 4, 8, 12, 20, 28 })[rank] .. " cells around it" end

local rows, count = {}, 0

-- Heroes stand in the order of their groups, three to a colour. Skill, weapon and story step up a
-- rank at the levels 5, 10, 15 and 20.
local function hero(of)
    local type, sort = count // 3 + 1, count % 3 + 1
    local slot, voice = slots[sort], "VOICE_HERO_" .. of.portrait
    for level = 1, 20 do
        local id, rank, cost = 1000 + 20 * count + level, level // 5 + 1, costs[level]
        rows[id] = {
            name = of.name, type = type, sort = sort, grop = 10001 + count, level = level,
            attack = slot.attack + slot.growth * (level - 1), buyPet = slot.buyPet,
            skill = of.skill + rank - 1, skilldetail = of.kind(rank, colours[type]), detail = of.story[rank],
            yellow = cost.yellow, blue = cost.blue, diamond = cost.diamond, upgradeID = level < 20 and id + 1 or 0,
            photo = "petphoto_" .. of.portrait, avatar = "role_hero_" .. of.portrait,
            wepon = "weapon_" .. of.weapons[rank], scale = 0.7,
            attackSound = voice .. "_SKILL", skillSound = voice .. "_SKILL", voice = voice .. "_SPEAK",
        }
    end
    count = count + 1
end

hero {
    name = "Lich", portrait = "009", skill = 10001, kind = conversion,
    weapons = { "105001", "staff_02", "staff_03", "staff_04", "staff_05" },
    story = {
        "Kept the islands' library for three hundred years, and saw no reason to stop when he died.",
        "He wrote the catalogue with the magic quill. He would like it back by Tuesday.",
        "Feels the cold in his bones, having nothing else to feel it in.",
        "Has begun to enjoy the fresh air, though he will deny it.",
        "The dragon's fine now stands at nine million diamonds. Lich has brought the receipt.",
    },
}

hero {
    name = "Hazel", portrait = "003", skill = 10016, kind = area,
    weapons = { "staff_06", "staff_07", "staff_08", "staff_09", "staff_10" },
    story = {
        "An owl witch who saw the theft, because she was the only one awake.",
        "Brews her spells by moonlight and her tea much stronger.",
        "Can look behind her without turning round. Nobody cheats at cards twice.",
        "Her hat holds eleven charms, two maps and a very calm mouse.",
        "She read how this tale ends in the tea leaves, and has been smiling ever since.",
    },
}

hero {
    name = "Sir Vesper", portrait = "014", skill = 10006, kind = row,
    weapons = { "sword_02", "sword_06", "sword_08", "sword_10", "sword_12" },
    story = {
        "A bat knight, sworn to guard the night until the light comes home.",
        "Took his oath upside down and holds that it counts double.",
        "Hears a sword leave its sheath three islands away.",
        "Bows before every duel, even to turnips.",
        "The darker the sky, the better he sees his duty.",
    },
}

hero {
    name = "Rowan", portrait = "008", skill = 10066, kind = row,
    weapons = { "bow_01", "bow_04", "bow_08", "bow_05", "bow_12" },
    story = {
        "A fox archer, and the first to answer the horn. She was already packed.",
        "Found one scorched feather in the meadow and has followed the trail since.",
        "Once split an acorn at a hundred paces, then apologised to the squirrel.",
        "Keeps one arrow back. It has the dragon's name on it, neatly spelled.",
        "They will write songs about her, once there is a quill to write them with.",
    },
}

hero {
    name = "Cinder", portrait = "012", skill = 10076, kind = area,
    weapons = { "staff_03", "staff_06", "staff_04", "staff_11", "staff_12" },
    story = {
        "A salamander mage who thinks the dragon gives fire a bad name.",
        "Was asked to leave the school of magic, or what was left of it.",
        "Lights the camp fire every night, usually on purpose.",
        "Has learned that a small flame in the right place beats a big one.",
        "Going home to the volcano at last, with a few things to say.",
    },
}

hero {
    name = "Poppy", portrait = "013", skill = 10061, kind = conversion,
    weapons = { "staff_07", "staff_04", "staff_10", "staff_02", "staff_09" },
    story = {
        "A toadstool healer who sprang up overnight and has been busy ever since.",
        "Carries a cure for everything, and all of it tastes of moss.",
        "Bandages the monsters too, once they have said sorry.",
        "In the rain, the whole team shelters under her cap.",
        "Wherever she has walked, the islands are turning green again.",
    },
}

hero {
    name = "Pip", portrait = "015", skill = 10031, kind = column,
    weapons = { "dagger_02", "dagger_06", "dagger_09", "dagger_11", "dagger_12" },
    story = {
        "A frog rogue, deeply offended that somebody else stole the quill first.",
        "Can leap from one island to the next. Usually lands on it.",
        "Picks locks with his tongue and would rather not discuss the taste.",
        "Gave back a purse last week, just to see how it felt.",
        "Plans the greatest theft of his life: stealing the quill back.",
    },
}

hero {
    name = "Bramble", portrait = "006", skill = 10036, kind = area,
    weapons = { "dagger_01", "dagger_04", "dagger_07", "dagger_09", "dagger_10" },
    story = {
        "A hedgehog scout who knows every path, having rolled down most of them.",
        "Pins his maps to his own back, where he cannot read them.",
        "Prickly before breakfast. Also after.",
        "Has never left a friend behind, though some were simply stuck to him.",
        "Offered one of his own quills to light the islands. It was worth a try.",
    },
}

hero {
    name = "Willow", portrait = "007", skill = 10021, kind = conversion,
    weapons = { "dagger_03", "dagger_06", "dagger_11", "dagger_08", "dagger_13" },
    story = {
        "A dryad who pulled up her roots when the first leaves turned grey.",
        "Speaks slowly. The last sentence she finished began in spring.",
        "Two finches live in her hair and consider themselves heroes too.",
        "She bends in every storm and has outlasted them all.",
        "She remembers the tree where the quill's bird nested. She was that tree.",
    },
}

hero {
    name = "Bjorn", portrait = "001", skill = 10096, kind = area,
    weapons = { "axe_01", "axe_03", "axe_07", "axe_05", "axe_12" },
    story = {
        "A polar-bear viking who sailed off the edge of his island and kept going.",
        "Settles arguments with an axe, and everything else with a hug.",
        "His beard is just more bear, but nobody has told him.",
        "Sings before battle. Several monsters have surrendered on the spot.",
        "Has promised his cubs the northern lights back by bedtime.",
    },
}

hero {
    name = "Pebble", portrait = "010", skill = 10091, kind = column,
    weapons = { "hammer_01", "hammer_02", "hammer_03", "hammer_08", "hammer_12" },
    story = {
        "A penguin smith who forges in ice, because the fire kept melting the shop.",
        "Cannot fly, but has made a good many other things do so.",
        "Taps each monster once to find the weak spot, and once more.",
        "Every weapon in the team bears her tiny footprint.",
        "Has made a new stand for the quill. This one has a lock.",
    },
}

hero {
    name = "Marlow", portrait = "011", skill = 10086, kind = row,
    weapons = { "hammer_04", "hammer_05", "hammer_06", "hammer_10", "hammer_11" },
    story = {
        "A walrus captain whose ship ran aground on a cloud when the lights went out.",
        "Has weathered forty storms, and sixty by the end of the story.",
        "Steers by his whiskers and has never been more than one island wrong.",
        "Calls everyone 'shipmate', including the dragon.",
        "One last voyage, he says. He said so the last nine times.",
    },
}

hero {
    name = "Leon", portrait = "002", skill = 10051, kind = column,
    weapons = { "axe_02", "axe_04", "axe_06", "axe_08", "axe_11" },
    story = {
        "A lion cub who will be king one day and is practising now.",
        "His roar is coming along. It already startles butterflies.",
        "Found three new hairs in his mane and held a parade.",
        "Was frightened once, went on anyway, and learned what that is called.",
        "The crown still slips over his eyes, but nobody laughs any more.",
    },
}

hero {
    name = "Mella", portrait = "004", skill = 10041, kind = conversion,
    weapons = { "staff_03", "staff_09", "staff_10", "staff_07", "staff_06" },
    story = {
        "A bee priestess who tends the last flowers that still remember the sun.",
        "Her blessings are sweet and rather hard to wash out.",
        "Gives directions by dancing, so the team is often late but cheerful.",
        "Forgives everyone. Stings first, but forgives.",
        "The quill's golden ink was always her honey. She has a fresh jar ready.",
    },
}

hero {
    name = "Sunny", portrait = "005", skill = 10046, kind = row,
    weapons = { "bow_02", "bow_03", "bow_06", "bow_09", "bow_11" },
    story = {
        "A canary ranger who sings up the dawn, and is tired of it not coming.",
        "Scouts so high that she waves to the stars on the way.",
        "Fletches her arrows with her own feathers and never wastes one.",
        "The quill came from her great-grandmother's wing. This is a family matter.",
        "She has saved her best song for the morning the light returns.",
    },
}

return rows
