-- Level 4: sludge and the brush.
return {
    { 3, 1004, 13, 1 },                                   -- a replay skips to the end
    { 6, 1004 },                                          -- wait until level 4 is chosen
    { 5, "A piece under sludge can't join a line.\nTap to go on.", 0, 8, 0, -130, 400, 0 },
    { 11, "scene_1004+Node_7", 86, 78, 5, 0, 0, -1 },     -- the covered piece
    { 5, "The brush sweeps away any obstacle.\nTap it!", 0, 1, 0, 200, 400, 0 },
    { 11, "scene_1004+Node_8", 130, 64, 0, 70, 120, -2 }, -- the brush
    { 16, -2, 7 },                                        -- wait until the tool is selected
    { 9, 1 },                                             -- hide the mask
    { 5, "Now tap the sludge to brush it off.", 0, 8, 0, -40, 400, 0 },
    { 11, "scene_1004+Node_7", 86, 78, 0, 48, 132, -2 },  -- the covered piece
    { 17, 4, 11 },                                        -- wait for its use; back to step 5 if it is put away
    { 9, 1 },                                             -- hide the mask
    { 5, "Spotless! That piece is free again.", 5, 8, 90, 125, 400, 0 },
    { 2, 1 },                                             -- save and end
}
