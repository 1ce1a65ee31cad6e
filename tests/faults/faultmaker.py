"""Finds the places in a C++ source where a small, plausible fault can be made, and makes it.

Each fault is one edit: at a line and column, the text `old` becomes `new`. Comments, strings and preprocessor lines
are never edited. The kinds:

    cmp-flip      a < b -> a > b, a <= b -> a >= b, a == b -> a != b, ...
    cmp-strict    a <= b -> a < b, a >= b -> a > b
    cmp-loose     a < b -> a <= b, a > b -> a >= b
    and-or        && -> ||, || -> &&
    negate        if (c) -> if (!(c)), while (c) -> while (!(c))
    drop-call     a statement that is a call, such as Play(clip); or a->B().C();, becomes {}
    return-early  return; (return {}; or return true; where the function gives a value) before a statement of its body
    num+1         a number one greater: 3 -> 4, 0.5f -> 1.5f
    num0          a number made 0
    empty-body    a function's whole body made {} (or { return {}; }, or { co_return; } for a routine)
"""
import bisect
import collections
import dataclasses
import decimal
import re

KINDS = ["cmp-flip", "cmp-strict", "cmp-loose", "and-or", "negate", "drop-call", "return-early", "num+1", "num0",
         "empty-body"]


@dataclasses.dataclass(frozen=True)
class Fault:
    file: str  # relative to the root of the tree
    line: int  # from 1
    col: int  # from 0, in that line
    kind: str
    old: str
    new: str
    context: str  # the line as it stands, stripped; it finds the place again after the file has moved
    nth: int = 0  # which of the file's faults with the same kind, edit and line this is

    def key(self):
        return (self.file, self.kind, self.old, self.new, self.context) + ((self.nth,) if self.nth else ())


def mask(text):
    """The text with comments, strings, characters and preprocessor lines blanked; offsets and line breaks kept."""
    out = list(text)
    i, n = 0, len(text)

    def blank(start, end):
        for k in range(start, end):
            if out[k] != "\n":
                out[k] = " "

    at_line_start = True
    while i < n:
        c = text[i]
        if at_line_start and c in " \t":
            i += 1
            continue
        if at_line_start and c == "#":
            end = i
            while end < n and (text[end] != "\n" or text[end - 1] == "\\"):
                end += 1
            blank(i, end)
            i = end
            continue
        at_line_start = c == "\n"
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            blank(i, end)
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            blank(i, end)
            i = end
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            open_paren = text.find("(", i + 2)
            delimiter = ")" + text[i + 2:open_paren] + '"'
            end = text.find(delimiter, open_paren)
            end = n if end < 0 else end + len(delimiter)
            blank(i + 1, end)
            i = end
        elif c == '"' or (c == "'" and not (i > 0 and text[i - 1].isalnum() and i + 1 < n and text[i + 1].isalnum())):
            end = i + 1
            while end < n and text[end] != c:
                end += 2 if text[end] == "\\" else 1
            blank(i + 1, end)
            i = end + 1
        else:
            i += 1
    return "".join(out)


KEYWORDS = {
    "return", "if", "else", "for", "while", "do", "switch", "case", "default", "break", "continue", "goto", "throw",
    "delete", "new", "co_return", "co_yield", "co_await", "using", "typedef", "static", "const", "constexpr", "auto",
    "struct", "class", "enum", "namespace", "template", "public", "private", "protected", "friend", "virtual",
    "operator", "static_assert", "try", "catch", "sizeof", "typename", "inline", "extern", "thread_local",
}
CLOSERS = {"(": ")", "[": "]", "{": "}"}


def matching(masked, start):
    """The offset of the bracket that closes the one at `start`, or -1."""
    depth = 0
    for k in range(start, len(masked)):
        c = masked[k]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                return k
    return -1


def statement_end(masked, start):
    """The offset of the ; that ends the statement starting at `start`, at its own depth, or -1."""
    depth = 0
    for k in range(start, len(masked)):
        c = masked[k]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth < 0:
                return -1
        elif c == ";" and depth == 0:
            return k
    return -1


def top_level(masked, start, end):
    """The text between the offsets with whatever sits in brackets blanked."""
    out, depth = [], 0
    for c in masked[start:end]:
        if c in "([{":
            depth += 1
            out.append(c if depth == 1 else " ")
        elif c in ")]}":
            depth -= 1
            out.append(c if depth == 0 else " ")
        else:
            out.append(c if depth == 0 else " ")
    return "".join(out)


ASSIGNMENT = re.compile(r"(?<![=!<>])=(?!=)")


def comparisons(masked):
    swaps = {"<": [("cmp-flip", ">"), ("cmp-loose", "<=")], ">": [("cmp-flip", "<"), ("cmp-loose", ">=")],
             "<=": [("cmp-flip", ">="), ("cmp-strict", "<")], ">=": [("cmp-flip", "<="), ("cmp-strict", ">")],
             "==": [("cmp-flip", "!=")], "!=": [("cmp-flip", "==")]}
    # clang-format puts spaces around a binary operator and none inside a template's brackets.
    for match in re.finditer(r"(?<=[\w)\]] )(<=|>=|==|!=|<|>)(?= [\w(!\-*&.:\[])", masked):
        for kind, new in swaps[match.group(1)]:
            yield match.start(), kind, match.group(1), new
    for match in re.finditer(r"(?<= )(&&|\|\|)(?= )", masked):
        yield match.start(), "and-or", match.group(1), "||" if match.group(1) == "&&" else "&&"


def negations(text, masked):
    for match in re.finditer(r"\b(?:if|while) \(", masked):
        open_paren = match.end() - 1
        close = matching(masked, open_paren)
        if close < 0:
            continue
        inside = top_level(masked, open_paren + 1, close)
        if ";" in inside or ASSIGNMENT.search(inside):
            continue  # an init-statement or a declaration
        condition = text[open_paren:close + 1]
        yield open_paren, "negate", condition, "(!" + condition + ")"


def statement_starts(masked):
    """Offsets where a statement begins: at a line's start after ; { } ) or :, or after if (...) on its line."""
    for match in re.finditer(r"(?m)^[ \t]+(?=[A-Za-z_])", masked):
        before = masked[:match.start()].rstrip()
        if before and before[-1] in ";{}):":
            yield match.end()
        elif before.endswith("else"):
            yield match.end()
    for match in re.finditer(r"\b(?:if|while|for) \(", masked):
        close = matching(masked, match.end() - 1)
        if close > 0 and re.match(r" [A-Za-z_]", masked[close + 1:close + 3]):
            yield close + 2
    for match in re.finditer(r"\belse (?=[A-Za-z_])", masked):
        yield match.end()


def dropped_calls(text, masked):
    for start in sorted(set(statement_starts(masked))):
        word = re.match(r"[A-Za-z_]\w*", masked[start:]).group(0)
        if word in KEYWORDS:
            continue
        end = statement_end(masked, start)
        if end < 0:
            continue
        outline = top_level(masked, start, end).rstrip()
        if not outline.endswith(")") or ASSIGNMENT.search(outline) or "++" in outline or "--" in outline:
            continue
        head = outline[:outline.find("(")] if "(" in outline else outline
        if re.search(r"\s", head.strip()) or "<<" in outline:
            continue  # a declaration such as `Foo bar(1);`, or a stream
        yield start, "drop-call", text[start:end + 1], "{}"


SPECIFIERS = re.compile(r"\b(static|inline|constexpr|virtual|explicit|friend|extern|\[\[\w+\]\])\s*")


def declaration(header):
    """(what the function gives, its name, its parameters) from a definition's header, or None when it has no name;
    the first is '' for a constructor, a destructor or a conversion."""
    header = re.sub(r"(?s)^\s*(public|private|protected)\s*:", "", header).strip()
    if header.startswith("template"):
        depth = 0
        for k, c in enumerate(header):
            depth += {"<": 1, ">": -1}.get(c, 0)
            if c == ">" and depth == 0:
                header = header[k + 1:].strip()
                break
    call = re.search(r"\boperator\s*\(\)\s*(?=\()", header)
    angles, parens = 0, 0
    for k, c in enumerate(header):
        if call and k < call.end():
            continue  # the call operator's own brackets come before its parameters
        if c == "<" and not re.search(r"\boperator\s*<*$", header[:k]):
            angles += 1
        elif c == ">" and angles:
            angles -= 1
        elif c == "(" and angles == 0 and parens == 0:
            name = re.search(r"([\w:]*~?[\w:]+|[\w:]*operator\s*(\(\)|[^\w\s(]+|\w[\w:<>*& ]*?))\s*$", header[:k])
            if not name:
                return None
            result = " ".join(SPECIFIERS.sub("", header[:name.start()]).split())
            close = matching(header, k)
            trailing = re.match(r"[^{]*?->\s*(.+?)\s*$", header[close + 1:]) if close > 0 else None
            if result == "auto" and trailing:
                result = " ".join(trailing.group(1).split())
            return result, name.group(1), header[k + 1:close] if close > 0 else ""
        elif c == "(":
            parens += 1
        elif c == ")":
            parens -= 1
    return None


def return_type(header):
    """What a function's header says it gives: 'void', 'bool', 'value' or None when a return cannot be made."""
    declared = declaration(header)
    if not declared:
        return None
    result, name, _ = declared
    if "operator" in name:
        return None
    if not result or result == "void":
        return "void"  # a constructor or a destructor, or nothing
    if result == "bool":
        return "bool"
    if result.endswith("&") or result in ("auto", "decltype(auto)") or "co_" in result:
        return None
    return "value"


def function_bodies(masked):
    """(open, close, header) of each function defined in a namespace or a class."""
    stack = []  # the kind of each open brace
    boundary = 0
    k = 0
    while k < len(masked):
        c = masked[k]
        if c == "{":
            header = masked[boundary:k]
            if (k > 0 and (masked[k - 1].isalnum() or masked[k - 1] in "_>") and re.search(r"\)\s*:[^:]", header)
                    and all(kind in ("namespace", "class") for kind in stack)):
                k = max(matching(masked, k), k) + 1  # a member given its value in braces by a constructor
                continue
            if all(kind in ("namespace", "class") for kind in stack):
                if re.match(r"(?s)\s*(inline\s+)?namespace\b|\s*extern\b", header):
                    kind = "namespace"
                elif re.search(r"\b(class|struct|union)\b", header) and "(" not in header:
                    kind = "class"
                elif "(" in header and ")" in header and not re.search(r"=\s*$|\benum\b", header):
                    kind = "function"
                    close = matching(masked, k)
                    if close > 0:
                        yield k, close, header
                else:
                    kind = "other"
            else:
                kind = "other"
            stack.append(kind)
            boundary = k + 1
        elif c == "}":
            if stack:
                stack.pop()
            boundary = k + 1
        elif c == ";" or (c == ":" and re.search(r"\b(public|private|protected)\s*$", masked[boundary:k])):
            boundary = k + 1
        k += 1


def early_returns(text, masked):
    for open_brace, close, header in function_bodies(masked):
        kind = return_type(header)
        if kind is None:
            continue
        body = masked[open_brace + 1:close]
        coroutine = re.search(r"\bco_(await|yield|return)\b", body)
        if kind == "void":
            statement = "co_return; " if coroutine else "return; "
        else:
            statement = "co_return {}; " if coroutine else "return {}; "
        outline = top_level(masked, open_brace + 1, close)
        starts = [0] + [m.end() for m in re.finditer(r"[;}]", outline)]
        first = True
        for offset in starts:
            rest = outline[offset:]
            gap = len(rest) - len(rest.lstrip())
            at = open_brace + 1 + offset + gap
            if at >= close:
                continue
            word = re.match(r"\w*", masked[at:]).group(0)
            if word in ("else", "while", "catch") or masked[at] in ";),":
                continue
            if word == "return" and kind == "void":
                continue
            yield at, "return-early", "", statement
            if first and kind == "bool":
                yield at, "return-early", "", "return true; "
            first = False


COROUTINE = re.compile(r"\bco_(await|yield|return)\b")


BUILT_IN = {"int", "float", "double", "char", "bool", "long", "short", "unsigned", "signed", "void", "const"}


def parameter_names(parameters):
    """The names that a parameter list gives, each with `...` when it is a pack; unnamed parameters left out."""
    names, depth, start = [], 0, 0
    for k, c in enumerate(parameters + ","):
        depth += 1 if c in "(<[{" else -1 if c in ")>]}" else 0
        if c == "," and depth == 0:
            parameter = re.split(r"(?<![=!<>])=(?!=)", parameters[start:k])[0]
            parameter = re.sub(r"\[[^\]]*\]\s*$", "", parameter).strip()
            name = re.search(r"(\.\.\.)?\s*\b([A-Za-z_]\w*)$", parameter)
            before = parameter[:name.start(2)].rstrip() if name else ""
            if name and before and not before.endswith("::") and name.group(2) not in BUILT_IN:
                names.append(name.group(2) + ("..." if name.group(1) or before.endswith("...") else ""))
            start = k + 1
    return names


def emptied(header, body):
    """What a function's body becomes when it does nothing but give its default, or None when that cannot be said:
    a reference is to a default kept for the purpose, and a routine stays a coroutine. The parameters are still
    named, so that the compiler does not refuse the function for leaving them unused."""
    declared = declaration(header)
    if not declared:
        return None
    result, name, parameters = declared
    if COROUTINE.search(body):
        end = "co_return; " if result in ("Routine", "engine::Routine", "void") else "co_return {}; "
    elif not result:
        end = "return {}; " if "operator" in name else ""  # a conversion; else a constructor or a destructor
    elif result == "void":
        end = ""
    elif re.search(r"\bauto\b", result) or result.endswith("&&"):
        return None  # nothing to deduce from, or nothing to move from
    elif result.endswith("&"):
        end = "static " + result[:-1].rstrip() + " value{}; return value; "
    else:
        end = "return {}; "
    used = "".join(f"((void){n[:-3]}, ...); " if n.endswith("...") else f"(void){n}; "
                   for n in parameter_names(parameters))
    return "{ " + used + end + "}" if used or end else "{}"


def empty_bodies(text, masked):
    for open_brace, close, header in function_bodies(masked):
        new = emptied(header, masked[open_brace:close + 1])
        body = text[open_brace:close + 1]
        if new and " ".join(body.split()) not in (new, "{ }", "{}"):
            yield open_brace, "empty-body", body, new


def numbers(masked):
    pattern = re.compile(r"(?<![\w.'])(\d+\.\d*|\.\d+|\d+)([eE][+-]?\d+)?([fFuUlL]*)(?![\w.'])")
    for match in pattern.finditer(masked):
        digits, exponent, suffix = match.group(1), match.group(2) or "", match.group(3)
        floating = "." in digits or bool(exponent)
        value = decimal.Decimal(digits + exponent)
        plus = str(value + 1) if floating else str(int(digits) + 1)
        if floating and not re.search(r"[.eE]", plus):
            plus += ".0"
        yield match.start(), "num+1", match.group(0), plus + suffix
        if value != 0:
            yield match.start(), "num0", match.group(0), ("0.0" if floating else "0") + suffix


def faults(file, text):
    """Every fault that can be made in the source `text` of `file`, in the order of the file."""
    masked = mask(text)
    found = []
    found += comparisons(masked)
    found += negations(text, masked)
    found += dropped_calls(text, masked)
    found += early_returns(text, masked)
    found += empty_bodies(text, masked)
    found += numbers(masked)
    line_starts = [0] + [m.end() for m in re.finditer("\n", text)]
    lines = text.split("\n")
    result, seen = [], collections.Counter()
    for offset, kind, old, new in sorted(set(found)):
        line = bisect.bisect_right(line_starts, offset) - 1
        fault = Fault(file, line + 1, offset - line_starts[line], kind, old, new, lines[line].strip())
        result.append(dataclasses.replace(fault, nth=seen[fault.key()]))
        seen[fault.key()] += 1
    return result


def apply(text, fault):
    """The text with the fault made; None when the file no longer has its place."""
    lines = text.split("\n")
    candidates = sorted(range(len(lines)), key=lambda k: abs(k + 1 - fault.line))
    starts = [0]
    for line in lines:
        starts.append(starts[-1] + len(line) + 1)
    for k in candidates:
        if lines[k].strip() != fault.context:
            continue
        offset = starts[k] + fault.col
        if text.startswith(fault.old, offset):
            return text[:offset] + fault.new + text[offset + len(fault.old):]
    return None
