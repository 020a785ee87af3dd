#include "BoardText.h"

#include "Ascii.h"

BoardCells boardFromColumns(const std::vector<std::string> &columns)
{
    if (columns.size() > static_cast<std::size_t>(BoardCells::columns))
        throw BoardTextError("a board has at most 12 columns, not " + std::to_string(columns.size()));
    BoardCells board;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int column = static_cast<int>(i) + 1;
        const std::string &text = columns[i];
        if (text == "-")
            continue;
        const std::string where = "column " + std::to_string(column) + " \"" + text + "\"";
        if (text.empty() || text.size() > static_cast<std::size_t>(BoardCells::rows))
            throw BoardTextError(where + " must hold 1 to 10 letters, or be - when empty");
        int row = BoardCells::rows - static_cast<int>(text.size()) + 1;
        for (const char ch : text) {
            const int code = ascii::letterCode(ch);
            if (code == 0)
                throw BoardTextError(where + " holds something other than letters");
            board[column][row++] = code;
        }
    }
    return board;
}
