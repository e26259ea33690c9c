#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TextRun.h"
#include "engine/ui/TextStyle.h"

namespace engine {

// Splits a label with markup into styled runs for the renderer. Understood tags:
// <b>…</b>, <i>…</i>, <size=N>…</size> (N a positive whole number) and
// <color=#RRGGBB>, <color=#RRGGBBAA> or <color=NAME> (common colour names such as
// red, yellow, orange) closed by </color>; tag names, colour names and hex digits
// ignore case, and a value may be quoted. Tags nest and close innermost first.
//
// Markup a designer got wrong stays visible instead of vanishing: an unknown or
// malformed tag, a closing tag that does not close the innermost open tag, and an
// opening tag never closed are all kept as literal text. Adjacent runs of the same
// style are merged; empty runs are not produced.
std::vector<TextRun> parseRichText(std::string_view text, const TextStyle& base);

// The text a reader sees: the runs' text joined.
std::string plainText(const std::vector<TextRun>& runs);

}  // namespace engine
