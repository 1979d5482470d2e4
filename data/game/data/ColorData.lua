-- Colours, as red, green, blue and opacity.
return {
    -- The monster's health label, by the damage multiplier of the line being drawn.
    hpColor = {
        { multiplier = 1, color = { 255, 255, 255, 255 } },
        { multiplier = 1.2, color = { 123, 241, 17, 255 } },
        { multiplier = 1.5, color = { 21, 107, 244, 255 } },
        { multiplier = 2, color = { 241, 119, 31, 255 } },
    },
    -- The pages of the heroes screen, by hero type.
    BgColor2 = {
        { 255, 115, 235, 255 },
        { 251, 157, 138, 255 },
        { 160, 251, 138, 255 },
        { 90, 170, 255, 255 },
        { 251, 218, 55, 255 },
    },
    -- The number of a level that is not yet open.
    chapterColor = { 80, 80, 80, 0 },
}
