// Paths are UTF-8 inside the game on every system; the standard library's path
// object reads a plain string in the ANSI code page on Windows (an "é" would become
// two letters), so it is made from and read back as UTF-8 here, and only here.
#pragma once

#include <filesystem>
#include <string>

inline std::filesystem::path Fn_CheminFs(const std::string& utf8) {
    return std::filesystem::path(
        std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

inline std::string Fn_TexteChemin(const std::filesystem::path& chemin) {
    const std::u8string utf8 = chemin.u8string();
    return {reinterpret_cast<const char*>(utf8.data()), utf8.size()};
}
