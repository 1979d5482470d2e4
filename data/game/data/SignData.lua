-- The sign-in reward of each day: `num` of the goods `type`.
return {
    [1] = { type = 114, num = 1000 },
    [2] = { type = 117, num = 100 },
    [3] = { type = 6, num = 100 },
    [4] = { type = 114, num = 2000 },
    [5] = { type = 117, num = 200 },
    [6] = { type = 114, num = 3000 },
    [7] = { type = 6, num = 250 },
}
