-- Level 3: the heroes' skills.
return {
    { 3, 1003, 8, 1 },                                  -- a replay skips to the end
    { 6, 1003 },                                        -- wait until level 3 is chosen
    { 5, "Collected pieces charge\nyour heroes' skills. Try it!", 0, 8, 90, 125, 400, 0 },
    { 11, "scene_1003+Node_9", 150, 400, 5, 0, 0, -2 }, -- the guided line
    { 8 },                                              -- wait for a line
    { 9, 0 },                                           -- hide the hint
    { 9, 1 },                                           -- hide the mask
    { 5, "Well done! Put skill pieces in a line to set them off.", 5, 8, 90, 125, 400, 0 },
    { 2, 1 },                                           -- save and end
}
