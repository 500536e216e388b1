#pragma once

#include "Fyrasprak.h"

#include <QString>
#include <span>

// The name a screen reader says for a control whose own text says nothing (a search field, "+",
// "%", "--->", a list, grid or chart that no label names), in the four languages. fonster is the window's object name; an empty one means
// the control of that name in any window (the meal grid and the search part are in the cookbook too).
struct TTillgangligtNamn {
    const char* fonster;
    const char* kontroll;
    TFyraSprak namn;
};

std::span<const TTillgangligtNamn> TillgangligaNamn();
