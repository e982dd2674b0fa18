// The editor's menu set as a constant table; only the Grid menu checks an
// item.
#include "editor/edit_menus.h"

#include "core/board.h"
#include "core/display_flags.h"
#include "editor/edit_commands.h"
#include "play/about_box.h"

namespace editor {

namespace {

// The Grid menu marks the grid of the board being edited.
MenuItemLook editItemLook(int m, int command) {
  MenuItemLook look;
  look.checked = m == EditMenu::Grid &&
                 command == (core::hexagonalGrid() ? EditCommand::Hex : EditCommand::Square);
  return look;
}

// One row an item, top to bottom.
constexpr MenuItem EditItems[] = {
    {"New", 'N', EditCommand::New},
    MenuSeparator,
    {"Open...", 'O', EditCommand::Open},
    MenuSeparator,
    {"Save", 'S', EditCommand::Save},
    {"Save As...", 'A', EditCommand::SaveAs},
    MenuSeparator,
    {"Play", 'P', EditCommand::Play},
    MenuSeparator,
    {"Cancel", 'C', EditCommand::Cancel},
    MenuSeparator,
    {"Exit", 'x', EditCommand::Exit},
};
constexpr MenuItem BoardItems[] = {
    {"Flip Horizontal", 'H', EditCommand::FlipHorizontal},
    {"Flip Vertical", 'V', EditCommand::FlipVertical},
    MenuSeparator,
    {"Move Left", 'L', EditCommand::MoveLeft},
    {"Move Right", 'R', EditCommand::MoveRight},
    {"Move Up", 'U', EditCommand::MoveUp},
    {"Move Down ", 'D', EditCommand::MoveDown},  // the trailing space is the game's
};
constexpr MenuItem GridItems[] = {
    {"Hex", 'H', EditCommand::Hex},
    {"Square", 'S', EditCommand::Square},
};
constexpr MenuItem HelpItems[] = {
    {"Help", 'H', EditCommand::Help},
};

}  // namespace

}  // namespace editor

const MenuSet EditMenuSet{{{
                              {"Edit", editor::EditItems},
                              {"Board", editor::BoardItems},
                              {"Grid", editor::GridItems},
                              {"Help", editor::HelpItems},
                          }},
                          editor::editItemLook,
                          editor::runEditCommand,
                          play::showAboutBox,
                          true};

namespace editor {

void loadEditMenuSet() { ui::loadMenuSet(EditMenuSet); }

}  // namespace editor
