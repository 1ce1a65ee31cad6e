/*
 * Loads objects from JSON texts registered as resources and checks what is built from them: nested
 * templates, exchanged models, references by path, and methods bound by name. Probe is the
 * component that most of them configure and that the tests read back. The last test feeds in
 * broken files and checks that each is refused with one error that names its file and line.
 */
#include "engine/scene/Probe.h"

using namespace engine;
using namespace probe;

TEST_F(SceneTest, TemplatesNestAndOverrideWithoutChangingTheirSource) {
    Resources::AddText("parts/Wheel.json", R"({"layer": 3, "components": {"Probe": {"speed": 1, "tint": "#ff0000"}},
        "children": [{"name": "Hub", "components": {"Probe": {"other": ".."}}}, {"name": "Cap"}]})");
    const Ref<SceneObject> bike = Spawn(R"({"children": [
        {"template": "parts/Wheel", "components": {"Probe": {"speed": 2}, "Probe#spare": {"other": "/Rear/Hub"}}},
        {"template": "parts/Wheel", "name": "Rear", "overrides": {"Cap": null, "#Hub": {"position": [0, 1, 0]}}}]})");

    const auto front = bike->FindChild("Wheel")->GetComponents<Probe>();
    const Ref<SceneObject> rear = bike->FindChild("Rear");
    ASSERT_EQ(front.size(), 2u);
    EXPECT_EQ(front[0]->speed, 2);
    EXPECT_EQ(front[0]->tint, Color::Red());
    // Two references in a row: "/Rear/Hub" starts at the root of the spawned object and finds the
    // Probe on Hub, whose own ".." leads to its parent, Rear.
    EXPECT_EQ(front[1]->other->other->Owner(), rear);
    EXPECT_EQ(rear->GetComponent<Probe>()->speed, 1);
    EXPECT_EQ(rear->Layer(), 3);
    // The null override removed Cap, leaving Hub alone; the template itself still has both
    // children, as the last check shows.
    EXPECT_EQ(rear->ChildCount(), 1);
    EXPECT_EQ(rear->Child(0)->LocalPosition(), Vector3::Up());
    EXPECT_EQ(Resources::Load<SceneObject>("parts/Wheel")->ChildCount(), 2);
}

TEST_F(SceneTest, ATemplateCanBeBuiltOnAnotherModel) {
    for (const float height : {1.0f, 2.0f}) {
        auto model = SceneObject::NewTemplate("cart");
        SceneObject::Create("Seat", model.get())->SetLocalPosition({0, height, 0});
        Resources::Keep(std::move(model), height == 1 ? "models/cart" : "models/tall");
    }
    Resources::AddText("Cart.json", R"({"template": "models/cart", "components": {"Probe": {"objects": ["#Seat"]}}})");
    Resources::AddText("FastCart.json", R"({"template": "Cart", "components": {"Probe": {"speed": 9}}})");

    // The model is exchanged two templates down, below FastCart and Cart. "#Seat" has to be
    // resolved in the new model, whose seat is at height 2; without the exchange it is at 1.
    const auto probe = Spawn(R"({"template": "FastCart", "model": "models/tall"})")->GetComponent<Probe>();
    EXPECT_EQ(probe->speed, 9);
    EXPECT_EQ(probe->objects.at(0)->Position().y, 2);
    EXPECT_EQ(Spawn(R"({"template": "FastCart"})")->Child(0)->Position().y, 1);
}

TEST_F(SceneTest, BindingsAndMessagesCallMethodsByName) {
    const Ref<SceneObject> object = Spawn(R"({"components": {"Probe": {}}, "children": [
        {"components": {"Probe": {"onClick": {"target": "/", "method": "SetSpeed", "argument": 2.5}}}}]})");
    object->Child(0)->GetComponent<Probe>()->onClick();
    EXPECT_EQ(object->GetComponent<Probe>()->speed, 2.5f);

    // The whole number 4 has to be converted, as speed also holds fractions such as 2.5.
    EXPECT_TRUE(object->SendMessage("SetSpeed", Value::Of(4)));
    EXPECT_FALSE(object->SendMessage("Fly", {}));
    EXPECT_EQ(object->GetComponent<Probe>()->speed, 4);
}

TEST_F(SceneTest, ABadFileIsRefusedWithItsNameAndLine) {
    // A case's position matters: "bad5" is the name the sixth one gets from index, so it names
    // itself as its template. Putting a case before it would break that.
    const std::pair<std::string, std::string> cases[] = {
        {R"("name": })", "bad JSON"},
        {R"("colour": 1})", "no field \"colour\""},
        {R"("layer": 1, "layer": 2})", "given twice"},
        {R"("position": [1, 2]})", "3 numbers"},
        {R"("template": "Missing"})", "no usable template"},
        {R"("template": "bad5"})", "contain each other"},
        {R"("overrides": {"Missing": {}}})", "to override"},
        {R"("components": {"Prob": {}}})", "unknown class"},
        {R"("components": {"Probe": {"sped": 1}}})", "no field \"sped\""},
        {R"("components": {"Probe": {"speed": "fast"}}})", "must be a number"},
        {R"("components": {"Probe": {"other": "./Missing"}}})", "names no object"},
        {R"("components": {"Probe": {"objects": ["no/such"]}}})", "no usable SceneObject"},
        {R"("components": {"Probe": {"onClick": "Fly"}}})", "method \"Fly\""},
        {R"("children": )" + std::string(5000, '['), "too deeply"},
    };
    int index = 0;
    for (const auto& [text, problem] : cases) {
        const std::string name = fmt::format("bad{}", index++);
        Resources::AddText(name + ".json", "{\n" + text);
        EXPECT_FALSE(Resources::Load<SceneObject>(name)) << text;
        ASSERT_FALSE(Logged().empty());
        EXPECT_THAT(Logged().back().message, testing::StartsWith(name + ".json:2: "));
        EXPECT_EQ(TakeErrors(problem), 1) << problem;
    }
}
