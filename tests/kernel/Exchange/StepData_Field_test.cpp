#include <StepData_Entity.hxx>

#include <Standard_OutOfRange.hxx>
#include <Standard_TypeMismatch.hxx>

#include <gtest/gtest.h>

#include <vector>

namespace
{
  // (1.5, 'text', #entity, LENGTH_MEASURE((2, .E.)))
  StepData_Field nested(const quorvane::handle<StepData_Entity>& theEntity)
  {
    std::vector<StepData_Field> anInner(2);
    anInner[0].SetInteger(2);
    anInner[1].SetText(StepData_ParamKind_Enum, "E");
    StepData_Field anInnerList;
    anInnerList.SetList(std::move(anInner));
    std::vector<StepData_Field> anItems(4);
    anItems[0].SetReal(1.5);
    anItems[1].SetText(StepData_ParamKind_Text, "text");
    anItems[2].SetEntity(theEntity);
    anItems[3].SetTyped("LENGTH_MEASURE", std::move(anInnerList));
    StepData_Field aField;
    aField.SetList(std::move(anItems));
    return aField;
  }
}

TEST(StepData_Field, CopiesAreDeepAndEntitiesCounted)
{
  const quorvane::handle<StepData_Entity> anEntity = new StepData_Entity();
  const Standard_Integer aBase = anEntity->GetRefCount();
  {
    StepData_Field aField = nested(anEntity);
    EXPECT_EQ(aBase + 1, anEntity->GetRefCount());
    StepData_Field aCopy = aField;
    EXPECT_EQ(aBase + 2, anEntity->GetRefCount());
    // Changing the copy leaves the original as it was.
    aCopy.ChangeItem(4).ChangeItem(1).ChangeItem(1).SetInteger(9);
    aCopy.ChangeItem(2).SetText(StepData_ParamKind_Text, "other");
    EXPECT_EQ(2, aField.Item(4).Item(1).Item(1).Integer());
    EXPECT_STREQ("text", aField.Item(2).Text().ToCString());
    EXPECT_STREQ("LENGTH_MEASURE", aField.Item(4).Text().ToCString());
    EXPECT_EQ(anEntity, aField.Item(3).Entity());
    // A field given one of its own items keeps that item's value.
    aCopy = aCopy.Item(4);
    EXPECT_EQ(StepData_ParamKind_Typed, aCopy.Kind());
    EXPECT_EQ(9, aCopy.Item(1).Item(1).Integer());
    EXPECT_EQ(aBase + 1, anEntity->GetRefCount());
    // A move takes the value and leaves an unset field.
    StepData_Field aMoved = std::move(aField);
    EXPECT_EQ(StepData_ParamKind_Unset, aField.Kind());
    EXPECT_EQ(4, aMoved.NbItems());
    EXPECT_EQ(aBase + 1, anEntity->GetRefCount());
    aMoved.ChangeItem(3).SetUnset();
    EXPECT_EQ(aBase, anEntity->GetRefCount());
  }
  EXPECT_EQ(aBase, anEntity->GetRefCount());
}

TEST(StepData_Field, WrongKindsAndIndicesRaise)
{
  StepData_Field aField;
  aField.SetReal(2.0);
  EXPECT_THROW(aField.Integer(), Standard_TypeMismatch);
  EXPECT_THROW(aField.Text(), Standard_TypeMismatch);
  EXPECT_THROW(aField.Entity(), Standard_TypeMismatch);
  EXPECT_THROW(aField.Item(1), Standard_OutOfRange);
  EXPECT_THROW(aField.SetText(StepData_ParamKind_List, "x"), Standard_TypeMismatch);
  aField.SetInteger(3);
  EXPECT_EQ(3.0, aField.Real());
  aField.SetText(StepData_ParamKind_Text, "");
  EXPECT_TRUE(aField.Text().IsEmpty());
  const quorvane::handle<StepData_Entity> anEntity = new StepData_Entity();
  StepData_Field aList = nested(anEntity);
  EXPECT_THROW(aList.Item(0), Standard_OutOfRange);
  EXPECT_THROW(aList.Item(5), Standard_OutOfRange);
  EXPECT_EQ(16u, sizeof(StepData_Field));
}

TEST(StepData_Entity, PartsKeepTheirOrderWhateverWayTheyCame)
{
  const quorvane::handle<StepData_Entity> aTarget = new StepData_Entity();
  const Standard_Integer aBase = aTarget->GetRefCount();
  const quorvane::handle<StepData_Entity> anEntity = new StepData_Entity();
  EXPECT_EQ(0, anEntity->NbParts());
  EXPECT_TRUE(anEntity->Type().IsEmpty());
  // Added one by one: a simple instance grows into a complex one.
  const char* aNames[] = { "BOUNDED_CURVE", "B_SPLINE_CURVE", "CURVE", "REPRESENTATION_ITEM" };
  for (const char* aName : aNames)
    anEntity->AddPart(aName).Fields.resize(1);
  anEntity->ChangePart(4).Fields[0].SetEntity(aTarget);
  ASSERT_EQ(4, anEntity->NbParts());
  EXPECT_TRUE(anEntity->IsComplex());
  for (Standard_Integer anIndex = 1; anIndex <= 4; ++anIndex)
    EXPECT_STREQ(aNames[anIndex - 1], anEntity->PartValue(anIndex).Type.ToCString());
  EXPECT_EQ(&anEntity->PartValue(3), anEntity->FindPart("CURVE"));
  EXPECT_EQ(nullptr, anEntity->FindPart("SURFACE"));
  EXPECT_THROW(anEntity->PartValue(5), Standard_OutOfRange);
  EXPECT_EQ(aBase + 1, aTarget->GetRefCount());
  // Replaced whole: by two parts, then by one simple part, then by none.
  std::vector<StepData_Entity::Part> aTwo(2);
  aTwo[0].Type = "A";
  aTwo[1].Type = "B";
  aTwo[1].Fields.resize(1);
  aTwo[1].Fields[0].SetEntity(aTarget);
  anEntity->SetParts(std::move(aTwo));
  ASSERT_EQ(2, anEntity->NbParts());
  EXPECT_STREQ("B", anEntity->PartValue(2).Type.ToCString());
  EXPECT_EQ(aBase + 1, aTarget->GetRefCount());
  std::vector<StepData_Field> aFields(3);
  aFields[2].SetReal(2.5);
  anEntity->SetSimple("POINT", std::move(aFields));
  ASSERT_EQ(1, anEntity->NbParts());
  EXPECT_FALSE(anEntity->IsComplex());
  EXPECT_STREQ("POINT", anEntity->Type().ToCString());
  EXPECT_EQ(2.5, anEntity->PartValue(1).Fields[2].Real());
  EXPECT_EQ(nullptr, anEntity->FindPart("B"));
  EXPECT_EQ(aBase, aTarget->GetRefCount());
  anEntity->SetParts({});
  EXPECT_EQ(0, anEntity->NbParts());
  EXPECT_THROW(anEntity->ChangePart(1), Standard_OutOfRange);
}

TEST(StepData_Field, ListsMovedFromARunOfFields)
{
  const quorvane::handle<StepData_Entity> anEntity = new StepData_Entity();
  const Standard_Integer aBase = anEntity->GetRefCount();
  std::vector<StepData_Field> aRun(3);
  aRun[0].SetInteger(1);
  aRun[1].SetEntity(anEntity);
  aRun[2].SetText(StepData_ParamKind_Text, "x");
  StepData_Field aList;
  aList.MoveList(aRun.data() + 1, 2);
  ASSERT_EQ(StepData_ParamKind_List, aList.Kind());
  ASSERT_EQ(2, aList.NbItems());
  EXPECT_EQ(anEntity, aList.Item(1).Entity());
  EXPECT_STREQ("x", aList.Item(2).Text().ToCString());
  // The run's fields are left unset; the reference moved, not copied.
  EXPECT_EQ(1, aRun[0].Integer());
  EXPECT_EQ(StepData_ParamKind_Unset, aRun[1].Kind());
  EXPECT_EQ(aBase + 1, anEntity->GetRefCount());
  aList.MoveList(nullptr, 0);
  EXPECT_EQ(StepData_ParamKind_List, aList.Kind());
  EXPECT_EQ(0, aList.NbItems());
  EXPECT_EQ(aBase, anEntity->GetRefCount());
}
