/*
 * Follows singletons of several kinds through first access, duplicates, destruction and restart:
 * scene components, data assets, settings and plain slots. Resources added with AddJson decide how
 * an instance is made, so they have to be there before the access that should find them.
 */
#include "core/CoreTest.h"
#include "core/defines/CurveDataDefinitions.h"
#include "core/singletons/Facades.h"
#include "core/singletons/ResourceLoadedSettings.h"
#include "core/singletons/Singleton.h"

using namespace engine;

namespace singleton_test {

struct Service : TavrinMonoSingleton<Service> {
    void OnInitialise() override { ++initialisations; }

    int initialisations = 0;
};

struct Volume : TavrinEngine::ResourceLoadedSettings<Volume, float> {};

using SingletonTest = CoreTest<Service, Volume>;

TEST_F(SingletonTest, IsMadeOnFirstAccessRefusesASecondAndStaysDead) {
    EXPECT_FALSE(Service::_pExists());
    const auto first = Service::_pInstance();
    // Without a template the new object is named after the class, namespace included.
    EXPECT_EQ(first->Owner()->Name(), "singleton_test.Service");
    const auto second = Add<Service>();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(Service::_pInstance(), first);
    EXPECT_EQ(first->initialisations, 1);

    DestroyNow(first->Owner());
    EXPECT_TRUE(Add<Service>());
    // Destroying the holder closes the slot: the new component exists but is not taken as the
    // instance.
    EXPECT_FALSE(Service::_pInstance());
}

TEST_F(SingletonTest, ComesFromItsTemplateAndMayBeAllowedBack) {
    // The template is found by the class name without its namespace, and _allowBeingDestroyed lets
    // the next access make a new instance.
    AddJson("Service", R"({"components": {"Service": {"_allowBeingDestroyed": true}}})");
    DestroyNow(Service::_pInstance()->Owner());
    EXPECT_EQ(Service::_pInstance()->Owner()->Name(), "Service(Clone)");
    EXPECT_TRUE(Service::_pIsInitialised());
}

TEST_F(SingletonTest, OneThatDoesNotInitialiseItselfIsReported) {
    AddJson("Service", R"({"components": {"Service": {"_isAutoInitialise": false}}})");
    EXPECT_EQ(Service::_pInstance()->initialisations, 0);
    EXPECT_EQ(TakeErrors("was not initialised before it's instance was accessed!"), 1);
}

TEST_F(SingletonTest, ADataAssetComesFromTheReferenceListOrIsEmpty) {
    CurveData curve;
    EXPECT_FALSE(CurveDataDefinitions::_pInstance()->GetCurveData(eCurveType::STRAIGHT, curve));
    EXPECT_EQ(TakeWarnings("[CurveDataDefinitions] couldn't be found"), 1);

    // Restarting lets the next access look again, after the first had to make do with an empty
    // asset. Of the two STRAIGHT curves the first is used, so the length is 5.
    Restart();
    AddJson("TavrinScriptableObjectReference",
            R"({"components": {"TavrinScriptableObjectReference": {"_scriptableObjects": [
        {"class": "CurveDataDefinitions", "_curves": [["STRAIGHT", 5, 1, 1], ["STRAIGHT", 9, 1, 1]]}]}}})");
    EXPECT_TRUE(CurveDataDefinitions::_pInstance()->GetCurveData(eCurveType::STRAIGHT, curve));
    EXPECT_EQ(curve._timeLength, 5);
}

TEST_F(SingletonTest, SettingsAreLookedForUntilFoundAndThenKept) {
    EXPECT_FALSE(Volume::GetSettings("Volume"));
    AddJson("Volume", R"({"class": "Volume", "_data": 0.5})");
    EXPECT_EQ(*Volume::GetSettings("Volume"), 0.5f);
    // Once loaded, the settings are kept and the name passed in no longer matters.
    EXPECT_TRUE(Volume::Exists("any other name"));
}

TEST_F(SingletonTest, ASlotKeepsItsHolderWhereAFacadeIsReplaced) {
    Object first, second;
    TavrinEngine::Singleton<Object> slot;
    EXPECT_TRUE(slot.Set(&first));
    EXPECT_FALSE(slot.Set(&second) || slot.Unset(&second));
    slot._pInstance(nullptr);
    EXPECT_FALSE(slot._pExists());

    // Clearing with null and registering into the empty slot are quiet; the one warning comes from
    // second replacing first. The cast gives the braced list a single element type, without which
    // it could not be deduced.
    for (Object* facade : {&first, static_cast<Object*>(nullptr), &first, &second}) Facades<Object>::Register(facade);
    EXPECT_EQ(Facades<Object>::Instance(), &second);
    EXPECT_EQ(TakeWarnings("Overwritten pre-existing singleton reference for engine.Object"), 1);
}

}  // namespace singleton_test
