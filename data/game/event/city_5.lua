-- The star exchange, after level 4.
return {
    { 3, 1004, 1, -2 },                                          -- wait until level 4 is passed
    { 5, "The stars you win earn\nrewards. Take a look!", 0, 3, -310, -100, 400, 0 },
    { 11, "node_menu1_base+Button_4", 125, 140, 1, 65, -55, 0 }, -- the star exchange button
    { 9, 0 },                                                    -- hide the hint
    { 9, 1 },                                                    -- hide the mask
    { 10, "StarExDialog" },                                      -- wait for the dialog
    { 7, "Button_ok", 220, 100, 1, 110, -60, -1 },               -- the button that exchanges
    { 2, 0 },                                                    -- save and start the next script
}
