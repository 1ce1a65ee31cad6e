#!/usr/bin/env python3
"""The sweep's own checks: which bodies the empty-body fault finds and what it makes of them, and which tests the
coverage map picks for a line. Needs no build: python3 tests/faults/test_faultmaker.py"""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import coverage  # noqa: E402
import faultmaker  # noqa: E402

SOURCE = """\
#include "Thing.h"

namespace {

constexpr int LIMIT = 3;

int Twice(int value) { return value * 2; }

}  // namespace

Thing::Thing(int size) : _size(size), _parts{1, 2} {}

Thing::Thing(const Thing& other, int /*unused*/) : _size{other._size} {
    Log("copied");
}

Thing::~Thing() { Release(); }

void Thing::Grow(int by, const std::string& why = "none") {
    _size += by;
    auto later = [this] { Shrink(); };
    later();
}

bool Thing::operator==(const Thing& other) const { return _size == other._size; }

Thing::operator bool() const { return _size > 0; }

int Thing::Mean::operator()(int a, int b) const { return (a + b) / 2; }

const std::vector<int>& Thing::Parts() const { return _parts; }

Event<int>& Thing::_onGrown() { return Global<Statics>().onGrown; }

auto Thing::Size() const { return _size; }

auto Thing::Half() const -> int { return _size / 2; }

Routine Thing::Pulse(float seconds) {
    co_await Seconds(seconds);
    Grow(1);
}

template <class... Args>
void Thing::Say(Args&&... args) { Log(args...); }

void Thing::Fill(int values[4], int) { values[0] = LIMIT; }

Thing& Thing::Noop() = default;
void Thing::Empty() {}
"""


class EmptyBody(unittest.TestCase):
    def setUp(self):
        self.found = {fault.context: fault for fault in faultmaker.faults("src/a/Thing.cpp", SOURCE)
                      if fault.kind == "empty-body"}

    def test_each_definition_gives_its_default_and_names_its_parameters(self):
        cases = [
            ("int Twice(int value) { return value * 2; }", "{ (void)value; return {}; }"),
            ("Thing::Thing(int size) : _size(size), _parts{1, 2} {}", None),  # already empty
            ("Thing::Thing(const Thing& other, int /*unused*/) : _size{other._size} {",
             "{ (void)other; }"),
            ("Thing::~Thing() { Release(); }", "{}"),
            ('void Thing::Grow(int by, const std::string& why = "none") {', "{ (void)by; (void)why; }"),
            ("bool Thing::operator==(const Thing& other) const { return _size == other._size; }",
             "{ (void)other; return {}; }"),
            ("Thing::operator bool() const { return _size > 0; }", "{ return {}; }"),
            ("int Thing::Mean::operator()(int a, int b) const { return (a + b) / 2; }",
             "{ (void)a; (void)b; return {}; }"),
            ("const std::vector<int>& Thing::Parts() const { return _parts; }",
             "{ static const std::vector<int> value{}; return value; }"),
            ("Event<int>& Thing::_onGrown() { return Global<Statics>().onGrown; }",
             "{ static Event<int> value{}; return value; }"),
            ("auto Thing::Size() const { return _size; }", None),  # nothing to deduce its type from
            ("auto Thing::Half() const -> int { return _size / 2; }", "{ return {}; }"),
            ("Routine Thing::Pulse(float seconds) {", "{ (void)seconds; co_return; }"),
            ("void Thing::Say(Args&&... args) { Log(args...); }", "{ ((void)args, ...); }"),
            ("void Thing::Fill(int values[4], int) { values[0] = LIMIT; }", "{ (void)values; }"),
        ]
        for context, new in cases:
            with self.subTest(context):
                self.assertEqual(self.found[context].new if context in self.found else None, new)
        # Lambdas, braced members and bodies that are already empty are not functions of their own to empty.
        self.assertEqual(len(self.found), len([new for _, new in cases if new]))

    def test_the_fault_replaces_the_whole_body_and_nothing_else(self):
        fault = self.found["Thing::Thing(const Thing& other, int /*unused*/) : _size{other._size} {"]
        changed = faultmaker.apply(SOURCE, fault)
        self.assertIn("Thing::Thing(const Thing& other, int /*unused*/) : _size{other._size} { (void)other; }\n\n"
                      "Thing::~Thing()", changed)
        fault = self.found['void Thing::Grow(int by, const std::string& why = "none") {']
        self.assertNotIn("Shrink", faultmaker.apply(SOURCE, fault))
        self.assertIn("later();", fault.old)

    def test_the_braced_members_of_a_constructor_are_not_a_body_for_the_other_kinds(self):
        early = [fault for fault in faultmaker.faults("src/a/Thing.cpp", SOURCE) if fault.kind == "return-early"]
        self.assertFalse([fault for fault in early if "_parts{" in fault.context or "_size{" in fault.context
                          and fault.col < fault.context.index("{ ")])


class Selection(unittest.TestCase):
    MAP = {
        "sources": "",
        "functions": {"src/a/Thing.cpp": "7-7;11-11;13-15;17-17;19-23;21-21"},
        "checks": {
            "Thing.Grows": {"src/a/Thing.cpp": "19-23"},
            "Thing.Shrinks": {"src/a/Thing.cpp": "17-17;19-23;21-21"},
            "bot ride": {"src/a/Thing.cpp": "7-7;13-15"},
        },
    }

    def test_a_line_picks_the_checks_that_ran_a_function_holding_it(self):
        reach = coverage.Coverage(self.MAP)
        cases = [
            (("src/a/Thing.cpp", 21), {"Thing.Grows", "Thing.Shrinks"}),  # a lambda, and the function around it
            (("src/a/Thing.cpp", 20), {"Thing.Grows", "Thing.Shrinks"}),
            (("src/a/Thing.cpp", 14), {"bot ride"}),
            (("src/a/Thing.cpp", 11), set()),  # a function that nothing runs
            (("src/a/Thing.cpp", 5), None),  # a constant of the file: the map cannot say
            (("src/b/Other.cpp", 3), None),
        ]
        for where, expected in cases:
            with self.subTest(where):
                self.assertEqual(reach.checks(*where), expected)


if __name__ == "__main__":
    unittest.main()
