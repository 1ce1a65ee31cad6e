// The fields and written forms of the math types, which themselves know nothing of reflection.
#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"
#include "engine/reflection/DataReader.h"

namespace engine {
namespace {

// A single number fills every component, so 2 gives (2, 2, 2) for a Vector3. An array is only
// checked for length here; returning false then leaves its items to the reading by fields, in the
// order that Fill names them.
template <class Vector>
bool ReadVector(Vector& vector, const DataNode& node, DataReader&) {
    constexpr size_t size = sizeof(Vector) / sizeof(float);
    if (node.IsArray() && node.Items().size() != size) node.Fail(fmt::format("expected {} numbers", size));
    if (node.IsNumber()) vector = Vector::One() * node.AsFloat();
    return node.IsNumber();
}

// Three items are Euler angles, read through Vector3's own reader. Four items return false and so
// become x, y, z and w as they stand.
bool ReadRotation(Quaternion& rotation, const DataNode& node, DataReader& reader) {
    if (!node.IsArray() || node.Items().size() != 3) return false;
    rotation = Quaternion::Euler(reader.Read<Vector3>(node));
    return true;
}

bool ReadColor(Color& color, const DataNode& node, DataReader&) {
    // Alpha is set before the fields are read, so [1, 0, 0] comes out opaque, while a fourth item
    // still overwrites it.
    if (node.IsArray()) color.a = 1;
    if (!node.IsString()) return false;
    const auto parsed = ParseColor(node.AsString());
    if (!parsed) node.Fail("\"" + node.AsString() + "\" is not a colour");
    color = *parsed;
    return true;
}

// Lets a bare array stand for the whole object by reading it straight into `keys`; any other node
// goes by the field names.
template <class Keyed>
bool ReadKeys(Keyed& keyed, const DataNode& node, DataReader& reader) {
    if (node.IsArray()) reader.Read(Value::View(keyed.keys), node);
    return node.IsArray();
}

void Fill(Type<Vector2> type) { type.Field("x", &Vector2::x).Field("y", &Vector2::y).Reader(ReadVector<Vector2>); }

void Fill(Type<Vector3> type) {
    type.Field("x", &Vector3::x).Field("y", &Vector3::y).Field("z", &Vector3::z).Reader(ReadVector<Vector3>);
}

void Fill(Type<Vector4> type) {
    type.Field("x", &Vector4::x).Field("y", &Vector4::y).Field("z", &Vector4::z).Field("w", &Vector4::w);
    type.Reader(ReadVector<Vector4>);
}

void Fill(Type<Quaternion> type) {
    type.Field("x", &Quaternion::x).Field("y", &Quaternion::y).Field("z", &Quaternion::z).Field("w", &Quaternion::w);
    type.Reader(ReadRotation);
}

void Fill(Type<Color> type) {
    type.Field("r", &Color::r).Field("g", &Color::g).Field("b", &Color::b).Field("a", &Color::a).Reader(ReadColor);
}

void Fill(Type<Color32> type) {
    type.Field("r", &Color32::r).Field("g", &Color32::g).Field("b", &Color32::b).Field("a", &Color32::a);
    type.Reader([](Color32& color, const DataNode& node, DataReader& reader) {
        // Text takes the path of Color, with its parsing and its errors, and is then converted;
        // other forms are read by fields.
        if (node.IsString()) color = reader.Read<Color>(node);
        return node.IsString();
    });
}

void Fill(Type<Rect> type) {
    type.Field("x", &Rect::x).Field("y", &Rect::y).Field("width", &Rect::width).Field("height", &Rect::height);
}

void Fill(Type<Bounds> type) { type.Field("center", &Bounds::center).Field("extents", &Bounds::extents); }

void Fill(Type<Keyframe> type) {
    type.Field("time", &Keyframe::time).Field("value", &Keyframe::value);
    type.Field("inTangent", &Keyframe::inTangent).Field("outTangent", &Keyframe::outTangent);
}

void Fill(Type<Curve> type) { type.Field("keys", &Curve::keys).Reader(ReadKeys<Curve>); }

void Fill(Type<GradientKey> type) { type.Field("time", &GradientKey::time).Field("color", &GradientKey::color); }

void Fill(Type<Gradient> type) { type.Field("keys", &Gradient::keys).Reader(ReadKeys<Gradient>); }

// Compares the type's id with each T in turn and runs the one matching Fill. With no match nothing
// is touched, which DescribeClass relies on when it calls this as its last resort.
template <class... T>
void FillIfAmong(TypeInfo& type) {
    ((*type.id == typeid(T) ? Fill(Type<T>(type)) : void()), ...);
}

}  // namespace

// A new math type needs both a Fill overload and a place in this list; with the overload alone it
// would have no fields.
void detail::DescribeMathType(TypeInfo& type) {
    FillIfAmong<Vector2, Vector3, Vector4, Quaternion, Color, Color32, Rect, Bounds, Keyframe, Curve, GradientKey,
                Gradient>(type);
}

}  // namespace engine
