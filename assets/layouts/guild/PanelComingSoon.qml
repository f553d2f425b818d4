import kit

// A tab of the guild whose panel is still to come.
Item {
    anchors.fill: parent

    Body { key: "GUILD.TAB_COMING_SOON"; anchors.centerIn: parent; width: parent.width }
}
