-- The first visit to the map.
return {
    { 3, 1001, 6, 1 },                           -- skip to the end if level 1 is passed
    { 4, 0 },                                    -- hide the map's own finger
    { 5, "Welcome, friend! Tap the\nfirst level to get ready.", 0, 8, 90, -240, 400, 112 },
    { 11, "newMapBtn1", 90, 95, 0, 45, 140, 0 }, -- the first level
    { 6, 1001 },                                 -- wait until level 1 is chosen
    { 9, 0 },                                    -- hide the hint
    { 2, 0 },                                    -- save and start the next script
}
