-- The daily sign-in, after level 2.
return {
    { 3, 1002, 1, -2 },                                          -- wait until level 2 is passed
    { 12, 2, 7 },                                                -- skip to the end if no sign-in is due
    { 5, "A new gift waits for you\nevery day. Come and see!", 0, 3, -300, 0, 400, 0 },
    { 11, "node_menu1_base+Button_1", 125, 140, 1, 65, -65, 0 }, -- the sign-in button
    { 9, 0 },                                                    -- hide the hint
    { 10, "SignDialog" },                                        -- wait for the dialog
    { 7, "Button_1", 230, 100, 0, 115, 145, 0 },                 -- the button that signs
    { 2, 0 },                                                    -- save and start the next script
}
