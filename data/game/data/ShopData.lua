-- The packs of each build channel, found by `platform` and `productId`.
return {
    -- Diamond packs
    [1] = { platform = "qorv", productId = 250, type = 1, num = 250, order = 1, icon = "battle/icon_diamonds_01_01.png",
            des = "get 250 Diamond", goods = { { id = 6, num = 250 } } },
    [2] = { platform = "qorv", productId = 750, type = 1, num = 750, order = 2, icon = "ui/icon_003.png",
            des = "get 750 Diamond", goods = { { id = 6, num = 750 } } },
    [3] = { platform = "qorv", productId = 1800, type = 1, num = 1800, order = 3, icon = "battle/icon_lvup_element_01_06.png",
            des = "get 1800 Diamond", goods = { { id = 6, num = 1800 } } },
    [4] = { platform = "qorv", productId = 4500, type = 1, num = 4500, order = 4, icon = "ui/icon_001.png",
            des = "get 4500 Diamond", goods = { { id = 6, num = 4500 } } },
    [5] = { platform = "qorv", productId = 10000, type = 1, num = 10000, order = 5, icon = "ui/icon_002.png",
            des = "get 10000 Diamond", goods = { { id = 6, num = 10000 } } },

    -- Full stamina; extra moves
    [6] = { platform = "qorv", productId = 5, type = 2, num = 0, icon = "pay_5",
            des = "Full charge power", goods = { { id = 6, num = 255 } } },
    [7] = { platform = "qorv", productId = 6, type = 3, num = 5, icon = "pay_6",
            des = "Use the resurrection stone to add your 5 steps when you failed", goods = { { id = 6, num = 256 } } },

    -- Gifts. The tip of a grant puts `des` straight after "Congratulations, you get", hence the blank.
    [8] = { platform = "qorv", productId = 300, type = 4, title = "Star Gift",
            des = " 100 diamonds, 3 keys and 1000 yellow runes",
            goods = { { id = 6, num = 100 }, { id = 7, num = 3 }, { id = 114, num = 1000 } } },
    [9] = { platform = "qorv", productId = 305, type = 4, title = "Tool Pack",
            des = " 3 brushes, 2 color brushes and 1 bomb",
            goods = { { id = 65, num = 3 }, { id = 64, num = 2 }, { id = 66, num = 1 } } },
    [10] = { platform = "qorv", productId = 1008, type = 4, title = "Welcome Gift",
             des = "A warm welcome to the floating islands!" },

    -- Services
    [11] = { platform = "qorv", productId = 301, type = 5, title = "Unlock", des = "Opens the gate at once" },
    [12] = { platform = "qorv", productId = 302, type = 5, title = "Claim All", des = "The whole week's rewards" },
    [13] = { platform = "qorv", productId = 303, type = 5, title = "Open All", des = "Opens every chest" },
    [14] = { platform = "qorv", productId = 304, type = 5, title = "Quick Upgrade", des = "Raises a hero at once" },
}
