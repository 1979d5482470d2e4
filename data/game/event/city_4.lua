-- The way to the heroes, after level 3.
return {
    { 3, 1003, 1, -1 },                                          -- not before level 3 is passed
    { 5, "Your heroes can grow stronger. Let's pay them a visit!", 0, 2, -220, 260, 400, 0 },
    { 11, "node_rigth_base+Button_1", 116, 134, 0, 65, 185, 0 }, -- the heroes button
    { 9, 0 },                                                    -- hide the hint
    { 2, 1 },                                                    -- save and end
}
