#pragma once
// The host a page's JavaScript bridge answers (--host js): registered in the browser build, an
// error elsewhere.
#include <string>

bool SetUpPageHost(std::string& error);
