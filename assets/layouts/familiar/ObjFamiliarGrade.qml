import kit

Badge {
    property int tier: 1

    color: Theme.grades[tier]
    opacity: tier > 0 ? 1 : 0
}
