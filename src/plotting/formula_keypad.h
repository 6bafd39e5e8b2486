// The formula keypad's text: keys append tokens, the function list continues whatever the
// formula box shows, backspace rebuilds the text from the tokens.
#pragma once

#include <string>
#include <vector>

namespace plotting {

// The evaluator's function names the keypad lists (the series window adds "f!").
const std::vector<std::string>& keypadFunctionNames(bool withFactorial);

class FormulaKeypad {
public:
    // A digit, separator or operator key: the text built so far plus the token. Text typed
    // into the formula box is not a token and is replaced.
    std::string key(const std::string& token);
    // A name from the function list, after the formula box's current text (which it keeps).
    std::string function(const std::string& name, const std::string& shownText);
    // Drops the last token (nothing when none) and rebuilds the text from the rest.
    std::string backspace();
    void reset();

    const std::string& text() const { return m_text; }
    const std::vector<std::string>& tokens() const { return m_tokens; }

private:
    std::string m_text;
    std::vector<std::string> m_tokens;
};

}  // namespace plotting
