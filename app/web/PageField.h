#pragma once
// PageField: the field as it lies when the page is out of sight or left. Save writes it (with the
// held ball and the target step) to the store at once; Keep, when the page is left, also copies
// those three values into the page's local storage, since a browser drops the storage writes a
// page begins as it goes away (a reload right after a drop). LayBack, before the first scene,
// puts a kept copy into the store and drops it, so it is used once; one from a tab that does not
// own the game is never kept.
namespace PageField {

void Save();
void Keep();
void LayBack();
// The page is seen again and plays on: a kept copy would only be older than what it stores next.
void Forget();

}  // namespace PageField
