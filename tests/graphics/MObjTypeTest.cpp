/*
 * Tests the object catalogue. An MObjType keeps a number, a name and a list of its MBaseObj
 * objects, and raises MaxId to the highest ID passed to CreateObject. An MObjTypeManager owns the
 * types and looks them up by number. CountedObj and CountedType supply a concrete object kind that
 * counts living instances, so the fixture's TearDown can check that types and managers free their
 * objects. Objects, clones included, join their type's list when constructed and leave it when
 * deleted.
 */
#include "graphics/MObjType.h"

#include <QDataStream>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {
// A concrete catalogue kind for the tests: counts living objects.
class CountedObj : public MBaseObj {
public:
    // Alive rises on construction and falls on destruction. The fixture resets it and expects 0
    // after each test.
    CountedObj(MObjType* type, int id) : MBaseObj(type, id) { ++Alive; }
    ~CountedObj() override { --Alive; }
    // Clone goes through the constructor, so the copy joins the type's list too.
    MBaseObj* Clone() const override { return new CountedObj(ObjType, ObjId); }
    void LoadFromRegistry(MKremontaRegistry&, const QString&) override {}
    void SaveToRegistry(MKremontaRegistry&, const QString&) override {}
    void ReadFromStream(QDataStream&) override {}
    void WriteToStream(QDataStream&) const override {}
    void SetupListColumns(QTreeWidget&) const override {}
    void FillListItem(QTreeWidgetItem&) const override {}
    static inline int Alive = 0;
};

class CountedType : public MObjType {
public:
    explicit CountedType(int typeNum, const QString& name = QStringLiteral("Test")) : MObjType(typeNum, name) {}
    // Calls the base first so MaxId is raised. The new object then joins Objects through the
    // MBaseObj constructor, since neither this method nor the base adds it.
    MBaseObj* CreateObject(int objId) override
    {
        MObjType::CreateObject(objId);
        return new CountedObj(this, objId);
    }
};

class Catalogue : public ::testing::Test {
protected:
    void SetUp() override { CountedObj::Alive = 0; }
    void TearDown() override { EXPECT_EQ(CountedObj::Alive, 0); }
};
} // namespace

TEST_F(Catalogue, BaseCreateObjectOnlyRaisesMaxId)
{
    MObjType type(20, QStringLiteral("PV Module"));
    EXPECT_EQ(type.MaxId, 0);
    EXPECT_EQ(type.TypeNum, 20);
    EXPECT_EQ(type.TypeName, "PV Module");
    EXPECT_TRUE(type.RegistryKey.isEmpty());

    // The base builds nothing and returns null, yet it still records the ID.
    EXPECT_EQ(type.CreateObject(1014), nullptr);
    EXPECT_EQ(type.MaxId, 1014);
    type.CreateObject(7); // a smaller ID does not lower it
    EXPECT_EQ(type.MaxId, 1014);
    EXPECT_EQ(type.Objects.Count(), 0);
}

TEST_F(Catalogue, ObjectsJoinTheirTypeAndAreFoundByTheFirstMatchingId)
{
    CountedType type(20);
    MBaseObj* first = type.CreateObject(5);
    MBaseObj* second = type.CreateObject(9);
    // Duplicate IDs are accepted. FindObject returns the earliest match in list order.
    MBaseObj* duplicate = type.CreateObject(5);

    ASSERT_EQ(type.Objects.Count(), 3);
    EXPECT_EQ(type.Objects.GetObject(0), first);
    EXPECT_EQ(type.Objects.GetObject(2), duplicate);
    EXPECT_EQ(type.Objects.GetObject(3), nullptr);
    // Indices that are negative or past the end give null.
    EXPECT_EQ(type.Objects.GetObject(-1), nullptr);
    EXPECT_EQ(first->ObjType, &type);
    EXPECT_EQ(first->ObjId, 5);
    EXPECT_EQ(first->GetTypeNum(), 20);

    EXPECT_EQ(type.FindObject(5), first);
    EXPECT_EQ(type.FindObject(9), second);
    EXPECT_EQ(type.FindObject(6), nullptr);
    EXPECT_EQ(type.MaxId, 9);
}

TEST_F(Catalogue, CloneIsANewObjectOfTheSameTypeAndId)
{
    CountedType type(20);
    MBaseObj* original = type.CreateObject(3);
    MBaseObj* copy = original->Clone();
    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->ObjType, &type);
    EXPECT_EQ(copy->ObjId, 3);
    EXPECT_EQ(type.Objects.Count(), 2); // the type owns the copy as well
    EXPECT_EQ(CountedObj::Alive, 2);
}

TEST_F(Catalogue, AnObjectFreedDirectlyLeavesItsType)
{
    CountedType type(20);
    type.CreateObject(1);
    MBaseObj* doomed = type.CreateObject(2);
    delete doomed;
    EXPECT_EQ(type.Objects.Count(), 1);
    EXPECT_EQ(type.FindObject(2), nullptr);
}

TEST_F(Catalogue, AnObjectWithoutTypeHasTypeNumZero)
{
    CountedObj loose(nullptr, 4);
    EXPECT_EQ(loose.GetTypeNum(), 0);
}

TEST_F(Catalogue, ManagerFindsTypesAndObjectsInListOrder)
{
    MObjTypeManager manager;
    // Two types share number 20. FindType and FindObject look only at the first of them.
    MObjType* modules = manager.AddType(std::make_unique<CountedType>(20, QStringLiteral("first")));
    MObjType* shadow = manager.AddType(std::make_unique<CountedType>(20, QStringLiteral("second")));
    MObjType* other = manager.AddType(std::make_unique<CountedType>(30));
    // A null type is not added, and the call returns null.
    EXPECT_EQ(manager.AddType(nullptr), nullptr);
    ASSERT_EQ(manager.Count(), 3);

    EXPECT_EQ(manager.GetType(0), modules);
    EXPECT_EQ(manager.GetType(2), other);
    EXPECT_EQ(manager.GetType(3), nullptr);
    EXPECT_EQ(manager.GetType(-1), nullptr);
    EXPECT_EQ(manager.FindType(20), modules);
    EXPECT_EQ(manager.FindType(30), other);
    EXPECT_EQ(manager.FindType(40), nullptr);

    MBaseObj* module = modules->CreateObject(1014);
    shadow->CreateObject(77); // only the first type with a number is searched
    EXPECT_EQ(manager.FindObject(20, 1014), module);
    EXPECT_EQ(manager.FindObject(20, 77), nullptr);
    EXPECT_EQ(manager.FindObject(30, 1014), nullptr);
    EXPECT_EQ(manager.FindObject(99, 1014), nullptr);
}

TEST_F(Catalogue, FreeAllFreesTypesWithTheirObjects)
{
    MObjTypeManager manager;
    MObjType* type = manager.AddType(std::make_unique<CountedType>(20));
    type->CreateObject(1);
    type->CreateObject(2);
    ASSERT_EQ(CountedObj::Alive, 2);

    // FreeAll deletes the types, and each type deletes its objects.
    manager.FreeAll();
    EXPECT_EQ(manager.Count(), 0);
    EXPECT_EQ(CountedObj::Alive, 0);
    EXPECT_EQ(manager.FindType(20), nullptr);
}

TEST_F(Catalogue, DestroyingTheManagerFreesEverything)
{
    {
        MObjTypeManager manager;
        manager.AddType(std::make_unique<CountedType>(20))->CreateObject(1);
        manager.AddType(std::make_unique<CountedType>(21))->CreateObject(2);
        EXPECT_EQ(CountedObj::Alive, 2);
    }
    EXPECT_EQ(CountedObj::Alive, 0);
}
