-- The build flags. A copy at src/sdk/DPayCenter.lua in the writable folder changes the flags it names.
return {
    platform = "qorv",
    isIosPrice = false,
    isOpenUmeng = false,
    isFriends = false,
    isSign = false,
    app_name = "appname",
}
