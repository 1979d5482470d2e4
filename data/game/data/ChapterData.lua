-- The chapters of the tale. Each one's `b` is the next one's `a`.
return {
    [1001] = { scope = { a = 1001, b = 1009 }, name = "The Stolen Quill" },
    [1002] = { scope = { a = 1009, b = 1017 }, name = "Clover Meadows" },
    [1003] = { scope = { a = 1017, b = 1025 }, name = "Edge of the Woods" },
    [1004] = { scope = { a = 1025, b = 1033 }, name = "Whisperwood" },
    [1005] = { scope = { a = 1033, b = 1041 }, name = "Roots and Riddles" },
    [1006] = { scope = { a = 1041, b = 1049 }, name = "The Amber Dunes" },
    [1007] = { scope = { a = 1049, b = 1057 }, name = "Mirage Road" },
    [1008] = { scope = { a = 1057, b = 1065 }, name = "Where the Sand Ends" },
    [1009] = { scope = { a = 1065, b = 1073 }, name = "Frostbell Peaks" },
    [1010] = { scope = { a = 1073, b = 1081 }, name = "The Long White Night" },
    [1011] = { scope = { a = 1081, b = 1089 }, name = "Ember Steps" },
    [1012] = { scope = { a = 1089, b = 1097 }, name = "The Smoking Crown" },
    [1013] = { scope = { a = 1097, b = 1100 }, name = "The Dragon's Desk" },
}
