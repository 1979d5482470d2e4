-- The skills. `power` is the square of the reach in cells, `condition` the pieces that charge it,
-- `attack` the damage factor of its piece `wigetID`.
local conversion = { type = 2, attack = 1, condition = { 12, 14, 16, 18, 20 }, power = { 3, 4, 8, 9, 15 } }
local row        = { type = 3, attack = 6, condition = { 16, 16, 18, 18, 20 }, power = { 4, 9, 16, 25, 36 } }
local column     = { type = 4, attack = 6, condition = { 16, 16, 18, 18, 20 }, power = { 4, 9, 16, 25, 36 } }
local area       = { type = 1, attack = 5, condition = { 16, 16, 18, 18, 20 }, power = { 1, 2, 4, 5, 9 } }

-- The powder keg and the tools
local skills = {
    [20000] = { wigetID = 29, type = 1, power = 100, condition = 0, attack = 5 },
    [20001] = { wigetID = 63, type = 5, power = 1, condition = 0, attack = 1 },
    [20002] = { wigetID = 64, type = 6, power = 1, condition = 0, attack = 1 },
    [20003] = { wigetID = 65, type = 7, power = 1, condition = 0, attack = 1 },
}

-- A hero's skill has five ranks, under five ids in a row.
local function ranks(firstId, wigetID, kind)
    for rank = 1, 5 do
        skills[firstId + rank - 1] = { wigetID = wigetID, type = kind.type, power = kind.power[rank],
                                       condition = kind.condition[rank], attack = kind.attack }
    end
end

-- Purple
ranks(10001, 41, conversion)
ranks(10006, 43, row)
ranks(10011, 42, column)
ranks(10016, 44, area)

-- Green
ranks(10021, 57, conversion)
ranks(10026, 59, row)
ranks(10031, 58, column)
ranks(10036, 60, area)

-- Yellow
ranks(10041, 53, conversion)
ranks(10046, 55, row)
ranks(10051, 54, column)
ranks(10056, 56, area)

-- Red
ranks(10061, 45, conversion)
ranks(10066, 47, row)
ranks(10071, 46, column)
ranks(10076, 48, area)

-- Blue
ranks(10081, 49, conversion)
ranks(10086, 51, row)
ranks(10091, 50, column)
ranks(10096, 52, area)

return skills
