-- The pages of the world map, each with its first and last level.
return {
    [1] = { scope = { a = 1001, b = 1009 } },
    [2] = { scope = { a = 1010, b = 1019 } },
    [3] = { scope = { a = 1020, b = 1026 } },
    [4] = { scope = { a = 1027, b = 1035 } },
    [5] = { scope = { a = 1036, b = 1044 } },
    [6] = { scope = { a = 1045, b = 1054 } },
    [7] = { scope = { a = 1055, b = 1061 } },
    [8] = { scope = { a = 1062, b = 1070 } },
    [9] = { scope = { a = 1071, b = 1079 } },
    [10] = { scope = { a = 1080, b = 1089 } },
    [11] = { scope = { a = 1090, b = 1096 } },
    [12] = { scope = { a = 1097, b = 1100 } },
}
