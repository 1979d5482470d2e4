-- The farewell, once the star gift has been seen after level 6.
return {
    { 3, 1006, 1, -1 },            -- not before level 6 is passed
    { 10, "FristGiftDialogStar" }, -- wait for the dialog
    { 10, "" },                    -- wait until it has closed
    { 5, "That's all I can teach you.\nGood luck on your journey!", 5, 8, 50, 0, 400, 0 },
    { 2, 1 },                      -- save and end
}
