import kit

Outlined {
    property bool lacking: false

    hug: true
    color: lacking ? Theme.bad : Theme.cream
}
