import "."

Label { wrap: true }
