/*
 * Parses a flow chart's text into a tree whose nodes know their place in the file, and logs an
 * error for each name that would lead nowhere. A first pass gathers the location names and the
 * locations that enter sub-flows; the checks run only after it, because a link may name a location
 * written further down. The walk then goes from each location or scope of global links to its
 * links, and from a link to its branches, which are checked as links in their own right. Targets
 * are made global with the same FlowChart helpers that play uses. Findings are logged and nothing
 * is returned.
 */
#include "flow/chart/FlowChartCheck.h"

#include <optional>
#include <set>
#include <span>

#include "engine/assets/Asset.h"
#include "engine/assets/DataNode.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "flow/FlowHooks.h"
#include "flow/chart/FlowChart.h"

using engine::DataNode;

namespace {

/// The link space of a scope of global links: "" for "Global", H for "H.Global"; none for a location.
std::optional<std::string> GlobalScopeSpace(const std::string& name) {
    constexpr std::string_view suffix = ".Global";
    if (name == "Global") return "";
    // The suffix has 7 characters, so "Hub.Global" (10) keeps its first 3 and gives "Hub". The dot
    // is part of the test: "MyGlobal" is an ordinary location.
    if (name.ends_with(suffix)) return name.substr(0, name.size() - suffix.size());
    return std::nullopt;
}

// The constructor fills the two name tables that IsKnown reads, so a Checker is ready for Run as
// soon as it exists.
class Checker {
public:
    Checker(const DataNode& root, const std::string& flowVarPrefix, bool isSubFlow)
        : _root(root), _flowVarPrefix(flowVarPrefix), _isSubFlow(isSubFlow) {
        for (const DataNode& member : root.Members()) {
            // Tests whether there is a value, not whether it is empty: plain "Global" yields "",
            // which still counts as a scope and is kept out of the locations.
            if (!member.IsObject() || GlobalScopeSpace(member.Key())) continue;
            _locations.insert(member.Key());
            const DataNode* flow = member.Find("flow");
            // The closing dot keeps the later prefix test to whole names: "Shop." matches
            // "Shop.Till" but not "Shopping".
            if (flow && flow->Find("subflow")) _hosts.push_back(member.Key() + ".");
        }
    }

    void Run() const {
        CheckStart();
        for (const DataNode& member : _root.Members()) {
            if (!member.IsObject()) continue;
            if (const auto linkSpace = GlobalScopeSpace(member.Key())) {
                const std::string owner =
                    linkSpace->empty() ? "the global links" : fmt::format("the global links of \"{}\"", *linkSpace);
                CheckLinks(member, owner, *linkSpace);
            } else {
                CheckLocation(member);
            }
        }
    }

private:
    static void Complain(const DataNode& node, const std::string& problem) {
        engine::Log::Error(node.Place() + ": " + problem);
    }

    /// A member that nothing reads is a slip, such as "screne" for "screen".
    static void CheckMembers(const DataNode& holder, const std::vector<std::string>& known, const std::string& what) {
        for (const DataNode& member : holder.Members()) {
            // Names are compared exactly, case included.
            if (std::ranges::find(known, member.Key()) != known.end()) continue;
            Complain(member, fmt::format("{} has no member \"{}\"{}", what, member.Key(),
                                         engine::DidYouMean(member.Key(), known)));
        }
    }

    bool IsVariable(const std::string& text) const {
        // The empty prefix must be ruled out first: find("") succeeds in any text, so every name
        // would pass as a variable and go unchecked.
        return !_flowVarPrefix.empty() && text.find(_flowVarPrefix) != std::string::npos;
    }

    /// Locations inside a sub-flow join the chart only once it is entered.
    bool IsKnown(const std::string& location) const {
        // Below a host only the beginning is compared, so with "Shop." among the hosts
        // "Shop.Anything" passes, whether or not the sub-flow has such a location.
        return IsVariable(location) || _locations.contains(location) ||
               std::ranges::any_of(_hosts, [&](const std::string& host) { return location.starts_with(host); });
    }

    void CheckStart() const {
        const DataNode* start = _root.Find("StartLocation");
        // The name is looked up as written, with no link space put before it. A sub-flow may leave
        // it out, but one that it does give must pass the same tests.
        if (!start) {
            if (!_isSubFlow) Complain(_root, "\"StartLocation\" is missing");
        } else if (!start->IsString()) {
            Complain(*start, "\"StartLocation\" must be the name of a location");
        } else if (!IsKnown(start->AsString())) {
            Complain(*start,
                     fmt::format("\"StartLocation\" names no location of the chart: \"{}\"", start->AsString()));
        }
    }

    void CheckLocation(const DataNode& location) const {
        const std::string what = fmt::format("location \"{}\"", location.Key());
        // Targets are relative to the location's parent: in "Shop.Till" the link space is "Shop",
        // so a target "Exit" is looked up as "Shop.Exit".
        const std::string linkSpace = FlowChart::GetParentLocation(location.Key());
        CheckMembers(location, {"screen", "scene", "screenDpadNav", "links", "flow"}, what);
        CheckLinks(location, what, linkSpace);
        CheckScenes(location, what);
        CheckScreens(location, what);
        const DataNode* flow = location.Find("flow");
        CheckBlock(flow, what, true);
        // passThru names a location in the same way as a link's target, so it is resolved in the
        // same link space.
        if (const DataNode* target = flow ? flow->Find("passThru") : nullptr) CheckTarget(*target, linkSpace, what);
    }

    /// A block's members, and those of the objects it holds, are all read: a misspelt one would do nothing.
    static void CheckBlock(const DataNode* block, const std::string& what, bool isLocations) {
        if (!block || !block->IsObject()) return;
        const std::string owner = "the flow block of " + what;
        // These are kept apart because only a location's block acts on them. They still join the
        // known names below, so that in a link's block they draw the message that says where to
        // move them, not the one about an unknown member.
        const std::vector<std::string> movesOn = {"followLink", "frameDelay", "passThru", "subflow"};
        std::vector<std::string> known = {"bookmark",
                                          "clearHistory",
                                          "forgetThisLocation",
                                          "removeUsFromStack",
                                          "forgetThisLocationPrevious",
                                          "setFlowCondition",
                                          "setFlowVariable",
                                          "quit"};
        known.insert(known.end(), movesOn.begin(), movesOn.end());
        CheckMembers(*block, known, owner);
        for (const DataNode& member : block->Members()) {
            if (isLocations || std::ranges::find(movesOn, member.Key()) == movesOn.end()) continue;
            Complain(member, fmt::format("{} has \"{}\", which only a location's block acts on: move it to the flow "
                                         "block of the location that the link leads to",
                                         owner, member.Key()));
        }
        // Accepts one object or an array of them: a lone value is viewed as a span of length one,
        // so both go through the same loop. Entries that are not objects have no members to check
        // and are passed over.
        const auto checkObject = [&](const char* key, const std::vector<std::string>& members) {
            const DataNode* value = block->Find(key);
            if (!value) return;
            const auto entries =
                value->IsArray() ? std::span<const DataNode>(value->Items()) : std::span<const DataNode>(value, 1);
            for (const DataNode& entry : entries) {
                if (entry.IsObject()) CheckMembers(entry, members, fmt::format("\"{}\" of {}", key, owner));
            }
        };
        checkObject("setFlowCondition", {"key", "value"});
        checkObject("setFlowVariable", {"key", "value"});
        checkObject("followLink", {"link", "ignoreGlobalLinks", "forgetThisLocation", "delay"});
        checkObject("subflow", {"name", "id", "start"});
    }

    void CheckLinks(const DataNode& holder, const std::string& owner, const std::string& linkSpace) const {
        const DataNode* links = holder.Find("links");
        if (!links || !links->IsArray()) return;
        for (const DataNode& link : links->Items()) {
            // The chart passes over elements without a name.
            const DataNode* name = link.Find("link");
            if (!name || !name->IsString() || name->AsString().empty()) continue;
            CheckLink(link, fmt::format("link \"{}\" of {}", name->AsString(), owner), linkSpace);
        }
    }

    /// A link, or a branch of a conditional or switch link, which may bring a target, scenes and screens of its own.
    void CheckLink(const DataNode& link, const std::string& what, const std::string& linkSpace) const {
        CheckMembers(link,
                     {"link", "location", FlowChart::platform, "screen", "screenDpadNav", "scene", "flow",
                      "conditionalLink", "switchLink", "preferLocal"},
                     what);
        // In play the platform's target wins over "location" when a link has both; here each is
        // checked on its own.
        for (const char* key : {"location", FlowChart::platform}) {
            if (const DataNode* target = link.Find(key)) CheckTarget(*target, linkSpace, what);
        }
        if (const DataNode* condition = link.Find("conditionalLink")) {
            for (const char* key : {"locationTrue", "locationFalse"})
                CheckBranch(condition->Find(key), what, linkSpace);
        }
        if (const DataNode* choice = link.Find("switchLink"); choice && choice->IsObject()) {
            for (const DataNode& branch : choice->Members()) {
                // The switch also holds members that are no branches, such as "switchVar", so
                // branches are picked by their key.
                if (branch.Key().starts_with("locationCase_") || branch.Key() == "locationDefault")
                    CheckBranch(&branch, what, linkSpace);
            }
        }
        CheckScenes(link, what);
        CheckScreens(link, what);
        CheckBlock(link.Find("flow"), what, false);
    }

    void CheckBranch(const DataNode* branch, const std::string& what, const std::string& linkSpace) const {
        if (!branch) return;
        // A bare string is short for a target, just as ApplyBranch stores it under "location".
        if (branch->IsString()) return CheckTarget(*branch, linkSpace, what);
        // A branch with "gotoCase" only hands over to another case, and play ignores the rest of
        // it. That case is a member of the same switch and gets its own check.
        if (branch->IsObject() && !branch->Find("gotoCase")) CheckLink(*branch, what, linkSpace);
    }

    void CheckTarget(const DataNode& target, const std::string& linkSpace, const std::string& what) const {
        if (!target.IsString()) return;
        std::string name = target.AsString();
        // These forms are handled by GotoLocation before it looks for a location. What follows
        // EXIT_FLOW goes to ExitSubFlow and not to a location lookup, hence the prefix test there.
        const bool isSymbol = name.empty() || name == FlowChart::LOCATION_IGNORE_LINK || name == "*" ||
                              name == FlowChart::PREVIOUS_LOCATION || name.starts_with(FlowChart::EXIT_FLOW);
        if (isSymbol) return;
        // Back through the history to that location.
        if (name.starts_with(FlowChart::PREVIOUS_LOCATION)) name.erase(0, 2);
        if (!IsKnown(FlowChart::GetGlobalLocation(name, linkSpace))) {
            Complain(target,
                     fmt::format("{} leads to \"{}\", which is no location of the chart", what, target.AsString()));
        }
    }

    /// A loading location is entered by its full name, so a sub-flow's names one of the chart that enters it.
    void CheckScenes(const DataNode& holder, const std::string& what) const {
        if (_isSubFlow) return;
        const DataNode* scene = holder.Find("scene");
        const DataNode* loading = scene ? scene->Find("loadingLocation") : nullptr;
        if (!loading || !loading->IsString() || loading->AsString().empty() || IsKnown(loading->AsString())) return;
        Complain(*loading,
                 fmt::format("{} loads through \"{}\", which is no location of the chart", what, loading->AsString()));
    }

    void CheckScreens(const DataNode& holder, const std::string& what) const {
        const auto& screenProblem = FlowHooks::Get().screenProblem;
        const DataNode* screen = holder.Find("screen");
        // The hook is optional: while none is set, screens go unchecked.
        if (!screen || !screenProblem) return;
        const auto entries =
            screen->IsArray() ? std::span<const DataNode>(screen->Items()) : std::span<const DataNode>(screen, 1);
        for (const DataNode& entry : entries) {
            if (!entry.IsString() || IsVariable(entry.AsString())) continue;
            // A name, then arguments after one '?'.
            const std::string& text = entry.AsString();
            // For "Shop?tab=2" the hook is asked about "Shop"; without a '?' it gets the whole
            // text. Text with two or more is refused without asking. An empty answer means no
            // problem, and any other ends the sentence logged below.
            const bool isWellFormed = std::ranges::count(text, '?') <= 1;
            const std::string problem =
                isWellFormed ? screenProblem(text.substr(0, text.find('?'))) : "which is no screen";
            if (!problem.empty()) Complain(entry, fmt::format("{} shows \"{}\", {}", what, text, problem));
        }
    }

    // This and the prefix are references to the caller's objects, which must outlive the Checker.
    const DataNode& _root;
    const std::string& _flowVarPrefix;
    bool _isSubFlow;
    std::set<std::string> _locations;
    std::vector<std::string> _hosts;  // "H." for each location H that enters a sub-flow
};

}  // namespace

void CheckFlowChart(const engine::TextAsset& source, const JsonPtr& document, const std::string& flowVarPrefix,
                    bool isSubFlow) {
    // Declared outside the try block so that the tree lives on while the Checker refers to it.
    std::optional<DataNode> root;
    try {
        root = DataNode::Parse(source.Text(), source.FileName());
    } catch (const engine::DataError& error) {
        // Malformed text has been reported by the document's reader; a name given twice, which it takes, has not.
        if (document) engine::Log::Error(error.what());
        return;
    }
    if (!root->IsObject()) return engine::Log::Error(root->Place() + ": a flow chart must be an object of locations");
    Checker(*root, flowVarPrefix, isSubFlow).Run();
}
