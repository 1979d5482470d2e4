-- Level 4: sludge and the brush.
return {
    { 3, 1004, 13, 1 },                                   -- a replay skips to the end
    { 6, 1004 },                                          -- wait until level 4 is chosen
    { 5, "Sludge keeps a piece out\nof lines. Tap to go on.", 0, 8, 90, -95, 400, 0 },
    { 11, "scene_1004+Node_7", 90, 70, 5, 0, 0, -1 },     -- the covered piece
    { 5, "The brush sweeps away\nany obstacle. Tap it!", 0, 1, 90, 180, 400, 0 },
    { 11, "scene_1004+Node_8", 150, 60, 0, 75, 105, -2 }, -- the brush
    { 16, -2, 7 },                                        -- wait until the tool is selected
    { 9, 1 },                                             -- hide the mask
    { 5, "Now tap the sludge to brush it off.", 0, 8, 70, -60, 400, 0 },
    { 11, "scene_1004+Node_7", 90, 72, 0, 45, 132, -2 },  -- the covered piece
    { 17, 4, 11 },                                        -- wait for its use; back to step 5 if it is put away
    { 9, 1 },                                             -- hide the mask
    { 5, "Spotless! That piece is free again.", 5, 8, 90, 125, 400, 0 },
    { 2, 1 },                                             -- save and end
}
