-- A tour that stops early, whatever the trial closes: its last step needs a button that no screen has.
login()
navigate(NAV.Guild)
tap("no such button")
