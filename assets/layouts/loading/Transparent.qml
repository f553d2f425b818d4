import "../kit"

Blocker {}
