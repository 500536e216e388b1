#pragma once

// Where an action leaves the keyboard focus in the main window.
enum class Fokus { Sokruta, Livslista, Grid };
