#pragma once

// The caption of the password prompts. It names no password: the default one is a word every
// installation starts with, and a caption that spelled it out would hand it to anyone at the prompt.
inline constexpr const char* LOSENORDSRUBRIK = "Ange lösenord";
