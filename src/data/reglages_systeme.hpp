// The settings a system keeps for the whole computer, outside any file of ours: on
// Windows, the values of HKEY_LOCAL_MACHINE\SOFTWARE\Zapelo, which the MSI package
// writes from its command line (BILANS=...) and Group Policy can push; only an
// administrator may change them. Linux has none: its package has /etc/zapelo.
#pragma once

#include <map>
#include <string>

// Each value's name and text in UTF-8, as the system holds them; empty when it keeps
// none.
std::map<std::string, std::string> Fn_ReglagesDuSysteme();
