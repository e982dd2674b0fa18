// The board editor.
#pragma once

// The Editing state: runs the editor loop until a command leaves it.
void enterEditor();
