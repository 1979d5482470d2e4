-- Level 6: the bomb tool.
return {
    { 3, 1006, 11, 1 },                                    -- a replay skips to the end
    { 6, 1006 },                                           -- wait until level 6 is chosen
    { 5, "A bomb blasts lots of\npieces at once. Tap it!", 0, 2, -190, 160, 400, 0 },
    { 11, "scene_1002+Node_20", 130, 60, 0, 65, 100, -2 }, -- the bomb
    { 16, -2, 5 },                                         -- wait until the tool is selected
    { 9, 1 },                                              -- hide the mask
    { 5, "Drop it here to\nclear all the pieces around it!", 0, 8, 90, -60, 400, 0 },
    { 11, "scene_1002+Node_21", 92, 76, 0, 46, 135, -2 },  -- the middle of the board
    { 17, 2, 9 },                                          -- wait for its use; back to step 3 if it is put away
    { 9, 1 },                                              -- hide the mask
    { 5, "Boom! Now it's up to you.\nSee you after the battle!", 5, 8, 90, 125, 400, 0 },
    { 2, 1 },                                              -- save and end
}
