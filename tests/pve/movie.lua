-- A cleared chapter offers its movies; watching opens them, and their reward is collected once.
login()
navigate(NAV.Pve)
tap("onTouchArrow")
tap{"onTouchArrow", index = 3}
equal(text("m_ChapterName"), "Hearthwood")
assert(not shows("m_pIsReceived"), "the movie reward waits")
tap("movieBtnClickCallBack")
waitFor("WatchMoviePopup")
equal(text{"m_pName", index = 1}, "Hearthwood: The Dark Beacon")
tap{"playMvClickCallBack", index = 1}
equal(device().links[#device().links], "http://127.0.0.1:8642/movies/1-1.html")

drag(320, 250, 320, 750)
drag(320, 250, 320, 750)
wait(1)
tap("RewardCallBack")
equal(lastRequest("Explore_getVideoAward").cid, 1)
assert(shows("m_pIsReceived") and not shows("RewardCallBack"), "the reward is collected")
require("awards").take()
tap("closeCallBack")
assert(not shows("WatchMoviePopup"))
assert(shows("m_pIsReceived"), "the stage list knows it too")
