/*
 * Refuses the page host and gives the caller the reason.
 */
#include "app/PageHost.h"

bool SetUpPageHost(std::string& error) {
    error = "--host js: the JavaScript host bridge exists only in the browser build";
    return false;
}
