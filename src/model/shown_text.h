#pragma once

// Marks a fixed text of the core that the window shows: the core keeps its English, and
// the window looks the text up under `context` in the catalogue of its language
// (app::ui::ShownText). The catalogue tools read the mark; the compiler sees the text.
#define QUORVEL_SHOWN_TEXT(context, text) text
