-- Level 5: the colour brush.
return {
    { 3, 1005, 11, 1 },                                    -- a replay skips to the end
    { 6, 1005 },                                           -- wait until level 5 is chosen
    { 5, "This tool clears every piece of one colour. Tap it!", 0, 8, 90, -400, 400, 0 },
    { 11, "scene_1001+Node_24", 130, 60, 0, 65, 110, -2 }, -- the colour brush
    { 16, -2, 5 },                                         -- wait until the tool is selected
    { 9, 1 },                                              -- hide the mask
    { 5, "Tap a blue piece, and all the blue ones go!", 0, 8, 90, -210, 400, 0 },
    { 11, "scene_1001+Node_25", 100, 80, 0, 50, 145, -2 },  -- a blue piece
    { 17, 2, 9 },                                          -- wait for its use; back to step 3 if it is put away
    { 9, 1 },                                              -- hide the mask
    { 5, "Brilliant! I have one more trick for you in the next level.", 5, 8, 90, 125, 400, 0 },
    { 2, 1 },                                              -- save and end
}
