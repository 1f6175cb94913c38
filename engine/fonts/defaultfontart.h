#pragma once

#include <string_view>

// Picture sources of the built-in fonts, one file each in this folder.
std::string_view Lumivaria5x5Art();
std::string_view Lumivaria6x5Art();
std::string_view Lumivaria6x6Art();
std::string_view Lumivaria8x4Art();
std::string_view Lumivaria8x5Art();
std::string_view Lumivaria8x6Art();
std::string_view Lumivaria8x7Art();
std::string_view Lumivaria11x6Art();
std::string_view Lumivaria11x8Art();
std::string_view Lumivaria13x7Art();
std::string_view Lumivaria13x8Art();
std::string_view Lumivaria13x9Art();
std::string_view Lumivaria16x7Art();

// The glyphs each font gained beyond its first table, written after it.
std::string_view Lumivaria5x5RepertoireArt();
std::string_view Lumivaria6x5RepertoireArt();
std::string_view Lumivaria6x6RepertoireArt();
std::string_view Lumivaria8x4RepertoireArt();
std::string_view Lumivaria8x5RepertoireArt();
std::string_view Lumivaria8x6RepertoireArt();
std::string_view Lumivaria8x7RepertoireArt();
std::string_view Lumivaria11x6RepertoireArt();
std::string_view Lumivaria11x8RepertoireArt();
std::string_view Lumivaria13x7RepertoireArt();
std::string_view Lumivaria13x8RepertoireArt();
std::string_view Lumivaria13x9RepertoireArt();
std::string_view Lumivaria16x7RepertoireArt();
