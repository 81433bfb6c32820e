#pragma once
// Everything the game registers before its first scene loads: the scenes by build index and
// name, the object templates the entity pool makes, and the sprites the scenes draw.
void RegisterGameContent();
