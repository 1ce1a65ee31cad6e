/// Reads words, strings, comments and key-value pairs from a text, counting its lines.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace TavrinEngine::IO {

/// Works in UTF-16 units. Problems are logged and reported as false; a read that fails inside a string or a comment
/// leaves the reader in that state, and the token readers then refuse.
class TextReader {
public:
    using Text = std::u16string;
    using TextView = std::u16string_view;
    using Chars = std::span<const char16_t>;

    static constexpr const char* LOG_TAG = "[TextReader] ";
    static constexpr char16_t WHITE_SPACE_CHARS[] = {u' ', u'\t', u'\n', u'\r'};
    static constexpr char16_t LINE_ENDING_CHARS[] = {u'\n', u'\r'};
    // A bracket and its partner share an index in this array and the next, so both must keep the
    // same order.
    static constexpr char16_t OPEN_BRACKET_CHARS[] = {u'(', u'[', u'{'};
    static constexpr char16_t CLOSE_BRACKET_CHARS[] = {u')', u']', u'}'};
    static constexpr char16_t STRING_QUOTE_CHARS[] = {u'\'', u'"'};
    // These let values such as -1.5 or dir/file.txt stand without quotes.
    static constexpr char16_t UNQUOTED_WORD_SYMBOLS[] = {u'_', u'-', u'/', u'.'};
    // Without minus and slash, an identifier read from a-b ends after a.
    static constexpr char16_t IDENTIFIER_SYMBOLS[] = {u'_', u'.'};
    // The comment marks must stay two units long, because the reader steps over them by that fixed
    // count.
    static constexpr TextView LINE_COMMENT_START = u"//";
    static constexpr TextView BLOCK_COMMENT_START = u"/*";
    static constexpr TextView BLOCK_COMMENT_END = u"*/";
    // In each pair the first is the character after the backslash and the second is what the two
    // become.
    static constexpr std::pair<char16_t, char16_t> ESCAPED_CHARS[] = {{u't', u'\t'}, {u'n', u'\n'},  {u'r', u'\r'},
                                                                      {u'"', u'"'},  {u'\'', u'\''}, {u'\\', u'\\'}};

    // Without a text the position is -1, so reads find no character until SetText supplies one.
    explicit TextReader(std::optional<Text> text = std::nullopt) { SetText(std::move(text)); }
    /// The comment, string and bracket states stay as they are.
    void SetText(std::optional<Text> text);
    // Gives position and line for log messages, not the text itself.
    std::string ToString() const;

    // Counts from 1 and grows when a line ending is consumed, not when it is reached.
    int _pLineNumber() const { return _lineNumber; }
    bool _pIsInLineComment() const { return _isInLineComment; }
    bool _pIsInBlockComment() const { return _isInBlockComment; }
    bool _pIsInQuotedString() const { return _isInQuotedString; }
    bool _pIsInBracketedString() const { return _isInBracketedString; }
    bool _pIsInComment() const { return _isInLineComment || _isInBlockComment; }
    // While this is true the token readers refuse, and ReadChars opens no further string, bracket
    // or comment.
    bool _pIsInBracketsQuotesOrComment() const { return _pIsInComment() || _isInQuotedString || _isInBracketedString; }

    static bool IsAlpha(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
    static bool IsNumeric(char16_t c) { return c >= u'0' && c <= u'9'; }
    static bool IsAlphaNumeric(char16_t c) { return IsAlpha(c) || IsNumeric(c); }
    static bool IsHex(char16_t c) { return IsNumeric(c) || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f'); }
    static bool IsOneOf(char16_t c, Chars these);
    static bool IsAlphaNumericOrOneOf(char16_t c, Chars these) { return IsAlphaNumeric(c) || IsOneOf(c, these); }
    static bool IsUnquotedWordChar(char16_t c) { return IsAlphaNumericOrOneOf(c, UNQUOTED_WORD_SYMBOLS); }
    static bool IsIdentifierChar(char16_t c) { return IsAlphaNumericOrOneOf(c, IDENTIFIER_SYMBOLS); }

    // Sets `c` to 0 when there is no character. Test the result and not `c`, since a text may
    // itself contain a zero character.
    bool HasCurrentChar(char16_t& c) const;
    bool IsCurrentString(TextView str) const;
    // Advances without testing for the end of the text; the reader's own calls look first.
    void ConsumeCurrentChar();
    void ConsumeCurrentString(int strLen);

    // Each reads up to its delimiter (or, inverted, while it holds), which is not consumed.
    void ReadChars(const std::function<bool()>& isDelimFn, bool invertDelim, bool ignoreComments, Text* charsOut);
    // In each form a null `charsOut` drops the text, and any other is cleared first. With
    // `ignoreComments`, comments are neither copied nor searched for delimiters.
    void ReadChars(const std::function<bool(char16_t)>& isDelimChar, bool invertDelim, bool ignoreComments,
                   Text* charsOut);
    void ReadChars(char16_t delim, bool invertDelim, bool ignoreComments, Text* charsOut);
    void ReadChars(Chars delims, bool invertDelim, bool ignoreComments, Text* charsOut);
    // The string forms compare whole strings at the current position, where the character forms
    // compare one unit.
    void ReadChars(const Text& delim, bool invertDelim, bool ignoreComments, Text* charsOut);
    void ReadChars(std::span<const Text> delims, bool invertDelim, bool ignoreComments, Text* charsOut);

    void ReadWhitespace(bool commentsAreWhitespace);
    /// Brackets do not nest.
    bool ReadBracketedString(Text& strOut);
    // Either quote character may open, and the same one must close, so "it's" holds an apostrophe.
    bool ReadQuotedString(Text& strOut);
    bool ReadUnquotedWord(Text& wordOut);
    bool ReadIdentifier(Text& identOut);
    /// A quoted string or an unquoted word.
    bool ReadSimpleValue(bool isNoValueError, Text& valueOut);
    // Whitespace and comments may stand before the key and on both sides of the separator.
    bool ReadSimpleKeyValuePair(char16_t keyValueSeparatorChar, Text& keyOut, Text& valueOut);
    bool ReadLineComment(Text& commentOut);
    bool ReadBlockComment(Text& commentOut);

private:
    void CheckNewLine();
    /// The refusal is the log line's text, which the reader's text form follows.
    bool IsReadyForToken(const char* refusal) const;
    bool ReadRun(const char* refusal, bool (*belongs)(char16_t), Text& out);
    bool ReadCommentStart(const char* refusal, TextView start, Text& commentOut);
    void Take(int count, Text* out);
    void TakeEscape(Text* out);
    // Consumes on a match only; at the end of the text it gives false.
    bool TryConsume(char16_t expected);

    void BeginLineComment();
    void EndLineComment();
    void BeginBlockComment();
    void EndBlockComment();
    void BeginQuotedString(char16_t quote);
    void EndQuotedString();
    void BeginBracketedString(char16_t openBracket);
    void EndBracketedString();
    bool IsStringQuoteChar(char16_t c) const;
    bool IsCloseBracketChar(char16_t c) const;

    Text _text;
    // The size of _text as an int, set by SetText alone, so code that changes _text elsewhere must
    // update it.
    int _length = 0;
    int _pos = -1;  // -1 without a text
    int _lineNumber = 1;
    // Together with _lastNewLineChar this lets CheckNewLine treat a two-character line ending as
    // one.
    int _lastNewLineCharPos = -1;
    char16_t _lastNewLineChar = 0;
    // At most one of the four states is on at a time, because each is entered only while the
    // others are off.
    bool _isInLineComment = false;
    bool _isInBlockComment = false;
    bool _isInQuotedString = false;
    // The quote that opened the current string, or 0 outside one.
    char16_t _stringQuoteChar = 0;
    bool _isInBracketedString = false;
    // Index into the two bracket arrays, valid only while _isInBracketedString is true, and
    // otherwise -1.
    int _bracketTypeIndex = -1;
};

}  // namespace TavrinEngine::IO
