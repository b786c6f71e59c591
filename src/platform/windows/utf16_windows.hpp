// UTF-8, the encoding of every path inside the game on both systems, to and from
// the UTF-16 that Windows' wide-character calls take: accented folder names and
// \\server\share paths reach the system whole, never through the ANSI code page.
#pragma once

#include <string>
#include <string_view>

// Empty for empty text; bytes that are not UTF-8 become U+FFFD.
std::wstring Fn_Utf16(std::string_view utf8);
std::string Fn_Utf8(std::wstring_view utf16);

// The system's words for an error code (GetLastError), in the system's language.
std::string Fn_RaisonSysteme(unsigned long erreur);
