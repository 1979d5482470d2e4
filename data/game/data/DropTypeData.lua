-- The prize group and the price of keys for the levels from `a` up to, but without, `b`.
return {
    [1013] = { point = { a = 1001, b = 1003 }, scopeType = 6, diamond = 100 },
    [1001] = { point = { a = 1003, b = 1006 }, scopeType = 1, diamond = 100 },
    [1002] = { point = { a = 1006, b = 1015 }, scopeType = 2, diamond = 100 },
    [1003] = { point = { a = 1015, b = 1016 }, scopeType = 7, diamond = 100 },
    [1004] = { point = { a = 1016, b = 1021 }, scopeType = 2, diamond = 100 },
    [1005] = { point = { a = 1021, b = 1031 }, scopeType = 3, diamond = 100 },
    [1006] = { point = { a = 1031, b = 1041 }, scopeType = 4, diamond = 100 },
    [1007] = { point = { a = 1041, b = 1051 }, scopeType = 4, diamond = 100 },
    [1008] = { point = { a = 1051, b = 1061 }, scopeType = 4, diamond = 100 },
    [1009] = { point = { a = 1061, b = 1071 }, scopeType = 5, diamond = 100 },
    [1010] = { point = { a = 1071, b = 1081 }, scopeType = 5, diamond = 100 },
    [1011] = { point = { a = 1081, b = 1091 }, scopeType = 5, diamond = 100 },
    [1012] = { point = { a = 1091, b = 1101 }, scopeType = 5, diamond = 100 },
}
