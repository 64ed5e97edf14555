#pragma once

// Registers the program's embedded resources (terms of use, help pages). A static
// library drops an object file nothing refers to, so the program calls this at start.
void VarkanInitResources();
