-- Level 6: the bomb tool.
return {
    { 3, 1006, 11, 1 },                                    -- a replay skips to the end
    { 6, 1006 },                                           -- wait until level 6 is chosen
    { 5, "A bomb blasts lots of pieces at once.\nTap it!", 0, 1, 0, 200, 400, 0 },
    { 11, "scene_1002+Node_20", 130, 64, 0, 70, 120, -2 }, -- the bomb
    { 16, -2, 5 },                                         -- wait until the tool is selected
    { 9, 1 },                                              -- hide the mask
    { 5, "Drop it here to\nclear all the pieces around it!", 0, 8, 0, -120, 400, 0 },
    { 11, "scene_1002+Node_21", 86, 78, 0, 48, 132, -2 },  -- the middle of the board
    { 17, 2, 9 },                                          -- wait for its use; back to step 3 if it is put away
    { 9, 1 },                                              -- hide the mask
    { 5, "Boom! The rest is\nup to you. See you after the battle!", 5, 8, 90, 125, 400, 0 },
    { 2, 1 },                                              -- save and end
}
