-- By goods id: `price` diamonds buy `num`. The shop's tool tab lists the rows of type 2.
return {
    [63] = { price = 1, num = 1, des = "Rainbow Ball", icon = "battle/map_element_061" },
    [64] = { price = 100, num = 1, des = "Eliminate", icon = "battle/map_element_064", type = 2, order = 2 },
    [65] = { price = 50, num = 2, des = "Brush", icon = "battle/map_element_066", type = 2, order = 1 },
    [66] = { price = 150, num = 1, des = "Bomb", icon = "battle/map_element_068", type = 2, order = 3 },
    [67] = { price = 10, num = 1, des = "HP Potion (Small)", icon = "ui/icon_physicalyaoshui01", type = 2, order = 4 },
    [68] = { price = 50, num = 1, des = "HP Potion (Medium)", icon = "ui/icon_physicalyaoshui02", type = 2, order = 5 },
    [69] = { price = 100, num = 1, des = "HP Potion (Large)", icon = "ui/icon_physicalyaoshui03", type = 2, order = 6 },
    [124] = { price = 100, num = 1, des = "Resurrection", icon = "map_element_068" },
}
