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

-- Heroes stand in the order of their groups, three to a colour. Skill and weapon step up a rank at
-- the levels 5, 10, 15 and 20; every level tells one more line of the story.
local function hero(of)
    local type, sort = count // 3 + 1, count % 3 + 1
    local slot, voice = slots[sort], "VOICE_HERO_" .. of.portrait
    for level = 1, 20 do
        local id, rank, cost = 1000 + 20 * count + level, level // 5 + 1, costs[level]
        rows[id] = {
            roleID = id, name = of.name, type = type, sort = sort, grop = 10001 + count, level = level,
            attack = slot.attack + slot.growth * (level - 1), buyPet = slot.buyPet, tollgate = 1,
            skill = of.skill + rank - 1, skilldetail = of.kind(rank, colours[type]), detail = of.story[level],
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
        "Says 'shh' to monsters. It works more often than you would think.",
        "Carries a spare rib, for marking his page.",
        "Has read every book on adventure and finds the real thing poorly indexed.",
        "He wrote the catalogue with the magic quill. He would like it back by Tuesday.",
        "Files each beaten jelly under J, and each boar under Nuisance.",
        "Lost his head in an argument once. It was found behind the atlases.",
        "Does not sleep, so he takes the night watch and reads the maps for typos.",
        "His best spell was found in a margin, in his own handwriting.",
        "Feels the cold in his bones, having nothing else to feel it in.",
        "Pip has borrowed his left hand again. It is two days overdue.",
        "Reads to the team at bedtime, and does all the voices but the dragon's.",
        "Dogs adore him. He wishes they would do it from further away.",
        "Was seen smiling, although with him it is hard to be sure.",
        "Has begun to enjoy the fresh air, though he will deny it.",
        "Dog-eared a page in the heat of battle and has not forgiven himself.",
        "Has started a book of his own. Chapter one is called 'My Friends'.",
        "Has no heart, he says, and cannot explain what keeps aching.",
        "Thinks the dragon may only want something to read.",
        "The dragon's fine now stands at nine million diamonds. Lich has brought the receipt.",
    },
}

hero {
    name = "Hazel", portrait = "003", skill = 10016, kind = area,
    weapons = { "staff_06", "staff_07", "staff_08", "staff_09", "staff_10" },
    story = {
        "An owl witch who saw the theft, because she was the only one awake.",
        "Told everyone at once. Everyone said 'who?', which she thought was her line.",
        "Owns a fine broom, and uses it for sweeping.",
        "Is not a morning person, nor an afternoon one.",
        "Brews her spells by moonlight and her tea much stronger.",
        "Turned a turnip into a different turnip. It is a start.",
        "Her cauldron does potions on weekdays and soup on Sundays.",
        "Blinks once an hour, so as not to miss anything.",
        "Is thought very wise, mostly because she dozes with her eyes open.",
        "Can look behind her without turning round. Nobody cheats at cards twice.",
        "Knits in battle. The scarf is now longer than the quest.",
        "Keeps moonbeams in a jam jar, for when the little ones cannot sleep.",
        "Has a curse for every occasion, but usually a look is enough.",
        "Argues with Lich about spelling. They mean different things by it.",
        "Her hat holds eleven charms, two maps and a very calm mouse.",
        "The mouse has been promoted to apprentice.",
        "Flies so softly that her own shadow gets a fright.",
        "Has counted the stars every night, and is sure they are coming back.",
        "Has packed an extra cup, in case the dragon takes tea.",
        "She read how this tale ends in the tea leaves, and has been smiling ever since.",
    },
}

hero {
    name = "Sir Vesper", portrait = "014", skill = 10006, kind = row,
    weapons = { "sword_02", "sword_06", "sword_08", "sword_10", "sword_12" },
    story = {
        "A bat knight, sworn to guard the night until the light comes home.",
        "His cape is his own wings, which saves on laundry.",
        "Polishes his armour by ear.",
        "Challenged his own echo to a duel. It was declared a draw.",
        "Took his oath upside down and holds that it counts double.",
        "Lives on fruit, and is tired of being asked.",
        "Writes poems to the moon and signs them 'An Admirer'.",
        "Once rescued a moth in distress, at some cost to his supper.",
        "His family motto is 'Hang On'.",
        "Hears a sword leave its sheath three islands away.",
        "Sleeps in his armour. On windy nights he chimes.",
        "Has never told a lie, so he is kept away from surprise parties.",
        "Sunny wakes as he goes to bed. They leave each other kind notes.",
        "Lent his sword to a foe who had forgotten one, and won with the sheath.",
        "Bows before every duel, even to turnips.",
        "Is teaching Leon to bow without losing the crown.",
        "Knows that winning back the day will put him out of work. Rides on.",
        "Has sent the dragon a challenge, with a choice of three evenings.",
        "Would like to see one sunrise, if somebody will hold the parasol.",
        "The darker the sky, the better he sees his duty.",
    },
}

hero {
    name = "Rowan", portrait = "008", skill = 10066, kind = row,
    weapons = { "bow_01", "bow_04", "bow_08", "bow_05", "bow_12" },
    story = {
        "A fox archer, and the first to answer the horn. She was already packed.",
        "Packed three bowstrings, one sandwich and no regrets.",
        "Sweeps away her tracks with her tail, then has to brush it for an hour.",
        "Says she never misses. Sometimes she just aims at something else.",
        "Found one scorched feather in the meadow and has followed the trail since.",
        "Can smell a monster a mile off. With the boar, two.",
        "Is called cunning, but mostly she just reads the signposts.",
        "Walks ahead of the team and comes back with blackberries for all.",
        "Names her arrows, and goes back for every one.",
        "Once split an acorn at a hundred paces, then apologised to the squirrel.",
        "The squirrel has forgiven her, and now sends news of the dragon.",
        "Was banned from the archery fair for making it dull.",
        "Can shoot round a corner, if the wind owes her a favour.",
        "Lends her tail to whoever is coldest that night.",
        "Keeps one arrow back. It has the dragon's name on it, neatly spelled.",
        "Used to travel alone. Cannot now remember why.",
        "Shot a hole in a rain cloud so that Cinder could dry off.",
        "Lost the trail for one whole minute, and still dreams about it.",
        "Has sharpened the last arrow, and hopes that she will not need it.",
        "They will write songs about her, once there is a quill to write them with.",
    },
}

hero {
    name = "Cinder", portrait = "012", skill = 10076, kind = area,
    weapons = { "staff_03", "staff_06", "staff_04", "staff_11", "staff_12" },
    story = {
        "A salamander mage who thinks the dragon gives fire a bad name.",
        "Hatched in a bread oven and still smells faintly of toast.",
        "Sneezes sparks. The team has learned to duck at 'ah'.",
        "Is on a fourth spell book. The others were made of paper.",
        "Was asked to leave the school of magic, or what was left of it.",
        "Is not allowed in Lich's library, or within sight of it.",
        "Takes a bath once a year, in lava, with a stone duck.",
        "Can toast a marshmallow at forty paces. Can rarely find it afterwards.",
        "Counts to ten when angry. The record so far is four.",
        "Lights the camp fire every night, usually on purpose.",
        "Willow asked for a little more distance, and was very nice about it.",
        "In the snow, suddenly has a great many close friends.",
        "Hatched a lost egg by hugging it all night. Tell no one.",
        "Wrote to the school to say sorry. The letter arrived only slightly singed.",
        "Has learned that a small flame in the right place beats a big one.",
        "Counted all the way to ten today, and then was not angry any more.",
        "Makes fireworks in the shape of everyone's favourite dinner.",
        "Keeps one ember from the family hearth, and has never let it go out.",
        "Has been asked back to the school. To teach. Outdoors.",
        "Going home to the volcano at last, with a few things to say.",
    },
}

hero {
    name = "Poppy", portrait = "013", skill = 10061, kind = conversion,
    weapons = { "staff_07", "staff_04", "staff_10", "staff_02", "staff_09" },
    story = {
        "A toadstool healer who sprang up overnight and has been busy ever since.",
        "Is four days old, and tells everyone to wrap up warm.",
        "Her spots are not catching. She is asked a lot.",
        "Gives a dewdrop to every patient who has been brave.",
        "Carries a cure for everything, and all of it tastes of moss.",
        "Is related to half the forest, underground.",
        "Prescribed Lich more sunshine and a good meal. She does not give up easily.",
        "Grows an inch whenever it drizzles, and has to let out her apron.",
        "Is the smallest in the team, and the only one that Bjorn is afraid of.",
        "Bandages the monsters too, once they have said sorry.",
        "Set a crow's wing on Monday and had to fight it again on Friday.",
        "Has invented a medicine that tastes of strawberries. Mossy ones.",
        "When she is cross she puffs spores, and everybody has a nice nap.",
        "Stayed up three nights with a snail that was feeling sluggish.",
        "In the rain, the whole team shelters under her cap.",
        "A fairy ring springs up wherever she sits down for lunch.",
        "Knows that the best things begin in the dark, and says so when it helps.",
        "The monsters have started to make appointments.",
        "Suspects that the dragon has a sore throat, and is bringing a large spoon.",
        "Wherever she has walked, the islands are turning green again.",
    },
}

hero {
    name = "Pip", portrait = "015", skill = 10031, kind = column,
    weapons = { "dagger_02", "dagger_06", "dagger_09", "dagger_11", "dagger_12" },
    story = {
        "A frog rogue, deeply offended that somebody else stole the quill first.",
        "Has been wanted in nine ponds since he was a tadpole.",
        "Moves without a sound, apart from the squelch.",
        "Wears a mask so that nobody will know he is a frog.",
        "Can leap from one island to the next. Usually lands on it.",
        "Was kissed by a princess once. Stayed a frog, and kept her earrings.",
        "Hides his loot under a lily pad marked 'Not Loot'.",
        "Croaks when he lies, which has held back his career.",
        "Picked Bramble's pocket. Will not be doing that again.",
        "Picks locks with his tongue and would rather not discuss the taste.",
        "Stole a monster's thunder and does not know where to keep it.",
        "Can stick to any wall, and to almost no plan.",
        "Has been slipping coins into pockets. Says it is only for practice.",
        "It felt rather good. He is hoping that it will wear off.",
        "Gave back a purse last week, just to see how it felt.",
        "Was left to guard the team's diamonds, and to his horror he did.",
        "Has drawn the dragon's den from memory. It is best not to ask.",
        "Could have hopped off long ago. Says that he is only here for the flies.",
        "His wanted poster now says 'Wanted, for dinner, by his friends'.",
        "Plans the greatest theft of his life: stealing the quill back.",
    },
}

hero {
    name = "Bramble", portrait = "006", skill = 10036, kind = area,
    weapons = { "dagger_01", "dagger_04", "dagger_07", "dagger_09", "dagger_10" },
    story = {
        "A hedgehog scout who knows every path, having rolled down most of them.",
        "Is always prepared, since everything he passes comes along with him.",
        "Has badges for tracking, for knots and for getting out of knots.",
        "His plan for danger is to become a ball. It has yet to fail.",
        "Pins his maps to his own back, where he cannot read them.",
        "Brings back an apple from every patrol, whether he means to or not.",
        "Looks both ways before crossing anything, even a room.",
        "Is not invited to parties with balloons.",
        "Was mistaken for a chestnut, and learned a lot about the enemy.",
        "Prickly before breakfast. Also after.",
        "Is putting off his winter sleep until the quest is over, and yawns bravely.",
        "Met the cactus monster. They had a surprising amount in common.",
        "Bjorn hugged him anyway. Neither has quite got over it.",
        "His short cuts are longer, but they are downhill.",
        "Has never left a friend behind, though some were simply stuck to him.",
        "Is soft underneath. This is a military secret.",
        "Knocked down ten jellies with one roll, and was asked to do it again.",
        "Somebody read him the map on his back. They were going the right way.",
        "Uncurled in the middle of a fright, because a friend was still outside.",
        "Offered one of his own quills to light the islands. It was worth a try.",
    },
}

hero {
    name = "Willow", portrait = "007", skill = 10021, kind = conversion,
    weapons = { "dagger_03", "dagger_06", "dagger_11", "dagger_08", "dagger_13" },
    story = {
        "A dryad who pulled up her roots when the first leaves turned grey.",
        "Is new to walking, and thinks that it may catch on.",
        "Does not weep. That is a cousin.",
        "Has lunch by standing in a puddle and facing south.",
        "Speaks slowly. The last sentence she finished began in spring.",
        "Will not tell her age, and nobody is rude enough to count the rings.",
        "Greets every tree by name, which makes forests slow going.",
        "Bursts into blossom when she is embarrassed.",
        "Has had a quiet word with Bjorn about the axe.",
        "Two finches live in her hair and consider themselves heroes too.",
        "The finches have had eggs. The team now fights in whispers.",
        "Dropped off on watch and woke with a swing tied to her arm.",
        "Her bark is worse than her bite, and a good deal thicker.",
        "Plants an acorn after every battle, so that something comes of it.",
        "She bends in every storm and has outlasted them all.",
        "Lets Cinder sit beside her now, with a bucket between them.",
        "Put out one green leaf this morning, and showed it to everyone.",
        "Has begun a new sentence. It seems to be going to be 'thank you'.",
        "Has picked a sunny hill for afterwards, with room for visitors.",
        "She remembers the tree where the quill's bird nested. She was that tree.",
    },
}

hero {
    name = "Bjorn", portrait = "001", skill = 10096, kind = area,
    weapons = { "axe_01", "axe_03", "axe_07", "axe_05", "axe_12" },
    story = {
        "A polar-bear viking who sailed off the edge of his island and kept going.",
        "Packed forty fish for the quest. That was lunch.",
        "The horns on his helmet are for hanging up wet socks.",
        "Is invisible in snow, except for the nose and the singing.",
        "Settles arguments with an axe, and everything else with a hug.",
        "Raided a village once, and stayed to mend the roof.",
        "His axe is called Please. His other paw is called Thank You.",
        "Finds the meadow too warm, the forest too warm and the snow about right.",
        "Breaks the ice with strangers by falling through it.",
        "His beard is just more bear, but nobody has told him.",
        "Carries whoever is tired, and sometimes whoever is merely near.",
        "Cries at sad stories, happy stories and some recipes.",
        "Arm-wrestled the yeti. They now exchange cards at midwinter.",
        "Writes home every night, in very large letters.",
        "Sings before battle. Several monsters have surrendered on the spot.",
        "Went berserk once, when somebody was unkind to Poppy.",
        "Wears a small wonky amulet, made by a small wonky cub.",
        "Is bearing the desert and the volcano by thinking hard about icicles.",
        "Has composed a saga in ninety verses. The dragon has been warned.",
        "Has promised his cubs the northern lights back by bedtime.",
    },
}

hero {
    name = "Pebble", portrait = "010", skill = 10091, kind = column,
    weapons = { "hammer_01", "hammer_02", "hammer_03", "hammer_08", "hammer_12" },
    story = {
        "A penguin smith who forges in ice, because the fire kept melting the shop.",
        "Comes to work in evening dress, having no other.",
        "Her swords are guaranteed for life, or until spring.",
        "Charges into battle on her tummy. It is quicker.",
        "Cannot fly, but has made a good many other things do so.",
        "Measures twice, hammers once and waddles off without looking back.",
        "Takes her pay in herring and gives change in sprats.",
        "Thinks most problems are nails, and so far she has been right.",
        "Built herself a pair of wings. They make an excellent shelf.",
        "Taps each monster once to find the weak spot, and once more.",
        "Mended a monster's helmet in mid-fight, because the rattle annoyed her.",
        "Has taken on Cinder as a forge. They are both very careful.",
        "Gives a pebble to those she likes. The team's pockets are getting heavy.",
        "Can tell good steel by its ring, and bad fish by the same method.",
        "Every weapon in the team bears her tiny footprint.",
        "Took in Leon's crown by two sizes while he slept. It still slips.",
        "Made a snowflake by hand, just to prove that two can be alike.",
        "Was thrown across a gorge by Bjorn. Counts it as flying.",
        "Has heard that dragon scale cannot be dented, and is looking forward to it.",
        "Has made a new stand for the quill. This one has a lock.",
    },
}

hero {
    name = "Marlow", portrait = "011", skill = 10086, kind = row,
    weapons = { "hammer_04", "hammer_05", "hammer_06", "hammer_10", "hammer_11" },
    story = {
        "A walrus captain whose ship ran aground on a cloud when the lights went out.",
        "Did not abandon ship. He is merely ashore, a long way below it.",
        "Opens tins, letters and negotiations with his tusks.",
        "Gets landsick, and has to be rocked to sleep.",
        "Has weathered forty storms, and sixty by the end of the story.",
        "His parrot retired, so he repeats things himself. Repeats things himself.",
        "Once caught a fish so big that the story comes in two volumes.",
        "His hammer used to be the anchor, which may explain the ship.",
        "Keeps the log every day. Most entries say 'Still no sea'.",
        "Steers by his whiskers and has never been more than one island wrong.",
        "Can tie ninety knots and untie eleven.",
        "Calls the desert the finest beach he ever saw, and asks when the tide is due.",
        "Shares out the last biscuit fairly, and forgets to count himself.",
        "Knows a shanty for every job, including asking him to stop.",
        "Calls everyone 'shipmate', including the dragon.",
        "Has made Pebble first mate. She has made him a new ship, in a bottle.",
        "Is always last out of danger, and says that it is only his size.",
        "Misses the pole star more than he misses the ship.",
        "Has sailed with many crews, and tells the log that this one is the best.",
        "One last voyage, he says. He said so the last nine times.",
    },
}

hero {
    name = "Leon", portrait = "002", skill = 10051, kind = column,
    weapons = { "axe_02", "axe_04", "axe_06", "axe_08", "axe_11" },
    story = {
        "A lion cub who will be king one day and is practising now.",
        "Left a note at the palace: 'Gone to save kingdom. Back for tea.'",
        "Has passed a law against baths. It is not being enforced.",
        "Pounces on anything that moves, most often his own tail.",
        "His roar is coming along. It already startles butterflies.",
        "Knighted a beetle, who has served him loyally since.",
        "Is not afraid of the dark. He holds Hazel's wing in case she is.",
        "Takes royal naps, which are like other naps but with a fanfare.",
        "His axe is taller than he is. He plans to grow into it.",
        "Found three new hairs in his mane and held a parade.",
        "Asked Sir Vesper what kings do. Was surprised by how much is listening.",
        "Purrs when praised, and is trying to make it sound more stern.",
        "Gave his pudding to a hungry jelly. It may have been a relative.",
        "Said 'I was wrong' today. It came out bigger than his roar.",
        "Was frightened once, went on anyway, and learned what that is called.",
        "Roared, and a small rock fell over. There were witnesses.",
        "Knows the name of everyone he has met, and asks after their aunts.",
        "Has stopped saying 'my subjects' and started saying 'us'.",
        "Walks in front now when it is dangerous, and behind when there is cake.",
        "The crown still slips over his eyes, but nobody laughs any more.",
    },
}

hero {
    name = "Mella", portrait = "004", skill = 10041, kind = conversion,
    weapons = { "staff_03", "staff_09", "staff_10", "staff_07", "staff_06" },
    story = {
        "A bee priestess who tends the last flowers that still remember the sun.",
        "Has nine thousand sisters and remembers every birthday.",
        "Hums her prayers, since she cannot help it.",
        "Was told that she is too round to fly. She forgave them from above.",
        "Her blessings are sweet and rather hard to wash out.",
        "Rests on the seventh day, for nearly a minute.",
        "Believes that all things are connected, preferably in sixes.",
        "Visits Willow whenever she blossoms, and brings all the gossip.",
        "Makes her own candles, and leaves one burning at every camp.",
        "Gives directions by dancing, so the team is often late but cheerful.",
        "Has had to speak to Bjorn about the holy honey. Twice.",
        "Her sermons are short, and there is toast afterwards.",
        "Carries pollen from island to island, so that no flower feels alone.",
        "Was offered the queen's job, but prefers to work with the public.",
        "Forgives everyone. Stings first, but forgives.",
        "Danced the way to the volcano. It took two days and had a sad part.",
        "Found a daisy open in the snow, and stayed with it till morning.",
        "Prays for the dragon each night, with only a little buzzing.",
        "Says that one drop of sweetness is a life's work, and well worth it.",
        "The quill's golden ink was always her honey. She has a fresh jar ready.",
    },
}

hero {
    name = "Sunny", portrait = "005", skill = 10046, kind = row,
    weapons = { "bow_02", "bow_03", "bow_06", "bow_09", "bow_11" },
    story = {
        "A canary ranger who sings up the dawn, and is tired of it not coming.",
        "Gets up at five regardless, and so does everyone near her.",
        "Left her cage door open behind her, in case it wanted to leave too.",
        "Is hopeless at hiding, being the brightest thing for miles.",
        "Scouts so high that she waves to the stars on the way.",
        "Her bow has one string, and she can play eleven tunes on it.",
        "Always goes first into caves. It is a family tradition.",
        "Weighs less than her lunch.",
        "Puffs up to twice her size when angry, which is nearly the size of a pear.",
        "Fletches her arrows with her own feathers and never wastes one.",
        "Taught the crow to sing. It has not made him nicer, only louder.",
        "Whistles once for danger, twice for supper and all day for no reason.",
        "Has made friends with Leon, against the advice of both families.",
        "Lost her voice for a day. The team had never felt so much in the dark.",
        "The quill came from her great-grandmother's wing. This is a family matter.",
        "Hit a high note and a spider with the same breath.",
        "Flew above the clouds and saw a thin gold line. She is sure of it.",
        "Some flowers have started to open when she passes, just in case.",
        "Is teaching the whole team the chorus. Even Lich has a part.",
        "She has saved her best song for the morning the light returns.",
    },
}

return rows
