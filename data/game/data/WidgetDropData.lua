-- What removing the goods `widgetID` pays in the levels whose `widgetDrop` is `tollgate`.
return {
    [10001] = { tollgate = 100001, widgetID = 111, rewards = { { id = 114, count = 15 } } },
    [10002] = { tollgate = 100001, widgetID = 6, rewards = { { id = 6, count = 1 } } },
    [10003] = { tollgate = 100001, widgetID = 7, rewards = { { id = 7, count = 1 } } },
    [10004] = { tollgate = 100001, widgetID = 33, rewards = { { id = 114, count = 1 } } },
    [10005] = { tollgate = 100001, widgetID = 36, rewards = { { id = 114, count = 3 } } },
    [10006] = { tollgate = 100001, widgetID = 35, rewards = { { id = 114, count = 1 } } },

    [10007] = { tollgate = 100002, widgetID = 111, rewards = { { id = 114, count = 50 } } },
    [10008] = { tollgate = 100002, widgetID = 6, rewards = { { id = 6, count = 1 } } },
    [10009] = { tollgate = 100002, widgetID = 7, rewards = { { id = 7, count = 1 } } },
    [10010] = { tollgate = 100002, widgetID = 33, rewards = { { id = 114, count = 2 } } },
    [10011] = { tollgate = 100002, widgetID = 36, rewards = { { id = 114, count = 3 } } },
    [10012] = { tollgate = 100002, widgetID = 35, rewards = { { id = 114, count = 2 } } },

    [10013] = { tollgate = 100003, widgetID = 111, rewards = { { id = 114, count = 75 } } },
    [10014] = { tollgate = 100003, widgetID = 6, rewards = { { id = 6, count = 1 } } },
    [10015] = { tollgate = 100003, widgetID = 7, rewards = { { id = 7, count = 1 } } },
    [10016] = { tollgate = 100003, widgetID = 33, rewards = { { id = 114, count = 2 } } },
    [10017] = { tollgate = 100003, widgetID = 36, rewards = { { id = 114, count = 3 } } },
    [10018] = { tollgate = 100003, widgetID = 35, rewards = { { id = 114, count = 2 } } },
}
