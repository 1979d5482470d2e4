-- The pieces that enter the board. A level's `generate` names a set.
local rows, nextId = {}, 100001

local function piece(type, widgetID, probability, minCondition, maxCondition)
    rows[nextId] = { type = type, widgetID = widgetID, probability = probability,
                     minCondition = minCondition or 0, maxCondition = maxCondition or 0 }
    nextId = nextId + 1
end

-- The weights of the goods 1 to 7. At most one diamond and one key lie on the board at a time.
local function set(type, weights)
    for widgetID = 1, #weights do
        piece(type, widgetID, weights[widgetID], 0, widgetID > 5 and 1 or 0)
    end
end

--         purple red green blue yellow diamond key
set(10001, {   0, 500, 500, 500, 500, 120,  5 })
set(10002, { 500,   0, 500, 500, 500,  80, 10 })
set(10003, { 500, 500,   0, 500, 500,  80,  5 })
set(10004, { 500, 500, 500,   0, 500,  80,  5 })
set(10005, { 500, 500, 500, 500,   0,  80,  5 })
set(10006, { 500, 500, 500, 500, 500,  80,  5 })

-- Three colours make long lines, even on a cramped board. These hold no keys, so that the first chests
-- hold the first heroes.
set(10007, {   0, 500, 500,   0, 500 })
set(10008, {   0, 500,   0, 500, 500 })
set(10009, { 500,   0, 500,   0, 500 })
set(10012, {   0, 500, 500, 500,   0 })

-- A diamond rush: two always lie on the board.
set(10010, { 500,   0, 500, 500, 500 })
piece(10010, 6, 0, 2)

return rows
