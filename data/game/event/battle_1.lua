-- Level 2: long lines, and what a hero adds to them.
return {
    { 3, 1002, 16, 1 },                                      -- a replay skips to the end
    { 6, 1002 },                                             -- wait until level 2 is chosen
    { 5, "Longer lines hit\nthe monster harder!", 0, 8, 90, -100, 400, 0 },
    { 11, "scene_1002+Node_16", 490, 215, 5, 100, 170, -2 }, -- the first guided line
    { 8 },                                                   -- wait for a line
    { 9, 1 },                                                -- hide the mask
    { 9, 0 },                                                -- hide the hint
    { 1, 3 },                                                -- let the pieces fall
    { 11, "scene_1002+Node_16", 490, 215, 5, 100, 170, -2 }, -- the second one
    { 15, -2, 10 },                                          -- wait for a touch on the board
    { 5, "Heroes boost their colour.\nThis one loves red!", 0, 8, 90, -100, 400, 0 },
    { 14, "scene_1002+Node_17", 155, 155 },                  -- the hero
    { 8 },                                                   -- wait for a line
    { 9, 1 },                                                -- hide the mask
    { 9, 0 },                                                -- hide the hint
    { 5, "You've got it! Now defeat the monsters.", 5, 8, 90, 125, 400, 0 },
    { 2, 1 },                                                -- save and end
}
