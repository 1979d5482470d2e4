-- The sign-in reward of each day: `num` of the goods `type`.
return {
    [1] = { day = 1, type = 114, num = 1000 },
    [2] = { day = 2, type = 117, num = 100 },
    [3] = { day = 3, type = 6, num = 100 },
    [4] = { day = 4, type = 114, num = 2000 },
    [5] = { day = 5, type = 117, num = 200 },
    [6] = { day = 6, type = 114, num = 3000 },
    [7] = { day = 7, type = 6, num = 250 },
}
