-- The way to the heroes, after level 3.
return {
    { 3, 1003, 1, -1 },                                          -- not before level 3 is passed
    { 5, "Your heroes can grow\nstronger. Let's visit them!", 0, 2, -160, 230, 400, 0 },
    { 11, "node_rigth_base+Button_1", 120, 130, 0, 60, 175, 0 }, -- the heroes button
    { 2, 1 },                                                    -- save and end
}
