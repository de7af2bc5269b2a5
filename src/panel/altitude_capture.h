#pragma once
// The autopilot's altitude-capture tests, made by the autopilot console and
// the altitude selector display: whether the altimeter of the side the
// autopilot uses reads within 25 ft (inclusive) of an altitude.

// Within 25 ft of the altitude the autopilot holds.
bool within_25_ft_of_use();
// Within 25 ft of the altitude dialled on the selector.
bool within_25_ft_of_dial();
