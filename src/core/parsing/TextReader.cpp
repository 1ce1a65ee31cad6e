/*
 * Moves a cursor through a text and cuts words, strings, comments and key-value pairs out of it.
 * One ReadChars loop does the collecting: it tests for the delimiter, follows quotes, brackets and
 * comments, and copies what it passes; its other overloads just build the delimiter test. The
 * cursor advances through ConsumeCurrentChar, which keeps the line count. Token readers first
 * require that no string, bracket or comment is open, then skip what precedes the token; those for
 * strings and comments enter their state before they call ReadChars. A failed read does not move
 * the cursor back.
 */
#include "core/parsing/TextReader.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace TavrinEngine::IO {

namespace {

// Returns false so that a caller can log and refuse in one expression.
bool Fail(const std::string& message) {
    engine::Log::Error(TextReader::LOG_TAG + message);
    return false;
}

/// Enters or leaves a state, and refuses when it is so already.
bool Switch(bool& state, bool isOn, const char* refusal) {
    if (state == isOn) return Fail(refusal);
    state = isOn;
    return true;
}

}  // namespace

void TextReader::SetText(std::optional<Text> text) {
    _pos = text ? 0 : -1;
    _text = std::move(text).value_or(Text());
    _length = static_cast<int>(_text.size());
    _lineNumber = 1;
    _lastNewLineCharPos = -1;
    _lastNewLineChar = 0;
}

std::string TextReader::ToString() const {
    return fmt::format("TextReader {{ pos={0}, line={1} }}", _pos, _lineNumber);
}

bool TextReader::IsOneOf(char16_t c, Chars these) { return std::ranges::find(these, c) != these.end(); }

bool TextReader::HasCurrentChar(char16_t& c) const {
    const bool isInside = _pos >= 0 && _pos < _length;
    c = isInside ? _text[_pos] : 0;
    return isInside;
}

bool TextReader::IsCurrentString(TextView str) const {
    // The bounds come first because substr throws beyond the end. At the end itself the view is
    // empty and matches only an empty `str`.
    return _pos >= 0 && _pos <= _length && TextView(_text).substr(_pos).starts_with(str);
}

void TextReader::ConsumeCurrentChar() {
    // Looks at the character being left, so it must run before the position moves.
    CheckNewLine();
    ++_pos;
}

void TextReader::ConsumeCurrentString(int strLen) {
    // One character at a time, so that line endings among them are counted.
    for (int i = 0; i < strLen; ++i) ConsumeCurrentChar();
}

void TextReader::CheckNewLine() {
    char16_t c = 0;
    if (!HasCurrentChar(c) || !IsOneOf(c, LINE_ENDING_CHARS) || _pos == _lastNewLineCharPos) return;
    // The second half of a CR LF pair is neither counted nor stored. In CR LF CR LF the second CR
    // thus stands two places after the stored one and counts, which adds two lines in all. Without
    // the test for >= 0, the initial -1 would make a line ending at position 0 look like a second
    // half.
    const bool completesPair = _lastNewLineCharPos >= 0 && _pos == _lastNewLineCharPos + 1 && c != _lastNewLineChar;
    if (completesPair) return;
    ++_lineNumber;
    _lastNewLineChar = c;
    _lastNewLineCharPos = _pos;
}

void TextReader::Take(int count, Text* out) {
    // The copy comes first, since consuming moves _pos.
    if (out) out->append(_text, _pos, count);
    ConsumeCurrentString(count);
}

// The backslash itself is dropped. An unknown escape is logged but keeps its character, so \q
// yields q; a backslash at the very end yields nothing.
void TextReader::TakeEscape(Text* out) {
    ConsumeCurrentChar();
    char16_t c = 0;
    if (!HasCurrentChar(c)) return;
    const auto escape = std::ranges::find(ESCAPED_CHARS, c, &std::pair<char16_t, char16_t>::first);
    if (escape != std::end(ESCAPED_CHARS)) {
        c = escape->second;
    } else {
        Fail("ReadChars: Unexpected escaped char: " + engine::ToUtf8(Text(1, c)));
    }
    if (out) *out += c;
    ConsumeCurrentChar();
}

bool TextReader::TryConsume(char16_t expected) {
    char16_t c = 0;
    if (!HasCurrentChar(c) || c != expected) return false;
    ConsumeCurrentChar();
    return true;
}

void TextReader::ReadChars(const std::function<bool()>& isDelimFn, bool invertDelim, bool ignoreComments,
                           Text* charsOut) {
    if (charsOut) charsOut->clear();
    for (char16_t c = 0; HasCurrentChar(c);) {
        // An empty function matches nothing: a plain read then runs to the end of the text, and an
        // inverted one stops at the first character outside an ignored comment.
        const bool isDelim = (isDelimFn && isDelimFn()) != invertDelim;
        // Taken before this character changes any state. A closing quote ends its string below,
        // and the old value keeps it from opening a new one.
        const bool isPlain = !_pIsInBracketsQuotesOrComment();
        // The line ending is not treated as part of the comment it closes, so even when comments
        // are ignored it can be a delimiter or reach the output.
        const bool endsLineComment = _isInLineComment && IsOneOf(c, LINE_ENDING_CHARS);
        const bool startsLineComment = isPlain && IsCurrentString(LINE_COMMENT_START);
        const bool startsBlockComment = isPlain && IsCurrentString(BLOCK_COMMENT_START);
        const bool isUnseen =
            ignoreComments && ((_pIsInComment() && !endsLineComment) || startsLineComment || startsBlockComment);
        if (isDelim && !isUnseen) return;

        Text* const out = isUnseen ? nullptr : charsOut;
        if (startsLineComment || startsBlockComment) {
            Take(2, out);
            startsLineComment ? BeginLineComment() : BeginBlockComment();
        } else if (_isInBlockComment && IsCurrentString(BLOCK_COMMENT_END)) {
            Take(2, out);
            EndBlockComment();
        } else if (_isInQuotedString && c == u'\\') {
            // Both characters are consumed together, so an escaped quote is never tested as a
            // delimiter or as the end of the string.
            TakeEscape(out);
        } else {
            Take(1, out);
            if (endsLineComment) EndLineComment();
            // Ends are tested before beginnings; the other way round an opening quote would at
            // once be taken for its own closing one.
            if (_isInQuotedString && IsStringQuoteChar(c)) EndQuotedString();
            if (_isInBracketedString && IsCloseBracketChar(c)) EndBracketedString();
            if (isPlain && IsOneOf(c, STRING_QUOTE_CHARS)) BeginQuotedString(c);
            if (isPlain && IsOneOf(c, OPEN_BRACKET_CHARS)) BeginBracketedString(c);
        }
    }
}

void TextReader::ReadChars(const std::function<bool(char16_t)>& isDelimChar, bool invertDelim, bool ignoreComments,
                           Text* charsOut) {
    // The loop asks only while there is a current character, so _pos is a valid index here.
    ReadChars([&] { return isDelimChar && isDelimChar(_text[_pos]); }, invertDelim, ignoreComments, charsOut);
}

void TextReader::ReadChars(char16_t delim, bool invertDelim, bool ignoreComments, Text* charsOut) {
    ReadChars(Chars(&delim, 1), invertDelim, ignoreComments, charsOut);
}

void TextReader::ReadChars(Chars delims, bool invertDelim, bool ignoreComments, Text* charsOut) {
    ReadChars([&](char16_t c) { return IsOneOf(c, delims); }, invertDelim, ignoreComments, charsOut);
}

void TextReader::ReadChars(const Text& delim, bool invertDelim, bool ignoreComments, Text* charsOut) {
    ReadChars(std::span(&delim, 1), invertDelim, ignoreComments, charsOut);
}

// An empty list never matches, while an empty string in the list matches everywhere.
void TextReader::ReadChars(std::span<const Text> delims, bool invertDelim, bool ignoreComments, Text* charsOut) {
    const auto isAtDelim = [&] {
        return std::ranges::any_of(delims, [&](const Text& delim) { return IsCurrentString(delim); });
    };
    ReadChars(isAtDelim, invertDelim, ignoreComments, charsOut);
}

void TextReader::ReadWhitespace(bool commentsAreWhitespace) {
    // Inverted, so it reads while whitespace lasts. When comments are not whitespace it stops in
    // front of the first slash.
    ReadChars(Chars(WHITE_SPACE_CHARS), true, commentsAreWhitespace, nullptr);
}

bool TextReader::IsReadyForToken(const char* refusal) const {
    return !_pIsInBracketsQuotesOrComment() || Fail(refusal + ToString());
}

bool TextReader::ReadBracketedString(Text& strOut) {
    strOut.clear();
    if (!IsReadyForToken("ReadBracketedString: Unexpected reader state: ")) return false;
    ReadWhitespace(true);
    char16_t open = 0;
    if (!HasCurrentChar(open) || !IsOneOf(open, OPEN_BRACKET_CHARS)) return false;
    ConsumeCurrentChar();
    // Entering the state first makes quotes and comment marks inside ordinary text, and it sets
    // the index that the next line needs: [ is 1, which selects ].
    BeginBracketedString(open);
    const char16_t close = CLOSE_BRACKET_CHARS[_bracketTypeIndex];
    // Stops at the first closing bracket, so (a(b)c) yields a(b.
    ReadChars(close, false, false, &strOut);
    if (!TryConsume(close)) return Fail("ReadBracketedString: Failed to find closing bracket");
    EndBracketedString();
    return true;
}

bool TextReader::ReadQuotedString(Text& strOut) {
    strOut.clear();
    if (!IsReadyForToken("ReadQuotedString: Unexpected reader state: ")) return false;
    ReadWhitespace(true);
    char16_t quote = 0;
    if (!HasCurrentChar(quote) || !IsOneOf(quote, STRING_QUOTE_CHARS)) return false;
    ConsumeCurrentChar();
    // The open state makes ReadChars decode escapes and pass over brackets and comment marks. It
    // stops in front of the closing quote, so consuming that and leaving the state happen here.
    BeginQuotedString(quote);
    ReadChars(quote, false, false, &strOut);
    if (!TryConsume(quote)) return Fail("ReadQuotedString: Failed to find closing quote");
    EndQuotedString();
    return true;
}

// Reads while `belongs` holds. An empty run gives false without a log line, and a refusal leaves
// `out` as it was.
bool TextReader::ReadRun(const char* refusal, bool (*belongs)(char16_t), Text& out) {
    if (!IsReadyForToken(refusal)) return false;
    ReadWhitespace(true);
    ReadChars(belongs, true, false, &out);
    return !out.empty();
}

bool TextReader::ReadUnquotedWord(Text& wordOut) {
    return ReadRun("ReadUnquotedWord: Unexpected reader state: ", IsUnquotedWordChar, wordOut);
}

bool TextReader::ReadIdentifier(Text& identOut) {
    return ReadRun("ReadIdentifier: Unexpected reader state: ", IsIdentifierChar, identOut);
}

bool TextReader::ReadSimpleValue(bool isNoValueError, Text& valueOut) {
    if (!IsReadyForToken("ReadSimpleValue: Unexpected reader state: ")) return false;
    valueOut.clear();
    ReadWhitespace(true);
    char16_t c = 0;
    if (!HasCurrentChar(c)) return isNoValueError && Fail("ReadSimpleValue: Unexpected eof");
    if (IsOneOf(c, STRING_QUOTE_CHARS)) {
        // Logged whatever isNoValueError says, because a value has begun. The quote is only looked
        // at here; ReadQuotedString consumes it.
        return ReadQuotedString(valueOut) || Fail("ReadSimpleValue: Failed to read quoted string value");
    }
    return ReadUnquotedWord(valueOut) ||
           (isNoValueError && Fail("ReadSimpleValue: Failed to read unquoted word value"));
}

// With = as separator, speed = 2.5 gives speed and 2.5. If the separator is missing, keyOut holds
// the key already read and valueOut is unchanged.
bool TextReader::ReadSimpleKeyValuePair(char16_t keyValueSeparatorChar, Text& keyOut, Text& valueOut) {
    if (!IsReadyForToken("ReadSimpleKeyValuePair: Unexpected reader state: ") || !ReadIdentifier(keyOut)) return false;
    ReadWhitespace(true);
    return TryConsume(keyValueSeparatorChar) && ReadSimpleValue(true, valueOut);
}

bool TextReader::ReadCommentStart(const char* refusal, TextView start, Text& commentOut) {
    commentOut.clear();
    if (!IsReadyForToken(refusal)) return false;
    // Comments must stay visible here, or the wanted one would be skipped. The whitespace is
    // consumed even when no comment follows.
    ReadWhitespace(false);
    if (!IsCurrentString(start)) return false;
    ConsumeCurrentString(2);
    return true;
}

bool TextReader::ReadLineComment(Text& commentOut) {
    if (!ReadCommentStart("ReadLineComment: Unexpected reader state: ", LINE_COMMENT_START, commentOut)) return false;
    BeginLineComment();
    // The line ending stays unread. The end of the text closes the comment just as well, so there
    // is no failure case.
    ReadChars(Chars(LINE_ENDING_CHARS), false, false, &commentOut);
    EndLineComment();
    return true;
}

bool TextReader::ReadBlockComment(Text& commentOut) {
    if (!ReadCommentStart("ReadBlockComment: Unexpected reader state: ", BLOCK_COMMENT_START, commentOut)) return false;
    BeginBlockComment();
    ReadChars(Text(BLOCK_COMMENT_END), false, false, &commentOut);
    // ReadChars also returns at the end of the text, so the mark has to be checked again.
    if (!IsCurrentString(BLOCK_COMMENT_END)) return Fail("ReadBlockComment: Failed to find comment end");
    ConsumeCurrentString(2);
    EndBlockComment();
    return true;
}

void TextReader::BeginLineComment() { Switch(_isInLineComment, true, "BeginLineComment: Already in line comment"); }
void TextReader::EndLineComment() { Switch(_isInLineComment, false, "EndLineComment: Not in line comment"); }
void TextReader::BeginBlockComment() { Switch(_isInBlockComment, true, "BeginBlockComment: Already in block comment"); }
void TextReader::EndBlockComment() { Switch(_isInBlockComment, false, "EndBlockComment: Not in block comment"); }

void TextReader::BeginQuotedString(char16_t quote) {
    // Stored only when the state was entered, so a refused call does not replace the quote of the
    // open string.
    if (Switch(_isInQuotedString, true, "BeginQuotedString: Already in quoted string")) _stringQuoteChar = quote;
}

void TextReader::EndQuotedString() {
    if (Switch(_isInQuotedString, false, "EndQuotedString: Not in quoted string")) _stringQuoteChar = 0;
}

void TextReader::BeginBracketedString(char16_t openBracket) {
    if (!Switch(_isInBracketedString, true, "BeginBracketedString: Already in bracketed string")) return;
    // The bracket must be one of OPEN_BRACKET_CHARS, as both callers check; any other would give
    // index 3, one past the last closing bracket.
    _bracketTypeIndex = static_cast<int>(std::ranges::find(OPEN_BRACKET_CHARS, openBracket) - OPEN_BRACKET_CHARS);
}

void TextReader::EndBracketedString() {
    if (Switch(_isInBracketedString, false, "EndBracketedString: Not in bracketed string")) _bracketTypeIndex = -1;
}

bool TextReader::IsStringQuoteChar(char16_t c) const {
    // A question outside a string is logged as an error, so ReadChars tests the state before it
    // asks.
    return _isInQuotedString ? c == _stringQuoteChar : Fail("IsStringQuoteChar: Not in quoted string");
}

bool TextReader::IsCloseBracketChar(char16_t c) const {
    return _isInBracketedString ? c == CLOSE_BRACKET_CHARS[_bracketTypeIndex]
                                : Fail("IsCloseBracketChar: Not in bracketed string");
}

}  // namespace TavrinEngine::IO
